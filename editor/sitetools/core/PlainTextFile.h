#pragma once
// Reading and writing the files of the plain text window. A file is written back in the
// encoding and line ends it was read with; a text that the ANSI code page cannot hold is
// written as UTF-8 with byte-order mark instead of losing characters.

#include "shell/core/EditorBuffer.h"

#include <QString>

// text comes back with "\n" line ends, as a plain text control holds it.
bool readPlainTextFile(const QString& path, QString& text, FileFormat& format, QString* error = nullptr);

// text may use "\n" or CR LF line ends; format may be changed to UTF-8 (see above).
bool writePlainTextFile(const QString& path, const QString& text, FileFormat& format,
                        QString* error = nullptr);
