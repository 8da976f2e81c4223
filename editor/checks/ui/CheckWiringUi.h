#pragma once
// The HTML check in the main window: the menu entry and the F4 problem navigation.

class MainWindow;

class CommandRegistry;
struct CommandContext;

// Lets F4 walk the problems the last check marked.
void attachChecks(MainWindow& w);

// The menu entry: the check of the current document, under the wait cursor.
void runHtmlCheck(const CommandContext& c);

// Registers the HTML check and the search-engine check.
void registerChecksCommands(CommandRegistry& registry);
