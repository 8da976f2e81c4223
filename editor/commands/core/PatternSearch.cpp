/*
 * Turns a search pattern into matches and a replacement text into output. Regex patterns go
 * through compilePattern, whose result the callers hand to findPattern or regexReplaceAll. Plain
 * patterns are scanned in findAllMatches itself, on a folded copy unless case matters.
 */
#include "commands/core/PatternSearch.h"

#include "text/SearchRoutines.h"

namespace {

// The word letters of the plain whole-word test.
const QString WordLetter = QStringLiteral("[A-Za-z\\x{C0}-\\x{FF}]");

// Has to accept the same letters as WordLetter, since C0 to FF is 192 to 255. Digits and the
// underscore are not letters here, so "cat" in "cat9" passes as a whole word.
bool isWordLetter(QChar c) {
    const ushort u = c.unicode();
    return (u >= 65 && u <= 90) || (u >= 97 && u <= 122) || (u >= 192 && u <= 255);
}

} // namespace

QRegularExpression compilePattern(const SearchPattern& pattern, QString* error) {
    QString body = pattern.text;
    // The group keeps an alternation such as "a|b" between both look-arounds. Both arguments go to
    // one arg call, so a "%1" typed in the pattern is not substituted.
    if (pattern.wholeWord) body = QStringLiteral("(?<!%1)(?:%2)(?!%1)").arg(WordLetter, body);
    // Lines end in CR LF here; without this "$" would stand between the CR and the LF and a
    // line's last word would never match "word$".
    QRegularExpression::PatternOptions options = QRegularExpression::MultilineOption;
    if (!pattern.matchCase) options |= QRegularExpression::CaseInsensitiveOption;
    // PCRE2 accepts the newline setting only at the very start, so it is put on after the
    // whole-word wrapping.
    QRegularExpression re(QStringLiteral("(*ANYCRLF)") + body, options);
    if (error) *error = re.isValid() ? QString() : re.errorString();
    return re;
}

TextMatch findPattern(const QString& text, const QRegularExpression& re, int from) {
    if (!re.isValid() || from < 0 || from > text.size()) return {};
    QRegularExpressionMatchIterator it = re.globalMatch(text, from);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The iterator steps past empty matches by itself: "x*" on "abx" is empty at 0 and 1, then
        // gives {2, 1}.
        if (m.capturedLength() > 0) return {int(m.capturedStart()), int(m.capturedLength())};
    }
    return {};
}

QList<TextMatch> findAllMatches(const QString& text, const SearchPattern& pattern) {
    QList<TextMatch> out;
    if (pattern.text.isEmpty() || text.isEmpty()) return out;
    if (pattern.regex) {
        const QRegularExpression re = compilePattern(pattern);
        if (!re.isValid()) return out;
        QRegularExpressionMatchIterator it = re.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedLength() > 0) out.append({int(m.capturedStart()), int(m.capturedLength())});
        }
        return out;
    }
    const QString hay = pattern.matchCase ? text : asciiLower(text);
    const QString needle = pattern.matchCase ? pattern.text : asciiLower(pattern.text);
    const qsizetype n = needle.size();
    // Continuing at i + n keeps matches apart: "aa" in "aaa" is found once, at 0. An empty needle
    // would never advance, hence the check at the top.
    for (qsizetype i = hay.indexOf(needle); i >= 0; i = hay.indexOf(needle, i + n)) {
        if (pattern.wholeWord &&
            ((i > 0 && isWordLetter(hay.at(i - 1))) || (i + n < hay.size() && isWordLetter(hay.at(i + n)))))
            continue;
        out.append({int(i), int(n)});
    }
    return out;
}

QString expandReplacement(const QString& replacement, const QRegularExpressionMatch& match) {
    QString out;
    out.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        if (c != QLatin1Char('\\') || i + 1 == replacement.size()) {
            out.append(c);
            continue;
        }
        const QChar next = replacement.at(i + 1);
        // Takes one digit only, so "\12" is group 1 followed by "2". The limit of 128 keeps out
        // other scripts' digits, which would give a wrong group number.
        if (next.isDigit() && next.unicode() < 128) {
            out.append(match.captured(next.unicode() - '0'));
            ++i;
        } else if (next == QLatin1Char('\\')) {
            out.append(next);
            ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

QString regexReplaceAll(const QString& text, const QRegularExpression& re, const QString& replacement,
                        int* count) {
    int n = 0;
    QString out;
    qsizetype from = 0;
    if (re.isValid()) {
        QRegularExpressionMatchIterator it = re.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (n == 0) out.reserve(text.size());
            // Copies the stretch between the previous match and this one. With "\d+" and "#",
            // "a1b22" becomes "a#b#".
            out.append(QStringView(text).mid(from, m.capturedStart() - from));
            out.append(expandReplacement(replacement, m));
            from = m.capturedEnd();
            ++n;
        }
    }
    if (count) *count = n;
    if (n == 0) return text;
    out.append(QStringView(text).mid(from));
    return out;
}
