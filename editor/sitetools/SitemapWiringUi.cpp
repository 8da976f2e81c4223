/*
 * Ties the sitemap dialog and the FTP command to two named handlers of the main window. The
 * TFormMap is created once and shared by later calls, so its fields are refilled from the settings
 * before each execDialog.
 */
#include "sitetools/SitemapWiringUi.h"

#include "shell/ExternalPrograms.h"
#include "shell/Prompts.h"
#include "shell/TMainForm.h"
#include "shell/UiMessages.h"
#include "sitetools/FtpLaunch.h"
#include "sitetools/TFormMap.h"

#include <QLineEdit>

void wireSitemapAndFtp(TMainForm& w) {
    auto* map = new TFormMap(&w);
    QObject::connect(map, &TFormMap::helpRequested, &w, [&w](int topic) {
        if (w.showHelp) w.showHelp(topic);
    });

    w.bindHandler(QStringLiteral("SitemapGenerator1Click"), [&w, map](const QString&) {
        const EditorSettings& s = w.settings;
        map->Language = uiLanguage();
        // A document without a file hands over an empty path instead of its placeholder name.
        map->CurFile = documentHasNoFile(w.FFileName) ? QString() : w.FFileName;
        map->FtpServer = s.ftpServer.trimmed();
        map->FtpUser = s.ftpUser.trimmed();
        map->FtpPass = s.ftpPassword.trimmed();
        map->FtpClient = s.ftpClient.trimmed();
        map->uLogin = s.ftpLoginMode.trimmed();
        // The addresses of earlier saves, offered by the address picker.
        map->UrlFile = w.dataFolder() + QStringLiteral("siteurls.txt");
        map->EditUrl->setText(s.ownWebSite.trimmed());
        prompts().execDialog(*map);
    });

    w.bindHandler(QStringLiteral("FTP1Click"), [&w](const QString&) { FTP1Click(w.settings); });
}
