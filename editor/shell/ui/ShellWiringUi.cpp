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

} // namespace

void registerShellCommands(CommandRegistry& r) {
    r.registerWindowSetup(attachOutsideWorld);
    r.registerCommand(CommandId::FileNewItem, fileNew);
    r.registerCommand(CommandId::FileOpenItem, onWindow<&MainWindow::openDocument>);
    r.registerCommand(CommandId::FileSaveItem, fileSave);
    r.registerCommand(CommandId::FileSaveAsItem, fileSaveAs);
    r.registerCommand(CommandId::ASCIITextspeichern1, onWindow<&MainWindow::saveAsAscii>);
    r.registerCommand(CommandId::Utf8speichern1, onWindow<&MainWindow::saveAsUtf8>);
    r.registerCommand(CommandId::Deletebackupfiles1, moveBackupFilesOfDocument);
    r.registerCommand(CommandId::Browser1, showPageInBrowser);
    r.registerCommand(CommandId::FilePrintItem, onWindow<&MainWindow::printWithDialog>);
    r.registerCommand(CommandId::FileExitItem, onWindow<&MainWindow::exitEditor>);
    r.registerCommand(CommandId::DelLast, clearRecentFiles);
    r.registerCommand(CommandId::file11, openRecentFile);
    r.registerCommand(CommandId::file21, openRecentFile, 1);
    r.registerCommand(CommandId::file31, openRecentFile, 2);
    r.registerCommand(CommandId::file41, openRecentFile, 3);
    r.registerCommand(CommandId::EditUndoItem, editUndo);
    r.registerCommand(CommandId::Selectall1, editSelectAll);
    r.registerCommand(CommandId::EditCutItem, editCut);
    r.registerCommand(CommandId::EditCopyItem, editCopy);
    r.registerCommand(CommandId::EditPasteItem, editPaste);
    r.registerCommand(CommandId::Englisch1, onWindow<&MainWindow::switchToEnglish>);
    r.registerCommand(CommandId::Deutsch1, onWindow<&MainWindow::switchToGerman>);
    r.registerCommand(CommandId::Settings2, onWindow<&MainWindow::showSettings>);
    r.registerCommand(CommandId::NachUpdatesuchen1, showUpdatePage);
    r.registerCommand(CommandId::Registrierung1, showOwnWebsite);
    r.registerCommand(CommandId::MenKontroll, showPageInBrowser);
    r.registerCommand(CommandId::MenEdit, editInBrowser);
    r.registerCommand(CommandId::SessionRestore, onWindow<&MainWindow::toggleSessionRestore>);
    r.registerCommand(CommandId::ColorPicker1, startColorPicker);
    r.registerCommand(CommandId::Help1, showHelpContents);
    r.registerCommand(CommandId::HelpAboutItem, showAbout);
    r.registerCommand(CommandId::HTMLRef, showHtmlReference);
    r.registerCommand(CommandId::OnlineTutorialTagwright1, showTutorial);
    r.registerCommand(CommandId::ToolButton1, fileNew);
    r.registerCommand(CommandId::OpenButton, onWindow<&MainWindow::openDocument>);
    r.registerCommand(CommandId::SaveButton, fileSave);
    r.registerCommand(CommandId::ButtonReload, onWindow<&MainWindow::reloadFromDisk>);
    r.registerCommand(CommandId::PrintButton, onWindow<&MainWindow::printWithDialog>);
    r.registerCommand(CommandId::ToolButton3, onWindow<&MainWindow::toggleWordWrap>);
    r.registerCommand(CommandId::ToolButtonBrowser, showPageInBrowser);
    r.registerCommand(CommandId::ToolButtonEditb, editInBrowser);
    r.registerCommand(CommandId::Rckgngig1, editUndo);
    r.registerCommand(CommandId::Kopieren2, editCopy);
    r.registerCommand(CommandId::Ausschneiden1, editCut);
    r.registerCommand(CommandId::Einfgen1, editPaste);
}
