#pragma once
// Table editing on the raw markup: finding the element that holds the caret, selecting it,
// and inserting, deleting, merging and splitting rows and cells. Nothing here parses HTML;
// tags are found as plain substrings, ignoring the case of ASCII letters only.

#include <QString>
#include <functional>

class EditorBuffer;

// What the latest locator run and the latest merge or split left behind; the delete commands
// read the two flags right after they ran a select command.
struct TableState {
    bool cellSelected = false;       // the latest run selected a "<td" element
    bool rowOrTableSelected = false; // the latest run selected a "<tr" or "<table" element
    int mergeCount = 0;              // cells joined by the merge; -1 while a split runs
};
TableState& tableState();

// Selects the nearest element around the caret whose opening tag begins with openStem
// ("<td") and ends with closeTag ("</td>"), from its '<' through the closing '>' (to the end
// of the text when no closing tag follows). Returns whether it selected something.
bool selectEnclosingElement(EditorBuffer& buf, const QString& openStem, const QString& closeTag);

// The select commands of the lower tool bar.
void selectTableCell(EditorBuffer& buf);
void selectTableRow(EditorBuffer& buf);
void selectTable(EditorBuffer& buf);
void selectForm(EditorBuffer& buf);
// item 1 selects the enclosing span, anything else the enclosing division.
void selectBlockByItem(EditorBuffer& buf, int item);

// New markup the insert commands write.
QString defaultCell();
QString defaultRow();

enum class TableElement { Row = 0, Cell = 1 };

// Where the insert commands put the new element: the answer of the position dialog.
enum InsertPlace { InsertCancelled = -1, InsertBefore = 0, InsertBehind = 1, InsertAtCaret = 2 };
using PlaceChooser = std::function<int(TableElement kind)>;

void moveCaretToElementEdge(EditorBuffer& buf, bool behind, TableElement kind);
void insertRowOrCell(EditorBuffer& buf, TableElement kind, const PlaceChooser& choosePlace);

// Deletes the cell, row or table around the caret after the user confirmed it.
void deleteTableCell(EditorBuffer& buf);
void deleteTableRow(EditorBuffer& buf);
void deleteTable(EditorBuffer& buf);

// Line breaks and tabs become blanks, then runs of blanks shrink (four halvings, so up to 16
// blanks become one).
QString normalizeWhitespace(const QString& text);

// The cells of text joined into its first cell; empty when nothing is to be replaced (the user
// has then been told why, where there is something to tell). Sets mergeCount.
QString mergeCells(const QString& text);
// Writes the column span of the first cell of text: mergeCount - 1 more during a merge, one
// less (at least 1) during a split.
QString adjustSpan(const QString& text);

void mergeTableCells(EditorBuffer& buf);
void splitCell(EditorBuffer& buf, const PlaceChooser& choosePlace);
