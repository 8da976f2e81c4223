/*
 * Converts between character offsets and 1-based line and column pairs, and moves a document
 * between disk and editor. The position methods work on text() with CR LF line ends. When a load
 * did not decode cleanly, the raw bytes and the text read back from the control are kept as a
 * pair; saving encodes against that pair and then renews or drops it. Load and save both record
 * the disk identity of the bytes they handled.
 */
#include "shell/EditorBuffer.h"

#include "shell/FileAccess.h"
#include "shell/SafeWrite.h"
#include "shell/TextCodec.h"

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
    // Taken while bytes is still filled; the clean branch below empties it.
    const DiskIdentity identity = diskIdentityOf(path, bytes);
    DecodedText d = decodeDocument(bytes);
    setFileFormat(d.format);
    CheckedSaveState& state = checkedSave();
    state.choice = UndecodedSave::NotAsked;
    state.loadedText.clear();
    state.original.clear();
    if (d.clean) {
        // The bytes come back from the text alone; holding them too would double the memory.
        bytes = QByteArray();
        setText(d.text);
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
    const CheckedSaveState& state = checkedSave();
    // A null original marks a load that decoded cleanly.
    if (state.original.isNull() || state.choice == UndecodedSave::WriteReplacements)
        return encodeDocument(text, fileFormat());
    return encodeKeepingOriginal(text, fileFormat(), state.original, state.loadedText);
}

bool EditorDocument::saveLines(const QString& path, QString* error) const {
    const QString t = text();
    const QByteArray bytes = encodedText(t);
    // Identity and kept pair change only after a successful write, so a failure leaves them as
    // they were.
    if (!writeFileAtomically(path, bytes, error)) return false;
    diskRecord()->setIdentity(diskIdentityOf(path, bytes));
    CheckedSaveState& state = checkedSave();
    if (!state.original.isNull()) {
        if (state.choice == UndecodedSave::WriteReplacements) {
            state.original = QByteArray();
            state.loadedText = QString();
        } else {
            state.original = bytes;
            state.loadedText = t;
        }
    }
    return true;
}
