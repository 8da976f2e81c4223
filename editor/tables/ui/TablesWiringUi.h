#pragma once
// The table commands of the lower tool bar and the Table sub-menu, and the dialogs some of
// them need: a new table, a division or span around the selection, the DIV/SPAN selection
// and the place of a new row or cell.

class CommandRegistry;
struct CommandContext;
class MainWindow;

// Makes the four dialogs, once; after attachBuilderDialogs, whose style builder the division
// dialog opens.
void attachTables(MainWindow& w);

void insertNewTable(const CommandContext& c);
// Argument: 0 a division, 1 a span.
void wrapInDivision(const CommandContext& c);

void selectDivOrSpan(const CommandContext& c);
void insertTableRow(const CommandContext& c);
void insertTableCell(const CommandContext& c);
void splitTableCell(const CommandContext& c);

// Registers the table commands; after registerDialogsCommands, whose style builder the
// division dialog opens.
void registerTablesCommands(CommandRegistry& registry);
