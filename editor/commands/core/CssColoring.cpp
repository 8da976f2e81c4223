/*
 * Finds the CSS in a page and gives each byte of a piece of CSS a style number. cssRegions scans
 * the HTML for style elements and quoted style attributes; the content of the first suits
 * styleSheetStyles, that of the second declarationListStyles. Both of these run the same Colourer,
 * a single forward scan, and differ only in whether it starts outside or inside a rule's braces.
 * Its main loop handles comments and strings itself and leaves the rest to one method for
 * selectors and one for declarations, which switch between each other through the member state.
 */
#include "commands/core/CssColoring.h"

namespace CssColoring {
namespace {

// Bytes from 0x80 up belong to names, so a multi-byte UTF-8 character is not split. The cast is
// needed because char may be signed.
bool isNameByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || u >= 0x80;
}

// A part of the text, cut short at its end.
QByteArrayView slice(QByteArrayView text, qsizetype from, qsizetype length) {
    from = qBound<qsizetype>(0, from, text.size());
    return text.sliced(from, qMin(length, text.size() - from));
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The CSS colourer: selectors until "{", then "property: value;" pairs until "}".
class Colourer {
public:
    // m_css is a view, so the bytes must outlive the run. A declaration list starts as if its
    // opening brace had already been read.
    Colourer(QByteArrayView css, bool inBlock)
        : m_css(css), m_out(css.size(), Default), m_block(inBlock ? 1 : 0) {}

    QByteArray run() {
        const qsizetype n = m_css.size();
        qsizetype i = 0;
        while (i < n) {
            const char c = m_css[i];
            if (c == '/' && i + 1 < n && m_css[i + 1] == '*') {
                const qsizetype close = indexOf("*/", i + 2);
                const qsizetype end = close < 0 ? n : close + 2;
                fill(i, end, Comment);
                i = end;
            } else if (c == '"' || c == '\'') {
                qsizetype j = i + 1;
                // A backslash skips the byte after it, so an escaped quote does not end the
                // string. That step can pass the end of the text, hence the qMin below. A line
                // break ends an unclosed string, so its colour does not spread over later lines.
                while (j < n && m_css[j] != c && m_css[j] != '\n')
                    j += m_css[j] == '\\' ? 2 : 1;
                const qsizetype end = qMin(n, j + 1);
                fill(i, end, c == '"' ? DoubleQuoted : SingleQuoted);
                i = end;
            } else if (isSpace(c)) {
                ++i;
            } else if (m_block == 0) {
                // Both part methods must return a position beyond i, or this loop would not end.
                i = selectorPart(i);
            } else {
                i = declarationPart(i);
            }
        }
        return m_out;
    }

private:
    qsizetype indexOf(const char* what, qsizetype from) const {
        return m_css.indexOf(QByteArrayView(what), from);
    }

    void fill(qsizetype from, qsizetype to, Style s) {
        for (qsizetype k = from; k < to && k < m_out.size(); ++k)
            m_out[k] = s;
    }

    qsizetype nameEnd(qsizetype from) const {
        qsizetype j = from;
        while (j < m_css.size() && isNameByte(m_css[j]))
            ++j;
        return j;
    }

    qsizetype selectorPart(qsizetype i) {
        const char c = m_css[i];
        if (c == '@') {
            const qsizetype end = nameEnd(i + 1);
            fill(i, end, AtRule);
            // Until the next "{" or ";", names count as part of the at-rule and are coloured Value
            // instead of Selector.
            m_atRule = true;
            return end;
        }
        // In "@media print{a{color:red}}" the first brace sets m_nested and stays in selector
        // mode, the second sets m_block. The first closing brace then ends the declarations, the
        // second the at-rule.
        if (c == '{') {
            fill(i, i + 1, Operator);
            // The block of an at-rule such as @media holds rules, not declarations.
            if (m_atRule && m_nested == 0) {
                m_nested = 1;
            } else {
                m_block = 1;
            }
            m_atRule = false;
            m_expectValue = false;
            return i + 1;
        }
        if (c == '}') {
            fill(i, i + 1, Operator);
            if (m_nested > 0) --m_nested;
            return i + 1;
        }
        if (c == ';') {
            m_atRule = false;
            fill(i, i + 1, Operator);
            return i + 1;
        }
        if (c == '.' || c == '#') {
            const qsizetype end = nameEnd(i + 1);
            fill(i, end, m_atRule ? Value : c == '.' ? ClassSelector : IdSelector);
            return qMax(end, i + 1);
        }
        if (c == ':') {
            qsizetype start = i + 1;
            if (start < m_css.size() && m_css[start] == ':') ++start;
            const qsizetype end = nameEnd(start);
            fill(i, end, PseudoClass);
            return qMax(end, i + 1);
        }
        if (c == '[') {
            qsizetype j = i;
            // Stopping at "{" keeps an unclosed bracket from swallowing the rule's block.
            while (j < m_css.size() && m_css[j] != ']' && m_css[j] != '{')
                ++j;
            const qsizetype end = j < m_css.size() && m_css[j] == ']' ? j + 1 : j;
            fill(i, end, Attribute);
            return qMax(end, i + 1);
        }
        if (isNameByte(c)) {
            const qsizetype end = nameEnd(i);
            fill(i, end, m_atRule ? Value : Selector);
            return end;
        }
        fill(i, i + 1, Operator);
        return i + 1;
    }

    qsizetype declarationPart(qsizetype i) {
        const char c = m_css[i];
        if (c == '}') {
            fill(i, i + 1, Operator);
            m_block = 0;
            m_expectValue = false;
            return i + 1;
        }
        if (c == ';') {
            fill(i, i + 1, Operator);
            m_expectValue = false;
            return i + 1;
        }
        // Only the first colon separates name and value; a later one, as in url(a:b), falls
        // through to the value run.
        if (c == ':' && !m_expectValue) {
            fill(i, i + 1, Operator);
            m_expectValue = true;
            return i + 1;
        }
        if (c == '!') {
            const qsizetype end = nameEnd(i + 1);
            fill(i, end, Important);
            return qMax(end, i + 1);
        }
        if (!m_expectValue) {
            const qsizetype end = qMax(nameEnd(i), i + 1);
            fill(i, end, Property);
            return end;
        }
        if (c == '(' || c == ')' || c == ',') {
            fill(i, i + 1, Operator);
            return i + 1;
        }
        qsizetype j = i;
        // The run stops before quotes and comment openings so that run() sees them and colours
        // them itself. A lone slash stays inside, so 12px/1.5 is one value.
        while (j < m_css.size() && !isSpace(m_css[j]) && !QByteArrayView(";}!()\"',").contains(m_css[j])) {
            if (m_css[j] == '/' && j + 1 < m_css.size() && m_css[j + 1] == '*') break;
            ++j;
        }
        j = qMax(j, i + 1);
        fill(i, j, Value);
        return j;
    }

    QByteArrayView m_css;
    QByteArray m_out;
    int m_block;      // 1 inside the braces of a rule (or a style attribute)
    int m_nested = 0; // inside the braces of an at-rule
    bool m_atRule = false;
    bool m_expectValue = false;
};

// Candidates are found by the exact first byte of what, so it must not be empty and should begin
// with a byte that has no case, such as "<".
qsizetype indexOfCaseless(QByteArrayView text, QByteArrayView what, qsizetype from) {
    const qsizetype last = text.size() - what.size();
    for (qsizetype i = text.indexOf(what[0], from); i >= 0 && i <= last; i = text.indexOf(what[0], i + 1)) {
        if (slice(text, i, what.size()).compare(what, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

} // namespace

QByteArray styleSheetStyles(QByteArrayView css) {
    return Colourer(css, false).run();
}

QByteArray declarationListStyles(QByteArrayView css) {
    return Colourer(css, true).run();
}

// Walks from one "<" to the next. If the text begins with a p tag whose first attribute, one blank
// after the name, is style="color:red", the region has start 10, end 19 and tagStart 3: the value
// without its quotes, and the place where the attribute name begins.
QList<Region> cssRegions(QByteArrayView html) {
    QList<Region> regions;
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = html.indexOf('<', i);
        if (lt < 0) break;
        if (slice(html, lt, 4) == QByteArrayView("<!--")) {
            const qsizetype close = html.indexOf(QByteArrayView("-->"), lt + 4);
            // Without a closing mark the rest of the page is comment, so no further region is
            // sought.
            if (close < 0) break;
            i = close + 3;
            continue;
        }
        qsizetype j = lt + 1;
        // End tags, declarations and a bare "<" in text fail this test and are stepped over.
        if (j >= n || !((html[j] >= 'a' && html[j] <= 'z') || (html[j] >= 'A' && html[j] <= 'Z'))) {
            i = lt + 1;
            continue;
        }
        const qsizetype nameStart = j;
        while (j < n && isNameByte(html[j]))
            ++j;
        const QByteArrayView name = slice(html, nameStart, j - nameStart);
        // The attributes, up to the ">" outside quotes; a style attribute is a region.
        qsizetype gt = -1;
        while (j < n) {
            const char c = html[j];
            if (c == '>') {
                gt = j;
                break;
            }
            // Quoted values are skipped whole, so a ">" inside one does not end the tag.
            if (c == '"' || c == '\'') {
                const qsizetype close = html.indexOf(c, j + 1);
                j = close < 0 ? n : close + 1;
                continue;
            }
            if (isNameByte(c) && isSpace(html[j - 1])) {
                const qsizetype attrStart = j;
                while (j < n && isNameByte(html[j]))
                    ++j;
                const QByteArrayView attr = slice(html, attrStart, j - attrStart);
                qsizetype k = j;
                while (k < n && isSpace(html[k]))
                    ++k;
                if (k < n && html[k] == '=') {
                    ++k;
                    while (k < n && isSpace(html[k]))
                        ++k;
                    if (k < n && (html[k] == '"' || html[k] == '\'')) {
                        const qsizetype close = html.indexOf(html[k], k + 1);
                        const qsizetype end = close < 0 ? n : close;
                        if (attr.compare(QByteArrayView("style"), Qt::CaseInsensitive) == 0)
                            regions.append({k + 1, end, true, attrStart});
                        j = close < 0 ? n : close + 1;
                        continue;
                    }
                }
                continue;
            }
            ++j;
        }
        // The tag is not closed; regions already found in its attributes are kept.
        if (gt < 0) break;
        i = gt + 1;
        const bool isStyle = name.compare(QByteArrayView("style"), Qt::CaseInsensitive) == 0;
        const bool isScript = name.compare(QByteArrayView("script"), Qt::CaseInsensitive) == 0;
        // The content of a script is passed over, so that markup in its strings yields no regions.
        // A tag with "/" right before its ">" is taken as having no content.
        if ((isStyle || isScript) && html[gt - 1] != '/') {
            const qsizetype close = indexOfCaseless(html, isStyle ? "</style" : "</script", i);
            const qsizetype end = close < 0 ? n : close;
            if (isStyle) regions.append({i, end, false, lt});
            // Left on the end tag, which the next round steps over; after an unclosed element this
            // ends the scan.
            i = end;
        }
    }
    return regions;
}

} // namespace CssColoring
