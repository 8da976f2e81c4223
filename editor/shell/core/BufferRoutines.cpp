/*
 * Adapts text routines to an open document, supplying its length or applying their result to its
 * selection and view.
 */
#include "shell/core/BufferRoutines.h"

#include "shell/core/EditorBuffer.h"
#include "text/MarkupRoutines.h"
#include "text/SearchRoutines.h"

int findIgnoreCase(const EditorBuffer& buf, const QString& subStr, const QString& text, int offset) {
    return findIgnoreCase(buf.text().size(), subStr, text, offset);
}

QString doctypeDeclaration(const EditorBuffer& buf, const QString& text) {
    return doctypeDeclaration(buf.text().size(), text);
}

void trimBlankSelection(EditorBuffer& buf) {
    if (buf.selLength() > 0 && trimBlanks(buf.selText()).isEmpty()) buf.setSelLength(0);
}

void centerNearOffset(EditorBuffer& buf, int offset) {
    if (offset < 1) return;
    int line = 0, column = 0;
    buf.lineColumnOf(offset, line, column);
    buf.gotoLineCentered(qMin(line + 3, buf.lineCount()));
}
