#pragma once
// Reading files that the user or the settings name: regular files only, never blocking on a
// FIFO or a device, and with a size limit above which the user is asked first.

#include <QByteArray>
#include <QString>

#include <functional>

enum class FileKind { Missing, Regular, Folder, Fifo, Device, Socket, Unknown };

// Above this size a document is opened only after the user said yes.
inline constexpr qint64 LargeFileLimit = 512LL * 1024 * 1024;

// What the path names, following links.
FileKind fileKindOf(const QString& path);

// Size in bytes of the file the path names (following links); -1 when it cannot be read.
qint64 fileSizeOf(const QString& path);

// "<path> is a folder, not a file." and the like for the other kinds, in the interface language.
QString notRegularFileMessage(const QString& path, FileKind kind);

// The question asked before opening a file above LargeFileLimit.
QString largeFileQuestion(const QString& path, qint64 size);

struct FileRead {
    enum Result { Ok, Missing, NotRegular, TooLarge, Failed };
    Result result = Failed;
    FileKind kind = FileKind::Unknown;
    QByteArray bytes;
    QString error; // the reason, ready for a message
};

// The message with the reason behind a failure on a line of its own below it.
QString withReason(const QString& message, const QString& reason);

// Reads a regular file whole. It is opened without blocking, so a FIFO or a device in its place
// is reported as NotRegular at once. A limit of -1 reads any size; a file above the limit gives
// TooLarge and nothing read.
FileRead readRegularFile(const QString& path, qint64 limit);
// The same read handed to `piece` about a megabyte at a time instead of held whole; the answer
// false from piece ends it (result Failed, no reason). size receives the size the system
// gives before the first piece, a hint only.
FileRead readRegularFileInPieces(const QString& path, qint64 limit,
                                 const std::function<bool(QByteArrayView)>& piece, qint64* size = nullptr);
