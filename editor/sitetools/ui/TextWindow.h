#pragma once
// The plain text window: a notepad beside the HTML document, shown without blocking the main
// window. It shares nothing with the main editor.

#include "Translations.h"
#include "shell/core/EditorBuffer.h"

#include <QDialog>

class QHBoxLayout;
class QPlainTextEdit;
class QSpacerItem;
class QToolBar;
class QToolButton;

class TextWindow : public QDialog {
    Q_OBJECT
public:
    explicit TextWindow(QWidget* parent = nullptr);

    // The language the window speaks from its next show: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    QString currentFile; // the file last opened or saved

    // The menu command: language set, window shown (not modally) and brought forward.
    void showInLanguage(int language);
    // Puts text into the window as its whole content and shows it (not modally).
    void showText(const QString& text, int language);

    QString text() const;
    void setText(const QString& text);

    QToolBar* toolBar() const { return m_toolBar; }
    int toolBarIndent() const; // the left indent of the tool bar, in pixels
    QToolButton* newButton() const { return m_newButton; }
    QToolButton* openButton() const { return m_openButton; }
    QToolButton* saveAsButton() const { return m_saveAsButton; }
    QToolButton* saveButton() const { return m_saveButton; }
    QToolButton* selectAllButton() const { return m_selectAllButton; }
    QToolButton* copyButton() const { return m_copyButton; }
    QToolButton* pasteButton() const { return m_pasteButton; }
    QToolButton* cutButton() const { return m_cutButton; }
    QToolButton* undoButton() const { return m_undoButton; }
    QToolButton* deleteButton() const { return m_deleteButton; }
    QToolButton* wrapButton() const { return m_wrapButton; }
    QToolButton* exitButton() const { return m_exitButton; }
    QPlainTextEdit* textEdit() const { return m_textEdit; }

    void clearText();
    void openFile();
    void saveAs();
    void save();
    void toggleWordWrap();
    void clearAndClose();

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A text of this window in its language; lupdate reads tx() as tr().
    QString tx(const char* source, const char* disambiguation = nullptr) const {
        return translated(m_language, staticMetaObject.className(), source, disambiguation);
    }
    void showHints();
    void keepToolBarNearTheMiddle();
    bool saveTo(const QString& path);

    int m_language = EnglishLanguage;
    FileFormat m_format;
    QSpacerItem* m_indent = nullptr; // keeps the tool bar near the middle of a wide window
    QHBoxLayout* m_barRow = nullptr;
    QToolBar* m_toolBar = nullptr;
    QToolButton* m_newButton = nullptr;
    QToolButton* m_openButton = nullptr;
    QToolButton* m_saveAsButton = nullptr;
    QToolButton* m_saveButton = nullptr;
    QToolButton* m_selectAllButton = nullptr;
    QToolButton* m_copyButton = nullptr;
    QToolButton* m_pasteButton = nullptr;
    QToolButton* m_cutButton = nullptr;
    QToolButton* m_undoButton = nullptr;
    QToolButton* m_deleteButton = nullptr;
    QToolButton* m_wrapButton = nullptr;
    QToolButton* m_exitButton = nullptr;
    QPlainTextEdit* m_textEdit = nullptr;
};
