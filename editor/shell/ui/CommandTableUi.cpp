/*
 * Holds the rows of the main window's menus, toolbars and context menu as constant data, and works
 * out the text a row shows. A caller walks a list from commandTable() or browserChoices() and
 * passes single rows to the caption and hint functions. A row names its text either by message
 * number or as English source text, and the number wins where there is one. Nothing worked out is
 * kept, so asking again after a language change is enough to get the new wording. What a command
 * runs appears nowhere here; the row's id is the only link to it.
 */
#include "shell/ui/CommandTable.h"

#include "Translations.h"
#include "shell/core/UiMessages.h"

using namespace CommandFlag;

namespace {

// clang-format off
const QList<CommandRow> kRows = {
    // File
    {CommandId::New, "File", nullptr, 132, nullptr, -1, "Ctrl+N", "new", 0},
    {CommandId::Open, "File", nullptr, 133, nullptr, -1, "Ctrl+O", "open", 0},
    {CommandId::Save, "File", nullptr, 134, nullptr, -1, "Ctrl+S", "save", 0},
    {CommandId::SaveAs, "File", nullptr, 135, nullptr, -1, nullptr, "saveas", 0},
    {CommandId::SaveAsAscii, "File", nullptr, 136, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::SaveAsUtf8, "File", nullptr, 137, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::MoveBackupFiles, "File", nullptr, 138, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::ShowInBrowser, "File", QT_TRANSLATE_NOOP("CommandTable", "Browser.."), -1, nullptr, -1, "F2", "browser", 0},
    {CommandId::Print, "File", nullptr, 140, nullptr, -1, "Ctrl+P", "print", 0},
    {CommandId::Quit, "File", nullptr, 141, nullptr, -1, "Alt+X", nullptr, Separator},
    {CommandId::ClearRecentFileList, "File", nullptr, 214, nullptr, -1, nullptr, nullptr, Hidden | Separator},
    {CommandId::RecentFile1, "File", nullptr, -1, nullptr, -1, nullptr, nullptr, Hidden},
    {CommandId::RecentFile2, "File", nullptr, -1, nullptr, -1, nullptr, nullptr, Hidden},
    {CommandId::RecentFile3, "File", nullptr, -1, nullptr, -1, nullptr, nullptr, Hidden},
    {CommandId::RecentFile4, "File", nullptr, -1, nullptr, -1, nullptr, nullptr, Hidden},

    // Edit
    {CommandId::Undo, "Edit", nullptr, 142, nullptr, -1, nullptr, "undo", NoUndoStep},
    {CommandId::SelectAll, "Edit", nullptr, 143, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Cut, "Edit", nullptr, 144, nullptr, -1, nullptr, "cut", 0},
    {CommandId::Copy, "Edit", nullptr, 145, nullptr, -1, nullptr, "copy", 0},
    {CommandId::Paste, "Edit", nullptr, 146, nullptr, -1, nullptr, "paste", 0},
    {CommandId::Find, "Edit", nullptr, 147, nullptr, -1, "Ctrl+F", "find", Separator},
    {CommandId::FindNext, "Edit", nullptr, 148, nullptr, -1, "F3", nullptr, 0},
    {CommandId::Replace, "Edit", nullptr, 149, nullptr, -1, "Ctrl+R", nullptr, 0},
    {CommandId::FindInFiles, "Edit", nullptr, 150, nullptr, -1, "Ctrl+M", nullptr, 0},
    {CommandId::GoToLine, "Edit", nullptr, 151, nullptr, -1, "Ctrl+G", nullptr, 0},
    {CommandId::RemoveLineFeeds, "Edit", nullptr, 152, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::InsertLineFeeds, "Edit", nullptr, 153, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::RemoveHyphenation, "Edit", nullptr, 154, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::ToLowercase, "Edit", nullptr, 155, nullptr, -1, "Ctrl+U", nullptr, 0},
    {CommandId::ToUppercase, "Edit", nullptr, 156, nullptr, -1, "Ctrl+L", nullptr, 0},

    // HTML
    {CommandId::InsertDiv, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Div"), -1, nullptr, -1, "Ctrl+Alt+D", nullptr, 0},
    {CommandId::InsertSpan, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Span"), -1, nullptr, -1, "Ctrl+Alt+A", nullptr, 0},
    {CommandId::InsertScript, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Script"), -1, nullptr, -1, "Ctrl+Alt+C", nullptr, 0},
    {CommandId::InsertLink, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Link..."), -1, nullptr, -1, "Ctrl+Alt+L", nullptr, Separator},
    {CommandId::InsertImage, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Image..."), -1, nullptr, -1, "Ctrl+Alt+M", nullptr, 0},
    {CommandId::InsertColor, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Color..."), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertLineBreak, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Linebreak"), -1, nullptr, -1, "Ctrl+Alt+K", nullptr, 0},
    {CommandId::InsertStyle, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Style..."), -1, nullptr, -1, "Ctrl+Alt+Y", nullptr, 0},
    {CommandId::InsertHorizontalLine, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Horizontal line"), -1, nullptr, -1, "Ctrl+Alt+H", nullptr, 0},
    {CommandId::ChangeDocumentType, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Doctype"), -1, nullptr, -1, "Ctrl+Alt+T", nullptr, 0},
    {CommandId::InsertObject, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Object..."), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertForm, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Form"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertPushButton, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Button"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertInputBox, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Inputbox"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertTextArea, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Textarea"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertRadioButton, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Radiobutton"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertCheckBox, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "CheckBox"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertSelectBox, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Selectbox"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertDropDownList, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Drop down list"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertInlineFrame, "HTML/Frames...", QT_TRANSLATE_NOOP("CommandTable", "iFrame"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::NewFrameset, "HTML/Frames...", QT_TRANSLATE_NOOP("CommandTable", "Frameset"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertTable, "HTML/Table...", nullptr, 157, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertTableRow, "HTML/Table...", nullptr, 158, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertTableCell, "HTML/Table...", nullptr, 159, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::MergeTableCells, "HTML/Table...", nullptr, 160, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::SplitTableCell, "HTML/Table...", nullptr, 161, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertFont, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Font..."), -1, nullptr, -1, "Ctrl+Alt+F", nullptr, 0},
    {CommandId::Bold, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Bold"), -1, nullptr, -1, "Ctrl+Alt+B", nullptr, 0},
    {CommandId::Italic, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Italic"), -1, nullptr, -1, "Ctrl+Alt+I", nullptr, 0},
    {CommandId::Underline, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Underline"), -1, nullptr, -1, "Ctrl+Alt+U", nullptr, 0},
    {CommandId::Superscript, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Sup"), -1, nullptr, -1, "Ctrl+Alt+P", nullptr, 0},
    {CommandId::Subscript, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Sub"), -1, nullptr, -1, "Ctrl+Alt+S", nullptr, 0},
    {CommandId::UnorderedList, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Unordered List"), -1, nullptr, -1, "Ctrl+Alt+N", nullptr, 0},
    {CommandId::OrderedList, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Ordered List"), -1, nullptr, -1, "Ctrl+Alt+O", nullptr, 0},
    {CommandId::Heading1, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h1"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Heading2, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h2"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Heading3, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h3"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Heading4, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h4"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Heading5, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h5"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Heading6, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h6"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::RemoveFontFormat, "HTML", nullptr, 164, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::ReplaceSpecialCharacters, "HTML", nullptr, 165, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::MakeCharacterReference, "HTML", nullptr, 166, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::CheckHtml, "HTML", nullptr, 167, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::CheckSeo, "HTML", QT_TRANSLATE_NOOP("CommandTable", "SEO Check"), -1, nullptr, -1, nullptr, nullptr, Hidden},
    {CommandId::MakeJavaScriptString, "HTML", nullptr, 168, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::WrapInComment, "HTML", nullptr, 207, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::InsertSpecialCharacter, "HTML", nullptr, 208, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::FilterText, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Filter Text"), -1, nullptr, -1, nullptr, nullptr, 0},

    // Extra
    {CommandId::LanguageEnglish, "Extra/Sprache", nullptr, 180, nullptr, -1, nullptr, nullptr, Checkable},
    {CommandId::LanguageGerman, "Extra/Sprache", nullptr, 181, nullptr, -1, nullptr, nullptr, Checkable},
    {CommandId::Settings, "Extra", nullptr, 182, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::CheckForUpdates, "Extra", nullptr, 183, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::Ftp, "Extra", nullptr, 184, nullptr, -1, "F5", nullptr, 0},
    {CommandId::OpenBasicEditor, "Extra", nullptr, 185, nullptr, -1, "F6", nullptr, 0},
    {CommandId::OpenOwnWebsite, "Extra", nullptr, 186, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::SitemapGenerator, "Extra", QT_TRANSLATE_NOOP("CommandTable", "Sitemap Generator"), -1, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::ChooseSiteFolder, "Extra", QT_TRANSLATE_NOOP("CommandTable", "Choose site folder..."), -1, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::ShowSiteFiles, "Extra", QT_TRANSLATE_NOOP("CommandTable", "Site files"), -1, nullptr, -1, "Ctrl+Shift+E", nullptr, Checkable},
    {CommandId::CheckInBrowser, "Extra", nullptr, 220, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::EditInBrowser, "Extra", nullptr, 221, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::SessionRestore, "Extra", QT_TRANSLATE_NOOP("CommandTable", "Reopen the open documents at start"), -1, nullptr, -1, nullptr, nullptr, Checkable | Separator},
    {CommandId::ColorPicker, "Extra", QT_TRANSLATE_NOOP("CommandTable", "ColorPicker"), -1, nullptr, -1, nullptr, nullptr, Hidden},

    // Help
    {CommandId::HelpContents, "Help", nullptr, 187, nullptr, -1, nullptr, "help", 0},
    {CommandId::About, "Help", nullptr, 188, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::HtmlReference, "Help", QT_TRANSLATE_NOOP("CommandTable", "HTML reference"), -1, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::Tutorial, "Help", QT_TRANSLATE_NOOP("CommandTable", "Tutorial"), -1, nullptr, -1, nullptr, nullptr, 0},

    // Upper toolbar
    {CommandId::NewButton, "@Standard", nullptr, -1, nullptr, 56, nullptr, "new", 0},
    {CommandId::OpenButton, "@Standard", nullptr, -1, nullptr, 57, nullptr, "open", 0},
    {CommandId::SaveButton, "@Standard", nullptr, -1, nullptr, 58, nullptr, "save", 0},
    {CommandId::ReloadButton, "@Standard", nullptr, -1, nullptr, 217, nullptr, "reload", 0},
    {CommandId::PrintButton, "@Standard", nullptr, -1, nullptr, 59, nullptr, "print", 0},
    {CommandId::WordWrapButton, "@Standard", nullptr, -1, nullptr, 64, nullptr, "wrap-off", Separator},
    {CommandId::BoldButton, "@Standard", nullptr, -1, nullptr, 65, nullptr, "bold", Checkable | Separator},
    {CommandId::ItalicButton, "@Standard", nullptr, -1, nullptr, 66, nullptr, "italic", Checkable},
    {CommandId::UnderlineButton, "@Standard", nullptr, -1, nullptr, 67, nullptr, "underline", Checkable},
    {CommandId::StrikeThroughButton, "@Standard", nullptr, -1, nullptr, 68, nullptr, "strike", 0},
    {CommandId::UnorderedListButton, "@Standard", nullptr, -1, nullptr, 69, nullptr, "list-unordered", Separator},
    {CommandId::OrderedListButton, "@Standard", nullptr, -1, nullptr, 70, nullptr, "list-ordered", 0},
    {CommandId::AlignLeftButton, "@Standard", nullptr, -1, nullptr, 71, nullptr, "align-left", Separator},
    {CommandId::AlignCenterButton, "@Standard", nullptr, -1, nullptr, 72, nullptr, "align-center", 0},
    {CommandId::AlignJustifyButton, "@Standard", nullptr, -1, nullptr, 73, nullptr, "align-justify", 0},
    {CommandId::AlignRightButton, "@Standard", nullptr, -1, nullptr, 74, nullptr, "align-right", 0},
    {CommandId::IndentButton, "@Standard", nullptr, -1, nullptr, 75, nullptr, "indent", Separator},
    {CommandId::InsertLineBreakButton, "@Standard", nullptr, -1, nullptr, 89, nullptr, "linebreak", 0},
    {CommandId::InsertStyleButton, "@Standard", nullptr, -1, nullptr, 90, nullptr, "style", 0},
    {CommandId::SuperscriptButton, "@Standard", nullptr, -1, nullptr, 91, nullptr, "sup", Separator},
    {CommandId::SubscriptButton, "@Standard", nullptr, -1, nullptr, 92, nullptr, "sub", 0},
    {CommandId::InsertHorizontalLineButton, "@Standard", nullptr, -1, nullptr, 93, nullptr, "hline", 0},
    {CommandId::InsertLinkButton, "@Standard", nullptr, -1, nullptr, 96, nullptr, "link", Separator},
    {CommandId::InsertImageButton, "@Standard", nullptr, -1, nullptr, 97, nullptr, "image", 0},
    {CommandId::InsertColorButton, "@Standard", nullptr, -1, nullptr, 94, nullptr, "color", 0},
    {CommandId::RemoveFontFormatButton, "@Standard", nullptr, -1, nullptr, 95, nullptr, "remove-format", Separator},
    {CommandId::InsertFontButton, "@Standard", nullptr, -1, nullptr, 98, nullptr, "font", 0},
    {CommandId::FtpButton, "@Standard", nullptr, -1, nullptr, 184, nullptr, "ftp", Separator},

    // Lower toolbar
    {CommandId::SelectTableCellButton, "@Lower", nullptr, -1, nullptr, 99, nullptr, "select-cell", 0},
    {CommandId::SelectTableRowButton, "@Lower", nullptr, -1, nullptr, 100, nullptr, "select-row", 0},
    {CommandId::SelectTableButton, "@Lower", nullptr, -1, nullptr, 101, nullptr, "select-table", 0},
    {CommandId::SelectDivButton, "@Lower", nullptr, -1, QT_TRANSLATE_NOOP("CommandTable", "Select DIV/SPAN"), -1, nullptr, "select-div", 0},
    {CommandId::SelectFormButton, "@Lower", nullptr, -1, nullptr, 102, nullptr, "select-form", 0},
    {CommandId::InsertTableButton, "@Lower", nullptr, -1, nullptr, 103, nullptr, "table-new", Separator},
    {CommandId::DeleteTableButton, "@Lower", nullptr, -1, nullptr, 104, nullptr, "table-delete", 0},
    {CommandId::InsertTableRowButton, "@Lower", nullptr, -1, nullptr, 105, nullptr, "row-insert", 0},
    {CommandId::DeleteTableRowButton, "@Lower", nullptr, -1, nullptr, 106, nullptr, "row-delete", 0},
    {CommandId::InsertTableCellButton, "@Lower", nullptr, -1, nullptr, 107, nullptr, "cell-insert", 0},
    {CommandId::DeleteTableCellButton, "@Lower", nullptr, -1, nullptr, 108, nullptr, "cell-delete", 0},
    {CommandId::MergeTableCellsButton, "@Lower", nullptr, -1, nullptr, 109, nullptr, "cell-merge", 0},
    {CommandId::SplitTableCellButton, "@Lower", nullptr, -1, nullptr, 110, nullptr, "cell-split", 0},
    {CommandId::InsertFormButton, "@Lower", nullptr, -1, nullptr, 113, nullptr, "form", Separator},
    {CommandId::InsertInputBoxButton, "@Lower", nullptr, -1, nullptr, 114, nullptr, "input-text", 0},
    {CommandId::InsertPasswordInputButton, "@Lower", nullptr, -1, nullptr, 115, nullptr, "input-password", 0},
    {CommandId::InsertFileUploadButton, "@Lower", nullptr, -1, nullptr, 116, nullptr, "input-file", 0},
    {CommandId::InsertHiddenInputButton, "@Lower", nullptr, -1, nullptr, 117, nullptr, "input-hidden", 0},
    {CommandId::InsertTextAreaButton, "@Lower", nullptr, -1, nullptr, 118, nullptr, "textarea", 0},
    {CommandId::InsertSelectBoxButton, "@Lower", nullptr, -1, nullptr, 119, nullptr, "selectbox", 0},
    {CommandId::InsertDropDownListButton, "@Lower", nullptr, -1, nullptr, 120, nullptr, "dropdown", 0},
    {CommandId::InsertPushButtonButton, "@Lower", nullptr, -1, nullptr, 121, nullptr, "button", 0},
    {CommandId::InsertRadioButtonButton, "@Lower", nullptr, -1, nullptr, 122, nullptr, "radio", 0},
    {CommandId::InsertCheckBoxButton, "@Lower", nullptr, -1, nullptr, 123, nullptr, "checkbox", 0},
    {CommandId::ShowInBrowserButton, "@Lower", nullptr, -1, nullptr, 86, nullptr, "browser", Separator, CommandMenu::BrowserChoice},
    {CommandId::FindButton, "@Lower", nullptr, -1, nullptr, 85, nullptr, "find", 0},
    {CommandId::EditInBrowserButton, "@Lower", nullptr, -1, nullptr, 218, nullptr, "edit-browser", 0},

    // The editor's context menu
    {CommandId::ContextUndo, "#Editor", nullptr, 199, nullptr, -1, nullptr, nullptr, NoUndoStep},
    {CommandId::ContextCopy, "#Editor", nullptr, 200, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::ContextCut, "#Editor", nullptr, 201, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::ContextPaste, "#Editor", nullptr, 202, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::ContextFind, "#Editor", nullptr, 203, nullptr, -1, nullptr, nullptr, Separator},
    {CommandId::ContextFindNext, "#Editor", nullptr, 204, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::ContextReplace, "#Editor", nullptr, 205, nullptr, -1, nullptr, nullptr, 0},
    {CommandId::SetBookmark, "#Editor", nullptr, 210, nullptr, -1, nullptr, nullptr, Separator, CommandMenu::Bookmarks, "SetBookmark"},
    {CommandId::GoToBookmark, "#Editor", nullptr, 211, nullptr, -1, nullptr, nullptr, 0, CommandMenu::Bookmarks, "GotoBookmarkN"},
    {CommandId::DeleteBookmarks, "#Editor", nullptr, 212, nullptr, -1, nullptr, nullptr, 0},

};

// Firefox, Chrome and Edge are offered only when they were found.
const QList<BrowserChoiceRow> kBrowserChoices = {
    {"DefBrowser", QT_TRANSLATE_NOOP("CommandTable", "Default"), BrowserEntry::Standard, false, true},
    {"Firefox1", "Firefox", BrowserEntry::Firefox, true},
    {"Chrome1", "Chrome", BrowserEntry::Chrome, true},
    {"Edge1", "Edge", BrowserEntry::Edge, true},
};
// clang-format on

} // namespace

// The rows are filled in by position, so a field added to CommandRow anywhere but at its end
// shifts the values after it. The New row reads: place "File", no English caption, caption message
// 132, no hint text, no hint message (-1), shortcut "Ctrl+N", icon "new", no flags. The two last
// fields are left out in most rows and fall back to no menu and no entry name; the bookmark rows
// set both. A new row needs its id in CommandIds.h first, because its name comes from there.
const QList<CommandRow>& commandTable() {
    // The list is handed out by reference and is constant, so pointers to its rows hold for the
    // whole run. It is built while the program starts, in no fixed order against globals of other
    // source files, so their initialisers must not call this. Flags are single bits and are joined
    // with a bar: Hidden | Separator is 2 | 4 = 6 for ClearRecentFileList, Checkable | Separator
    // is 1 | 4 = 5 for SessionRestore. They belong to the row and not to the task, which is why
    // Undo and ContextUndo each carry NoUndoStep.
    return kRows;
}

// These rows belong to the one table row marked CommandMenu::BrowserChoice, the
// ShowInBrowserButton of the lower toolbar. The default browser is the only entry not hidden at
// first, so the menu has something to offer even where none of the named browsers is found. The
// entry field, and not the caption or the position, says which browser a row stands for.
const QList<BrowserChoiceRow>& browserChoices() {
    // As constant as the command rows: the hidden field gives only the state an entry starts in.
    // Finding a browser cannot change it here, so that has to show on the menu entry made from the
    // row. The three named browsers leave out the last field, which then falls back to false and
    // keeps their captions out of the translation.
    return kBrowserChoices;
}

// The table's own texts are English, looked up in the translation of the interface language;
// the browsers' names are no words of any language.
QString commandCaption(const CommandRow& row) {
    // The test is for 0 and above because -1 stands for no message, so 0 would count as a real
    // number. The Open row carries 133 and ends here, without a look at its caption field. A row
    // given both a number and an English caption would therefore never show the English one, so a
    // change of wording in such a row has to be made in the numbered message.
    if (row.captionMsg >= 0) return uiMessage(row.captionMsg);
    // InsertDiv comes this far with -1 and has "Div" looked up. The context given here has to be
    // the same as in the QT_TRANSLATE_NOOP marks of the table, since a translation is filed under
    // context and source text together. The mark itself translates nothing; it leaves the plain
    // literal in the row and lets the translation tools collect it. That is why the lookup happens
    // on each call. Rows with neither source, such as the toolbar buttons and the four recent-file
    // slots, give an empty string, and the null test keeps them out of the lookup.
    return row.caption ? translated(uiLanguage(), "CommandTable", row.caption) : QString();
}

// Works like commandCaption(), but on the two hint fields, and does not fall back to the caption
// when they are unset. In the table as it stands the toolbar rows have a hint and no caption,
// while the menu and context-menu rows have no hint at all. For one of those this returns an empty
// string, so a caller that wants some text for any row has to ask for both.
QString commandHint(const CommandRow& row) {
    // Hints draw on the same message numbers as captions, so one message can serve two rows.
    // NewButton has 56 for itself, but FtpButton names 184, which is also the caption of the Ftp
    // entry in the Extra menu. Rewording message 184 changes both, and giving one of them its own
    // wording takes a number of its own. Otherwise a button and the menu entry for the same task
    // are separate rows, and a change to one leaves the other as it was.
    if (row.hintMsg >= 0) return uiMessage(row.hintMsg);
    // SelectDivButton is the one row that gets its hint this way: its number is -1 and its text
    // "Select DIV/SPAN" is looked up. The text in the row is the key of the translation as well as
    // the English wording, so editing it, even by a single letter, loses the existing translations
    // until they are made again for the new text.
    return row.hint ? translated(uiLanguage(), "CommandTable", row.hint) : QString();
}

// A browser row has no message number, so the choice here rests on its translatable field alone.
// The caption is used without a null test, unlike in commandCaption(), so each row of the list has
// to bring one. The "Default" row is marked and looked up in the interface language, while
// "Firefox" comes out the same in each language.
QString browserChoiceCaption(const BrowserChoiceRow& choice) {
    // The field and the QT_TRANSLATE_NOOP mark in the row go together. With the mark alone the
    // text would be collected for translation but still shown in English; with the field alone it
    // would be looked up although the tools had never collected it. For the other rows the literal
    // is read as UTF-8, so a name with letters beyond ASCII would come out right as long as the
    // source is stored that way.
    return choice.translatable ? translated(uiLanguage(), "CommandTable", choice.caption)
                               : QString::fromUtf8(choice.caption);
}
