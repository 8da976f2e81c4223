#include "checks/core/HtmlCheck.h"

#include "Translations.h"
#include "shell/core/BufferRoutines.h"
#include "shell/core/CheckedSave.h"
#include "shell/core/DiskWatch.h"
#include "shell/core/DocumentOps.h"
#include "shell/core/EditorBuffer.h"
#include "shell/core/FileAccess.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
#include "text/MarkupRoutines.h"
#include "text/SearchRoutines.h"
#include "text/TextRewrite.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <set>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QString CrLf = u"\r\n"_s;

// Finds the next of up to four characters in a text, eight characters compared at a time: the
// check looks for markup characters through pages of several megabytes, many times.
class CharFinder {
public:
    CharFinder(QStringView text, char16_t a, char16_t b, char16_t c, char16_t e)
        : m_d(text.utf16()), m_n(text.size()), m_a(a), m_b(b), m_c(c), m_e(e) {
#ifdef __SSE2__
        m_va = _mm_set1_epi16(short(a));
        m_vb = _mm_set1_epi16(short(b));
        m_vc = _mm_set1_epi16(short(c));
        m_ve = _mm_set1_epi16(short(e));
#endif
    }
    explicit CharFinder(QStringView text, char16_t a) : CharFinder(text, a, a, a, a) {}
    CharFinder(QStringView text, char16_t a, char16_t b) : CharFinder(text, a, b, a, b) {}

    // The first position from i on, before end (at most the text's size), or end.
    [[gnu::always_inline]] inline qsizetype from(qsizetype i, qsizetype end) const {
#ifdef __SSE2__
        for (; i + 16 <= end; i += 16) {
            const int mask = maskAt(i) | (maskAt(i + 8) << 16);
            if (mask) return i + std::countr_zero(unsigned(mask)) / 2;
        }
        if (i + 8 <= end) {
            if (const int mask = maskAt(i)) return i + std::countr_zero(unsigned(mask)) / 2;
            i += 8;
        }
#endif
        for (; i < end; ++i)
            if (m_d[i] == m_a || m_d[i] == m_b || m_d[i] == m_c || m_d[i] == m_e) return i;
        return end;
    }
    [[gnu::always_inline]] inline qsizetype from(qsizetype i) const {
        return from(i, m_n);
    }

private:
#ifdef __SSE2__
    inline int maskAt(qsizetype i) const {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_d + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, m_va), _mm_cmpeq_epi16(v, m_vb)),
                                         _mm_or_si128(_mm_cmpeq_epi16(v, m_vc), _mm_cmpeq_epi16(v, m_ve)));
        return _mm_movemask_epi8(hit);
    }
    __m128i m_va, m_vb, m_vc, m_ve;
#endif
    const char16_t* m_d;
    qsizetype m_n;
    char16_t m_a, m_b, m_c, m_e;
};

// One change of a text, by position in the text before any change.
struct Edit {
    qsizetype pos;
    qsizetype removed;
    QString inserted;
};

// Applies edits that do not overlap, in one pass; edits at one position keep their order.
// Edits that keep the length of what they replace are made within the text itself.
QString applyEdits(QString text, std::vector<Edit>& edits) {
    if (edits.empty()) return text;
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.pos < b.pos; });
    if (std::all_of(edits.begin(), edits.end(),
                    [](const Edit& e) { return e.inserted.size() == e.removed; })) {
        QChar* d = text.data();
        for (const Edit& e : edits)
            std::copy(e.inserted.begin(), e.inserted.end(), d + e.pos);
        return text;
    }
    QString out;
    out.reserve(text.size() + qsizetype(edits.size()) * 8);
    qsizetype done = 0;
    for (const Edit& e : edits) {
        out.append(QStringView(text).mid(done, e.pos - done));
        out.append(e.inserted);
        done = e.pos + e.removed;
    }
    out.append(QStringView(text).mid(done));
    return out;
}

// Forward searches whose start only grows: the answer of the last search is reused while it
// still lies ahead, so a needle that is rare or missing is not looked for again to the end
// of the text for every start.
class ForwardFind {
public:
    ForwardFind(const QString& text, QString needle, bool caseInsensitive)
        : m_text(text), m_needle(std::move(needle)), m_fold(caseInsensitive) {}
    qsizetype from(qsizetype start) {
        if (m_known && start >= m_start && (m_hit < 0 || m_hit >= start)) return m_hit;
        m_known = true;
        m_start = start;
        m_hit = m_needle.size() == 1 && !m_fold ? m_text.indexOf(m_needle.front(), start)
                                                : indexOfAscii(m_text, m_needle, start, m_fold);
        return m_hit;
    }

private:
    const QString& m_text;
    QString m_needle;
    bool m_fold;
    bool m_known = false;
    qsizetype m_start = 0;
    qsizetype m_hit = -1;
};

// Every occurrence of needle (ASCII letters folded), each search starting after the last hit.
std::vector<qsizetype> occurrences(const QString& text, const QString& needle) {
    std::vector<qsizetype> r;
    qsizetype at = indexOfAscii(text, needle, 0, true);
    while (at >= 0) {
        r.push_back(at);
        at = indexOfAscii(text, needle, at + needle.size(), true);
    }
    return r;
}

// What may follow the name of an element where a tag of it opens: "<p>", "<p class=x>",
// "<br/>", "<td\tid=x>" and "<b" at the end of a line all open one; "<pre", "<abbr", "<tbody"
// or "<track" are other elements.
bool endsElementName(QChar c) {
    return c == u' ' || c == u'>' || c == u'/' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The openings of one kind of element: its name ("<p", "<b", "<a" of the openings "<p ",
// "<b>", "<a ") followed by the end of the name, with or without attributes. Counted by the
// bare "<p>" or "<p " alone, the closings of the other form would be deleted as surplus.
std::vector<qsizetype> openingOccurrences(const QString& text, const QString& opening) {
    const QString name = opening.endsWith(u'>') || opening.endsWith(u' ') ? opening.chopped(1) : opening;
    std::vector<qsizetype> r;
    qsizetype at = indexOfAscii(text, name, 0, true);
    while (at >= 0) {
        const qsizetype after = at + name.size();
        if (after < text.size() && endsElementName(text.at(after))) r.push_back(at);
        at = indexOfAscii(text, name, after, true);
    }
    return r;
}

std::set<qsizetype> exactOccurrences(const QString& text, const QString& needle) {
    std::set<qsizetype> r;
    qsizetype at = text.indexOf(needle);
    while (at >= 0) {
        r.insert(at);
        at = text.indexOf(needle, at + 1);
    }
    return r;
}

// What each character of a text is to the rewrites of the clean-up, which must change markup
// and never what the page says: its text, its comments, the text of its <pre> blocks.
namespace Markup {
enum : uint8_t {
    Tag = 1,     // inside a tag, its '<' and '>' included
    Start = 2,   // the '<' that opens a tag or a comment
    End = 4,     // the '>' that closes one
    Comment = 8, // inside a comment, between its "<!--" and "-->"
    Pre = 16,    // text of a <pre> block, where every blank and line break shows
    // At every '<': the map is made in stretches, each from a '<' up to the next one, and
    // what a stretch is depends only on its characters and on whether the stretches before
    // it left a <pre> or <textarea> open. These bits keep that, so a stretch can be made
    // again after an edit without going back to the start.
    Stretch = 32,
    OpenPre = 64,
    OpenTextarea = 128,
};
}

// The entries of the markup map, half a byte each: of the combinations of the bits above only
// fifteen occur (a tag's characters are neither <pre> text nor a comment's start, only a '<'
// starts a stretch, a <textarea> is open only inside a <pre>-like block), so each is a code
// of four bits. A page's map takes half a byte a character.
namespace MapCode {
using namespace Markup;
constexpr uint8_t Flags[16] = {
    0,
    Pre,
    Tag,
    Tag | End,
    Tag | Comment,
    Tag | Start,
    Stretch,
    Stretch | OpenPre,
    Stretch | OpenPre | OpenTextarea,
    Stretch | Pre,
    Stretch | Pre | OpenPre,
    Stretch | Pre | OpenPre | OpenTextarea,
    Stretch | Tag | Start,
    Stretch | Tag | Start | OpenPre,
    Stretch | Tag | Start | OpenPre | OpenTextarea,
    0, // never written
};
constexpr std::array<uint8_t, 256> codes = [] {
    std::array<uint8_t, 256> r{};
    r.fill(15);
    for (uint8_t c = 0; c < 15; ++c)
        r[Flags[c]] = c;
    return r;
}();
inline uint8_t of(uint8_t flags) {
    const uint8_t c = codes[flags];
#ifdef TAGWRIGHT_CHECK_MAP_EDITS
    if (c == 15) qFatal("a markup map entry without a code: %d", int(flags));
#endif
    return c;
}
} // namespace MapCode

// Entries of a markup map at a place in its storage; entry k is the low half of byte k / 2
// when k is even, the high half when it is odd.
class MapEntries {
public:
    explicit MapEntries(uint8_t* bytes) : m_b(bytes) {}
    uint8_t operator[](qsizetype k) const { return MapCode::Flags[(m_b[k >> 1] >> ((k & 1) * 4)) & 15]; }
    void set(qsizetype k, uint8_t flags) { setCode(k, MapCode::of(flags)); }
    void fill(qsizetype from, qsizetype to, uint8_t flags) {
        if (from >= to) return;
        const uint8_t c = MapCode::of(flags);
        if (from & 1) setCode(from++, c);
        if (to > from && (to & 1)) setCode(--to, c);
        std::memset(m_b + (from >> 1), c | (c << 4), size_t((to - from) >> 1));
    }
    // Copies count entries from at of src to at of this, the way memmove does when this lies
    // before src in the same storage: every entry is read before it is written over.
    void copyFrom(qsizetype at, const MapEntries& src, qsizetype from, qsizetype count) {
        if (count <= 0 || (m_b == src.m_b && at == from)) return;
        const auto copyOne = [&] {
            setCode(at++, src.code(from++));
            --count;
        };
        if (at & 1) copyOne();
        if (count == 0) return;
        if (!(from & 1)) {
            std::memmove(m_b + (at >> 1), src.m_b + (from >> 1), size_t(count >> 1));
            const qsizetype whole = count & ~qsizetype(1);
            at += whole;
            from += whole;
            count -= whole;
        } else {
            // Every entry of this byte comes from the high half of one byte of src and the low
            // half of the next.
            uint8_t* d = m_b + (at >> 1);
            const uint8_t* s = src.m_b + (from >> 1);
            const qsizetype pairs = count >> 1;
            for (qsizetype k = 0; k < pairs; ++k)
                d[k] = uint8_t((s[k] >> 4) | (s[k + 1] << 4));
            at += 2 * pairs;
            from += 2 * pairs;
            count -= 2 * pairs;
        }
        if (count) copyOne();
    }

private:
    uint8_t code(qsizetype k) const { return (m_b[k >> 1] >> ((k & 1) * 4)) & 15; }
    void setCode(qsizetype k, uint8_t c) {
        const int shift = (k & 1) * 4;
        m_b[k >> 1] = uint8_t((m_b[k >> 1] & ~(15 << shift)) | (c << shift));
    }
    uint8_t* m_b;
};

// The markup map of a text, one four-bit entry a character. Its storage grows and shrinks
// with realloc, which moves a large block by its pages instead of holding a second one.
class MarkupMap {
public:
    MarkupMap() = default;
    explicit MarkupMap(qsizetype size) : m_size(size), m_capacity(size) {
        m_bytes = static_cast<uint8_t*>(std::calloc(size_t(bytesFor(size)), 1));
        if (!m_bytes) qBadAlloc();
    }
    MarkupMap(MarkupMap&& other) noexcept
        : m_bytes(std::exchange(other.m_bytes, nullptr)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0)) {}
    MarkupMap& operator=(MarkupMap&& other) noexcept {
        std::swap(m_bytes, other.m_bytes);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        return *this;
    }
    ~MarkupMap() { std::free(m_bytes); }

    qsizetype size() const { return m_size; }
    uint8_t operator[](qsizetype k) const { return entries()[k]; }
    MapEntries entries(qsizetype from = 0) const { return MapEntries(m_bytes + (from >> 1)); }

    // Room for capacity entries, those kept as they were.
    void reserve(qsizetype capacity) {
        if (capacity <= m_capacity) return;
        auto* grown = static_cast<uint8_t*>(std::realloc(m_bytes, size_t(bytesFor(capacity))));
        if (!grown) qBadAlloc();
        m_bytes = grown;
        m_capacity = capacity;
    }
    void setSize(qsizetype size) {
        reserve(size);
        m_size = size;
    }
    // The first size entries moved up by by entries (an even number) within the storage.
    void moveUp(qsizetype size, qsizetype by) {
        reserve(size + by);
        std::memmove(m_bytes + (by >> 1), m_bytes, size_t(bytesFor(size)));
    }

    bool operator==(const MarkupMap& other) const {
        if (m_size != other.m_size) return false;
        for (qsizetype k = 0; k < m_size; ++k)
            if ((*this)[k] != other[k]) return false;
        return true;
    }

private:
    static qsizetype bytesFor(qsizetype entries) { return (entries + 1) / 2 + 1; }
    uint8_t* m_bytes = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};

char16_t foldAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

bool matchesAt(QStringView text, qsizetype at, QStringView needle) {
    if (at + needle.size() > text.size()) return false;
    for (qsizetype k = 0; k < needle.size(); ++k)
        if (foldAscii(text[at + k].unicode()) != foldAscii(needle[k].unicode())) return false;
    return true;
}

bool isNamedAt(QStringView text, qsizetype at, QStringView name) {
    if (at + 1 < text.size() && name.size() > 1 &&
        (text[at + 1].unicode() | 0x20) != (name[1].unicode() | 0x20))
        return false;
    if (!matchesAt(text, at, name)) return false;
    return at + name.size() == text.size() || endsElementName(text[at + name.size()]);
}

// Makes the markup map of a text stretch by stretch. A '<' opens a tag when the next angle
// bracket after it is a '>' ("< b >" counts: the check repairs it), in a <pre> block only
// when a name, '/', '!' or '?' follows it at once, so that "if (a < b && c > d)" in a code
// sample stays text. A comment runs from "<!--" to "-->".
class MapMaker {
public:
    // What the stretches before a '<' leave open.
    struct Open {
        bool pre = false;
        bool textarea = false;
        bool operator==(const Open&) const = default;
    };

    MapMaker(QStringView t, MapEntries m)
        : m_t(t), m_d(t.utf16()), m_n(t.size()), m_m(m), m_nextLt(t, u'<'), m_nextBracket(t, u'<', u'>') {}

    // Maps the stretch from i (a '<', or the start of the text) up to the next '<' after it,
    // into a map whose entries there are zero, and returns where the next stretch starts (or
    // the size of the text).
    [[gnu::always_inline]] qsizetype stretch(qsizetype i, Open& open) {
        using namespace Markup;
        if (i < m_n && m_d[i] == u'<') {
            const uint8_t before = Stretch | (open.pre ? OpenPre : 0) | (open.textarea ? OpenTextarea : 0);
            const qsizetype at = i;
            i = tagAt(i, open);
            m_m.set(at, m_m[at] | before);
        }
        // Text up to the next '<' is passed at once; only a <pre> block's is marked.
        const qsizetype lt = m_nextLt.from(i);
        if (open.pre) fill(i, lt, Pre);
        return lt;
    }

    static Open openAt(uint8_t entry) {
        return {(entry & Markup::OpenPre) != 0, (entry & Markup::OpenTextarea) != 0};
    }

private:
    void fill(qsizetype from, qsizetype to, uint8_t what) { m_m.fill(from, to, what); }

    // The '<' at i and what it opens; returns the position after it.
    [[gnu::always_inline]] qsizetype tagAt(qsizetype i, Open& open) {
        using namespace Markup;
        const auto nameStart = [](char16_t c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'/' || c == u'!' ||
                   c == u'?';
        };
        // Kept apart from the members, which every store into the map would make the compiler
        // read again.
        const char16_t* const d = m_d;
        const qsizetype n = m_n;
        MapEntries m = m_m;
        const auto fill = [&m](qsizetype from, qsizetype to, uint8_t what) { m.fill(from, to, what); };
        const CharFinder& nextBracket = m_nextBracket;
        if (open.textarea && !isNamedAt(m_t, i, u"</textarea")) {
            m.set(i, Pre);
            return i + 1;
        }
        // Up to the next '<': the first '>' and the first "-->" there. Every look-ahead stops
        // at the next '<', so a stretch depends on nothing after it.
        const bool comment = i + 3 < n && d[i + 1] == u'!' && d[i + 2] == u'-' && d[i + 3] == u'-';
        qsizetype gt = -1, commentEnd = -1, bound = i + 1;
        for (; (bound = nextBracket.from(bound)) < n && d[bound] != u'<'; ++bound) {
            if (gt < 0) gt = bound;
            if (comment && commentEnd < 0 && bound >= i + 6 && d[bound - 1] == u'-' && d[bound - 2] == u'-') {
                commentEnd = bound;
                break;
            }
            if (!comment) break;
        }
        if (commentEnd >= 0) {
            // A comment that the tag pass has made a tag of ('<!--a="b--" >'), or one that
            // holds markup, counts as a tag up to its first '>', as it always has.
            m.set(i, Tag | Start);
            fill(i + 1, commentEnd, Tag | Comment);
            m.set(commentEnd, Tag | End);
            return commentEnd + 1;
        }
        if (gt < 0 || (open.pre && !nameStart(d[i + 1]))) {
            const qsizetype j = gt < 0 ? bound : gt;
            if (open.pre) fill(i, j, Pre);
            return j;
        }
        m.set(i, Tag | Start);
        fill(i + 1, gt, Tag);
        m.set(gt, Tag | End);
        // Only a name starting with p, t or '/' can open or close a <pre> or <textarea>.
        const char16_t first = d[i + 1] | 0x20;
        const bool mayChangePre = first == u'p' || first == u't' || d[i + 1] == u'/';
        if (mayChangePre) {
            if (isNamedAt(m_t, i, u"<pre")) {
                open.pre = true;
            } else if (isNamedAt(m_t, i, u"</pre")) {
                open.pre = false;
            } else if (isNamedAt(m_t, i, u"<textarea")) {
                // What a <textarea> holds shows as written, like a code sample, and holds no tag.
                open.pre = open.textarea = true;
            } else if (isNamedAt(m_t, i, u"</textarea")) {
                open.pre = open.textarea = false;
            }
        }
        return gt + 1;
    }

    QStringView m_t;
    const char16_t* m_d;
    qsizetype m_n;
    MapEntries m_m;
    CharFinder m_nextLt, m_nextBracket;
};

MarkupMap markupMap(QStringView t) {
    MarkupMap m(t.size());
    MapMaker maker(t, m.entries());
    MapMaker::Open open;
    for (qsizetype i = 0; i < t.size();)
        i = maker.stretch(i, open);
    return m;
}

// One change of a text for its map: at pos of the text before it, removed characters gave
// way to inserted ones.
struct MapEdit {
    qsizetype pos;
    qsizetype removed;
    qsizetype inserted;
};

// Edits kept in 32 bits each, half the memory of as many MapEdits: the tag pass rewrites tens
// of thousands of tags of a large page. An edit beyond 32 bits is not kept but noted.
class CompactEdits {
public:
    void push_back(const MapEdit& e) {
        constexpr qsizetype limit = 0xFFFFFFFF;
        if (e.pos > limit || e.removed > limit || e.inserted > limit) {
            m_lost = true;
            return;
        }
        m_edits.push_back({quint32(e.pos), quint32(e.removed), quint32(e.inserted)});
    }
    bool lostAny() const { return m_lost; }
    size_t size() const { return m_edits.size(); }
    bool empty() const { return m_edits.empty(); }
    MapEdit operator[](size_t k) const {
        const Entry& e = m_edits[k];
        return {qsizetype(e.pos), qsizetype(e.removed), qsizetype(e.inserted)};
    }

private:
    struct Entry {
        quint32 pos, removed, inserted;
    };
    std::deque<Entry> m_edits;
    bool m_lost = false;
};

// Edits of one rewrite, all of the same size: only their positions are kept, a third of the
// memory of as many MapEdits (tens of thousands on a large page).
struct SameSizeEdits {
    std::vector<qsizetype> at;
    qsizetype removed = 0;
    qsizetype inserted = 0;
    size_t size() const { return at.size(); }
    bool empty() const { return at.empty(); }
    MapEdit operator[](size_t k) const { return {at[k], removed, inserted}; }
};

// The map of text made from the map of the text before the edits (in order, not overlapping):
// the stretches the edits touch are made again, and after them as many as it takes until a
// stretch starts with the same things open as before; the rest is the old map moved. It is
// made within the old one's storage: the old map first moves up by the most the text has
// grown by before any edit, so every entry still to be read lies at or after the one being
// written.
template <typename Edits> void editMap(MarkupMap& map, QStringView text, const Edits& edits) {
    using namespace Markup;
    const qsizetype oldSize = map.size(), n = text.size();
    qsizetype lead = 0;
    {
        qsizetype grown = 0;
        for (size_t k = 0; k < edits.size(); ++k) {
            grown += edits[k].inserted - edits[k].removed;
            lead = qMax(lead, grown);
        }
    }
    lead += lead & 1;
    if (lead > 0) map.moveUp(oldSize, lead);
    map.reserve(n);
    const MapEntries old = map.entries(lead);
    MapEntries m = map.entries();
    MapMaker maker(text, m);
    const CharFinder nextLt(text, u'<');
    const auto copyOld = [&](qsizetype oldFrom, qsizetype oldTo, qsizetype newFrom) {
        m.copyFrom(newFrom, old, oldFrom, oldTo - oldFrom);
    };
    const auto finish = [&] { map.setSize(n); };
    qsizetype oldAt = 0, newAt = 0, delta = 0; // the old map is taken over up to oldAt
    size_t e = 0;
    while (e < edits.size()) {
        // The stretch the edit starts in, found strictly before the edit: one that ends where
        // the edit begins grows or shrinks with it.
        qsizetype from = edits[e].pos - 1;
        while (from > oldAt && !(old[from] & Stretch))
            --from;
        from = qMax(from, oldAt);
        // Only the start of the text can be no stretch's '<'; nothing is open there.
        MapMaker::Open open;
        if (from < oldSize && (old[from] & Stretch)) open = MapMaker::openAt(old[from]);
        copyOld(oldAt, from, newAt);
        qsizetype i = from + delta;
        for (;;) {
            // A stretch is made into entries that are zero.
            const qsizetype end = i < n && text[i] == u'<' ? nextLt.from(i + 1) : nextLt.from(i);
            m.fill(i, end, 0);
            i = maker.stretch(i, open);
            if (i >= n) return finish();
            while (e < edits.size() && edits[e].pos + delta + edits[e].inserted <= i) {
                delta += edits[e].inserted - edits[e].removed;
                ++e;
            }
            const qsizetype o = i - delta;
            if ((e == edits.size() || edits[e].pos > o) && (old[o] & Stretch) &&
                MapMaker::openAt(old[o]) == open) {
                oldAt = o;
                newAt = i;
                break;
            }
        }
    }
    copyOld(oldAt, oldSize, newAt);
    finish();
}

// Where a fixed rewrite may apply: which part of its match must be markup.
enum class Where {
    InTag,        // the match starts with the '<' of a tag ("< ", "<a  href")
    BeforeTagEnd, // the match ends with the '>' of a tag (" >")
    AfterTagChar, // the first character is inside a tag ("= ")
    WholeTags,    // the match runs from the '<' of a tag to the '>' of one, outside <pre> text
    StrayBefore,  // text right before the '<' of a tag ("<<", "< <"): a stray '<' repaired
    StrayAfter,   // text right after the '>' of a tag (">>", "> >"): a stray '>' repaired
    BetweenTags,  // the '>' of a tag, text, the '<' of a tag ("> <")
};

bool appliesAt(const MarkupMap& m, qsizetype at, qsizetype length, Where where) {
    using namespace Markup;
    const auto text = [&](qsizetype k) { return (m[k] & (Tag | Pre)) == 0; };
    const qsizetype last = at + length - 1;
    switch (where) {
    case Where::InTag:
        return (m[at] & Start) && (length < 2 || (m[at + 1] & Tag));
    case Where::BeforeTagEnd:
        return (m[last] & End) && (m[at] & Tag) && !(m[at] & Comment);
    case Where::AfterTagChar:
        return (m[at] & Tag) && !(m[at] & Comment) && !(m[at] & (Start | End));
    case Where::WholeTags:
        if (!(m[at] & Start) || !(m[last] & End)) return false;
        for (qsizetype k = at; k <= last; ++k)
            if (m[k] & (Comment | Pre)) return false;
        return true;
    case Where::StrayBefore:
        for (qsizetype k = at; k < last; ++k)
            if (!text(k)) return false;
        return m[last] & Start;
    case Where::StrayAfter:
        for (qsizetype k = at + 1; k <= last; ++k)
            if (!text(k)) return false;
        return m[at] & End;
    case Where::BetweenTags:
        for (qsizetype k = at + 1; k < last; ++k)
            if (!text(k)) return false;
        return (m[at] & End) && (m[last] & Start);
    }
    return false;
}

// Calls onMatch(k, position) for every occurrence of every pattern k (ASCII letters folded),
// each pattern's left to right, in one pass; a pattern for which it returns false is not looked for any
// more. Patterns whose bit is in skip are not looked for. Each pattern is anchored at its
// first '<', '>', '=' or '&', characters far rarer than the blanks and letters around them.
template <typename OnMatch>
void scanPatterns(QStringView text, const std::vector<QStringView>& patterns, quint64 skip, OnMatch onMatch) {
    // '&', '<', '=' and '>' as bits of the characters below 64.
    constexpr quint64 anchors =
        (quint64(1) << '&') | (quint64(1) << '<') | (quint64(1) << '=') | (quint64(1) << '>');
    const auto isAnchor = [](char16_t c) { return c < 64 && ((anchors >> c) & 1); };
    const auto slot = [](char16_t c) { return c == u'<' ? 0 : c == u'>' ? 1 : c == u'=' ? 2 : 3; };
    // Candidates by anchor and the two characters after it (folded, hashed), by anchor and the
    // one character after it for patterns that end there, and those that end at their anchor.
    const auto pairSlot = [](char16_t a, char16_t b) { return size_t((a * 31u + b) & 255u); };
    std::array<std::array<quint64, 256>, 4> byPair{};
    std::array<std::array<quint64, 128>, 4> byNext{};
    std::array<quint64, 4> atEnd{};
    std::array<qsizetype, 64> offset{};
    quint64 wanted = 0;
    for (size_t k = 0; k < patterns.size() && k < 64; ++k) {
        if ((skip >> k) & 1) continue;
        const quint64 bit = quint64(1) << k;
        const QStringView pattern = patterns[k];
        qsizetype a = 0;
        while (a < pattern.size() && !isAnchor(pattern[a].unicode()))
            ++a;
        if (a == pattern.size()) {
            for (qsizetype at = indexOfAscii(text, pattern, 0, true); at >= 0;
                 at = indexOfAscii(text, pattern, at + 1, true))
                if (!onMatch(k, at)) break;
            continue;
        }
        wanted |= bit;
        offset[k] = a;
        const size_t sl = size_t(slot(pattern[a].unicode()));
        if (a + 1 == pattern.size()) {
            atEnd[sl] |= bit;
        } else if (a + 2 == pattern.size()) {
            const char16_t next = foldAscii(pattern[a + 1].unicode());
            byNext[sl][next < 127 ? next : 127] |= bit;
        } else {
            byPair[sl][pairSlot(foldAscii(pattern[a + 1].unicode()), foldAscii(pattern[a + 2].unicode()))] |=
                bit;
        }
    }
    const char16_t* d = text.utf16();
    const qsizetype n = text.size();
    const CharFinder nextAnchor(text, u'<', u'>', u'=', u'&');
    for (qsizetype i = nextAnchor.from(0); i < n && wanted; i = nextAnchor.from(i + 1)) {
        const char16_t c = d[i];
        const size_t sl = size_t(slot(c));
        quint64 candidates = atEnd[sl];
        if (i + 1 < n) {
            const char16_t next = foldAscii(d[i + 1]);
            candidates |= byNext[sl][next < 127 ? next : 127];
            if (i + 2 < n) candidates |= byPair[sl][pairSlot(next, foldAscii(d[i + 2]))];
        }
        candidates &= wanted;
        while (candidates) {
            const int k = std::countr_zero(candidates);
            candidates &= candidates - 1;
            const qsizetype at = i - offset[size_t(k)];
            if (at >= 0 && matchesAt(text, at, patterns[size_t(k)]) && !onMatch(size_t(k), at))
                wanted &= ~(quint64(1) << k);
        }
    }
}

// Which of up to 64 patterns occur in text: bit k stands for patterns[k].
quint64 patternsPresent(QStringView text, const std::vector<QStringView>& patterns, quint64 skip = 0) {
    quint64 found = 0;
    scanPatterns(text, patterns, skip, [&found](size_t k, qsizetype) {
        found |= quint64(1) << k;
        return false;
    });
    return found;
}

// Every position of every pattern (ASCII letters folded), in one pass.
std::vector<std::vector<qsizetype>>
patternPositions(QStringView text, const std::vector<QStringView>& patterns, quint64 skip = 0) {
    std::vector<std::vector<qsizetype>> r(patterns.size());
    scanPatterns(text, patterns, skip, [&r](size_t k, qsizetype at) {
        r[k].push_back(at);
        return true;
    });
    return r;
}

// The markup map of the text, made when a rewrite first needs it and then kept with the text
// through its edits.
class MapCache {
public:
    const MarkupMap& of(const QString& text) {
        if (!m_valid) {
            m_map = markupMap(text);
            m_valid = true;
        }
        return m_map;
    }
    // text is what the edits made of the text the map was last of.
    template <typename Edits> void edited(const QString& text, const Edits& edits) {
        if (!m_valid || edits.empty()) return;
        if (m_lastUse) {
            textChanged();
            return;
        }
        editMap(m_map, text, edits);
#ifdef TAGWRIGHT_CHECK_MAP_EDITS
        if (m_map != markupMap(text)) qFatal("the edited markup map differs from the one made afresh");
#endif
    }
    // The map of a page is a quarter of the page's size: it is let go at once, not kept
    // through a rewrite that does not say what it changed.
    void textChanged() {
        m_valid = false;
        m_map = MarkupMap();
    }

    bool isMade() const {
        return m_valid;
    }

    // No rewrite after the next one needs the map: its edits let it go.
    void lastUse() {
        m_lastUse = true;
    }

private:
    MarkupMap m_map;
    bool m_valid = false;
    bool m_lastUse = false;
};

// Every occurrence of from (ASCII letters folded), left to right, replaced by to where the
// markup around it allows; elsewhere the text stays as it is. False when nothing changed.
// The first occurrence of pattern at or after from (ASCII letters folded), found by its first
// bracket, '=' or '&' in one scan of the characters: blanks and letters are far too common to
// be looked for one by one.
qsizetype findAnchored(QStringView text, QStringView pattern, qsizetype from) {
    qsizetype a = 0;
    while (a < pattern.size() &&
           !(pattern[a] == u'<' || pattern[a] == u'>' || pattern[a] == u'=' || pattern[a] == u'&'))
        ++a;
    if (a == pattern.size()) return indexOfAscii(text, pattern, from, true);
    const char16_t anchor = pattern[a].unicode();
    const qsizetype last = text.size() - pattern.size() + a;
    const CharFinder next(text, anchor);
    for (qsizetype i = next.from(from + a, last + 1); i <= last; i = next.from(i + 1, last + 1))
        if (matchesAt(text, i - a, pattern)) return i - a;
    return -1;
}

bool replaceInMarkup(QString& text, QStringView from, QStringView to, Where where, MapCache& maps) {
    qsizetype hit = findAnchored(text, from, 0);
    if (hit < 0) return false;
    const MarkupMap& m = maps.of(text);
    SameSizeEdits edits{{}, from.size(), to.size()};
    if (to.size() <= from.size()) {
        // Every rewrite here shortens or keeps the text: done in place, the part after the
        // first change moved down as the matches are passed.
        qsizetype write = -1, read = 0;
        QChar* d = nullptr;
        while (hit >= 0) {
            if (!appliesAt(m, hit, from.size(), where)) {
                hit = findAnchored(text, from, hit + 1);
                continue;
            }
            if (!d) {
                d = text.data();
                write = hit;
            } else {
                std::copy(d + read, d + hit, d + write);
                write += hit - read;
            }
            std::copy(to.begin(), to.end(), d + write);
            write += to.size();
            edits.at.push_back(hit);
            read = hit + from.size();
            hit = findAnchored(text, from, read);
        }
        if (!d) return false;
        std::copy(d + read, d + text.size(), d + write);
        write += text.size() - read;
        text.truncate(write);
        maps.edited(text, edits);
        return true;
    }
    QString out;
    qsizetype done = 0;
    while (hit >= 0) {
        if (!appliesAt(m, hit, from.size(), where)) {
            hit = findAnchored(text, from, hit + 1);
            continue;
        }
        if (out.isEmpty()) out.reserve(text.size());
        out.append(QStringView(text).mid(done, hit - done));
        out.append(to);
        edits.at.push_back(hit);
        done = hit + from.size();
        hit = findAnchored(text, from, done);
    }
    if (done == 0) return false;
    out.append(QStringView(text).mid(done));
    text = std::move(out);
    maps.edited(text, edits);
    return true;
}

struct Rewrite {
    QStringView from;
    QStringView to;
    Where where;
};

// Runs the rewrites in their order. One pass over the text tells which patterns occur at all;
// only those are run, and after a rewrite that changed the text the later ones are looked
// for again. A rewrite that changed nothing is not run again until the text changes.
void runRewrites(QString& text, const std::vector<Rewrite>& rewrites, MapCache& maps) {
    std::vector<QStringView> patterns;
    for (const Rewrite& r : rewrites)
        patterns.push_back(r.from);
    quint64 present = patternsPresent(text, patterns);
    std::vector<size_t> idle; // rewrites that found nothing to do in this version of the text
    for (size_t k = 0; k < rewrites.size(); ++k) {
        if (!((present >> k) & 1)) continue;
        const Rewrite& r = rewrites[k];
        const auto same = [&](size_t j) {
            return rewrites[j].from == r.from && rewrites[j].to == r.to && rewrites[j].where == r.where;
        };
        if (std::any_of(idle.begin(), idle.end(), same)) continue;
        if (!replaceInMarkup(text, r.from, r.to, r.where, maps)) {
            idle.push_back(k);
            continue;
        }
        idle.clear();
        const quint64 done = k + 1 >= 64 ? ~quint64(0) : (quint64(1) << (k + 1)) - 1;
        present = patternsPresent(text, patterns, done);
    }
}

// The self-closing rule of the tag pass: br, hr, img and input end in " />".
QString closeEmptyTag(QString tag) {
    const QStringView head = QStringView(tag).left(4);
    if ((head.contains(u"<br") || head.contains(u"<hr") || head == u"<img" || head == u"<inp") &&
        !tag.endsWith("/>"_L1)) {
        const qsizetype gt = tag.indexOf(u'>');
        if (gt >= 0) tag.replace(gt, 1, " />"_L1);
    }
    return tag;
}

// True when normalizeTag and the self-closing rule leave tag as it is: no value to quote, no
// capital letter, no double quote, no blank to squeeze, not an empty element.
bool isNormalTag(QStringView tag) {
    if (tag.size() > 1) {
        // "<br", "<hr", "<img", "<inp" or "<<br" at the start may close itself.
        const char16_t c = tag[1].unicode() | 0x20;
        if (c == u'b' || c == u'h' || c == u'i' || tag[1] == u'<') return false;
    }
    char16_t before = 0;
    for (const QChar ch : tag) {
        const char16_t c = ch.unicode();
        if (c == u'=' || c == u'"' || (c >= u'A' && c <= u'Z')) return false;
        if (c == u' ' &&
            (before == u' ' || before == u':' || before == u';' || before == u',' || before == u'('))
            return false;
        if (c == u')' && before == u' ') return false;
        before = c;
    }
    return true;
}

bool isSqueezedPair(char16_t before, char16_t c) {
    return (c == u' ' &&
            (before == u' ' || before == u':' || before == u';' || before == u',' || before == u'(')) ||
           (c == u')' && before == u' ');
}

// What normalizeTag makes of a tag whose values all stand in double quotes right after their
// '=' and hold nothing it would rewrite: names lower-cased, a blank after every value (one
// that follows it already counts). False for any other tag, which takes the long way.
bool normalizeQuotedTag(QStringView tag, QString& out) {
    out.clear();
    char16_t before = 0;
    const qsizetype n = tag.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = tag[i].unicode();
        if ((c == u'<' && i > 0) || c == u'"' || c == u'\'' || c == 0xE000 || c == 0xE001 ||
            isSqueezedPair(before, c))
            return false;
        if (c != u'=') {
            out.append(QChar(foldAscii(c)));
            before = c;
            continue;
        }
        if (i + 1 >= n || tag[i + 1] != u'"') return false;
        const qsizetype close = tag.indexOf(u'"', i + 2);
        if (close < 0) return false;
        before = u'"';
        for (qsizetype k = i + 2; k < close; ++k) {
            const char16_t v = tag[k].unicode();
            if (v == u'=' || v == u'\'' || v == u'<' || v == 0xE000 || v == 0xE001 ||
                isSqueezedPair(before, v))
                return false;
            before = v;
        }
        out.append(tag.mid(i, close + 1 - i));
        out.append(u' ');
        i = close;
        if (i + 1 < n && tag[i + 1] == u' ') ++i;
        before = u' ';
    }
    return true;
}

// A '<' that opens a tag: a letter, '/' and a letter, or '!' follows it.
bool startsTag(QStringView at) {
    const auto letter = [](QChar c) {
        const char16_t u = c.unicode() | 0x20;
        return u >= u'a' && u <= u'z';
    };
    if (at.size() < 2) return false;
    if (letter(at[1]) || at[1] == u'!') return true;
    return at[1] == u'/' && at.size() > 2 && letter(at[2]);
}

// The result of a pass that reads a text left to right and writes what it makes of it into
// the same text: a piece goes where the characters already read were, and what does not fit
// there yet waits in a queue until reading has made room, or until the end, when the text
// grows by it. No second whole text is held; the queue holds what the pass has added so far.
class InPlaceOutput {
public:
    explicit InPlaceOutput(QString& text) : m_text(text), m_d(text.data()) {}

    qsizetype size() const { return m_written + m_queue.size() - m_queued; }

    // Appends piece. Everything before readTo has been read and may be written over; piece
    // may be a stretch of the text itself up to readTo.
    void append(QStringView piece, qsizetype readTo) {
        if (m_queued == m_queue.size()) {
            const qsizetype direct = qMin(piece.size(), readTo - m_written);
            if (direct > 0) std::memmove(m_d + m_written, piece.data(), size_t(direct) * sizeof(QChar));
            m_written += direct;
            if (direct == piece.size()) return;
            piece = piece.mid(direct);
        }
        m_queue.append(piece);
        flush(readTo);
    }

    // Writes what is left, the text then being read to its end.
    void finish() {
        flush(m_text.size());
        const qsizetype rest = m_queue.size() - m_queued;
        m_text.resize(m_written + rest);
        std::copy(m_queue.cbegin() + m_queued, m_queue.cend(), m_text.data() + m_written);
    }

private:
    void flush(qsizetype readTo) {
        const qsizetype n = qMin(m_queue.size() - m_queued, readTo - m_written);
        if (n <= 0) return;
        std::copy(m_queue.cbegin() + m_queued, m_queue.cbegin() + m_queued + n, m_d + m_written);
        m_written += n;
        m_queued += n;
        if (m_queued == m_queue.size()) {
            m_queue.clear();
            m_queued = 0;
        } else if (m_queued > 4096 && m_queued * 2 > m_queue.size()) {
            m_queue.remove(0, m_queued);
            m_queued = 0;
        }
    }

    QString& m_text;
    QChar* m_d;
    qsizetype m_written = 0;
    QString m_queue;
    qsizetype m_queued = 0; // the part of the queue already written
};

// Normalises every tag left to right; comments, the content of a <textarea> and a '<' that
// starts no tag stay as written. After a tag the next search starts where the tag before its
// rewrite ended (one character earlier unless it stood at the very start), so a rewrite that
// grew the tag may be looked at again from inside, and one that shrank it skips
// what follows it by as much. The text is kept as: out (final) + window (the last rewritten
// tag and what may still be revisited) + src from readAt; out is written within src, before readAt.
// Each stretch of src that a rewrite changed goes into edits when asked, for the markup map.
void tagPass(QString& src, CompactEdits* edits = nullptr) {
    InPlaceOutput out(src);
    // The stretch of src being rewritten, from editFrom (-1: none) and from editOutFrom in out.
    // It ends where window is empty again: out then stands for src up to readAt.
    qsizetype editFrom = -1, editOutFrom = 0;
    const auto startEdit = [&](qsizetype at) {
        if (edits && editFrom < 0) {
            editFrom = at;
            editOutFrom = out.size();
        }
    };
    const auto endEdit = [&](qsizetype readTo) {
        if (editFrom < 0) return;
        edits->push_back({editFrom, readTo - editFrom, out.size() - editOutFrom});
        editFrom = -1;
    };
    QString window;
    QString quoted;
    QString rawUntil; // the closing that ends raw content after the tag just rewritten
    qsizetype readAt = 0;
    qsizetype resumeAt = 0; // next search position, relative to the start of window
    for (;;) {
        if (resumeAt >= window.size()) {
            const qsizetype skip = qMin(resumeAt - window.size(), src.size() - readAt);
            out.append(window, readAt);
            window.clear();
            endEdit(readAt);
            out.append(QStringView(src).mid(readAt, skip), readAt + skip);
            readAt += skip;
        } else {
            out.append(QStringView(window).left(resumeAt), readAt);
            window.remove(0, resumeAt);
        }
        QString old;
        qsizetype tagStart = 0;
        const qsizetype k = window.indexOf(u'<');
        if (k >= 0) {
            out.append(QStringView(window).left(k), readAt);
            window.remove(0, k);
            tagStart = out.size();
            const qsizetype g = window.indexOf(u'>');
            if (g >= 0) {
                old = window.left(g + 1);
                window = closeEmptyTag(normalizeTag(old)) + window.mid(g + 1);
            } else {
                const qsizetype h = src.indexOf(u'>', readAt);
                if (h < 0) break;
                old = window + src.mid(readAt, h + 1 - readAt);
                readAt = h + 1;
                window = closeEmptyTag(normalizeTag(old));
            }
        } else {
            out.append(window, readAt);
            window.clear();
            endEdit(readAt);
            if (!rawUntil.isEmpty()) {
                // The content of a <textarea> is what the field shows: no tag stands in it.
                const qsizetype e = indexOfAscii(src, rawUntil, readAt, true);
                const qsizetype to = e < 0 ? src.size() : e;
                out.append(QStringView(src).mid(readAt, to - readAt), to);
                readAt = to;
                rawUntil.clear();
            }
            const qsizetype j = src.indexOf(u'<', readAt);
            if (j < 0) break;
            out.append(QStringView(src).mid(readAt, j - readAt), j);
            readAt = j;
            tagStart = out.size();
            // A comment stays as written, whatever it holds, up to its "-->".
            if (QStringView(src).mid(j, 4) == "<!--"_L1) {
                const qsizetype e = src.indexOf("-->"_L1, j + 4);
                const qsizetype to = e < 0 ? src.size() : e + 3;
                out.append(QStringView(src).mid(j, to - j), to);
                readAt = to;
                resumeAt = 0;
                continue;
            }
            // A '<' that starts no tag is text: "x << 2 < y" in a code sample.
            if (!startsTag(QStringView(src).mid(j))) {
                out.append(QStringView(src).mid(j, 1), j + 1);
                readAt = j + 1;
                resumeAt = 0;
                continue;
            }
            // A '<' that no '>' follows ends the pass: every later '<' is in the same case.
            const qsizetype h = src.indexOf(u'>', j);
            if (h < 0) break;
            // Most tags are already in their normal form and are copied as they stand; most
            // others have their values in double quotes and are rewritten directly. Either
            // way the result holds no '<' after its first character, so the search goes on
            // after the tag.
            const QStringView tag = QStringView(src).mid(j, h + 1 - j);
            if (isNamedAt(tag, 0, u"<textarea")) rawUntil = u"</textarea"_s;
            if (isNormalTag(tag)) {
                out.append(tag, h + 1);
                readAt = h + 1;
                resumeAt = 0;
                continue;
            }
            if (normalizeQuotedTag(tag, quoted)) {
                startEdit(j);
                out.append(closeEmptyTag(quoted), h + 1);
                readAt = h + 1;
                resumeAt = 0;
                continue;
            }
            startEdit(j);
            old = src.mid(j, h + 1 - j);
            readAt = h + 1;
            window = closeEmptyTag(normalizeTag(old));
        }
        resumeAt = tagStart == 0 ? old.size() : old.size() - 1;
    }
    out.append(window, readAt);
    endEdit(readAt);
    out.append(QStringView(src).mid(readAt), src.size());
    out.finish();
}

// A line break inside a tag becomes one blank. After a replacement the next search starts
// one character further on, as it would in the shortened text. The text only shrinks, so it
// is rewritten within itself.
void joinTagLineBreaks(QString& text, MapCache& maps) {
    std::vector<qsizetype> joins;
    {
        ForwardFind lt(text, u"<"_s, false), gt(text, u">"_s, false);
        const char16_t* d = QStringView(text).utf16();
        const qsizetype n = text.size();
        // The next CR LF from from on, or -1: found by its CR, which stands almost only there.
        const CharFinder nextCr(text, u'\r');
        const auto nextLineBreak = [d, n, &nextCr](qsizetype from) -> qsizetype {
            for (qsizetype r = nextCr.from(from); r + 1 < n; r = nextCr.from(r + 1))
                if (d[r + 1] == u'\n') return r;
            return -1;
        };
        // The lines of a <pre> block are what it shows, a '>' ahead or not ("a >>> 1"). The
        // map that tells is made only for a line break that stands in a tag.
        const MarkupMap* m = nullptr;
        for (qsizetype i = nextLineBreak(0); i >= 0;) {
            const qsizetype a = lt.from(i);
            const qsizetype c = gt.from(i);
            qsizetype next = i + 2;
            if (c < 0 || (a >= 0 && a > c)) {
                if (!m) m = &maps.of(text);
                if (!((*m)[i] & Markup::Pre)) {
                    joins.push_back(i);
                    next = i + 3;
                }
            }
            i = nextLineBreak(next);
        }
    }
    if (joins.empty()) return;
    QChar* w = text.data();
    qsizetype write = joins.front(), read = joins.front();
    for (const qsizetype at : joins) {
        std::copy(w + read, w + at, w + write);
        write += at - read;
        w[write++] = u' ';
        read = at + 2;
    }
    std::copy(w + read, w + text.size(), w + write);
    text.truncate(write + (text.size() - read));
    maps.edited(text, SameSizeEdits{std::move(joins), 2, 1});
}

// The skeleton's missing parts put in, each one told to the map.
// containsAscii for a needle that stands near the end of a page when it is there at all: the
// last stretch is looked at first.
bool containsNearEnd(QStringView t, QStringView needle) {
    constexpr qsizetype Tail = 1 << 16;
    if (t.size() > 2 * Tail && containsAscii(t.mid(t.size() - Tail), needle)) return true;
    return containsAscii(t, needle);
}

void completeSkeleton(QString& t, MapCache& maps) {
    const auto change = [&t, &maps](qsizetype at, qsizetype removed, const QString& piece) {
        t.replace(at, removed, piece);
        maps.edited(t, std::vector<MapEdit>{{at, removed, piece.size()}});
    };
    if (!containsAscii(t, u"<html")) {
        const MemoryBuffer guard(t);
        const QString d = doctypeDeclaration(guard, t);
        if (!d.isEmpty()) change(t.indexOf(d), d.size(), QString());
        change(0, 0, d + CrLf + "<html>"_L1);
    }
    if (!containsNearEnd(t, u"</html>")) change(t.size(), 0, "</html>"_L1);
    if (!containsAscii(t, u"<head>")) {
        const qsizetype h = indexOfAscii(t, u"<html>", 0, true);
        if (h >= 0) change(h + 6, 0, CrLf + "<head>"_L1);
    }
    if (!containsAscii(t, u"</head>")) {
        const qsizetype b = indexOfAscii(t, u"<body", 0, true);
        if (b >= 0) change(b, 0, CrLf + "</head>"_L1 + CrLf);
    }
    if (!containsAscii(t, u"<body")) {
        const qsizetype h = indexOfAscii(t, u"</head>", 0, true);
        if (h >= 0) change(h + 7, 0, CrLf + "<body>"_L1);
    }
    if (!containsNearEnd(t, u"</body>")) {
        const qsizetype h = indexOfAscii(t, u"</html>", 0, true);
        if (h >= 0) change(h, 0, CrLf + "</body>"_L1);
    }
    const qsizetype title = indexOfAscii(t, u"<title>", 0, true);
    if (title >= 0) {
        if (indexOfAscii(t, u"</title>", title, true) < 0) {
            const qsizetype next = t.indexOf(u'<', title + 1);
            if (next >= 0) change(next, 0, u"</title>"_s);
        }
    } else if (!containsAscii(t, u"<title")) {
        // The skeleton is meant to be complete: a page without a title gets an empty one as
        // the first element of its head.
        const qsizetype h = indexOfAscii(t, u"<head>", 0, true);
        if (h >= 0) change(h + 6, 0, CrLf + "<title></title>"_L1);
    }
}

struct TagPair {
    const char* opening;
    const char* closing;
};

const TagPair BalancePairs[] = {
    {"<div", "</div>"},  {"<span", "</span>"},      {"<table", "</table>"}, {"<tr", "</tr>"},
    {"<td", "</td>"},    {"<font", "</font>"},      {"<a ", "</a>"},        {"<strong>", "</strong>"},
    {"<b>", "</b>"},     {"<ul", "</ul>"},          {"<i>", "</i>"},        {"<em>", "</em>"},
    {"<p ", "</p>"},     {"<tbody", "</tbody>"},    {"<sup>", "</sup>"},    {"<sub>", "</sub>"},
    {"<del>", "</del>"}, {"<strike>", "</strike>"}, {"<u>", "</u>"},        {"<small>", "</small>"},
};

// The tags of one kind of the balance, by the position of their '<'.
struct BalanceTags {
    std::vector<qsizetype> openings;
    std::vector<qsizetype> closings;
};

// Calls onTag(kind, closing, position) for every opening and closing of the kinds of the
// balance from the kind first on, left to right, as checkTagBalance would find them one kind
// at a time: an opening is '<', the name (letter case ignored) and the end of a name; a
// closing is exactly "</", the name and '>'.
template <typename OnTag> void forEachBalanceTag(QStringView text, size_t first, OnTag onTag) {
    // Names of the kinds, without '<' and the ' ' or '>' of the opening.
    static const auto names = [] {
        std::array<QString, std::size(BalancePairs)> r;
        for (size_t k = 0; k < r.size(); ++k) {
            QString o = QString::fromLatin1(BalancePairs[k].opening).mid(1);
            if (o.endsWith(u' ') || o.endsWith(u'>')) o.chop(1);
            r[k] = o;
        }
        return r;
    }();
    const qsizetype n = text.size();
    const CharFinder nextLt(text, u'<');
    char16_t name[8];
    for (qsizetype i = nextLt.from(0); i < n; i = nextLt.from(i + 1)) {
        const bool closing = i + 1 < n && text[i + 1] == u'/';
        qsizetype j = i + (closing ? 2 : 1);
        int len = 0;
        while (j < n && len < 8) {
            const char16_t c = foldAscii(text[j].unicode());
            if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) break;
            name[len++] = c;
            ++j;
        }
        if (len == 0 || len == 8 || j >= n) continue;
        if (closing ? text[j] != u'>' : !endsElementName(text[j])) continue;
        const QStringView got(name, len);
        for (size_t k = first; k < names.size(); ++k) {
            if (names[k] != got) continue;
            onTag(k, closing, i);
            break;
        }
    }
}

// The openings and closings of the kinds of the balance from the kind first on whose numbers
// differ; the others are left empty. The tags are counted in one pass and only the kinds that
// will be paired have their positions taken in a second: a page holds tens of thousands of
// tags of these kinds, nearly all of them in balance.
std::array<BalanceTags, std::size(BalancePairs)> balanceTags(QStringView text, size_t first) {
    std::array<BalanceTags, std::size(BalancePairs)> tags{};
    std::array<qsizetype, std::size(BalancePairs)> surplus{};
    forEachBalanceTag(text, first,
                      [&surplus](size_t k, bool closing, qsizetype) { surplus[k] += closing ? -1 : 1; });
    const auto unbalanced = std::find_if(surplus.begin(), surplus.end(), [](qsizetype d) { return d != 0; });
    if (unbalanced == surplus.end()) return tags;
    forEachBalanceTag(text, size_t(unbalanced - surplus.begin()), [&](size_t k, bool closing, qsizetype at) {
        if (surplus[k] != 0) (closing ? tags[k].closings : tags[k].openings).push_back(at);
    });
    return tags;
}

const TagPair EmptyElementPairs[] = {
    {"<font", "</font>"},     {"<blockquote", "</blockquote>"},
    {"<span", "</span>"},     {"<strike", "</strike>"},
    {"<strong", "</strong>"}, {"<a href", "</a>"},
    {"<h1", "</h1>"},         {"<h2", "</h2>"},
    {"<h3", "</h3>"},         {"<h4", "</h4>"},
    {"<h5", "</h5>"},         {"<h6", "</h6>"},
};

const char* const OpenMarkers[] = {"<!div", "<!span", "<!table", "<!tbody", "<!td", "<!tr"};

struct FixedReplacement {
    QString from;
    QString to;
    Where where = Where::WholeTags;
};

const std::vector<FixedReplacement>& fixedReplacements() {
    static const std::vector<FixedReplacement> rows = {
        {u"<br>"_s, u"<br />"_s},
        {u" >"_s, u">"_s, Where::BeforeTagEnd},
        {u"<o:p>"_s, QString()},
        {u"<tr>&nbsp;</tr>"_s, QString()},
        {u"<strong></strong>"_s, QString()},
        {u"<strong>\r\n</strong>"_s, QString()},
        {u"<strong>&nbsp;</strong>"_s, u"&nbsp;"_s},
        {u"<strong><br></strong>"_s, u"<br />"_s},
        {u"<strong><br /></strong>"_s, u"<br />"_s},
        {u"<strong><strong>"_s, u"<strong>"_s},
        {u"<strong> <strong>"_s, u"<strong>"_s},
        {u"<b></b>"_s, QString()},
        {u"<b>&nbsp;</b>"_s, u"&nbsp;"_s},
        {u"<b><br /></b>"_s, u"<br />"_s},
        {u"<b><br></b>"_s, u"<br />"_s},
        {u"<b>\r\n</b>"_s, QString()},
        {u"<i></i>"_s, QString()},
        {u"<i>&nbsp;</i>"_s, u"&nbsp;"_s},
        {u"<i><br></i>"_s, u"<br />"_s},
        {u"<i><br /></i>"_s, u"<br />"_s},
        {u"<i>\r\n</i>"_s, QString()},
        {u"<u></u>"_s, QString()},
        {u"<u>&nbsp;</u>"_s, u"&nbsp;"_s},
        {u"<u><br /></u>"_s, u"<br />"_s},
        {u"<u><br></u>"_s, u"<br />"_s},
        {u"<u>\r\n</u>"_s, u"<br />"_s},
        {u"<<"_s, u"<"_s, Where::StrayBefore},
        {u">>"_s, u">"_s, Where::StrayAfter},
        {u"< <"_s, u"<"_s, Where::StrayBefore},
        {u"> >"_s, u">"_s, Where::StrayAfter},
    };
    return rows;
}

// Stands for a cut-out attribute value while the tag is lower-cased. The private-use
// characters keep it apart from anything the tag itself says ("<param name=...>").
QString valuePlaceholder(qsizetype k) {
    return QChar(0xE000) + "param"_L1 + QString::number(k) + QChar(0xE001);
}

QString messageCaption() {
    return u"Tagwright"_s;
}

// A text of the check in the interface's language; its English source is marked with
// QT_TRANSLATE_NOOP for lupdate.
QString checkText(const char* source) {
    return translated(uiLanguage(), "HtmlCheck", source);
}

} // namespace

QString normalizeTag(QStringView text) {
    QString tag = extractTag(text);
    if (tag.isEmpty()) return tag;
    static const std::pair<QString, QString> squeeze[] = {
        {u"  "_s, u" "_s}, {u": "_s, u":"_s}, {u"; "_s, u";"_s},
        {u", "_s, u","_s}, {u"( "_s, u"("_s}, {u" )"_s, u")"_s},
    };
    for (const auto& [from, to] : squeeze)
        tag = replaceAllAscii(tag, from, to, false);

    // Values are cut out behind numbered placeholders so that lower-casing the tag leaves
    // them alone. Positions here are 1-based, as in the rest of the check. Every value is
    // kept, however many the tag has: a value left in place would be lower-cased and lose
    // its quotes.
    QStringList values;
    int p = 1;
    for (;;) {
        const qsizetype q = tag.indexOf(u'=', p - 1) + 1;
        if (q <= 0) break;
        int start = 0;
        qsizetype end = 0;
        bool singleQuoted = false;
        // A value in single quotes is taken whole like one in double quotes; cut at its
        // first blank it would come out as a broken attribute.
        if (q < tag.size() && (tag.at(q) == u'"' || tag.at(q) == u'\'')) {
            singleQuoted = tag.at(q) == u'\'';
            start = int(q) + 2;
            end = tag.indexOf(tag.at(q), start - 1) + 1;
        } else {
            start = int(q) + 1;
            end = tag.indexOf(u' ', start - 1) + 1;
        }
        if (end <= 0) {
            end = tag.indexOf(u')', start - 1) + 1;
            if (end > 0) {
                ++end;
            } else {
                end = tag.indexOf("/>"_L1, start - 1) + 1;
                if (end <= 0) end = tag.indexOf(u'>', start - 1) + 1;
            }
        }
        if (end <= 0) {
            values.append(QString());
            break;
        }
        qsizetype len = end - start;
        QString value = tag.mid(start - 1, len);
        // A value holding an '=' far enough in is cut after the last ';' before it.
        const qsizetype d = value.indexOf(u'=') + 1;
        if (d > 0 && d >= start) {
            for (qsizetype k = d; k >= start; --k) {
                if (value.at(k - 1) == u';') {
                    len = k;
                    value = tag.mid(start - 1, len);
                    break;
                }
            }
        }
        value.replace(u'"', u'\'');
        const QString placeholder = valuePlaceholder(values.size());
        values.append(value);
        // Double quotes stay around the placeholder until all are removed below; single
        // quotes go with the value.
        qsizetype cutFrom = start - 1, cutLen = len;
        if (singleQuoted) {
            --cutFrom;
            ++cutLen;
            if (start - 1 + len < tag.size() && tag.at(start - 1 + len) == u'\'') ++cutLen;
        }
        tag.replace(cutFrom, cutLen, placeholder);
        p = int(cutFrom) + 3;
    }

    tag = asciiLower(tag);
    tag.remove(u'"');
    // The placeholders stand in the tag in the order of their numbers, so each is looked for
    // behind the value put back before it: a value that reads like a later placeholder
    // ("?param1=2") must not receive that placeholder's value.
    qsizetype from = 0;
    for (qsizetype k = 0; k < values.size(); ++k) {
        QString v = u'"' + values.at(k) + "\" "_L1;
        v.replace("\"'"_L1, "\""_L1);
        v.replace("'\""_L1, "\""_L1);
        const QString placeholder = valuePlaceholder(k);
        const qsizetype at = tag.indexOf(placeholder, from);
        if (at >= 0) {
            tag.replace(at, placeholder.size(), v);
            from = at + v.size();
        }
        const qsizetype blanks = tag.indexOf("  "_L1);
        if (blanks >= 0) {
            tag.replace(blanks, 2, u" "_s);
            if (blanks < from) --from;
        }
    }
    return tag;
}

bool lineBreakInTag(QStringView text, int position) {
    const qsizetype from = qMax(position - 1, 0);
    const qsizetype a = text.indexOf(u'<', from);
    const qsizetype c = text.indexOf(u'>', from);
    return c < 0 || (a >= 0 && a > c);
}

namespace {

// checkTagBalance with the positions of the openings and closings known; what it
// changed goes into applied when asked.
QString checkTagBalanceAt(QString text, const QString& opening, const QString& closing,
                          const std::vector<qsizetype>& openings, const std::vector<qsizetype>& closings,
                          QString& report, bool& repaired, std::vector<MapEdit>* applied = nullptr) {
    if (openings.size() == closings.size()) return text;

    // Each opening, from the last back to the first, takes the first closing after it that
    // no later opening has taken.
    std::vector<bool> openPaired(openings.size(), false), closePaired(closings.size(), false);
    std::set<qsizetype> freeClosings; // indexes into closings
    for (qsizetype l = 0; l < qsizetype(closings.size()); ++l)
        freeClosings.insert(l);
    for (qsizetype k = qsizetype(openings.size()) - 1; k >= 0; --k) {
        const auto first = std::upper_bound(closings.begin(), closings.end(), openings[k]);
        const auto it = freeClosings.lower_bound(qsizetype(first - closings.begin()));
        if (it == freeClosings.end()) continue;
        openPaired[k] = true;
        closePaired[*it] = true;
        freeClosings.erase(it);
    }

    const QString name = opening.mid(1);
    // Only the name is marked, so that an opening keeps what follows it: "<!b class=x>", "<!p>".
    const qsizetype markLength =
        opening.endsWith(u'>') || opening.endsWith(u' ') ? opening.size() - 1 : opening.size();
    std::set<qsizetype> blankSlash, tagSlash, lineSlash; // " /div", ">/div", CR LF "/div"
    bool candidatesKnown = false;
    std::vector<Edit> edits;
    QString lines;
    for (size_t k = 0; k < openings.size(); ++k) {
        if (openPaired[k]) continue;
        if (!candidatesKnown) {
            blankSlash = exactOccurrences(text, " /"_L1 + name);
            tagSlash = exactOccurrences(text, ">/"_L1 + name);
            lineSlash = exactOccurrences(text, CrLf + u'/' + name);
            candidatesKnown = true;
        }
        // A closing tag that lost its '<' after the opening is repaired in place; each broken
        // closing serves one opening.
        const auto take = [&](std::set<qsizetype>& s) -> qsizetype {
            const auto it = s.lower_bound(openings[k]);
            if (it == s.end()) return -1;
            const qsizetype at = *it;
            s.erase(it);
            return at;
        };
        qsizetype at = take(blankSlash);
        if (at >= 0) {
            edits.push_back({at, 1, u"<"_s});
        } else if ((at = take(tagSlash)) >= 0) {
            edits.push_back({at + 1, 1, u"</"_s});
        } else if ((at = take(lineSlash)) >= 0) {
            edits.push_back({at + 2, 0, u"<"_s});
        }
        if (at >= 0)
            repaired = true;
        else
            edits.push_back({openings[k], markLength, "<!"_L1 + opening.mid(1, markLength - 1)});
        lines += CrLf + uiMessage(13) + u' ' + opening + u' ' + uiMessage(12);
    }
    if (openings.size() > closings.size())
        lines += CrLf + QString::number(qsizetype(openings.size() - closings.size())) + closing + u' ' +
                 uiMessage(14);
    if (openings.size() < closings.size()) {
        int deleted = 0;
        for (size_t l = 0; l < closings.size(); ++l) {
            if (closePaired[l]) continue;
            edits.push_back({closings[l], closing.size(), QString(closing.size(), u' ')});
            ++deleted;
        }
        lines += CrLf + QString::number(deleted) + uiMessage(16) + closing + uiMessage(17);
    }
    if (!trimBlanks(lines).isEmpty()) report += lines;
    text = applyEdits(std::move(text), edits);
    if (applied)
        for (const Edit& e : edits)
            applied->push_back({e.pos, e.removed, e.inserted.size()});
    return text;
}

} // namespace

QString checkTagBalance(const QString& text, const QString& opening, const QString& closing, QString& report,
                        bool& repaired) {
    return checkTagBalanceAt(text, opening, closing, openingOccurrences(text, opening),
                             occurrences(text, closing), report, repaired);
}

namespace {

// The clean-up with script and style blocks still set aside: the balance checks, the empty
// elements and the markers must not count or rewrite markup that a script writes or a style
// block holds, so the blocks come back only when all of that is done.
struct ProtectedText {
    QString text;
    ProtectedBlocks scripts;
    ProtectedBlocks styles;
    QString restored() const {
        // Style blocks go back first: a script block that stood inside a style block was set
        // aside before it and comes back with it.
        return restoreBlocks(restoreBlocks(text, BlockKind::Style, styles), BlockKind::Script, scripts);
    }
    // The same, giving up the protected text: the blocks go back within it.
    QString takeRestored() {
        QString r = std::exchange(text, QString());
        restoreBlocksInPlace(r, BlockKind::Style, styles);
        restoreBlocksInPlace(r, BlockKind::Script, scripts);
        return r;
    }
};

ProtectedText cleanUpProtected(const QString& text, HtmlCheckState& state) {
    const MemoryBuffer guard(text);
    const QString kept = doctypeDeclaration(guard, text);

    ProtectedText r;
    QString t = protectBlocks(text, BlockKind::Script, r.scripts);
    t = protectBlocks(t, BlockKind::Style, r.styles);

    MapCache maps;
    runRewrites(t,
                {{u"< ", u"<", Where::InTag},
                 {u" >", u">", Where::BeforeTagEnd},
                 {u"< ", u"<", Where::InTag},
                 {u" >", u">", Where::BeforeTagEnd},
                 {u"<a  href", u"<a href", Where::InTag},
                 {u"<a  name", u"<a name", Where::InTag},
                 {u"= ", u"=", Where::AfterTagChar},
                 {u"= ", u"=", Where::AfterTagChar},
                 {u"= ", u"=", Where::AfterTagChar}},
                maps);

    {
        // The map is carried through the tag pass, told only the tags it rewrote.
        CompactEdits tagEdits;
        tagPass(t, maps.isMade() ? &tagEdits : nullptr);
        if (tagEdits.lostAny())
            maps.textChanged();
        else
            maps.edited(t, tagEdits);
    }
    t = replaceAllAscii(t, u"&NBSP;", u"&nbsp;", false);
    std::vector<Rewrite> rows;
    for (const FixedReplacement& row : fixedReplacements())
        rows.push_back({row.from, row.to, row.where});
    runRewrites(t, rows, maps);
    joinTagLineBreaks(t, maps);

    completeSkeleton(t, maps);

    // Only a kind whose openings and closings differ in number is paired; the tags of all kinds
    // come from one pass, taken again after a kind changed the text.
    std::array<BalanceTags, std::size(BalancePairs)> tags = balanceTags(t, 0);
    for (size_t k = 0; k < std::size(BalancePairs); ++k) {
        if (tags[k].openings.size() == tags[k].closings.size()) continue;
        std::vector<MapEdit> applied;
        t = checkTagBalanceAt(std::move(t), QString::fromLatin1(BalancePairs[k].opening),
                              QString::fromLatin1(BalancePairs[k].closing), tags[k].openings,
                              tags[k].closings, state.report, state.closingTagRepaired, &applied);
        if (applied.empty()) continue;
        maps.edited(t, applied);
        tags = balanceTags(t, k + 1);
    }

    maps.lastUse();
    replaceInMarkup(t, u"> <", u"><", Where::BetweenTags, maps);

    if (!trimBlanks(kept).isEmpty()) {
        // The declaration comes back exactly as written, public identifiers and all.
        const qsizetype d = indexOfAscii(t, u"<!doctype", 0, true);
        const qsizetype e = d >= 0 ? t.indexOf(u'>', d) : -1;
        if (e >= 0)
            t.replace(d, e - d + 1, kept);
        else
            t = kept + CrLf + t;
    } else {
        t = "<!DOCTYPE html>"_L1 + CrLf + t;
    }
    r.text = t;
    return r;
}

} // namespace

QString cleanUpMarkup(const QString& text, HtmlCheckState& state) {
    return cleanUpProtected(text, state).restored();
}

namespace {

bool onlyBlankMaterial(QStringView content) {
    for (const QChar ch : content) {
        const char16_t c = foldAscii(ch.unicode());
        if (c <= 32) continue;
        switch (c) {
        case u'&':
        case u'n':
        case u'b':
        case u's':
        case u'p':
        case u';':
        case u'<':
        case u'r':
        case u'/':
        case u'>':
            continue;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

namespace {

// removeEmptyElements with every position of the opening in text known beforehand, done
// within the text itself: each element gives way to its content, so what is written never
// reaches what is still to be read. False when none was removed.
bool removeEmptyElementsIn(QString& text, const std::vector<qsizetype>& openings, const QString& closing,
                           int& count) {
    ForwardFind gt(text, u">"_s, false), close(text, closing, true);
    QChar* w = nullptr;
    qsizetype write = 0;
    qsizetype si = 0;
    qsizetype from = 2;
    auto next = openings.begin();
    for (;;) {
        next = std::lower_bound(next, openings.end(), from);
        if (next == openings.end()) break;
        const qsizetype o = *next;
        from = o + 2;
        const qsizetype g = gt.from(o);
        if (g < 0) continue;
        const qsizetype c = close.from(g + 1);
        if (c < 0) continue;
        // Most elements hold text: a character that no blank, "&nbsp;", "<br>", "<br />" or
        // line break is made of settles it without copying the content.
        if (!onlyBlankMaterial(QStringView(text).mid(g + 1, c - g - 1))) continue;
        const QString content = trimBlanks(text.mid(g + 1, c - g - 1));
        QString test = content;
        for (QStringView token : {u"&nbsp;", u"<br>", u"<br />", u"\r\n"})
            test = replaceAllAscii(test, token, u"", true);
        if (!trimBlanks(test).isEmpty()) continue;
        if (!w) {
            w = text.data();
            write = o;
        } else {
            std::copy(w + si, w + o, w + write);
            write += o - si;
        }
        std::copy(content.begin(), content.end(), w + write);
        write += content.size();
        si = c + closing.size();
        // The next search starts two characters after where the element began; the content
        // holds no opening, so only a content shorter than that reaches into what follows.
        from = si + qMax<qsizetype>(0, 2 - content.size());
        ++count;
    }
    if (!w) return false;
    std::copy(w + si, w + text.size(), w + write);
    text.truncate(write + (text.size() - si));
    return true;
}

} // namespace

QString removeEmptyElements(const QString& text, const QString& opening, const QString& closing, int& count) {
    QString r = text;
    removeEmptyElementsIn(r, patternPositions(text, {QStringView(opening)})[0], closing, count);
    return r;
}

QString expandOpenMarkers(const QString& text, const QString& marker, bool& marked) {
    marked = false;
    // The body is looked for in the trimmed text the markers are searched in: found in the
    // untrimmed one, leading blank lines would push the search past markers right after it.
    const QString t = trimBlanks(text);
    const qsizetype body = indexOfAscii(t, u"<body", 0, true);
    if (body < 0) return t;
    const QString closingMark = "<!/"_L1 + marker.mid(2) + u'>';
    std::vector<Edit> edits;
    qsizetype m = indexOfAscii(t, marker, body, true);
    while (m >= 0) {
        marked = true;
        edits.push_back({m + 1, 1, QString()});
        const qsizetype g = t.indexOf(u'>', m);
        // A check run again over a page whose markers were left in place finds the marked
        // closing already behind the opening; a second one would pile up with every run.
        if (g >= 0 && !QStringView(t).mid(g + 1).startsWith(closingMark))
            edits.push_back({g + 1, 0, closingMark});
        m = indexOfAscii(t, marker, m + marker.size(), true);
    }
    return applyEdits(t, edits);
}

QList<ProblemMarker> findProblemMarkers(const QString& text) {
    static const QRegularExpression marker(u"<![/a-z]*>"_s);
    QList<ProblemMarker> r;
    auto it = marker.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        r.append({int(m.capturedStart()) + 1, int(m.capturedLength())});
    }
    return r;
}

namespace {

// QString::contains, found by the first two characters of needle eight positions at a time.
bool containsExactly(QStringView text, QStringView needle) {
    if (needle.size() < 2) return text.contains(needle);
    const CharFinder first(text, needle[0].unicode());
    const qsizetype last = text.size() - needle.size();
    for (qsizetype i = first.from(0, last + 1); i <= last; i = first.from(i + 1, last + 1))
        if (text[i + 1] == needle[1] && text.mid(i, needle.size()) == needle) return true;
    return false;
}

// trimBlanks without a copy: the page is moved down within its own storage.
void trimInPlace(QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 32)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 32)
        --e;
    if (b == 0 && e == s.size()) return;
    s.truncate(e);
    s.remove(0, b);
}

} // namespace

void runHtmlCheck(EditorBuffer& buf, const QString& fileName, HtmlCheckState& state,
                  const std::function<void(bool)>& busy) {
    state.nextProblemIndex = 0;
    state.problemsMarked = false;
    QString text = buf.text();
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 32; })) return;

    const QString name = fileName.section(u'/', -1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString ext = dot >= 0 ? name.mid(dot).toLower() : QString();
    if (ext != ".htm"_L1 && ext != ".html"_L1) {
        prompts().message(MsgKind::Information, messageCaption(), uiMessage(216));
        return;
    }

    state.emptyElementsRemoved = 0;
    state.report.clear();
    state.closingTagRepaired = false;
    if (busy) busy(true);

    ProtectedText t = cleanUpProtected(text, state);
    // The text as it was is the editor's until the checked one replaces it; no second hold on
    // it keeps it alive after that.
    text.clear();
    // Only the kinds that occur at all are looked at; one pass tells which, taken again after
    // an element was removed.
    static const std::vector<QString> emptyOpenings = [] {
        std::vector<QString> r;
        for (const TagPair& pair : EmptyElementPairs)
            r.push_back(QString::fromLatin1(pair.opening));
        return r;
    }();
    const std::vector<QStringView> openings(emptyOpenings.begin(), emptyOpenings.end());
    std::vector<std::vector<qsizetype>> positions = patternPositions(t.text, openings);
    for (size_t k = 0; k < std::size(EmptyElementPairs); ++k) {
        if (positions[k].empty()) continue;
        if (removeEmptyElementsIn(t.text, positions[k], QString::fromLatin1(EmptyElementPairs[k].closing),
                                  state.emptyElementsRemoved))
            positions = patternPositions(t.text, openings, (quint64(2) << k) - 1);
    }
    // The markers are looked for in the trimmed text, which stays trimmed through them.
    trimInPlace(t.text);
    static const std::vector<QString> markers(std::begin(OpenMarkers), std::end(OpenMarkers));
    const std::vector<QStringView> markerViews(markers.begin(), markers.end());
    quint64 present = patternsPresent(t.text, markerViews);
    for (size_t k = 0; k < markers.size(); ++k) {
        if (!((present >> k) & 1)) continue;
        bool marked = false;
        t.text = expandOpenMarkers(t.text, markers[k], marked);
        if (marked) state.problemsMarked = true;
        present |= patternsPresent(t.text, markerViews, (quint64(2) << k) - 1);
    }
    {
        // The generator tag goes into the checked text before the editor takes it: one text
        // handed over, not a second whole copy made for the tag.
        QString checked = t.takeRestored();
        t = ProtectedText();
        const qsizetype afterTag = putGeneratorMeta(checked);
        buf.setText(checked);
        if (afterTag >= 0) buf.select(int(afterTag), 0);
    }
    buf.repaint();

    const bool deprecated = containsExactly(buf.text(), u"<font");
    if (busy) busy(false);

    // A repaired closing tag is written to the document's file at once, with the whole
    // checked text, so the file never holds a half-checked state.
    if (state.closingTagRepaired) {
        QString error;
        if (!confirmLossyEncoding(buf.text(), buf.fileFormat().encoding) ||
            !confirmOverwriteOfChangedFile(buf, fileName)) {
            // Not written: the document stays modified with the checked text.
        } else if (!buf.saveLines(fileName, &error)) {
            prompts().message(MsgKind::Error, messageCaption(), withReason(uiMessage(24) + fileName, error));
        }
    }

    if (deprecated)
        state.report +=
            CrLf + checkText(QT_TRANSLATE_NOOP("HtmlCheck", "<font tag is deprecated! Use CSS instead!"));
    if (!trimBlanks(state.report).isEmpty())
        state.report = uiMessage(32) + CrLf + state.report;
    else
        state.report = uiMessage(32);
    if (state.emptyElementsRemoved > 0)
        state.report += CrLf + checkText(QT_TRANSLATE_NOOP("HtmlCheck", "Blank tags removed."));

    prompts().message(MsgKind::Information, messageCaption(), state.report);
    buf.setModified(true);
    if (state.problemsMarked) countProblems(buf, state);
}

void countProblems(EditorBuffer& buf, HtmlCheckState& state) {
    state.problemMarkers = findProblemMarkers(buf.text());
    state.nextProblemIndex = 0;
    if (state.problemMarkers.isEmpty()) {
        prompts().message(MsgKind::Information, messageCaption(),
                          checkText(QT_TRANSLATE_NOOP("HtmlCheck", "No problems found.")));
        return;
    }
    const QString text =
        checkText(QT_TRANSLATE_NOOP("HtmlCheck", "%1 problems found. Press F4 to show next problem."))
            .arg(state.problemMarkers.size());
    if (prompts().message(MsgKind::Information, messageCaption(), text, MsgButtons::OkCancel) ==
        MsgAnswer::Ok)
        selectNextProblem(buf, state);
}

void selectNextProblem(EditorBuffer& buf, HtmlCheckState& state) {
    if (!state.problemMarkers.isEmpty() && state.nextProblemIndex < state.problemMarkers.size()) {
        const ProblemMarker& m = state.problemMarkers.at(state.nextProblemIndex);
        buf.select(m.position - 1, m.length);
        ++state.nextProblemIndex;
        return;
    }
    prompts().message(MsgKind::Information, u"Penwick"_s,
                      checkText(QT_TRANSLATE_NOOP("HtmlCheck", "No further errors found.")));
    state.nextProblemIndex = 0;
}

void countOrSelectNextProblem(EditorBuffer& buf, HtmlCheckState& state) {
    if (state.nextProblemIndex <= 0)
        countProblems(buf, state);
    else
        selectNextProblem(buf, state);
}
