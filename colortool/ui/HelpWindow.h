#pragma once
// The quick help: one page per language, installed with the program under help/.

#include <QDialog>

class QTextBrowser;
class QPushButton;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // The page of the language: GermanLanguage or EnglishLanguage.
    explicit HelpWindow(int language, QWidget* parent = nullptr);

    QTextBrowser* page() const { return m_page; }
    QPushButton* okButton() const { return m_okButton; }
    // The file the page came from: the installed one, else the copy built into the program.
    QString source() const { return m_source; }

private:
    // A text of this window in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const;

    int m_language;
    QTextBrowser* m_page = nullptr;
    QPushButton* m_okButton = nullptr;
    QString m_source;
};
