#include "sitetools/ui/SitemapWiringUi.h"

#include "shell/ui/CommandTable.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/Prompts.h"
#include "shell/ui/TMainForm.h"
#include "shell/core/UiMessages.h"
#include "sitetools/core/FtpLaunch.h"
#include "sitetools/core/SiteFolder.h"
#include "sitetools/ui/TFormMap.h"

#include <QLineEdit>

namespace {

struct SitemapPart : QObject {
    explicit SitemapPart(TMainForm* w) : QObject(w) {
        map = new TFormMap(w);
        QObject::connect(map, &TFormMap::helpRequested, w, [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        });
    }
    TFormMap* map = nullptr;
};

SitemapPart& partOf(const CommandContext& c) {
    return c.window.part<SitemapPart>();
}

} // namespace

void attachSitemapAndFtp(TMainForm& w) {
    w.part<SitemapPart>();
}

void showSitemapGenerator(const CommandContext& c) {
    TMainForm& w = c.window;
    TFormMap* map = partOf(c).map;
    const EditorSettings& s = w.settings;
    map->Language = uiLanguage();
    // Only the folder of CurFile is used: a site folder, once chosen, is where a sitemap starts.
    map->CurFile = siteStartPath(w.dataFolder(), documentHasNoFile(w.FFileName) ? QString() : w.FFileName);
    map->FtpServer = s.ftpServer.trimmed();
    map->FtpUser = s.ftpUser.trimmed();
    map->FtpPass = s.ftpPassword.trimmed();
    map->FtpClient = s.ftpClient.trimmed();
    map->uLogin = s.ftpLoginMode.trimmed();
    // The addresses of earlier saves, offered by the address picker.
    map->UrlFile = w.dataFolder() + QStringLiteral("siteurls.txt");
    map->EditUrl->setText(s.ownWebSite.trimmed());
    c.prompts.execDialog(*map);
}
