#include "tables/core/TableRoutines.h"

#include "shell/core/BufferRoutines.h"
#include "shell/core/EditorBuffer.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
#include "text/SearchRoutines.h"

namespace {

const QString kCaption = QStringLiteral("Tagwright");

void errorBox(int message) {
    prompts().message(MsgKind::Error, kCaption, uiMessage(message), MsgButtons::Ok);
}

// 1-based position of needle in the already lower-cased haystack at or after from (1-based),
// 0 when there is none: the case-blind findInText without a word test, on a text lowered once.
int findFrom(const QString& lowered, const QString& needle, int from) {
    if (from < 1) from = 1;
    if (from > lowered.size()) return 0;
    const qsizetype i = lowered.indexOf(needle, from - 1);
    return i < 0 ? 0 : int(i) + 1;
}

bool startsWithIgnoreCase(const QString& text, const QString& lowerPrefix) {
    return asciiLower(text.left(lowerPrefix.size())) == lowerPrefix;
}

bool endsWithIgnoreCase(const QString& text, const QString& lowerSuffix) {
    return asciiLower(text.right(lowerSuffix.size())) == lowerSuffix;
}

// Deletes (or replaces) every occurrence of a lower-case needle, ignoring case, going on
// after each replacement.
void replaceAllIgnoreCase(QString& text, const QString& lowerNeedle, const QString& by) {
    qsizetype from = 0;
    for (;;) {
        const qsizetype i = asciiLower(text).indexOf(lowerNeedle, from);
        if (i < 0) return;
        text.replace(i, lowerNeedle.size(), by);
        from = i + by.size();
    }
}

void confirmAndDelete(EditorBuffer& buf, bool selected) {
    if (!selected) return;
    if (prompts().message(MsgKind::Confirmation, kCaption, uiMessage(29), MsgButtons::YesNo) ==
        MsgAnswer::Yes)
        buf.replaceSelection(QString());
}

} // namespace

TableState& tableState() {
    static TableState state;
    return state;
}

bool selectEnclosingElement(EditorBuffer& buf, const QString& openStem, const QString& closeTag) {
    TableState& st = tableState();
    st.cellSelected = false;
    st.rowOrTableSelected = false;

    const QString text = buf.text();
    const QString lowered = asciiLower(text);
    const QString stem = asciiLower(openStem);
    const QString close = asciiLower(closeTag);
    const int L = int(stem.size());
    const QString closePrefix = close.left(L + 1);
    const int S = qBound(0, buf.selStart(), int(text.size()));
    const QStringView whole(lowered);
    const QStringView before = whole.left(S);

    // Walks back from the caret counting closing tags that lie wholly before it; an opening
    // tag at depth 0 is the enclosing element. The windows of the L characters just before
    // the caret are skipped, so a caret inside "<td" itself does not count as inside that
    // cell. Windows before the start of the text all read the first character.
    int depth = 0;
    int start = 0;
    bool found = false;
    auto test = [&](int a) {
        const int pos = qMax(a, 1) - 1;
        if (pos + closePrefix.size() <= before.size() && before.mid(pos, closePrefix.size()) == closePrefix)
            ++depth;
        if (pos + L <= whole.size() && whole.mid(pos, L) == stem) {
            if (depth > 0) {
                --depth;
            } else {
                start = a - 1;
                return true;
            }
        }
        return false;
    };
    found = test(S + 1);
    for (int a = S - L; !found && a >= 1 - L; --a)
        found = test(a);
    if (!found) return false;
    if (start <= 0) {
        prompts().message(MsgKind::Information, kCaption, uiMessage(19), MsgButtons::Ok);
        return false;
    }

    // Forward: every opening tag of the same kind met before the candidate closing tag pushes
    // the match past one more closing tag.
    const int Lc = int(close.size());
    const int n = int(lowered.size());
    int C = findFrom(lowered, close, start);
    int p = start + L;
    while (C >= 1) {
        const int q = findFrom(lowered, stem, p);
        if (q < 1 || q >= C) break;
        p = q + 5;
        const int next = findFrom(lowered, close, C + Lc);
        if (next < 1) break;
        C = next;
        if (p >= n) break;
    }

    buf.setSelStart(start);
    buf.setSelLength(C >= 1 ? C + Lc - 1 - start : n - start);
    if (openStem == QLatin1String("<tr") || openStem == QLatin1String("<table")) st.rowOrTableSelected = true;
    if (openStem == QLatin1String("<td")) st.cellSelected = true;
    return true;
}

void selectTableCell(EditorBuffer& buf) {
    selectEnclosingElement(buf, QStringLiteral("<td"), QStringLiteral("</td>"));
}

void selectTableRow(EditorBuffer& buf) {
    selectEnclosingElement(buf, QStringLiteral("<tr"), QStringLiteral("</tr>"));
}

void selectTable(EditorBuffer& buf) {
    selectEnclosingElement(buf, QStringLiteral("<table"), QStringLiteral("</table>"));
}

void selectForm(EditorBuffer& buf) {
    selectEnclosingElement(buf, QStringLiteral("<form"), QStringLiteral("</form>"));
}

void selectBlockByItem(EditorBuffer& buf, int item) {
    if (item == 1)
        selectEnclosingElement(buf, QStringLiteral("<span"), QStringLiteral("</span>"));
    else
        selectEnclosingElement(buf, QStringLiteral("<div"), QStringLiteral("</div>"));
}

QString defaultCell() {
    return QStringLiteral("<td align=\"left\" valign=\"top\">&nbsp;</td>");
}

QString defaultRow() {
    return QStringLiteral("<tr>") + defaultCell() + QStringLiteral("</tr>");
}

void moveCaretToElementEdge(EditorBuffer& buf, bool behind, TableElement kind) {
    const bool cell = kind == TableElement::Cell;
    const QString stem = cell ? QStringLiteral("<td") : QStringLiteral("<tr");
    const QString close = cell ? QStringLiteral("</td>") : QStringLiteral("</tr>");
    const QString sel = buf.selText();
    // A selection that already is such an element is taken as it stands; when the locator
    // finds nothing, the current selection (possibly empty) marks the place.
    if (!(startsWithIgnoreCase(sel, stem) && endsWithIgnoreCase(sel, close)))
        selectEnclosingElement(buf, stem, close);
    buf.setSelStart(behind ? buf.selStart() + buf.selLength() : buf.selStart());
}

void insertRowOrCell(EditorBuffer& buf, TableElement kind, const PlaceChooser& choosePlace) {
    trimBlankSelection(buf);
    const int place = choosePlace ? choosePlace(kind) : InsertCancelled;
    const QString markup = kind == TableElement::Row ? defaultRow() : defaultCell();
    if (place == InsertAtCaret) {
        buf.replaceSelection(buf.selText() + markup);
        return;
    }
    if (place != InsertBefore && place != InsertBehind) return;
    moveCaretToElementEdge(buf, place == InsertBehind, kind);
    const int at = buf.selStart();
    buf.replaceSelection(markup);
    buf.select(at, int(markup.size()));
}

void deleteTableCell(EditorBuffer& buf) {
    selectTableCell(buf);
    confirmAndDelete(buf, tableState().cellSelected);
}

void deleteTableRow(EditorBuffer& buf) {
    selectTableRow(buf);
    confirmAndDelete(buf, tableState().rowOrTableSelected);
}

void deleteTable(EditorBuffer& buf) {
    selectTable(buf);
    confirmAndDelete(buf, tableState().rowOrTableSelected);
}

QString normalizeWhitespace(const QString& text) {
    // A line break or tab stands between words and attributes: it becomes a blank, never
    // nothing, so that "a<CR><LF>b" stays two words and "<td<LF>align=..." stays a tag.
    QString r = text;
    r.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : r)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
    for (int i = 0; i < 4; ++i)
        r.replace(QLatin1String("  "), QLatin1String(" "));
    return r;
}

QString mergeCells(const QString& text) {
    TableState& st = tableState();
    st.mergeCount = 1;
    const QString lowered = asciiLower(text);
    const qsizetype first = lowered.indexOf(QLatin1String("<td"));
    const qsizetype gt = first < 0 ? -1 : lowered.indexOf(QLatin1Char('>'), first);
    if (gt < 0) {
        errorBox(40);
        return QString();
    }
    const qsizetype last = lowered.lastIndexOf(QLatin1String("</td>"));
    if (last < gt) return QString();

    const QString head = text.left(gt + 1);
    const QString tail = text.mid(last);
    QString inner = text.mid(gt + 1, last - gt - 1);
    if (asciiLower(inner).contains(QLatin1String("<table"))) {
        errorBox(41);
        return QString();
    }
    replaceAllIgnoreCase(inner, QStringLiteral("</td>"), QStringLiteral(" "));
    qsizetype from = 0;
    for (;;) {
        const QString lowInner = asciiLower(inner);
        const qsizetype open = lowInner.indexOf(QLatin1String("<td"), from);
        if (open < 0) break;
        ++st.mergeCount;
        const qsizetype end = lowInner.indexOf(QLatin1Char('>'), open + 3);
        if (end < 0) break;
        inner.remove(open, end - open + 1);
        from = open;
    }
    replaceAllIgnoreCase(inner, QStringLiteral("<tr>"), QString());
    replaceAllIgnoreCase(inner, QStringLiteral("</tr>"), QString());
    if (trimBlanks(inner).isEmpty()) {
        errorBox(42);
        return QString();
    }
    return head + inner + tail;
}

QString adjustSpan(const QString& text) {
    const int count = tableState().mergeCount;
    const QString lowered = asciiLower(text);
    qsizetype lead = 0;
    while (lead < lowered.size() && lowered.at(lead).unicode() <= 32)
        ++lead;
    const QStringView rest = QStringView(lowered).mid(lead);
    qsizetype tagStart = 0;
    if (rest.startsWith(QLatin1String("<td"))) {
        tagStart = 0;
    } else if (rest.startsWith(QLatin1String("<tr"))) {
        tagStart = lowered.indexOf(QLatin1String("<td"));
        if (tagStart < 0) return text;
    } else {
        return text;
    }
    const qsizetype close = lowered.indexOf(QLatin1Char('>'), tagStart);
    if (close < 0) return text;

    // Letter case is ignored here as everywhere else: a "COLSPAN=" of its own must be
    // updated, not joined by a second span attribute.
    const qsizetype attr = lowered.indexOf(QLatin1String("colspan="), tagStart);
    if (attr < 0 || attr > close) {
        if (count <= 0) return text;
        return text.left(close) + QStringLiteral(" colspan=\"") + QString::number(count) +
               QStringLiteral("\" ") + text.mid(close);
    }

    QString digits;
    qsizetype firstDigit = -1;
    qsizetype lastDigit = -1;
    for (qsizetype i = attr + 2; i < text.size() && i != close && text.at(i).unicode() > 32; ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (firstDigit < 0) firstDigit = i;
            lastDigit = i;
            digits += c;
        }
    }
    if (digits.isEmpty() || lastDigit - firstDigit + 1 != digits.size()) return text;
    bool ok = false;
    const qlonglong old = digits.toLongLong(&ok);
    if (!ok) return text;
    const qlonglong delta = count > 0 ? count - 1 : -1;
    const qlonglong span = qMax<qlonglong>(1, old + delta);
    QString r = text;
    r.replace(firstDigit, digits.size(), QString::number(span));
    return r;
}

void mergeTableCells(EditorBuffer& buf) {
    trimBlankSelection(buf);
    const int startOffset = buf.selStart();
    const QString x = normalizeWhitespace(buf.selText());
    if (trimBlanks(x).isEmpty()) {
        errorBox(40);
        return;
    }
    QString r = mergeCells(x);
    if (tableState().mergeCount > 1) r = adjustSpan(r);
    if (!r.isEmpty() && startOffset > 0) buf.replaceSelection(r);
}

void splitCell(EditorBuffer& buf, const PlaceChooser& choosePlace) {
    if (trimBlanks(buf.selText()).isEmpty()) {
        errorBox(50);
        return;
    }
    // The place is asked before anything changes, so that a cancelled split leaves the cell
    // as it was instead of a narrower cell with no new one beside it.
    const int place = choosePlace ? choosePlace(TableElement::Cell) : InsertCancelled;
    if (place != InsertBefore && place != InsertBehind && place != InsertAtCaret) return;
    TableState& st = tableState();
    st.mergeCount = -1;
    const QString placed = trimBlanks(adjustSpan(buf.selText()));
    st.mergeCount = 0;
    const int at = buf.selStart();
    buf.replaceSelection(placed);
    // The new cell's place is asked relative to what now stands in the text: a cell stays
    // selected so that "before" and "behind" mean that cell; after a row the caret goes in
    // front of its closing tag, inside the row.
    if (endsWithIgnoreCase(placed, QStringLiteral("</tr>")))
        buf.setSelStart(buf.selStart() - 5);
    else if (startsWithIgnoreCase(placed, QStringLiteral("<td")) &&
             endsWithIgnoreCase(placed, QStringLiteral("</td>")))
        buf.select(at, int(placed.size()));
    insertRowOrCell(buf, TableElement::Cell, [place](TableElement) { return place; });
}
