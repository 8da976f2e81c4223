#pragma once
// Watches the file of one document and says when another program changed or removed it. The
// document's own reads and writes move what it knows of the file (its DiskIdentity) along, so
// that the editor's own save is never taken for an outside change.

#include "shell/core/DiskIdentity.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <memory>

class EditorDocument;

class DiskWatch : public QObject {
    Q_OBJECT
public:
    // How long the file system's signals are gathered before the file is looked at: a program
    // that writes in pieces, or saves by rename, sends several.
    static constexpr int SettleMilliseconds = 150;

    // Watches the file of the document whose record this is (the document's current one when
    // given the document), for as long as the watch lives.
    explicit DiskWatch(std::shared_ptr<DiskRecord> record, QObject* parent = nullptr);
    explicit DiskWatch(const EditorDocument& document, QObject* parent = nullptr);
    ~DiskWatch() override;

    const DiskIdentity& identity() const { return m_record->identity(); }
    // Looks at the file now (the window became active, or the file system said so).
    void check();
    // What the last look found.
    DiskChange state() const { return m_state; }
    // The paths the file system is asked about (the file and its folder).
    QStringList watchedPaths() const;

signals:
    // Once for each outside version of the file (Changed or Deleted): a user who keeps the
    // editor's text over it is not asked again until the file changes once more.
    void changedOutside(DiskChange change);
    // The file holds what the document knows again (reloaded, saved, put back).
    void inStep();

private:
    void follow();
    void rewatch();
    void scheduleCheck();

    std::shared_ptr<DiskRecord> m_record;
    // Children named "DiskWatchFiles" and "DiskWatchSettle", so that a test sees the file
    // system's signal arrive and the look it leads to.
    QFileSystemWatcher* m_watcher;
    QTimer* m_settle;
    DiskChange m_state = DiskChange::None;
    DiskIdentity m_reported; // the outside version last reported
};

// Before Save writes the document over its file: when another program changed the file since
// the document last read or wrote it, asks whether to overwrite it. True when Save may go on (the
// file is unchanged, gone, or the user said to overwrite).
bool confirmOverwriteOfChangedFile(EditorDocument& document, const QString& path);

// The document's file was renamed or moved to the path here (the site dock did it): when the
// path holds the version the document knows, that is its file from now on, and no removal.
void followRenamedFile(EditorDocument& document, const QString& path);

// The switch "reload a changed file without asking while the document has no unsaved edits",
// kept as Files/ReloadSilently in workspace.ini in the data folder; off unless set.
bool reloadSilentlySetting(const QString& dataFolder);
void setReloadSilentlySetting(const QString& dataFolder, bool on);

// The texts of the changed-file notices, in the interface language.
QString changedOnDiskText(DiskChange change, const QString& fileName);
QString deletedOnDiskNote();
QString reloadSilentlyCaption();
