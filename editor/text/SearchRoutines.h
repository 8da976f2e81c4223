#pragma once
// The text-search routines behind every search, tag lookup and table operation. Positions
// are 1-based (QString index + 1).

#include "text/TextRewrite.h"

#include <QString>

// Lower-cases 'A'..'Z' only; every other character stays as it is.
QString asciiLower(const QString& s);
QString asciiUpper(const QString& s);
// The same results handed out a piece at a time; false as soon as put refuses one.
bool asciiLowerInPieces(QStringView s, const TextPieces& put);
bool asciiUpperInPieces(QStringView s, const TextPieces& put);

// First occurrence of subStr at or after start (1-based), passing the whole-word test when
// asked: 0 when there is none, -1 when limit <= 0 or the occurrence begins after limit.
int findInText(const QString& text, const QString& subStr, int start, int limit, bool wholeWord,
               bool caseSensitive);

// Case-insensitive (ASCII) search of subStr in text from offset, guarded by the length of the
// whole document (documentLength); 0 when nothing is found or the guards fail.
int findIgnoreCase(qsizetype documentLength, const QString& subStr, const QString& text, int offset);

// Characters 0..32 trimmed from both ends (the trim of the original platform).
QString trimBlanks(const QString& s);
