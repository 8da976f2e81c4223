/*
 * Gives the command registry the site tools' window setup functions and their command handlers.
 * The handlers come from the tools' own sources, except the FTP start, which is adapted here.
 */
#include "sitetools/ui/SiteToolsWiringUi.h"

#include "shell/ui/CommandRegistry.h"
#include "shell/ui/MainWindow.h"
#include "sitetools/core/FtpLaunch.h"
#include "sitetools/ui/FindFilesWiringUi.h"
#include "sitetools/ui/SiteDockUi.h"
#include "sitetools/ui/SitemapWiringUi.h"

namespace {

// Serves both Ftp and FtpButton, and narrows the command context down to the settings that
// launchFtpClient takes.
void startFtpClient(const CommandContext& c) {
    launchFtpClient(c.window.settings);
}

} // namespace

void registerSiteToolsCommands(CommandRegistry& r) {
    r.registerWindowSetup(attachFindFiles);
    r.registerWindowSetup(attachSitemapAndFtp);
    r.registerWindowSetup(attachSiteDock);
    r.registerCommand(CommandId::FindInFiles, showFindInFiles);
    r.registerCommand(CommandId::Ftp, startFtpClient);
    r.registerCommand(CommandId::SitemapGenerator, showSitemapGenerator);
    r.registerCommand(CommandId::ChooseSiteFolder, chooseSiteFolder);
    r.registerCommand(CommandId::ShowSiteFiles, toggleSiteDock);
    r.registerCommand(CommandId::FtpButton, startFtpClient);
}
