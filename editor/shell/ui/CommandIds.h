/*
 * Turns one macro list into the command enum, the number of commands and a table of object names,
 * all at compile time. Each use defines a small helper macro that picks what it needs from a pair,
 * expands the list with it and undefines it again. Since the three expansions walk the same rows
 * in the same order, an id's numeric value is also its index into the names and into the
 * registry's slots. A row added in the middle shifts the values after it, so whatever outlives a
 * build has to go by the name and not by the number.
 */
#pragma once
// The id of every entry, button and context-menu entry of the main window, written once here:
// the enum and the names both come from this list. Each entry pairs the id, named for what the
// command does, with the object name its entry or button carries. Menus, toolbars, tests and
// stored settings know the entries by that name, so it stays as it is even where it reads
// oddly; a toolbar button's id ends in Button, a context-menu entry's begins with Context.

#include <cstddef>

// clang-format off
#define TAGWRIGHT_COMMAND_IDS(X) \
    /* File menu */ \
    X(New,                        FileNewItem) \
    X(Open,                       FileOpenItem) \
    X(Save,                       FileSaveItem) \
    X(SaveAs,                     FileSaveAsItem) \
    X(SaveAsAscii,                ASCIITextspeichern1) \
    X(SaveAsUtf8,                 Utf8speichern1) \
    X(MoveBackupFiles,            Deletebackupfiles1) \
    X(ShowInBrowser,              Browser1) \
    X(Print,                      FilePrintItem) \
    X(Quit,                       FileExitItem) \
    X(ClearRecentFileList,        DelLast) \
    X(RecentFile1,                file11) \
    X(RecentFile2,                file21) \
    X(RecentFile3,                file31) \
    X(RecentFile4,                file41) \
    /* Edit menu */ \
    X(Undo,                       EditUndoItem) \
    X(SelectAll,                  Selectall1) \
    X(Cut,                        EditCutItem) \
    X(Copy,                       EditCopyItem) \
    X(Paste,                      EditPasteItem) \
    X(Find,                       Find1) \
    X(FindNext,                   Findnext1) \
    X(Replace,                    Replace1) \
    X(FindInFiles,                MultiReplace1) \
    X(GoToLine,                   GoToLine1) \
    X(RemoveLineFeeds,            NoLineFeed1) \
    X(InsertLineFeeds,            InsertLineFeeds1) \
    X(RemoveHyphenation,          RemoveHyphenation1) \
    X(ToLowercase,                UppertoLower1) \
    X(ToUppercase,                LowertoUpper1) \
    /* HTML menu */ \
    X(InsertDiv,                  Div1) \
    X(InsertSpan,                 Span1) \
    X(InsertScript,               Script1) \
    X(InsertLink,                 Link1) \
    X(InsertImage,                Image1) \
    X(InsertColor,                Color1) \
    X(InsertLineBreak,            Linebreak1) \
    X(InsertStyle,                Font2) \
    X(InsertHorizontalLine,       Horizontalline1) \
    X(ChangeDocumentType,         Doctype1) \
    X(InsertObject,               Object1) \
    X(InsertForm,                 Form1) \
    X(InsertPushButton,           Button1) \
    X(InsertInputBox,             Inputbox1) \
    X(InsertTextArea,             Textarea1) \
    X(InsertRadioButton,          Radiobutton1) \
    X(InsertCheckBox,             CheckBox1) \
    X(InsertSelectBox,            Selectbox1) \
    X(InsertDropDownList,         Dropdownlist1) \
    X(InsertInlineFrame,          iFrame1) \
    X(NewFrameset,                Frameset1) \
    X(InsertTable,                Table1) \
    X(InsertTableRow,             InsertRow1) \
    X(InsertTableCell,            InsertColumn1) \
    X(MergeTableCells,            Mergecells1) \
    X(SplitTableCell,             Splitcell1) \
    X(InsertFont,                 Font3) \
    X(Bold,                       bold1) \
    X(Italic,                     italic1) \
    X(Underline,                  underline1) \
    X(Superscript,                Sup1) \
    X(Subscript,                  Sub1) \
    X(UnorderedList,              bulletlist1) \
    X(OrderedList,                OrderedList1) \
    X(Heading1,                   h11) \
    X(Heading2,                   h21) \
    X(Heading3,                   h31) \
    X(Heading4,                   h41) \
    X(Heading5,                   h51) \
    X(Heading6,                   h61) \
    X(RemoveFontFormat,           RemoveFormat1) \
    X(ReplaceSpecialCharacters,   Replace3) \
    X(MakeCharacterReference,     MakeEntitie1) \
    X(CheckHtml,                  Paragraph1) \
    X(CheckSeo,                   SEOCheck1) \
    X(MakeJavaScriptString,       MakeStringVariable1) \
    X(WrapInComment,              Kommentar1) \
    X(InsertSpecialCharacter,     Sonderzeichen1) \
    X(FilterText,                 FilterText1) \
    /* Extra menu */ \
    X(LanguageEnglish,            Englisch1) \
    X(LanguageGerman,             Deutsch1) \
    X(Settings,                   Settings2) \
    X(CheckForUpdates,            NachUpdatesuchen1) \
    X(Ftp,                        FTP1) \
    X(OpenBasicEditor,            Startsimpletexteditor1) \
    X(OpenOwnWebsite,             Registrierung1) \
    X(SitemapGenerator,           SitemapGenerator1) \
    X(ChooseSiteFolder,           SiteFolder1) \
    X(ShowSiteFiles,              SiteDock1) \
    X(CheckInBrowser,             MenKontroll) \
    X(EditInBrowser,              MenEdit) \
    X(SessionRestore,             SessionRestore) \
    X(ColorPicker,                ColorPicker1) \
    /* Help menu */ \
    X(HelpContents,               Help1) \
    X(About,                      HelpAboutItem) \
    X(HtmlReference,              HTMLRef) \
    X(Tutorial,                   OnlineTutorialTagwright1) \
    /* upper toolbar */ \
    X(NewButton,                  ToolButton1) \
    X(OpenButton,                 OpenButton) \
    X(SaveButton,                 SaveButton) \
    X(ReloadButton,               ButtonReload) \
    X(PrintButton,                PrintButton) \
    X(WordWrapButton,             ToolButton3) \
    X(BoldButton,                 BoldButton) \
    X(ItalicButton,               ItalicButton) \
    X(UnderlineButton,            UnderlineButton) \
    X(StrikeThroughButton,        ToolButton7) \
    X(UnorderedListButton,        BulletsButton) \
    X(OrderedListButton,          ToolButton4) \
    X(AlignLeftButton,            LeftAlign) \
    X(AlignCenterButton,          CenterAlign) \
    X(AlignJustifyButton,         ButtonJustify) \
    X(AlignRightButton,           RightAlign) \
    X(IndentButton,               ToolButtonIndent) \
    X(InsertLineBreakButton,      ToolButtonMulti) \
    X(InsertStyleButton,          ToolButtonStyle) \
    X(SuperscriptButton,          ToolButtonSup) \
    X(SubscriptButton,            ToolButtonSub) \
    X(InsertHorizontalLineButton, ToolButtonLine) \
    X(InsertLinkButton,           ToolButtonLink) \
    X(InsertImageButton,          ToolButtonImage) \
    X(InsertColorButton,          ToolButtonColor) \
    X(RemoveFontFormatButton,     ToolButtonRemoveF) \
    X(InsertFontButton,           ToolButtonFont) \
    X(FtpButton,                  ToolButtonFtp) \
    /* lower toolbar */ \
    X(SelectTableCellButton,      ToolButton8) \
    X(SelectTableRowButton,       ToolButton11) \
    X(SelectTableButton,          ToolButton12) \
    X(SelectDivButton,            ToolButtonShowDiv) \
    X(SelectFormButton,           ToolButton19) \
    X(InsertTableButton,          ToolButtonInsTable) \
    X(DeleteTableButton,          ToolButtonDelTable) \
    X(InsertTableRowButton,       ToolButtonInsRow) \
    X(DeleteTableRowButton,       ToolButtonDelRow) \
    X(InsertTableCellButton,      ToolButtonInsTD) \
    X(DeleteTableCellButton,      ToolButtonDelTD) \
    X(MergeTableCellsButton,      ToolButtonMerge) \
    X(SplitTableCellButton,       ToolButtonSplit) \
    X(InsertFormButton,           ToolButtonForm) \
    X(InsertInputBoxButton,       ToolButtonInput) \
    X(InsertPasswordInputButton,  ToolButtonPassword) \
    X(InsertFileUploadButton,     ToolButtonUpload) \
    X(InsertHiddenInputButton,    ToolButtonHidden) \
    X(InsertTextAreaButton,       ToolButtonArea) \
    X(InsertSelectBoxButton,      ToolButtonList) \
    X(InsertDropDownListButton,   ToolButtonDropdown) \
    X(InsertPushButtonButton,     ToolButtonButton) \
    X(InsertRadioButtonButton,    ToolButtonRadio) \
    X(InsertCheckBoxButton,       ToolButtonCheck) \
    X(ShowInBrowserButton,        ToolButtonBrowser) \
    X(FindButton,                 ToolButtonFind) \
    X(EditInBrowserButton,        ToolButtonEditb) \
    /* editor's context menu */ \
    X(ContextUndo,                Rckgngig1) \
    X(ContextCopy,                Kopieren2) \
    X(ContextCut,                 Ausschneiden1) \
    X(ContextPaste,               Einfgen1) \
    X(ContextFind,                Suchen1) \
    X(ContextFindNext,            Weitersuchen1) \
    X(ContextReplace,             Ersetzen1) \
    X(SetBookmark,                Bookmark1) \
    X(GoToBookmark,               GotoBookmark1) \
    X(DeleteBookmarks,            DeleteBookmark1)
// clang-format on

enum class CommandId {
// Takes the first half of each pair and drops the object name. No enumerator is given a value, so
// they count up from 0 without gaps: New is 0, Open 1, Save 2, and after the eleven entries from
// New to ClearRecentFileList, RecentFile1 is 11. The helper has to be undefined after its use,
// because the next expansion defines the same macro name with another body, which the preprocessor
// does not accept while the old one stands.
#define TAGWRIGHT_COMMAND_ID(id, name) id,
    // An id listed twice stops the build here as a repeated enumerator. An object name listed
    // twice does not, since the names are only strings, so a new row's name has to be checked
    // against the others by hand. The group headings inside the list are block comments for a
    // reason: its lines are joined by backslashes before comments are removed, so a heading begun
    // with two slashes would swallow all the rows after it.
    TAGWRIGHT_COMMAND_IDS(TAGWRIGHT_COMMAND_ID)
#undef TAGWRIGHT_COMMAND_ID
};

// Each row adds one to the leading 0, so a list of three rows would read 0 +1 +1 +1 and give 3.
// The result is one more than the largest id value, which is just the size an array needs to have
// a slot for each id; CommandRegistry sizes its array with it. Counting this way keeps the enum
// free of a closing value that would be no command and could be passed to commandName() by
// mistake.
inline constexpr std::size_t commandIdCount = 0
#define TAGWRIGHT_COMMAND_ID(id, name) +1
    TAGWRIGHT_COMMAND_IDS(TAGWRIGHT_COMMAND_ID)
#undef TAGWRIGHT_COMMAND_ID
    ;

// The object name of the entry or button ("FileNewItem", "BoldButton").
constexpr const char* commandName(CommandId id) {
    // The second half of each pair becomes a string literal, spelled exactly as in the list: New
    // puts "FileNewItem" at index 0 and Open puts "FileOpenItem" at index 1. The array itself is
    // local to the call, but the literals it points to last for the whole run, so the pointer
    // handed back stays valid and the caller has nothing to free.
    constexpr const char* names[] = {
#define TAGWRIGHT_COMMAND_ID(id, name) #name,
        TAGWRIGHT_COMMAND_IDS(TAGWRIGHT_COMMAND_ID)
#undef TAGWRIGHT_COMMAND_ID
    };
    // The id is used as the index without a range check, so it has to be one of the enumerators
    // and not a number cast to the type. Save, for example, has the value 2 and yields
    // "FileSaveItem". The cast is needed because a scoped enum does not turn into a number by
    // itself.
    return names[static_cast<std::size_t>(id)];
}
