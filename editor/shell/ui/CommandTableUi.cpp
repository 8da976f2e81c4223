#include "shell/ui/CommandTable.h"

#include "Translations.h"
#include "checks/ui/CheckWiringUi.h"
#include "checks/ui/SeoWiringUi.h"
#include "commands/core/MarkupCommands.h"
#include "commands/core/SearchCommands.h"
#include "commands/ui/DocumentTypeDialog.h"
#include "dialogs/ui/DialogsWiringUi.h"
#include "dialogs/ui/FormsWiringUi.h"
#include "dialogs/ui/FramesWiringUi.h"
#include "dialogs/ui/ImageWiringUi.h"
#include "dialogs/ui/LinkObjectWiringUi.h"
#include "shell/core/BackupFiles.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/ui/OutsideWiringUi.h"
#include "shell/ui/OutsideWorldUi.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/WiringUi.h"
#include "sitetools/ui/FindFilesWiringUi.h"
#include "sitetools/core/FtpLaunch.h"
#include "sitetools/ui/SiteDockUi.h"
#include "sitetools/ui/SitemapWiringUi.h"
#include "tables/core/TableRoutines.h"
#include "tables/ui/TablesWiringUi.h"

#include <QAction>

using namespace CommandFlag;

namespace {

// A routine of the editing logic that needs the document in its view and nothing else.
template <void (*Routine)(EditorBuffer&)> void onBuffer(const CommandContext& c) {
    Routine(c.buffer);
}

// A command of the main window itself.
template <void (MainWindow::*Method)()> void onWindow(const CommandContext& c) {
    (c.window.*Method)();
}

void fileNew(const CommandContext& c) {
    c.window.newDocument();
}
void fileSave(const CommandContext& c) {
    c.window.saveDocument();
}
void fileSaveAs(const CommandContext& c) {
    c.window.saveDocumentAs();
}
void moveBackupFiles(const CommandContext& c) {
    moveBackupFilesAndReport(c.window.documentPath);
}

void editUndo(const CommandContext& c) {
    c.buffer.undo();
}
void editCut(const CommandContext& c) {
    c.buffer.cut();
}
void editCopy(const CommandContext& c) {
    c.buffer.copy();
}
void editPaste(const CommandContext& c) {
    c.buffer.paste();
}
void editSelectAll(const CommandContext& c) {
    c.buffer.selectAll();
}

// The check-style buttons never stay pressed, whichever entry ran their code.
void releaseButton(const CommandContext& c, const char* button) {
    if (QAction* a = c.window.action(QString::fromLatin1(button))) a->setChecked(false);
}
void makeBold(const CommandContext& c) {
    wrapInBold(c.buffer);
    releaseButton(c, "BoldButton");
}
void makeItalic(const CommandContext& c) {
    wrapInItalic(c.buffer);
    releaseButton(c, "ItalicButton");
}
// Argument 1: struck through instead of underlined.
void makeUnderlined(const CommandContext& c) {
    wrapInUnderline(c.buffer, c.argument == 1);
    releaseButton(c, "UnderlineButton");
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
void changeDocumentType(const CommandContext& c) {
    ::changeDocumentType(c.buffer, c.window.docTypeDialog());
}

// Argument: the bookmark's number.
void setBookmarkNumber(const CommandContext& c) {
    setBookmarkAtCaret(c.buffer, c.argument);
}
void goToBookmarkNumber(const CommandContext& c) {
    goToBookmark(c.buffer, c.argument);
}

void showUpdatePage(const CommandContext&) {
    openUpdatePage(uiLanguage());
}
void showHtmlReference(const CommandContext&) {
    openHtmlReference(uiLanguage());
}
void showTutorial(const CommandContext&) {
    openTutorial(uiLanguage());
}
void showOwnWebsite(const CommandContext& c) {
    openOwnWebsite(c.window.settings.ownWebSite);
}
void showHelpContents(const CommandContext&) {
    showHelp(0);
}
void startFtpClient(const CommandContext& c) {
    launchFtpClient(c.window.settings);
}

// clang-format off
const QList<CommandRow> kRows = {
    // File
    {"FileNewItem", fileNew, 0, "File", nullptr, 132, nullptr, -1, "Ctrl+N", "new", 0},
    {"FileOpenItem", onWindow<&MainWindow::openDocument>, 0, "File", nullptr, 133, nullptr, -1, "Ctrl+O", "open", 0},
    {"FileSaveItem", fileSave, 0, "File", nullptr, 134, nullptr, -1, "Ctrl+S", "save", 0},
    {"FileSaveAsItem", fileSaveAs, 0, "File", nullptr, 135, nullptr, -1, nullptr, "saveas", 0},
    {"ASCIITextspeichern1", onWindow<&MainWindow::saveAsAscii>, 0, "File", nullptr, 136, nullptr, -1, nullptr, nullptr, Separator},
    {"Utf8speichern1", onWindow<&MainWindow::saveAsUtf8>, 0, "File", nullptr, 137, nullptr, -1, nullptr, nullptr, 0},
    {"Deletebackupfiles1", moveBackupFiles, 0, "File", nullptr, 138, nullptr, -1, nullptr, nullptr, Separator},
    {"Browser1", showPageInBrowser, 0, "File", QT_TRANSLATE_NOOP("CommandTable", "Browser.."), -1, nullptr, -1, "F2", "browser", 0},
    {"FilePrintItem", onWindow<&MainWindow::printWithDialog>, 0, "File", nullptr, 140, nullptr, -1, "Ctrl+P", "print", 0},
    {"FileExitItem", onWindow<&MainWindow::exitEditor>, 0, "File", nullptr, 141, nullptr, -1, "Alt+X", nullptr, Separator},
    {"DelLast", clearRecentFiles, 0, "File", nullptr, 214, nullptr, -1, nullptr, nullptr, Hidden | Separator},
    {"file11", openRecentFile, 0, "File", nullptr, -1, nullptr, -1, nullptr, nullptr, Hidden},
    {"file21", openRecentFile, 1, "File", nullptr, -1, nullptr, -1, nullptr, nullptr, Hidden},
    {"file31", openRecentFile, 2, "File", nullptr, -1, nullptr, -1, nullptr, nullptr, Hidden},
    {"file41", openRecentFile, 3, "File", nullptr, -1, nullptr, -1, nullptr, nullptr, Hidden},

    // Edit
    {"EditUndoItem", editUndo, 0, "Edit", nullptr, 142, nullptr, -1, nullptr, "undo", NoUndoStep},
    {"Selectall1", editSelectAll, 0, "Edit", nullptr, 143, nullptr, -1, nullptr, nullptr, 0},
    {"EditCutItem", editCut, 0, "Edit", nullptr, 144, nullptr, -1, nullptr, "cut", 0},
    {"EditCopyItem", editCopy, 0, "Edit", nullptr, 145, nullptr, -1, nullptr, "copy", 0},
    {"EditPasteItem", editPaste, 0, "Edit", nullptr, 146, nullptr, -1, nullptr, "paste", 0},
    {"Find1", showFindDialog, 0, "Edit", nullptr, 147, nullptr, -1, "Ctrl+F", "find", Separator},
    {"Findnext1", findAgain, 0, "Edit", nullptr, 148, nullptr, -1, "F3", nullptr, 0},
    {"Replace1", showReplaceDialog, 0, "Edit", nullptr, 149, nullptr, -1, "Ctrl+R", nullptr, 0},
    {"MultiReplace1", showFindInFiles, 0, "Edit", nullptr, 150, nullptr, -1, "Ctrl+M", nullptr, 0},
    {"GoToLine1", onBuffer<goToLine>, 0, "Edit", nullptr, 151, nullptr, -1, "Ctrl+G", nullptr, 0},
    {"NoLineFeed1", onBuffer<removeLineBreaksInDocument>, 0, "Edit", nullptr, 152, nullptr, -1, nullptr, nullptr, Separator},
    {"InsertLineFeeds1", onBuffer<insertLineBreaksInDocument>, 0, "Edit", nullptr, 153, nullptr, -1, nullptr, nullptr, 0},
    {"RemoveHyphenation1", removeHyphenationOfDocument, 0, "Edit", nullptr, 154, nullptr, -1, nullptr, nullptr, 0},
    {"UppertoLower1", onBuffer<convertUpperToLower>, 0, "Edit", nullptr, 155, nullptr, -1, "Ctrl+U", nullptr, 0},
    {"LowertoUpper1", onBuffer<convertLowerToUpper>, 0, "Edit", nullptr, 156, nullptr, -1, "Ctrl+L", nullptr, 0},

    // HTML
    {"Div1", wrapInDivision, 0, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Div"), -1, nullptr, -1, "Ctrl+Alt+D", nullptr, 0},
    {"Span1", wrapInDivision, 1, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Span"), -1, nullptr, -1, "Ctrl+Alt+A", nullptr, 0},
    {"Script1", onBuffer<insertScriptBlock>, 0, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Script"), -1, nullptr, -1, "Ctrl+Alt+C", nullptr, 0},
    {"Link1", insertLink, 0, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Link..."), -1, nullptr, -1, "Ctrl+Alt+L", nullptr, Separator},
    {"Image1", insertImage, 0, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Image..."), -1, nullptr, -1, "Ctrl+Alt+M", nullptr, 0},
    {"Color1", onBuffer<insertChosenColor>, 0, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Color..."), -1, nullptr, -1, nullptr, nullptr, 0},
    {"Linebreak1", onBuffer<insertLineBreak>, 0, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Linebreak"), -1, nullptr, -1, "Ctrl+Alt+K", nullptr, 0},
    {"Font2", insertStyle, 0, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Style..."), -1, nullptr, -1, "Ctrl+Alt+Y", nullptr, 0},
    {"Horizontalline1", onBuffer<insertHorizontalLine>, 0, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Horizontal line"), -1, nullptr, -1, "Ctrl+Alt+H", nullptr, 0},
    {"Doctype1", changeDocumentType, 0, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Doctype"), -1, nullptr, -1, "Ctrl+Alt+T", nullptr, 0},
    {"Object1", insertObject, 0, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Object..."), -1, nullptr, -1, nullptr, nullptr, 0},
    {"Form1", insertForm, 0, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Form"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"Button1", insertInputControl, 7, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Button"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"Inputbox1", insertInputControl, 4, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Inputbox"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"Textarea1", insertInputControl, 8, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Textarea"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"Radiobutton1", insertInputControl, 5, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Radiobutton"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"CheckBox1", insertInputControl, 6, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "CheckBox"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"Selectbox1", onBuffer<insertSelectList>, 0, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Selectbox"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"Dropdownlist1", onBuffer<insertDropDownList>, 0, "HTML/Forms...", QT_TRANSLATE_NOOP("CommandTable", "Drop down list"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"iFrame1", insertInlineFrame, 0, "HTML/Frames...", QT_TRANSLATE_NOOP("CommandTable", "iFrame"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"Frameset1", newFrameset, 0, "HTML/Frames...", QT_TRANSLATE_NOOP("CommandTable", "Frameset"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"Table1", insertNewTable, 0, "HTML/Table...", nullptr, 157, nullptr, -1, nullptr, nullptr, 0},
    {"InsertRow1", insertTableRow, 0, "HTML/Table...", nullptr, 158, nullptr, -1, nullptr, nullptr, 0},
    {"InsertColumn1", insertTableCell, 0, "HTML/Table...", nullptr, 159, nullptr, -1, nullptr, nullptr, 0},
    {"Mergecells1", onBuffer<mergeTableCells>, 0, "HTML/Table...", nullptr, 160, nullptr, -1, nullptr, nullptr, 0},
    {"Splitcell1", splitTableCell, 0, "HTML/Table...", nullptr, 161, nullptr, -1, nullptr, nullptr, 0},
    {"Font3", onBuffer<wrapInChosenFont>, 0, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Font..."), -1, nullptr, -1, "Ctrl+Alt+F", nullptr, 0},
    {"bold1", makeBold, 0, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Bold"), -1, nullptr, -1, "Ctrl+Alt+B", nullptr, 0},
    {"italic1", makeItalic, 0, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Italic"), -1, nullptr, -1, "Ctrl+Alt+I", nullptr, 0},
    {"underline1", makeUnderlined, 0, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Underline"), -1, nullptr, -1, "Ctrl+Alt+U", nullptr, 0},
    {"Sup1", onBuffer<wrapInSuperscript>, 0, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Sup"), -1, nullptr, -1, "Ctrl+Alt+P", nullptr, 0},
    {"Sub1", onBuffer<wrapInSubscript>, 0, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Sub"), -1, nullptr, -1, "Ctrl+Alt+S", nullptr, 0},
    {"bulletlist1", makeList, 0, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Unordered List"), -1, nullptr, -1, "Ctrl+Alt+N", nullptr, 0},
    {"OrderedList1", makeList, 1, "HTML/Format", QT_TRANSLATE_NOOP("CommandTable", "Ordered List"), -1, nullptr, -1, "Ctrl+Alt+O", nullptr, 0},
    {"h11", makeHeading, 1, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h1"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"h21", makeHeading, 2, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h2"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"h31", makeHeading, 3, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h3"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"h41", makeHeading, 4, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h4"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"h51", makeHeading, 5, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h5"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"h61", makeHeading, 6, "HTML/Format/Headline", QT_TRANSLATE_NOOP("CommandTable", "h6"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"RemoveFormat1", onBuffer<removeFormattingAtCaret>, 0, "HTML", nullptr, 164, nullptr, -1, nullptr, nullptr, Separator},
    {"Replace3", onBuffer<replaceSpecialLettersWithEntities>, 0, "HTML", nullptr, 165, nullptr, -1, nullptr, nullptr, 0},
    {"MakeEntitie1", onBuffer<makeCharacterReference>, 0, "HTML", nullptr, 166, nullptr, -1, nullptr, nullptr, 0},
    {"Paragraph1", runHtmlCheck, 0, "HTML", nullptr, 167, nullptr, -1, nullptr, nullptr, 0},
    {"SEOCheck1", runSeoCheck, 0, "HTML", QT_TRANSLATE_NOOP("CommandTable", "SEO Check"), -1, nullptr, -1, nullptr, nullptr, Hidden},
    {"MakeStringVariable1", onBuffer<makeJavaScriptStringVariable>, 0, "HTML", nullptr, 168, nullptr, -1, nullptr, nullptr, 0},
    {"Kommentar1", onBuffer<wrapInComment>, 0, "HTML", nullptr, 207, nullptr, -1, nullptr, nullptr, 0},
    {"Sonderzeichen1", insertSpecialCharacter, 0, "HTML", nullptr, 208, nullptr, -1, nullptr, nullptr, 0},
    {"FilterText1", showPageText, 0, "HTML", QT_TRANSLATE_NOOP("CommandTable", "Filter Text"), -1, nullptr, -1, nullptr, nullptr, 0},

    // Extra
    {"Englisch1", onWindow<&MainWindow::switchToEnglish>, 0, "Extra/Sprache", nullptr, 180, nullptr, -1, nullptr, nullptr, Checkable},
    {"Deutsch1", onWindow<&MainWindow::switchToGerman>, 0, "Extra/Sprache", nullptr, 181, nullptr, -1, nullptr, nullptr, Checkable},
    {"Settings2", onWindow<&MainWindow::showSettings>, 0, "Extra", nullptr, 182, nullptr, -1, nullptr, nullptr, 0},
    {"NachUpdatesuchen1", showUpdatePage, 0, "Extra", nullptr, 183, nullptr, -1, nullptr, nullptr, 0},
    {"FTP1", startFtpClient, 0, "Extra", nullptr, 184, nullptr, -1, "F5", nullptr, 0},
    {"Startsimpletexteditor1", showTextWindow, 0, "Extra", nullptr, 185, nullptr, -1, "F6", nullptr, 0},
    {"Registrierung1", showOwnWebsite, 0, "Extra", nullptr, 186, nullptr, -1, nullptr, nullptr, 0},
    {"SitemapGenerator1", showSitemapGenerator, 0, "Extra", QT_TRANSLATE_NOOP("CommandTable", "Sitemap Generator"), -1, nullptr, -1, nullptr, nullptr, 0},
    {"SiteFolder1", chooseSiteFolder, 0, "Extra", QT_TRANSLATE_NOOP("CommandTable", "Choose site folder..."), -1, nullptr, -1, nullptr, nullptr, Separator},
    {"SiteDock1", toggleSiteDock, 0, "Extra", QT_TRANSLATE_NOOP("CommandTable", "Site files"), -1, nullptr, -1, "Ctrl+Shift+E", nullptr, Checkable},
    {"MenKontroll", showPageInBrowser, 0, "Extra", nullptr, 220, nullptr, -1, nullptr, nullptr, Separator},
    {"MenEdit", editInBrowser, 0, "Extra", nullptr, 221, nullptr, -1, nullptr, nullptr, 0},
    {"SessionRestore", onWindow<&MainWindow::toggleSessionRestore>, 0, "Extra", QT_TRANSLATE_NOOP("CommandTable", "Reopen the open documents at start"), -1, nullptr, -1, nullptr, nullptr, Checkable | Separator},
    {"ColorPicker1", startColorPicker, 0, "Extra", QT_TRANSLATE_NOOP("CommandTable", "ColorPicker"), -1, nullptr, -1, nullptr, nullptr, Hidden},

    // Help
    {"Help1", showHelpContents, 0, "Help", nullptr, 187, nullptr, -1, nullptr, "help", 0},
    {"HelpAboutItem", showAbout, 0, "Help", nullptr, 188, nullptr, -1, nullptr, nullptr, 0},
    {"HTMLRef", showHtmlReference, 0, "Help", QT_TRANSLATE_NOOP("CommandTable", "HTML reference"), -1, nullptr, -1, nullptr, nullptr, Separator},
    {"OnlineTutorialTagwright1", showTutorial, 0, "Help", QT_TRANSLATE_NOOP("CommandTable", "Tutorial"), -1, nullptr, -1, nullptr, nullptr, 0},

    // Upper toolbar
    {"ToolButton1", fileNew, 0, "@Standard", nullptr, -1, nullptr, 56, nullptr, "new", 0},
    {"OpenButton", onWindow<&MainWindow::openDocument>, 0, "@Standard", nullptr, -1, nullptr, 57, nullptr, "open", 0},
    {"SaveButton", fileSave, 0, "@Standard", nullptr, -1, nullptr, 58, nullptr, "save", 0},
    {"ButtonReload", onWindow<&MainWindow::reloadFromDisk>, 0, "@Standard", nullptr, -1, nullptr, 217, nullptr, "reload", 0},
    {"PrintButton", onWindow<&MainWindow::printWithDialog>, 0, "@Standard", nullptr, -1, nullptr, 59, nullptr, "print", 0},
    {"ToolButton3", onWindow<&MainWindow::toggleWordWrap>, 0, "@Standard", nullptr, -1, nullptr, 64, nullptr, "wrap-off", Separator},
    {"BoldButton", makeBold, 0, "@Standard", nullptr, -1, nullptr, 65, nullptr, "bold", Checkable | Separator},
    {"ItalicButton", makeItalic, 0, "@Standard", nullptr, -1, nullptr, 66, nullptr, "italic", Checkable},
    {"UnderlineButton", makeUnderlined, 0, "@Standard", nullptr, -1, nullptr, 67, nullptr, "underline", Checkable},
    {"ToolButton7", makeUnderlined, 1, "@Standard", nullptr, -1, nullptr, 68, nullptr, "strike", 0},
    {"BulletsButton", makeList, 0, "@Standard", nullptr, -1, nullptr, 69, nullptr, "list-unordered", Separator},
    {"ToolButton4", makeList, 1, "@Standard", nullptr, -1, nullptr, 70, nullptr, "list-ordered", 0},
    {"LeftAlign", alignText, 0, "@Standard", nullptr, -1, nullptr, 71, nullptr, "align-left", Separator},
    {"CenterAlign", alignText, 3, "@Standard", nullptr, -1, nullptr, 72, nullptr, "align-center", 0},
    {"ButtonJustify", alignText, 2, "@Standard", nullptr, -1, nullptr, 73, nullptr, "align-justify", 0},
    {"RightAlign", alignText, 1, "@Standard", nullptr, -1, nullptr, 74, nullptr, "align-right", 0},
    {"ToolButtonIndent", onBuffer<indentSelection>, 0, "@Standard", nullptr, -1, nullptr, 75, nullptr, "indent", Separator},
    {"ToolButtonMulti", onBuffer<insertLineBreak>, 0, "@Standard", nullptr, -1, nullptr, 89, nullptr, "linebreak", 0},
    {"ToolButtonStyle", insertStyle, 0, "@Standard", nullptr, -1, nullptr, 90, nullptr, "style", 0},
    {"ToolButtonSup", onBuffer<wrapInSuperscript>, 0, "@Standard", nullptr, -1, nullptr, 91, nullptr, "sup", Separator},
    {"ToolButtonSub", onBuffer<wrapInSubscript>, 0, "@Standard", nullptr, -1, nullptr, 92, nullptr, "sub", 0},
    {"ToolButtonLine", onBuffer<insertHorizontalLine>, 0, "@Standard", nullptr, -1, nullptr, 93, nullptr, "hline", 0},
    {"ToolButtonLink", insertLink, 0, "@Standard", nullptr, -1, nullptr, 96, nullptr, "link", Separator},
    {"ToolButtonImage", insertImage, 0, "@Standard", nullptr, -1, nullptr, 97, nullptr, "image", 0},
    {"ToolButtonColor", onBuffer<insertChosenColor>, 0, "@Standard", nullptr, -1, nullptr, 94, nullptr, "color", 0},
    {"ToolButtonRemoveF", onBuffer<removeFormattingAtCaret>, 0, "@Standard", nullptr, -1, nullptr, 95, nullptr, "remove-format", Separator},
    {"ToolButtonFont", onBuffer<wrapInChosenFont>, 0, "@Standard", nullptr, -1, nullptr, 98, nullptr, "font", 0},
    {"ToolButtonFtp", startFtpClient, 0, "@Standard", nullptr, -1, nullptr, 184, nullptr, "ftp", Separator},

    // Lower toolbar
    {"ToolButton8", onBuffer<selectTableCell>, 0, "@Lower", nullptr, -1, nullptr, 99, nullptr, "select-cell", 0},
    {"ToolButton11", onBuffer<selectTableRow>, 0, "@Lower", nullptr, -1, nullptr, 100, nullptr, "select-row", 0},
    {"ToolButton12", onBuffer<selectTable>, 0, "@Lower", nullptr, -1, nullptr, 101, nullptr, "select-table", 0},
    {"ToolButtonShowDiv", selectDivOrSpan, 0, "@Lower", nullptr, -1, QT_TRANSLATE_NOOP("CommandTable", "Select DIV/SPAN"), -1, nullptr, "select-div", 0},
    {"ToolButton19", onBuffer<selectForm>, 0, "@Lower", nullptr, -1, nullptr, 102, nullptr, "select-form", 0},
    {"ToolButtonInsTable", insertNewTable, 0, "@Lower", nullptr, -1, nullptr, 103, nullptr, "table-new", Separator},
    {"ToolButtonDelTable", onBuffer<deleteTable>, 0, "@Lower", nullptr, -1, nullptr, 104, nullptr, "table-delete", 0},
    {"ToolButtonInsRow", insertTableRow, 0, "@Lower", nullptr, -1, nullptr, 105, nullptr, "row-insert", 0},
    {"ToolButtonDelRow", onBuffer<deleteTableRow>, 0, "@Lower", nullptr, -1, nullptr, 106, nullptr, "row-delete", 0},
    {"ToolButtonInsTD", insertTableCell, 0, "@Lower", nullptr, -1, nullptr, 107, nullptr, "cell-insert", 0},
    {"ToolButtonDelTD", onBuffer<deleteTableCell>, 0, "@Lower", nullptr, -1, nullptr, 108, nullptr, "cell-delete", 0},
    {"ToolButtonMerge", onBuffer<mergeTableCells>, 0, "@Lower", nullptr, -1, nullptr, 109, nullptr, "cell-merge", 0},
    {"ToolButtonSplit", splitTableCell, 0, "@Lower", nullptr, -1, nullptr, 110, nullptr, "cell-split", 0},
    {"ToolButtonForm", insertForm, 0, "@Lower", nullptr, -1, nullptr, 113, nullptr, "form", Separator},
    {"ToolButtonInput", insertInputControl, 0, "@Lower", nullptr, -1, nullptr, 114, nullptr, "input-text", 0},
    {"ToolButtonPassword", insertInputControl, 1, "@Lower", nullptr, -1, nullptr, 115, nullptr, "input-password", 0},
    {"ToolButtonUpload", insertInputControl, 2, "@Lower", nullptr, -1, nullptr, 116, nullptr, "input-file", 0},
    {"ToolButtonHidden", insertInputControl, 3, "@Lower", nullptr, -1, nullptr, 117, nullptr, "input-hidden", 0},
    {"ToolButtonArea", insertInputControl, 8, "@Lower", nullptr, -1, nullptr, 118, nullptr, "textarea", 0},
    {"ToolButtonList", onBuffer<insertSelectList>, 0, "@Lower", nullptr, -1, nullptr, 119, nullptr, "selectbox", 0},
    {"ToolButtonDropdown", onBuffer<insertDropDownList>, 0, "@Lower", nullptr, -1, nullptr, 120, nullptr, "dropdown", 0},
    {"ToolButtonButton", insertInputControl, 7, "@Lower", nullptr, -1, nullptr, 121, nullptr, "button", 0},
    {"ToolButtonRadio", insertInputControl, 5, "@Lower", nullptr, -1, nullptr, 122, nullptr, "radio", 0},
    {"ToolButtonCheck", insertInputControl, 6, "@Lower", nullptr, -1, nullptr, 123, nullptr, "checkbox", 0},
    {"ToolButtonBrowser", showPageInBrowser, 0, "@Lower", nullptr, -1, nullptr, 86, nullptr, "browser", Separator, CommandMenu::BrowserChoice},
    {"ToolButtonFind", showFindDialog, 0, "@Lower", nullptr, -1, nullptr, 85, nullptr, "find", 0},
    {"ToolButtonEditb", editInBrowser, 0, "@Lower", nullptr, -1, nullptr, 218, nullptr, "edit-browser", 0},

    // The editor's context menu
    {"Rckgngig1", editUndo, 0, "#Editor", nullptr, 199, nullptr, -1, nullptr, nullptr, NoUndoStep},
    {"Kopieren2", editCopy, 0, "#Editor", nullptr, 200, nullptr, -1, nullptr, nullptr, 0},
    {"Ausschneiden1", editCut, 0, "#Editor", nullptr, 201, nullptr, -1, nullptr, nullptr, 0},
    {"Einfgen1", editPaste, 0, "#Editor", nullptr, 202, nullptr, -1, nullptr, nullptr, 0},
    {"Suchen1", showFindDialog, 0, "#Editor", nullptr, 203, nullptr, -1, nullptr, nullptr, Separator},
    {"Weitersuchen1", findAgain, 0, "#Editor", nullptr, 204, nullptr, -1, nullptr, nullptr, 0},
    {"Ersetzen1", showReplaceDialog, 0, "#Editor", nullptr, 205, nullptr, -1, nullptr, nullptr, 0},
    {"Bookmark1", setBookmarkNumber, 0, "#Editor", nullptr, 210, nullptr, -1, nullptr, nullptr, Separator, CommandMenu::Bookmarks, "SetBookmark"},
    {"GotoBookmark1", goToBookmarkNumber, 0, "#Editor", nullptr, 211, nullptr, -1, nullptr, nullptr, 0, CommandMenu::Bookmarks, "GotoBookmarkN"},
    {"DeleteBookmark1", onBuffer<clearAllBookmarks>, 0, "#Editor", nullptr, 212, nullptr, -1, nullptr, nullptr, 0},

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

const QList<CommandRow>& commandTable() {
    return kRows;
}

const QList<BrowserChoiceRow>& browserChoices() {
    return kBrowserChoices;
}

// The table's own texts are English, looked up in the translation of the interface language;
// the browsers' names are no words of any language.
QString commandCaption(const CommandRow& row) {
    if (row.captionMsg >= 0) return uiMessage(row.captionMsg);
    return row.caption ? translated(uiLanguage(), "CommandTable", row.caption) : QString();
}

QString commandHint(const CommandRow& row) {
    if (row.hintMsg >= 0) return uiMessage(row.hintMsg);
    return row.hint ? translated(uiLanguage(), "CommandTable", row.hint) : QString();
}

QString browserChoiceCaption(const BrowserChoiceRow& choice) {
    return choice.translatable ? translated(uiLanguage(), "CommandTable", choice.caption)
                               : QString::fromUtf8(choice.caption);
}
