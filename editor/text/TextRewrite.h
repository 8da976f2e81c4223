#pragma once
// Whole-text rewrites in one pass. The commands that use these run on documents of several
// megabytes, so each helper builds its result once instead of shifting the text per match.
// "Ignoring case" here always means the ASCII letters only, as every search of the editor does.

#include <QString>
#include <QStringView>

#include <functional>

// Where a rewrite hands its result a piece at a time, in order; the answer false stops it.
// The pieces may end anywhere, even between the two halves of a CR LF or a surrogate pair.
using TextPieces = std::function<bool(QStringView)>;
// Rewrites give their result in pieces of about this many characters: small enough to stay
// in the processor's cache on the way to the file.
inline constexpr qsizetype TextPieceSize = qsizetype(1) << 16;

// A result of tens of megabytes is written once from start to end: its untouched pages are
// asked for in large pieces, which saves the system one page fault per 4 KiB. Does nothing
// for smaller results or where the system offers no such pages.
void preferLargePages(char16_t* data, qsizetype units);

// Index (0-based) of needle in text at or after from, ASCII letters folded when
// caseInsensitive; -1 when there is none or the needle is empty.
qsizetype indexOfAscii(QStringView text, QStringView needle, qsizetype from, bool caseInsensitive);

// Every non-overlapping occurrence of from, left to right, replaced by to.
QString replaceAllAscii(const QString& text, QStringView from, QStringView to, bool caseInsensitive);

// The effect of "replace every two spaces by one" run passes times: each run of k spaces
// becomes ceil(k / 2) per pass. passes < 0 repeats until no two spaces stand together.
QString collapseSpaces(const QString& text, int passes);

// Contains, with ASCII letters folded.
inline bool containsAscii(QStringView text, QStringView needle) {
    return indexOfAscii(text, needle, 0, true) >= 0;
}
