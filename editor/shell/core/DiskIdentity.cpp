#include "shell/core/DiskIdentity.h"

#include "shell/core/FileAccess.h"

#include <QFile>
#include <QHashFunctions>

#include <sys/stat.h>
#include <time.h>

namespace {

// File systems keep times to a clock tick or, on some, to two seconds: a write within this much
// of the time read may leave size and time as they were.
constexpr qint64 kTimeGrainNs = 2'000'000'000LL;
// A fixed seed keeps the hash the same for the same bytes throughout a run.
constexpr size_t kHashSeed = 0x5a17c0de;

qint64 nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

bool racy(const DiskIdentity& known) {
    return known.takenNs - known.modifiedNs < kTimeGrainNs;
}

} // namespace

quint64 diskBytesHash(const QByteArray& bytes) {
    return quint64(qHashBits(bytes.constData(), size_t(bytes.size()), kHashSeed));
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
    DiskIdentity id = diskStatOf(path);
    id.hash = diskBytesHash(bytes);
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
        const FileRead r = readRegularFile(known.path, -1);
        if (r.result != FileRead::Ok) {
            change = DiskChange::Changed;
        } else {
            seen.hash = diskBytesHash(r.bytes);
            seen.hasHash = true;
            seen.size = r.bytes.size();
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
