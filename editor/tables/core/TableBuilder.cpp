/*
 * Turns the fields of the table and division dialogs into markup and puts it in place of the
 * selection in the editor buffer. A table goes through normaliseTableFields, buildTable and
 * insertTableMarkup in that order; a division or span goes from buildDivTag to
 * wrapSelectionInBlock. The building steps work on their arguments alone, and only
 * insertTableMarkup and wrapSelectionInBlock change the buffer.
 */
#include "tables/core/TableBuilder.h"

#include "shell/core/EditorBuffer.h"
#include "text/SearchRoutines.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

bool blank(const QString& s) {
    return trimBlanks(s).isEmpty();
}

bool isInteger(const QString& s, int* value = nullptr) {
    bool ok = false;
    const int v = s.toInt(&ok);
    if (ok && value) *value = v;
    return ok;
}

// Works in place: "abc" becomes "1" and "900" becomes "500", while "0" and "-3" stay as they are.
// A number too large for an int fails to parse and so becomes "1", not the maximum.
void normaliseCount(QString& field) {
    int v = 0;
    if (!isInteger(field, &v))
        field = QStringLiteral("1");
    else if (v > MaxTableCount)
        field = QString::number(MaxTableCount);
}

// A blank field stays blank, and attribute then leaves it out.
void normaliseSize(QString& field) {
    if (!blank(field) && !isInteger(field)) field = QStringLiteral("0");
}

void normaliseSpan(QString& field) {
    if (!blank(field) && !isInteger(field)) field.clear();
}

// literal + value + "\" " when the value, trimmed, is not empty.
void attribute(QString& out, const char* literal, const QString& value, bool trimmed) {
    // The trimmed text decides whether the attribute appears, the flag decides what is written: "
    // 80 " goes out as "80" with the flag and keeps its blanks without it.
    const QString t = trimBlanks(value);
    if (t.isEmpty()) return;
    out += QLatin1String(literal) + (trimmed ? t : value) + QStringLiteral("\" ");
}

} // namespace

void normaliseTableFields(TableFields& f) {
    normaliseCount(f.rows);
    normaliseCount(f.cols);
    normaliseSize(f.border);
    normaliseSize(f.padding);
    normaliseSize(f.spacing);
    normaliseSpan(f.colspan);
    normaliseSpan(f.rowspan);
}

TableMarkup buildTable(const TableFields& f) {
    QString open = QStringLiteral("<TABLE ");
    attribute(open, "width=\"", f.width, true);
    attribute(open, "height=\"", f.height, true);
    attribute(open, "cellspacing=\"", f.spacing, true);
    attribute(open, "cellpadding=\"", f.padding, true);
    attribute(open, "border=\"", f.border, true);
    attribute(open, "align=\"", f.align, true);
    attribute(open, "bgcolor=\"", f.color, false);
    open += QStringLiteral(">");

    QString cell = QStringLiteral("<TD ");
    attribute(cell, "align=\"", f.cellAlign, false);
    attribute(cell, "valign=\"", f.cellValign, false);
    attribute(cell, "bgcolor=\"", f.cellColor, false);
    attribute(cell, "colspan=\"", f.colspan, false);
    attribute(cell, "rowspan=\"", f.rowspan, false);
    attribute(cell, "width=\"", f.cellWidth, false);
    attribute(cell, "height=\"", f.cellHeight, false);
    cell += QStringLiteral(">&nbsp;</TD>") + CrLf;

    // Unparsable counts were set to "1" by the OK step; here they count as none.
    const int rowCount = qMin(f.rows.toInt(), MaxTableCount);
    // The limit is applied here too, so fields that skipped normaliseTableFields still give at
    // most 500 by 500, or 250000 cells. Negative counts pass qMin and are caught by the tests for
    // more than 0.
    const int cellCount = qMin(f.cols.toInt(), MaxTableCount);

    TableMarkup m;
    // The cells of the last row: none when no row was built.
    m.cells = cellCount > 0 && rowCount > 0 ? cell.repeated(cellCount) : QString();
    // Each row puts a line break in front of what was built so far, so the rows text begins
    // with one empty line per row and then holds the rows in order.
    if (rowCount > 0) {
        const QString row = QStringLiteral("<TR>") + CrLf + m.cells + QStringLiteral("</TR>") + CrLf;
        m.rows = CrLf.repeated(rowCount) + row.repeated(rowCount);
    }
    m.table = open + CrLf + m.rows + QStringLiteral("</TABLE>") + CrLf;
    return m;
}

bool insertTableMarkup(EditorBuffer& buf, const QString& table) {
    if (blank(table)) return false;
    // Lowers the typed values too: a colour of "#FFAA00" goes in as "#ffaa00".
    buf.replaceSelection(asciiLower(table));
    return true;
}

QString defaultDivStyle(int kind) {
    return kind == 0 ? QStringLiteral("width: 800px; margin: 0 auto")
                     : QStringLiteral("font-family: Arial, Hevetica; font-weight: normal; font-size: 12px");
}

// Takes out the first of each sign wherever it stands, not only in front: "#menu" gives "menu",
// and "nav.item.x" gives "navitem.x".
QString cleanDivName(const QString& name) {
    QString s = trimBlanks(name);
    const int hash = s.indexOf(QLatin1Char('#'));
    if (hash >= 0) s.remove(hash, 1);
    const int dot = s.indexOf(QLatin1Char('.'));
    if (dot >= 0) s.remove(dot, 1);
    return s;
}

DivMarkup buildDivTag(const DivFields& f) {
    DivMarkup m;
    const bool division = f.kind == 0;
    const QString stem = division ? QStringLiteral("<div") : QStringLiteral("<span");
    m.close = division ? QStringLiteral("</div>") : QStringLiteral("</span>");
    m.id = cleanDivName(f.id);
    m.cls = cleanDivName(f.cls);
    const QString style = trimBlanks(f.style);
    const QString align = trimBlanks(f.align);

    const QString idPart =
        m.id.isEmpty() ? QString() : QStringLiteral(" id=\"") + m.id + QStringLiteral("\"");
    const QString classPart =
        m.cls.isEmpty() ? QString() : QStringLiteral(" class=\"") + m.cls + QStringLiteral("\"");
    // A span is inline, where text-align has no effect, so it is also made a block. The leading
    // blank separates this part from a style in front: "color: red" and "center" in a division
    // give "color: red; text-align: center".
    QString alignPart;
    if (!align.isEmpty())
        alignPart =
            (division ? QStringLiteral(" text-align: ") : QStringLiteral(" display:block; text-align: ")) +
            align;
    QString stylePart;
    if (!style.isEmpty())
        stylePart = QStringLiteral(" style=\"") + style +
                    (alignPart.isEmpty() ? QString() : QStringLiteral(";") + alignPart) +
                    QStringLiteral("\"");
    else if (!alignPart.isEmpty())
        stylePart = QStringLiteral(" style=\"") + alignPart + QStringLiteral("\"");

    m.htmlCode = stem + idPart + classPart + stylePart + QStringLiteral(">");
    return m;
}

QString lookUpStyleRule(const QString& text, const QString& name, bool isId) {
    const QString n = cleanDivName(name);
    // A name that is not empty returns from this branch in every case, so the style blocks below
    // are collected only without a name.
    if (!n.isEmpty()) {
        const int at = text.indexOf((isId ? QStringLiteral("#") : QStringLiteral(".")) + n);
        if (at < 0) return {};
        const int close = text.indexOf(QLatin1Char('}'), at);
        if (close < 0) return {};
        return text.mid(at, close - at + 1);
    }
    // Used for searching only: lowering A to Z keeps the length, so a position found here fits
    // text, and the result keeps the document's letter case.
    const QString lower = asciiLower(text);
    const QString closeTag = QStringLiteral("</style>");
    QString blocks;
    int from = 0;
    for (;;) {
        const int open = lower.indexOf(QStringLiteral("<style"), from);
        if (open < 0) break;
        const int close = lower.indexOf(closeTag, open);
        // An unclosed block ends the search; blocks already collected are still returned.
        if (close < 0) break;
        const int end = close + closeTag.length();
        blocks += text.mid(open, end - open) + CrLf;
        from = end;
    }
    return blocks;
}

bool wrapSelectionInBlock(EditorBuffer& buf, const QString& htmlCode, int kind) {
    if (blank(htmlCode)) return false;
    // Chosen again from kind, so kind must be the one htmlCode was built with, or the two tags
    // would not match.
    const QString close = kind == 0 ? QStringLiteral("</div>") : QStringLiteral("</span>");
    buf.replaceSelection(htmlCode + buf.selText() + close);
    return true;
}
