#pragma once
// The colour tool's own small settings: one line with the language number in "color.ini".

#include <QString>

namespace chroma {

// ~/.config/chromadata/ (the per-user configuration location), with a trailing "/".
QString dataFolderPath();
QString settingsFilePath(const QString& dataFolder);

// The language stored in the file, or `current` when the file is missing, unreadable, empty or
// holds anything but an integer on its first line. A file that is there but cannot be read, or is
// no regular file (a FIFO, a folder), sets *problem to a message naming it, in the language
// `current` names (0 German).
int loadLanguage(const QString& path, int current, QString* problem = nullptr);
// Replaces the file with "<language>\r\n"; false when it could not be written. The old file
// stays whole when writing fails; a link is written through, a hard-linked file in place, and the
// file keeps its owner, group and permissions. Anything but a regular file is left alone.
bool saveLanguage(const QString& path, int language);

// True when the system's language name, as the system spells it, is German.
bool isGermanLanguageName(const QString& nativeName);

} // namespace chroma
