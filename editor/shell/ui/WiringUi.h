#pragma once
// The markup, search, special-character and text-window commands of the main window, and the
// dialogs they use, made once.

struct CommandContext;
class MainWindow;

// Makes the find, replace, special-character and text windows and lets a gutter click set
// or clear a bookmark.
void attachMarkupCommands(MainWindow& w);

void showFindDialog(const CommandContext& c);
void findAgain(const CommandContext& c);
void showReplaceDialog(const CommandContext& c);
void insertSpecialCharacter(const CommandContext& c);
// The page's text without its markup, in the plain text window.
void showPageText(const CommandContext& c);
void showTextWindow(const CommandContext& c);
