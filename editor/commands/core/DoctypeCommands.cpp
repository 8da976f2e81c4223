#include "commands/core/DoctypeCommands.h"

#include "Translations.h"

#include "commands/core/DocTypes.h"
#include "shell/core/BufferRoutines.h"
#include "shell/core/EditorBuffer.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
#include "text/SearchRoutines.h"
#include "text/TextRewrite.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

// 1-based start and end of the declaration in text, or false. documentLength guards the
// search as it guards every search of the document.
bool findDeclaration(qsizetype documentLength, const QString& text, int& p, int& q) {
    p = findIgnoreCase(documentLength, QStringLiteral("<!DOCTYPE"), text, 1);
    if (p <= 0) return false;
    q = findIgnoreCase(documentLength, QStringLiteral(">"), text, p);
    return q > 0;
}

// The document's text, read once, and the edits of a document-type change made where they
// stand: in the document, so that a large page is neither set anew nor copied for them, and in
// the copy, so that every next search sees what the document holds.
class DoctypeEdits {
public:
    explicit DoctypeEdits(EditorBuffer& buf) : m_buf(buf), m_text(buf.text()) {}

    void replace(qsizetype start, qsizetype length, const QString& with) {
        if (length == 0 && with.isEmpty()) return;
        m_buf.replaceRange(int(start), int(length), with);
        m_text.replace(start, length, with);
    }

    // Replaces the first occurrence of pattern, 'A'..'Z' folded; true when there was one.
    bool replaceFirstFolded(const QString& pattern, const QString& replacement) {
        const qsizetype i = indexOfAscii(m_text, pattern, 0, true);
        if (i < 0) return false;
        replace(i, pattern.size(), replacement);
        return true;
    }

    // Deletes the declaration and then the blanks and line breaks at both ends of the document;
    // false, and nothing changed, without a (closed) declaration.
    bool removeDeclaration() {
        int p = 0, q = 0;
        if (!findDeclaration(m_text.size(), m_text, p, q)) return false;
        replace(p - 1, q - p + 1, QString());
        qsizetype b = 0, e = m_text.size();
        while (b < e && m_text.at(b).unicode() <= 32)
            ++b;
        while (e > b && m_text.at(e - 1).unicode() <= 32)
            --e;
        replace(e, m_text.size() - e, QString());
        replace(0, b, QString());
        return true;
    }

private:
    EditorBuffer& m_buf;
    QString m_text;
};

} // namespace

QString compatibilityMetaTag() {
    return QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">");
}

QString xhtmlRootTag() {
    return QStringLiteral("<html xmlns=\"") + QLatin1String(XhtmlNamespace) + QStringLiteral("\">");
}

void removeDoctype(EditorBuffer& buf) {
    const EditTransaction step(buf);
    DoctypeEdits(buf).removeDeclaration();
}

void applyDocumentType(EditorBuffer& buf, int documentKind, int doctypeCode) {
    const QString meta = compatibilityMetaTag();
    const QString root = xhtmlRootTag();
    {
        const EditTransaction step(buf);
        DoctypeEdits edits(buf);
        edits.removeDeclaration();
        edits.replace(0, 0, doctypeText(doctypeCode) + CrLf);
        if (documentKind == 2) {
            edits.replaceFirstFolded(QStringLiteral("<head>"), QStringLiteral("<HEAD>") + CrLf + meta + CrLf);
            edits.replaceFirstFolded(root, QStringLiteral("<html>"));
        } else {
            edits.replaceFirstFolded(meta, QString());
        }
        if (documentKind == 1)
            edits.replaceFirstFolded(QStringLiteral("<html>"), root);
        else
            edits.replaceFirstFolded(root, QStringLiteral("<html>"));
    }
    if (documentKind == 1)
        prompts().message(
            MsgKind::Information, QStringLiteral("Information"),
            translated(uiLanguage(), "DoctypeCommands",
                       QT_TRANSLATE_NOOP("DoctypeCommands", "Run code check (HTML menu) please.")),
            MsgButtons::Ok);
}
