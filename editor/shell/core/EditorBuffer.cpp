#include "shell/core/EditorBuffer.h"

#include "shell/core/FileAccess.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/TextCodec.h"

int EditorDocument::offsetOf(int line, int column) const {
    const QString t = text();
    int offset = 0;
    for (int l = 1; l < line; ++l) {
        const qsizetype nl = t.indexOf(QLatin1String("\r\n"), offset);
        if (nl < 0) return int(t.size());
        offset = int(nl) + 2;
    }
    qsizetype end = t.indexOf(QLatin1String("\r\n"), offset);
    if (end < 0) end = t.size();
    return int(qMin<qsizetype>(offset + qMax(column, 1) - 1, end));
}

void EditorDocument::lineColumnOf(int offset, int& line, int& column) const {
    const QString t = text();
    offset = qBound(0, offset, int(t.size()));
    line = 1;
    int lineStart = 0;
    qsizetype nl = t.indexOf(QLatin1String("\r\n"));
    while (nl >= 0 && nl + 2 <= offset) {
        ++line;
        lineStart = int(nl) + 2;
        nl = t.indexOf(QLatin1String("\r\n"), lineStart);
    }
    column = offset - lineStart + 1;
}

int EditorDocument::lineCount() const {
    return int(text().count(QLatin1String("\r\n"))) + 1;
}

bool EditorBuffer::gotoBookmark(int number) {
    int line = 0, column = 0;
    if (!bookmark(number, line, column)) return false;
    setCaret(line, column);
    return true;
}

bool EditorDocument::loadLines(const QString& path, QString* error) {
    // Regular files only: /dev/zero would fill the memory, a FIFO would wait for a writer.
    FileRead r = readRegularFile(path, -1);
    if (r.result != FileRead::Ok) {
        if (error) *error = r.error;
        return false;
    }
    QByteArray bytes = std::move(r.bytes);
    const DiskIdentity identity = diskIdentityOf(path, bytes);
    DecodedText d = decodeDocument(bytes);
    setFileFormat(d.format);
    CheckedSaveState& state = checkedSave();
    state = CheckedSaveState{};
    state.decodedCleanly = d.clean;
    state.mixedLineEnds = d.mixedLineEnds;
    state.originalFormat = d.format;
    if (d.clean) {
        // The bytes come back from the text alone; holding them too would double the memory.
        // Lines that end in several styles leave a note of which line ends how, taken from
        // what the control holds, which may store a character differently.
        setText(d.text);
        if (d.mixedLineEnds) state.lineEnds = lineEndMapOf(text(), bytes, d.format.encoding);
    } else {
        state.original = bytes;
        setText(d.text);
        d.text = QString();
        // Compared with what the control holds, which may store a character differently.
        state.loadedText = text();
    }
    resetUndo();
    diskRecord()->setIdentity(identity);
    return true;
}

void EditorDocument::forgetFile() {
    setFileFormat(FileFormat{});
    checkedSave() = CheckedSaveState{};
    setDiskIdentity(DiskIdentity{});
}

QByteArray EditorDocument::encodedText(const QString& text) const {
    return encodedTextAs(text, fileFormat());
}

QByteArray EditorDocument::encodedTextAs(const QString& text, const FileFormat& format) const {
    const CheckedSaveState& state = checkedSave();
    // Each line break in the style its line had; encoded with CR LF ends, they stay so.
    if (state.mixedLineEnds && state.decodedCleanly)
        return encodeDocument(withMappedLineEnds(text, state.lineEnds, format.lineEnds),
                              {format.encoding, LineEnds::CrLf});
    const bool replacementsChosen = !state.decodedCleanly && state.choice == UndecodedSave::WriteReplacements;
    // Bytes that did not decode are kept only in the encoding they were read in.
    if (state.original.isNull() || replacementsChosen || format.encoding != state.originalFormat.encoding)
        return encodeDocument(text, format);
    return encodeKeepingOriginal(text, format, state.original, state.loadedText);
}

bool EditorDocument::saveLines(const QString& path, QString* error) const {
    return writeLines(path, fileFormat(), true, text(), error);
}

bool EditorDocument::saveLines(const QString& path, const QString& text, QString* error) const {
    return writeLines(path, fileFormat(), true, text, error);
}

bool EditorDocument::saveLinesAs(const QString& path, const FileFormat& format, QString* error) const {
    return writeLines(path, format, diskIdentity().path == path, text(), error);
}

bool EditorDocument::saveLinesAs(const QString& path, const FileFormat& format, const QString& text,
                                 QString* error) const {
    return writeLines(path, format, diskIdentity().path == path, text, error);
}

namespace {

// Writes the bytes of the text a megabyte at a time, never holding them whole, and hashes them
// as they go; the scanner, when given, notes their line ends.
bool writeEncodedInPieces(const QString& path, const QString& text, const FileFormat& format, QString* error,
                          quint64& hash, LineEndScanner* lineEnds = nullptr) {
    DiskBytesHasher hasher;
    const bool written = writeFileAtomicallyInPieces(
        path,
        [&](const PutBytes& put) {
            return encodeDocumentInPieces(text, format, [&](QByteArrayView piece) {
                if (!put(piece)) return false;
                hasher.add(piece);
                if (lineEnds) lineEnds->add(piece);
                return true;
            });
        },
        error);
    hash = hasher.value();
    return written;
}

} // namespace

bool EditorDocument::writeLines(const QString& path, const FileFormat& format, bool ownFile, const QString& t,
                                QString* error) const {
    CheckedSaveState& state = checkedSave();
    quint64 hash = 0;
    if (state.mixedLineEnds && state.decodedCleanly) {
        // Each line break in the style its line had; encoded with CR LF ends, they stay so.
        // The note of the new file's lines is taken from the bytes as they are written.
        LineEndScanner lineEnds(format.encoding, true);
        if (!writeEncodedInPieces(path, withMappedLineEnds(t, state.lineEnds, format.lineEnds),
                                  {format.encoding, LineEnds::CrLf}, error, hash, &lineEnds))
            return false;
        if (ownFile) diskRecord()->setIdentity(diskIdentityOf(path, hash));
        state.lineEnds = lineEnds.mapOf(t);
        return true;
    }
    if (state.original.isNull()) {
        // The bytes come from the text alone and nothing needs them afterwards.
        if (!writeEncodedInPieces(path, t, format, error, hash)) return false;
        if (ownFile) diskRecord()->setIdentity(diskIdentityOf(path, hash));
        return true;
    }
    const QByteArray bytes = encodedTextAs(t, format);
    if (!writeFileAtomically(path, bytes, error)) return false;
    if (ownFile) diskRecord()->setIdentity(diskIdentityOf(path, bytes));
    // Saved with its replacements, the file holds only bytes that decode.
    if (!state.decodedCleanly && state.choice == UndecodedSave::WriteReplacements)
        state.decodedCleanly = true;
    if (state.decodedCleanly) {
        state.original = QByteArray();
        state.loadedText = QString();
        // From now on the lines are known by the note, as for a file read cleanly.
        if (state.mixedLineEnds) state.lineEnds = lineEndMapOf(t, bytes, format.encoding);
    } else {
        state.original = bytes;
        state.loadedText = t;
        state.originalFormat = format;
    }
    return true;
}
