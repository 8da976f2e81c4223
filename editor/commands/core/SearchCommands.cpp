/*
 * Carries out the find, replace, go-to-line and bookmark commands on an EditorBuffer and reports
 * results through prompts(). A find from the selection stores its text and options in SearchState,
 * and repeatSearch continues from the position kept there. The replace commands work in two steps
 * without that state: one call selects a match, a second replaces the selection. Positions from
 * findInText and in nextSearchPos are 1-based, while selections and TextMatch are 0-based, so the
 * code adds or subtracts one wherever they meet.
 */
#include "commands/core/SearchCommands.h"

#include "Translations.h"

#include "shell/core/EditorBuffer.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
#include "text/SearchRoutines.h"

namespace {

const QString ProductCaption = QStringLiteral("Tagwright");

void notFound(MsgKind kind, const QString& caption) {
    prompts().message(kind, caption, uiMessage(18), MsgButtons::Ok);
}

// Where a search from the selection begins: after the selection, or at the start.
int startAfterSelection(const EditorBuffer& buf) {
    // The result is 1-based. A selection at 4 of length 3 covers indexes 4 to 6, and the search
    // begins at 8, which is index 7. Without a selection the caret plays no part.
    return buf.selLength() == 0 ? 1 : buf.selStart() + buf.selLength() + 1;
}

// A text of the search commands in the interface language.
QString text(const char* english) {
    return translated(uiLanguage(), "SearchCommands", english);
}

// Compiles a regex pattern, or says why it cannot be used.
bool compiled(const SearchPattern& pattern, QRegularExpression& re) {
    QString error;
    re = compilePattern(pattern, &error);
    if (re.isValid()) return true;
    // The context named in QT_TRANSLATE_NOOP must be the one text() looks up, or the translation
    // is not found. The reason from the expression is appended as it comes.
    prompts().message(MsgKind::Error, ProductCaption,
                      text(QT_TRANSLATE_NOOP("SearchCommands", "Invalid regular expression: ")) + error,
                      MsgButtons::Ok);
    return false;
}

void reportReplaced(int n) {
    prompts().message(MsgKind::Information, ProductCaption,
                      QString::number(n) + text(QT_TRANSLATE_NOOP("SearchCommands", " matches replaced.")),
                      MsgButtons::Ok);
}

} // namespace

// The state is filled before searching, so repeatSearch knows the new text even when this search
// finds nothing; nextSearchPos then keeps its old value.
bool findFromSelection(EditorBuffer& buf, SearchState& state, const QString& text, bool matchCase,
                       bool wholeWord) {
    state.matchCase = matchCase;
    state.wholeWord = wholeWord;
    state.text = text;
    state.regex = false;
    const QString doc = buf.text();
    const int p = findInText(doc, text, startAfterSelection(buf), int(doc.size()), wholeWord, matchCase);
    if (p < 1) {
        notFound(MsgKind::Information, ProductCaption);
        buf.setSelStart(1);
        return false;
    }
    // For a match at p = 10 of a four-letter text, the next search starts at 14 and the selection
    // at index 9.
    state.nextSearchPos = p + int(text.size());
    buf.select(p - 1, int(text.size()));
    return true;
}

// Continues from nextSearchPos and not from the selection, so moving the caret between two calls
// does not change where the search goes on. Blank search text or an empty document returns false
// without a message.
bool repeatSearch(EditorBuffer& buf, SearchState& state) {
    const QString doc = buf.text();
    if (trimBlanks(state.text).isEmpty() || doc.isEmpty()) return false;
    int start = state.nextSearchPos;
    // A position past the end starts over at the top. This happens after a match that ended the
    // document (21 in a text of 20 characters) or when the text has become shorter since.
    if (start < 1 || start > doc.size()) start = 1;
    if (state.regex) {
        QRegularExpression re;
        // The state holds only the text and the options, so the expression is compiled anew on
        // each call. The initializer follows the member order of SearchPattern.
        if (!compiled({state.text, true, state.matchCase, state.wholeWord}, re)) return false;
        const TextMatch m = findPattern(doc, re, start - 1);
        if (!m.found()) {
            // After the message, the next call begins again at the top of the document.
            state.nextSearchPos = 1;
            notFound(MsgKind::Information, ProductCaption);
            return false;
        }
        buf.focus();
        buf.select(m.start, m.length);
        state.nextSearchPos = m.start + m.length + 1;
        return true;
    }
    const int p = findInText(doc, state.text, start, int(doc.size()), state.wholeWord, state.matchCase);
    if (p < 1) {
        state.nextSearchPos = 1;
        notFound(MsgKind::Information, ProductCaption);
        return false;
    }
    buf.focus();
    buf.select(p - 1, int(state.text.size()));
    state.nextSearchPos = p + int(state.text.size());
    return true;
}

// Leaves SearchState alone, so a later repeatSearch still continues the last Find.
bool findForReplace(EditorBuffer& buf, const QString& text, bool matchCase) {
    const QString doc = buf.text();
    const int p = findInText(doc, text, startAfterSelection(buf), int(doc.size()), false, matchCase);
    if (p < 1) {
        notFound(MsgKind::Information, QStringLiteral("Information"));
        buf.setSelStart(1);
        return false;
    }
    buf.select(p - 1, int(text.size()));
    return true;
}

void replaceSelected(EditorBuffer& buf, const QString& replacement) {
    if (buf.selLength() > 0) buf.replaceSelection(replacement);
}

// Finds offsets in the folded copy but cuts the pieces from the original, which requires folding
// to keep the length. Replacing "x" by "-" in "aXbx" without matching case gives "a-b-" and a
// count of 2. Inserted text is not searched again, so replacing "a" by "aa" ends. An empty search
// text would never advance and is turned away first.
QString replaceAllInText(const QString& text, const QString& search, const QString& replacement,
                         bool matchCase, int* count) {
    int n = 0;
    if (search.isEmpty() || text.isEmpty()) {
        if (count) *count = 0;
        return text;
    }
    // One folded copy of the whole text, searched once from left to right: counting with one
    // search per occurrence would fold the whole text again for each of them.
    const QString hay = matchCase ? text : asciiLower(text);
    const QString needle = matchCase ? search : asciiLower(search);
    QString out;
    qsizetype from = 0;
    qsizetype i = hay.indexOf(needle, from);
    if (i >= 0) out.reserve(text.size());
    while (i >= 0) {
        out.append(QStringView(text).mid(from, i - from));
        out.append(replacement);
        ++n;
        from = i + needle.size();
        i = hay.indexOf(needle, from);
    }
    if (count) *count = n;
    if (n == 0) return text;
    out.append(QStringView(text).mid(from));
    return out;
}

int replaceAllInDocument(EditorBuffer& buf, const QString& search, const QString& replacement,
                         bool matchCase) {
    int n = 0;
    const QString result = replaceAllInText(buf.text(), search, replacement, matchCase, &n);
    // Without a match the buffer is not written at all, though the count of 0 is still reported.
    if (n > 0) buf.setText(result);
    reportReplaced(n);
    return n;
}

bool findPatternFromSelection(EditorBuffer& buf, SearchState& state, const SearchPattern& pattern) {
    if (!pattern.regex)
        return findFromSelection(buf, state, pattern.text, pattern.matchCase, pattern.wholeWord);
    QRegularExpression re;
    // Compiling comes before the state is touched, so an invalid expression leaves the previous
    // search ready for repeatSearch.
    if (!compiled(pattern, re)) return false;
    state.matchCase = pattern.matchCase;
    state.wholeWord = pattern.wholeWord;
    state.text = pattern.text;
    state.regex = true;
    // The start becomes 0-based here. When the selection ends the document it equals the text
    // size, which findPattern accepts.
    const TextMatch m = findPattern(buf.text(), re, startAfterSelection(buf) - 1);
    if (!m.found()) {
        notFound(MsgKind::Information, ProductCaption);
        buf.setSelStart(1);
        return false;
    }
    state.nextSearchPos = m.start + m.length + 1;
    buf.select(m.start, m.length);
    return true;
}

bool findPatternForReplace(EditorBuffer& buf, const SearchPattern& pattern) {
    if (!pattern.regex) return findForReplace(buf, pattern.text, pattern.matchCase);
    QRegularExpression re;
    if (!compiled(pattern, re)) return false;
    const TextMatch m = findPattern(buf.text(), re, startAfterSelection(buf) - 1);
    if (!m.found()) {
        notFound(MsgKind::Information, QStringLiteral("Information"));
        buf.setSelStart(1);
        return false;
    }
    buf.select(m.start, m.length);
    return true;
}

void replaceSelectedPattern(EditorBuffer& buf, const SearchPattern& pattern, const QString& replacement) {
    if (!pattern.regex) return replaceSelected(buf, replacement);
    if (buf.selLength() <= 0) return;
    QRegularExpression re;
    if (!compiled(pattern, re)) return;
    // Matched in place in the whole text, so that look-behinds and "^" see what stands before
    // the selection.
    const QString doc = buf.text();
    // Anchoring stops the match from being found further on in the document when the selection
    // itself does not match.
    const QRegularExpressionMatch m = re.match(doc, buf.selStart(), QRegularExpression::NormalMatch,
                                               QRegularExpression::AnchorAtOffsetMatchOption);
    // Groups are expanded only if the match covers exactly the selection. With "(\w+)=(\w+)" and
    // "\2=\1", a selected "a=b" becomes "b=a"; any other selection receives the replacement
    // literally, backslashes included.
    if (m.hasMatch() && m.capturedStart() == buf.selStart() && m.capturedLength() == buf.selLength())
        buf.replaceSelection(expandReplacement(replacement, m));
    else
        buf.replaceSelection(replacement);
}

int replaceAllPatternInDocument(EditorBuffer& buf, const SearchPattern& pattern, const QString& replacement) {
    if (!pattern.regex) return replaceAllInDocument(buf, pattern.text, replacement, pattern.matchCase);
    QRegularExpression re;
    // An invalid expression has already been reported by compiled(), so no count is shown.
    if (!compiled(pattern, re)) return 0;
    int n = 0;
    const QString doc = buf.text();
    const QString result = regexReplaceAll(doc, re, replacement, &n);
    // Replacements that reproduce the same text are counted but do not write the buffer.
    if (n > 0 && result != doc) buf.setText(result);
    reportReplaced(n);
    return n;
}

void goToLine(EditorBuffer& buf) {
    QString answer;
    bool number = false;
    int n = 0;
    if (prompts().inputText(QStringLiteral("GoTo"), uiMessage(30), answer))
        n = answer.trimmed().toInt(&number);
    // number is still false when the prompt returned false, and also when the answer is not an
    // integer or does not fit in an int.
    if (!number) {
        prompts().message(MsgKind::Information, ProductCaption, uiMessage(31), MsgButtons::Ok);
        return;
    }
    n = qBound(1, n, buf.lineCount());
    buf.setCaret(n, 1);
}

// Gives the number to the caret position, dropping the place it marked before. An empty document
// gets no bookmark.
void setBookmarkAtCaret(EditorBuffer& buf, int number) {
    if (buf.text().isEmpty()) return;
    buf.clearBookmark(number);
    buf.setBookmark(number, buf.caretLine(), buf.caretColumn());
}

void clearBookmark(EditorBuffer& buf, int number) {
    buf.clearBookmark(number);
}

void clearAllBookmarks(EditorBuffer& buf) {
    buf.clearAllBookmarks();
}

bool goToBookmark(EditorBuffer& buf, int number) {
    return buf.gotoBookmark(number);
}

// The array has ten places and is indexed up to BookmarkCount, so that constant must not exceed
// ten. The line and column are fetched only because bookmark() fills them.
std::array<bool, 10> bookmarkTicks(const EditorBuffer& buf) {
    std::array<bool, 10> ticks{};
    for (int n = 0; n < EditorBuffer::BookmarkCount; ++n) {
        int line = 0, column = 0;
        ticks[size_t(n)] = buf.bookmark(n, line, column);
    }
    return ticks;
}

// Removes the lowest-numbered bookmark on the line, or sets the lowest free number if the line has
// none. When two bookmarks share a line, each call removes one. When all numbers are taken
// elsewhere, nothing changes.
void toggleBookmarkOnLine(EditorBuffer& buf, int line) {
    for (int n = 0; n < EditorBuffer::BookmarkCount; ++n) {
        int l = 0, c = 0;
        if (buf.bookmark(n, l, c) && l == line) {
            clearBookmark(buf, n);
            return;
        }
    }
    const std::array<bool, 10> ticks = bookmarkTicks(buf);
    for (int n = 0; n < EditorBuffer::BookmarkCount; ++n) {
        if (ticks[size_t(n)]) continue;
        // A click in the margin does not move the caret here, so it is brought to the clicked
        // line first: the new bookmark belongs to the line that was clicked.
        if (buf.caretLine() != line) buf.setCaret(line, 1);
        setBookmarkAtCaret(buf, n);
        return;
    }
}
