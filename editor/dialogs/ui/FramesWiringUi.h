#pragma once
// The frameset and inline frame commands of the main window.

class EditorBuffer;
class TFormFrames;
class TFormIFrame;
class TMainForm;

struct CommandContext;

// Makes the two frame dialogs, once.
void attachFrames(TMainForm& w);

void newFrameset(const CommandContext& c);
void insertInlineFrame(const CommandContext& c);

// The frameset command: the page from the dialog becomes a new, untitled, modified document.
// Returns whether a page was made.
bool Frameset1Click(TMainForm& w, TFormFrames& dialog);

// The inline frame command: the iframe goes in front of the selected text, which stays.
bool iFrame1Click(EditorBuffer& buf, TFormIFrame& dialog);
