/*
 * Turns the file system's signals about one document's file into reports of outside changes, and
 * holds the questions and texts that go with them. Signals only start a timer; when it runs out,
 * check() compares the file with the shared DiskRecord and reports a version that differs from the
 * last one reported. Setting a new identity in that record calls follow(), which drops the pending
 * look and the old report. Both paths end in rewatch(), since the file's watch can be lost
 * whenever the file is replaced.
 */
#include "shell/core/DiskWatch.h"

#include "Translations.h"

#include "shell/core/EditorBuffer.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
#include "shell/core/WorkspaceSettings.h"

#include <QFileInfo>
#include <QSettings>

DiskWatch::DiskWatch(const EditorDocument& document, QObject* parent)
    : DiskWatch(document.diskRecord(), parent) {}

// The record must not be null: its listener is set and its path read right here.
DiskWatch::DiskWatch(std::shared_ptr<DiskRecord> record, QObject* parent)
    : QObject(parent), m_record(std::move(record)), m_watcher(new QFileSystemWatcher(this)),
      m_settle(new QTimer(this)) {
    m_watcher->setObjectName(QStringLiteral("DiskWatchFiles"));
    m_settle->setObjectName(QStringLiteral("DiskWatchSettle"));
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMilliseconds);
    connect(m_settle, &QTimer::timeout, this, &DiskWatch::check);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &DiskWatch::scheduleCheck);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &DiskWatch::scheduleCheck);
    m_record->setListener([this] { follow(); });
    rewatch();
}

DiskWatch::~DiskWatch() {
    // The record is shared and may outlive this object, while its listener holds a bare this.
    m_record->setListener({});
}

QStringList DiskWatch::watchedPaths() const {
    return m_watcher->files() + m_watcher->directories();
}

void DiskWatch::scheduleCheck() {
    // Starting a running timer begins its interval again, so a burst of signals leads to one look,
    // 150 ms after the last of them.
    m_settle->start();
}

// The document read or wrote its file, or has another one now: what it knows is the file.
void DiskWatch::follow() {
    m_settle->stop();
    m_state = DiskChange::None;
    // Kept before the reset and emitted last, so that a slot on inStep() finds the state and the
    // watches already up to date.
    const bool wasReported = !m_reported.isNull();
    m_reported = DiskIdentity{};
    rewatch();
    if (wasReported) emit inStep();
}

void DiskWatch::check() {
    m_settle->stop();
    DiskIdentity now;
    // This may move the known time forward inside the record, but not through setIdentity(), so
    // follow() is not called from here.
    m_state = m_record->check(&now);
    rewatch();
    if (m_state == DiskChange::None) {
        if (m_reported.isNull()) return;
        m_reported = DiskIdentity{};
        emit inStep();
        return;
    }
    // A file that stays deleted has size -1 and time 0 at each look, so it compares equal and is
    // reported once.
    if (!m_reported.isNull() && sameDiskVersion(m_reported, now)) return;
    // Set before the signal: a slot that reloads at once gets to follow(), which clears it, and a
    // later assignment would bring the settled report back.
    m_reported = now;
    emit changedOutside(m_state);
}

void DiskWatch::rewatch() {
    const QString path = m_record->identity().path;
    // A program that saves by writing a new file and renaming it over the old one takes the
    // watched file away; the watch must be put on the new one. The watch on the folder sees the
    // file come back after it was removed.
    if (!m_watcher->files().isEmpty()) m_watcher->removePaths(m_watcher->files());
    const QString folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    const QStringList folders = m_watcher->directories();
    for (const QString& d : folders)
        if (d != folder) m_watcher->removePath(d);
    if (path.isEmpty()) return;
    if (QFileInfo(path).isFile()) m_watcher->addPath(path);
    // The list was taken before the removals, but this folder is never among those removed, so its
    // entry still holds.
    if (!folders.contains(folder) && QFileInfo(folder).isDir()) m_watcher->addPath(folder);
}

bool confirmOverwriteOfChangedFile(EditorDocument& document, const QString& path) {
    if (document.diskIdentity().isNull() || document.diskIdentity().path != path) return true;
    // A deleted file passes too, as there is nothing left to overwrite.
    if (document.checkDisk() != DiskChange::Changed) return true;
    const QString name = QFileInfo(path).fileName();
    const QString question =
        translated(uiLanguage(), "DiskWatch", QT_TRANSLATE_NOOP("DiskWatch", "%1 was changed by another program since it was last opened or saved here. Overwrite it with the text in the editor?"))
            .arg(name);
    return prompts().message(MsgKind::Confirmation, QStringLiteral("Tagwright"), question,
                             MsgButtons::OkCancel) == MsgAnswer::Ok;
}

void followRenamedFile(EditorDocument& document, const QString& path) {
    DiskIdentity known = document.diskIdentity();
    // With a known size of -1 there is no version to recognise at the new path.
    if (known.isNull() || path.isEmpty() || path == known.path || known.size < 0) return;
    // A rename keeps the size and the time of the file.
    const DiskIdentity there = diskStatOf(path);
    if (there.size != known.size || there.modifiedNs != known.modifiedNs) return;
    known.path = path;
    document.setDiskIdentity(known);
}

namespace {
const QString kReloadSilentlyKey = QStringLiteral("Files/ReloadSilently");
}

bool reloadSilentlySetting(const QString& dataFolder) {
    const QSettings s(workspaceSettingsPath(dataFolder), QSettings::IniFormat);
    return s.value(kReloadSilentlyKey, false).toBool();
}

void setReloadSilentlySetting(const QString& dataFolder, bool on) {
    QSettings s(workspaceSettingsPath(dataFolder), QSettings::IniFormat);
    s.setValue(kReloadSilentlyKey, on);
}

QString changedOnDiskText(DiskChange change, const QString& fileName) {
    const int l = uiLanguage();
    if (change == DiskChange::Deleted)
        return translated(l, "DiskWatch", QT_TRANSLATE_NOOP("DiskWatch", "%1 was deleted or moved by another program. Save writes it again."))
            .arg(fileName);
    return translated(l, "DiskWatch", QT_TRANSLATE_NOOP("DiskWatch", "%1 was changed by another program. Reload it, or keep the text in the editor?"))
        .arg(fileName);
}

QString deletedOnDiskNote() {
    return translated(uiLanguage(), "DiskWatch", QT_TRANSLATE_NOOP("DiskWatch", "File deleted"));
}

QString reloadSilentlyCaption() {
    return translated(uiLanguage(), "DiskWatch", QT_TRANSLATE_NOOP("DiskWatch", "Reload files changed outside without asking"));
}
