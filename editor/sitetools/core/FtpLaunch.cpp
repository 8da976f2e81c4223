/*
 * Starts an external FTP client on an address built from the server and login settings, either for
 * the main window's command or for the sitemap upload. Both entry points stop with a message when
 * the server is blank, settle which program to run, let ftpAddress build the address through
 * splitFtpServer, and end in startClient. That helper shows its own error, so its callers just
 * pass the false on. No state is kept between calls; launchFtpClient may fill in the client in the
 * settings it is given.
 */
#include "sitetools/core/FtpLaunch.h"

#include "shell/core/EditorSettings.h"
#include "shell/core/Launcher.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"

#include "Translations.h"

#include <QStringList>
#include <QUrl>

namespace {

// A text of the FTP launch in `language`; lupdate finds each by its QT_TRANSLATE_NOOP.
QString ftpText(int language, const char* source) {
    return translated(language, "FtpLaunch", source);
}

const QString Caption = QStringLiteral("Tagwright");

// The message names the client only, since the address can hold the password.
bool startClient(const QString& client, const QString& address) {
    if (launcher().startDetached(client, {address})) return true;
    prompts().message(MsgKind::Error, Caption,
                      ftpText(uiLanguage(), QT_TRANSLATE_NOOP("FtpLaunch", "Cannot start program: ")) +
                          client);
    return false;
}

} // namespace

QString fileManagerProgram() {
    return QStringLiteral("xdg-open");
}

bool isFileManagerClient(const QString& client) {
    return client.compare(fileManagerProgram(), Qt::CaseInsensitive) == 0 ||
           client.compare(QLatin1String("explorer.exe"), Qt::CaseInsensitive) == 0;
}

FtpServerParts splitFtpServer(const QString& server) {
    const qsizetype at = server.indexOf(QLatin1String("://"));
    if (at < 0) return {QStringLiteral("ftp://"), server};
    return {server.left(at + 3), server.mid(at + 3)};
}

QString ftpAddress(const QString& server, const QString& user, const QString& password,
                   const QString& loginMode) {
    const FtpServerParts p = splitFtpServer(server);
    if (loginMode == QLatin1String("Anonymous")) return p.scheme + p.host;
    return p.scheme + QString::fromLatin1(QUrl::toPercentEncoding(user)) + QLatin1Char(':') +
           QString::fromLatin1(QUrl::toPercentEncoding(password)) + QLatin1Char('@') + p.host;
}

bool launchFtpClient(EditorSettings& s) {
    const QString server = s.ftpServer.trimmed();
    if (server.isEmpty()) {
        prompts().message(MsgKind::Information, Caption, uiMessage(215));
        return false;
    }
    // Written back to the settings, so the caller sees the default that was used. An
    // "explorer.exe" found there stays; it is swapped only in the local program name below.
    if (s.ftpClient.trimmed().isEmpty()) s.ftpClient = fileManagerProgram();
    const QString client = s.ftpClient.trimmed();
    if (splitFtpServer(server).scheme.compare(QLatin1String("sftp://"), Qt::CaseInsensitive) == 0 &&
        isFileManagerClient(client)) {
        prompts().message(
            MsgKind::Information, Caption,
            ftpText(uiLanguage(),
                    QT_TRANSLATE_NOOP("FtpLaunch",
                                      "Windows explorer is not suitable for SFTP connections! Use a "
                                      "specialized ftp client.")));
        return false;
    }
    // The file manager is started like any client: the address is its one argument.
    const QString program = client.compare(QLatin1String("explorer.exe"), Qt::CaseInsensitive) == 0
                                ? fileManagerProgram()
                                : client;
    return startClient(program, ftpAddress(server, s.ftpUser, s.ftpPassword, s.ftpLoginMode));
}

bool uploadSitemap(const SitemapUpload& u) {
    if (u.server.trimmed().isEmpty()) {
        prompts().message(MsgKind::Error, QStringLiteral("Penwick"),
                          ftpText(uiLanguage(), QT_TRANSLATE_NOOP("FtpLaunch", "No ftp server specified!")));
        return false;
    }
    QString client = u.client.trimmed();
    if (client.isEmpty() || client.compare(QLatin1String("explorer.exe"), Qt::CaseInsensitive) == 0)
        client = fileManagerProgram();
    // The folder opens only once the client has started. Whether it opens does not change the
    // result.
    if (!startClient(client, ftpAddress(u.server.trimmed(), u.user, u.password, u.loginMode))) return false;
    const QString folder = u.folder.trimmed();
    if (!folder.isEmpty()) launcher().openUrl(QUrl::fromLocalFile(folder));
    return true;
}
