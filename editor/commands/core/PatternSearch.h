#pragma once
// Searching with the find and replace windows' newer options: regular expressions (PCRE2
// through QRegularExpression) and the list of every match for highlighting. Offsets here are
// 0-based QString indexes, as the selection counts them.

#include <QList>
#include <QRegularExpression>
#include <QString>

struct SearchPattern {
    QString text;
    bool regex = false;
    bool matchCase = false;
    bool wholeWord = false;
};

struct TextMatch {
    int start = -1; // 0-based; -1: nothing found
    int length = 0;
    bool found() const { return start >= 0; }
    bool operator==(const TextMatch&) const = default;
};

// The expression for a regex pattern: "^" and "$" stand at every line end (CR LF, LF or CR),
// letter case is folded unless matchCase, and wholeWord wants no word letter on either side,
// the same letters the plain whole-word test knows. An invalid pattern gives an invalid
// expression and its reason in error.
QRegularExpression compilePattern(const SearchPattern& pattern, QString* error = nullptr);

// The first match starting at or after from that is not empty: an empty match selects nothing
// and would keep Find Next standing on one place.
TextMatch findPattern(const QString& text, const QRegularExpression& re, int from);

// Every non-overlapping, non-empty match, left to right, plain or regex. A plain pattern is
// matched as the plain searches match it (ASCII case folding, the same whole-word test).
QList<TextMatch> findAllMatches(const QString& text, const SearchPattern& pattern);

// The replacement for one match: \0 to \9 are the whole match and its groups (an unmatched
// group gives nothing), \\ is one backslash; any other character stands for itself.
QString expandReplacement(const QString& replacement, const QRegularExpressionMatch& match);

// Every match of re replaced, left to right in one pass; count gets the number of
// replacements. Empty matches are replaced too, so "^" puts text before every line.
QString regexReplaceAll(const QString& text, const QRegularExpression& re, const QString& replacement,
                        int* count);
