#pragma once
// Find, find again, replace, go to line and the ten bookmarks: what the main window runs for
// its search menu, its F3 key, its context menu and its gutter. Everything works on the
// EditorBuffer and asks the user only through prompts().
//
// The windows that belong to these commands live beside them:
//   commands/ui/SearchDialogs.h            FindDialog, ReplaceDialog (non-modal, standard layout)
//   commands/ui/SpecialCharactersDialog.h  SpecialCharactersDialog and insertSpecialCharacter
//                                          (menu "Special character")
//   commands/ui/DocumentTypeDialog.h       DocumentTypeDialog and changeDocumentType (menu "Doctype")
//   sitetools/ui/TextWindow.h              TextWindow, the plain text window

#include "commands/core/PatternSearch.h"

#include <QString>

#include <array>

class EditorBuffer;

// The search state of the process, kept by the main window and shared by the find dialog and
// find again (F3).
struct SearchState {
    QString text;
    bool matchCase = false;
    bool wholeWord = false;
    int nextSearchPos = 1; // 1-based position where find again starts
    bool regex = false;    // text is a regular expression
};

// Find Next of the find dialog: searches from just after the selection (from the start when
// nothing is selected), remembers the search in state and selects the match. When nothing is
// found it says so and puts the caret at offset 1. Returns whether something was found.
bool findFromSelection(EditorBuffer& buf, SearchState& state, const QString& text, bool matchCase,
                       bool wholeWord);

// Find again (F3): searches the remembered text from nextSearchPos; the caret is not used.
// Nothing happens without a remembered text or with an empty document. After a miss the next
// call starts at the beginning again.
bool repeatSearch(EditorBuffer& buf, SearchState& state);

// Find Next of the replace dialog: as findFromSelection without the whole-word test, and
// without touching the search state.
bool findForReplace(EditorBuffer& buf, const QString& text, bool matchCase);

// Replace button: a non-empty selection becomes the replacement; nothing is searched.
void replaceSelected(EditorBuffer& buf, const QString& replacement);

// Every non-overlapping occurrence of search in text, left to right, replaced in one pass.
// Without matchCase only 'A'..'Z' / 'a'..'z' are folded, exactly as the searches fold, so the
// count returned is the number of replacements made.
QString replaceAllInText(const QString& text, const QString& search, const QString& replacement,
                         bool matchCase, int* count);

// Replace All button: replaces in the whole document and reports the count
// ("3 Treffer ersetzt." / "3 matches replaced."), also when it is 0. Returns the count.
int replaceAllInDocument(EditorBuffer& buf, const QString& search, const QString& replacement,
                         bool matchCase);

// The same four with a regular expression (pattern.regex set; otherwise they are the plain ones
// above). A pattern that does not compile is refused with its reason and nothing changes.
// Find again then searches with the same expression, from the end of the last match.
bool findPatternFromSelection(EditorBuffer& buf, SearchState& state, const SearchPattern& pattern);
bool findPatternForReplace(EditorBuffer& buf, const SearchPattern& pattern);
// The selection, when the expression matches it, becomes the replacement with its \1 ... \9
// filled in from that match; a selection it does not match is replaced as it is typed.
void replaceSelectedPattern(EditorBuffer& buf, const SearchPattern& pattern, const QString& replacement);
int replaceAllPatternInDocument(EditorBuffer& buf, const SearchPattern& pattern, const QString& replacement);

// Go to line: asks for a line number (caption "GoTo") and moves the caret to column 1 of it,
// clamped to the document; anything that is not a number is refused with a message.
void goToLine(EditorBuffer& buf);

// Bookmarks 0..9. The ticks of the two bookmark sub-menus are bookmarkTicks(): entry N is
// ticked while bookmark N is set.
void setBookmarkAtCaret(EditorBuffer& buf, int number);
void clearBookmark(EditorBuffer& buf, int number);
void clearAllBookmarks(EditorBuffer& buf);
bool goToBookmark(EditorBuffer& buf, int number);
std::array<bool, 10> bookmarkTicks(const EditorBuffer& buf);

// A click in the gutter on line (1-based): clears the first bookmark lying on that line, or
// else sets the lowest free number on that line. Nothing happens when all ten are in use.
void toggleBookmarkOnLine(EditorBuffer& buf, int line);
