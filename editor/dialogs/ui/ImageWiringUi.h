#pragma once
// The Image command of the main window and its dialog.

class TMainForm;

struct CommandContext;

// Makes its dialogs, once.
void attachImage(TMainForm& w);

void insertImage(const CommandContext& c);
