/*
 * Keeps the sitemap window in a part of the main window and refills it from the settings each time
 * it is opened. SitemapPart makes the window and passes its help requests on; showSitemapGenerator
 * fetches that part, copies language, paths, FTP values and site address into the window and only
 * then runs it as a dialog.
 */
#include "sitetools/ui/SitemapWiringUi.h"

#include "shell/core/ExternalPrograms.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/MainWindow.h"
#include "sitetools/core/FtpLaunch.h"
#include "sitetools/core/SiteFolder.h"
#include "sitetools/ui/SitemapWindow.h"

#include <QLineEdit>

namespace {

struct SitemapPart : QObject {
    explicit SitemapPart(MainWindow* w) : QObject(w) {
        map = new SitemapWindow(w);
        QObject::connect(map, &SitemapWindow::helpRequested, w, [w](int topic) {
            // showHelp is looked up when the request arrives, so it may be set after this part is
            // made; while it is unset the request is dropped.
            if (w->showHelp) w->showHelp(topic);
        });
    }
    SitemapWindow* map = nullptr;
};

SitemapPart& partOf(const CommandContext& c) {
    return c.window.part<SitemapPart>();
}

} // namespace

void attachSitemapAndFtp(MainWindow& w) {
    w.part<SitemapPart>();
}

void showSitemapGenerator(const CommandContext& c) {
    MainWindow& w = c.window;
    SitemapWindow* map = partOf(c).map;
    const EditorSettings& s = w.settings;
    map->setLanguage(uiLanguage());
    // Only the folder of documentPath is used: a site folder, once chosen, is where a sitemap starts.
    map->documentPath =
        siteStartPath(w.dataFolder(), documentHasNoFile(w.documentPath) ? QString() : w.documentPath);
    map->ftpServer = s.ftpServer.trimmed();
    map->ftpUser = s.ftpUser.trimmed();
    map->ftpPassword = s.ftpPassword.trimmed();
    map->ftpClient = s.ftpClient.trimmed();
    map->ftpLoginMode = s.ftpLoginMode.trimmed();
    // The addresses of earlier saves, offered by the address picker.
    map->addressListPath = w.dataFolder() + QStringLiteral("siteurls.txt");
    map->addressEdit()->setText(s.ownWebSite.trimmed());
    c.prompts.execDialog(*map);
}
