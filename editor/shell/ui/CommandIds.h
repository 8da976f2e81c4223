#pragma once
// The id of every entry, button and context-menu entry of the main window. Each id is the
// object name its entry and button carry (menus, toolbars, tests and stored settings know
// them by it), written once here: the enum and the names both come from this list.

#include <cstddef>

// clang-format off
#define TAGWRIGHT_COMMAND_IDS(X) \
    X(FileNewItem) X(FileOpenItem) X(FileSaveItem) X(FileSaveAsItem) X(ASCIITextspeichern1) \
    X(Utf8speichern1) X(Deletebackupfiles1) X(Browser1) X(FilePrintItem) X(FileExitItem) X(DelLast) \
    X(file11) X(file21) X(file31) X(file41) X(EditUndoItem) X(Selectall1) X(EditCutItem) \
    X(EditCopyItem) X(EditPasteItem) X(Find1) X(Findnext1) X(Replace1) X(MultiReplace1) X(GoToLine1) \
    X(NoLineFeed1) X(InsertLineFeeds1) X(RemoveHyphenation1) X(UppertoLower1) X(LowertoUpper1) \
    X(Div1) X(Span1) X(Script1) X(Link1) X(Image1) X(Color1) X(Linebreak1) X(Font2) \
    X(Horizontalline1) X(Doctype1) X(Object1) X(Form1) X(Button1) X(Inputbox1) X(Textarea1) \
    X(Radiobutton1) X(CheckBox1) X(Selectbox1) X(Dropdownlist1) X(iFrame1) X(Frameset1) X(Table1) \
    X(InsertRow1) X(InsertColumn1) X(Mergecells1) X(Splitcell1) X(Font3) X(bold1) X(italic1) \
    X(underline1) X(Sup1) X(Sub1) X(bulletlist1) X(OrderedList1) X(h11) X(h21) X(h31) X(h41) X(h51) \
    X(h61) X(RemoveFormat1) X(Replace3) X(MakeEntitie1) X(Paragraph1) X(SEOCheck1) \
    X(MakeStringVariable1) X(Kommentar1) X(Sonderzeichen1) X(FilterText1) X(Englisch1) X(Deutsch1) \
    X(Settings2) X(NachUpdatesuchen1) X(FTP1) X(Startsimpletexteditor1) X(Registrierung1) \
    X(SitemapGenerator1) X(SiteFolder1) X(SiteDock1) X(MenKontroll) X(MenEdit) X(SessionRestore) \
    X(ColorPicker1) X(Help1) X(HelpAboutItem) X(HTMLRef) X(OnlineTutorialTagwright1) X(ToolButton1) \
    X(OpenButton) X(SaveButton) X(ButtonReload) X(PrintButton) X(ToolButton3) X(BoldButton) \
    X(ItalicButton) X(UnderlineButton) X(ToolButton7) X(BulletsButton) X(ToolButton4) X(LeftAlign) \
    X(CenterAlign) X(ButtonJustify) X(RightAlign) X(ToolButtonIndent) X(ToolButtonMulti) \
    X(ToolButtonStyle) X(ToolButtonSup) X(ToolButtonSub) X(ToolButtonLine) X(ToolButtonLink) \
    X(ToolButtonImage) X(ToolButtonColor) X(ToolButtonRemoveF) X(ToolButtonFont) X(ToolButtonFtp) \
    X(ToolButton8) X(ToolButton11) X(ToolButton12) X(ToolButtonShowDiv) X(ToolButton19) \
    X(ToolButtonInsTable) X(ToolButtonDelTable) X(ToolButtonInsRow) X(ToolButtonDelRow) \
    X(ToolButtonInsTD) X(ToolButtonDelTD) X(ToolButtonMerge) X(ToolButtonSplit) X(ToolButtonForm) \
    X(ToolButtonInput) X(ToolButtonPassword) X(ToolButtonUpload) X(ToolButtonHidden) \
    X(ToolButtonArea) X(ToolButtonList) X(ToolButtonDropdown) X(ToolButtonButton) X(ToolButtonRadio) \
    X(ToolButtonCheck) X(ToolButtonBrowser) X(ToolButtonFind) X(ToolButtonEditb) X(Rckgngig1) \
    X(Kopieren2) X(Ausschneiden1) X(Einfgen1) X(Suchen1) X(Weitersuchen1) X(Ersetzen1) X(Bookmark1) \
    X(GotoBookmark1) X(DeleteBookmark1)
// clang-format on

enum class CommandId {
#define TAGWRIGHT_COMMAND_ID(name) name,
    TAGWRIGHT_COMMAND_IDS(TAGWRIGHT_COMMAND_ID)
#undef TAGWRIGHT_COMMAND_ID
};

inline constexpr std::size_t commandIdCount = 0
#define TAGWRIGHT_COMMAND_ID(name) +1
    TAGWRIGHT_COMMAND_IDS(TAGWRIGHT_COMMAND_ID)
#undef TAGWRIGHT_COMMAND_ID
    ;

// The object name of the entry or button ("FileNewItem", "BoldButton").
constexpr const char* commandName(CommandId id) {
    constexpr const char* names[] = {
#define TAGWRIGHT_COMMAND_ID(name) #name,
        TAGWRIGHT_COMMAND_IDS(TAGWRIGHT_COMMAND_ID)
#undef TAGWRIGHT_COMMAND_ID
    };
    return names[static_cast<std::size_t>(id)];
}
