#pragma once
// The style builder of the main window.

struct CommandContext;
class StyleBuilderDialog;
class MainWindow;

// Makes the style builder, once.
void attachBuilderDialogs(MainWindow& w);

// The window's style builder, which the division dialog opens as well.
StyleBuilderDialog* styleBuilder(MainWindow& w);

void insertStyle(const CommandContext& c);
