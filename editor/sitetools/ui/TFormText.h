#pragma once
// The plain text window: a notepad beside the HTML document, shown without blocking the main
// window. It shares nothing with the main editor.

#include "shell/core/EditorBuffer.h"

#include <QDialog>

class QHBoxLayout;
class QPlainTextEdit;
class QSpacerItem;
class QToolBar;
class QToolButton;

class TFormText : public QDialog {
    Q_OBJECT
public:
    explicit TFormText(QWidget* parent = nullptr);

    int Language = 1;
    QString CurrentFile; // the file last opened or saved

    // The menu command: language set, window shown (not modally) and brought forward.
    void Startsimpletexteditor1Click(int language);
    // Puts text into the window as its whole content and shows it (not modally).
    void showText(const QString& text, int language);

    QString text() const;
    void setText(const QString& text);

    QToolBar* ToolBar1;
    int toolBarIndent() const;    // the left indent of the tool bar, in pixels
    QToolButton* ToolButton1;     // new
    QToolButton* ToolButton2;     // open
    QToolButton* ToolButton3;     // save as
    QToolButton* Buttonspeichern; // save
    QToolButton* ToolButton14;    // select all
    QToolButton* ToolButton6;     // copy
    QToolButton* ToolButton5;     // paste
    QToolButton* ToolButton7;     // cut
    QToolButton* ToolButton4;     // undo
    QToolButton* ToolButton10;    // delete
    QToolButton* ToolButton13;    // word wrap
    QToolButton* ToolButton11;    // exit
    QPlainTextEdit* Memo;

    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void ButtonspeichernClick();
    void ToolButton13Click();
    void ToolButton11Click();

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void FormResize();
    bool saveTo(const QString& path);

    FileFormat m_format;
    QSpacerItem* m_indent = nullptr; // keeps the tool bar near the middle of a wide window
    QHBoxLayout* m_barRow = nullptr;
};
