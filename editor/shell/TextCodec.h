#pragma once
// Bytes of a document file <-> the editor's text (CR LF between lines).

#include "shell/EditorBuffer.h"

#include <QByteArray>
#include <QString>

struct DecodedText {
    QString text;
    FileFormat format;
    // False when some bytes had no character in the encoding found (they became U+FFFD) or a
    // UTF-16 file holds a half surrogate pair or an odd last byte: saving the text would then
    // not give the file's bytes back.
    bool clean = true;
};

// BOM first (UTF-8, UTF-16 LE/BE; the mark is not part of the text); without one, UTF-16 is
// recognised by its pattern of NUL bytes, valid UTF-8 that holds at least one non-ASCII
// sequence is UTF-8, anything else the ANSI code page. Line ends become CR LF; the style found
// is remembered in the format. One pass over the bytes, without a second copy of the text.
DecodedText decodeDocument(const QByteArray& bytes);

// The reverse: the text in the format's encoding with its mark, line ends put back, in one
// pass. Characters the encoding cannot hold become "?".
QByteArray encodeDocument(const QString& text, const FileFormat& format);

// Like encodeDocument, but the lines at the start and at the end that are still as they were
// read (loadedText, decoded from original) keep the original bytes; only the lines between
// them are encoded anew. Used for a file whose bytes did not all decode.
QByteArray encodeKeepingOriginal(const QString& text, const FileFormat& format, const QByteArray& original,
                                 const QString& loadedText);

// Index of the first character of the text that the encoding cannot hold (a character outside
// the ANSI code page, a half surrogate pair in any encoding), or -1.
qsizetype firstUnencodable(const QString& text, TextEncoding encoding);

// The system ANSI code page (a build setting, Windows-1252 by default).
QString ansiToText(const QByteArray& bytes);
QByteArray textToAnsi(QStringView text);
QByteArray textToUtf8(const QString& text);

// Every line break (CR LF, LF or a lone CR) becomes CR LF.
QString normalizeToCrLf(const QString& text);
