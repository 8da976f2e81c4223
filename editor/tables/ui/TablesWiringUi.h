#pragma once
// The table commands of the lower tool bar and the Table sub-menu that need a dialog: the
// DIV/SPAN selection and the place of a new row or cell.

struct CommandContext;
class TMainForm;

// Makes the two dialogs, once.
void attachTables(TMainForm& w);

void selectDivOrSpan(const CommandContext& c);
void insertTableRow(const CommandContext& c);
void insertTableCell(const CommandContext& c);
void splitTableCell(const CommandContext& c);
