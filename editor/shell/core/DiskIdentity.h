#pragma once
// What the editor knows of a document's file as it last read or wrote it: size, modification
// time and a hash of the bytes. Comparing it with the file as it is now tells an outside change
// from the editor's own write, which leaves the two equal.

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

struct DiskIdentity {
    QString path; // empty: the document has no file
    qint64 size = -1;
    qint64 modifiedNs = 0; // modification time, nanoseconds since the epoch
    qint64 takenNs = 0;    // when the size and time were read
    quint64 hash = 0;      // of the bytes as read or written
    bool hasHash = false;

    bool isNull() const { return path.isEmpty(); }
};

enum class DiskChange { None, Changed, Deleted };

// The hash of diskBytesHash built from the bytes a piece at a time, as a save writes them: it
// comes out the same however the bytes are cut.
class DiskBytesHasher {
public:
    void add(QByteArrayView bytes);
    quint64 value() const;

private:
    void addBlock(const char* block);

    quint64 m_chain = 0x5a17c0de;
    qint64 m_total = 0;
    std::vector<char> m_partial; // the start of the block not yet complete
    qsizetype m_partialSize = 0;
};

// A hash of the bytes for telling two versions of a file apart. It is fast enough to run on
// every open of a large page; it is no guard against anyone forging a collision.
quint64 diskBytesHash(QByteArrayView bytes);

// The identity of the file at the path that holds these bytes (just read or written): its size
// and time as the file system reports them now. A path that names no file gives size -1.
DiskIdentity diskIdentityOf(const QString& path, const QByteArray& bytes);
// The same for bytes whose hash is already known (a save that hashed them as it wrote them).
DiskIdentity diskIdentityOf(const QString& path, quint64 bytesHash);

// Size and time of the file as it is now, without a hash; size -1 when there is no such file.
DiskIdentity diskStatOf(const QString& path);

// Whether the file still holds what `known` describes. Size and time alone decide unless the
// time is too close to the moment they were read, when a second write could have kept both;
// then, and when only the time moved, the bytes are read and their hash decides. When the bytes
// turn out the same, `known` takes the new time, so that a touched file is not read again.
// `now`, when given, receives what the file is now (with its hash when it was read).
DiskChange compareWithDisk(DiskIdentity& known, DiskIdentity* now = nullptr);

// Two looks at a file saw the same version of it.
bool sameDiskVersion(const DiskIdentity& a, const DiskIdentity& b);

// What one document knows of its file, shared by the document and the watch on its file: the
// document's reads and writes set it, and the watch hears of every change.
class DiskRecord {
public:
    const DiskIdentity& identity() const { return m_identity; }
    void setIdentity(const DiskIdentity& identity) {
        m_identity = identity;
        if (m_listener) m_listener();
    }
    // Whether the file still holds what was last read or written (compareWithDisk).
    DiskChange check(DiskIdentity* now = nullptr) { return compareWithDisk(m_identity, now); }
    void setListener(std::function<void()> listener) { m_listener = std::move(listener); }

private:
    DiskIdentity m_identity;
    std::function<void()> m_listener;
};
