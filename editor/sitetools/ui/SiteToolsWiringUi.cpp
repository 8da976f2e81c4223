#include "sitetools/ui/SiteToolsWiringUi.h"

#include "shell/ui/CommandRegistry.h"
#include "shell/ui/MainWindow.h"
#include "sitetools/core/FtpLaunch.h"
#include "sitetools/ui/FindFilesWiringUi.h"
#include "sitetools/ui/SiteDockUi.h"
#include "sitetools/ui/SitemapWiringUi.h"

namespace {

void startFtpClient(const CommandContext& c) {
    launchFtpClient(c.window.settings);
}

} // namespace

void registerSiteToolsCommands(CommandRegistry& r) {
    r.registerWindowSetup(attachFindFiles);
    r.registerWindowSetup(attachSitemapAndFtp);
    r.registerWindowSetup(attachSiteDock);
    r.registerCommand(CommandId::MultiReplace1, showFindInFiles);
    r.registerCommand(CommandId::FTP1, startFtpClient);
    r.registerCommand(CommandId::SitemapGenerator1, showSitemapGenerator);
    r.registerCommand(CommandId::SiteFolder1, chooseSiteFolder);
    r.registerCommand(CommandId::SiteDock1, toggleSiteDock);
    r.registerCommand(CommandId::ToolButtonFtp, startFtpClient);
}
