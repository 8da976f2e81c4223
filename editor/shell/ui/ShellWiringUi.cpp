/*
 * Binds the shell's command ids to the functions that carry them out. registerShellCommands hands
 * the registry plain functions taking a CommandContext, through which they reach the window and
 * the text buffer; nothing here keeps state of its own. A method of MainWindow that takes no
 * argument can go in through the onWindow template, while other ids get one of the small functions
 * here or one from the included headers. Several ids may share one function, so a change to a
 * handler can reach more than one way of calling it.
 */
#include "shell/ui/ShellWiringUi.h"

#include "shell/core/BackupFiles.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OutsideWiringUi.h"
#include "shell/ui/OutsideWorldUi.h"
#include "shell/ui/ScintillaBufferUi.h"

namespace {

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
// Hands over only the document's path as it stands at the call; the text in the editor is not
// passed on.
void moveBackupFilesOfDocument(const CommandContext& c) {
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

// The language is asked for at each call, not at registration, so the page follows a language
// switched while the editor runs.
void showUpdatePage(const CommandContext&) {
    openUpdatePage(uiLanguage());
}
void showHtmlReference(const CommandContext&) {
    openHtmlReference(uiLanguage());
}
void showTutorial(const CommandContext&) {
    openTutorial(uiLanguage());
}
// The address is read from the window's settings at each call, so a changed setting needs no new
// registration.
void showOwnWebsite(const CommandContext& c) {
    openOwnWebsite(c.window.settings.ownWebSite);
}
void showHelpContents(const CommandContext&) {
    showHelp(0);
}

} // namespace

void registerShellCommands(CommandRegistry& r) {
    r.registerWindowSetup(attachOutsideWorld);
    r.registerCommand(CommandId::New, fileNew);
    // The method is a template argument, so each onWindow instance is a function of its own with
    // the same signature as fileNew, and no captured state is needed.
    r.registerCommand(CommandId::Open, onWindow<&MainWindow::openDocument>);
    r.registerCommand(CommandId::Save, fileSave);
    r.registerCommand(CommandId::SaveAs, fileSaveAs);
    r.registerCommand(CommandId::SaveAsAscii, onWindow<&MainWindow::saveAsAscii>);
    r.registerCommand(CommandId::SaveAsUtf8, onWindow<&MainWindow::saveAsUtf8>);
    r.registerCommand(CommandId::MoveBackupFiles, moveBackupFilesOfDocument);
    r.registerCommand(CommandId::ShowInBrowser, showPageInBrowser);
    r.registerCommand(CommandId::Print, onWindow<&MainWindow::printWithDialog>);
    r.registerCommand(CommandId::Quit, onWindow<&MainWindow::exitEditor>);
    r.registerCommand(CommandId::ClearRecentFileList, clearRecentFiles);
    r.registerCommand(CommandId::RecentFile1, openRecentFile);
    // The last argument tells the shared handler which entry is meant, counted from zero:
    // RecentFile4 passes 3. RecentFile1 passes none.
    r.registerCommand(CommandId::RecentFile2, openRecentFile, 1);
    r.registerCommand(CommandId::RecentFile3, openRecentFile, 2);
    r.registerCommand(CommandId::RecentFile4, openRecentFile, 3);
    r.registerCommand(CommandId::Undo, editUndo);
    r.registerCommand(CommandId::SelectAll, editSelectAll);
    r.registerCommand(CommandId::Cut, editCut);
    r.registerCommand(CommandId::Copy, editCopy);
    r.registerCommand(CommandId::Paste, editPaste);
    r.registerCommand(CommandId::LanguageEnglish, onWindow<&MainWindow::switchToEnglish>);
    r.registerCommand(CommandId::LanguageGerman, onWindow<&MainWindow::switchToGerman>);
    r.registerCommand(CommandId::Settings, onWindow<&MainWindow::showSettings>);
    r.registerCommand(CommandId::CheckForUpdates, showUpdatePage);
    r.registerCommand(CommandId::OpenOwnWebsite, showOwnWebsite);
    // The same function as for ShowInBrowser and ShowInBrowserButton, so a change to it reaches
    // all three.
    r.registerCommand(CommandId::CheckInBrowser, showPageInBrowser);
    r.registerCommand(CommandId::EditInBrowser, editInBrowser);
    r.registerCommand(CommandId::SessionRestore, onWindow<&MainWindow::toggleSessionRestore>);
    r.registerCommand(CommandId::ColorPicker, startColorPicker);
    r.registerCommand(CommandId::HelpContents, showHelpContents);
    r.registerCommand(CommandId::About, showAbout);
    r.registerCommand(CommandId::HtmlReference, showHtmlReference);
    r.registerCommand(CommandId::Tutorial, showTutorial);
    // From here on the ids repeat commands registered above and must name the same function as
    // their twin, or the two ways in would behave differently. ReloadButton and WordWrapButton
    // have no twin and are registered only here.
    r.registerCommand(CommandId::NewButton, fileNew);
    r.registerCommand(CommandId::OpenButton, onWindow<&MainWindow::openDocument>);
    r.registerCommand(CommandId::SaveButton, fileSave);
    r.registerCommand(CommandId::ReloadButton, onWindow<&MainWindow::reloadFromDisk>);
    r.registerCommand(CommandId::PrintButton, onWindow<&MainWindow::printWithDialog>);
    r.registerCommand(CommandId::WordWrapButton, onWindow<&MainWindow::toggleWordWrap>);
    r.registerCommand(CommandId::ShowInBrowserButton, showPageInBrowser);
    r.registerCommand(CommandId::EditInBrowserButton, editInBrowser);
    r.registerCommand(CommandId::ContextUndo, editUndo);
    r.registerCommand(CommandId::ContextCopy, editCopy);
    r.registerCommand(CommandId::ContextCut, editCut);
    r.registerCommand(CommandId::ContextPaste, editPaste);
}
