/*
 * Finds the words of an HTML page that are worth a spelling check, working on the page's bytes.
 * scan cuts the page into tags, comments, raw contents, references and text; pageWords joins the
 * readable pieces into one string, notes the byte each unit came from, has splitWords find the
 * words and maps them back to byte ranges. scan starts at the first byte whatever stretch is
 * wanted, because only what comes before shows whether a place lies in text or in markup.
 * pageLanguage and dictionaryNames deal with the choice of dictionary.
 */
#include "commands/core/SpellText.h"

#include <functional>
#include <vector>

namespace SpellText {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// Whether the page holds `word` (lower case) at `at`, in any letter case.
bool holdsAt(QByteArrayView page, qsizetype at, QByteArrayView word) {
    if (at < 0 || at + word.size() > page.size()) return false;
    for (qsizetype k = 0; k < word.size(); ++k)
        if (asciiLower(page[at + k]) != word[k]) return false;
    return true;
}

// Past the end of `closer` at or after `from`, or the page's end when it never comes.
qsizetype pastNext(QByteArrayView page, QByteArrayView closer, qsizetype from) {
    const qsizetype at = page.indexOf(closer, from);
    return at < 0 ? page.size() : at + closer.size();
}

struct Tag {
    qsizetype end = 0; // past its ">"
    QByteArray name;   // lower case
    bool closing = false;
    bool selfClosing = false;
};

// The tag whose "<" stands at `at`. A quoted attribute value may hold ">"; a quote counts as
// one only where a value starts, after "=".
Tag readTag(QByteArrayView page, qsizetype at) {
    Tag tag;
    const qsizetype n = page.size();
    qsizetype i = at + 1;
    if (i < n && page[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < n && (isAsciiLetter(page[i]) || isAsciiDigit(page[i]) || page[i] == '-' || page[i] == ':'))
        tag.name += asciiLower(page[i++]);
    while (i < n) {
        const char c = page[i];
        if (c == '>') {
            tag.selfClosing = page[i - 1] == '/';
            tag.end = i + 1;
            return tag;
        }
        ++i;
        if (c != '=') continue;
        while (i < n && isAsciiSpace(page[i]))
            ++i;
        if (i < n && (page[i] == '"' || page[i] == '\'')) {
            // In <a title="x > y"> this jumps past the second quote, so the ">" inside the value
            // does not end the tag. A quote that is never closed takes the rest of the page.
            const qsizetype close = page.indexOf(page[i], i + 1);
            i = close < 0 ? n : close + 1;
        }
    }
    // No ">" was found: the tag reaches to the end of the page.
    tag.end = n;
    return tag;
}

// Where the contents of a script or style element end: at its closing tag.
qsizetype rawTextEnd(QByteArrayView page, qsizetype from, const QByteArray& name) {
    qsizetype i = from;
    while ((i = page.indexOf("</", i)) >= 0) {
        const qsizetype after = i + 2 + name.size();
        // The name must be followed by a space, ">", "/" or the page's end, so "</scripts>" does
        // not close a script. The position returned is that of "</", which leaves the closing tag
        // to be read as a tag of its own.
        if (holdsAt(page, i + 2, name) &&
            (after >= page.size() || isAsciiSpace(page[after]) || page[after] == '>' || page[after] == '/'))
            return i;
        i += 2;
    }
    return page.size();
}

// The named references that stand for letters: those of Latin-1 and a few more.
struct NamedLetter {
    const char* name;
    char32_t code;
};
// The position in the table is the code: entry k stands for U+00C0 + k, so "Auml" at 4 is U+00C4.
// The two nullptr entries, 23 and 55, hold the places of the multiplication and division signs,
// which are no letters; removing them would shift every name after them.
constexpr const char* kLatin1Letters[] = {
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute",
    "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute",
    "Ocirc",  "Otilde", "Ouml",   nullptr,  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute",
    "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",    "ntilde",
    "ograve", "oacute", "ocirc",  "otilde", "ouml",   nullptr,  "oslash", "ugrave", "uacute", "ucirc",
    "uuml",   "yacute", "thorn",  "yuml",
};
// "apos", "rsquo" and "shy" are no letters but occur inside words. pageWords needs their codes to
// keep an apostrophe in the word and to leave out a soft hyphen, instead of cutting the word
// there.
constexpr NamedLetter kOtherLetters[] = {
    {"OElig", 0x152}, {"oelig", 0x153}, {"Scaron", 0x160}, {"scaron", 0x161},
    {"Yuml", 0x178},  {"apos", 0x27},   {"rsquo", 0x2019}, {"shy", 0xAD},
};

// The names that browsers take without their ";" and that pages use so.
constexpr const char* kWithoutSemicolon[] = {"nbsp", "amp",  "AMP",  "lt",   "LT",  "gt",  "GT",
                                             "quot", "QUOT", "copy", "COPY", "reg", "REG", "shy"};

// The longest of those names that `run` starts with, as browsers read "&oumlsse"; 0 for none.
qsizetype nameWithoutSemicolon(QByteArrayView run) {
    // For "oumlsse" the result is 4, the length of "ouml"; the "sse" after it stays text.
    qsizetype longest = 0;
    auto consider = [&](const char* name) {
        const QByteArrayView known(name);
        if (known.size() > longest && run.startsWith(known)) longest = known.size();
    };
    for (const char* known : kWithoutSemicolon)
        consider(known);
    for (const char* letter : kLatin1Letters)
        if (letter) consider(letter);
    return longest;
}

// Past a character reference at `at` ("&"), or `at` when there is none there. A named one
// needs its ";" (a lone "&" in running text is common), unless it is one of the names pages
// write without it.
qsizetype entityEnd(QByteArrayView page, qsizetype at) {
    const qsizetype n = page.size();
    qsizetype i = at + 1;
    if (i < n && page[i] == '#') {
        ++i;
        const bool hex = i < n && (page[i] == 'x' || page[i] == 'X');
        if (hex) ++i;
        const qsizetype digits = i;
        while (i < n && (isAsciiDigit(page[i]) || (hex && isAsciiLetter(page[i]) &&
                                                   asciiLower(page[i]) >= 'a' && asciiLower(page[i]) <= 'f')))
            ++i;
        // "&#" or "&#x" without a digit is no reference. entityCharacter relies on this when it
        // looks at the character after "#".
        if (i == digits) return at;
        return i < n && page[i] == ';' ? i + 1 : i;
    }
    if (i >= n || !isAsciiLetter(page[i])) return at;
    // Reads at most 32 characters of a name, so a long run of letters after a stray "&" is not
    // walked to its end.
    while (i < n && i - at <= 32 && (isAsciiLetter(page[i]) || isAsciiDigit(page[i])))
        ++i;
    if (i < n && page[i] == ';') return i + 1;
    // The "T" of "AT&T" begins none of the names, so `at` comes back and the "&" remains text.
    const qsizetype known = nameWithoutSemicolon(page.sliced(at + 1, i - at - 1));
    return known ? at + 1 + known : at;
}

using SegmentSink = std::function<void(const Segment&)>;

// Every segment that reaches into [from, to), whole.
void scan(QByteArrayView page, qsizetype from, qsizetype to, const SegmentSink& sink) {
    const qsizetype n = page.size();
    // Start of the plain text not yet handed out. It is given only when the next construct is
    // recognised, so that a whole run of text makes one segment.
    qsizetype textStart = 0;
    auto give = [&](qsizetype start, qsizetype end, Kind kind) {
        // Drops empty segments and those lying wholly outside [from, to); a segment that overlaps
        // the stretch is handed over with its own bounds.
        if (end > start && end > from && start < to) sink({start, end, kind});
    };
    qsizetype i = 0;
    while (i < n && i < to) {
        const char c = page[i];
        qsizetype end = i;
        Kind kind = Kind::Tag;
        qsizetype rawEnd = -1;
        Kind rawKind = Kind::Text; // none
        if (c == '<' && i + 1 < n) {
            const char next = page[i + 1];
            if (next == '!') {
                if (holdsAt(page, i, "<!--")) {
                    kind = Kind::Comment;
                    end = pastNext(page, "-->", i + 4);
                } else {
                    kind = Kind::Declaration;
                    // holdsAt folds the page's letters but not the word, so the word has to be
                    // spelt in lower case here. A CDATA section ends only at "]]>", while another
                    // declaration ends at its first ">".
                    end =
                        holdsAt(page, i, "<![cdata[") ? pastNext(page, "]]>", i + 9) : pastNext(page, ">", i);
                }
            } else if (next == '?') {
                kind = Kind::Declaration;
                end = pastNext(page, "?>", i + 2);
            } else if (next == '/' || isAsciiLetter(next)) {
                const Tag tag = readTag(page, i);
                end = tag.end;
                // A closing or self-closed tag has no contents to step over.
                if (!tag.closing && !tag.selfClosing) {
                    if (tag.name == "script" || tag.name == "style")
                        rawKind = tag.name == "script" ? Kind::Script : Kind::Style;
                    else if (tag.name == "code" || tag.name == "kbd" || tag.name == "samp")
                        rawKind = Kind::Code;
                    if (rawKind != Kind::Text) rawEnd = rawTextEnd(page, end, tag.name);
                    // A code element never closed is a slip of the author's; the text after
                    // it is still the page's.
                    if (rawKind == Kind::Code && rawEnd == n) rawEnd = -1;
                }
            }
        } else if (c == '&') {
            kind = Kind::Entity;
            end = entityEnd(page, i);
        }
        // Nothing was recognised: a lone "<" or "&" stays part of the pending text.
        if (end == i) {
            ++i;
            continue;
        }
        give(textStart, i, Kind::Text);
        give(i, end, kind);
        // The contents go out as one segment and scanning resumes at the closing tag, so a "<" or
        // "&" inside a script is not taken for markup.
        if (rawEnd >= 0) {
            give(end, rawEnd, rawKind);
            end = rawEnd;
        }
        i = textStart = end;
    }
    // The text still pending when the loop ends. If the loop stopped at `to` in the middle of a
    // text, this last piece ends there.
    give(textStart, qMin(n, qMax(i, textStart)), Kind::Text);
}

// A negative end, or one beyond the page, means the page's end.
qsizetype endOf(QByteArrayView page, qsizetype to) {
    return to < 0 || to > page.size() ? page.size() : to;
}

// The character a reference stands for, or 0 when it is not known here.
char32_t entityCharacter(QByteArrayView ref) {
    if (ref.size() < 2) return 0;
    if (ref[1] == '#') {
        const bool hex = ref[2] == 'x' || ref[2] == 'X';
        QByteArrayView digits = ref.sliced(hex ? 3 : 2);
        if (digits.endsWith(';')) digits.chop(1);
        bool ok = false;
        const uint code = QByteArray(digits.data(), digits.size()).toUInt(&ok, hex ? 16 : 10);
        // A number too large for toUInt or beyond U+10FFFF counts as unknown, which pageWords
        // turns into a space.
        return ok && code <= 0x10FFFF ? char32_t(code) : 0;
    }
    // Takes off the "&" and, if present, the ";": both "&auml;" and "&auml" leave "auml", entry
    // 36, thus U+00E4. The comparison keeps the letter case, since "Auml" and "auml" are different
    // letters.
    const QByteArrayView name = ref.sliced(1, ref.size() - (ref.endsWith(';') ? 2 : 1));
    for (int k = 0; k < int(std::size(kLatin1Letters)); ++k)
        if (kLatin1Letters[k] && name == kLatin1Letters[k]) return char32_t(0xC0 + k);
    for (const NamedLetter& l : kOtherLetters)
        if (name == l.name) return l.code;
    return 0;
}

// Typed, typographic and modifier-letter apostrophe; dictionaryForm reduces them to the typed one.
bool isApostrophe(QChar c) {
    return c == QLatin1Char('\'') || c == QChar(0x2019) || c == QChar(0x02BC);
}

bool isHyphen(QChar c) {
    return c == QLatin1Char('-') || c == QChar(0x2010) || c == QChar(0x2011);
}

constexpr QChar kSoftHyphen(0xAD);

// Marks are included so that a letter written as base letter plus combining accent stays in one
// word.
bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

// The signs exempted here are those isAddressLike looks for, so trimming must not remove them.
bool isEdgePunctuation(QChar c) {
    return !isWordCharacter(c) && c != QLatin1Char('/') && c != QLatin1Char('\\') && c != QLatin1Char('~') &&
           c != QLatin1Char('#') && c != QLatin1Char('@');
}

// Addresses, mail addresses, file names and paths are no words of the language.
bool isAddressLike(QStringView token) {
    // Trimming the ends first keeps ordinary punctuation out of the tests below: "(Ende)." becomes
    // "Ende" and is no address, while "(index.html)," becomes "index.html" and is one.
    while (!token.isEmpty() && isEdgePunctuation(token.front()))
        token = token.sliced(1);
    while (!token.isEmpty() && isEdgePunctuation(token.back()))
        token.chop(1);
    if (token.isEmpty()) return false;
    if (token.contains(QLatin1String("://")) || token.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return true;
    if (token.contains(QLatin1Char('@')) || token.contains(QLatin1Char('_')) ||
        token.contains(QLatin1Char('\\')))
        return true;
    const QChar first = token.front();
    if (first == QLatin1Char('/') || first == QLatin1Char('~') || first == QLatin1Char('#')) return true;
    // One slash is allowed, as in "und/oder"; two or more make a path.
    if (token.count(QLatin1Char('/')) > 1) return true;
    // Only a dot between two letters or digits counts. That covers "index.html", and "z.B." as
    // well, which is "z.B" after trimming.
    for (qsizetype k = 1; k + 1 < token.size(); ++k)
        if (token[k] == QLatin1Char('.') && token[k - 1].isLetterOrNumber() &&
            token[k + 1].isLetterOrNumber())
            return true;
    return false;
}

// Leaves out words with a digit ("MP3"), words in capitals ("HTML") and single letters. Letters of
// a script without upper and lower case count as lower, so such words are checked.
bool worthChecking(QStringView word) {
    int letters = 0;
    bool lower = false;
    for (QChar c : word) {
        if (c.isDigit()) return false;
        if (c.isLetter()) {
            ++letters;
            if (!c.isUpper()) lower = true;
        }
    }
    return letters >= 2 && lower;
}

// Appends the UTF-8 text of page[start, end) to `text`, each unit's byte offset to `byteAt`.
// A byte that starts no valid sequence becomes one replacement character.
void appendUtf8(QByteArrayView page, qsizetype start, qsizetype end, QString& text,
                std::vector<qsizetype>& byteAt) {
    qsizetype i = start;
    while (i < end) {
        const uchar b = uchar(page[i]);
        if (b < 0x80) {
            text += QChar(b);
            byteAt.push_back(i++);
            continue;
        }
        // The lead byte tells the length; a continuation byte (0x80 to 0xBF) standing alone gets 0
        // and is invalid. For C3 A4 the length is 2 and the code is (3 << 6) | 0x24 = 0xE4.
        const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        char32_t code = length == 4 ? b & 0x07 : length == 3 ? b & 0x0F : b & 0x1F;
        bool valid = length > 0 && i + length <= end;
        for (int k = 1; valid && k < length; ++k) {
            const uchar c = uchar(page[i + k]);
            if ((c & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (c & 0x3F);
        }
        if (!valid || code > 0x10FFFF) {
            text += QChar(QChar::ReplacementCharacter);
            // Steps on by one byte only, so that a valid character right after the bad byte is
            // still read.
            byteAt.push_back(i++);
            continue;
        }
        // A character beyond the BMP makes two units, both with the offset of its first byte; text
        // and byteAt must keep the same length.
        for (QChar unit : QChar::fromUcs4(code)) {
            text += unit;
            byteAt.push_back(i);
        }
        i += length;
    }
}

// "&" and ";" are included so that pageWords, when it trims a stretch, does not cut "f&uuml;r"
// inside its reference.
bool isWordByte(char c) {
    return uchar(c) >= 0x80 || isAsciiLetter(c) || isAsciiDigit(c) || c == '\'' || c == '-' || c == '&' ||
           c == ';';
}

// The value of attribute `name` in the tag text, or a null string.
QString attributeValue(QByteArrayView tag, QByteArrayView name) {
    qsizetype i = 1;
    const qsizetype n = tag.size();
    while (i < n && !isAsciiSpace(tag[i]) && tag[i] != '>')
        ++i;
    while (i < n) {
        while (i < n && (isAsciiSpace(tag[i]) || tag[i] == '/'))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && !isAsciiSpace(tag[i]) && tag[i] != '=' && tag[i] != '>')
            ++i;
        if (i == nameStart) return {};
        // The lengths must agree as well, so a search for "lang" does not stop at "language".
        const bool wanted = i - nameStart == name.size() && holdsAt(tag, nameStart, name);
        while (i < n && isAsciiSpace(tag[i]))
            ++i;
        if (i >= n || tag[i] != '=') {
            if (wanted) return QString(QLatin1String(""));
            continue;
        }
        ++i;
        while (i < n && isAsciiSpace(tag[i]))
            ++i;
        qsizetype valueStart = i, valueEnd = i;
        if (i < n && (tag[i] == '"' || tag[i] == '\'')) {
            valueStart = i + 1;
            const qsizetype close = tag.indexOf(tag[i], valueStart);
            valueEnd = close < 0 ? n : close;
            // With an unclosed quote i ends up one past the tag's end; the tests of i against n
            // cover that.
            i = valueEnd + 1;
        } else {
            while (i < n && !isAsciiSpace(tag[i]) && tag[i] != '>')
                ++i;
            valueEnd = i;
        }
        if (wanted) return QString::fromUtf8(tag.sliced(valueStart, valueEnd - valueStart)).trimmed();
    }
    return {};
}

} // namespace

QList<Segment> segments(QByteArrayView page, qsizetype from, qsizetype to) {
    to = endOf(page, to);
    QList<Segment> out;
    scan(page, from, to, [&](const Segment& s) {
        // scan hands over whole segments; here they are cut to the stretch, so a segment may begin
        // or end in the middle of a tag.
        out.append({qMax(s.start, from), qMin(s.end, to), s.kind});
    });
    return out;
}

QList<Segment> textRanges(QByteArrayView page, qsizetype from, qsizetype to) {
    QList<Segment> out;
    // References are segments of their own, so "f&uuml;r" gives two ranges, "f" and "r".
    for (const Segment& s : segments(page, from, to))
        if (s.kind == Kind::Text) out.append(s);
    return out;
}

QList<Span> splitWords(QStringView text) {
    QList<Span> words;
    const qsizetype n = text.size();
    qsizetype t = 0;
    while (t < n) {
        while (t < n && text[t].isSpace())
            ++t;
        qsizetype tokenEnd = t;
        while (tokenEnd < n && !text[tokenEnd].isSpace())
            ++tokenEnd;
        // The test is made on the whole token between spaces, before any splitting, because the
        // pieces of "index.html" would look like ordinary words.
        if (!isAddressLike(text.sliced(t, tokenEnd - t))) {
            qsizetype i = t;
            while (i < tokenEnd) {
                if (!isWordCharacter(text[i])) {
                    ++i;
                    continue;
                }
                const qsizetype start = i;
                while (i < tokenEnd) {
                    if (isWordCharacter(text[i])) {
                        ++i;
                    } else if ((isApostrophe(text[i]) || isHyphen(text[i]) || text[i] == kSoftHyphen) &&
                               i + 1 < tokenEnd && text[i + 1].isLetter() && text[i - 1].isLetter()) {
                        // Takes the joining sign together with the letter after it. "geht's" is
                        // therefore one word, while the quotes around 'Haus' stay outside. In
                        // "3-mal" the digit does not join, and only "mal" is left to check.
                        i += 2;
                    } else {
                        break;
                    }
                }
                if (worthChecking(text.sliced(start, i - start))) words.append({start, i - start});
            }
        }
        t = tokenEnd;
    }
    return words;
}

// The result can be shorter than the word, as soft hyphens are dropped. Positions must therefore
// come from the span, never from this form.
QString dictionaryForm(QStringView word) {
    QString form;
    form.reserve(word.size());
    for (QChar c : word) {
        if (c == kSoftHyphen) continue;
        form += isApostrophe(c) ? QLatin1Char('\'') : isHyphen(c) ? QLatin1Char('-') : c;
    }
    return form;
}

QList<Word> pageWords(QByteArrayView page, qsizetype from, qsizetype to) {
    to = endOf(page, to);
    // A word cut by either end is left to the stretch that holds it whole.
    if (from > 0 && isWordByte(page[from - 1]))
        while (from < to && isWordByte(page[from]))
            ++from;
    if (to < page.size() && isWordByte(page[to]))
        while (to > from && isWordByte(page[to - 1]))
            --to;
    // byteAt[k] is the byte of the page that unit k of text came from. Whatever is added to one
    // must be added to the other.
    QString text;
    std::vector<qsizetype> byteAt;
    qsizetype last = from;
    scan(page, from, to, [&](const Segment& s) {
        switch (s.kind) {
        case Kind::Text:
            appendUtf8(page, qMax(s.start, from), qMin(s.end, to), text, byteAt);
            break;
        case Kind::Entity: {
            const char32_t code = entityCharacter(page.sliced(s.start, s.end - s.start));
            // Adding nothing lets the word run on: "Woh&shy;nung" is read as "Wohnung", while its
            // byte range still covers the reference.
            if (code == 0xAD) break;
            const QString chars = QString::fromUcs4(&code, 1);
            // Letters, apostrophes and hyphens join the word around them; another reference, such
            // as "&nbsp;" or an unknown one, becomes a space and separates. The offset is that of
            // the "&" in both cases.
            const bool letter =
                code && (chars.front().isLetter() || isApostrophe(chars.front()) || isHyphen(chars.front()));
            for (QChar unit : letter ? chars : QStringLiteral(" ")) {
                text += unit;
                byteAt.push_back(s.start);
            }
            break;
        }
        default:
            // A space stands for the markup, so "eins<br>zwei" gives two words instead of one.
            text += QLatin1Char(' ');
            byteAt.push_back(qMax(s.start, from));
            break;
        }
        last = qMin(s.end, to);
    });
    // One offset more than there are units: a word that ends with the text needs it as its end.
    byteAt.push_back(last);
    QList<Word> words;
    for (const Span& span : splitWords(text)) {
        // The end is the byte where the unit after the word begins. In "f&uuml;r x" the offsets
        // are 0, 1, 7, 8, 9, so the word of three units covers bytes 0 to 8, the reference
        // included.
        const qsizetype start = byteAt[size_t(span.start)], end = byteAt[size_t(span.start + span.length)];
        words.append({start, end, dictionaryForm(QStringView(text).sliced(span.start, span.length))});
    }
    return words;
}

QString pageLanguage(QByteArrayView head) {
    // Going by segments passes over an "<html" inside a comment or a script. The first real html
    // tag decides, even if it names no language.
    for (const Segment& s : segments(head)) {
        if (s.kind != Kind::Tag || !holdsAt(head, s.start, "<html")) continue;
        const qsizetype after = s.start + 5;
        // Refuses longer names that merely begin with "html".
        if (after < head.size() && !isAsciiSpace(head[after]) && head[after] != '>' && head[after] != '/')
            continue;
        const QByteArrayView tag = head.sliced(s.start, s.end - s.start);
        const QString lang = attributeValue(tag, "lang");
        return lang.isNull() ? attributeValue(tag, "xml:lang") : lang;
    }
    return {};
}

QStringList dictionaryNames(const QString& languageTag, bool uiGerman) {
    const QString tag = languageTag.trimmed().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    const QString primary = tag.section(QLatin1Char('-'), 0, 0);
    const QString region = tag.section(QLatin1Char('-'), 1, 1).toUpper();
    auto names = [&region](const QString& language, const QString& usual) {
        QStringList list;
        // Only two letters count as a region; in "de-Latn" the second part is a script, and just
        // the usual name is returned.
        const bool regionLike = region.size() == 2 && region[0].isLetter() && region[1].isLetter();
        if (regionLike && language + QLatin1Char('_') + region != usual)
            list << language + QLatin1Char('_') + region;
        return list << usual;
    };
    // The closer match comes first: "de_AT" gives de_AT, then de_DE, while "de" and "de-DE" give
    // de_DE alone. Any other language, or none, falls through to the one matching the interface.
    if (primary == QLatin1String("de")) return names(QStringLiteral("de"), QStringLiteral("de_DE"));
    if (primary == QLatin1String("en")) return names(QStringLiteral("en"), QStringLiteral("en_US"));
    return {uiGerman ? QStringLiteral("de_DE") : QStringLiteral("en_US")};
}

} // namespace SpellText
