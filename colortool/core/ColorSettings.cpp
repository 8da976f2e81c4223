/*
 * Keeps the language number in a one-line text file and changes it without losing the old content.
 * Loading falls back to the caller's current value whenever no number can be read. Saving normally
 * writes a temporary file beside the target and renames it over the old one; where that would
 * break a hard link, or the folder or ownership does not allow it, the existing file is
 * overwritten with its old bytes held in memory for a rollback.
 */
#include "ColorSettings.h"

#include "Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chroma {

QString dataFolderPath() {
    // The generic location has no organisation or application name in it, so the folder does not
    // depend on what the running program calls itself.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/chromadata/");
}

QString settingsFilePath(const QString& dataFolder) {
    QString folder = dataFolder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("color.ini");
}

namespace {

QString systemError(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than offered, so the loop moves on by what was accepted. A
        // signal that interrupts the call before any byte is written just repeats it.
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

bool overwrite(int fd, const QByteArray& bytes) {
    // The new bytes go in before the file is cut to length, so it is never emptied first. Writing
    // "1\r\n" over "12\r\n" leaves one old byte at the end, which ftruncate removes.
    return ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, bytes) &&
           ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// A file that cannot be replaced (its folder takes no new file, or it has several names) is
// overwritten where it is; a failed write puts the old line back.
bool writeInPlace(const QByteArray& target, const QByteArray& bytes) {
    const int fd = ::open(target.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    QByteArray old;
    char block[4096];
    ssize_t n;
    while ((n = ::read(fd, block, sizeof block)) > 0)
        old.append(block, n);
    // If the old content could not be read completely, nothing is written, because it could not be
    // restored afterwards. In that case n is negative and the result is false.
    if (n < 0 || overwrite(fd, bytes)) {
        const bool ok = n >= 0;
        return ::close(fd) == 0 && ok;
    }
    // Puts back the bytes read above. The save has failed either way, so the outcome of this
    // second write does not change the result.
    overwrite(fd, old);
    ::close(fd);
    return false;
}

} // namespace

int loadLanguage(const QString& path, int current, QString* problem) {
    // Opened without blocking and read only when it is a regular file: a FIFO in its place
    // would otherwise keep the window from ever appearing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is the normal state before the first save and is not reported.
        if (problem && errno != ENOENT) *problem = path + QStringLiteral(": ") + systemError(errno);
        return current;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (problem)
            *problem =
                translated(current, "ColorSettings",
                           QT_TRANSLATE_NOOP("ColorSettings", "%1 is not a regular file; it is not read."))
                    .arg(path);
        ::close(fd);
        return current;
    }
    // A settings file is a line; anything much longer is not ours.
    QByteArray head;
    char block[4096];
    ssize_t n;
    while (head.size() < 4096 && (n = ::read(fd, block, size_t(4096 - head.size()))) > 0)
        head.append(block, n);
    ::close(fd);
    // Latin-1 gives every byte a character, so decoding cannot fail; bytes that are no digits are
    // turned down by toInt. "2\r\n" gives 2, while "2x" or a number too large for an int gives the
    // current language.
    const QString text = QString::fromLatin1(head);
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const QString first = (end < 0 ? text : text.left(end)).trimmed();
    if (first.isEmpty()) return current;
    bool ok = false;
    const int v = first.toInt(&ok, 10);
    return ok ? v : current;
}

bool saveLanguage(const QString& path, int language) {
    // Not QSaveFile: Qt 6.4's commit() renames even when flushing the buffer failed, which on a
    // full disk leaves an empty file and reports success.
    const QByteArray bytes = QByteArray::number(language) + "\r\n";
    QFileInfo link(path);
    // A link is resolved first, since rename would otherwise replace the link itself and leave the
    // file behind it unchanged.
    const QByteArray target =
        QFile::encodeName(link.isSymLink() ? QDir::cleanPath(link.symLinkTarget()) : link.absoluteFilePath());
    struct stat old {};
    const bool existed = ::stat(target.constData(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) return false;
    // Renaming needs write permission on the folder, not on the file, so without this test a
    // read-only settings file would be replaced.
    if (existed && ::access(target.constData(), W_OK) != 0) return false;
    // A rename would move just this name to the new content and leave the other hard links with
    // the old.
    if (existed && old.st_nlink > 1) return writeInPlace(target, bytes);

    const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
    // The temporary file lies in the target's own folder because rename works only within one file
    // system. O_EXCL makes the open fail rather than reuse a file that already has this name.
    const QByteArray temp =
        folder + ".color.ini." + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existed ? 0600 : 0666);
    if (fd < 0)
        return existed && (errno == EACCES || errno == EPERM || errno == EROFS) &&
               writeInPlace(target, bytes);
    bool ok = true;
    if (existed) {
        struct stat mine {};
        // Owner and group come before the mode, because changing the owner can clear the set-user
        // and set-group bits. The mask drops the file type: 0100644 becomes 0644.
        ok = ::fstat(fd, &mine) == 0 &&
             ((mine.st_uid == old.st_uid && mine.st_gid == old.st_gid) ||
              ::fchown(fd, old.st_uid, old.st_gid) == 0) &&
             ::fchmod(fd, old.st_mode & 07777) == 0;
        if (!ok) {
            ::close(fd);
            ::unlink(temp.constData());
            return writeInPlace(target, bytes);
        }
    }
    // The data is flushed before the rename, so that after a crash the settings name does not
    // point to content that never reached the disk.
    ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.constData(), target.constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    // Flushing the folder makes the rename itself durable. A failure here is ignored, as the new
    // file is already in place.
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool isGermanLanguageName(const QString& nativeName) {
    return nativeName.contains(QLatin1String("Deutsch"));
}

} // namespace chroma
