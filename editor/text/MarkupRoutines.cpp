#include "text/MarkupRoutines.h"

#include "text/SearchRoutines.h"
#include "text/TextRewrite.h"

#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

QString openingOf(BlockKind kind) {
    return kind == BlockKind::Script ? QStringLiteral("<script") : QStringLiteral("<style");
}
QString closingOf(BlockKind kind) {
    return kind == BlockKind::Script ? QStringLiteral("</script>") : QStringLiteral("</style>");
}
QLatin1String wordOf(BlockKind kind) {
    return kind == BlockKind::Script ? QLatin1String("script") : QLatin1String("style");
}

// A character that text does not contain, for the placeholders of its blocks: one of the
// private-use characters (above the two the tag normaliser keeps for itself), else one of the
// supplementary private-use plane.
QString unusedMark(QStringView text) {
    constexpr char32_t First = 0xE100, Last = 0xF8FF, PlaneFirst = 0xF0000, PlaneLast = 0xFFFFD;
    std::vector<bool> seen(Last - First + 1 + PlaneLast - PlaneFirst + 1, false);
    const char16_t* d = text.utf16();
#ifdef __SSE2__
    const __m128i below = _mm_set1_epi16(short(0xD7FF));
#endif
    for (qsizetype i = 0; i < text.size(); ++i) {
#ifdef __SSE2__
        // Eight characters below the surrogates at a time: the marks lie above them, and a
        // page is mostly made of such characters.
        while (i + 8 <= text.size()) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(v, below), _mm_setzero_si128())) != 0xFFFF)
                break;
            i += 8;
        }
        if (i >= text.size()) break;
#endif
        const char16_t u = d[i];
        if (u >= First && u <= Last) {
            seen[u - First] = true;
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t c = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            if (c >= PlaneFirst && c <= PlaneLast) seen[Last - First + 1 + (c - PlaneFirst)] = true;
            ++i;
        }
    }
    for (size_t k = 0; k < seen.size(); ++k) {
        if (seen[k]) continue;
        if (k <= Last - First) return QString(QChar(char16_t(First + k)));
        const char32_t c = char32_t(PlaneFirst + (k - (Last - First + 1)));
        return QString::fromUcs4(&c, 1);
    }
    // A text holding every one of them (over 70,000 different characters): two of the plane
    // together, which the text may hold apart but rarely side by side.
    return QString::fromUcs4(U"\U000FFFFD\U000F0000", 2);
}

} // namespace

QString extractTag(QStringView text) {
    const qsizetype gt = text.indexOf(u'>');
    if (gt < 0) return QString();
    const qsizetype lt = text.indexOf(u'<');
    const qsizetype from = lt < 0 ? 0 : lt;
    if (gt < from) return QString();
    return text.mid(from, gt - from + 1).toString();
}

QString doctypeDeclaration(qsizetype documentLength, const QString& text) {
    const int d = findIgnoreCase(documentLength, QStringLiteral("<!DOCTYPE"), text, 1);
    if (d <= 0) return QString();
    const int e = findIgnoreCase(documentLength, QStringLiteral(">"), text, d);
    if (e <= 0) return QString();
    return text.mid(d - 1, e - d + 1);
}

QString ProtectedBlocks::placeholder(BlockKind kind, qsizetype n) const {
    return QLatin1String("<!--") + mark + wordOf(kind) + QString::number(n) + QLatin1String("-->");
}

QString protectBlocks(const QString& text, BlockKind kind, ProtectedBlocks& blocks) {
    blocks.blocks.clear();
    blocks.mark.clear();
    if (text.isEmpty()) return text;
    const QString opening = openingOf(kind);
    const QString closing = closingOf(kind);

    // One pass: the placeholder never contains the opening, so each next search starts
    // right after the block just cut out.
    QString out;
    qsizetype done = 0;
    for (;;) {
        const qsizetype o = indexOfAscii(text, opening, done, true);
        if (o < 0) break;
        const qsizetype c = indexOfAscii(text, closing, o + opening.size(), true);
        if (c < 0) {
            blocks.blocks.append(QString());
            break;
        }
        const qsizetype e = c + closing.size();
        if (out.isEmpty()) {
            out.reserve(text.size());
            blocks.mark = unusedMark(text);
        }
        out.append(QStringView(text).mid(done, o - done));
        out.append(blocks.placeholder(kind, blocks.blocks.size()));
        blocks.blocks.append(text.mid(o, e - o));
        done = e;
    }
    if (done == 0) return text;
    out.append(QStringView(text).mid(done));
    return out;
}

BlockRanges findBlocks(QStringView text) {
    BlockRanges r;
    const QString scriptOpening = openingOf(BlockKind::Script), scriptClosing = closingOf(BlockKind::Script);
    for (qsizetype done = 0;;) {
        const qsizetype o = indexOfAscii(text, scriptOpening, done, true);
        if (o < 0) break;
        const qsizetype c = indexOfAscii(text, scriptClosing, o + scriptOpening.size(), true);
        // An opening without its closing ends the pass, as it ends the cutting out.
        if (c < 0) break;
        done = c + scriptClosing.size();
        r.scripts.push_back({o, done});
    }
    // With the script blocks set aside, the style pass sees none of what they hold. Neither
    // "<style" nor "</style>" can begin before a script block and end in it (a block starts
    // with '<', which neither holds after its first character), nor begin in one and end
    // after it (a block ends with '>', which only ends "</style>"): a match starting outside
    // every script block is one the style pass finds.
    auto script = r.scripts.cbegin();
    const auto outsideScripts = [&](QStringView needle, qsizetype from) {
        for (;;) {
            const qsizetype at = indexOfAscii(text, needle, from, true);
            if (at < 0) return at;
            while (script != r.scripts.cend() && script->to <= at)
                ++script;
            if (script == r.scripts.cend() || script->from > at) return at;
            from = script->to;
        }
    };
    const QString styleOpening = openingOf(BlockKind::Style), styleClosing = closingOf(BlockKind::Style);
    for (qsizetype done = 0;;) {
        const qsizetype o = outsideScripts(styleOpening, done);
        if (o < 0) break;
        const qsizetype c = outsideScripts(styleClosing, o + styleOpening.size());
        if (c < 0) break;
        done = c + styleClosing.size();
        r.styles.push_back({o, done});
    }
    return r;
}

namespace {

// A placeholder of restoreBlocks: the stretch [from, to) of the text and the block it stands for.
struct Placeholder {
    qsizetype from;
    qsizetype to;
    qsizetype block;
};

// The placeholders of kind in text, left to right, each search going on after the last one.
std::vector<Placeholder> placeholdersIn(QStringView text, BlockKind kind, const ProtectedBlocks& blocks) {
    std::vector<Placeholder> r;
    if (blocks.blocks.isEmpty() || blocks.mark.isEmpty()) return r;
    const QString stem = QLatin1String("<!--") + blocks.mark;
    const QString word = wordOf(kind);
    // A placeholder is found by its mark, which stands almost nowhere else: the search for
    // one character is far faster than the one for the whole stem.
    const auto findStem = [&text, &blocks](qsizetype from) -> qsizetype {
        const qsizetype m = blocks.mark.size();
        for (qsizetype k = from + 4;; ++k) {
            k = m == 1 ? text.indexOf(blocks.mark.front(), k) : text.indexOf(blocks.mark, k);
            if (k < 0) return -1;
            if (text.mid(k - 4, 4) == QLatin1String("<!--")) return k - 4;
        }
    };
    qsizetype at = findStem(0);
    while (at >= 0) {
        // A placeholder is the stem, the word, decimal digits and "-->"; anything else stays.
        const qsizetype w = at + stem.size();
        qsizetype d = w + word.size();
        const bool named = indexOfAscii(text.mid(w, word.size()), word, 0, true) == 0;
        while (named && d < text.size() && text.at(d).unicode() >= '0' && text.at(d).unicode() <= '9')
            ++d;
        bool ok = false;
        const qsizetype digits = named ? d - (w + word.size()) : 0;
        const int n = digits > 0 && digits < 10 ? text.mid(w + word.size(), digits).toInt(&ok) : -1;
        // "<!--script01-->" is not the placeholder of entry 1.
        if (ok && QString::number(n).size() == digits && n < blocks.blocks.size() &&
            text.mid(d, 3) == QLatin1String("-->")) {
            r.push_back({at, d + 3, n});
            at = findStem(d + 3);
        } else {
            at = findStem(at + 1);
        }
    }
    return r;
}

} // namespace

QString restoreBlocks(const QString& text, BlockKind kind, const ProtectedBlocks& blocks,
                      bool newLineBefore) {
    const std::vector<Placeholder> found = placeholdersIn(text, kind, blocks);
    if (found.empty()) return text;
    // Room for every block once, as protecting left them.
    qsizetype size = text.size();
    for (const QString& block : blocks.blocks)
        size += block.size() + (newLineBefore ? 2 : 0);
    QString out;
    out.reserve(size);
    qsizetype done = 0;
    for (const Placeholder& p : found) {
        out.append(QStringView(text).mid(done, p.from - done));
        if (newLineBefore) out.append(QLatin1String("\r\n"));
        out.append(blocks.blocks.at(p.block));
        done = p.to;
    }
    out.append(QStringView(text).mid(done));
    return out;
}

void restoreBlocksInPlace(QString& text, BlockKind kind, const ProtectedBlocks& blocks) {
    const std::vector<Placeholder> found = placeholdersIn(text, kind, blocks);
    if (found.empty()) return;
    // Filled from the end, every block after its placeholder has been passed: that works while
    // the blocks from each placeholder on are together no shorter than their placeholders,
    // which a block, never shorter than its opening and closing, almost always is.
    qsizetype growth = 0;
    for (auto p = found.rbegin(); p != found.rend(); ++p) {
        growth += blocks.blocks.at(p->block).size() - (p->to - p->from);
        if (growth < 0) {
            text = restoreBlocks(text, kind, blocks);
            return;
        }
    }
    qsizetype read = text.size();
    // Grown within its own allocation where the allocator can: no second page is held.
    text.resize(read + growth);
    QChar* d = text.data();
    qsizetype write = text.size();
    for (auto p = found.rbegin(); p != found.rend(); ++p) {
        const qsizetype tail = read - p->to;
        write -= tail;
        std::memmove(d + write, d + p->to, size_t(tail) * sizeof(QChar));
        const QString& block = blocks.blocks.at(p->block);
        write -= block.size();
        std::copy(block.begin(), block.end(), d + write);
        read = p->from;
    }
}

QString colorToHtml(int colourValue) {
    const unsigned v = unsigned(colourValue);
    const auto hex2 = [](unsigned b) { return QStringLiteral("%1").arg(b & 0xFF, 2, 16, QLatin1Char('0')); };
    return (QLatin1Char('#') + hex2(v) + hex2(v >> 8) + hex2(v >> 16)).toUpper();
}
