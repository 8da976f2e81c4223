#include "shell/core/MemoryBuffer.h"

MemoryBuffer::MemoryBuffer(const QString& text) : m_text(text) {}

QString& MemoryBuffer::clipboard() {
    static QString c;
    return c;
}

void MemoryBuffer::pushUndo() {
    // Inside a transaction only the text from before its first change is the undo step.
    if (m_editDepth > 0) {
        if (m_editSaved) return;
        m_editSaved = true;
    }
    m_undoText = m_text;
    m_hasUndo = true;
}

void MemoryBuffer::endEdit() {
    if (m_editDepth == 0) return;
    if (--m_editDepth == 0) m_editSaved = false;
}

void MemoryBuffer::setText(const QString& text) {
    pushUndo();
    m_text = text;
    m_selStart = qMin(m_selStart, int(m_text.size()));
    m_selLength = 0;
    m_modified = true;
}

void MemoryBuffer::replaceRange(int start, int length, const QString& text) {
    pushUndo();
    m_text.replace(start, length, text);
    // The selection keeps to its text: behind the stretch it moves by the difference, inside
    // it it ends up behind the new text.
    const int end = start + length;
    const int delta = int(text.size()) - length;
    auto moved = [&](int p) { return p >= end ? p + delta : p > start ? start + int(text.size()) : p; };
    const int selEnd = moved(m_selStart + m_selLength);
    m_selStart = moved(m_selStart);
    m_selLength = qMax(0, selEnd - m_selStart);
    m_modified = true;
}

void MemoryBuffer::setSelStart(int start) {
    m_selStart = qBound(0, start, int(m_text.size()));
    m_selLength = 0;
}

void MemoryBuffer::setSelLength(int length) {
    m_selLength = qBound(0, length, int(m_text.size()) - m_selStart);
}

void MemoryBuffer::replaceSelection(const QString& text) {
    pushUndo();
    // The whole text replaced (a command on everything selected) takes the new one as it is,
    // without a copy that the undo step still shares.
    if (m_selStart == 0 && m_selLength == m_text.size())
        m_text = text;
    else
        m_text.replace(m_selStart, m_selLength, text);
    m_selStart += int(text.size());
    m_selLength = 0;
    m_modified = true;
}

int MemoryBuffer::caretLine() const {
    int line = 0, column = 0;
    lineColumnOf(m_selStart + m_selLength, line, column);
    return line;
}

int MemoryBuffer::caretColumn() const {
    int line = 0, column = 0;
    lineColumnOf(m_selStart + m_selLength, line, column);
    return column;
}

void MemoryBuffer::setCaret(int line, int column) { setSelStart(offsetOf(line, column)); }

void MemoryBuffer::undo() {
    if (!m_hasUndo) return;
    m_text.swap(m_undoText);
    m_selStart = qMin(m_selStart, int(m_text.size()));
    m_selLength = 0;
}

void MemoryBuffer::cut() {
    copy();
    replaceSelection(QString());
}

void MemoryBuffer::copy() {
    if (m_selLength > 0) clipboard() = selText();
}

void MemoryBuffer::paste() { replaceSelection(clipboard()); }

void MemoryBuffer::setBookmark(int number, int line, int column) {
    if (number < 0 || number >= BookmarkCount) return;
    m_marks[size_t(number)] = {true, line, column};
}

void MemoryBuffer::clearBookmark(int number) {
    if (number < 0 || number >= BookmarkCount) return;
    m_marks[size_t(number)] = {};
}

bool MemoryBuffer::bookmark(int number, int& line, int& column) const {
    if (number < 0 || number >= BookmarkCount || !m_marks[size_t(number)].set) return false;
    line = m_marks[size_t(number)].line;
    column = m_marks[size_t(number)].column;
    return true;
}
