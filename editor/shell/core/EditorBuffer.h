#pragma once
// The document as every editing routine sees it. Offsets are UTF-16 code units of text() with
// CR LF counted as two; line and column are 1-based. Routines that search the text hand out
// 1-based positions (QString index + 1); the selection start is 0-based.

#include "shell/core/DiskIdentity.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

#include <memory>
#include <utility>

enum class Highlighter { Html, Css, Php, JavaScript, Xml };

// How a file's bytes became the text, so that a plain save writes them back the same way.
// The NoBom forms of UTF-16 were recognised by their NUL bytes and are written back without mark.
enum class TextEncoding { Ansi, Utf8, Utf8NoBom, Utf16LE, Utf16BE, Utf16LENoBom, Utf16BENoBom };
enum class LineEnds { CrLf, Lf, Cr };

// The line ends of a file whose lines end in more than one style, line by line, so that a save
// can give each untouched line its own back. Lines are known by a hash of their text.
struct LineEndMap {
    std::vector<quint64> lineHashes; // one per line of the text
    std::vector<LineEnds> ends;      // one per line break, in order
    bool isEmpty() const { return lineHashes.empty(); }
};

struct FileFormat {
    TextEncoding encoding = TextEncoding::Ansi;
    LineEnds lineEnds = LineEnds::CrLf;
    bool operator==(const FileFormat&) const = default;
};

// Colour values as the settings file stores them: red in the low byte, blue in the high byte.
// The defaults are the HTML highlighter's own: entities red, comments olive.
struct HtmlColors {
    int tagNames = 0x800000;
    int attrNames = 0x000080;
    int attrValues = 0x800080;
    int comments = 0x008080;
    int entities = 0x0000FF;
    bool operator==(const HtmlColors&) const = default;
};

// The document: its text, how its file's bytes became that text, whether it changed since
// it was loaded or saved, its undo history and its ten bookmarks. Any number of views may
// show one document.
class EditorDocument {
public:
    static constexpr int BookmarkCount = 10;

    virtual ~EditorDocument() = default;

    // Whole text, CR LF between lines. Setting it marks the document modified.
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // Replaces that stretch of the text in place: a selection or caret behind it moves with
    // the text, and the view stays where it is.
    virtual void replaceRange(int start, int length, const QString& text) = 0;

    // Offset <-> line and column, and the number of lines, of the text.
    virtual int offsetOf(int line, int column) const;
    virtual void lineColumnOf(int offset, int& line, int& column) const;
    int lineCount() const;

    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;

    virtual void undo() = 0;
    // Forgets the undo history (a freshly loaded file starts a new one).
    virtual void resetUndo() {}
    // Every change between a begin and its end is one undo step; pairs nest, and only the
    // outermost end closes the step. Use EditTransaction rather than calling these.
    virtual void beginEdit() = 0;
    virtual void endEdit() = 0;

    // Bookmarks 0..9, each at a line and column (1-based) or unset.
    virtual void setBookmark(int number, int line, int column) = 0;
    virtual void clearBookmark(int number) = 0;
    virtual bool bookmark(int number, int& line, int& column) const = 0;
    void clearAllBookmarks() {
        for (int i = 0; i < BookmarkCount; ++i)
            clearBookmark(i);
    }

    // Every match of a search, marked in the text (0-based start, length); an empty list takes
    // the marks away. The marks move with the text they lie on.
    using Range = std::pair<int, int>;
    virtual void setMatchMarks(const QList<Range>& ranges) { m_matchMarks = ranges; }
    virtual QList<Range> matchMarks() const { return m_matchMarks; }

    // Lines: load from and save to a file. The file's encoding and line ends are remembered
    // and a plain save writes them back. Both return false with a readable reason on failure;
    // a failed load leaves the document as it was.
    void clearLines() { setText(QString()); }
    bool loadLines(const QString& path, QString* error = nullptr);
    bool saveLines(const QString& path, QString* error = nullptr) const;
    // The same with the text the caller has just read from the document and left unchanged
    // since, so that a save that looked at the text first reads it out of the editor only once.
    bool saveLines(const QString& path, const QString& text, QString* error = nullptr) const;
    virtual FileFormat fileFormat() const = 0;
    virtual void setFileFormat(const FileFormat& f) = 0;

    // Whether the last file read decoded without a replaced byte. When it did not, a plain
    // save keeps the file's own bytes for the lines that were not touched, unless the user
    // chose to save the replacements (then the file counts as clean from that save on).
    bool decodedCleanly() const { return checkedSave().decodedCleanly; }
    enum class UndecodedSave { NotAsked, KeepOriginal, WriteReplacements };
    UndecodedSave undecodedSave() const { return checkedSave().choice; }
    void setUndecodedSave(UndecodedSave choice) { checkedSave().choice = choice; }
    // Whether the lines of the last file read end in more than one style. The text holds CR
    // LF throughout, as always; a save gives the lines that were not touched their own line
    // ends back and the edited ones the style of the file format.
    bool mixedLineEnds() const { return checkedSave().mixedLineEnds; }
    // The user chose one style for the whole file: every line gets it at the next save.
    void forgetMixedLineEnds() {
        checkedSave().mixedLineEnds = false;
        checkedSave().lineEnds = LineEndMap();
    }
    // The document becomes one without a file behind it (New).
    void forgetFile();

    // The bytes a plain save of the text writes now.
    QByteArray encodedText(const QString& text) const;
    // The bytes of the text in another format (Save as UTF-8): the lines of a file with mixed
    // line ends keep theirs.
    QByteArray encodedTextAs(const QString& text, const FileFormat& format) const;
    // Writes the text as encodedTextAs gives it. The document's file is taken to be the one at
    // path only when it was already; a copy elsewhere leaves that alone.
    bool saveLinesAs(const QString& path, const FileFormat& format, QString* error = nullptr) const;
    bool saveLinesAs(const QString& path, const FileFormat& format, const QString& text,
                     QString* error = nullptr) const;

    // The document's file as it was last read or written here (null for a document without
    // one): loading and saving lines set it, and so must any other write of the document to
    // its file. A watch on the file shares the record.
    const DiskIdentity& diskIdentity() const { return diskRecord()->identity(); }
    void setDiskIdentity(const DiskIdentity& identity) { diskRecord()->setIdentity(identity); }
    // Whether the file still holds what the document last read or wrote; `now` receives what
    // the file is now.
    DiskChange checkDisk(DiskIdentity* now = nullptr) const { return diskRecord()->check(now); }
    // Where the record lives: a view that shows one document after another keeps one with each.
    virtual std::shared_ptr<DiskRecord> diskRecord() const { return m_diskRecord; }

    // The bytes read, kept only while they did not decode cleanly, what they decoded to, and
    // their format. A save that keeps them makes what it wrote the new original: saving
    // changes no text. For a clean file whose lines end in several styles, which line ends how.
    struct CheckedSaveState {
        QByteArray original;
        QString loadedText;
        FileFormat originalFormat;
        LineEndMap lineEnds;
        UndecodedSave choice = UndecodedSave::NotAsked;
        bool decodedCleanly = true;
        bool mixedLineEnds = false;
    };

protected:
    bool writeLines(const QString& path, const FileFormat& format, bool ownFile, const QString& text,
                    QString* error) const;
    // Where that state lives: a view that shows one document after another keeps it with each.
    virtual CheckedSaveState& checkedSave() const { return m_checkedSave; }

private:
    QList<Range> m_matchMarks;
    mutable CheckedSaveState m_checkedSave;
    std::shared_ptr<DiskRecord> m_diskRecord = std::make_shared<DiskRecord>();
};

// A view of a document: the selection and caret in it, and how it is shown.
class EditorView {
public:
    virtual ~EditorView() = default;

    // Selection: 0-based start, length. Setting the start (or a zero length) collapses the
    // selection at the start; a length reaching past the end selects to the end.
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    virtual void setSelStart(int start) = 0;
    virtual void setSelLength(int length) = 0;
    void select(int start, int length) {
        setSelStart(start);
        setSelLength(length);
    }
    virtual QString selText() const = 0;
    // Puts the text in place of the selection; nothing stays selected and the caret stands
    // directly after the new text.
    virtual void replaceSelection(const QString& text) = 0;

    virtual int caretLine() const = 0;
    virtual int caretColumn() const = 0;
    virtual void setCaret(int line, int column) = 0;
    virtual void gotoLineCentered(int line) = 0;

    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;
    virtual void selectAll() = 0;

    virtual void setWordWrap(bool on) = 0;
    virtual bool wordWrap() const = 0;
    virtual void setGutter(int widthPixels, bool lineNumbers) = 0;
    virtual void setEdgeColumn(int column) = 0;
    virtual void setEditorFont(const QString& family, int pointSize) = 0;
    virtual QString fontFamily() const = 0;
    virtual int fontPointSize() const = 0;
    virtual void setHighlighter(Highlighter h) = 0;
    virtual Highlighter highlighter() const = 0;
    virtual void setHtmlColors(const HtmlColors& colors) = 0;
    virtual HtmlColors htmlColors() const = 0;
    virtual void focus() {}
    virtual void repaint() {}
};

// A document together with the view the commands work in: what every editing routine sees.
class EditorBuffer : public EditorDocument, public EditorView {
public:
    bool gotoBookmark(int number);
};

// One undo step for everything a command changes while this lives.
class EditTransaction {
public:
    explicit EditTransaction(EditorDocument& document) : m_buffer(document) { m_buffer.beginEdit(); }
    ~EditTransaction() { m_buffer.endEdit(); }
    EditTransaction(const EditTransaction&) = delete;
    EditTransaction& operator=(const EditTransaction&) = delete;

private:
    EditorDocument& m_buffer;
};
