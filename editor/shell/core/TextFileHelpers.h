#pragma once
// Small text and file routines that the document commands, the settings file and several
// dialogs share. Positions are 1-based where they index a string.

#include <QChar>
#include <QString>
#include <QStringList>

// "#RRGGBB" (the "#" optional) to a colour value with red in the low byte; -1 for an empty
// text or one that is not hexadecimal. Missing digits contribute nothing: "#FFF" gives 4095.
int htmlColorToColor(const QString& text);

// Field n (0-based) of a ";"-separated list, trimmed; empty when there are fewer fields.
QString fieldOfList(const QString& text, int n);

// Empties the list and fills it with the fields of the text split at the delimiter only;
// blanks do not split.
void splitDelimited(QChar delim, const QString& text, QStringList& list);

// Code of the first UTF-16 unit; 0 for an empty text.
int firstCharCode(const QString& text);

// Size of the file in bytes, 0 when it cannot be read. *ok is false when the file cannot be
// opened at all, so that the caller can report it.
qint64 readableFileSize(const QString& path, bool* ok = nullptr);

// Drops every CR LF pair, tab, "kqo" (any letter case) and space, in that order.
QString stripBlanks(const QString& text);

// stripBlanks, then only the printable ASCII characters 33..126 are kept.
QString printableOnly(const QString& text);

// True when more than about 29 % of the non-blank characters lie outside printable ASCII:
// how an enciphered settings file is told from one written by hand.
bool looksEnciphered(const QString& text);

enum class WriteEncoding { Ansi, Utf8 };

// Replaces the file with the text: Utf8 as UTF-8 (with EF BB BF first when writeMark is set),
// Ansi in the ANSI code page (never with a mark). The text is written as it is, line ends
// included. A failed write leaves the old file whole and says why in *error.
bool writeTextFile(const QString& text, const QString& path, WriteEncoding enc, bool writeMark,
                   QString* error = nullptr);
