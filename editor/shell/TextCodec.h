#pragma once
// Bytes of a document file <-> the editor's text (CR LF between lines).

#include "shell/EditorBuffer.h"

#include <QByteArray>
#include <QString>

struct DecodedText {
    QString text;
    FileFormat format;
};

// BOM first (UTF-8, UTF-16 LE/BE; the mark is not part of the text); without one, valid UTF-8
// that holds at least one non-ASCII sequence is UTF-8, anything else the ANSI code page.
// Line ends become CR LF; the style found is remembered in the format.
DecodedText decodeDocument(const QByteArray& bytes);

// The reverse: the text in the format's encoding with its mark, line ends put back.
QByteArray encodeDocument(const QString& text, const FileFormat& format);

// The system ANSI code page (a build setting, Windows-1252 by default).
QString ansiToText(const QByteArray& bytes);
QByteArray textToAnsi(const QString& text);
QByteArray textToUtf8(const QString& text);

// Every line break (CR LF, LF or a lone CR) becomes CR LF.
QString normalizeToCrLf(const QString& text);
