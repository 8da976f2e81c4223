/*
 * Remembers the site folder and its dock settings, checks names for entries in it, and creates,
 * renames and trashes those entries on disk. Settings go through one INI file, which is opened
 * anew for each load or save, so nothing is cached here. A typed name is meant to pass
 * cleanEntryName, then checkEntryName, before a create or rename; those refuse a taken name
 * themselves, because the folder can change after the check. The disk operations return false on
 * failure and put the reason into error when it is given. After a rename or removal, pathAfterMove
 * tells where an open document's path now points.
 */
#include "sitetools/core/SiteFolder.h"

#include "shell/core/UiMessages.h"
#include "shell/core/WorkspaceSettings.h"

#include "Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A text of the site folder's messages in `language`; lupdate finds each by its QT_TRANSLATE_NOOP.
QString siteText(int language, const char* source) {
    return translated(language, "SiteFolder", source);
}

const QString kFolderKey = QStringLiteral("Site/Folder");
const QString kDockVisibleKey = QStringLiteral("Site/DockVisible");
const QString kDockWidthKey = QStringLiteral("Site/DockWidth");
const QString kShowAllKey = QStringLiteral("Site/ShowAllFiles");

// The longest name a Linux file system takes, in bytes of its UTF-8 form.
constexpr int kLongestName = 255;

// The folder has to exist before the INI file can be written into it. sync() forces the write now,
// so that status() reports its outcome instead of leaving it to the destructor.
bool writeKey(const QString& dataFolder, const QString& key, const QVariant& value) {
    if (!QDir().mkpath(dataFolder)) return false;
    QSettings ini(workspaceSettingsPath(dataFolder), QSettings::IniFormat);
    ini.setValue(key, value);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Device and inode are compared together, as inode numbers are unique only within one file system.
// lstat does not follow links, so a link and its target count as two entries. If either path is
// missing the answer is false.
bool sameEntry(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    return ::lstat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::lstat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// A dangling link is an entry too, though QFileInfo::exists() follows it and says no.
bool entryExists(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

const QStringList& sitePageFilters() {
    static const QStringList filters = {
        QStringLiteral("*.html"), QStringLiteral("*.htm"),   QStringLiteral("*.xhtml"),
        QStringLiteral("*.php"),  QStringLiteral("*.shtml"), QStringLiteral("*.css"),
        QStringLiteral("*.js"),   QStringLiteral("*.png"),   QStringLiteral("*.jpg"),
        QStringLiteral("*.jpeg"), QStringLiteral("*.gif"),   QStringLiteral("*.svg"),
        QStringLiteral("*.webp"), QStringLiteral("*.ico"),
    };
    return filters;
}

// Takes a bare file name, not a path: the converted wildcards match the whole string, and "*" does
// not cross a "/". So "a.HTML" matches and "a.html.bak" does not. The patterns are built once, on
// the first call.
bool isSitePageFile(const QString& fileName) {
    // The same test the file tree applies: wildcards without regard to case.
    static const QList<QRegularExpression> patterns = [] {
        QList<QRegularExpression> list;
        for (const QString& f : sitePageFilters())
            list << QRegularExpression(QRegularExpression::wildcardToRegularExpression(f),
                                       QRegularExpression::CaseInsensitiveOption);
        return list;
    }();
    for (const QRegularExpression& p : patterns)
        if (p.match(fileName).hasMatch()) return true;
    return false;
}

SiteSettings SiteSettings::load(const QString& dataFolder) {
    SiteSettings s;
    const QSettings ini(workspaceSettingsPath(dataFolder), QSettings::IniFormat);
    s.folder = ini.value(kFolderKey).toString();
    // The member initializers of SiteSettings serve as the defaults for missing keys.
    s.dockVisible = ini.value(kDockVisibleKey, s.dockVisible).toBool();
    // A negative or unreadable width becomes 0, which stands for the dock's own width.
    s.dockWidth = qMax(0, ini.value(kDockWidthKey, s.dockWidth).toInt());
    s.showAllFiles = ini.value(kShowAllKey, s.showAllFiles).toBool();
    return s;
}

bool SiteSettings::saveFolder(const QString& dataFolder, const QString& folder) {
    return writeKey(dataFolder, kFolderKey, folder);
}
bool SiteSettings::saveDockVisible(const QString& dataFolder, bool visible) {
    return writeKey(dataFolder, kDockVisibleKey, visible);
}
bool SiteSettings::saveDockWidth(const QString& dataFolder, int width) {
    return writeKey(dataFolder, kDockWidthKey, width);
}
bool SiteSettings::saveShowAllFiles(const QString& dataFolder, bool all) {
    return writeKey(dataFolder, kShowAllKey, all);
}

// A folder that is gone at the moment is only reported as empty; the stored setting stays, so the
// site is back once the folder is.
QString rememberedSiteFolder(const QString& dataFolder) {
    const QString folder = SiteSettings::load(dataFolder).folder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString siteStartPath(const QString& dataFolder, const QString& documentPath) {
    const QString site = rememberedSiteFolder(dataFolder);
    if (site.isEmpty()) return documentPath;
    // A cleaned path ends in "/" only when it is the root itself, which must not become "//".
    return site.endsWith(QLatin1Char('/')) ? site : site + QLatin1Char('/');
}

QString cleanEntryName(const QString& typed) {
    return typed.trimmed();
}

// The order matters: the tests on the text come first, and the disk is asked last. The slash test
// has to precede filePath, which would return an absolute name such as "/tmp" unchanged and so
// leave the folder. Blanks are not trimmed here, so the name must already be cleaned.
EntryNameProblem checkEntryName(const QString& folder, const QString& name, const QString& renaming) {
    if (name.isEmpty()) return EntryNameProblem::Empty;
    if (name == QLatin1String(".") || name == QLatin1String("..")) return EntryNameProblem::DotName;
    if (name.contains(QLatin1Char('/'))) return EntryNameProblem::Separator;
    for (QChar c : name)
        if (c.category() == QChar::Other_Control) return EntryNameProblem::ControlChar;
    // Bytes are counted, not characters: 128 times "ä" is 256 bytes in UTF-8 and too long, though
    // only 128 characters.
    if (name.toUtf8().size() > kLongestName) return EntryNameProblem::TooLong;
    const QString target = QDir(folder).filePath(name);
    if (entryExists(target)) {
        // "Index.html" for "index.html" where the file system folds case: the same entry.
        const bool itself = !renaming.isEmpty() && QFileInfo(renaming).fileName() != name &&
                            sameEntry(target, QDir(folder).filePath(QFileInfo(renaming).fileName()));
        if (!itself) return EntryNameProblem::Exists;
    }
    return EntryNameProblem::None;
}

QString entryNameProblemText(EntryNameProblem problem, const QString& name, int language) {
    switch (problem) {
    case EntryNameProblem::None:
        return {};
    case EntryNameProblem::Empty:
        return siteText(language, QT_TRANSLATE_NOOP("SiteFolder", "Please enter a name."));
    case EntryNameProblem::DotName:
        return siteText(language, QT_TRANSLATE_NOOP("SiteFolder", "\"%1\" cannot be used as a name."))
            .arg(name);
    case EntryNameProblem::Separator:
        return siteText(language, QT_TRANSLATE_NOOP("SiteFolder", "A name must not contain a slash (/): %1"))
            .arg(name);
    case EntryNameProblem::ControlChar:
        return siteText(
            language,
            QT_TRANSLATE_NOOP("SiteFolder", "A name must not contain control characters (line break, tab)."));
    case EntryNameProblem::TooLong:
        return siteText(language, QT_TRANSLATE_NOOP("SiteFolder", "The name is longer than 255 bytes."));
    case EntryNameProblem::Exists:
        return siteText(language, QT_TRANSLATE_NOOP("SiteFolder", "%1 already exists in this folder."))
            .arg(name);
    }
    return {};
}

// The "/" is added before comparing so that only whole path parts match: "/site/ab" is not inside
// "/site/a", but "/site/a/b" is. An empty path is never inside anything.
bool isSameOrInside(const QString& path, const QString& folderOrFile) {
    if (path.isEmpty() || folderOrFile.isEmpty()) return false;
    const QString p = QDir::cleanPath(path);
    const QString f = QDir::cleanPath(folderOrFile);
    if (p == f) return true;
    return p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

QString pathAfterMove(const QString& path, const QString& from, const QString& to) {
    if (!isSameOrInside(path, from)) return path;
    if (to.isEmpty()) return {};
    const QString p = QDir::cleanPath(path);
    const QString f = QDir::cleanPath(from);
    // What follows the old prefix is kept, slash included: "/s/a/x.html" after "/s/a" became
    // "/s/b" gives "/s/b" + "/x.html". When the path is from itself, the rest is empty and the
    // result is just the new path.
    return QDir::cleanPath(to) + p.mid(f.size());
}

bool createEmptyFile(const QString& path, QString* error) {
    QFile f(path);
    // NewOnly: an existing file of that name stays as it is, even one made a moment ago.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    f.close();
    return true;
}

bool createFolder(const QString& path, QString* error) {
    // Makes one level only, so the parent must exist. mkdir fails on a taken name, and the umask
    // narrows the 0777.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) return true;
    if (error) *error = systemError(errno);
    return false;
}

bool renameEntry(const QString& from, const QString& to, QString* error) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // With RENAME_NOREPLACE the kernel checks the target and renames in one step, so no entry can
    // slip in between.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Saved at once, because the calls below can overwrite errno.
    int code = errno;
    // A file system without the no-replace rename: look first, then rename.
    if (code == EINVAL || code == ENOSYS) {
        // A target that is the source itself is let through, so "index.html" can become
        // "Index.html" where case is folded. For a taken name EEXIST is set by hand, giving the
        // same message as the kernel's refusal.
        if (entryExists(to) && !sameEntry(from, to)) {
            code = EEXIST;
        } else if (::rename(source.constData(), target.constData()) == 0) {
            return true;
        } else {
            code = errno;
        }
    }
    if (error) *error = systemError(code);
    return false;
}

namespace {

// The folders a trash may live in: the home trash, and $topdir/.Trash/$uid or
// $topdir/.Trash-$uid on another file system.
bool isTrashFolder(const QDir& trash) {
    const QString uid = QString::number(::getuid());
    const QString home = QDir::cleanPath(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash"));
    if (QDir::cleanPath(trash.absolutePath()) == home) return true;
    if (trash.dirName() == QStringLiteral(".Trash-") + uid) return true;
    // A copy, since cdUp changes the object it is called on. For user id 1000 this accepts
    // "/mnt/.Trash/1000", while the test above accepts "/mnt/.Trash-1000".
    QDir parent = trash;
    return trash.dirName() == uid && parent.cdUp() && parent.dirName() == QLatin1String(".Trash");
}

} // namespace

// Lets Qt do the move, then checks where the entry landed and undoes the move when that is not a
// trash folder. A true result therefore means the entry was seen in a place isTrashFolder accepts.
bool moveEntryToTrash(const QString& path, QString* error) {
    // The home trash is made when it is missing, as a trash must be; without it the move
    // would find no trash at all.
    const QString home =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    for (const char* sub : {"/files", "/info"})
        QDir().mkpath(home + QLatin1String(sub));
    // Trashed files may be private, so only the owner gets access.
    QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QString inTrash;
    const QDir current = QDir::current();
    // Noted before the move, which may create these two folders; the cleanup at the end must know
    // which ones were already there.
    const bool hadFiles = current.exists(QStringLiteral("files"));
    const bool hadInfo = current.exists(QStringLiteral("info"));
    QFile f(path);
    if (!f.moveToTrash()) {
        if (error) *error = f.errorString();
        return false;
    }
    // After a successful move the QFile carries the entry's new path.
    inTrash = f.fileName();
    // Where no trash could be found, the move puts the entry into "files" below the current
    // folder instead, which is no trash: it is put back, and the move counts as failed.
    const QFileInfo moved(inTrash);
    QDir trash = moved.dir();
    // cdUp runs only when the folder is called "files", and it moves trash up to the folder
    // holding "files" and "info". Both the test below and the path of the info file rely on that.
    const bool inFilesFolder = trash.dirName() == QLatin1String("files") && trash.cdUp();
    if (inFilesFolder && isTrashFolder(trash)) return true;
    // The info record goes only after the entry is back in place; for "files/a.html" it is
    // "info/a.html.trashinfo". If the rename back fails, the record stays with the entry.
    if (::rename(QFile::encodeName(moved.absoluteFilePath()).constData(),
                 QFile::encodeName(path).constData()) == 0 &&
        inFilesFolder)
        QFile::remove(
            trash.filePath(QStringLiteral("info/") + moved.fileName() + QStringLiteral(".trashinfo")));
    // The folders it made there for the purpose go again; empty ones only, and none that was there before.
    if (!hadFiles) current.rmdir(QStringLiteral("files"));
    if (!hadInfo) current.rmdir(QStringLiteral("info"));
    if (error) *error = siteText(uiLanguage(), QT_TRANSLATE_NOOP("SiteFolder", "No trash can be found."));
    return false;
}
