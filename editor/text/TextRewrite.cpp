#include "text/TextRewrite.h"

#include <bit>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

inline char16_t fold(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

inline bool isAsciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool matchesFoldedAt(QStringView text, qsizetype at, QStringView needle) {
    for (qsizetype k = 0; k < needle.size(); ++k)
        if (fold(text[at + k].unicode()) != fold(needle[k].unicode())) return false;
    return true;
}

// Both letter cases of an ASCII letter (the character twice otherwise).
inline char16_t otherCase(char16_t c) {
    const char16_t f = fold(c);
    return (f >= u'a' && f <= u'z') ? char16_t(f - 32) : f;
}

// The first position from from up to last where the character is a0 or b0, the next one a1
// or b1 and, with three, the one after a2 or b2; or -1. Checking the first characters before
// the whole needle passes over the many '<' of a page that start other tags (and, with three,
// the many "</" of closing tags); eight positions are compared at a time. Needs
// last < n - 1 (n - 2 with three).
template <bool Three>
qsizetype findLead(const char16_t* d, qsizetype from, qsizetype last, const char16_t (&a)[3],
                   const char16_t (&b)[3]) {
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i va0 = _mm_set1_epi16(short(a[0])), vb0 = _mm_set1_epi16(short(b[0]));
    const __m128i va1 = _mm_set1_epi16(short(a[1])), vb1 = _mm_set1_epi16(short(b[1]));
    const __m128i va2 = _mm_set1_epi16(short(a[2])), vb2 = _mm_set1_epi16(short(b[2]));
    for (; i + 7 <= last; i += 8) {
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 1));
        __m128i hit = _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi16(v0, va0), _mm_cmpeq_epi16(v0, vb0)),
                                    _mm_or_si128(_mm_cmpeq_epi16(v1, va1), _mm_cmpeq_epi16(v1, vb1)));
        if constexpr (Three) {
            const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 2));
            hit = _mm_and_si128(hit, _mm_or_si128(_mm_cmpeq_epi16(v2, va2), _mm_cmpeq_epi16(v2, vb2)));
        }
        const int mask = _mm_movemask_epi8(hit);
        if (mask) return i + std::countr_zero(unsigned(mask)) / 2;
    }
#endif
    for (; i <= last; ++i)
        if ((d[i] == a[0] || d[i] == b[0]) && (d[i + 1] == a[1] || d[i + 1] == b[1]) &&
            (!Three || d[i + 2] == a[2] || d[i + 2] == b[2]))
            return i;
    return -1;
}

} // namespace

void preferLargePages(char16_t* data, qsizetype units) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t Large = std::uintptr_t(2) << 20;
    if (!data || units < qsizetype(8 * Large / sizeof(char16_t))) return;
    // Only the whole large pages inside the buffer: the advice applies to what it covers.
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(data) + Large - 1) & ~(Large - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(data + units)) & ~(Large - 1);
    // Advice only: a system without large pages for this memory leaves it as it is.
    if (to > from) (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(units);
#endif
}

qsizetype indexOfAscii(QStringView text, QStringView needle, qsizetype from, bool caseInsensitive) {
    if (needle.isEmpty() || from < 0) return -1;
    if (!caseInsensitive) return text.indexOf(needle, from);
    const qsizetype last = text.size() - needle.size();
    const char16_t first = needle[0].unicode();
    if (needle.size() > 1) {
        const bool three = needle.size() > 2;
        const char16_t third = three ? needle[2].unicode() : u'\0';
        const char16_t a[3] = {fold(first), fold(needle[1].unicode()), fold(third)};
        const char16_t b[3] = {otherCase(first), otherCase(needle[1].unicode()), otherCase(third)};
        const char16_t* d = text.utf16();
        for (qsizetype i = from; i <= last; ++i) {
            i = three ? findLead<true>(d, i, last, a, b) : findLead<false>(d, i, last, a, b);
            if (i < 0) return -1;
            if (matchesFoldedAt(text, i, needle)) return i;
        }
        return -1;
    }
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
            for (int p = 0; p < passes && k > 1; ++p)
                k = (k + 1) / 2;
        }
        for (qsizetype j = 0; j < k; ++j)
            out.append(QChar(u' '));
        i = run;
    }
    return out;
}
