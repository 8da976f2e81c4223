#pragma once
// Copies of modified documents kept while the editor runs, so that a crash, a kill or a power
// cut loses nothing. Each running editor is one session with its own lock file; the lock is
// held for the life of the process, so the kernel lets it go however the process ends, and a
// copy whose lock nobody holds belongs to an editor that did not end normally.
//
// In the private folder (0700) a session's files are <id>.text (the document text, its bytes
// exactly the editor's text as UTF-8), <id>.info (file name, encoding, line ends, time, size)
// and <id>.lock. A session holds one copy per modified document: the first document's copy is
// <id>.text, the others' <id>.<n>.text and <id>.<n>.info.

#include "shell/core/EditorBuffer.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

struct RecoveryCopy {
    QString id;
    QString textPath;
    QString fileName; // the document's file; empty for an untitled document
    FileFormat format;
    QDateTime savedAt; // UTC
    qint64 size = 0;   // bytes of the copy
};

// $XDG_STATE_HOME/tagwright/recovery, else ~/.local/state/tagwright/recovery.
QString defaultRecoveryFolder();

// Creates folder (and its parents) and makes it 0700; refuses a folder that is a symbolic
// link or belongs to someone else.
bool makePrivateFolder(const QString& folder, QString* error = nullptr);

// The copy's text, decoded from its UTF-8 bytes.
bool readRecoveryText(const RecoveryCopy& copy, QString& text, QString* error = nullptr);

// The lines that differ between before and after, as a unified listing: "-" for a line only
// before, "+" for a line only after, two lines of context around each change, "@@" with the
// line numbers ahead of each group. Empty when both are the same.
QString lineDifference(const QString& before, const QString& after);

class RecoverySession {
public:
    explicit RecoverySession(const QString& folder = defaultRecoveryFolder());
    // Ends normally: the copy and the lock go.
    ~RecoverySession();
    RecoverySession(const RecoverySession&) = delete;
    RecoverySession& operator=(const RecoverySession&) = delete;

    QString folder() const { return m_folder; }
    QString id() const { return m_id; }

    // Makes the folder and takes this session's lock; false with a reason when that fails.
    bool start(QString* error = nullptr);
    bool started() const { return m_lockFd >= 0; }

    // Replaces the copy in that slot (one per document), atomically: a crash while writing
    // leaves the previous copy whole.
    bool store(const QString& text, const QString& fileName, const FileFormat& format,
               QString* error = nullptr, int slot = 0);
    bool hasCopy(int slot = 0) const { return m_slots.contains(slot); }
    // The copy in that slot goes; the session goes on.
    void removeCopy(int slot = 0);
    // Every copy and the lock go: the session is over.
    void finish();

    // Copies of sessions that ended without finishing, newest first.
    QList<RecoveryCopy> orphans() const;
    // Removes all files of an orphaned copy; a copy whose session still runs is left alone.
    bool discard(const RecoveryCopy& copy);

private:
    QString path(const QString& id, const char* suffix) const;
    QString slotId(int slot) const;
    bool sessionAlive(const QString& id) const;

    QString m_folder;
    QString m_id;
    int m_lockFd = -1;
    QSet<int> m_slots; // the slots that hold a copy
};
