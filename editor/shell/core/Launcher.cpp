/*
 * Starts programs and opens addresses as detached processes, behind one replaceable Launcher that
 * launcher() hands out.
 */
#include "shell/core/Launcher.h"

#include <QProcess>

namespace {
Launcher* g_launcher = nullptr;
}

bool ProcessLauncher::startDetached(const QString& program, const QStringList& arguments) {
    if (program.trimmed().isEmpty()) return false;
    return QProcess::startDetached(program, arguments);
}

bool ProcessLauncher::openUrl(const QUrl& url) {
    if (!url.isValid() || url.isEmpty()) return false;
    // True means that xdg-open was started, not that a page appeared.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

Launcher& launcher() {
    static ProcessLauncher fallback;
    return g_launcher ? *g_launcher : fallback;
}

// The pointer is not owned and must stay valid while set; null brings back the built-in launcher.
void setLauncher(Launcher* l) { g_launcher = l; }
