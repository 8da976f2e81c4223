#include "shell/ui/CharacterCountUi.h"

#include <Qsci/qsciscintilla.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kSendSymbol = "_ZNK17QsciScintillaBase13SendScintillaEjml";

using SendFunction = long (*)(const QsciScintillaBase*, unsigned int, unsigned long, long);

SendFunction librarySend() {
    static const SendFunction fn = [] {
        auto f = reinterpret_cast<SendFunction>(dlsym(RTLD_NEXT, kSendSymbol));
        if (!f) {
            std::fprintf(stderr, "tagwright: QScintilla's SendScintilla not found: %s\n", dlerror());
            std::abort();
        }
        return f;
    }();
    return fn;
}

long lineIndex(SendFunction send, const QsciScintillaBase* e, long line) {
    return send(e, QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32);
}

} // namespace

long QsciScintillaBase::SendScintilla(unsigned int msg, unsigned long wParam, long lParam) const {
    const SendFunction send = librarySend();
    if (msg == SCI_COUNTCHARACTERS &&
        (send(this, SCI_GETLINECHARACTERINDEX, 0, 0) & SC_LINECHARACTERINDEX_UTF32)) {
        const long length = send(this, SCI_GETLENGTH, 0, 0);
        const long from = std::clamp(long(wParam), 0L, length);
        const long to = std::clamp(lParam, 0L, length);
        if (to <= from) return 0;
        const long firstLine = send(this, SCI_LINEFROMPOSITION, from, 0);
        const long lastLine = send(this, SCI_LINEFROMPOSITION, to, 0);
        // Within one line the library's own walk is short.
        if (firstLine == lastLine) return send(this, msg, from, to);
        // Line starts are character boundaries, so the walk splits there: the rest of the first
        // line and the start of the last one are walked, the lines between come from the index.
        const long secondStart = send(this, SCI_POSITIONFROMLINE, firstLine + 1, 0);
        const long lastStart = send(this, SCI_POSITIONFROMLINE, lastLine, 0);
        return send(this, msg, from, secondStart) +
               (lineIndex(send, this, lastLine) - lineIndex(send, this, firstLine + 1)) +
               send(this, msg, lastStart, to);
    }
    return send(this, msg, wParam, lParam);
}

void enableLineCharacterIndexes(QsciScintilla* editor) {
    constexpr long wanted =
        QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16 | QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32;
    const long have = editor->SendScintilla(QsciScintillaBase::SCI_GETLINECHARACTERINDEX);
    // The indexes are counted per request: ask only for what the document lacks.
    if ((have & wanted) != wanted)
        editor->SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX, wanted & ~have);
}

bool characterCountFromLineIndex() {
    // The first definition in the lookup order is what the library's own calls reach.
    return dlsym(RTLD_DEFAULT, kSendSymbol) != reinterpret_cast<void*>(librarySend());
}
