#pragma once
// The about box: product, version, the maker's address.

#include "Translations.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // GermanLanguage or EnglishLanguage; the texts follow at the next show.
    int language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }
    // The version shown beside "Release".
    void setVersion(const QString& version);

    // True when the box was closed because the maker's page was opened; false after "Ok".
    bool closedForWebPage() const { return m_closedForWebPage; }

    // Opens the address through the desktop and closes the box.
    void openWebPage(const QString& address);

    QLabel* versionLabel() const { return m_versionLabel; }
    QLabel* addressLabel() const { return m_addressLabel; }
    QPushButton* okButton() const { return m_okButton; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A text of this box in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const { return translated(m_language, "AboutBox", source); }
    void showTexts();

    int m_language = EnglishLanguage;
    bool m_closedForWebPage = false;
    QWidget* m_logo;
    QLabel* m_productLabel;
    QLabel* m_releaseLabel;
    QLabel* m_versionLabel;
    QLabel* m_freewareLabel;
    QLabel* m_addressLabel;
    QPushButton* m_okButton;
};
