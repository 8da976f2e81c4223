#pragma once
// Waits for a document's watch to hear from the file system and to look at the file, so that a
// test can tell "the watch looked and stayed quiet" from "the watch has not looked yet".

#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class WatchLooks {
public:
    // Made before the change the test waits for; owner is the watch or a parent of it.
    explicit WatchLooks(QObject& owner)
        : m_watcher(owner.findChild<QFileSystemWatcher*>(QStringLiteral("DiskWatchFiles"))),
          m_settle(owner.findChild<QTimer*>(QStringLiteral("DiskWatchSettle"))),
          m_files(m_watcher, &QFileSystemWatcher::fileChanged),
          m_folders(m_watcher, &QFileSystemWatcher::directoryChanged) {}

    // True once a signal came and the look it started is over.
    bool wait() {
        if (!m_watcher || !m_settle) return false;
        return QTest::qWaitFor([this] { return m_files.count() + m_folders.count() > 0; }) &&
               QTest::qWaitFor([this] { return !m_settle->isActive(); });
    }

private:
    QFileSystemWatcher* m_watcher;
    QTimer* m_settle;
    QSignalSpy m_files;
    QSignalSpy m_folders;
};
