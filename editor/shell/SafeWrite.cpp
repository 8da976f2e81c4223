/*
 * Writes through QSaveFile, whose commit() puts the finished temporary file in the target's place,
 * then gives an existing file its permissions back.
 */
#include "shell/SafeWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    // Must be read before commit(); afterwards the path names the new file.
    const bool existed = QFileInfo::exists(path);
    const QFile::Permissions perms = existed ? QFile::permissions(path) : QFile::Permissions();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        if (error) *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    if (existed) QFile::setPermissions(path, perms);
    return true;
}
