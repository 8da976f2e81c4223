/*
 * Converts document bytes to editor text and back. Decoding picks an encoding from the byte order
 * mark or, without one, by trying UTF-8 before the ANSI code page, then notes the line end style
 * and turns every break into CR LF. Encoding runs the other way and relies on that CR LF form when
 * it puts the recorded line ends back.
 */
#include "shell/TextCodec.h"

#include "BuildSettings.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Text without any break, empty text included, falls through to CrLf.
LineEnds detectLineEnds(const QString& t) {
    bool crlf = false, lf = false, cr = false;
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t.at(i);
        if (c == u'\r') {
            if (i + 1 < n && t.at(i + 1) == u'\n') {
                crlf = true;
                ++i;
            } else {
                cr = true;
            }
        } else if (c == u'\n') {
            lf = true;
        }
    }
    // A file that mixes styles is shown and written with CR LF throughout.
    if (lf && !crlf && !cr) return LineEnds::Lf;
    if (cr && !crlf && !lf) return LineEnds::Cr;
    return LineEnds::CrLf;
}

bool hasNonAscii(const QByteArray& b) {
    // The cast matters where char is signed: 0xE9 would otherwise compare as -23 and pass for
    // ASCII.
    for (char c : b)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

} // namespace

QString normalizeToCrLf(const QString& t) {
    QString out;
    // Room for 5% growth, since each lone CR or LF adds a character: 1000 characters reserve 1050,
    // and more than 50 such breaks just make the string grow again.
    out.reserve(t.size() + t.size() / 20);
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t.at(i);
        if (c == u'\r') {
            out += QLatin1String("\r\n");
            // Skipping the LF keeps a pair one break. "\r\r\n" gives two breaks, and text already
            // in CR LF form comes out unchanged.
            if (i + 1 < n && t.at(i + 1) == u'\n') ++i;
        } else if (c == u'\n') {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString ansiToText(const QByteArray& bytes) {
    QStringDecoder dec(TW_ANSI_CODEPAGE);
    return dec.isValid() ? QString(dec(bytes)) : QString::fromLatin1(bytes);
}

QByteArray textToAnsi(const QString& text) {
    QStringEncoder enc(TW_ANSI_CODEPAGE);
    // Same Latin-1 fallback as in ansiToText, so both directions agree when Qt has no converter
    // for the code page.
    if (!enc.isValid()) return text.toLatin1();
    QByteArray bytes = enc(text);
    if (!bytes.contains('\x1A')) return bytes;
    // The converter marks what the code page cannot hold with SUB, a control character that
    // would end up in the user's file; the system's own conversion writes "?" instead.
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is encoded as a unit, because neither half is a character by itself.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, n);
        const QByteArray b = enc(one);
        // A SUB that was really in the text is kept; only one produced by the converter becomes
        // "?".
        bytes += (b == "\x1A" && one != QLatin1String("\x1A")) ? QByteArray("?") : b;
        i += n;
    }
    return bytes;
}

QByteArray textToUtf8(const QString& text) { return text.toUtf8(); }

DecodedText decodeDocument(const QByteArray& bytes) {
    DecodedText r;
    QString raw;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        r.format.encoding = TextEncoding::Utf8;
        raw = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        r.format.encoding = TextEncoding::Utf16LE;
        QStringDecoder dec(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        raw = dec(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        r.format.encoding = TextEncoding::Utf16BE;
        QStringDecoder dec(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        raw = dec(bytes.mid(2));
    } else {
        bool utf8 = false;
        if (hasNonAscii(bytes)) {
            // Stateless makes a sequence cut off at the end count as an error instead of being
            // held for a next call. The Windows-1252 bytes 63 61 66 E9 thus fail as UTF-8 and go
            // to the code page.
            QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // The decoder works lazily: the conversion happens on assignment to a QString, so
            // hasError() means something only after this line.
            QString t = dec(bytes);
            if (!dec.hasError()) {
                utf8 = true;
                raw = t;
            }
        }
        if (utf8) {
            r.format.encoding = TextEncoding::Utf8NoBom;
        } else {
            // Pure ASCII also lands here, so characters added to such a file later are saved in
            // the code page.
            r.format.encoding = TextEncoding::Ansi;
            raw = ansiToText(bytes);
        }
    }
    // Must look at raw, as the normalized text has only CR LF left.
    r.format.lineEnds = detectLineEnds(raw);
    r.text = normalizeToCrLf(raw);
    return r;
}

QByteArray encodeDocument(const QString& text, const FileFormat& format) {
    QString t = text;
    if (format.lineEnds == LineEnds::Lf)
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    else if (format.lineEnds == LineEnds::Cr)
        t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    switch (format.encoding) {
    case TextEncoding::Utf8:
        return QByteArray("\xEF\xBB\xBF") + t.toUtf8();
    case TextEncoding::Utf8NoBom:
        return t.toUtf8();
    case TextEncoding::Utf16LE: {
        QStringEncoder enc(QStringEncoder::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(enc(t));
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder enc(QStringEncoder::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(enc(t));
    }
    case TextEncoding::Ansi:
        break;
    }
    // Reached for Ansi, which has no mark to write.
    return textToAnsi(t);
}
