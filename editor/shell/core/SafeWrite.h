#pragma once
// Writes a whole file so that a failure leaves the old one whole and is reported: the bytes go
// to a temporary file beside it, are flushed to the disk, and only then replace the old file.
// A link is written through (it stays a link); a file whose folder takes no new file, or one
// with several names (hard links), is overwritten in place after a backup copy, which puts the
// old text back when the write fails. The replaced file keeps its owner, group, permissions and
// extended attributes. Anything but a regular file (folder, FIFO, device) is refused.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <functional>
#include <mutex>

// The folders whose new names a run over many files still has to flush to the disk: each
// folder once at the end instead of once per file. The file's own bytes are flushed before it
// is renamed in either way, so a power cut leaves every file whole, old or new; the batch only
// delays until when the new name is sure to last. Shared by the threads of one run.
class FolderSyncBatch {
public:
    FolderSyncBatch() = default;
    FolderSyncBatch(const FolderSyncBatch&) = delete;
    FolderSyncBatch& operator=(const FolderSyncBatch&) = delete;
    ~FolderSyncBatch() { flush(); }
    void add(const QByteArray& folder);
    // Flushes every folder added so far.
    void flush();

private:
    std::mutex m_lock;
    QSet<QByteArray> m_folders;
};

// On failure, *error names what went wrong (the system's words, such as "No space left on
// device"); the file at path is then as it was. With a batch, the folder is flushed by it.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                         FolderSyncBatch* batch = nullptr);

// The bytes of a file made a piece at a time: the function hands each piece to `put` in order
// and returns false as soon as put refuses one (or when it cannot make the bytes).
using PutBytes = std::function<bool(QByteArrayView)>;
using BytePieces = std::function<bool(const PutBytes& put)>;

// writeFileAtomically with the bytes made while they are written, so that a large file is never
// held whole and the disk starts on it early. Where the file has to be overwritten in place, the
// pieces are gathered first. Nothing is renamed unless every piece was written.
bool writeFileAtomicallyInPieces(const QString& path, const BytePieces& pieces, QString* error = nullptr,
                                 FolderSyncBatch* batch = nullptr);

// Copies a regular file to a new file that must not exist yet, completely or not at all.
bool copyToNewFile(const QString& from, const QString& to, QString* error = nullptr);

// Flushes the folder that holds path to the disk, so that a name just made, renamed or removed
// there survives a power cut.
void syncFolderOf(const QString& path);
