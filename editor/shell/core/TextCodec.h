#pragma once
// Bytes of a document file <-> the editor's text (CR LF between lines).

#include "shell/core/EditorBuffer.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct DecodedText {
    QString text;
    FileFormat format;
    // False when some bytes had no character in the encoding found (they became U+FFFD) or a
    // UTF-16 file holds a half surrogate pair or an odd last byte: saving the text would then
    // not give the file's bytes back.
    bool clean = true;
    // The lines end in more than one style (CR LF, LF, lone CR); the format names the one most
    // of them have.
    bool mixedLineEnds = false;
};

// BOM first (UTF-8, UTF-16 LE/BE; the mark is not part of the text); without one, UTF-16 is
// recognised by its pattern of NUL bytes, valid UTF-8 that holds at least one non-ASCII
// sequence is UTF-8, anything else the ANSI code page. Line ends become CR LF; the style found
// (the most frequent one in a file that mixes them) is remembered in the format. One pass
// over the bytes, without a second copy of the text.
DecodedText decodeDocument(const QByteArray& bytes);

// decodeDocument of bytes that arrive a piece at a time, never held whole, for the files that
// decode cleanly as they begin: with a byte-order mark, or valid UTF-8 (or ASCII) without one.
// Anything else (a NUL pattern of UTF-16 without mark, bytes that do not decode) gives up:
// add answers false from then on and finish gives nothing, and decodeDocument of the whole
// bytes is what the caller wants then.
class PieceDecoder {
public:
    // expectedBytes: the size of the file as far as it is known, to take the room for the text
    // at once.
    explicit PieceDecoder(qsizetype expectedBytes);
    ~PieceDecoder();
    PieceDecoder(const PieceDecoder&) = delete;
    PieceDecoder& operator=(const PieceDecoder&) = delete;
    bool add(QByteArrayView bytes);
    std::optional<DecodedText> finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The reverse: the text in the format's encoding with its mark, line ends put back, in one
// pass. Characters the encoding cannot hold become "?".
QByteArray encodeDocument(const QString& text, const FileFormat& format);

// The same bytes handed to `put` a piece at a time (about a megabyte each); false as soon as
// put refuses one.
bool encodeDocumentInPieces(const QString& text, const FileFormat& format,
                            const std::function<bool(QByteArrayView)>& put);

// The bytes of a text that arrives a piece at a time, the same as encodeDocumentInPieces makes
// of the whole text, handed to put about a megabyte at a time. The pieces may end anywhere,
// even between the halves of a CR LF or of a surrogate pair.
class PieceEncoder {
public:
    // With refuseUnencodable, a text in the ANSI code page stops at the first piece that holds a
    // character the code page cannot hold both ways (refused() then says so), as a plain save
    // refuses to write it.
    PieceEncoder(const FileFormat& format, const std::function<bool(QByteArrayView)>& put,
                 bool refuseUnencodable = false);
    ~PieceEncoder();
    PieceEncoder(const PieceEncoder&) = delete;
    PieceEncoder& operator=(const PieceEncoder&) = delete;
    // False once put refused bytes or the text was refused.
    bool add(QStringView text);
    // The rest of the bytes; false when any piece failed.
    bool finish();
    bool refused() const { return m_refused; }

private:
    bool encode(QStringView text);

    struct Sink;
    std::unique_ptr<Sink> m_sink;
    FileFormat m_format;
    bool m_check = false;
    bool m_refused = false;
    bool m_ok = true;
    char16_t m_held = 0; // a CR or a high surrogate whose partner may start the next piece
    bool m_holding = false;
};

// Like encodeDocument, but the lines at the start and at the end that are still as they were
// read (loadedText, decoded from original) keep the original bytes, line ends included; only
// the lines between them are encoded anew. Used for a file whose bytes did not all decode and
// for one whose lines end in more than one style.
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

// The map of the text as it was read from bytes in the encoding.
LineEndMap lineEndMapOf(const QString& text, const QByteArray& bytes, TextEncoding encoding);

// The same map taken from the bytes a piece at a time, as a save writes them: the line breaks
// are noted as the pieces pass, whatever stands at their seams.
class LineEndScanner {
public:
    // `marked`: the bytes start with the encoding's byte-order mark (when it has one), no text.
    LineEndScanner(TextEncoding encoding, bool marked);
    void add(QByteArrayView bytes);
    // The map of the text that the bytes were made from (or read as).
    LineEndMap mapOf(const QString& text);

private:
    void put(char16_t c);

    bool m_utf16, m_bigEndian;
    qsizetype m_skip;
    int m_heldByte = -1; // the first byte of a UTF-16 unit that the next piece completes
    bool m_pendingCr = false;
    std::vector<LineEnds> m_ends;
};

// The text (CR LF between lines) with each line break in the style that line had in the map
// when the line is still there unchanged (found by a line-by-line comparison of the two
// texts), else in `style`. Encoded in a format with CR LF line ends, its breaks stay as they are.
QString withMappedLineEnds(const QString& text, const LineEndMap& map, LineEnds style);
