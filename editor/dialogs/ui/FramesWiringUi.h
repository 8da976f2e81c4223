#pragma once
// The frameset and inline frame commands of the main window.

class EditorBuffer;
class FramesetDialog;
class InlineFrameDialog;
class MainWindow;

struct CommandContext;

// Makes the two frame dialogs, once.
void attachFrames(MainWindow& w);

void newFrameset(const CommandContext& c);
void insertInlineFrame(const CommandContext& c);

// The frameset command: the page from the dialog becomes a new, untitled, modified document.
// Returns whether a page was made.
bool newFramesetFromDialog(MainWindow& w, FramesetDialog& dialog);

// The inline frame command: the iframe goes in front of the selected text, which stays.
bool insertInlineFrameFromDialog(EditorBuffer& buf, InlineFrameDialog& dialog);
