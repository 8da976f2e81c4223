#pragma once
// The Image command of the main window and its dialog.

class MainWindow;

struct CommandContext;

// Makes its dialogs, once.
void attachImage(MainWindow& w);

void insertImage(const CommandContext& c);
