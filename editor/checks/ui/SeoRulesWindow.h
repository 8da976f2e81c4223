#pragma once
// The info window of the search-engine check: what a start page should offer, as thirteen
// numbered rules under a title line, in the language it is shown in.

#include "Translations.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class SeoRulesWindow : public QDialog {
    Q_OBJECT
public:
    explicit SeoRulesWindow(QWidget* parent = nullptr);

    // The language the window speaks when it is next shown: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    QLabel* titleLabel() const { return m_titleLabel; }
    const QList<QLabel*>& ruleLabels() const { return m_ruleLabels; } // "1." to "13."
    QPushButton* okButton() const { return m_okButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A text of this window in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void showTexts();

    int m_language = EnglishLanguage;
    QLabel* m_titleLabel = nullptr;
    QList<QLabel*> m_ruleLabels;
    QPushButton* m_okButton = nullptr;
};
