#pragma once
// The style builder of the main window, and the commands of every element dialog.

class CommandRegistry;
struct CommandContext;
class StyleBuilderDialog;
class MainWindow;

// Makes the style builder, once.
void attachBuilderDialogs(MainWindow& w);

// The window's style builder, which the division dialog opens as well.
StyleBuilderDialog* styleBuilder(MainWindow& w);

void insertStyle(const CommandContext& c);

// Registers the commands of every element dialog: style, link, object, image, forms, frames.
void registerDialogsCommands(CommandRegistry& registry);
