#include "shell/ui/OutsideWiringUi.h"

#include "shell/core/CheckedSave.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/core/FileAccess.h"
#include "shell/ui/OutsideWorldUi.h"
#include "shell/core/Prompts.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/StartScreen.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

struct OutsideState : QObject {
    explicit OutsideState(MainWindow* w) : QObject(w), update(this) {
        startScreen = new StartScreen(w);
        about = new AboutBox(w);
    }
    RecentFileList recent;
    UpdateChecker update;
    BrowserPaths browsers;
    QString colorTool;
    QString externalBrowser; // settings line 8, replaced by the browser menu for this run
    StartScreen* startScreen = nullptr;
    AboutBox* about = nullptr;
};

const CommandId kRecentEntries[4] = {CommandId::RecentFile1, CommandId::RecentFile2, CommandId::RecentFile3,
                                     CommandId::RecentFile4};

void refreshRecentMenu(MainWindow& w, const RecentFileList& recent) {
    for (int i = 0; i < 4; ++i) {
        const RecentMenuEntry e = recent.menuEntry(i);
        QAction* a = w.action(kRecentEntries[i]);
        // A slot blanked by loading the list (its file is gone, or the list replaced the
        // document opened from the command line) must not keep an entry that opens nothing.
        if (!e.visible) {
            a->setVisible(false);
            continue;
        }
        a->setText(e.caption);
        a->setStatusTip(e.hint);
        a->setToolTip(e.hint);
        a->setVisible(true);
    }
    w.action(CommandId::ClearRecentFileList)->setVisible(recent.clearEntryVisible());
}

void clearRecentMenu(MainWindow& w, RecentFileList& recent) {
    recent.blankSlots();
    for (CommandId entry : kRecentEntries) w.action(entry)->setVisible(false);
    w.action(CommandId::ClearRecentFileList)->setVisible(false);
}

// The plain save both browser commands make before the browser reads the file.
bool saveForBrowser(MainWindow& w) {
    QString error;
    if (!confirmLossyEncoding(w.buffer().text(), w.buffer().fileFormat().encoding)) return false;
    if (w.buffer().saveLines(w.documentPath, &error)) return true;
    prompts().message(MsgKind::Error, QStringLiteral("Tagwright"),
                      withReason(uiMessage(24) + w.documentPath, error));
    return false;
}

// Asks which browser, when there is a choice. False when the user closed the menu without
// choosing.
bool chooseBrowser(MainWindow& w, OutsideState& st) {
    if (!st.browsers.any()) return true;
    QAction* chosen = nullptr;
    if (w.browserChoice)
        chosen = w.browserChoice(*w.browserMenu());
    else
        chosen = w.browserMenu()->exec(w.mapToGlobal(QPoint(40, 100)));
    if (!chosen) return false;
    // Each entry carries the browser it stands for; an action from anywhere else means the default.
    bool known = false;
    const int entry = chosen->data().toInt(&known);
    st.externalBrowser = browserAfterChoice(st.browsers, known ? BrowserEntry(entry) : BrowserEntry::Standard,
                                            st.externalBrowser);
    return true;
}

} // namespace

void attachOutsideWorld(MainWindow& w) {
    auto* st = &w.part<OutsideState>();
    installDesktopLauncher();

    w.showHelp = [](int topic) { showHelp(topic); };

    w.onRecentFile = [&w, st](const QString& path) {
        st->recent.addRecentFile(path);
        refreshRecentMenu(w, st->recent);
    };

    w.onStartUpBegins = [&w, st] {
        clearRecentMenu(w, st->recent);
        st->browsers = findBrowsers();
        w.browserEntry(BrowserEntry::Firefox)->setVisible(!st->browsers.firefox.isEmpty());
        w.browserEntry(BrowserEntry::Chrome)->setVisible(!st->browsers.chrome.isEmpty());
        w.browserEntry(BrowserEntry::Edge)->setVisible(!st->browsers.edge.isEmpty());
        w.browserEntry(BrowserEntry::Chrome)->setText(chromeEntryCaption(st->browsers));
        st->colorTool = findColorTool(w.programFolder());
        w.action(CommandId::ColorPicker)->setVisible(!st->colorTool.isEmpty());
    };

    w.onSettingsLoaded = [&w, st] { st->externalBrowser = w.settings.externalBrowser; };
    // The menu names the browser that was found, in either language.
    w.onLanguageApplied = [&w, st] {
        w.browserEntry(BrowserEntry::Chrome)->setText(chromeEntryCaption(st->browsers));
    };

    w.onStartUpDone = [&w, st] {
        QString problem;
        st->recent.loadRecentFiles(w.dataFolder(), &problem);
        if (!problem.isEmpty()) prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), problem);
        refreshRecentMenu(w, st->recent);
        showStartScreen(*st->startScreen, w.programFolder());
        st->update.startVersionCheck(findCheckup(w.programFolder()),
                                     QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    };

    w.onWindowClosing = [&w, st](bool settingsSaved) {
        if (settingsSaved) st->recent.saveRecentFiles(w.dataFolder());
        st->update.deleteResultFile();
    };
}

static OutsideState& partOf(const CommandContext& c) {
    return c.window.part<OutsideState>();
}

void openRecentFile(const CommandContext& c) {
    const QString path = partOf(c).recent.pathToOpen(c.argument);
    if (!path.isEmpty()) c.window.openFile(path);
}

void clearRecentFiles(const CommandContext& c) {
    OutsideState& st = partOf(c);
    st.recent.clearAndDeleteListFile(c.window.dataFolder());
    clearRecentMenu(c.window, st.recent);
}

// A browser that cannot be started must not leave the user waiting for a page that never
// comes: they learn what was tried and where to choose another.
static void reportNoBrowser(const OutsideState& st) {
    prompts().message(MsgKind::Error, QStringLiteral("Tagwright"),
                      noBrowserMessage(uiLanguage(), st.externalBrowser, st.browsers), MsgButtons::Ok);
}

void showPageInBrowser(const CommandContext& c) {
    MainWindow& w = c.window;
    OutsideState& st = partOf(c);
    if (refuseWithoutFile(w.documentPath)) return;
    if (!saveForBrowser(w) || !chooseBrowser(w, st)) return;
    bool started = false;
    openInBrowser(st.externalBrowser, w.documentPath, &started);
    if (!started) reportNoBrowser(st);
}

void editInBrowser(const CommandContext& c) {
    MainWindow& w = c.window;
    if (refuseWithoutFile(w.documentPath)) return;
    c.document.setText(markBodyEditable(c.document.text()));
    // No browser menu here: editing goes to the browser in force (the settings' one, or
    // the one last chosen for the preview), else to the desktop's program.
    if (!saveForBrowser(w)) return;
    OutsideState& st = partOf(c);
    bool started = false;
    w.editInBrowserPending = openInBrowser(st.externalBrowser, w.documentPath, &started);
    if (!started) reportNoBrowser(st);
}

void startColorPicker(const CommandContext& c) {
    startColorTool(partOf(c).colorTool);
}

void showAbout(const CommandContext& c) {
    showAboutBox(*partOf(c).about);
}
