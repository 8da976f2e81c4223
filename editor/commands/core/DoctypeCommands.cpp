#include "commands/core/DoctypeCommands.h"

#include "Translations.h"

#include "commands/core/DocTypes.h"
#include "shell/core/BufferRoutines.h"
#include "shell/core/EditorBuffer.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
#include "text/SearchRoutines.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Replaces the first occurrence of pattern, 'A'..'Z' folded; true when there was one.
bool replaceFirstFolded(QString& text, const QString& pattern, const QString& replacement) {
    const qsizetype i = asciiLower(text).indexOf(asciiLower(pattern));
    if (i < 0) return false;
    text.replace(i, pattern.size(), replacement);
    return true;
}

// 1-based start and end of the declaration in text, or false.
bool findDeclaration(const EditorBuffer& buf, const QString& text, int& p, int& q) {
    p = findIgnoreCase(buf, QStringLiteral("<!DOCTYPE"), text, 1);
    if (p <= 0) return false;
    q = findIgnoreCase(buf, QStringLiteral(">"), text, p);
    return q > 0;
}

} // namespace

QString compatibilityMetaTag() {
    return QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">");
}

QString xhtmlRootTag() {
    return QStringLiteral("<html xmlns=\"") + QLatin1String(XhtmlNamespace) + QStringLiteral("\">");
}

void removeDoctype(EditorBuffer& buf) {
    QString text = buf.text();
    int p = 0, q = 0;
    if (!findDeclaration(buf, asciiUpper(text), p, q)) return;
    text.remove(p - 1, q - p + 1);
    buf.setText(trimBlanks(text));
}

void applyDocumentType(EditorBuffer& buf, int documentKind, int doctypeCode) {
    removeDoctype(buf);
    QString t = doctypeText(doctypeCode) + CrLf + buf.text();
    const QString meta = compatibilityMetaTag();
    const QString root = xhtmlRootTag();
    if (documentKind == 2) {
        replaceFirstFolded(t, QStringLiteral("<head>"), QStringLiteral("<HEAD>") + CrLf + meta + CrLf);
        replaceFirstFolded(t, root, QStringLiteral("<html>"));
    } else {
        replaceFirstFolded(t, meta, QString());
    }
    if (documentKind == 1) {
        replaceFirstFolded(t, QStringLiteral("<html>"), root);
        buf.setText(t);
        prompts().message(
            MsgKind::Information, QStringLiteral("Information"),
            translated(uiLanguage(), "DoctypeCommands",
                       QT_TRANSLATE_NOOP("DoctypeCommands", "Run code check (HTML menu) please.")),
            MsgButtons::Ok);
        return;
    }
    replaceFirstFolded(t, root, QStringLiteral("<html>"));
    buf.setText(t);
}
