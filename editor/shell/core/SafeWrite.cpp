#include "shell/core/SafeWrite.h"

#include "Translations.h"

#include "shell/core/FileAccess.h"
#include "shell/core/UiMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

// Written against the system calls rather than QSaveFile: Qt 6.4's commit() renames the
// temporary file over the old one even when flushing its buffer failed, so a full disk empties
// the file and reports success.

namespace {

QString systemError(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

bool writeAll(int fd, const char* data, qsizetype size, int& err) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// After a rename the new name lives in the folder: that is flushed too, or a power cut may
// bring back the old name or none.
void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a path finally names: a link is followed to its target, also a dangling one, so that
// the save writes through the link and the link itself stays.
QString resolvedTarget(const QString& path) {
    QString p = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo fi(p);
        if (!fi.isSymLink()) return p;
        QString target = fi.symLinkTarget();
        if (target.isEmpty()) return p;
        p = QDir::cleanPath(target);
    }
    return p;
}

bool sameOwner(const struct stat& a, const struct stat& b) {
    return a.st_uid == b.st_uid && a.st_gid == b.st_gid;
}

// Copies every extended attribute of a file to an open one; false when one could not be set.
// Read by name, so that a file that may be written but not read still gives its attributes.
bool copyExtendedAttributes(const QByteArray& from, int to) {
    ssize_t size = ::listxattr(from.constData(), nullptr, 0);
    if (size < 0) return errno == ENOTSUP;
    if (size == 0) return true;
    std::vector<char> names(size_t(size) + 1);
    size = ::listxattr(from.constData(), names.data(), names.size());
    if (size < 0) return false;
    for (ssize_t i = 0; i < size;) {
        const char* name = names.data() + i;
        i += ssize_t(std::strlen(name)) + 1;
        ssize_t vsize = ::getxattr(from.constData(), name, nullptr, 0);
        if (vsize < 0) return false;
        std::vector<char> value(size_t(vsize) + 1);
        vsize = ::getxattr(from.constData(), name, value.data(), value.size());
        if (vsize < 0) return false;
        if (::fsetxattr(to, name, value.data(), size_t(vsize), 0) != 0) return false;
    }
    return true;
}

QByteArray tempNameBeside(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    const QByteArray name = target.mid(slash + 1);
    return folder + '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36) +
           ".tmp";
}

// Creates a new file under a fresh name beside target; -1 with errno set when the folder takes none.
int createTempBeside(const QByteArray& target, mode_t mode, QByteArray& tempName) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        tempName = tempNameBeside(target);
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

enum class Prepared { Ready, UseInPlace, Failed };

// Gives the temporary file the owner, group, permissions and extended attributes of the file it
// replaces. What cannot be given (a foreign owner without the right to give it away) makes the
// caller overwrite the file in place instead, which keeps all of them.
Prepared takeOverAttributes(int tempFd, const QByteArray& target, const struct stat& old) {
    struct stat mine {};
    if (::fstat(tempFd, &mine) != 0) return Prepared::UseInPlace;
    if (!sameOwner(mine, old) && ::fchown(tempFd, old.st_uid, old.st_gid) != 0) return Prepared::UseInPlace;
    if (::fchmod(tempFd, old.st_mode & 07777) != 0) return Prepared::UseInPlace;
    const bool copied = copyExtendedAttributes(target, tempFd);
    return copied ? Prepared::Ready : Prepared::UseInPlace;
}

// A private folder for the backup copies of in-place writes: the user's cache, else one in the
// temporary folder that must be the user's own (another user could have made it first).
QString backupFolder() {
    QStringList candidates;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty()) candidates << cache + QStringLiteral("/tagwright/save-backups");
    candidates << QDir::tempPath() + QStringLiteral("/tagwright-%1-save-backups").arg(::geteuid());
    for (const QString& folder : std::as_const(candidates)) {
        QDir().mkpath(folder);
        struct stat st {};
        const QByteArray f = QFile::encodeName(folder);
        if (::lstat(f.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        ::chmod(f.constData(), 0700);
        if (::access(f.constData(), W_OK) == 0) return folder;
    }
    return QString();
}

// Puts bytes into an open file from its start, cut to their length, and flushes them.
bool overwriteOpenFile(int fd, const QByteArray& bytes, int& err) {
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        err = errno;
        return false;
    }
    if (!writeAll(fd, bytes.constData(), bytes.size(), err)) return false;
    if (::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0) {
        err = errno;
        return false;
    }
    return true;
}

QString oldTextKeptIn(const QString& reason, const QString& backup) {
    return translated(uiLanguage(), "SafeWrite", QT_TRANSLATE_NOOP("SafeWrite", "%1; the old text is kept in %2"))
        .arg(reason, backup);
}

// For a file that cannot be replaced by a new one: the old bytes are kept in a backup copy
// first, then the file is overwritten; a failed write puts the old bytes back.
bool writeInPlace(const QByteArray& target, const QString& shownPath, const QByteArray& bytes,
                  QString* error) {
    if (::access(target.constData(), W_OK) != 0) return fail(error, systemError(errno));
    const FileRead old = readRegularFile(QFile::decodeName(target), -1);
    if (old.result != FileRead::Ok) return fail(error, old.error);

    const QString folder = backupFolder();
    if (folder.isEmpty())
        return fail(error, translated(uiLanguage(), "SafeWrite", QT_TRANSLATE_NOOP("SafeWrite", "No folder for the backup copy")));
    const QString backup = folder + u'/' + QFileInfo(shownPath).fileName() + u'.' +
                           QString::number(QRandomGenerator::global()->generate64(), 36);
    QString backupError;
    if (!writeFileAtomically(backup, old.bytes, &backupError))
        return fail(error, translated(uiLanguage(), "SafeWrite", QT_TRANSLATE_NOOP("SafeWrite", "%1 (backup copy %2)"))
                               .arg(backupError, backup));
    QFile::setPermissions(backup, QFile::ReadOwner | QFile::WriteOwner);

    const int fd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        QFile::remove(backup);
        return fail(error, systemError(err));
    }
    int err = 0;
    if (overwriteOpenFile(fd, bytes, err)) {
        const bool closed = ::close(fd) == 0;
        if (closed) {
            QFile::remove(backup);
            return true;
        }
        return fail(error, oldTextKeptIn(systemError(errno), backup));
    }
    int restoreErr = 0;
    const bool restored = overwriteOpenFile(fd, old.bytes, restoreErr);
    ::close(fd);
    if (restored) {
        QFile::remove(backup);
        return fail(error, systemError(err));
    }
    return fail(error, oldTextKeptIn(systemError(err), backup));
}

} // namespace

void FolderSyncBatch::add(const QByteArray& folder) {
    const std::lock_guard<std::mutex> g(m_lock);
    m_folders.insert(folder);
}

void FolderSyncBatch::flush() {
    QSet<QByteArray> folders;
    {
        const std::lock_guard<std::mutex> g(m_lock);
        folders.swap(m_folders);
    }
    for (const QByteArray& f : std::as_const(folders))
        syncFolder(f);
}

namespace {

// Starts the disk on what was written so far while the next pieces are made, so that the flush
// before the rename finds little left to do. It does not wait for those writes: behind other
// programs' writes to the same disk, a save that waited for each range took twice as long.
class EarlyWriteback {
public:
    explicit EarlyWriteback(int fd) : m_fd(fd) {}
    void wrote(qsizetype count) {
        m_written += count;
        if (m_written - m_started < kStep) return;
#ifdef SYNC_FILE_RANGE_WRITE
        ::sync_file_range(m_fd, m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE);
#endif
        m_started = m_written;
    }

private:
    static constexpr off64_t kStep = off64_t(2) << 20;
    int m_fd;
    off64_t m_written = 0, m_started = 0;
};

QByteArray gathered(const BytePieces& pieces, bool& ok) {
    QByteArray all;
    ok = pieces([&](QByteArrayView piece) {
        all.append(piece);
        return true;
    });
    return all;
}

// One of `whole` (bytes already made) and `pieces` gives the file's bytes.
bool writeReplacing(const QString& path, const QByteArray* whole, const BytePieces& pieces, QString* error,
                    FolderSyncBatch* batch) {
    auto inPlace = [&](const QByteArray& target) {
        if (whole) return writeInPlace(target, path, *whole, error);
        bool ok = false;
        const QByteArray all = gathered(pieces, ok);
        if (!ok) return fail(error, systemError(EIO));
        return writeInPlace(target, path, all, error);
    };
    const QByteArray target = QFile::encodeName(resolvedTarget(path));
    struct stat old {};
    bool existed = true;
    if (::stat(target.constData(), &old) != 0) {
        if (errno != ENOENT) return fail(error, systemError(errno));
        existed = false;
    }
    if (existed && !S_ISREG(old.st_mode))
        return fail(error,
                    notRegularFileMessage(QFile::decodeName(target), fileKindOf(QFile::decodeName(target))));
    // A write-protected file stays protected, although its folder would let it be replaced.
    if (existed && ::access(target.constData(), W_OK) != 0) return fail(error, systemError(errno));
    // Replacing one name of several would leave the others with the old text.
    if (existed && old.st_nlink > 1) return inPlace(target);

    QByteArray temp;
    const int fd = createTempBeside(target, existed ? 0600 : 0666, temp);
    if (fd < 0) {
        const int err = errno;
        if (existed && (err == EACCES || err == EPERM || err == EROFS)) return inPlace(target);
        return fail(error, systemError(err));
    }
    auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(temp.constData());
        return fail(error, systemError(err));
    };
    if (existed) {
        const Prepared p = takeOverAttributes(fd, target, old);
        if (p != Prepared::Ready) {
            ::close(fd);
            ::unlink(temp.constData());
            return inPlace(target);
        }
    }
    int err = 0;
    if (whole) {
        if (!writeAll(fd, whole->constData(), whole->size(), err)) return abandon(err);
    } else {
        EarlyWriteback writeback(fd);
        const bool written = pieces([&](QByteArrayView piece) {
            if (!writeAll(fd, piece.data(), piece.size(), err)) return false;
            writeback.wrote(piece.size());
            return true;
        });
        if (!written) return abandon(err != 0 ? err : EIO);
    }
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        err = errno;
        ::unlink(temp.constData());
        return fail(error, systemError(err));
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        err = errno;
        ::unlink(temp.constData());
        return fail(error, systemError(err));
    }
    const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
    if (batch)
        batch->add(folder);
    else
        syncFolder(folder);
    return true;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                         FolderSyncBatch* batch) {
    return writeReplacing(path, &bytes, BytePieces(), error, batch);
}

bool writeFileAtomicallyInPieces(const QString& path, const BytePieces& pieces, QString* error,
                                 FolderSyncBatch* batch) {
    return writeReplacing(path, nullptr, pieces, error, batch);
}

bool copyToNewFile(const QString& from, const QString& to, QString* error) {
    const FileRead r = readRegularFile(from, -1);
    if (r.result != FileRead::Ok) return fail(error, r.error);
    const QByteArray target = QFile::encodeName(QFileInfo(to).absoluteFilePath());
    const QByteArray temp = tempNameBeside(target);
    if (!writeFileAtomically(QFile::decodeName(temp), r.bytes, error)) return false;
    // link() refuses an existing name, so a copy that appeared meanwhile is not replaced.
    int err = 0;
    if (::link(temp.constData(), target.constData()) != 0) {
        err = errno;
        if (err == EPERM || err == ENOTSUP) {
            struct stat st {};
            err = ::lstat(target.constData(), &st) == 0                 ? EEXIST
                  : ::rename(temp.constData(), target.constData()) == 0 ? 0
                                                                        : errno;
        }
    }
    ::unlink(temp.constData());
    if (err != 0) return fail(error, systemError(err));
    syncFolder(target.left(target.lastIndexOf('/') + 1));
    return true;
}

void syncFolderOf(const QString& path) {
    syncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
}
