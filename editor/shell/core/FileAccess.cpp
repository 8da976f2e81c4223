/*
 * Classifies paths and reads regular files through POSIX calls, turning each failure into a
 * FileRead with a result, a kind and a text ready for display. Both readers start in
 * openRegularFile, which opens without blocking and then checks kind and size on the open
 * descriptor, so the file tested is the one read even if the path changes meanwhile. They then
 * loop over read, testing the limit again as data arrives. FileRead starts as Failed, and a reader
 * sets Ok only after reaching the end of the file.
 */
#include "shell/core/FileAccess.h"

#include "Translations.h"

#include "shell/core/UiMessages.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

FileKind kindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISFIFO(mode)) return FileKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
    if (S_ISSOCK(mode)) return FileKind::Socket;
    return FileKind::Unknown;
}

QString systemError(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

} // namespace

// Any failure of stat gives Missing, including a dangling link or a folder that may not be
// searched. openRegularFile is finer and reports only ENOENT as missing.
FileKind fileKindOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return FileKind::Missing;
    return kindOfMode(st.st_mode);
}

qint64 fileSizeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return qint64(st.st_size);
}

QString notRegularFileMessage(const QString& path, FileKind kind) {
    const int l = uiLanguage();
    switch (kind) {
    case FileKind::Folder:
        return translated(l, "FileAccess", QT_TRANSLATE_NOOP("FileAccess", "%1 is a folder, not a file."))
            .arg(path);
    case FileKind::Fifo:
        return translated(l, "FileAccess", QT_TRANSLATE_NOOP("FileAccess", "%1 is a named pipe (FIFO), not a regular file; it is not read."))
            .arg(path);
    case FileKind::Device:
        return translated(l, "FileAccess", QT_TRANSLATE_NOOP("FileAccess", "%1 is a device, not a regular file; it is not read."))
            .arg(path);
    case FileKind::Socket:
        return translated(l, "FileAccess", QT_TRANSLATE_NOOP("FileAccess", "%1 is a socket, not a regular file; it is not read."))
            .arg(path);
    case FileKind::Missing:
        return translated(l, "FileAccess", QT_TRANSLATE_NOOP("FileAccess", "%1 does not exist."))
            .arg(path);
    // Regular and Unknown have no wording of their own and fall to the general message below the
    // switch.
    case FileKind::Regular:
    case FileKind::Unknown:
        break;
    }
    return translated(l, "FileAccess", QT_TRANSLATE_NOOP("FileAccess", "%1 is not a regular file; it is not read."))
        .arg(path);
}

QString largeFileQuestion(const QString& path, qint64 size) {
    // Whole units of 1,048,576 bytes, rounded down: 629,145,600 bytes show as 600, and anything
    // under one unit as 0.
    const QString mb = QString::number(size / (1024 * 1024));
    return translated(uiLanguage(), "FileAccess", QT_TRANSLATE_NOOP("FileAccess", "%1 is %2 MB large. Open it anyway?"))
        .arg(path, mb);
}

QString withReason(const QString& message, const QString& reason) {
    return reason.isEmpty() ? message : message + QStringLiteral("\n\n") + reason;
}

namespace {

// Opens the file for readRegularFile and its piecewise form: the descriptor, or -1 with the
// result and its reason in r.
int openRegularFile(const QString& path, qint64 limit, FileRead& r, struct stat& st) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer, for ever.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // Only ENOENT means Missing; a refused permission, for one, is Failed, with the system's
        // reason in error.
        r.result = err == ENOENT ? FileRead::Missing : FileRead::Failed;
        r.kind = err == ENOENT ? FileKind::Missing : FileKind::Unknown;
        r.error = systemError(err);
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        // errno is turned into text before close, which may overwrite it. The result keeps its
        // default, Failed.
        r.error = systemError(errno);
        ::close(fd);
        return -1;
    }
    r.kind = kindOfMode(st.st_mode);
    if (r.kind != FileKind::Regular) {
        r.result = FileRead::NotRegular;
        r.error = notRegularFileMessage(path, r.kind);
        ::close(fd);
        return -1;
    }
    // A negative limit switches the test off, and a file of exactly the limit passes.
    if (limit >= 0 && st.st_size > limit) {
        r.result = FileRead::TooLarge;
        r.error = largeFileQuestion(path, st.st_size);
        ::close(fd);
        return -1;
    }
    // From here the caller owns the descriptor and must close it on every way out.
    return fd;
}

} // namespace

FileRead readRegularFileInPieces(const QString& path, qint64 limit, const std::function<bool(QByteArrayView)>& piece,
                                 qint64* size) {
    FileRead r;
    struct stat st {};
    const int fd = openRegularFile(path, limit, r, st);
    if (fd < 0) return r;
    if (size) *size = qint64(st.st_size);
    std::vector<char> buffer(size_t(1) << 20);
    qint64 total = 0;
    for (;;) {
        // A piece is filled before it is handed on: a file is read in few system calls.
        size_t used = 0;
        bool end = false;
        while (used < buffer.size()) {
            const ssize_t n = ::read(fd, buffer.data() + used, buffer.size() - used);
            if (n < 0) {
                // A signal interrupted the read before any data came; the same read is simply
                // tried again.
                if (errno == EINTR) continue;
                r.error = systemError(errno);
                ::close(fd);
                return r;
            }
            if (n == 0) {
                // The end is only noted here, because the buffer may still hold a last, partly
                // filled piece. A file of 2,621,440 bytes arrives as pieces of 1,048,576,
                // 1,048,576 and 524,288.
                end = true;
                break;
            }
            used += size_t(n);
        }
        // The file may have grown since fstat, so the running total is tested before each piece is
        // handed on. Earlier pieces have been delivered by then, and a caller must be ready to
        // discard them on TooLarge.
        if (limit >= 0 && total + qint64(used) > limit) {
            r.result = FileRead::TooLarge;
            r.error = largeFileQuestion(path, total + qint64(used));
            ::close(fd);
            return r;
        }
        total += qint64(used);
        // An empty file ends as Ok without a single call to piece. The view points into the reused
        // buffer, so piece must copy whatever it wants to keep.
        if (used > 0 && !piece(QByteArrayView(buffer.data(), qsizetype(used)))) {
            ::close(fd);
            return r;
        }
        if (end) break;
    }
    ::close(fd);
    r.result = FileRead::Ok;
    return r;
}

FileRead readRegularFile(const QString& path, qint64 limit) {
    FileRead r;
    struct stat st {};
    const int fd = openRegularFile(path, limit, r, st);
    if (fd < 0) return r;
    // The size is a hint only: files under /proc report 0 and a file may grow while it is read.
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.error = systemError(errno);
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        // Tested before appending, so the collected bytes never exceed the limit.
        if (limit >= 0 && bytes.size() + n > limit) {
            r.result = FileRead::TooLarge;
            r.error = largeFileQuestion(path, bytes.size() + n);
            ::close(fd);
            return r;
        }
        bytes.append(block, n);
    }
    ::close(fd);
    r.result = FileRead::Ok;
    // Bytes are handed over only on success; after a failed or oversized read r.bytes stays empty.
    r.bytes = std::move(bytes);
    return r;
}
