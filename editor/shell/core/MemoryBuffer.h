/*
 * Keeps a document as one string with a selection, a single undo text and the view settings, which
 * are only stored and handed back. setText, replaceRange and replaceSelection first keep the old
 * text through pushUndo, then change it, adjust the selection and set the modified flag; cut and
 * paste go through replaceSelection. Positions are offsets into the string, and the caret is the
 * end of the selection.
 */
#pragma once
// EditorBuffer over a plain QString: the logic tests and any headless use.

#include "shell/core/EditorBuffer.h"

#include <array>

class MemoryBuffer : public EditorBuffer {
public:
    explicit MemoryBuffer(const QString& text = QString());

    QString text() const override { return m_text; }
    void setText(const QString& text) override;
    // Replacing 3 characters at offset 2 with 5 new ones moves a selection start of 10 to 12, and
    // one of 4, inside the stretch, to 7.
    void replaceRange(int start, int length, const QString& text) override;

    int selStart() const override { return m_selStart; }
    int selLength() const override { return m_selLength; }
    // Also drops the selection length, so a selection is set by its start first and its length
    // second.
    void setSelStart(int start) override;
    // Cut to what follows the start: in 10 characters with the start at 7, a length of 5 becomes
    // 3.
    void setSelLength(int length) override;
    QString selText() const override { return m_text.mid(m_selStart, m_selLength); }
    void replaceSelection(const QString& text) override;

    int caretLine() const override;
    int caretColumn() const override;
    void setCaret(int line, int column) override;
    void gotoLineCentered(int line) override { setCaret(line, 1); }

    bool isModified() const override { return m_modified; }
    void setModified(bool modified) override { m_modified = modified; }

    // Swaps the text with the kept one, so a second call brings the undone change back; the
    // modified flag stays as it is.
    void undo() override;
    // Calls nest; the transaction stays open until endEdit has brought the depth back to 0.
    void beginEdit() override { ++m_editDepth; }
    void endEdit() override;
    void cut() override;
    void copy() override;
    void paste() override;
    void selectAll() override { select(0, int(m_text.size())); }

    void setBookmark(int number, int line, int column) override;
    void clearBookmark(int number) override;
    bool bookmark(int number, int& line, int& column) const override;

    void setWordWrap(bool on) override { m_wrap = on; }
    bool wordWrap() const override { return m_wrap; }
    void setGutter(int widthPixels, bool lineNumbers) override {
        m_gutterWidth = widthPixels;
        m_lineNumbers = lineNumbers;
    }
    int gutterWidth() const { return m_gutterWidth; }
    bool lineNumbers() const { return m_lineNumbers; }
    void setEdgeColumn(int column) override { m_edge = column; }
    int edgeColumn() const { return m_edge; }
    void setEditorFont(const QString& family, int pointSize) override {
        m_fontFamily = family;
        m_fontSize = pointSize;
    }
    QString fontFamily() const override { return m_fontFamily; }
    int fontPointSize() const override { return m_fontSize; }
    void setHighlighter(Highlighter h) override { m_highlighter = h; }
    Highlighter highlighter() const override { return m_highlighter; }
    void setHtmlColors(const HtmlColors& colors) override { m_colors = colors; }
    HtmlColors htmlColors() const override { return m_colors; }
    FileFormat fileFormat() const override { return m_format; }
    void setFileFormat(const FileFormat& f) override { m_format = f; }

    // A process-local stand-in for the system clipboard.
    static QString& clipboard();

private:
    // Must run before m_text changes, as it copies the current text.
    void pushUndo();

    QString m_text;
    int m_selStart = 0;
    int m_selLength = 0;
    bool m_modified = false;
    QString m_undoText;
    bool m_hasUndo = false;
    int m_editDepth = 0;
    bool m_editSaved = false; // the open transaction has kept the text from before it
    struct Mark { bool set = false; int line = 0; int column = 0; };
    std::array<Mark, BookmarkCount> m_marks{};
    bool m_wrap = false;
    int m_gutterWidth = 0;
    bool m_lineNumbers = false;
    int m_edge = 80;
    QString m_fontFamily = QStringLiteral("Courier New");
    int m_fontSize = 10;
    Highlighter m_highlighter = Highlighter::Html;
    HtmlColors m_colors;
    FileFormat m_format;
};
