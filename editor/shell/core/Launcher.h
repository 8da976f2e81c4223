#pragma once
// The one way the editor starts anything outside itself: programs with an argument list
// (never a shell command line, so no file name can turn into a command), and documents or
// addresses handed to the desktop. Tests install a recording one.

#include <QString>
#include <QStringList>
#include <QUrl>

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program and does not wait for it; false when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    // Opens a document or an address with the program the desktop chose for it.
    virtual bool openUrl(const QUrl& url) = 0;
};

// Starts programs directly; addresses go to xdg-open. The window replaces it by one that
// asks the desktop services (installDesktopLauncher), which is the same on most desktops.
class ProcessLauncher : public Launcher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;
};

// The launcher in force; a ProcessLauncher until another one is installed.
Launcher& launcher();
// nullptr puts the ProcessLauncher back.
void setLauncher(Launcher* l);
