#pragma once
// The about box: logo, product name, version and the maker's address.

#include "Translations.h"

#include <QDialog>

class ClickLabel;
class QLabel;
class QPushButton;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The language the box speaks when it is next shown: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    QLabel* productLabel() const { return m_productLabel; }
    QLabel* versionLabel() const { return m_versionLabel; }
    ClickLabel* addressLabel() const { return m_addressLabel; }
    QPushButton* okButton() const { return m_okButton; }

public slots:
    void openMakerPage();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // A text of this box in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void showTexts();

    int m_language = EnglishLanguage;
    ClickLabel* m_logoLabel = nullptr;
    QLabel* m_productLabel = nullptr;
    QLabel* m_versionLabel = nullptr;
    ClickLabel* m_addressLabel = nullptr;
    QPushButton* m_okButton = nullptr;
};
