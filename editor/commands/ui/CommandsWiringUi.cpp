/*
 * Connects the text commands of the main window to the functions that do the work. The registry
 * maps command ids to small handlers, which take the buffer, the window and an optional number
 * from the command context. A window setup function creates the shared dialogs and hooks up gutter
 * clicks and the document type question for new pages. Dialogs and search state live in one object
 * per window, so a menu entry, a button and a context menu entry for the same task work on the
 * same data.
 */
#include "commands/ui/CommandsWiringUi.h"

#include "Translations.h"
#include "commands/core/MarkupCommands.h"
#include "commands/core/SearchCommands.h"
#include "commands/ui/DocumentTypeDialog.h"
#include "commands/ui/SearchDialogs.h"
#include "commands/ui/SpecialCharactersDialog.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/WindowPrompts.h"
#include "sitetools/ui/TextWindow.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

namespace {

// Everything these commands keep between uses, owned by the main window.
struct MarkupPart : QObject {
    // Being a child of the window, this object is deleted with it. The dialogs are created here
    // once and reused, so handlers may use the pointers without a null check.
    explicit MarkupPart(MainWindow* w) : QObject(w) {
        EditorBuffer& buf = w->buffer();
        // The dialog gets the address of the search member, the same state that findAgain passes
        // to repeatSearch. That is how a later "find next" knows what was looked for.
        find = new FindDialog(&buf, &search, w);
        replace = new ReplaceDialog(&buf, w);
        // The number of matches "highlight all" marked; shown only while there are marks.
        auto* matchCount = new QLabel(w->statusBar());
        matchCount->setObjectName(QStringLiteral("StatusMatchCount"));
        matchCount->setFrameShape(QFrame::StyledPanel);
        matchCount->setFrameShadow(QFrame::Sunken);
        matchCount->hide();
        w->statusBar()->addPermanentWidget(matchCount);
        // A negative count hides the label and leaves its old text alone. Zero still shows it, as
        // "0 matches"; 1 has a text of its own, and 5 gives "5 matches". The language is read on
        // each call, so a changed setting takes effect with the next count.
        auto showCount = [matchCount](int n) {
            matchCount->setVisible(n >= 0);
            if (n < 0) return;
            const int language = uiLanguage();
            matchCount->setText(
                n == 1 ? translated(language, "MatchCount", QT_TRANSLATE_NOOP("MatchCount", "1 match"))
                       : translated(language, "MatchCount", QT_TRANSLATE_NOOP("MatchCount", "%1 matches"))
                             .arg(n));
        };
        // Both dialogs report to the one label, so the latest report wins. The label is the
        // context object, which ends the connections if it is destroyed.
        QObject::connect(find, &FindDialog::matchesMarked, matchCount, showCount);
        QObject::connect(replace, &ReplaceDialog::matchesMarked, matchCount, showCount);
        special = new SpecialCharactersDialog(w);
        text = new TextWindow(w);
        // The help callback is looked up when help is requested, not when the dialogs are made. It
        // may therefore be set later, and without one the request does nothing.
        auto help = [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        };
        QObject::connect(special, &SpecialCharactersDialog::helpRequested, w, help);
        QObject::connect(text, &TextWindow::helpRequested, w, help);
    }
    // Shared by the find dialog and findAgain. It has to stay at this address as long as the
    // dialog holds the pointer.
    SearchState search;
    FindDialog* find = nullptr;
    ReplaceDialog* replace = nullptr;
    SpecialCharactersDialog* special = nullptr;
    TextWindow* text = nullptr;
};

// The one way for handlers to reach the dialogs and the search state of the window the command
// came from.
MarkupPart& partOf(const CommandContext& c) {
    return c.window.part<MarkupPart>();
}

// The check-style buttons never stay pressed, whichever entry ran their code.
void releaseButton(const CommandContext& c, CommandId button) {
    // The window may have no action for this id, hence the null check.
    if (QAction* a = c.window.action(button)) a->setChecked(false);
}
// Serves both the menu entry and the button, so the button is released even when the menu ran the
// command.
void makeBold(const CommandContext& c) {
    wrapInBold(c.buffer);
    releaseButton(c, CommandId::BoldButton);
}
void makeItalic(const CommandContext& c) {
    wrapInItalic(c.buffer);
    releaseButton(c, CommandId::ItalicButton);
}
// Argument 1: struck through instead of underlined.
void makeUnderlined(const CommandContext& c) {
    wrapInUnderline(c.buffer, c.argument == 1);
    releaseButton(c, CommandId::UnderlineButton);
}
// Argument 1: a numbered list.
void makeList(const CommandContext& c) {
    toggleList(c.buffer, c.argument == 1);
}
// Argument: the heading's level 1..6.
void makeHeading(const CommandContext& c) {
    wrapInHeading(c.buffer, c.argument);
}
// Argument: left 0, right 1, justified 2, centred 3.
void alignText(const CommandContext& c) {
    alignSelection(c.buffer, c.argument);
}
void removeHyphenationOfDocument(const CommandContext& c) {
    removeHyphenation(c.buffer);
}
// Uses the same dialog object that asks for the type of a new page. The result is ignored, because
// a cancelled dialog leaves the page as it was.
void changeDocumentTypeOfPage(const CommandContext& c) {
    ::changeDocumentType(c.buffer, c.window.part<DocumentTypeDialog>());
}

// Argument: the bookmark's number.
void setBookmarkNumber(const CommandContext& c) {
    setBookmarkAtCaret(c.buffer, c.argument);
}
void goToBookmarkNumber(const CommandContext& c) {
    goToBookmark(c.buffer, c.argument);
}

void showFindDialog(const CommandContext& c) {
    MarkupPart& p = partOf(c);
    p.find->startFind();
}

// Opens no dialog itself; it continues from the state that the find dialog shares.
void findAgain(const CommandContext& c) {
    repeatSearch(c.buffer, partOf(c).search);
}

void showReplaceDialog(const CommandContext& c) {
    MarkupPart& p = partOf(c);
    p.replace->startReplace();
}

void insertChosenSpecialCharacter(const CommandContext& c) {
    MarkupPart& p = partOf(c);
    insertSpecialCharacter(c.buffer, *p.special);
}

// The page's text without its markup, in the plain text window.
void showPageText(const CommandContext& c) {
    partOf(c).text->showText(filteredPageText(c.buffer), uiLanguage());
}

// Opens the same window as showPageText but hands it no text from the page.
void showTextWindow(const CommandContext& c) {
    partOf(c).text->showInLanguage(uiLanguage());
}

// Makes the find, replace, special-character and text windows, lets a gutter click set or
// clear a bookmark, and asks for the document type of every new page.
void attachMarkupCommands(MainWindow& w) {
    // The result is not needed here; the call is made so that the part and its dialogs are created
    // during window setup.
    w.part<MarkupPart>();
    EditorBuffer& buf = w.buffer();
    // The lambda refers to the window's buffer itself and not to the local name, so it stays valid
    // after this function returns. The window as context object ends the connection when it goes.
    QObject::connect(&w.buffer(), &ScintillaBuffer::gutterClicked, &w,
                     [&buf](int line) { toggleBookmarkOnLine(buf, line); });
    // Returns the chosen declaration code, or 0 if the dialog was cancelled. The two cannot be
    // confused, since codes from an accepted dialog start at 1.
    w.chooseDocumentType = [&w] {
        DocumentTypeDialog& dialog = w.part<DocumentTypeDialog>();
        // Has to come before the dialog runs, because its texts are translated when it is shown.
        dialog.setLanguage(uiLanguage());
        return windowPrompts().execDialog(dialog) == QDialog::Accepted ? dialog.doctypeCode() : 0;
    };
}

} // namespace

// Several ids often share a handler, and the number given as third argument tells the variants
// apart. Commands that need only the buffer go through onBuffer; those that need the window, a
// dialog or an argument have a handler above.
void registerTextCommands(CommandRegistry& r) {
    r.registerWindowSetup(attachMarkupCommands);

    r.registerCommand(CommandId::Find, showFindDialog);
    r.registerCommand(CommandId::FindNext, findAgain);
    r.registerCommand(CommandId::Replace, showReplaceDialog);
    r.registerCommand(CommandId::GoToLine, onBuffer<goToLine>);
    r.registerCommand(CommandId::RemoveLineFeeds, onBuffer<removeLineBreaksInDocument>);
    r.registerCommand(CommandId::InsertLineFeeds, onBuffer<insertLineBreaksInDocument>);
    r.registerCommand(CommandId::RemoveHyphenation, removeHyphenationOfDocument);
    r.registerCommand(CommandId::ToLowercase, onBuffer<convertUpperToLower>);
    r.registerCommand(CommandId::ToUppercase, onBuffer<convertLowerToUpper>);
    r.registerCommand(CommandId::InsertScript, onBuffer<insertScriptBlock>);
    r.registerCommand(CommandId::InsertColor, onBuffer<insertChosenColor>);
    r.registerCommand(CommandId::InsertLineBreak, onBuffer<insertLineBreak>);
    r.registerCommand(CommandId::InsertHorizontalLine, onBuffer<insertHorizontalLine>);
    r.registerCommand(CommandId::ChangeDocumentType, changeDocumentTypeOfPage);
    r.registerCommand(CommandId::InsertSelectBox, onBuffer<insertSelectList>);
    r.registerCommand(CommandId::InsertDropDownList, onBuffer<insertDropDownList>);
    r.registerCommand(CommandId::InsertFont, onBuffer<wrapInChosenFont>);
    r.registerCommand(CommandId::Bold, makeBold);
    r.registerCommand(CommandId::Italic, makeItalic);
    r.registerCommand(CommandId::Underline, makeUnderlined);
    r.registerCommand(CommandId::Superscript, onBuffer<wrapInSuperscript>);
    r.registerCommand(CommandId::Subscript, onBuffer<wrapInSubscript>);
    r.registerCommand(CommandId::UnorderedList, makeList);
    r.registerCommand(CommandId::OrderedList, makeList, 1);
    // The six entries differ only in the number that makeHeading receives as the level.
    r.registerCommand(CommandId::Heading1, makeHeading, 1);
    r.registerCommand(CommandId::Heading2, makeHeading, 2);
    r.registerCommand(CommandId::Heading3, makeHeading, 3);
    r.registerCommand(CommandId::Heading4, makeHeading, 4);
    r.registerCommand(CommandId::Heading5, makeHeading, 5);
    r.registerCommand(CommandId::Heading6, makeHeading, 6);
    r.registerCommand(CommandId::RemoveFontFormat, onBuffer<removeFormattingAtCaret>);
    r.registerCommand(CommandId::ReplaceSpecialCharacters, onBuffer<replaceSpecialLettersWithEntities>);
    r.registerCommand(CommandId::MakeCharacterReference, onBuffer<makeCharacterReference>);
    r.registerCommand(CommandId::MakeJavaScriptString, onBuffer<makeJavaScriptStringVariable>);
    r.registerCommand(CommandId::WrapInComment, onBuffer<wrapInComment>);
    r.registerCommand(CommandId::InsertSpecialCharacter, insertChosenSpecialCharacter);
    r.registerCommand(CommandId::FilterText, showPageText);
    r.registerCommand(CommandId::OpenBasicEditor, showTextWindow);
    r.registerCommand(CommandId::BoldButton, makeBold);
    r.registerCommand(CommandId::ItalicButton, makeItalic);
    r.registerCommand(CommandId::UnderlineButton, makeUnderlined);
    r.registerCommand(CommandId::StrikeThroughButton, makeUnderlined, 1);
    r.registerCommand(CommandId::UnorderedListButton, makeList);
    r.registerCommand(CommandId::OrderedListButton, makeList, 1);
    // The numbers follow the coding of alignText, not the order of the buttons: centre is 3,
    // justify 2 and right 1.
    r.registerCommand(CommandId::AlignLeftButton, alignText);
    r.registerCommand(CommandId::AlignCenterButton, alignText, 3);
    r.registerCommand(CommandId::AlignJustifyButton, alignText, 2);
    r.registerCommand(CommandId::AlignRightButton, alignText, 1);
    r.registerCommand(CommandId::IndentButton, onBuffer<indentSelection>);
    r.registerCommand(CommandId::InsertLineBreakButton, onBuffer<insertLineBreak>);
    r.registerCommand(CommandId::SuperscriptButton, onBuffer<wrapInSuperscript>);
    r.registerCommand(CommandId::SubscriptButton, onBuffer<wrapInSubscript>);
    r.registerCommand(CommandId::InsertHorizontalLineButton, onBuffer<insertHorizontalLine>);
    r.registerCommand(CommandId::InsertColorButton, onBuffer<insertChosenColor>);
    r.registerCommand(CommandId::RemoveFontFormatButton, onBuffer<removeFormattingAtCaret>);
    r.registerCommand(CommandId::InsertFontButton, onBuffer<wrapInChosenFont>);
    r.registerCommand(CommandId::InsertSelectBoxButton, onBuffer<insertSelectList>);
    r.registerCommand(CommandId::InsertDropDownListButton, onBuffer<insertDropDownList>);
    r.registerCommand(CommandId::FindButton, showFindDialog);
    r.registerCommand(CommandId::ContextFind, showFindDialog);
    r.registerCommand(CommandId::ContextFindNext, findAgain);
    r.registerCommand(CommandId::ContextReplace, showReplaceDialog);
    // No bookmark number is fixed here, although both handlers read one from the argument; it has
    // to come with the call.
    r.registerCommand(CommandId::SetBookmark, setBookmarkNumber);
    r.registerCommand(CommandId::GoToBookmark, goToBookmarkNumber);
    r.registerCommand(CommandId::DeleteBookmarks, onBuffer<clearAllBookmarks>);
}
