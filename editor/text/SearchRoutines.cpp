#include "text/SearchRoutines.h"

#include "text/TextRewrite.h"

#include <algorithm>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

bool isWordLetter(QChar c) {
    const ushort u = c.unicode();
    return (u >= 65 && u <= 90) || (u >= 97 && u <= 122) || (u >= 192 && u <= 255);
}

} // namespace

namespace {

// The letters from first to last moved by shift, n characters from in to out; true when
// there was one. Eight characters at a time: the case commands run over whole pages of many
// megabytes.
bool shiftLettersInto(const char16_t* in, qsizetype n, char16_t* out, char16_t first, char16_t last, int shift) {
    qsizetype i = 0;
    bool changed = false;
#ifdef __SSE2__
    // A character at or above 0x8000 is negative to the signed comparisons and so no letter.
    const __m128i below = _mm_set1_epi16(short(first - 1)), above = _mm_set1_epi16(short(last + 1));
    const __m128i delta = _mm_set1_epi16(short(shift));
    __m128i any = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i letter = _mm_and_si128(_mm_cmpgt_epi16(v, below), _mm_cmplt_epi16(v, above));
        any = _mm_or_si128(any, letter);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi16(v, _mm_and_si128(letter, delta)));
    }
    changed = _mm_movemask_epi8(any) != 0;
#endif
    for (; i < n; ++i) {
        const char16_t c = in[i];
        const bool letter = c >= first && c <= last;
        changed = changed || letter;
        out[i] = letter ? char16_t(c + shift) : c;
    }
    return changed;
}

// The same into a new text; s itself when it holds none of the letters.
QString shiftLetters(const QString& s, char16_t first, char16_t last, int shift) {
    const qsizetype n = s.size();
    QString r(n, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(r.data());
    preferLargePages(out, n);
    return shiftLettersInto(reinterpret_cast<const char16_t*>(s.constData()), n, out, first, last, shift) ? r : s;
}

bool shiftLettersInPieces(QStringView s, char16_t first, char16_t last, int shift, const TextPieces& put) {
    const char16_t* in = reinterpret_cast<const char16_t*>(s.data());
    std::vector<char16_t> piece(size_t(std::min(s.size(), TextPieceSize)));
    for (qsizetype at = 0; at < s.size(); at += TextPieceSize) {
        const qsizetype n = std::min(TextPieceSize, s.size() - at);
        shiftLettersInto(in + at, n, piece.data(), first, last, shift);
        if (!put(QStringView(piece.data(), n))) return false;
    }
    return true;
}

} // namespace

QString asciiLower(const QString& s) {
    return shiftLetters(s, u'A', u'Z', 32);
}

QString asciiUpper(const QString& s) {
    return shiftLetters(s, u'a', u'z', -32);
}

bool asciiLowerInPieces(QStringView s, const TextPieces& put) {
    return shiftLettersInPieces(s, u'A', u'Z', 32, put);
}

bool asciiUpperInPieces(QStringView s, const TextPieces& put) {
    return shiftLettersInPieces(s, u'a', u'z', -32, put);
}

QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 32)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

int findInText(const QString& text, const QString& subStr, int start, int limit, bool wholeWord,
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

int findIgnoreCase(qsizetype documentLength, const QString& subStr, const QString& text, int offset) {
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
