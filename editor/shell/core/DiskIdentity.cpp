#include "shell/core/DiskIdentity.h"

#include <QFile>
#include <QHashFunctions>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// File systems keep times to a clock tick or, on some, to two seconds: a write within this much
// of the time read may leave size and time as they were.
constexpr qint64 kTimeGrainNs = 2'000'000'000LL;
// The bytes are hashed in blocks of this size, each block's hash the seed of the next, so that a
// hash can be built as the bytes arrive and still equal that of the whole. The first seed is
// fixed (DiskBytesHasher), which keeps the hash the same for the same bytes throughout a run.
constexpr qsizetype kHashBlock = qsizetype(1) << 16;

qint64 nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

bool racy(const DiskIdentity& known) {
    return known.takenNs - known.modifiedNs < kTimeGrainNs;
}

// The hash and the number of the bytes a regular file holds now, read a megabyte at a time so
// that a large page is not held twice for a look at it; false when it cannot be read. Opened
// without blocking: a FIFO put in its place is no regular file and fails at once.
bool hashOfFile(const QString& path, quint64& hash, qint64& size) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    DiskBytesHasher hasher;
    std::vector<char> block(size_t(1) << 20);
    size = 0;
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        hasher.add(QByteArrayView(block.data(), qsizetype(n)));
        size += n;
    }
    ::close(fd);
    hash = hasher.value();
    return true;
}

} // namespace

void DiskBytesHasher::addBlock(const char* block) {
    m_chain = quint64(qHashBits(block, size_t(kHashBlock), size_t(m_chain)));
}

void DiskBytesHasher::add(QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype n = bytes.size();
    m_total += n;
    if (m_partialSize > 0) {
        const qsizetype take = std::min(n, kHashBlock - m_partialSize);
        std::memcpy(m_partial.data() + m_partialSize, p, size_t(take));
        m_partialSize += take;
        p += take;
        n -= take;
        if (m_partialSize < kHashBlock) return;
        addBlock(m_partial.data());
        m_partialSize = 0;
    }
    // Whole blocks are hashed where they lie; only a block cut by the end of the piece is kept.
    for (; n >= kHashBlock; p += kHashBlock, n -= kHashBlock)
        addBlock(p);
    if (n > 0) {
        if (m_partial.empty()) m_partial.resize(size_t(kHashBlock));
        std::memcpy(m_partial.data(), p, size_t(n));
        m_partialSize = n;
    }
}

quint64 DiskBytesHasher::value() const {
    const quint64 last = quint64(qHashBits(m_partial.data(), size_t(m_partialSize), size_t(m_chain)));
    return last ^ (quint64(m_total) * 0x9E3779B97F4A7C15ULL);
}

quint64 diskBytesHash(QByteArrayView bytes) {
    DiskBytesHasher h;
    h.add(bytes);
    return h.value();
}

DiskIdentity diskStatOf(const QString& path) {
    DiskIdentity id;
    id.path = path;
    id.takenNs = nowNs();
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return id;
    id.size = qint64(st.st_size);
    id.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec;
    return id;
}

DiskIdentity diskIdentityOf(const QString& path, const QByteArray& bytes) {
    return diskIdentityOf(path, diskBytesHash(bytes));
}

DiskIdentity diskIdentityOf(const QString& path, quint64 bytesHash) {
    DiskIdentity id = diskStatOf(path);
    id.hash = bytesHash;
    id.hasHash = true;
    return id;
}

DiskChange compareWithDisk(DiskIdentity& known, DiskIdentity* now) {
    if (known.isNull()) return DiskChange::None;
    DiskIdentity seen = diskStatOf(known.path);
    DiskChange change = DiskChange::None;
    if (seen.size < 0) {
        change = known.size < 0 ? DiskChange::None : DiskChange::Deleted;
    } else if (known.size < 0 || seen.size != known.size) {
        change = DiskChange::Changed;
    } else if (seen.modifiedNs != known.modifiedNs || racy(known)) {
        quint64 hash = 0;
        qint64 size = 0;
        if (!hashOfFile(known.path, hash, size)) {
            change = DiskChange::Changed;
        } else {
            seen.hash = hash;
            seen.hasHash = true;
            seen.size = size;
            if (!known.hasHash || seen.hash != known.hash || seen.size != known.size) {
                change = DiskChange::Changed;
            } else {
                known.modifiedNs = seen.modifiedNs;
                known.takenNs = seen.takenNs;
            }
        }
    }
    if (now) *now = seen;
    return change;
}

bool sameDiskVersion(const DiskIdentity& a, const DiskIdentity& b) {
    if (a.path != b.path || a.size != b.size || a.modifiedNs != b.modifiedNs) return false;
    return !(a.hasHash && b.hasHash) || a.hash == b.hash;
}
