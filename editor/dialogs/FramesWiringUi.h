#pragma once
// The frameset and inline frame commands of the main window.

class EditorBuffer;
class TFormFrames;
class TFormIFrame;
class TMainForm;

// Creates the two frame dialogs and binds iFrame1Click and Frameset1Click.
void wireFrames(TMainForm& w);

// The frameset command: the page from the dialog becomes a new, untitled, modified document.
// Returns whether a page was made.
bool Frameset1Click(TMainForm& w, TFormFrames& dialog);

// The inline frame command: the iframe goes in front of the selected text, which stays.
bool iFrame1Click(EditorBuffer& buf, TFormIFrame& dialog);
