#pragma once
// EditorBuffer over the QScintilla control. Scintilla counts UTF-8 bytes; everything here
// speaks UTF-16 code units of the whole text, so every position is converted on the way.

#include "shell/core/EditorBuffer.h"

#include <Qsci/qscidocument.h>

#include <QObject>
#include <array>
#include <memory>

class QsciScintilla;
class QsciLexer;

// One document as the control keeps it: QScintilla's document (text, undo history and the
// bookmark markers, which any number of views can show), and what this program keeps beside
// it: the file format, the bookmarks' columns, and a modification the control does not know.
struct ScintillaDocument {
    QsciDocument text;
    FileFormat format;
    EditorDocument::CheckedSaveState checkedSave;
    std::shared_ptr<DiskRecord> diskRecord = std::make_shared<DiskRecord>();
    bool forcedModified = false;
    struct Mark {
        int handle = -1;
        int column = 1;
    };
    std::array<Mark, EditorDocument::BookmarkCount> marks{};
};

class ScintillaBuffer : public QObject, public EditorBuffer {
    Q_OBJECT
public:
    explicit ScintillaBuffer(QsciScintilla* editor, QObject* parent = nullptr);
    ~ScintillaBuffer() override;

    QsciScintilla* editor() const { return m_ed; }

    // The document this view shows, and showing another one in it: its text, undo history,
    // modified flag, file format and bookmarks go with it; selection and look stay the view's.
    std::shared_ptr<ScintillaDocument> document() const;
    void showDocument(std::shared_ptr<ScintillaDocument> document);
    // Lets go of this view's hold on its document while the control still lives: QScintilla
    // frees a document through a living control, and one freed after the last control is gone
    // takes the program down. The control keeps showing it until it goes itself.
    void releaseDocument();
    std::shared_ptr<DiskRecord> diskRecord() const override { return m_doc->diskRecord; }

    QString text() const override;
    void setText(const QString& text) override;
    void replaceRange(int start, int length, const QString& text) override;

    int selStart() const override;
    int selLength() const override;
    void setSelStart(int start) override;
    void setSelLength(int length) override;
    QString selText() const override;
    void replaceSelection(const QString& text) override;

    int caretLine() const override;
    int caretColumn() const override;
    void setCaret(int line, int column) override;
    int offsetOf(int line, int column) const override;
    void lineColumnOf(int offset, int& line, int& column) const override;
    void gotoLineCentered(int line) override;

    bool isModified() const override;
    void setModified(bool modified) override;

    void undo() override;
    void cut() override;
    void copy() override;
    void paste() override;
    void selectAll() override;

    void setBookmark(int number, int line, int column) override;
    void clearBookmark(int number) override;
    bool bookmark(int number, int& line, int& column) const override;
    void setMatchMarks(const QList<Range>& ranges) override;
    QList<Range> matchMarks() const override;

    void setWordWrap(bool on) override;
    bool wordWrap() const override;
    void setGutter(int widthPixels, bool lineNumbers) override;
    void setEdgeColumn(int column) override;
    void setEditorFont(const QString& family, int pointSize) override;
    QString fontFamily() const override { return m_family; }
    int fontPointSize() const override { return m_pointSize; }
    void setHighlighter(Highlighter h) override;
    Highlighter highlighter() const override { return m_highlighter; }
    void setHtmlColors(const HtmlColors& colors) override;
    HtmlColors htmlColors() const override { return m_colors; }
    void resetUndo() override;
    FileFormat fileFormat() const override { return m_doc->format; }
    void setFileFormat(const FileFormat& f) override { m_doc->format = f; }
    void beginEdit() override;
    void endEdit() override;
    void focus() override;
    void repaint() override;

    // UTF-16 offset <-> Scintilla byte position.
    long toPos(int offset) const;
    int toOffset(long pos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    CheckedSaveState& checkedSave() const override { return m_doc->checkedSave; }

signals:
    void gutterClicked(int line); // 1-based
    void modificationChanged(bool modified);
    // A highlighter, font or colour was set: styles of the control's own were reset with it.
    void lexerApplied();

private:
    void applyFontAndColors();
    long send(unsigned int msg, unsigned long w = 0, long l = 0) const;

    QsciScintilla* m_ed;
    QsciLexer* m_lexer = nullptr;
    Highlighter m_highlighter = Highlighter::Html;
    HtmlColors m_colors;
    QString m_family;
    int m_pointSize = 10;
    std::shared_ptr<ScintillaDocument> m_doc;
    int m_editDepth = 0; // undo steps begun and not yet ended
};
