/*
 * Answers the questions of assistive tools about a QsciScintilla and tells them of its changes.
 * The installed factory makes an EditorAccessible for an editor and connects that editor's signals
 * to the event senders. Tools count in UTF-16 units while Scintilla counts in bytes, so offsets
 * pass through the two conversion functions at the end, which rest on the line character index.
 * Events go to the one listener held here, or to Qt when there is none.
 */
#include "shell/ui/EditorAccessibleUi.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessibleWidget>
#include <QByteArray>
#include <QPoint>
#include <QRect>

#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

long send(const QsciScintilla* e, unsigned int msg, unsigned long w = 0, long l = 0) {
    return e->SendScintilla(msg, w, l);
}

// The line character index keeps, for every line, how many UTF-16 units come before it; the
// window allocates it for its documents, and a document made elsewhere gets it here at first use.
void ensureLineIndex(const QsciScintilla* e) {
    // Scintilla counts the allocations of this index, so asking first keeps these frequent calls
    // from raising the count each time.
    if (!(send(e, Sci::SCI_GETLINECHARACTERINDEX) & Sci::SC_LINECHARACTERINDEX_UTF16))
        send(e, Sci::SCI_ALLOCATELINECHARACTERINDEX, Sci::SC_LINECHARACTERINDEX_UTF16);
}

// Units before the last line plus the units in it, so only that line is counted. For "aé" and "b"
// on two lines joined by a line feed, the last line starts at byte 4 and index 3, and the result
// is 3 + 1 = 4.
int characterCountOf(const QsciScintilla* e) {
    ensureLineIndex(e);
    const long last = std::max(0L, send(e, Sci::SCI_GETLINECOUNT) - 1);
    const long lastStart = send(e, Sci::SCI_POSITIONFROMLINE, last);
    return int(send(e, Sci::SCI_INDEXPOSITIONFROMLINE, last, Sci::SC_LINECHARACTERINDEX_UTF16) +
               send(e, Sci::SCI_COUNTCODEUNITS, lastStart, send(e, Sci::SCI_GETLENGTH)));
}

// Keeps no copy of the text: answers are read from the editor when asked. Offsets from a tool may
// lie outside the page, since positionOf clamps them.
class EditorAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit EditorAccessible(QsciScintilla* editor)
        : QAccessibleWidget(editor, QAccessible::EditableText), m_ed(editor) {}

    // Each base sits at its own address inside the object, so the cast to the exact interface must
    // come before the pointer turns into void*.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !m_ed->isReadOnly();
        s.readOnly = m_ed->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // Text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // An index out of range leaves both offsets at 0.
        if (selectionIndex < 0 || selectionIndex >= selectionCount()) return;
        *startOffset = offsetOf(send(m_ed, Sci::SCI_GETSELECTIONNSTART, selectionIndex));
        *endOffset = offsetOf(send(m_ed, Sci::SCI_GETSELECTIONNEND, selectionIndex));
    }
    int selectionCount() const override {
        // Scintilla has at least one selection even when there is only a caret, so empty ones must
        // be ruled out before counting.
        if (send(m_ed, Sci::SCI_GETSELECTIONEMPTY)) return 0;
        return int(send(m_ed, Sci::SCI_GETSELECTIONS));
    }
    void addSelection(int startOffset, int endOffset) override {
        // With only a caret, the new range replaces it; adding would keep the empty selection
        // beside the new one.
        if (selectionCount() == 0) {
            setSelection(0, startOffset, endOffset);
            return;
        }
        // This message takes the caret first and the anchor second, the reverse of SCI_SETSEL, so
        // the end offset goes first and the caret lands there.
        send(m_ed, Sci::SCI_ADDSELECTION, positionOf(endOffset), positionOf(startOffset));
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex < 0 || selectionIndex >= selectionCount()) return;
        // Scintilla does not drop its last remaining selection, so that one is collapsed onto its
        // caret instead.
        if (selectionCount() == 1) {
            const long caret = send(m_ed, Sci::SCI_GETCURRENTPOS);
            send(m_ed, Sci::SCI_SETEMPTYSELECTION, caret);
        } else {
            send(m_ed, Sci::SCI_DROPSELECTIONN, selectionIndex);
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // Only index 0 is accepted, because SCI_SETSEL leaves a single selection in place of
        // whatever was there.
        if (selectionIndex != 0) return;
        send(m_ed, Sci::SCI_SETSEL, positionOf(startOffset), positionOf(endOffset));
    }
    int cursorPosition() const override { return offsetOf(send(m_ed, Sci::SCI_GETCURRENTPOS)); }
    void setCursorPosition(int position) override { send(m_ed, Sci::SCI_GOTOPOS, positionOf(position)); }
    QString text(int startOffset, int endOffset) const override {
        const long from = positionOf(startOffset);
        const long to = positionOf(endOffset);
        // Covers an empty range, a reversed one, and one that clamping has reduced to nothing.
        if (to <= from) return {};
        return m_ed->text(int(from), int(to));
    }
    int characterCount() const override { return characterCountOf(m_ed); }
    QRect characterRect(int offset) const override {
        const long pos = positionOf(offset);
        const int x = int(send(m_ed, Sci::SCI_POINTXFROMPOSITION, 0, pos));
        const int y = int(send(m_ed, Sci::SCI_POINTYFROMPOSITION, 0, pos));
        const long next = send(m_ed, Sci::SCI_POSITIONAFTER, pos);
        // The width is the distance to the next character. At a line's end that character is on
        // the next line, further left: with x 120 and next 40 the difference is -80, and max makes
        // it 1. At the end of the page the difference is 0, which also becomes 1.
        const int width = std::max(1, int(send(m_ed, Sci::SCI_POINTXFROMPOSITION, 0, next)) - x);
        const int height = int(send(m_ed, Sci::SCI_TEXTHEIGHT, send(m_ed, Sci::SCI_LINEFROMPOSITION, pos)));
        const QWidget* viewport = m_ed->viewport();
        // Scintilla's points are relative to the viewport, while assistive tools expect screen
        // coordinates.
        return QRect(viewport->mapToGlobal(QPoint(x, y)), QSize(width, height));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = m_ed->viewport()->mapFromGlobal(point);
        const long pos = send(m_ed, Sci::SCI_CHARPOSITIONFROMPOINTCLOSE, local.x(), local.y());
        // A negative position means no character is near the point. It must not reach offsetOf,
        // which would clamp it to 0, the start of the page.
        return pos < 0 ? -1 : offsetOf(pos);
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The second position has priority when the range doesn't fit, so the start is the part
        // kept in sight.
        send(m_ed, Sci::SCI_SCROLLRANGE, positionOf(endIndex), positionOf(startIndex));
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // Editable text interface.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting also come here, with an empty text or an empty range, so the
    // read-only check covers all three.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (m_ed->isReadOnly()) return;
        const QByteArray utf8 = text.toUtf8();
        // Working on the target instead of the selection means the range need not be selected
        // first.
        send(m_ed, Sci::SCI_SETTARGETRANGE, positionOf(startOffset), positionOf(endOffset));
        // The length is in UTF-8 bytes, not UTF-16 units: "é" counts 2.
        m_ed->SendScintilla(Sci::SCI_REPLACETARGET, utf8.size(), utf8.constData());
    }

private:
    int offsetOf(long pos) const { return editorOffsetFromPosition(m_ed, pos); }
    long positionOf(int offset) const { return editorPositionFromOffset(m_ed, offset); }

    QsciScintilla* m_ed;
};

// Shared by all editors; null means that events go to Qt.
EditorAccessibilityListener listener = nullptr;

bool someoneListens() {
    return listener || QAccessible::isActive();
}

void tell(QAccessibleEvent* ev) {
    // The event lives on the caller's stack, so a listener must not keep the pointer after it
    // returns.
    if (listener)
        listener(ev);
    else
        QAccessible::updateAccessibility(ev);
}

// Change events for assistive tools, sent only while one is listening: working out an offset
// costs at most one line, but nothing at all is better when nobody asks.
void reportChanges(QsciScintilla* editor) {
    // The editor is also the context object, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(editor, &QsciScintilla::cursorPositionChanged, editor, [editor](int, int) {
        if (!someoneListens()) return;
        QAccessibleTextCursorEvent ev(editor,
                                      editorOffsetFromPosition(editor, send(editor, Sci::SCI_GETCURRENTPOS)));
        tell(&ev);
    });
    QObject::connect(editor, &QsciScintilla::selectionChanged, editor, [editor]() {
        if (!someoneListens()) return;
        const long from = send(editor, Sci::SCI_GETSELECTIONSTART);
        const long to = send(editor, Sci::SCI_GETSELECTIONEND);
        QAccessibleTextSelectionEvent ev(editor, editorOffsetFromPosition(editor, from),
                                         editorOffsetFromPosition(editor, to));
        // Start and end come in page order, whichever way the user selected. The event takes the
        // end as its cursor by default, so a selection made backwards from 10 to 4 needs its
        // caret, 4, set here.
        ev.setCursorPosition(editorOffsetFromPosition(editor, send(editor, Sci::SCI_GETCURRENTPOS)));
        tell(&ev);
    });
    QObject::connect(
        editor, &QsciScintillaBase::SCN_MODIFIED, editor,
        [editor](int position, int type, const char* text, int length, int, int, int, int, int, int) {
            // This signal also reports changes such as styling; the flags tested below let only
            // insertions and coming deletions through.
            if (!someoneListens() || length <= 0) return;
            if (type & Sci::SC_MOD_INSERTTEXT) {
                const QString inserted = text ? QString::fromUtf8(text, length) : QString();
                QAccessibleTextInsertEvent ev(editor, editorOffsetFromPosition(editor, position), inserted);
                tell(&ev);
            } else if (type & Sci::SC_MOD_BEFOREDELETE) {
                // Still in the page: the offset and the text leaving it.
                QAccessibleTextRemoveEvent ev(editor, editorOffsetFromPosition(editor, position),
                                              editor->text(position, position + length));
                tell(&ev);
            }
        });
}

QAccessibleInterface* editorAccessibleFactory(const QString& className, QObject* object) {
    // Asked for the most derived class first, so this answers before QScintilla's own
    // interface, which is registered for QsciScintillaBase.
    if (className != QLatin1String("QsciScintilla") || !object || !object->isWidgetType()) return nullptr;
    // Qt tries the names of the object's class and its base classes, so a match means the object
    // is a QsciScintilla or derived from it.
    auto* editor = static_cast<QsciScintilla*>(object);
    reportChanges(editor);
    return new EditorAccessible(editor);
}

} // namespace

void installEditorAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(editorAccessibleFactory);
        return true;
    }();
    (void)installed;
}

void setEditorAccessibilityListener(EditorAccessibilityListener l) {
    listener = l;
}

// Units before the line plus units from its start to the position. With "é" and "ab" on two lines
// joined by a line feed, byte 4 is on the line starting at byte 3 and index 2, which gives 2 + 1 =
// 3.
int editorOffsetFromPosition(const QsciScintilla* e, long position) {
    ensureLineIndex(e);
    const long pos = std::clamp(position, 0L, send(e, Sci::SCI_GETLENGTH));
    const long line = send(e, Sci::SCI_LINEFROMPOSITION, pos);
    const long lineStart = send(e, Sci::SCI_POSITIONFROMLINE, line);
    return int(send(e, Sci::SCI_INDEXPOSITIONFROMLINE, line, Sci::SC_LINECHARACTERINDEX_UTF16) +
               send(e, Sci::SCI_COUNTCODEUNITS, lineStart, pos));
}

long editorPositionFromOffset(const QsciScintilla* e, int offset) {
    ensureLineIndex(e);
    // A relative move that leaves the page makes Scintilla answer 0, so an unclamped offset past
    // the end would jump to the start.
    const int off = std::clamp(offset, 0, characterCountOf(e));
    const long line = send(e, Sci::SCI_LINEFROMINDEXPOSITION, off, Sci::SC_LINECHARACTERINDEX_UTF16);
    const long lineStart = send(e, Sci::SCI_POSITIONFROMLINE, line);
    const long before = send(e, Sci::SCI_INDEXPOSITIONFROMLINE, line, Sci::SC_LINECHARACTERINDEX_UTF16);
    if (off == before) return lineStart;
    // The reverse of the sum above: offset 3 in that example is 1 unit past index 2, so the walk
    // from byte 3 ends at byte 4.
    return send(e, Sci::SCI_POSITIONRELATIVECODEUNITS, lineStart, off - before);
}
