#include "shell/core/BackupFiles.h"

#include "Translations.h"

#include "shell/core/ExternalPrograms.h"
#include "shell/core/FileAccess.h"
#include "shell/core/Prompts.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/UiMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// rename() replaces a file of the same name in one step, so the older copy in "bak" is never
// lost when the move fails half-way. Across file systems ("bak" may be a link elsewhere) the
// copy is written as every save is, flushed to the disk with its folder, and only then is the
// original taken away and its folder flushed: a power cut leaves one copy or both, never none.
bool moveReplacing(const QString& from, const QString& to) {
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    if (std::rename(src.constData(), dst.constData()) == 0) {
        syncFolderOf(to);
        syncFolderOf(from);
        return true;
    }
    if (errno != EXDEV) return false;
    const FileRead copy = readRegularFile(from, -1);
    if (copy.result != FileRead::Ok || !writeFileAtomically(to, copy.bytes)) return false;
    if (::unlink(src.constData()) != 0) return false;
    syncFolderOf(from);
    return true;
}

} // namespace

BackupMoveResult moveBackupFiles(const QString& documentPath) {
    const QDir folder = QFileInfo(documentPath).absoluteDir();
    BackupMoveResult r;
    r.bakFolder = folder.filePath(QStringLiteral("bak")) + u'/';
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.bak")});
    dir.setFilter(QDir::Files | QDir::Hidden);
    dir.setSorting(QDir::Name);
    r.found = dir.entryList(); // name filters ignore letter case
    if (r.found.isEmpty()) return r;

    const bool haveBak = QFileInfo(r.bakFolder).isDir() || folder.mkdir(QStringLiteral("bak"));
    for (const QString& name : std::as_const(r.found))
        if (!haveBak || !moveReplacing(folder.filePath(name), r.bakFolder + name)) r.failed << name;
    return r;
}

QString backupMoveReport(const BackupMoveResult& result, int language) {
    if (result.found.isEmpty())
        return translated(language, "BackupFiles", QT_TRANSLATE_NOOP("BackupFiles", "No backup files found."));
    QString text = translated(language, "BackupFiles", QT_TRANSLATE_NOOP("BackupFiles", "%1 file(s) moved to %2"))
                       .arg(QString::number(result.moved()), result.bakFolder);
    if (!result.failed.isEmpty()) {
        text += QStringLiteral("\n\n") +
                translated(language, "BackupFiles", QT_TRANSLATE_NOOP("BackupFiles", "Not moved:")) + u'\n';
        text += result.failed.join(u'\n');
    }
    return text;
}

void moveBackupFilesAndReport(const QString& fileName) {
    if (documentHasNoFile(fileName)) return;
    const BackupMoveResult r = moveBackupFiles(fileName);
    prompts().message(r.failed.isEmpty() ? MsgKind::Information : MsgKind::Warning, QStringLiteral("Tagwright"),
                      backupMoveReport(r, uiLanguage()), MsgButtons::Ok);
}
