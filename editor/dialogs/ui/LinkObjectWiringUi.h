#pragma once
// The Link and Object commands of the main window and their dialogs.

class MainWindow;

struct CommandContext;

// Makes its dialogs, once.
void attachLinkAndObject(MainWindow& w);

void insertLink(const CommandContext& c);
void insertObject(const CommandContext& c);
