#pragma once
// The markup commands of the main window, as functions over the document. The command table
// names each one in its rows and does the rest itself: releasing check-style
// toolbar buttons, showing the plain text window. Commands that ask the user go through
// prompts().

#include "shell/core/Prompts.h"
#include "text/MarkupRoutines.h"
#include "text/TextRewrite.h"

#include <QString>
#include <QStringList>

class EditorBuffer;

// --- Wrapping the selection in fixed tags, fixed snippets ------------------------------------

void wrapInBold(EditorBuffer& buf);
void wrapInItalic(EditorBuffer& buf);
// Underline, or strike-through for the strike-through button.
void wrapInUnderline(EditorBuffer& buf, bool strikeThrough = false);
void wrapInSuperscript(EditorBuffer& buf);
void wrapInSubscript(EditorBuffer& buf);
// Heading of level 1..6 around the selection.
void wrapInHeading(EditorBuffer& buf, int level);
void wrapInComment(EditorBuffer& buf);
void indentSelection(EditorBuffer& buf);
void insertLineBreak(EditorBuffer& buf);
void insertHorizontalLine(EditorBuffer& buf);
void insertScriptBlock(EditorBuffer& buf);

// --- Lists, alignment, font span, colour code, fixed select lists ------------------------------

// Makes a list of the selected lines, or removes the list when the selection holds "<li>".
void toggleList(EditorBuffer& buf, bool numbered);
// Wraps the selection in a div aligned by alignment: 0 left, 1 right, 2 justify, anything else centre.
void alignSelection(EditorBuffer& buf, int alignment);
// Asks prompts().chooseFont, preset with the font chosen last time.
void wrapInChosenFont(EditorBuffer& buf);
// Asks prompts().chooseColor, preset from a selected colour code or else the last colour.
void insertChosenColor(EditorBuffer& buf);
void insertSelectList(EditorBuffer& buf);
void insertDropDownList(EditorBuffer& buf);

// What the font and colour dialogs show next; they keep their last choice like the dialogs do.
FontChoice& lastFontChoice();
int& lastColorChoice();

// --- Text transformations -----------------------------------------------------------------------

void removeFormattingAtCaret(EditorBuffer& buf);
void replaceSpecialLettersWithEntities(EditorBuffer& buf);
// Shows message 38 through prompts() when nothing is selected.
void makeCharacterReference(EditorBuffer& buf);
void removeLineBreaksInDocument(EditorBuffer& buf);
void insertLineBreaksInDocument(EditorBuffer& buf);
// Shows the count through prompts() and returns it.
int removeHyphenation(EditorBuffer& buf);
void convertUpperToLower(EditorBuffer& buf);
void convertLowerToUpper(EditorBuffer& buf);
void makeJavaScriptStringVariable(EditorBuffer& buf);
// The page text for the plain text window; the window shows it.
QString filteredPageText(EditorBuffer& buf);

// --- Routines behind them ----------------------------------------------------------------------

// Selects from the '<' before the caret through the '>' of its closing tag; false (and the
// selection unchanged) when there is no such element.
bool expandSelectionToElement(EditorBuffer& buf);
void removeFormatting(EditorBuffer& buf);
// What removing the formatting does to the element taken: the plain formatting tags go, and
// font, styled paragraph and span tags become one space each.
QString removeFontFormatting(const QString& text);
// Occurrences of sub in text, ASCII letters folded, overlapping ones included.
int countOccurrences(const QString& text, const QString& sub);
// Every tag beginning with prefix (ASCII letters folded) replaced by one space.
QString removeTagsStartingWith(const QString& text, const QString& prefix);
QString restoreBlocksOnNewLine(const QString& text, BlockKind kind, const ProtectedBlocks& blocks);
QString extractPageText(const QString& text);

// The whole-text rewrites, as plain functions of the text.
QString removeLineBreaks(const QString& text);
QString insertLineBreaks(const QString& text);
// The same results handed out a piece at a time, for a file written while they are made;
// false as soon as put refuses a piece. blocks: findBlocks of the text when it is known
// already (a text rewritten more than once need not be searched again).
bool removeLineBreaksInPieces(const QString& text, const TextPieces& put, const BlockRanges* blocks = nullptr);
bool insertLineBreaksInPieces(const QString& text, const TextPieces& put, const BlockRanges* blocks = nullptr);
QString entitiesForSpecialLetters(const QString& text);
// The text with its hyphens inside words removed; count receives how many.
QString removeHyphens(const QString& text, int& count, qsizetype* lastRemovedAt = nullptr);
// The lines of text as quoted JavaScript string pieces joined by '+', ending in ';'.
QString javaScriptString(const QString& text);
// Lines split as a text box splits them: at CR LF, a lone LF or a lone CR; a final line
// break opens no empty line.
QStringList splitTextLines(const QString& text);
