/*
 * Opens addresses through QDesktopServices, keeps one help window for all topics, and runs the
 * start screen and the about box modally through windowPrompts(). The dialogs belong to the
 * caller; only the help window is made here, on the first request whose page exists.
 */
#include "shell/ui/OutsideWorldUi.h"

#include "Translations.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/StartScreen.h"
#include "shell/ui/WindowPrompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>

namespace {

class DesktopLauncher : public ProcessLauncher {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

// Becomes null by itself when the window is deleted, for instance together with its parent, so the
// next showHelp() makes a new one.
QPointer<HelpWindow> g_help;

} // namespace

void installDesktopLauncher() {
    // Static, because setLauncher() gets its address and the object has to outlive this call.
    static DesktopLauncher desktop;
    setLauncher(&desktop);
}

void showHelp(int topic) { showHelp(topic, QCoreApplication::applicationDirPath() + u'/', uiLanguage()); }

void showHelp(int topic, const QString& programFolder, int language) {
    const QString page = helpPagePath(programFolder, language, topic);
    // Checked before the window is touched: with a page missing, an open help window stays as it
    // was.
    if (!QFileInfo(page).isFile()) {
        prompts().message(MsgKind::Error, translated(language, "HelpWindow", QT_TRANSLATE_NOOP("HelpWindow", "Help")),
                          translated(language, "HelpWindow",
                                     QT_TRANSLATE_NOOP("HelpWindow", "The help pages are missing: %1"))
                              .arg(page),
                          MsgButtons::Ok);
        return;
    }
    // Owned by the window F1 was pressed in, so that a modal dialog does not lock it out.
    QWidget* owner = QApplication::activeWindow();
    // With the help window itself active, its present parent stays the owner, since a widget
    // cannot be its own parent.
    if (g_help && owner == g_help.data()) owner = g_help->parentWidget();
    // The flags are passed along because setParent() without them would turn the window into an
    // embedded child.
    if (!g_help) g_help = new HelpWindow(owner);
    else if (g_help->parentWidget() != owner) g_help->setParent(owner, g_help->windowFlags());
    g_help->showTopic(programFolder, language, topic);
}

HelpWindow* helpWindow() { return g_help; }

bool showStartScreen(StartScreen& form, const QString& programFolder) {
    if (siblingProgramInstalled(programFolder)) return false;
    form.titleLabel()->setText(QStringLiteral("Tagwright"));
    form.setLanguage(uiLanguage());
    windowPrompts().execDialog(form);
    return true;
}

void showAboutBox(AboutBox& box) {
    box.setVersion(programVersionText());
    box.setLanguage(uiLanguage());
    windowPrompts().execDialog(box);
}
