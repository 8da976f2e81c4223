#include "shell/core/TextCodec.h"

#include "BuildSettings.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Work is done in pieces of this many bytes or characters, so that a large file is never held
// twice as text: each piece is decoded into a small buffer and put into the result from there.
constexpr qsizetype Piece = qsizetype(1) << 16;

bool isHigh(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}
bool isLow(char16_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

// The ANSI code page as two tables, when it maps every byte to one character on its own: then
// decoding and encoding need no converter call per piece. A code page with multi-byte
// characters goes through the converter.
struct AnsiTables {
    bool singleByte = false;
    bool latin1Fallback = false; // the build's code page is unknown to this system
    std::array<char16_t, 256> toUnicode{};
    std::array<bool, 256> decodesCleanly{};
    // Byte for a character, or -1 where the converter must be asked.
    std::vector<qint16> fromUnicode = std::vector<qint16>(0x10000, qint16(-1));
};

const AnsiTables& ansiTables() {
    static const AnsiTables tables = [] {
        AnsiTables t;
        QStringDecoder probe(TW_ANSI_CODEPAGE);
        if (!probe.isValid()) {
            t.singleByte = t.latin1Fallback = true;
            for (int b = 0; b < 256; ++b) {
                t.toUnicode[size_t(b)] = char16_t(b);
                t.decodesCleanly[size_t(b)] = true;
                t.fromUnicode[size_t(b)] = qint16(b);
            }
            return t;
        }
        QByteArray all;
        QString each;
        for (int b = 0; b < 256; ++b) {
            const QByteArray one(1, char(b));
            all += one;
            QStringDecoder dec(TW_ANSI_CODEPAGE,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
            const QString s = dec(one);
            if (s.size() != 1) return t;
            t.toUnicode[size_t(b)] = s.at(0).unicode();
            t.decodesCleanly[size_t(b)] = !dec.hasError();
            each += s;
        }
        QStringDecoder dec(TW_ANSI_CODEPAGE,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        if (QString(dec(all)) != each) return t; // some bytes start a longer sequence
        t.singleByte = true;
        QStringEncoder enc(TW_ANSI_CODEPAGE, QStringEncoder::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            const char16_t c = t.toUnicode[size_t(b)];
            if (!t.decodesCleanly[size_t(b)] || isHigh(c) || isLow(c) || t.fromUnicode[c] >= 0) continue;
            const QByteArray back = enc(QStringView(&c, 1));
            if (back.size() == 1 && uchar(back.at(0)) == b) t.fromUnicode[c] = qint16(b);
        }
        return t;
    }();
    return tables;
}

// The decoded text takes shape here: every line break becomes CR LF as the characters arrive,
// the style of the breaks is noted, and half surrogate pairs are caught.
class CrLfWriter {
public:
    explicit CrLfWriter(qsizetype expected) { grow(expected); }

    // Room for `count` more characters that hold `breaks` line-break characters.
    void reserveFor(qsizetype count, qsizetype breaks) {
        const qsizetype need = m_used + count + breaks;
        if (need > m_out.size()) grow(std::max(need, m_out.size() + m_out.size() / 2));
    }

    void put(char16_t c) {
        if (c > u'\r') {
            if (m_pendingCr) {
                m_pendingCr = false;
                ++m_cr;
            }
            if ((c & 0xF800) == 0xD800) [[unlikely]]
                noteSurrogate(c);
            else if (m_pendingHigh) [[unlikely]]
                brokenPair();
            m_data[m_used++] = c;
            return;
        }
        if (m_pendingHigh) brokenPair();
        if (m_pendingCr) {
            m_pendingCr = false;
            if (c == u'\n') {
                ++m_crlf;
                return;
            }
            ++m_cr;
        }
        if (c == u'\r') {
            m_pendingCr = true;
        } else if (c == u'\n') {
            ++m_lf;
        } else {
            m_data[m_used++] = c;
            return;
        }
        m_data[m_used++] = u'\r';
        m_data[m_used++] = u'\n';
    }

    void put(const char16_t* s, qsizetype n) {
        for (qsizetype i = 0; i < n;) {
#ifdef __SSE2__
            // Eight characters without a line break or surrogate go in as they are: most of a
            // page, between one line end and the next.
            if (!m_pendingCr && !m_pendingHigh) {
                const __m128i cr = _mm_set1_epi16(u'\r'), lf = _mm_set1_epi16(u'\n');
                const __m128i surrogateBits = _mm_set1_epi16(short(0xF800)),
                              surrogate = _mm_set1_epi16(short(0xD800));
                while (i + 8 <= n) {
                    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
                    const __m128i special =
                        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)),
                                     _mm_cmpeq_epi16(_mm_and_si128(v, surrogateBits), surrogate));
                    if (_mm_movemask_epi8(special) != 0) break;
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(m_data + m_used), v);
                    m_used += 8;
                    i += 8;
                }
                if (i >= n) break;
            }
#endif
            put(s[i]);
            ++i;
        }
    }

    bool brokenSurrogates() const {
        return m_brokenPair || m_pendingHigh;
    }

    // The style most lines end in (CR LF where none does, and before LF before CR on a tie):
    // a file that mixes styles gets it for the lines that are edited.
    LineEnds lineEnds() const {
        const qsizetype cr = m_cr + (m_pendingCr ? 1 : 0);
        if (m_lf > m_crlf && m_lf >= cr) return LineEnds::Lf;
        if (cr > m_crlf && cr > m_lf) return LineEnds::Cr;
        return LineEnds::CrLf;
    }
    bool mixedLineEnds() const {
        const qsizetype cr = m_cr + (m_pendingCr ? 1 : 0);
        return (m_crlf > 0) + (m_lf > 0) + (cr > 0) > 1;
    }

    QString take() {
        m_out.resize(m_used);
        return std::move(m_out);
    }

    // Asks the system for the memory of the first `count` characters at once rather than a
    // page at a time as they are written: one call instead of one fault per 4 KiB. Advice
    // only; a system without it leaves the pages to come as they are touched.
    void takeMemoryFor(qsizetype count) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
        constexpr std::uintptr_t Page = 4096;
        const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(m_data) + Page - 1) & ~(Page - 1);
        const std::uintptr_t to =
            reinterpret_cast<std::uintptr_t>(m_data + std::min(count, m_out.size())) & ~(Page - 1);
        if (to > from) (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
        Q_UNUSED(count);
#endif
    }

private:
    static bool special(char16_t c) {
        return c == u'\n' || c == u'\r' || (c & 0xF800) == 0xD800;
    }
    void grow(qsizetype size) {
        m_out.resize(size);
        m_data = reinterpret_cast<char16_t*>(m_out.data());
    }
    void noteSurrogate(char16_t c) {
        if (isHigh(c)) {
            if (m_pendingHigh) m_brokenPair = true;
            m_pendingHigh = true;
        } else {
            if (!m_pendingHigh) m_brokenPair = true;
            m_pendingHigh = false;
        }
    }
    void brokenPair() {
        m_brokenPair = true;
        m_pendingHigh = false;
    }

    QString m_out;
    char16_t* m_data = nullptr;
    qsizetype m_used = 0;
    bool m_pendingCr = false;
    qsizetype m_crlf = 0, m_lf = 0, m_cr = 0;
    bool m_pendingHigh = false, m_brokenPair = false;
};

bool hasNonAscii(const QByteArray& b) {
    for (char c : b)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// The ANSI code page. Returns false when some byte has no character in it.
bool decodeAnsi(const char* p, qsizetype n, CrLfWriter& w) {
    const AnsiTables& t = ansiTables();
    if (!t.singleByte) {
        QStringDecoder dec(TW_ANSI_CODEPAGE,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString s = dec(QByteArrayView(p, n));
        w.reserveFor(s.size(), s.size());
        w.put(reinterpret_cast<const char16_t*>(s.utf16()), s.size());
        return !dec.hasError();
    }
    bool clean = true;
    std::vector<char16_t> buf(static_cast<size_t>(std::min(Piece, n)));
    for (qsizetype at = 0; at < n; at += Piece) {
        const qsizetype len = std::min(Piece, n - at);
        w.reserveFor(len, len);
        for (qsizetype i = 0; i < len; ++i) {
            const uchar b = uchar(p[at + i]);
            clean = clean && t.decodesCleanly[b];
            buf[size_t(i)] = t.toUnicode[b];
        }
        w.put(buf.data(), len);
    }
    return clean;
}

// UTF-8 in pieces that end between two sequences. With stopAtError the decoding gives up at
// the first invalid byte (the caller then reads the file in the ANSI code page).
bool decodeUtf8(const char* p, qsizetype n, CrLfWriter& w, bool stopAtError) {
    std::vector<char16_t> buf(size_t(std::min(Piece, n)) + 4);
    bool clean = true;
    for (qsizetype at = 0; at < n;) {
        qsizetype end = std::min(at + Piece, n);
        for (int back = 0; end < n && back < 3 && (uchar(p[end]) & 0xC0) == 0x80; ++back)
            --end;
        if (end == at) end = std::min(at + Piece, n);
        QStringDecoder dec(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const char16_t* stop = reinterpret_cast<const char16_t*>(
            dec.appendToBuffer(reinterpret_cast<QChar*>(buf.data()), QByteArrayView(p + at, end - at)));
        if (dec.hasError()) {
            clean = false;
            if (stopAtError) return false;
        }
        const qsizetype len = stop - buf.data();
        w.reserveFor(len, len);
        w.put(buf.data(), len);
        at = end;
    }
    return clean;
}

// UTF-16 is read unit by unit: no converter would keep a second mark or report a half pair.
bool decodeUtf16(const char* p, qsizetype n, bool bigEndian, CrLfWriter& w) {
    const qsizetype units = n / 2;
    const int hi = bigEndian ? 0 : 1, lo = bigEndian ? 1 : 0;
    for (qsizetype at = 0; at < units; at += Piece) {
        const qsizetype len = std::min(Piece, units - at);
        w.reserveFor(len, len);
        for (qsizetype i = at; i < at + len; ++i)
            w.put(char16_t((uchar(p[2 * i + hi]) << 8) | uchar(p[2 * i + lo])));
    }
    if (n % 2) {
        // The odd last byte is shown as the replacement character.
        w.reserveFor(1, 0);
        w.put(char16_t(0xFFFD));
        return false;
    }
    return !w.brokenSurrogates();
}

// Without a mark: UTF-16 when, at the start, three in four characters or more have a NUL high
// byte and hardly any a NUL low byte, as text in a Latin script does.
TextEncoding utf16ByNulPattern(const QByteArray& bytes) {
    if (bytes.size() < 4 || bytes.size() % 2) return TextEncoding::Ansi;
    const qsizetype sample = std::min<qsizetype>(bytes.size(), 4096);
    qsizetype evenNul = 0, oddNul = 0;
    for (qsizetype i = 0; i < sample; i += 2) {
        evenNul += bytes.at(i) == 0;
        oddNul += bytes.at(i + 1) == 0;
    }
    const qsizetype units = sample / 2;
    if (oddNul * 4 >= units * 3 && evenNul * 32 <= units) return TextEncoding::Utf16LENoBom;
    if (evenNul * 4 >= units * 3 && oddNul * 32 <= units) return TextEncoding::Utf16BENoBom;
    return TextEncoding::Ansi;
}

qsizetype markLength(TextEncoding e) {
    switch (e) {
    case TextEncoding::Utf8:
        return 3;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return 2;
    default:
        return 0;
    }
}

QByteArray markOf(TextEncoding e) {
    switch (e) {
    case TextEncoding::Utf8:
        return QByteArray("\xEF\xBB\xBF");
    case TextEncoding::Utf16LE:
        return QByteArray("\xFF\xFE");
    case TextEncoding::Utf16BE:
        return QByteArray("\xFE\xFF");
    default:
        return QByteArray();
    }
}

bool isUtf16(TextEncoding e) {
    return e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE || e == TextEncoding::Utf16LENoBom ||
           e == TextEncoding::Utf16BENoBom;
}

bool isBigEndian(TextEncoding e) {
    return e == TextEncoding::Utf16BE || e == TextEncoding::Utf16BENoBom;
}

// The encoded result grows here; its size is set once and only grows when the text needs more
// bytes than characters.
class ByteSink {
public:
    explicit ByteSink(qsizetype expected) { m_out.resize(expected); }
    // A sink that hands its bytes on whenever a piece of text is done and they fill a buffer,
    // so that a large save never holds its whole result and the disk starts early.
    using Put = std::function<bool(QByteArrayView)>;
    ByteSink(qsizetype buffer, const Put& put) : m_put(&put), m_flushAt(buffer) {
        m_out.resize(buffer + 4 * Piece);
    }
    void pieceDone() {
        if (m_put && m_used >= m_flushAt) flush();
    }
    bool finish() {
        flush();
        return m_ok;
    }
    bool ok() const { return m_ok; }
    char* room(qsizetype count) {
        const qsizetype need = m_used + count;
        if (need > m_out.size()) m_out.resize(std::max(need, m_out.size() + m_out.size() / 2));
        return m_out.data() + m_used;
    }
    void advance(char* to) { m_used = to - m_out.data(); }
    void append(QByteArrayView b) {
        char* at = room(b.size());
        if (!b.isEmpty()) std::memcpy(at, b.data(), size_t(b.size()));
        m_used += b.size();
    }
    QByteArray take() {
        m_out.resize(m_used);
        return std::move(m_out);
    }

private:
    void flush() {
        if (m_ok && m_used > 0) m_ok = (*m_put)(QByteArrayView(m_out.constData(), m_used));
        m_used = 0;
    }

    QByteArray m_out;
    qsizetype m_used = 0;
    const Put* m_put = nullptr;
    qsizetype m_flushAt = 0;
    bool m_ok = true;
};

void encodeAnsiPiece(QStringView s, ByteSink& sink) {
    const AnsiTables& t = ansiTables();
    if (!t.singleByte) {
        sink.append(textToAnsi(s));
        return;
    }
    char* out = sink.room(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        const qint16 b = t.fromUnicode[c];
        if (b >= 0) {
            *out++ = char(b);
            continue;
        }
        // What the table does not hold is left to the converter, one character at a time.
        const qsizetype len = isHigh(c) && i + 1 < s.size() && isLow(s.at(i + 1).unicode()) ? 2 : 1;
        const QByteArray one = t.latin1Fallback ? s.mid(i, len).toLatin1() : textToAnsi(s.mid(i, len));
        sink.advance(out);
        out = sink.room(one.size() + (s.size() - i));
        std::memcpy(out, one.constData(), size_t(one.size()));
        out += one.size();
        i += len - 1;
    }
    sink.advance(out);
}

void encodePiece(QStringView s, TextEncoding e, ByteSink& sink) {
    switch (e) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8NoBom:
        // The string's own conversion: it writes a half surrogate pair as "?", as saving
        // always has.
        sink.append(s.toUtf8());
        return;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
    case TextEncoding::Utf16LENoBom:
    case TextEncoding::Utf16BENoBom: {
        const bool big = isBigEndian(e);
        char* out = sink.room(2 * s.size());
        for (QChar c : s) {
            const char16_t u = c.unicode();
            *out++ = char(big ? u >> 8 : u & 0xFF);
            *out++ = char(big ? u & 0xFF : u >> 8);
        }
        sink.advance(out);
        return;
    }
    case TextEncoding::Ansi:
        encodeAnsiPiece(s, sink);
        return;
    }
}

// UTF-8 and the line ends in one loop over the piece. A half surrogate pair becomes "?", as
// the string's own conversion has always written it.
void encodeUtf8Piece(const char16_t* s, qsizetype n, LineEnds ends, ByteSink& sink) {
    char* out = sink.room(3 * n);
    const char breakChar = ends == LineEnds::Lf ? '\n' : '\r';
    const bool convert = ends != LineEnds::CrLf;
    for (qsizetype i = 0; i < n; ++i) {
#ifdef __SSE2__
        // ASCII characters other than a CR to convert are one byte each, eight at a time; of a
        // group that holds another character, those before it go in the same step. The eight
        // bytes are stored at once: those past the run are written over next. (A CR never
        // matches where nothing is converted: no ASCII character is 0xFFFF.)
        const __m128i asciiMask = _mm_set1_epi16(short(0xFF80));
        const __m128i cr = _mm_set1_epi16(convert ? short(u'\r') : short(-1));
        while (i + 8 <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i plain = _mm_andnot_si128(
                _mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(_mm_and_si128(v, asciiMask), _mm_setzero_si128()));
            const unsigned mask = unsigned(_mm_movemask_epi8(plain));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(v, v));
            if (mask == 0xFFFF) {
                out += 8;
                i += 8;
                continue;
            }
            const int run = __builtin_ctz(~mask) / 2;
            out += run;
            i += run;
            break;
        }
        if (i >= n) break;
#endif
        const char16_t c = s[i];
        if (c < 0x80) {
            if (c == u'\r' && convert && i + 1 < n && s[i + 1] == u'\n') {
                *out++ = breakChar;
                ++i;
            } else {
                *out++ = char(c);
            }
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (!isHigh(c) && !isLow(c)) {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (isHigh(c) && i + 1 < n && isLow(s[i + 1])) {
            const char32_t u = QChar::surrogateToUcs4(c, s[i + 1]);
            *out++ = char(0xF0 | (u >> 18));
            *out++ = char(0x80 | ((u >> 12) & 0x3F));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
            ++i;
        } else {
            *out++ = '?';
        }
    }
    sink.advance(out);
}

// The text (CR LF between lines) without mark, its line ends put back.
void encodeBody(QStringView text, const FileFormat& format, ByteSink& sink) {
    const qsizetype n = text.size();
    const char16_t* s = reinterpret_cast<const char16_t*>(text.data());
    if (format.encoding == TextEncoding::Utf8 || format.encoding == TextEncoding::Utf8NoBom) {
        for (qsizetype at = 0; at < n;) {
            qsizetype end = std::min(at + Piece, n);
            if (end < n && end - at > 1 && isHigh(s[end - 1]) && isLow(s[end])) --end;
            if (end < n && end - at > 1 && s[end - 1] == u'\r' && s[end] == u'\n') --end;
            encodeUtf8Piece(s + at, end - at, format.lineEnds, sink);
            sink.pieceDone();
            at = end;
        }
        return;
    }
    std::vector<char16_t> buf;
    if (format.lineEnds != LineEnds::CrLf) buf.resize(size_t(std::min(Piece, n)));
    const char16_t breakChar = format.lineEnds == LineEnds::Lf ? u'\n' : u'\r';
    for (qsizetype at = 0; at < n;) {
        qsizetype end = std::min(at + Piece, n);
        // A piece ends neither inside a surrogate pair nor between the two halves of a CR LF.
        if (end < n && end - at > 1 && isHigh(s[end - 1]) && isLow(s[end])) --end;
        if (end < n && end - at > 1 && s[end - 1] == u'\r' && s[end] == u'\n') --end;
        if (format.lineEnds == LineEnds::CrLf) {
            encodePiece(text.mid(at, end - at), format.encoding, sink);
        } else {
            qsizetype len = 0;
            for (qsizetype i = at; i < end; ++i) {
                if (s[i] == u'\r' && i + 1 < n && s[i + 1] == u'\n') {
                    buf[size_t(len++)] = breakChar;
                    ++i;
                } else {
                    buf[size_t(len++)] = s[i];
                }
            }
            encodePiece(QStringView(buf.data(), len), format.encoding, sink);
        }
        sink.pieceDone();
        at = end;
    }
}

qsizetype expectedBytes(qsizetype units, TextEncoding e) {
    // Enough for text in one byte per character; more only where it is needed.
    return isUtf16(e) ? 2 * units + 4 : units + 3 * Piece + 4;
}

} // namespace

QString normalizeToCrLf(const QString& t) {
    CrLfWriter w(2 * t.size());
    w.put(reinterpret_cast<const char16_t*>(t.utf16()), t.size());
    return w.take();
}

QString ansiToText(const QByteArray& bytes) {
    QStringDecoder dec(TW_ANSI_CODEPAGE);
    return dec.isValid() ? QString(dec(bytes)) : QString::fromLatin1(bytes);
}

QByteArray textToAnsi(QStringView text) {
    QStringEncoder enc(TW_ANSI_CODEPAGE);
    if (!enc.isValid()) return text.toLatin1();
    QByteArray bytes = enc(text);
    if (!bytes.contains('\x1A')) return bytes;
    // The converter marks what the code page cannot hold with SUB, a control character that
    // would end up in the user's file; the system's own conversion writes "?" instead.
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView one = text.mid(i, n);
        const QByteArray b = enc(one);
        bytes += (b == "\x1A" && one != QLatin1String("\x1A")) ? QByteArray("?") : b;
        i += n;
    }
    return bytes;
}

QByteArray textToUtf8(const QString& text) {
    return text.toUtf8();
}

DecodedText decodeDocument(const QByteArray& bytes) {
    DecodedText r;
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    TextEncoding e = TextEncoding::Ansi;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        e = TextEncoding::Utf8;
    else if (bytes.startsWith("\xFF\xFE"))
        e = TextEncoding::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        e = TextEncoding::Utf16BE;
    else
        e = utf16ByNulPattern(bytes);
    const qsizetype mark = markLength(e);
    if (isUtf16(e)) {
        CrLfWriter w(n + 2);
        r.clean = decodeUtf16(p + mark, n - mark, isBigEndian(e), w);
        // A NUL pattern that does not hold up as UTF-16 is read as before.
        if (r.clean || mark > 0) {
            r.format = {e, w.lineEnds()};
            r.mixedLineEnds = w.mixedLineEnds();
            r.text = w.take();
            return r;
        }
        e = TextEncoding::Ansi;
        r.clean = true;
    }
    // Room for the worst case, every byte a line break: pages never written take no memory.
    const qsizetype expected = 2 * (n - mark) + 2;
    if (e == TextEncoding::Utf8) {
        CrLfWriter w(expected);
        r.clean = decodeUtf8(p + mark, n - mark, w, false);
        r.format = {e, w.lineEnds()};
        r.mixedLineEnds = w.mixedLineEnds();
        r.text = w.take();
        return r;
    }
    if (hasNonAscii(bytes)) {
        CrLfWriter w(expected);
        if (decodeUtf8(p, n, w, true)) {
            r.format = {TextEncoding::Utf8NoBom, w.lineEnds()};
            r.mixedLineEnds = w.mixedLineEnds();
            r.text = w.take();
            return r;
        }
    }
    CrLfWriter w(expected);
    r.clean = decodeAnsi(p, n, w);
    r.format = {TextEncoding::Ansi, w.lineEnds()};
    r.mixedLineEnds = w.mixedLineEnds();
    r.text = w.take();
    return r;
}

namespace {

bool holdsNonAscii(QByteArrayView b) {
    for (char c : b)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// Text of ASCII bytes only is read in the ANSI code page, which gives it as UTF-8 does when
// the code page maps each of those bytes to itself, cleanly.
bool ansiKeepsAscii() {
    const AnsiTables& t = ansiTables();
    if (!t.singleByte) return false;
    for (int b = 0; b < 0x80; ++b)
        if (t.toUnicode[size_t(b)] != char16_t(b) || !t.decodesCleanly[size_t(b)]) return false;
    return true;
}

// How many bytes the UTF-8 sequence that starts with this byte has (1 for a byte that starts
// none).
int sequenceLength(uchar lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

} // namespace

struct PieceDecoder::State {
    explicit State(qsizetype expected) : expected(expected), writer(2 * expected + 2) {}
    enum class Kind { Undecided, Utf8, Utf8NoBom, Utf16LE, Utf16BE, GivenUp };
    Kind kind = Kind::Undecided;
    QByteArray head;  // the first bytes, until they tell the encoding
    QByteArray carry; // the start of a character the next piece completes
    bool nonAscii = false;
    qsizetype expected;
    CrLfWriter writer;

    void giveUp() {
        kind = Kind::GivenUp;
        head = carry = QByteArray();
    }

    // Decides as decodeDocument does on the first bytes; whole when they are all there are.
    void decide(bool whole) {
        QByteArrayView b = head;
        if (b.startsWith("\xEF\xBB\xBF")) {
            kind = Kind::Utf8;
            b = b.sliced(3);
        } else if (b.startsWith("\xFF\xFE")) {
            kind = Kind::Utf16LE;
            b = b.sliced(2);
        } else if (b.startsWith("\xFE\xFF")) {
            kind = Kind::Utf16BE;
            b = b.sliced(2);
        } else {
            // The pattern looks at the first 4,096 bytes; of a longer file an even number of
            // them, which is all an odd length would change: it would only rule UTF-16 out.
            const QByteArray sample = whole ? head : head.left(4096);
            if (utf16ByNulPattern(sample) != TextEncoding::Ansi) return giveUp();
            kind = Kind::Utf8NoBom;
        }
        // The text takes about a character per byte (per two in UTF-16), and one more per LF
        // that becomes CR LF.
        const qsizetype characters = kind == Kind::Utf16LE || kind == Kind::Utf16BE ? expected / 2 : expected;
        writer.takeMemoryFor(characters + characters / 16);
        const QByteArray rest = b.toByteArray();
        head = QByteArray();
        feed(rest);
    }

    void feed(QByteArrayView b) {
        if (kind == Kind::Utf16LE || kind == Kind::Utf16BE) return feedUtf16(b);
        if (!carry.isEmpty()) {
            const qsizetype need = std::min(sequenceLength(uchar(carry.at(0))) - carry.size(), b.size());
            carry.append(b.first(need));
            b = b.sliced(need);
            if (carry.size() < sequenceLength(uchar(carry.at(0)))) return;
            decodeUtf8Part(carry);
            carry = QByteArray();
            if (kind == Kind::GivenUp) return;
        }
        // A character whose bytes the next piece completes waits for them.
        qsizetype cut = b.size();
        for (qsizetype i = b.size() - 1; i >= 0 && i >= b.size() - 4; --i) {
            const uchar c = uchar(b[i]);
            if ((c & 0xC0) == 0x80) continue;
            if (i + sequenceLength(c) > b.size()) cut = i;
            break;
        }
        decodeUtf8Part(b.first(cut));
        if (kind != Kind::GivenUp) carry = b.sliced(cut).toByteArray();
    }

    void decodeUtf8Part(QByteArrayView b) {
        if (b.isEmpty()) return;
        if (!nonAscii) nonAscii = holdsNonAscii(b);
        if (!decodeUtf8(b.data(), b.size(), writer, true)) giveUp();
    }

    void feedUtf16(QByteArrayView b) {
        if (!carry.isEmpty() && !b.isEmpty()) {
            const char unit[2] = {carry.at(0), b[0]};
            carry = QByteArray();
            decodeUtf16(unit, 2, kind == Kind::Utf16BE, writer);
            b = b.sliced(1);
        }
        const qsizetype even = b.size() & ~qsizetype(1);
        // A pair whose halves two pieces hold is only told from a broken one at the end.
        decodeUtf16(b.data(), even, kind == Kind::Utf16BE, writer);
        if (even < b.size()) carry = b.sliced(even).toByteArray();
    }
};

PieceDecoder::PieceDecoder(qsizetype expectedBytes) : m_state(std::make_unique<State>(expectedBytes)) {}

PieceDecoder::~PieceDecoder() = default;

bool PieceDecoder::add(QByteArrayView bytes) {
    State& s = *m_state;
    if (s.kind == State::Kind::GivenUp) return false;
    if (s.kind == State::Kind::Undecided) {
        s.head.append(bytes);
        if (s.head.size() >= 4096) s.decide(false);
    } else {
        s.feed(bytes);
    }
    return s.kind != State::Kind::GivenUp;
}

std::optional<DecodedText> PieceDecoder::finish() {
    State& s = *m_state;
    if (s.kind == State::Kind::Undecided) s.decide(true);
    if (s.kind == State::Kind::GivenUp || !s.carry.isEmpty() || s.writer.brokenSurrogates()) return std::nullopt;
    TextEncoding e = TextEncoding::Ansi;
    switch (s.kind) {
    case State::Kind::Utf8:
        e = TextEncoding::Utf8;
        break;
    case State::Kind::Utf16LE:
        e = TextEncoding::Utf16LE;
        break;
    case State::Kind::Utf16BE:
        e = TextEncoding::Utf16BE;
        break;
    default:
        if (s.nonAscii)
            e = TextEncoding::Utf8NoBom;
        else if (!ansiKeepsAscii())
            return std::nullopt;
    }
    DecodedText r;
    r.format = {e, s.writer.lineEnds()};
    r.mixedLineEnds = s.writer.mixedLineEnds();
    r.text = s.writer.take();
    return r;
}

QByteArray encodeDocument(const QString& text, const FileFormat& format) {
    ByteSink sink(expectedBytes(text.size(), format.encoding));
    sink.append(markOf(format.encoding));
    encodeBody(text, format, sink);
    return sink.take();
}

bool encodeDocumentInPieces(const QString& text, const FileFormat& format,
                            const std::function<bool(QByteArrayView)>& put) {
    ByteSink sink(qsizetype(1) << 20, put);
    sink.append(markOf(format.encoding));
    encodeBody(text, format, sink);
    return sink.finish();
}

namespace {

// Whether the ANSI code page gives the text back as it is once it is encoded: a character the
// tables hold does; for any other the converter is asked about the whole piece.
bool ansiHolds(QStringView text) {
    const AnsiTables& t = ansiTables();
    if (t.singleByte) {
        const char16_t* s = reinterpret_cast<const char16_t*>(text.data());
        qsizetype i = 0;
        while (i < text.size() && t.fromUnicode[s[i]] >= 0 && s[i] != 0x1A)
            ++i;
        if (i == text.size()) return true;
    }
    return ansiToText(textToAnsi(text)) == text;
}

} // namespace

struct PieceEncoder::Sink {
    Sink(const std::function<bool(QByteArrayView)>& put) : put(put), bytes(qsizetype(1) << 20, this->put) {}
    std::function<bool(QByteArrayView)> put;
    ByteSink bytes;
};

PieceEncoder::PieceEncoder(const FileFormat& format, const std::function<bool(QByteArrayView)>& put,
                           bool refuseUnencodable)
    : m_sink(std::make_unique<Sink>(put)), m_format(format),
      m_check(refuseUnencodable && format.encoding == TextEncoding::Ansi) {
    m_sink->bytes.append(markOf(format.encoding));
}

PieceEncoder::~PieceEncoder() = default;

bool PieceEncoder::encode(QStringView text) {
    if (text.isEmpty()) return m_ok;
    if (m_check && !ansiHolds(text)) {
        m_refused = true;
        m_ok = false;
        return false;
    }
    encodeBody(text, m_format, m_sink->bytes);
    m_ok = m_sink->bytes.ok();
    return m_ok;
}

bool PieceEncoder::add(QStringView text) {
    if (!m_ok) return false;
    if (text.isEmpty()) return true;
    if (m_holding) {
        // The held character and the first of this piece go together when they are one line
        // break or one character.
        const char16_t pair[2] = {m_held, text.front().unicode()};
        const bool joined = (pair[0] == u'\r' && pair[1] == u'\n') || (isHigh(pair[0]) && isLow(pair[1]));
        m_holding = false;
        if (!encode(QStringView(pair, joined ? 2 : 1))) return false;
        if (joined) text = text.mid(1);
        if (text.isEmpty()) return true;
    }
    const char16_t last = text.back().unicode();
    if (last == u'\r' || isHigh(last)) {
        m_held = last;
        m_holding = true;
        text.chop(1);
    }
    return encode(text);
}

bool PieceEncoder::finish() {
    if (m_holding) {
        m_holding = false;
        encode(QStringView(&m_held, 1));
    }
    if (!m_ok) return false;
    return m_sink->bytes.finish();
}

namespace {

// Byte offsets just behind each of the first `upTo` line breaks of the file's text part, and
// the number of breaks in all; a break is CR LF, LF or a lone CR, as decoding counts them.
struct ByteLines {
    std::vector<qsizetype> ends;
    qsizetype count = 0;
};

ByteLines byteLineEnds(const QByteArray& bytes, qsizetype from, TextEncoding e) {
    ByteLines r;
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    if (isUtf16(e)) {
        const bool big = isBigEndian(e);
        auto unit = [&](qsizetype i) {
            return char16_t(big ? (uchar(p[i]) << 8) | uchar(p[i + 1])
                                : (uchar(p[i + 1]) << 8) | uchar(p[i]));
        };
        for (qsizetype i = from; i + 1 < n; i += 2) {
            const char16_t c = unit(i);
            if (c == u'\r' && i + 3 < n && unit(i + 2) == u'\n') i += 2;
            if (c == u'\r' || c == u'\n') r.ends.push_back(i + 2);
        }
    } else {
        for (qsizetype i = from; i < n; ++i) {
            const char c = p[i];
            if (c == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
            if (c == '\r' || c == '\n') r.ends.push_back(i + 1);
        }
    }
    r.count = qsizetype(r.ends.size());
    return r;
}

} // namespace

QByteArray encodeKeepingOriginal(const QString& text, const FileFormat& format, const QByteArray& original,
                                 const QString& loadedText) {
    if (text == loadedText) return original;
    const qsizetype mark = markLength(format.encoding);
    const ByteLines lines = byteLineEnds(original, mark, format.encoding);
    if (lines.count != loadedText.count(QLatin1String("\r\n")) ||
        !original.startsWith(markOf(format.encoding)))
        return encodeDocument(text, format);

    // Lines before the first change: those whose CR LF lies wholly in the common start.
    const qsizetype l1 = loadedText.size(), l2 = text.size();
    qsizetype same = 0;
    while (same < l1 && same < l2 && loadedText.at(same) == text.at(same))
        ++same;
    qsizetype headLines = 0, headEnd = 0;
    for (qsizetype i = loadedText.indexOf(QLatin1String("\r\n")); i >= 0 && i + 2 <= same;
         i = loadedText.indexOf(QLatin1String("\r\n"), i + 2)) {
        ++headLines;
        headEnd = i + 2;
    }
    // Lines after the last change: a line of the common end that starts a line in both texts.
    // The common end does not reach back into the kept start.
    qsizetype tail = 0;
    const qsizetype tailRoom = std::min(l1, l2) - headEnd;
    while (tail < tailRoom && loadedText.at(l1 - 1 - tail) == text.at(l2 - 1 - tail))
        ++tail;
    qsizetype tailLines = 0, tailStart = l1;
    auto startsLineInText = [&](qsizetype at) {
        return at == headEnd || (at >= 2 && text.at(at - 2) == u'\r' && text.at(at - 1) == u'\n');
    };
    qsizetype seen = 0;
    for (qsizetype i = loadedText.lastIndexOf(QLatin1String("\r\n")); i >= 0 && i + 2 >= l1 - tail;
         i = i == 0 ? -1 : loadedText.lastIndexOf(QLatin1String("\r\n"), i - 1)) {
        ++seen;
        if (startsLineInText(i + 2 - l1 + l2)) {
            tailLines = seen;
            tailStart = i + 2;
        }
    }
    if (tail == l1 && startsLineInText(l2 - l1)) {
        tailLines = lines.count + 1;
        tailStart = 0;
    }

    const qsizetype headBytes = headLines == 0 ? mark : lines.ends[size_t(headLines - 1)];
    const qsizetype tailBytes = tailLines == 0            ? original.size()
                                : tailLines > lines.count ? mark
                                                          : lines.ends[size_t(lines.count - tailLines)];
    qsizetype tailFrom = tailBytes;
    qsizetype middleEnd = tailLines == 0 ? l2 : l2 - (l1 - tailStart);

    // A lone CR just before a LF reads as one CR LF: where a kept CR would meet a written LF, or
    // a written CR a kept LF, that break is written as CR LF instead, so no line is lost.
    const qsizetype unit = isUtf16(format.encoding) ? 2 : 1;
    auto unitIs = [&](qsizetype at, char16_t c) {
        if (at < mark || at + unit > original.size()) return false;
        if (unit == 1) return original.at(at) == char(c);
        const uchar a = uchar(original.at(at)), b = uchar(original.at(at + 1));
        return char16_t(isBigEndian(format.encoding) ? (a << 8 | b) : (b << 8 | a)) == c;
    };
    const bool headEndsInCr = unitIs(headBytes - unit, u'\r');
    if (middleEnd == headEnd && headEndsInCr && unitIs(tailFrom, u'\n')) {
        // Nothing is written between them: the tail's first line, an empty one, is written.
        middleEnd += 2;
        tailFrom += unit;
    }
    QStringView middle = QStringView(text).mid(headEnd, middleEnd - headEnd);
    const FileFormat crLf{format.encoding, LineEnds::CrLf};
    const QStringView crLfText(u"\r\n");

    ByteSink sink(headBytes + (original.size() - tailFrom) +
                  expectedBytes(middle.size() + 4, format.encoding));
    sink.append(QByteArrayView(original.constData(), headBytes));
    if (headEndsInCr && format.lineEnds == LineEnds::Lf && middle.startsWith(crLfText)) {
        encodeBody(crLfText, crLf, sink);
        middle = middle.sliced(2);
    }
    if (unitIs(tailFrom, u'\n') && format.lineEnds == LineEnds::Cr && middle.endsWith(crLfText)) {
        encodeBody(middle.chopped(2), format, sink);
        encodeBody(crLfText, crLf, sink);
    } else {
        encodeBody(middle, format, sink);
    }
    sink.append(QByteArrayView(original.constData() + tailFrom, original.size() - tailFrom));
    return sink.take();
}

qsizetype firstUnencodable(const QString& text, TextEncoding encoding) {
    const qsizetype n = text.size();
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    const bool ansi = encoding == TextEncoding::Ansi;
    const AnsiTables& t = ansiTables();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        const bool pair = isHigh(c) && i + 1 < n && isLow(s[i + 1]);
        if ((isHigh(c) || isLow(c)) && !pair) return i;
        if (!ansi || (c < 0x80 && t.fromUnicode[c] >= 0)) {
            i += pair;
            continue;
        }
        if (t.singleByte) {
            if (pair || t.fromUnicode[c] < 0) return i;
            continue;
        }
        const QString one = text.mid(i, pair ? 2 : 1);
        if (ansiToText(textToAnsi(one)) != one) return i;
        i += pair;
    }
    return -1;
}

namespace {

quint64 hashLine(QStringView line) {
    // FNV-1a over the UTF-16 units: a changed line that hashed like an unchanged one would
    // only get that line's line end, never other text.
    quint64 h = 1469598103934665603ULL;
    for (QChar c : line)
        h = (h ^ c.unicode()) * 1099511628211ULL;
    return h ^ quint64(line.size());
}

std::vector<quint64> lineHashesOf(const QString& text) {
    std::vector<quint64> hashes;
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(QLatin1String("\r\n")); at >= 0;
         at = text.indexOf(QLatin1String("\r\n"), start)) {
        hashes.push_back(hashLine(QStringView(text).mid(start, at - start)));
        start = at + 2;
    }
    hashes.push_back(hashLine(QStringView(text).mid(start)));
    return hashes;
}

// For each line of b, the line of a it is unchanged from, or -1: the common lines at both ends,
// and between them the longest common subsequence as far as a bounded number of edits finds it
// (Myers' difference algorithm); past that bound the lines between stay unmatched.
std::vector<qsizetype> matchLines(const std::vector<quint64>& a, const std::vector<quint64>& b) {
    std::vector<qsizetype> match(b.size(), -1);
    qsizetype head = 0;
    const qsizetype na = qsizetype(a.size()), nb = qsizetype(b.size());
    while (head < na && head < nb && a[size_t(head)] == b[size_t(head)]) {
        match[size_t(head)] = head;
        ++head;
    }
    qsizetype tail = 0;
    while (tail < na - head && tail < nb - head && a[size_t(na - 1 - tail)] == b[size_t(nb - 1 - tail)]) {
        match[size_t(nb - 1 - tail)] = na - 1 - tail;
        ++tail;
    }
    const qsizetype n = na - head - tail, m = nb - head - tail;
    if (n == 0 || m == 0) return match;
    // Each edit costs a pass over the lines between at most; the bound keeps a save quick.
    const qsizetype maxEdits =
        std::min<qsizetype>(n + m, std::max<qsizetype>(16, std::min<qsizetype>(1000, 40'000'000 / (n + m))));
    const qsizetype offset = maxEdits + 1;
    std::vector<qsizetype> v(size_t(2 * maxEdits + 3), 0);
    std::vector<std::vector<qsizetype>> trace;
    auto same = [&](qsizetype x, qsizetype y) { return a[size_t(head + x)] == b[size_t(head + y)]; };
    // What each step started from, for the diagonals it can reach (-d..d) only.
    for (qsizetype d = 0; d <= maxEdits; ++d) {
        trace.emplace_back(v.begin() + (offset - d), v.begin() + (offset + d + 1));
        for (qsizetype k = -d; k <= d; k += 2) {
            qsizetype x = (k == -d || (k != d && v[size_t(offset + k - 1)] < v[size_t(offset + k + 1)]))
                              ? v[size_t(offset + k + 1)]
                              : v[size_t(offset + k - 1)] + 1;
            qsizetype y = x - k;
            while (x < n && y < m && same(x, y)) {
                ++x;
                ++y;
            }
            v[size_t(offset + k)] = x;
            if (x < n || y < m) continue;
            // Back from the end along the path: every diagonal step is an unchanged line.
            for (qsizetype e = d; e > 0 && (x > 0 || y > 0); --e) {
                const std::vector<qsizetype>& before = trace[size_t(e)];
                auto at = [&](qsizetype k) { return before[size_t(k + e)]; };
                const qsizetype kk = x - y;
                const bool down = kk == -e || (kk != e && at(kk - 1) < at(kk + 1));
                const qsizetype prevK = down ? kk + 1 : kk - 1;
                const qsizetype prevX = at(prevK);
                const qsizetype prevY = prevX - prevK;
                while (x > (down ? prevX : prevX + 1) && y > (down ? prevY + 1 : prevY)) {
                    --x;
                    --y;
                    match[size_t(head + y)] = head + x;
                }
                x = prevX;
                y = prevY;
            }
            while (x > 0 && y > 0) {
                --x;
                --y;
                match[size_t(head + y)] = head + x;
            }
            return match;
        }
    }
    return match;
}

} // namespace

LineEndScanner::LineEndScanner(TextEncoding encoding, bool marked)
    : m_utf16(isUtf16(encoding)), m_bigEndian(isBigEndian(encoding)),
      m_skip(marked ? markLength(encoding) : 0) {}

void LineEndScanner::put(char16_t c) {
    if (m_pendingCr) {
        m_pendingCr = false;
        if (c == u'\n') {
            m_ends.push_back(LineEnds::CrLf);
            return;
        }
        m_ends.push_back(LineEnds::Cr);
    }
    if (c == u'\r')
        m_pendingCr = true;
    else if (c == u'\n')
        m_ends.push_back(LineEnds::Lf);
}

void LineEndScanner::add(QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype n = bytes.size();
    const qsizetype skipped = std::min(n, m_skip);
    p += skipped;
    n -= skipped;
    m_skip -= skipped;
    if (!m_utf16) {
        // Most bytes are no line break: the library's search skips over them, each kind of
        // break looked for again only once the scan has passed the last one found.
        const char* end = p + n;
        auto next = [&](char c, const char* from) {
            const void* at = std::memchr(from, c, size_t(end - from));
            return at ? static_cast<const char*>(at) : end;
        };
        const char* cr = next('\r', p);
        const char* lf = next('\n', p);
        for (const char* at = p; at < end; ++at) {
            if (!m_pendingCr) {
                if (cr < at) cr = next('\r', at);
                if (lf < at) lf = next('\n', at);
                at = std::min(cr, lf);
                if (at == end) break;
            }
            put(char16_t(uchar(*at)));
        }
        return;
    }
    qsizetype i = 0;
    auto unit = [&](uchar a, uchar b) { return char16_t(m_bigEndian ? (a << 8) | b : (b << 8) | a); };
    if (m_heldByte >= 0 && n > 0) {
        put(unit(uchar(m_heldByte), uchar(p[0])));
        m_heldByte = -1;
        i = 1;
    }
    for (; i + 1 < n; i += 2)
        put(unit(uchar(p[i]), uchar(p[i + 1])));
    if (i < n) m_heldByte = uchar(p[i]);
}

LineEndMap LineEndScanner::mapOf(const QString& text) {
    if (m_pendingCr) {
        m_pendingCr = false;
        m_ends.push_back(LineEnds::Cr);
    }
    LineEndMap map;
    map.lineHashes = lineHashesOf(text);
    map.ends = std::move(m_ends);
    m_ends.clear();
    // Bytes and text disagree about the lines (they cannot when the bytes decoded cleanly):
    // nothing is mapped then, and every line gets the file's style.
    if (map.ends.size() + 1 != map.lineHashes.size()) map = LineEndMap();
    return map;
}

LineEndMap lineEndMapOf(const QString& text, const QByteArray& bytes, TextEncoding encoding) {
    LineEndScanner scanner(encoding, bytes.startsWith(markOf(encoding)));
    scanner.add(bytes);
    return scanner.mapOf(text);
}

QString withMappedLineEnds(const QString& text, const LineEndMap& map, LineEnds style) {
    const std::vector<quint64> lines = lineHashesOf(text);
    const std::vector<qsizetype> match =
        map.isEmpty() ? std::vector<qsizetype>(lines.size(), -1) : matchLines(map.lineHashes, lines);
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    for (size_t line = 0; line + 1 < lines.size(); ++line) {
        const qsizetype at = text.indexOf(QLatin1String("\r\n"), start);
        out.append(QStringView(text).mid(start, at - start));
        const qsizetype old = match[line];
        const LineEnds end = old >= 0 && size_t(old) < map.ends.size() ? map.ends[size_t(old)] : style;
        // A LF right after a lone CR (an empty line between them) would read as one CR LF.
        const bool joins = end == LineEnds::Lf && out.endsWith(QLatin1Char('\r'));
        out.append(end == LineEnds::CrLf || joins ? QLatin1String("\r\n")
                   : end == LineEnds::Lf          ? QLatin1String("\n")
                                                  : QLatin1String("\r"));
        start = at + 2;
    }
    out.append(QStringView(text).mid(start));
    return out;
}
