#pragma once
// Markup of the new-table dialog and of the division/span dialog, and the main-window steps
// that put it into the document. The dialogs only copy their controls into these structs.

#include <QString>

class EditorBuffer;

// The new-table dialog's fields, as typed.
struct TableFields {
    QString rows = QStringLiteral("1"), cols = QStringLiteral("1");
    QString width, height;
    QString border = QStringLiteral("0"), padding = QStringLiteral("0"), spacing = QStringLiteral("0");
    QString align, color;
    QString cellWidth, cellHeight;
    QString cellAlign = QStringLiteral("left"), cellValign = QStringLiteral("top");
    QString cellColor, colspan, rowspan;
};

// Row and cell counts beyond this are taken as this: a mistyped count must not build a text
// too big to hold.
constexpr int MaxTableCount = 500;

// What the OK button does to the fields before building: counts that are not integers become
// "1" (and counts beyond MaxTableCount become that), border, padding and spacing that are
// neither blank nor integers become "0", spans that are neither blank nor integers are emptied.
void normaliseTableFields(TableFields& fields);

struct TableMarkup {
    QString table; // the whole table
    QString rows;  // all rows
    QString cells; // the cells of the last row
};

// The table from normalised fields. A count of 0 or less gives no rows or no cells.
TableMarkup buildTable(const TableFields& fields);

// The new-table command's insertion: the table in lower case (A to Z only) at the caret.
// Nothing happens for an all-blank table. Returns whether it inserted.
bool insertTableMarkup(EditorBuffer& buf, const QString& table);

// The division/span dialog's fields.
struct DivFields {
    int kind = 0; // 0 division, otherwise span
    QString cls, id, style, align;
};

struct DivMarkup {
    QString htmlCode; // the opening tag
    QString close;    // "</div>" or "</span>"
    QString cls, id;  // the cleaned class and id, as the dialog then shows them
};

// The default style declarations the dialog opens with.
QString defaultDivStyle(int kind);

DivMarkup buildDivTag(const DivFields& fields);

// A class or id name as it is looked up and written: trimmed, without its first "#" and then
// without its first ".".
QString cleanDivName(const QString& name);

// The rule of an id ("#" + name) or class ("." + name) in the document: from the name through
// the next "}", letter case significant. For an empty name, every style block of the document
// (letter case ignored), each followed by CR LF. Empty when nothing is found.
QString lookUpStyleRule(const QString& documentText, const QString& name, bool isId);

// The Division and Span commands' replacement: opening tag + selected text + closing tag.
// Nothing happens for an all-blank opening tag. Returns whether it replaced.
bool wrapSelectionInBlock(EditorBuffer& buf, const QString& htmlCode, int kind);
