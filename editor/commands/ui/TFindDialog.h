#pragma once
// The non-modal find and replace dialogs of the main window. They search the EditorBuffer
// they were given and stay open while the user works in the editor.

#include "commands/core/SearchCommands.h"

#include <QDialog>

class EditorBuffer;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFindDialog : public QDialog {
    Q_OBJECT
public:
    // state is the main window's search state, which find again (F3) shares.
    TFindDialog(EditorBuffer* buffer, SearchState* state, QWidget* parent = nullptr);

    int Language = 1;

    // The Find command: caret to offset 1, the clipboard's text (if any) as the search text,
    // captions for the user-interface language, and the dialog shown and brought forward.
    void Find1Click();
    // Find Next.
    bool FindDialog1Find();

    void setBuffer(EditorBuffer* buffer) { m_buffer = buffer; }

    QLabel* LabelFind;
    QLineEdit* EditFind;
    QCheckBox* CheckBoxWholeWord;
    QCheckBox* CheckBoxMatchCase;
    QCheckBox* CheckBoxRegex;
    QCheckBox* CheckBoxHighlightAll;
    QPushButton* ButtonFindNext;
    QPushButton* ButtonCancel;

    // The search as the fields and options describe it.
    SearchPattern pattern() const;
    // Marks every match when "highlight all" is on, and takes the marks away otherwise.
    void updateMatchMarks();

signals:
    // The number of matches marked, or -1 when nothing is marked any more.
    void matchesMarked(int count);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setCaptions();

    EditorBuffer* m_buffer;
    SearchState* m_state;
};

class TReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit TReplaceDialog(EditorBuffer* buffer, QWidget* parent = nullptr);

    int Language = 1;

    // The Replace command: caret to offset 1, the search field emptied and filled from the
    // clipboard, the replacement emptied, the dialog shown, and the document marked modified.
    void Replace1Click();
    bool ReplaceDialog1Find();
    void ReplaceDialog1Replace();
    int ReplaceDialog1ReplaceAll();

    void setBuffer(EditorBuffer* buffer) { m_buffer = buffer; }

    QLabel* LabelFind;
    QLineEdit* EditFind;
    QLabel* LabelReplace;
    QLineEdit* EditReplace;
    QCheckBox* CheckBoxMatchCase;
    QCheckBox* CheckBoxRegex;
    QCheckBox* CheckBoxHighlightAll;
    QPushButton* ButtonFindNext;
    QPushButton* ButtonReplace;
    QPushButton* ButtonReplaceAll;
    QPushButton* ButtonCancel;

    SearchPattern pattern() const;
    void updateMatchMarks();

signals:
    void matchesMarked(int count);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setCaptions();

    EditorBuffer* m_buffer;
};
