#include "text/MarkupRoutines.h"
#include "commands/core/MarkupCommands.h"
#include "shell/core/BufferRoutines.h"
#include "shell/core/EditorBuffer.h"
#include "shell/core/UiMessages.h"
#include "text/SearchRoutines.h"
#include "text/TextRewrite.h"

#include <QRegularExpression>

#include <algorithm>
#include <bit>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

const QString crlf = QStringLiteral("\r\n");

QString messageCaption() {
    return QStringLiteral("Tagwright");
}

// Sets the rewritten text only when something changed, keeping the caret where it was.
void setWholeText(EditorBuffer& buf, const QString& before, const QString& after) {
    if (after == before) return;
    const int caret = buf.selStart();
    buf.setText(after);
    buf.setSelStart(qMin(caret, int(after.size())));
}

} // namespace

// --- Remove formatting ------------------------------------------------------------------------

int countOccurrences(const QString& text, const QString& sub) {
    if (sub.isEmpty() || text.isEmpty()) return 0;
    int count = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype i = indexOfAscii(text, sub, from, true);
        if (i < 0) break;
        ++count;
        from = i + 1;
        // The next search would start at 1-based position i + 2.
        if (i + 2 >= text.size()) break;
    }
    return count;
}

QString removeTagsStartingWith(const QString& text, const QString& prefix) {
    QString t = text;
    const qsizetype lengthAtEntry = t.size();
    if (prefix.isEmpty()) return t;
    for (;;) {
        // From the start each time: replacing a tag by a blank can join what stood around it
        // into a new occurrence.
        const qsizetype i = indexOfAscii(t, prefix, 0, true);
        if (i < 0) break;
        const qsizetype g = t.indexOf(u'>', i);
        if (g < 0) break;
        t.replace(i, g - i + 1, QStringLiteral(" "));
        if (g + 1 >= lengthAtEntry) break;
    }
    return t;
}

bool expandSelectionToElement(EditorBuffer& buf) {
    const QString t = buf.text();
    const int s = buf.selStart();
    if (s < 1) return false;
    const qsizetype lt = t.lastIndexOf(u'<', qMin<qsizetype>(s - 1, t.size() - 1));
    // An element at the very start of the text is not taken.
    if (lt <= 0) return false;
    const QString prefix = t.mid(lt, 3);
    const qsizetype close = t.indexOf(QLatin1String("</"), lt);
    if (close < 0) return false;
    // The counted stretch runs from the character before the '<' to the one before "</".
    const int n = countOccurrences(t.mid(lt - 1, close - lt + 1), prefix);
    // A nested element of the same kind: take the closing tag after the next one.
    const qsizetype taken = n >= 2 ? t.indexOf(QLatin1String("</"), close + 2) : close;
    if (taken < 0) return false;
    const qsizetype g = t.indexOf(u'>', taken);
    if (g < 0) return false;
    buf.select(int(lt), int(g - lt + 1));
    return true;
}

QString removeFontFormatting(const QString& text) {
    QString part = text;
    static const char16_t* const plainTags[] = {
        u"<b>",       u"</b>",  u"<i>",    u"</i>",  u"<u>",    u"</u>",     u"<strike>",
        u"</strike>", u"<sub>", u"</sub>", u"<sup>", u"</sup>", u"<strong>", u"</strong>",
        u"<em>",      u"</em>", u"<h1>",   u"</h1>", u"<h2>",   u"</h2>",    u"<h3>",
        u"</h3>",     u"<h4>",  u"</h4>",  u"<h5>",  u"</h5>",  u"<h6>",     u"</h6>"};
    for (const char16_t* tag : plainTags)
        part = replaceAllAscii(part, tag, u"", true);

    static const struct {
        const char16_t* prefix;
        const char16_t* closing;
    } styled[] = {{u"<font", u"</font>"},
                  {u"<p style=", u"</p>"},
                  {u"<p class=", u"</p>"},
                  {u"<p align=", u"</p>"},
                  {u"<span", u"</span>"}};
    for (const auto& pair : styled) {
        const QString prefix = QString::fromUtf16(pair.prefix);
        if (!containsAscii(part, prefix)) continue;
        part = removeTagsStartingWith(part, prefix);
        part = replaceAllAscii(part, pair.closing, u"", true);
    }
    return part;
}

void removeFormatting(EditorBuffer& buf) {
    if (!expandSelectionToElement(buf)) return;
    int start = buf.selStart();
    int length = buf.selLength();
    QString part = buf.selText();
    if (containsAscii(part, u"<br>") || containsAscii(part, u"<br/>") || containsAscii(part, u"<br />")) {
        // A line break inside: the formatting usually encloses more, so take the element
        // around this one.
        if (expandSelectionToElement(buf)) {
            start = buf.selStart();
            length = buf.selLength();
            part = buf.selText();
        }
    }
    if (trimBlanks(part).isEmpty()) return;
    part = removeFontFormatting(part);

    QString whole = buf.text();
    whole.replace(start, length, part);
    buf.setText(whole);
}

void removeFormattingAtCaret(EditorBuffer& buf) {
    const int s = buf.selStart();
    removeFormatting(buf);
    centerNearOffset(buf, s);
}

// --- Entities, character reference -----------------------------------------------------------

QString entitiesForSpecialLetters(const QString& text) {
    QString out;
    qsizetype done = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0xA9) continue;
        const char* entity = nullptr;
        switch (c) {
        case 0x20AC:
            entity = "&euro;";
            break;
        case 0x00A9:
            entity = "&copy;";
            break;
        case 0x00AE:
            entity = "&reg;";
            break;
        case 0x00C4:
            entity = "&Auml;";
            break;
        case 0x00DC:
            entity = "&Uuml;";
            break;
        case 0x00D6:
            entity = "&Ouml;";
            break;
        case 0x00E4:
            entity = "&auml;";
            break;
        case 0x00FC:
            entity = "&uuml;";
            break;
        case 0x00F6:
            entity = "&ouml;";
            break;
        case 0x00DF:
            entity = "&szlig;";
            break;
        default:
            continue;
        }
        if (out.isEmpty()) out.reserve(text.size() + text.size() / 16);
        out.append(QStringView(text).mid(done, i - done));
        out.append(QLatin1String(entity));
        done = i + 1;
    }
    if (done == 0) return text;
    out.append(QStringView(text).mid(done));
    return out;
}

void replaceSpecialLettersWithEntities(EditorBuffer& buf) {
    const QString t = buf.text();
    setWholeText(buf, t, entitiesForSpecialLetters(t));
}

void makeCharacterReference(EditorBuffer& buf) {
    const QString sel = buf.selText();
    if (sel.isEmpty()) {
        prompts().message(MsgKind::Confirmation, messageCaption(), uiMessage(38), MsgButtons::Ok);
        return;
    }
    // A character outside the basic plane is one reference to its code point: half of a
    // surrogate pair would be no character at all.
    char32_t code = sel.at(0).unicode();
    if (sel.size() > 1 && sel.at(0).isHighSurrogate() && sel.at(1).isLowSurrogate())
        code = QChar::surrogateToUcs4(sel.at(0), sel.at(1));
    buf.replaceSelection(QStringLiteral("&#") + QString::number(uint(code)) + QLatin1Char(';'));
}

// --- Line breaks -----------------------------------------------------------------------------

QString restoreBlocksOnNewLine(const QString& text, BlockKind kind, const ProtectedBlocks& blocks) {
    return restoreBlocks(text, kind, blocks, true);
}

namespace {

// Where outsideBlocks writes: one result of a size known in advance, written in place.
class WholeResult {
public:
    explicit WholeResult(qsizetype size) : m_result(size, Qt::Uninitialized) {
        preferLargePages(reinterpret_cast<char16_t*>(m_result.data()), m_result.size());
        m_out = reinterpret_cast<char16_t*>(m_result.data());
    }
    // The size given covers everything written: no count is checked.
    char16_t* room(qsizetype) { return m_out; }
    void advance(char16_t* to) { m_out = to; }
    bool stopped() const { return false; }
    QString take() {
        m_result.truncate(m_out - reinterpret_cast<const char16_t*>(m_result.constData()));
        return std::move(m_result);
    }

private:
    QString m_result;
    char16_t* m_out = nullptr;
};

// Where outsideBlocks writes a piece at a time: a buffer that is handed on whenever the next
// stretch would not fit, so that a large result is never held whole.
class PiecedResult {
public:
    explicit PiecedResult(const TextPieces& put) : m_put(put), m_buffer(size_t(4 * TextPieceSize)) {}
    char16_t* room(qsizetype count) {
        if (m_used + count > qsizetype(m_buffer.size())) {
            flush();
            if (count > qsizetype(m_buffer.size())) m_buffer.resize(size_t(count));
        }
        return m_buffer.data() + m_used;
    }
    void advance(char16_t* to) {
        m_used = to - m_buffer.data();
        if (m_used >= TextPieceSize) flush();
    }
    bool stopped() const { return !m_ok; }
    bool finish() {
        flush();
        return m_ok;
    }

private:
    void flush() {
        if (m_ok && m_used > 0) m_ok = m_put(QStringView(m_buffer.data(), m_used));
        m_used = 0;
    }

    const TextPieces& m_put;
    std::vector<char16_t> m_buffer;
    qsizetype m_used = 0;
    bool m_ok = true;
};

// A rewrite of the text outside the script and style blocks, written in one pass, as if the
// blocks had been set aside behind placeholders, the rest rewritten and the blocks put back
// each after a CR LF: the text between blocks goes through rewriteInto, each block is copied
// after a CR LF, a script block inside a style block with its own CR LF before it. With
// breakAfterBlock a CR LF follows each outermost block too, as a rewrite that adds one after
// every '>' adds one after a placeholder's "-->". The rewrite of a long stretch is done in
// parts of about TextPieceSize characters, each ending where splitBefore says the rewrite of
// the parts is the rewrite of the whole; growth(n) is the most it writes for n characters.
template <typename Result, typename RewriteInto, typename SplitBefore, typename Growth>
void outsideBlocks(const QString& text, const BlockRanges& blocks, bool breakAfterBlock, RewriteInto rewriteInto,
                   SplitBefore splitBefore, Growth growth, Result& result) {
    const char16_t* const in = reinterpret_cast<const char16_t*>(text.constData());
    const auto copy = [&result, in](qsizetype from, qsizetype to) {
        for (qsizetype at = from; at < to && !result.stopped();) {
            const qsizetype n = std::min(TextPieceSize, to - at);
            result.advance(std::copy(in + at, in + at + n, result.room(n)));
            at += n;
        }
    };
    const auto rewrite = [&](qsizetype from, qsizetype to) {
        for (qsizetype at = from; at < to && !result.stopped();) {
            const qsizetype end = to - at <= TextPieceSize ? to : splitBefore(text, at + TextPieceSize, to);
            result.advance(rewriteInto(QStringView(text).mid(at, end - at), result.room(growth(end - at))));
            at = end;
        }
    };
    const auto lineBreak = [&result] {
        char16_t* out = result.room(2);
        *out++ = u'\r';
        *out++ = u'\n';
        result.advance(out);
    };
    auto script = blocks.scripts.cbegin();
    auto style = blocks.styles.cbegin();
    qsizetype done = 0;
    for (;;) {
        const bool styleNext =
            style != blocks.styles.cend() && (script == blocks.scripts.cend() || style->from < script->from);
        if (!styleNext && script == blocks.scripts.cend()) break;
        const BlockRange block = styleNext ? *style++ : *script++;
        rewrite(done, block.from);
        lineBreak();
        qsizetype at = block.from;
        // The script blocks a style block holds come back inside it, each after a CR LF.
        for (; styleNext && script != blocks.scripts.cend() && script->to <= block.to; ++script) {
            copy(at, script->from);
            lineBreak();
            copy(script->from, script->to);
            at = script->to;
        }
        copy(at, block.to);
        if (breakAfterBlock) lineBreak();
        done = block.to;
        if (result.stopped()) return;
    }
    rewrite(done, text.size());
}

// The first position from i on where removeBreaksAndCollapse has more to do than copy: a CR,
// or a blank followed by a blank or a CR. Eight positions are compared at a time; a page is
// mostly made of characters that are copied as they are.
qsizetype nextBreakOrRun(const char16_t* d, qsizetype i, qsizetype n) {
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi16(short(u'\r')), blank = _mm_set1_epi16(short(u' '));
    for (; i + 9 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 1));
        const __m128i hit =
            _mm_or_si128(_mm_cmpeq_epi16(v, cr),
                         _mm_and_si128(_mm_cmpeq_epi16(v, blank), _mm_or_si128(_mm_cmpeq_epi16(next, blank),
                                                                               _mm_cmpeq_epi16(next, cr))));
        if (const int mask = _mm_movemask_epi8(hit)) return i + std::countr_zero(unsigned(mask)) / 2;
    }
#endif
    for (; i < n; ++i)
        if (d[i] == u'\r' || (d[i] == u' ' && i + 1 < n && (d[i + 1] == u' ' || d[i + 1] == u'\r'))) return i;
    return n;
}

// Every CR LF taken out and then each run of spaces collapsed as collapseSpaces(..., 6) does,
// in one pass: a run goes on across a line break that is taken out, as it would once the
// break is gone.
char16_t* removeBreaksAndCollapse(QStringView text, char16_t* out) {
    const qsizetype n = text.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.data());
    qsizetype i = 0;
    while (i < n) {
        const qsizetype special = nextBreakOrRun(in, i, n);
        out = std::copy(in + i, in + special, out);
        i = special;
        if (i >= n) break;
        qsizetype run = 0;
        for (;;) {
            if (i < n && in[i] == u' ') {
                ++run;
                ++i;
            } else if (i + 1 < n && in[i] == u'\r' && in[i + 1] == u'\n') {
                i += 2;
            } else {
                break;
            }
        }
        for (int pass = 0; pass < 6 && run > 1; ++pass)
            run = (run + 1) / 2;
        out = std::fill_n(out, run, u' ');
        // A CR without its LF is text.
        if (i < n && in[i] == u'\r') *out++ = in[i++];
    }
    return out;
}

char16_t* breakAfterBrackets(QStringView text, char16_t* out) {
    const char16_t* in = reinterpret_cast<const char16_t*>(text.data());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype gt = text.indexOf(u'>', i);
        const qsizetype to = gt < 0 ? text.size() : gt + 1;
        out = std::copy(in + i, in + to, out);
        if (gt >= 0) {
            *out++ = u'\r';
            *out++ = u'\n';
        }
        i = to;
    }
    return out;
}

// Where removeBreaksAndCollapse may cut a stretch into parts that it rewrites one by one:
// between two characters that are neither a blank nor a line-break character, which no run
// and no CR LF spans. The first such place at or before want, else the first after it.
qsizetype splitOutsideRuns(const QString& text, qsizetype want, qsizetype end) {
    const auto plain = [&text](qsizetype i) {
        const char16_t c = text.at(i).unicode();
        return c != u' ' && c != u'\r' && c != u'\n';
    };
    for (qsizetype p = want; p > want - TextPieceSize / 2; --p)
        if (plain(p - 1) && plain(p)) return p;
    for (qsizetype p = want + 1; p < end; ++p)
        if (plain(p - 1) && plain(p)) return p;
    return end;
}

qsizetype splitAnywhere(const QString&, qsizetype want, qsizetype) {
    return want;
}

qsizetype sameSize(qsizetype n) {
    return n;
}

// Each '>' gains a CR LF.
qsizetype threeTimes(qsizetype n) {
    return 3 * n;
}

} // namespace

QString removeLineBreaks(const QString& text) {
    const BlockRanges blocks = findBlocks(text);
    WholeResult result(text.size() + 4 * qsizetype(blocks.scripts.size() + blocks.styles.size()));
    outsideBlocks(text, blocks, false, removeBreaksAndCollapse, splitOutsideRuns, sameSize, result);
    return result.take();
}

QString insertLineBreaks(const QString& text) {
    const BlockRanges blocks = findBlocks(text);
    WholeResult result(text.size() + 2 * text.count(u'>') + 4 * qsizetype(blocks.scripts.size() + blocks.styles.size()));
    outsideBlocks(text, blocks, true, breakAfterBrackets, splitAnywhere, threeTimes, result);
    return result.take();
}

bool removeLineBreaksInPieces(const QString& text, const TextPieces& put, const BlockRanges* blocks) {
    PiecedResult result(put);
    outsideBlocks(text, blocks ? *blocks : findBlocks(text), false, removeBreaksAndCollapse, splitOutsideRuns, sameSize, result);
    return result.finish();
}

bool insertLineBreaksInPieces(const QString& text, const TextPieces& put, const BlockRanges* blocks) {
    PiecedResult result(put);
    outsideBlocks(text, blocks ? *blocks : findBlocks(text), true, breakAfterBrackets, splitAnywhere, threeTimes, result);
    return result.finish();
}

void removeLineBreaksInDocument(EditorBuffer& buf) {
    const QString t = buf.text();
    setWholeText(buf, t, removeLineBreaks(t));
}

void insertLineBreaksInDocument(EditorBuffer& buf) {
    const QString t = buf.text();
    setWholeText(buf, t, insertLineBreaks(t));
}

// --- Hyphenation -----------------------------------------------------------------------------

QString removeHyphens(const QString& text, int& count, qsizetype* lastRemovedAt) {
    count = 0;
    const qsizetype n = text.size();
    const qsizetype body = indexOfAscii(text, u"<body", 0, true);
    qsizetype h = text.indexOf(u'-', body < 0 ? 0 : body);
    if (h < 0) return text;

    // The next '<', '>', '{' and '}' at or after the hyphen; hyphens come in order, so each
    // is looked up again only once the scan has passed it.
    struct Next {
        char16_t c;
        qsizetype at = -2;
        qsizetype from(const QString& t, qsizetype h) {
            if (at != -1 && at < h) at = t.indexOf(QChar(c), h);
            return at;
        }
    } lt{u'<'}, gt{u'>'}, lb{u'{'}, rb{u'}'};

    QString out; // the text before the hyphen at h, with the hyphens removed so far
    qsizetype done = 0;
    // Inside a tag (or a brace block) when its closing character comes before the next
    // opening one. With no opening character after it the hyphen still sits in the last tag
    // or block of the text, and removing it there would break the markup or the code.
    const auto inside = [&](Next& open, Next& close, qsizetype at) {
        const qsizetype c = close.from(text, at);
        if (c < 0) return false;
        const qsizetype o = open.from(text, at);
        return o < 0 || c < o;
    };
    // The exceptions look back into the text as it is now, after the removals before h.
    const auto window = [&](qsizetype back, qsizetype length) {
        const qsizetype here = out.size() + (h - done);
        const qsizetype start = qMax<qsizetype>(0, here - back);
        QString w;
        for (qsizetype k = start; k < start + length; ++k) {
            if (k < here) {
                w.append(k < out.size() ? out.at(k) : text.at(done + (k - out.size())));
            } else {
                const qsizetype src = h + (k - here);
                if (src >= n) break;
                w.append(text.at(src));
            }
        }
        return w;
    };

    for (; h >= 0; h = text.indexOf(u'-', h + 1)) {
        if (h + 1 >= n) break;
        const char16_t next = text.at(h + 1).unicode();
        if (next < u'a' || next > u'z') continue;
        if (inside(lt, gt, h) || inside(lb, rb, h)) continue;
        const QString near = window(4, 10);
        if (near.contains(QLatin1String("-to-")) || near.contains(QLatin1String("-of-")) ||
            near.contains(QLatin1String("Know-how")) || near.contains(QLatin1String("the-art")))
            continue;
        if (window(15, 25).contains(QLatin1String("www."))) continue;
        if (out.isEmpty()) out.reserve(n);
        out.append(QStringView(text).mid(done, h - done));
        done = h + 1;
        if (lastRemovedAt) *lastRemovedAt = out.size();
        ++count;
    }
    if (count == 0) return text;
    out.append(QStringView(text).mid(done));
    return out;
}

int removeHyphenation(EditorBuffer& buf) {
    int count = 0;
    qsizetype last = 0;
    const QString t = buf.text();
    const QString r = removeHyphens(t, count, &last);
    if (count > 0) {
        buf.setText(r);
        buf.setSelStart(int(last)); // where the last removal left the caret
    }
    prompts().message(MsgKind::Information, messageCaption(), QString::number(count) + uiMessage(34));
    return count;
}

// --- Letter case, JavaScript string, page text ------------------------------------------------

void convertUpperToLower(EditorBuffer& buf) {
    if (buf.selLength() > 0) buf.replaceSelection(asciiLower(buf.selText()));
}

void convertLowerToUpper(EditorBuffer& buf) {
    if (buf.selLength() > 0) buf.replaceSelection(asciiUpper(buf.selText()));
}

QStringList splitTextLines(const QString& text) {
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

QString javaScriptString(const QString& text) {
    const QStringList lines = splitTextLines(text);
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) out.append(crlf);
        out.append(QLatin1Char('\'') + lines.at(i) + QLatin1Char('\''));
        out.append(i + 1 < lines.size() ? QLatin1Char('+') : QLatin1Char(';'));
    }
    return out;
}

void makeJavaScriptStringVariable(EditorBuffer& buf) {
    const QString s = trimBlanks(buf.selText());
    if (s.isEmpty()) return;
    buf.replaceSelection(javaScriptString(s));
}

QString extractPageText(const QString& text) {
    const QString t = trimBlanks(text);
    const qsizetype b = indexOfAscii(t, u"<body", 0, true);
    if (b < 0) return QString();
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString x = t.mid(b);
    x.remove(tag);
    x = trimBlanks(collapseSpaces(x, 6));
    QStringList kept;
    for (const QString& line : splitTextLines(x))
        if (!trimBlanks(line).isEmpty()) kept.append(line);
    return trimBlanks(kept.join(crlf));
}

QString filteredPageText(EditorBuffer& buf) {
    return extractPageText(buf.text());
}
