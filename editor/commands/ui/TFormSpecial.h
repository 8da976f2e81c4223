#pragma once
// The special-character dialog: a row of character buttons, a field with the reference to
// insert, and a small editor whose selected character becomes a numeric reference.

#include <QDialog>
#include <QList>

class EditorBuffer;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QToolButton;

class TFormSpecial : public QDialog {
    Q_OBJECT
public:
    explicit TFormSpecial(QWidget* parent = nullptr);

    int Language = 1;
    QString sCode; // the reference to insert; emptied on every show

    QToolBar* ToolBar1;
    QList<QToolButton*> CharButtons; // in toolbar order
    QLineEdit* Edit1;
    QLabel* Label1;
    QPlainTextEdit* SynMemo1;
    QPushButton* BitBtn3; // key code
    QPushButton* BitBtnOk;
    QPushButton* BitBtn2; // close

    void BitBtn3Click();
    void BitBtnOkClick();

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
};

// The Special character command: shows the dialog in the user-interface language and inserts
// its reference at the start of the selection, whichever button closed it.
void InsertSpecialCharacter(EditorBuffer& buf, TFormSpecial& dialog);
