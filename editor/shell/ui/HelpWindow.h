#pragma once
// The help window: the installed HTML help pages in a browser pane, with the usual moves
// (contents, back, forward). Addresses outside the help go to the desktop's browser.

#include "Translations.h"

#include <QDialog>
#include <QUrl>

class QPushButton;
class QTextBrowser;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page of the topic in the language and raises the window.
    void showTopic(const QString& programFolder, int language, int topic);

    QTextBrowser* browser() const { return m_browser; }
    int language() const { return m_language; }

private:
    // A text of this window in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const { return translated(m_language, "HelpWindow", source); }
    void retranslate();
    void followLink(const QUrl& url);

    QTextBrowser* m_browser;
    QPushButton* m_contents;
    QPushButton* m_back;
    QPushButton* m_forward;
    QPushButton* m_close;
    QUrl m_home;
    int m_language = EnglishLanguage;
};
