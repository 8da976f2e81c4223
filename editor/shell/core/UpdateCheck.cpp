/*
 * Starts the separate checkup program and polls for the file it leaves behind. startVersionCheck()
 * fixes the result path, resets the tick count and starts the timer; each tick runs
 * lookForAnswer(), which reads the first line, has it compared with the own version and, if that
 * is newer, shows a notice and opens the update page. The path is built from a folder that passes
 * an ownership test and a name derived from the program's, and is empty when either part fails.
 * deleteResultFile() clears the answer away at the end.
 */
#include "shell/core/UpdateCheck.h"

#include "Translations.h"

#include "BuildSettings.h"
#include "shell/core/Launcher.h"
#include "shell/core/Prompts.h"
#include "shell/core/TextCodec.h"
#include "shell/core/UiMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses lstat(), so a symbolic link is judged as a link and refused even when it points to a
// suitable folder. Modes 0700 and 0755 pass if the folder belongs to the effective user; 0775
// fails through its group write bit.
bool trustedFolder(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString withSlash(QString p) {
    if (!p.endsWith(u'/')) p += u'/';
    return p;
}

// True for an empty string as well, so compareVersions() tests for emptiness first. The range is
// ASCII only, whereas QChar::isDigit() would also accept digits of other scripts.
bool allDigits(const QString& s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

QString updateResultFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && trustedFolder(runtime)) return withSlash(runtime);
    const QString own = QStringLiteral("/tmp/tagwright-%1").arg(::geteuid());
    return trustedFolder(own) ? withSlash(own) : QString();
}

QString updateResultFileName(const QString& appName) {
    const QString name = appName.trimmed().toLower();
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    QString base = name.mid(slash + 1);
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String("..")) return {};
    const qsizetype dot = base.lastIndexOf(u'.');
    // A dot in first place is part of the name, not the start of an extension: ".profile" gives
    // ".profile.dat", while "a.b.exe" gives "a.b.dat".
    if (dot > 0) base.truncate(dot);
    return base + QStringLiteral(".dat");
}

QString updateResultPath(const QString& appName) {
    const QString folder = updateResultFolder();
    const QString file = updateResultFileName(appName);
    return folder.isEmpty() || file.isEmpty() ? QString() : folder + file;
}

QString programVersionText() { return QStringLiteral(TW_VERSION_TEXT); }

VersionVerdict compareVersions(const QString& ownVersion, const QString& serverVersion) {
    QString own = ownVersion.trimmed();
    QString server = serverVersion.trimmed();
    own.remove(u'.');
    server.remove(u'.');
    VersionVerdict v;
    v.outcome = VersionVerdict::Unreadable;
    if (own.isEmpty() || server.isEmpty()) return v;
    if (server.size() < own.size()) server += QString(own.size() - server.size(), u'0');
    v.serverDigits = server;
    // Anything but plain digits (a "beta", an error page) is no version; nineteen digits
    // would no longer fit the numbers compared.
    if (!allDigits(own) || !allDigits(server) || own.size() > 18 || server.size() > 18) return v;
    v.outcome = own.toULongLong() < server.toULongLong() ? VersionVerdict::Newer : VersionVerdict::NotNewer;
    return v;
}

QString updateNoticeText(int language, const QString& serverDigits) {
    return translated(language, "UpdateCheck",
                      QT_TRANSLATE_NOOP("UpdateCheck", "An update of your software is now available:%1"))
        .arg(serverDigits);
}

QString updatePageAddress(int language) {
    return byLanguage(language, QStringLiteral(TW_UPDATE_PAGE_DE), QStringLiteral(TW_UPDATE_PAGE_EN));
}

UpdateChecker::UpdateChecker(QObject* parent) : QObject(parent), m_ownVersion(programVersionText()) {
    m_timer.setInterval(TickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &UpdateChecker::lookForAnswer);
}

void UpdateChecker::startVersionCheck(const QString& checkupPath, const QString& appName) {
    m_resultPath = updateResultPath(appName);
    m_ticks = 0;
    // A missing checker is not reported: the timer then simply finds no answer.
    launcher().startDetached(checkupPath, {appName});
    m_timer.start();
}

void UpdateChecker::startVersionCheck() {
    const QString folder = QCoreApplication::applicationDirPath() + u'/';
    startVersionCheck(folder + QStringLiteral("checkup"),
                      QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

// With the constants as they are, ticks 1 to 3 look for the file about 5, 10 and 15 seconds after
// the start, and the fourth only stops the timer. A missing file or an empty path just waits for
// the next tick.
void UpdateChecker::lookForAnswer() {
    ++m_ticks;
    if (m_ticks > MaxTicks) {
        m_timer.stop();
        return;
    }
    if (m_resultPath.isEmpty()) return;
    QFile f(m_resultPath);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return;
    const QString text = ansiToText(f.read(4096));
    f.close();
    const QString firstLine = text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0).trimmed();

    const VersionVerdict v = compareVersions(m_ownVersion, firstLine);
    if (v.outcome == VersionVerdict::Unreadable) {
        m_timer.stop();
        return;
    }
    // The timer keeps running here, so a later tick reads the file again; an unreadable answer, by
    // contrast, ends the check.
    if (v.outcome == VersionVerdict::NotNewer) return;

    // Stopped before the prompt: if that runs an event loop of its own, further ticks would
    // otherwise open the notice again.
    m_timer.stop();
    const int language = uiLanguage();
    prompts().message(MsgKind::Information, QStringLiteral("Updater"), updateNoticeText(language, v.serverDigits),
                      MsgButtons::Ok);
    launcher().openUrl(QUrl(updatePageAddress(language)));
    emit updateNoticeShown(v.serverDigits);
}

void UpdateChecker::deleteResultFile() {
    // Also when the check never started: checkup may have left an answer of this program.
    const QString path = m_resultPath.isEmpty()
                             ? updateResultPath(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                             : m_resultPath;
    if (!path.isEmpty()) QFile::remove(path);
}
