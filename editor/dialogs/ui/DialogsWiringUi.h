#pragma once
// The style builder, the new-table dialog and the division/span dialog of the main window.

struct CommandContext;
class TMainForm;

// Makes the three dialogs, once.
void attachBuilderDialogs(TMainForm& w);

void insertStyle(const CommandContext& c);
void insertNewTable(const CommandContext& c);
// Argument: 0 a division, 1 a span.
void wrapInDivision(const CommandContext& c);
