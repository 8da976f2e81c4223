#pragma once
// "Move backup files": every *.bak of the document's folder goes into its subfolder "bak".

#include <QString>
#include <QStringList>

struct BackupMoveResult {
    QString bakFolder;   // the subfolder, ending in "/"
    QStringList found;   // names of the backup files found in the document's folder
    QStringList failed;  // those of them that could not be moved
    qsizetype moved() const { return found.size() - failed.size(); }
};

// Lists the files ending in ".bak" (any letter case) beside the document, creates "bak" when
// it is missing, and moves each one there, replacing a file of the same name.
BackupMoveResult moveBackupFiles(const QString& documentPath);

// The text of the box: "No backup files found.", or the number actually moved, " file(s)
// moved to " and the folder; files that stayed behind are named below that.
QString backupMoveReport(const BackupMoveResult& result, int language);

// The whole command for the main window: nothing for a document without a file; otherwise
// the files are moved and the outcome is shown (a warning when any stayed behind).
void moveBackupFilesAndReport(const QString& fileName);
