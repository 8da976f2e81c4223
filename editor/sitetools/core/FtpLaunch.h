#pragma once
// Starting the user's FTP client on the configured server. The editor has no FTP code: it
// builds one address and hands it, as a single argument, to the client program.

#include <QString>

struct EditorSettings;

// The stand-in for the desktop's file manager, which opens ftp:// addresses itself.
QString fileManagerProgram(); // "xdg-open"
// True for the file manager under either of its names ("xdg-open", and "explorer.exe" of an
// older settings file), in any letter case.
bool isFileManagerClient(const QString& client);

struct FtpServerParts {
    QString scheme; // up to and including the first "://"; "ftp://" when the server has none
    QString host;   // the rest
};
FtpServerParts splitFtpServer(const QString& server);

// scheme + host for the login mode "Anonymous" (exactly so); any other mode puts user and
// password in front of the host, each percent-encoded, so that ":", "@" or "/" in them stay
// part of the login and cannot move the address to another host.
QString ftpAddress(const QString& server, const QString& user, const QString& password,
                   const QString& loginMode);

// The FTP command of the main window. Shows message 215 when no server is set and the
// secure-FTP message when an sftp:// server would go to the file manager; an empty client
// setting becomes the file manager in `s`. True when the client was started.
bool launchFtpClient(EditorSettings& s);

// What the sitemap generator's upload button knows, trimmed by its caller.
struct SitemapUpload {
    QString server;
    QString user;
    QString password;
    QString client;    // empty: the file manager
    QString loginMode; // "Anonymous" means anonymous login
    QString folder;    // the site's root folder, shown in the file manager beside the client
};

// The upload button: the client on the server's address, then the root folder in the file
// manager so that the saved files can be dragged across. Shows "No ftp server specified!"
// when there is no server. True when the client was started.
bool uploadSitemap(const SitemapUpload& u);
