/*
 * Reads a text file into "\n" line ends plus the format it was stored in, and writes text back in
 * that format. The caller keeps the format between the two calls.
 */
#include "sitetools/core/PlainTextFile.h"

#include "shell/core/FileAccess.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/TextCodec.h"

#include <QFile>

bool readPlainTextFile(const QString& path, QString& text, FileFormat& format, QString* error) {
    // Regular files only: a FIFO or a device would block or never end.
    const FileRead r = readRegularFile(path, LargeFileLimit);
    // On failure text and format stay as the caller had them.
    if (r.result != FileRead::Ok) {
        if (error) *error = r.error;
        return false;
    }
    DecodedText d = decodeDocument(r.bytes);
    format = d.format;
    text = d.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return true;
}

bool writePlainTextFile(const QString& path, const QString& text, FileFormat& format, QString* error) {
    const QString t = normalizeToCrLf(text);
    // Tests by a round trip: a character the code page lacks comes back different, and the format
    // turns to UTF-8. The caller's format changes too, so later saves keep it.
    if (format.encoding == TextEncoding::Ansi && ansiToText(textToAnsi(t)) != t)
        format.encoding = TextEncoding::Utf8;
    return writeFileAtomically(path, encodeDocument(t, format), error);
}
