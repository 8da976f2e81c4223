/*
 * Searches and rewrites UTF-16 text. Case folding, when asked for, covers A to Z only, so other
 * letters have to match exactly. replaceAllAscii walks from one indexOfAscii hit to the next and
 * builds a new string from the pieces between them, while collapseSpaces works alone on runs of
 * blanks. Both hand back the input text when there is nothing to change.
 */
#include "commands/TextRewrite.h"

namespace {

inline char16_t fold(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

inline bool isAsciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Reads needle.size() characters from at without a bounds check; callers keep at no greater than
// text.size() - needle.size().
bool matchesFoldedAt(QStringView text, qsizetype at, QStringView needle) {
    for (qsizetype k = 0; k < needle.size(); ++k)
        if (fold(text[at + k].unicode()) != fold(needle[k].unicode())) return false;
    return true;
}

} // namespace

qsizetype indexOfAscii(QStringView text, QStringView needle, qsizetype from, bool caseInsensitive) {
    if (needle.isEmpty() || from < 0) return -1;
    if (!caseInsensitive) return text.indexOf(needle, from);
    // Negative when the needle is longer than the text; the loops below then do not run and the
    // result is -1.
    const qsizetype last = text.size() - needle.size();
    const char16_t first = needle[0].unicode();
    if (!isAsciiLetter(first)) {
        // Most needles start with '<' or another non-letter: let the fast character search
        // find the candidates and compare the rest folded.
        for (qsizetype i = from; i <= last; ++i) {
            i = text.indexOf(QChar(first), i);
            if (i < 0 || i > last) return -1;
            if (matchesFoldedAt(text, i, needle)) return i;
        }
        return -1;
    }
    const char16_t f = fold(first);
    for (qsizetype i = from; i <= last; ++i)
        if (fold(text[i].unicode()) == f && matchesFoldedAt(text, i, needle)) return i;
    return -1;
}

QString replaceAllAscii(const QString& text, QStringView from, QStringView to, bool caseInsensitive) {
    qsizetype hit = indexOfAscii(text, from, 0, caseInsensitive);
    if (hit < 0) return text;
    QString out;
    out.reserve(to.size() > from.size() ? text.size() + text.size() / 8 : text.size());
    qsizetype done = 0;
    while (hit >= 0) {
        out.append(QStringView(text).mid(done, hit - done));
        out.append(to);
        // Skips the matched source text. Inserted text is not searched again, so a replacement
        // that contains the pattern cannot loop.
        done = hit + from.size();
        hit = indexOfAscii(text, from, done, caseInsensitive);
    }
    out.append(QStringView(text).mid(done));
    return out;
}

QString collapseSpaces(const QString& text, int passes) {
    if (!text.contains(QLatin1String("  "))) return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype sp = text.indexOf(u' ', i);
        if (sp < 0) {
            out.append(QStringView(text).mid(i));
            break;
        }
        out.append(QStringView(text).mid(i, sp - i));
        qsizetype run = sp;
        while (run < n && text.at(run) == u' ')
            ++run;
        qsizetype k = run - sp;
        if (passes < 0) {
            k = 1;
        } else {
            // Each pass halves the run, rounding up, as if every pair of blanks became one: 5
            // blanks are 3 after one pass and 2 after two. Zero passes keep the run.
            for (int p = 0; p < passes && k > 1; ++p)
                k = (k + 1) / 2;
        }
        for (qsizetype j = 0; j < k; ++j)
            out.append(QChar(u' '));
        i = run;
    }
    return out;
}
