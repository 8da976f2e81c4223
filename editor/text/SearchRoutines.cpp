#include "text/SearchRoutines.h"

#include "text/TextRewrite.h"

#include <algorithm>

namespace {

bool isWordLetter(QChar c) {
    const ushort u = c.unicode();
    return (u >= 65 && u <= 90) || (u >= 97 && u <= 122) || (u >= 192 && u <= 255);
}

} // namespace

QString asciiLower(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(c.unicode() + 32);
    return r;
}

QString asciiUpper(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
    return r;
}

QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 32)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

int FindInText(const QString& text, const QString& subStr, int start, int limit, bool wholeWord,
               bool caseSensitive) {
    if (limit <= 0) return -1;
    if (start < 1 || subStr.isEmpty() || text.isEmpty()) return 0;
    const QString t = caseSensitive ? text : asciiLower(text);
    const QString s = caseSensitive ? subStr : asciiLower(subStr);
    const qsizetype n = s.size();
    qsizetype from = start - 1;
    for (;;) {
        const qsizetype i = t.indexOf(s, from);
        if (i < 0) return 0;
        if (wholeWord) {
            const bool before = i > 0 && isWordLetter(t.at(i - 1));
            const bool after = i + n < t.size() && isWordLetter(t.at(i + n));
            if (before || after) {
                from = i + n;
                continue;
            }
        }
        const int p = int(i) + 1;
        return p <= limit ? p : -1;
    }
}

int FindIgnoreCase(qsizetype documentLength, const QString& subStr, const QString& text, int offset) {
    // Blank means nothing but characters up to the space; the search folds the ASCII letters
    // in place, so the text of a large document is not copied for it.
    const auto blank = [](QStringView s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() <= 32; });
    };
    if (blank(text) || blank(subStr)) return 0;
    if (documentLength < subStr.size() || documentLength <= offset) return 0;
    if (offset < 1) offset = 1;
    const qsizetype i = indexOfAscii(text, QStringView(subStr).left(100), offset - 1, true);
    return i < 0 ? 0 : int(i) + 1;
}
