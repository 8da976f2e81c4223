#pragma once
// The find-in-files command of the main window and its window, made once.

struct CommandContext;
class MainWindow;
class FindInFilesWindow;

void attachFindFiles(MainWindow& w);
void showFindInFiles(const CommandContext& c);

// The window made for w, or nullptr before attachFindFiles ran.
FindInFilesWindow* findFilesWindow(MainWindow& w);
