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
    explicit MarkupPart(MainWindow* w) : QObject(w) {
        EditorBuffer& buf = w->buffer();
        find = new FindDialog(&buf, &search, w);
        replace = new ReplaceDialog(&buf, w);
        // The number of matches "highlight all" marked; shown only while there are marks.
        auto* matchCount = new QLabel(w->statusBar());
        matchCount->setObjectName(QStringLiteral("StatusMatchCount"));
        matchCount->setFrameShape(QFrame::StyledPanel);
        matchCount->setFrameShadow(QFrame::Sunken);
        matchCount->hide();
        w->statusBar()->addPermanentWidget(matchCount);
        auto showCount = [matchCount](int n) {
            matchCount->setVisible(n >= 0);
            if (n < 0) return;
            const int language = uiLanguage();
            matchCount->setText(
                n == 1 ? translated(language, "MatchCount", QT_TRANSLATE_NOOP("MatchCount", "1 match"))
                       : translated(language, "MatchCount", QT_TRANSLATE_NOOP("MatchCount", "%1 matches"))
                             .arg(n));
        };
        QObject::connect(find, &FindDialog::matchesMarked, matchCount, showCount);
        QObject::connect(replace, &ReplaceDialog::matchesMarked, matchCount, showCount);
        special = new SpecialCharactersDialog(w);
        text = new TextWindow(w);
        auto help = [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        };
        QObject::connect(special, &SpecialCharactersDialog::helpRequested, w, help);
        QObject::connect(text, &TextWindow::helpRequested, w, help);
    }
    SearchState search;
    FindDialog* find = nullptr;
    ReplaceDialog* replace = nullptr;
    SpecialCharactersDialog* special = nullptr;
    TextWindow* text = nullptr;
};

MarkupPart& partOf(const CommandContext& c) {
    return c.window.part<MarkupPart>();
}

// The check-style buttons never stay pressed, whichever entry ran their code.
void releaseButton(const CommandContext& c, CommandId button) {
    if (QAction* a = c.window.action(button)) a->setChecked(false);
}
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

void showTextWindow(const CommandContext& c) {
    partOf(c).text->showInLanguage(uiLanguage());
}

// Makes the find, replace, special-character and text windows, lets a gutter click set or
// clear a bookmark, and asks for the document type of every new page.
void attachMarkupCommands(MainWindow& w) {
    w.part<MarkupPart>();
    EditorBuffer& buf = w.buffer();
    QObject::connect(&w.buffer(), &ScintillaBuffer::gutterClicked, &w,
                     [&buf](int line) { toggleBookmarkOnLine(buf, line); });
    w.chooseDocumentType = [&w] {
        DocumentTypeDialog& dialog = w.part<DocumentTypeDialog>();
        dialog.setLanguage(uiLanguage());
        return windowPrompts().execDialog(dialog) == QDialog::Accepted ? dialog.doctypeCode() : 0;
    };
}

} // namespace

void registerTextCommands(CommandRegistry& r) {
    r.registerWindowSetup(attachMarkupCommands);

    r.registerCommand(CommandId::Find1, showFindDialog);
    r.registerCommand(CommandId::Findnext1, findAgain);
    r.registerCommand(CommandId::Replace1, showReplaceDialog);
    r.registerCommand(CommandId::GoToLine1, onBuffer<goToLine>);
    r.registerCommand(CommandId::NoLineFeed1, onBuffer<removeLineBreaksInDocument>);
    r.registerCommand(CommandId::InsertLineFeeds1, onBuffer<insertLineBreaksInDocument>);
    r.registerCommand(CommandId::RemoveHyphenation1, removeHyphenationOfDocument);
    r.registerCommand(CommandId::UppertoLower1, onBuffer<convertUpperToLower>);
    r.registerCommand(CommandId::LowertoUpper1, onBuffer<convertLowerToUpper>);
    r.registerCommand(CommandId::Script1, onBuffer<insertScriptBlock>);
    r.registerCommand(CommandId::Color1, onBuffer<insertChosenColor>);
    r.registerCommand(CommandId::Linebreak1, onBuffer<insertLineBreak>);
    r.registerCommand(CommandId::Horizontalline1, onBuffer<insertHorizontalLine>);
    r.registerCommand(CommandId::Doctype1, changeDocumentTypeOfPage);
    r.registerCommand(CommandId::Selectbox1, onBuffer<insertSelectList>);
    r.registerCommand(CommandId::Dropdownlist1, onBuffer<insertDropDownList>);
    r.registerCommand(CommandId::Font3, onBuffer<wrapInChosenFont>);
    r.registerCommand(CommandId::bold1, makeBold);
    r.registerCommand(CommandId::italic1, makeItalic);
    r.registerCommand(CommandId::underline1, makeUnderlined);
    r.registerCommand(CommandId::Sup1, onBuffer<wrapInSuperscript>);
    r.registerCommand(CommandId::Sub1, onBuffer<wrapInSubscript>);
    r.registerCommand(CommandId::bulletlist1, makeList);
    r.registerCommand(CommandId::OrderedList1, makeList, 1);
    r.registerCommand(CommandId::h11, makeHeading, 1);
    r.registerCommand(CommandId::h21, makeHeading, 2);
    r.registerCommand(CommandId::h31, makeHeading, 3);
    r.registerCommand(CommandId::h41, makeHeading, 4);
    r.registerCommand(CommandId::h51, makeHeading, 5);
    r.registerCommand(CommandId::h61, makeHeading, 6);
    r.registerCommand(CommandId::RemoveFormat1, onBuffer<removeFormattingAtCaret>);
    r.registerCommand(CommandId::Replace3, onBuffer<replaceSpecialLettersWithEntities>);
    r.registerCommand(CommandId::MakeEntitie1, onBuffer<makeCharacterReference>);
    r.registerCommand(CommandId::MakeStringVariable1, onBuffer<makeJavaScriptStringVariable>);
    r.registerCommand(CommandId::Kommentar1, onBuffer<wrapInComment>);
    r.registerCommand(CommandId::Sonderzeichen1, insertChosenSpecialCharacter);
    r.registerCommand(CommandId::FilterText1, showPageText);
    r.registerCommand(CommandId::Startsimpletexteditor1, showTextWindow);
    r.registerCommand(CommandId::BoldButton, makeBold);
    r.registerCommand(CommandId::ItalicButton, makeItalic);
    r.registerCommand(CommandId::UnderlineButton, makeUnderlined);
    r.registerCommand(CommandId::ToolButton7, makeUnderlined, 1);
    r.registerCommand(CommandId::BulletsButton, makeList);
    r.registerCommand(CommandId::ToolButton4, makeList, 1);
    r.registerCommand(CommandId::LeftAlign, alignText);
    r.registerCommand(CommandId::CenterAlign, alignText, 3);
    r.registerCommand(CommandId::ButtonJustify, alignText, 2);
    r.registerCommand(CommandId::RightAlign, alignText, 1);
    r.registerCommand(CommandId::ToolButtonIndent, onBuffer<indentSelection>);
    r.registerCommand(CommandId::ToolButtonMulti, onBuffer<insertLineBreak>);
    r.registerCommand(CommandId::ToolButtonSup, onBuffer<wrapInSuperscript>);
    r.registerCommand(CommandId::ToolButtonSub, onBuffer<wrapInSubscript>);
    r.registerCommand(CommandId::ToolButtonLine, onBuffer<insertHorizontalLine>);
    r.registerCommand(CommandId::ToolButtonColor, onBuffer<insertChosenColor>);
    r.registerCommand(CommandId::ToolButtonRemoveF, onBuffer<removeFormattingAtCaret>);
    r.registerCommand(CommandId::ToolButtonFont, onBuffer<wrapInChosenFont>);
    r.registerCommand(CommandId::ToolButtonList, onBuffer<insertSelectList>);
    r.registerCommand(CommandId::ToolButtonDropdown, onBuffer<insertDropDownList>);
    r.registerCommand(CommandId::ToolButtonFind, showFindDialog);
    r.registerCommand(CommandId::Suchen1, showFindDialog);
    r.registerCommand(CommandId::Weitersuchen1, findAgain);
    r.registerCommand(CommandId::Ersetzen1, showReplaceDialog);
    r.registerCommand(CommandId::Bookmark1, setBookmarkNumber);
    r.registerCommand(CommandId::GotoBookmark1, goToBookmarkNumber);
    r.registerCommand(CommandId::DeleteBookmark1, onBuffer<clearAllBookmarks>);
}
