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
    const FileRead r = readRegularFile(path, -1);
    if (r.result != FileRead::Ok) {
        if (error) *error = r.error;
        return false;
    }
    DecodedText d = decodeDocument(r.bytes);
    setFileFormat(d.format);
    setText(d.text);
    resetUndo();
    return true;
}

bool EditorDocument::saveLines(const QString& path, QString* error) const {
    return writeFileAtomically(path, encodeDocument(text(), fileFormat()), error);
}
