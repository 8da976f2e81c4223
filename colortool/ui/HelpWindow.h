#pragma once
// The quick help windows: one page per language, installed with the program under help/.

#include <QDialog>

class QTextBrowser;
class QPushButton;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(const QString& caption, const QString& pageName, QWidget* parent);
    QTextBrowser* Text = nullptr;
    QPushButton* ButtonOk = nullptr;
    // The file the page came from: the installed one, else the copy built into the program.
    QString source() const { return m_source; }

private:
    QString m_source;
};

// English quick help.
class TFormHelp : public HelpWindow {
    Q_OBJECT
public:
    explicit TFormHelp(QWidget* parent = nullptr);
};

// German quick help.
class TFormHilfe : public HelpWindow {
    Q_OBJECT
public:
    explicit TFormHilfe(QWidget* parent = nullptr);
};
