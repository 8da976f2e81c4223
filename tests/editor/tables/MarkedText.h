#pragma once
// Documents with their selection written into the text: "|" is the caret, "[[" ... "]]" a
// selection. Test texts use neither otherwise.

#include "shell/core/EditorBuffer.h"

#include <QString>

// Loads marked into buf: the markers go, the selection they mark is set.
inline void loadMarked(EditorBuffer& buf, QString marked) {
    int start = int(marked.indexOf(QLatin1String("[[")));
    int length = 0;
    if (start >= 0) {
        marked.remove(start, 2);
        const int end = int(marked.indexOf(QLatin1String("]]"), start));
        marked.remove(end, 2);
        length = end - start;
    } else {
        start = int(marked.indexOf(QLatin1Char('|')));
        if (start >= 0)
            marked.remove(start, 1);
        else
            start = 0;
    }
    buf.setText(marked);
    buf.setModified(false);
    buf.select(start, length);
}

// The text of buf with its selection marked the same way.
inline QString markedText(const EditorBuffer& buf) {
    QString t = buf.text();
    const int s = buf.selStart(), n = buf.selLength();
    if (n == 0) return t.insert(s, QLatin1Char('|'));
    t.insert(s + n, QLatin1String("]]"));
    return t.insert(s, QLatin1String("[["));
}
