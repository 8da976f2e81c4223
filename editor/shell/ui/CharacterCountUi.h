#pragma once
// Character counts from the editor's line character index instead of a walk from the start of
// the page.
//
// QScintilla tells assistive tools about every insertion, deletion and caret move, and works
// out the character offset for it by counting the characters from the start of the page
// (SCI_COUNTCHARACTERS from 0), whether or not any tool listens. In a 50 MB page that is a walk
// over 50 MB for every key. The editor's documents keep a UTF-32 line index, so the count is
// the index of the end's line minus that of the start's line, plus the characters within those
// two lines. The count is answered here for every caller, QScintilla's own included: our
// definition of QsciScintillaBase::SendScintilla(unsigned int, unsigned long, long) is the one
// the dynamic linker binds (the executable's definitions come first) and hands every other
// message to the library's.

class QsciScintilla;

// Gives the editor's current document the UTF-16 (caret columns, assistive tools) and UTF-32
// (character counts) line indexes, once per document.
void enableLineCharacterIndexes(QsciScintilla* editor);

// True when the library's calls reach the count above (false would mean it was linked away).
bool characterCountFromLineIndex();
