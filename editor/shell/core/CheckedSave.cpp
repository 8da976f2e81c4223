/*
 * Builds the messages around text that a file's encoding cannot carry in full, and asks the user
 * how to go on. For writing, the first unencodable character is located and described, and an
 * empty description means there is nothing to ask. For reading, the buffer remembers whether its
 * bytes decoded and what the user chose, so the answer outlasts a single save. Both questions
 * return false when the save must not go ahead.
 */
#include "shell/core/CheckedSave.h"

#include "Translations.h"

#include "BuildSettings.h"
#include "shell/core/Prompts.h"
#include "shell/core/TextCodec.h"
#include "shell/core/UiMessages.h"

#include <QFileInfo>

QString encodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8NoBom:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16LENoBom:
        return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16BE:
    case TextEncoding::Utf16BENoBom:
        return QStringLiteral("UTF-16 BE");
    // Leaves the switch for the return below, which adds the code page set at build time.
    case TextEncoding::Ansi:
        break;
    }
    return QStringLiteral("ANSI (%1)").arg(QString::fromLatin1(TW_ANSI_CODEPAGE));
}

QString lossyEncodingQuestion(const QString& text, TextEncoding encoding) {
    const qsizetype at = firstUnencodable(text, encoding);
    if (at < 0) return QString();
    const int line = int(QStringView(text).left(at).count(QLatin1String("\r\n"))) + 1;
    const char16_t c = text.at(at).unicode();
    // A character beyond U+FFFF takes two UTF-16 units, and both are needed to show it and to
    // compute its code.
    const bool pair = QChar::isHighSurrogate(c) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(c, text.at(at + 1).unicode()) : c;
    const bool half = !pair && QChar::isSurrogate(c);
    // A half surrogate pair cannot be shown; its code says what it is.
    const QString shown = half ? QString() : text.mid(at, pair ? 2 : 1);
    // Pads to at least four hex digits: 0xE9 becomes U+00E9, while 0x1F600 keeps its five.
    const QString codeText = QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
    const QString what =
        shown.isEmpty() ? codeText : QStringLiteral("\u201E%1\u201C (%2)").arg(shown, codeText);
    return translated(uiLanguage(), "CheckedSave",
                      QT_TRANSLATE_NOOP("CheckedSave",
                                        "The text holds characters that %1 cannot store, the first is %2 in "
                                        "line %3. They would be saved as \"?\".\n\nSave anyway?"))
        .arg(encodingName(encoding), what)
        .arg(line);
}

bool confirmLossyEncoding(const QString& text, TextEncoding encoding) {
    const QString question = lossyEncodingQuestion(text, encoding);
    // No question means no loss, so the save goes on without a box.
    if (question.isEmpty()) return true;
    return prompts().message(MsgKind::Warning, QStringLiteral("Tagwright"), question, MsgButtons::YesNo) ==
           MsgAnswer::Yes;
}

QString undecodedNotice(TextEncoding encoding) {
    return translated(uiLanguage(), "CheckedSave",
                      QT_TRANSLATE_NOOP("CheckedSave", "Not every byte could be read as %1 (�)"))
        .arg(encodingName(encoding));
}

QString mixedLineEndsNotice(LineEnds style) {
    const QString name = style == LineEnds::Lf   ? QStringLiteral("LF")
                         : style == LineEnds::Cr ? QStringLiteral("CR")
                                                 : QStringLiteral("CR LF");
    return translated(uiLanguage(), "CheckedSave",
                      QT_TRANSLATE_NOOP("CheckedSave", "Mixed line ends: kept as they are, edited lines get %1"))
        .arg(name);
}

bool askUndecodedSave(EditorBuffer& buf, const QString& path) {
    // A choice made earlier lets later saves pass without asking.
    if (buf.decodedCleanly() || buf.undecodedSave() != EditorBuffer::UndecodedSave::NotAsked) return true;
    const QString name = QFileInfo(path).fileName();
    const QString enc = encodingName(buf.fileFormat().encoding);
    // Both values go into one arg() call, so a file name that itself contains "%2" is not taken
    // for a placeholder.
    const QString text =
        translated(uiLanguage(), "CheckedSave",
                   QT_TRANSLATE_NOOP("CheckedSave",
                                     "Some bytes of %1 could not be read as %2; they are shown as �.\n\n"
                                     "Yes: keep the original bytes where the text was not changed.\n"
                                     "No: save with the replacement characters.\n"
                                     "Cancel: do not save."))
            .arg(name, enc);
    switch (prompts().message(MsgKind::Confirmation, QStringLiteral("Tagwright"), text,
                              MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes:
        buf.setUndecodedSave(EditorBuffer::UndecodedSave::KeepOriginal);
        return true;
    case MsgAnswer::No:
        buf.setUndecodedSave(EditorBuffer::UndecodedSave::WriteReplacements);
        return true;
    // Cancel records nothing in the buffer, so the next save asks again.
    default:
        return false;
    }
}
