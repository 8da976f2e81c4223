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

// What the find and the replace dialog have in common, built once for both: the search text,
// the options, a column of buttons from Find Next to Cancel, and the marks of every match.
class SearchDialog : public QDialog {
    Q_OBJECT
public:
    // The language of the texts: GermanLanguage or EnglishLanguage. Starting the dialog from
    // its command takes the user-interface language.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    void setBuffer(EditorBuffer* buffer) { m_buffer = buffer; }

    QLabel* findLabel() const { return m_findLabel; }
    QLineEdit* findEdit() const { return m_findEdit; }
    QCheckBox* matchCaseCheck() const { return m_matchCaseCheck; }
    QCheckBox* regexCheck() const { return m_regexCheck; }
    QCheckBox* highlightAllCheck() const { return m_highlightAllCheck; }
    QPushButton* findNextButton() const { return m_findNextButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    // The search as the fields and options describe it.
    SearchPattern pattern() const;
    // Marks every match when "highlight all" is on, and takes the marks away otherwise.
    void updateMatchMarks();

    // Find Next, as the button does it.
    virtual bool findNext() = 0;

signals:
    // The number of matches marked, or -1 when nothing is marked any more.
    void matchesMarked(int count);

protected:
    // The rows one of the two dialogs has and the other has not.
    enum class Rows { Find, Replace };
    SearchDialog(Rows rows, EditorBuffer* buffer, QWidget* parent);

    // A text of this dialog in its language; lupdate reads tx() as tr().
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    // Every text in the dialog's language; each dialog adds its own.
    virtual void showTexts();
    // The texts shown and the dialog brought forward, its search text selected for typing over.
    void present();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    int m_language = EnglishLanguage;
    EditorBuffer* m_buffer;
    QLabel* m_findLabel;
    QLineEdit* m_findEdit;
    QLabel* m_replaceLabel = nullptr;
    QLineEdit* m_replaceEdit = nullptr;
    QCheckBox* m_wholeWordCheck = nullptr;
    QCheckBox* m_matchCaseCheck;
    QCheckBox* m_regexCheck;
    QCheckBox* m_highlightAllCheck;
    QPushButton* m_findNextButton;
    QPushButton* m_replaceButton = nullptr;
    QPushButton* m_replaceAllButton = nullptr;
    QPushButton* m_cancelButton;
};

class FindDialog : public SearchDialog {
    Q_OBJECT
public:
    // state is the main window's search state, which find again (F3) shares.
    FindDialog(EditorBuffer* buffer, SearchState* state, QWidget* parent = nullptr);

    // The Find command: caret to offset 1, the clipboard's text (if any) as the search text,
    // texts in the user-interface language, and the dialog shown and brought forward.
    void startFind();
    bool findNext() override;

    QCheckBox* wholeWordCheck() const { return m_wholeWordCheck; }

protected:
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void showTexts() override;

private:
    SearchState* m_state;
};

class ReplaceDialog : public SearchDialog {
    Q_OBJECT
public:
    explicit ReplaceDialog(EditorBuffer* buffer, QWidget* parent = nullptr);

    // The Replace command: caret to offset 1, the search field emptied and filled from the
    // clipboard, the replacement emptied, the dialog shown, and the document marked modified.
    void startReplace();
    bool findNext() override;
    void replaceSelection();
    // Returns the number of replacements.
    int replaceAll();

    QLabel* replaceLabel() const { return m_replaceLabel; }
    QLineEdit* replaceEdit() const { return m_replaceEdit; }
    QPushButton* replaceButton() const { return m_replaceButton; }
    QPushButton* replaceAllButton() const { return m_replaceAllButton; }

protected:
    QString tx(const char* source) const {
        return translated(m_language, staticMetaObject.className(), source);
    }
    void showTexts() override;
};
