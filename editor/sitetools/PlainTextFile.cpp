/*
 * Reads a text file into a string with bare LF line ends and writes it back with CR LF in its
 * encoding. The format filled in by reading is meant to be passed on to writing.
 */
#include "sitetools/PlainTextFile.h"

#include "shell/SafeWrite.h"
#include "shell/TextCodec.h"

#include <QFile>

bool readPlainTextFile(const QString& path, QString& text, FileFormat& format, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error) *error = f.errorString();
        return false;
    }
    DecodedText d = decodeDocument(bytes);
    format = d.format;
    text = d.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return true;
}

bool writePlainTextFile(const QString& path, const QString& text, FileFormat& format, QString* error) {
    const QString t = normalizeToCrLf(text);
    // ANSI is given up for UTF-8 when a character would be lost; the caller's format changes with
    // it.
    if (format.encoding == TextEncoding::Ansi && ansiToText(textToAnsi(t)) != t)
        format.encoding = TextEncoding::Utf8;
    return writeFileAtomically(path, encodeDocument(t, format), error);
}
