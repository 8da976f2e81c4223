#pragma once
// Everything the main window calls to reach outside itself, in one place:
//
//   start-up (startUp)   installDesktopLauncher(); browsers = findBrowsers();
//                         colorTool = findColorTool(ProgramFolder); recent.blankSlots();
//                         recent.loadRecentFiles(DataFolder);
//                         showStartScreen(startScreen, ProgramFolder);
//                         updateChecker.startVersionCheck();
//   closing (finishClosing)   recent.saveRecentFiles(DataFolder); updateChecker.deleteResultFile();
//   File menu             recent.menuEntry(i), recent.clearEntryVisible(), recent.pathToOpen(i),
//                         recent.clearAndDeleteListFile(DataFolder), moveBackupFilesAndReport(documentPath)
//   browser commands      refuseWithoutFile(documentPath), browsers.any() (menu needed?),
//                         browser = browserAfterChoice(browsers, entry, browser),
//                         openInBrowser(browser, documentPath),
//                         markBodyEditable(text) / removeEditableMarker(text)
//   Extra and Help menus  startColorTool(colorTool), openOwnWebsite(line 19),
//                         openHtmlReference / openTutorial / openUpdatePage(uiLanguage()),
//                         showHelp(topic), showAboutBox(aboutBox)

#include "shell/core/BackupFiles.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/HelpPages.h"
#include "shell/core/Launcher.h"
#include "shell/core/RecentFiles.h"
#include "shell/core/UpdateCheck.h"

class HelpWindow;
class AboutBox;
class StartScreen;

// Hands documents and addresses to QDesktopServices from now on.
void installDesktopLauncher();

// The help window at the page of the topic, in the current language, from the pages beside
// the program (ProgramFolder + "help/"). One window serves every call.
void showHelp(int topic);
void showHelp(int topic, const QString& programFolder, int language);
// The help window, once it was opened (for tests and for closing it with the main window).
HelpWindow* helpWindow();

// The start screen, modally, unless the sibling program is installed beside the editor; the
// title is "Tagwright" and the language the current one. False when it was skipped.
bool showStartScreen(StartScreen& form, const QString& programFolder);

// The about box with the program version, in the current language, modally.
void showAboutBox(AboutBox& box);
