// A file's bytes through Open and Save. Every file that decodes cleanly comes back byte for
// byte when its line ends are of one kind (and as the same text when they are mixed); a file
// that does not decode keeps its bytes where a line was not touched.
#include "FuzzSupport.h"
#include "shell/core/TextCodec.h"

#include <QRegularExpression>

namespace {

bool isUtf16(TextEncoding e) {
    return e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE || e == TextEncoding::Utf16LENoBom ||
           e == TextEncoding::Utf16BENoBom;
}

// Whether the file uses one kind of line break only (or none).
bool uniformLineEnds(const QByteArray& b, TextEncoding e) {
    const qsizetype mark = e == TextEncoding::Utf8                                      ? 3
                           : (e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE) ? 2
                                                                                        : 0;
    const bool big = e == TextEncoding::Utf16BE || e == TextEncoding::Utf16BENoBom;
    const qsizetype step = isUtf16(e) ? 2 : 1;
    auto unit = [&](qsizetype i) -> int {
        if (step == 1) return uchar(b[i]);
        return big ? (uchar(b[i]) << 8 | uchar(b[i + 1])) : (uchar(b[i + 1]) << 8 | uchar(b[i]));
    };
    bool crlf = false, lf = false, cr = false;
    for (qsizetype i = mark; i + step <= b.size(); i += step) {
        const int c = unit(i);
        if (c == '\r') {
            if (i + 2 * step <= b.size() && unit(i + step) == '\n') {
                crlf = true;
                i += step;
            } else {
                cr = true;
            }
        } else if (c == '\n') {
            lf = true;
        }
    }
    return int(crlf) + int(lf) + int(cr) <= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedText d = decodeDocument(bytes);
    static const QRegularExpression looseBreak(QStringLiteral("\r(?!\n)|(?<!\r)\n"));
    FUZZ_CHECK(!d.text.contains(looseBreak));
    if (d.clean) {
        FUZZ_CHECK(firstUnencodable(d.text, d.format.encoding) < 0);
        const QByteArray back = encodeDocument(d.text, d.format);
        if (uniformLineEnds(bytes, d.format.encoding)) FUZZ_CHECK(back == bytes);
        // Mixed line ends are evened out to CR LF, which moves the bytes; the text stays,
        // unless the moved NUL bytes now look like UTF-16 without mark (or no longer do).
        const DecodedText again = decodeDocument(back);
        const auto nulRead = [](TextEncoding e) {
            return e == TextEncoding::Utf16LENoBom || e == TextEncoding::Utf16BENoBom;
        };
        if (nulRead(again.format.encoding) == nulRead(d.format.encoding)) {
            FUZZ_CHECK(again.text == d.text);
            FUZZ_CHECK(again.clean);
        }
        return 0;
    }
    // Only files with a byte-order mark can hold bytes that do not decode.
    FUZZ_CHECK(d.format.encoding == TextEncoding::Utf8 || d.format.encoding == TextEncoding::Utf16LE ||
               d.format.encoding == TextEncoding::Utf16BE);
    FUZZ_CHECK(encodeKeepingOriginal(d.text, d.format, bytes, d.text) == bytes);
    // One line replaced by "x": the saved file reads back as the edited text.
    QStringList lines = d.text.split(QStringLiteral("\r\n"));
    lines[qsizetype(size % size_t(lines.size()))] = QStringLiteral("x");
    const QString edited = lines.join(QStringLiteral("\r\n"));
    if (firstUnencodable(edited, d.format.encoding) >= 0) return 0;
    const QByteArray kept = encodeKeepingOriginal(edited, d.format, bytes, d.text);
    FUZZ_CHECK(decodeDocument(kept).text == edited);
    return 0;
}
