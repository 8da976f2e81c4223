#pragma once
// The non-modal find and replace dialogs of the main window. They search the EditorBuffer
// they were given and stay open while the user works in the editor.

#include "Translations.h"
#include "commands/core/SearchCommands.h"

#include <QDialog>

class EditorBuffer;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FindDialog : public QDialog {
    Q_OBJECT
public:
    // state is the main window's search state, which find again (F3) shares.
    FindDialog(EditorBuffer* buffer, SearchState* state, QWidget* parent = nullptr);

    // The language of the texts: GermanLanguage or EnglishLanguage. startFind() takes the
    // user-interface language.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    // The Find command: caret to offset 1, the clipboard's text (if any) as the search text,
    // texts in the user-interface language, and the dialog shown and brought forward.
    void startFind();
    // Find Next.
    bool findNext();

    void setBuffer(EditorBuffer* buffer) { m_buffer = buffer; }

    QLabel* findLabel() const { return m_findLabel; }
    QLineEdit* findEdit() const { return m_findEdit; }
    QCheckBox* wholeWordCheck() const { return m_wholeWordCheck; }
    QCheckBox* matchCaseCheck() const { return m_matchCaseCheck; }
    QCheckBox* regexCheck() const { return m_regexCheck; }
    QCheckBox* highlightAllCheck() const { return m_highlightAllCheck; }
    QPushButton* findNextButton() const { return m_findNextButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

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
    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void showTexts();

    int m_language = EnglishLanguage;
    EditorBuffer* m_buffer;
    SearchState* m_state;
    QLabel* m_findLabel;
    QLineEdit* m_findEdit;
    QCheckBox* m_wholeWordCheck;
    QCheckBox* m_matchCaseCheck;
    QCheckBox* m_regexCheck;
    QCheckBox* m_highlightAllCheck;
    QPushButton* m_findNextButton;
    QPushButton* m_cancelButton;
};

class ReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReplaceDialog(EditorBuffer* buffer, QWidget* parent = nullptr);

    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    // The Replace command: caret to offset 1, the search field emptied and filled from the
    // clipboard, the replacement emptied, the dialog shown, and the document marked modified.
    void startReplace();
    bool findNext();
    void replaceSelection();
    // Returns the number of replacements.
    int replaceAll();

    void setBuffer(EditorBuffer* buffer) { m_buffer = buffer; }

    QLabel* findLabel() const { return m_findLabel; }
    QLineEdit* findEdit() const { return m_findEdit; }
    QLabel* replaceLabel() const { return m_replaceLabel; }
    QLineEdit* replaceEdit() const { return m_replaceEdit; }
    QCheckBox* matchCaseCheck() const { return m_matchCaseCheck; }
    QCheckBox* regexCheck() const { return m_regexCheck; }
    QCheckBox* highlightAllCheck() const { return m_highlightAllCheck; }
    QPushButton* findNextButton() const { return m_findNextButton; }
    QPushButton* replaceButton() const { return m_replaceButton; }
    QPushButton* replaceAllButton() const { return m_replaceAllButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    SearchPattern pattern() const;
    void updateMatchMarks();

signals:
    void matchesMarked(int count);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void showTexts();

    int m_language = EnglishLanguage;
    EditorBuffer* m_buffer;
    QLabel* m_findLabel;
    QLineEdit* m_findEdit;
    QLabel* m_replaceLabel;
    QLineEdit* m_replaceEdit;
    QCheckBox* m_matchCaseCheck;
    QCheckBox* m_regexCheck;
    QCheckBox* m_highlightAllCheck;
    QPushButton* m_findNextButton;
    QPushButton* m_replaceButton;
    QPushButton* m_replaceAllButton;
    QPushButton* m_cancelButton;
};
