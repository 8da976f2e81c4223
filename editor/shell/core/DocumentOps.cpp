#include "shell/core/DocumentOps.h"

#include "shell/core/CheckedSave.h"
#include "shell/core/FileAccess.h"
#include "shell/core/Prompts.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/TextCodec.h"
#include "shell/core/UiMessages.h"
#include "shell/core/TextFileHelpers.h"
#include "text/SearchRoutines.h"
#include "text/TextRewrite.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Index of the extension's dot within the path, or -1. Only the file-name part counts, so a
// dot in a folder name is no extension.
qsizetype extensionDot(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > slash ? dot : -1;
}

} // namespace

bool declaresUtf8(const QString& text) {
    // ASCII-only folding: the markers are ASCII, and no other character can turn into one. The
    // letters are folded as they are compared, so that a large page is not copied for it.
    return indexOfAscii(text, u"charset=utf-8", 0, true) >= 0 ||
           indexOfAscii(text, u"encoding=\"utf-8\"", 0, true) >= 0 ||
           indexOfAscii(text, u"encoding=utf-8", 0, true) >= 0;
}

void updateGeneratorMeta(EditorBuffer& buf) {
    QString text = buf.text();
    updateGeneratorMeta(buf, text);
}

void updateGeneratorMeta(EditorBuffer& buf, QString& text) {
    const QString tag = QString::fromLatin1(GeneratorTag);
    const auto replace = [&](qsizetype start, qsizetype length, const QString& with) {
        buf.replaceRange(int(start), int(length), with);
        text.replace(start, length, with);
    };
    // Searched with the ASCII letters folded in place: a large document is not copied for it.
    // The tag goes in where it stands, so that a save leaves the caret, the view and the undo
    // history as they were; a tag that is already right, or a page without a head, gets no edit.
    qsizetype p = indexOfAscii(text, u"<meta name=generator", 0, true);
    if (p < 0) p = indexOfAscii(text, u"<meta name=\"generator", 0, true);
    if (p >= 0) {
        const qsizetype q = text.indexOf(u'>', p);
        if (q < 0) return;
        if (QStringView(text).mid(p, q - p + 1) != tag) replace(p, q - p + 1, tag);
        return;
    }
    const qsizetype head = indexOfAscii(text, u"</head>", 0, true);
    if (head >= 0) replace(head, 7, tag + QLatin1String("\r\n</head>"));
}

qsizetype putGeneratorMeta(QString& text) {
    const QString tag = QString::fromLatin1(GeneratorTag);
    qsizetype p = indexOfAscii(text, u"<meta name=generator", 0, true);
    if (p < 0) p = indexOfAscii(text, u"<meta name=\"generator", 0, true);
    if (p >= 0) {
        const qsizetype q = text.indexOf(u'>', p);
        if (q < 0) return -1;
        text.replace(p, q - p + 1, tag);
        return p + tag.size();
    }
    const qsizetype head = indexOfAscii(text, u"</head>", 0, true);
    if (head >= 0) text.replace(head, 7, tag + QLatin1String("\r\n</head>"));
    return -1;
}

QString removeContentEditable(const QString& text, bool firstOnly) {
    static const QLatin1String marker("contenteditable=\"true\"");
    QString t = text;
    if (firstOnly) {
        const qsizetype i = t.indexOf(marker, 0, Qt::CaseInsensitive);
        if (i >= 0) t.remove(i, marker.size());
        return t;
    }
    return t.remove(marker, Qt::CaseInsensitive);
}

Highlighter highlighterForPath(const QString& path) {
    const qsizetype dot = extensionDot(path);
    const QString ext = dot < 0 ? QString() : asciiLower(path.mid(dot));
    if (ext == QLatin1String(".css")) return Highlighter::Css;
    if (ext == QLatin1String(".js")) return Highlighter::JavaScript;
    if (ext == QLatin1String(".xml")) return Highlighter::Xml;
    if (ext == QLatin1String(".php")) return Highlighter::Php;
    return Highlighter::Html;
}

QString backupPathFor(const QString& path) {
    const qsizetype dot = extensionDot(path);
    return (dot < 0 ? path : path.left(dot)) + QLatin1String(".BAK");
}

BackupResult makeBackupCopy(const QString& openedPath) {
    if (openedPath.isEmpty() || openedPath == QLatin1String("untitled")) return BackupResult::Skipped;
    const QString backup = backupPathFor(openedPath);
    // QFileInfo::exists is false for a dangling link, which QFile::copy would then follow.
    if (QFileInfo::exists(backup) || QFileInfo(backup).isSymLink()) return BackupResult::AlreadyThere;
    // Only a regular file has a copy to make; copying a FIFO would wait and leave an empty backup.
    if (fileKindOf(openedPath) != FileKind::Regular) return BackupResult::Failed;
    return copyToNewFile(openedPath, backup) ? BackupResult::Created : BackupResult::Failed;
}

bool saveAsPlainText(const EditorBuffer& buf, const QString& path, QString* error) {
    const QString text = buf.text();
    const QString content = text.isEmpty() ? text : text + QLatin1String("\r\n");
    return writeTextFile(content, path, WriteEncoding::Ansi, false, error);
}

bool saveWithEncoding(EditorBuffer& buf, const QString& path, const QString& encodingName) {
    return saveWithEncoding(buf, buf.text(), path, encodingName);
}

bool saveWithEncoding(EditorBuffer& buf, const QString& text, const QString& path,
                      const QString& encodingName) {
    if (documentIsBlank(text)) return false;
    TextEncoding enc;
    if (encodingName == QLatin1String("UTF-8"))
        enc = TextEncoding::Utf8;
    else if (encodingName == QLatin1String("ASCII"))
        enc = TextEncoding::Ansi;
    else
        return false;
    if (!confirmLossyEncoding(text, enc)) return false;
    // A page loaded with LF line ends goes back to its file with LF ends, and one whose lines
    // mix styles keeps each untouched line's own. Bytes that did not decode are not kept here:
    // this save writes the text as the encoding names it.
    const FileFormat format{enc, buf.fileFormat().lineEnds};
    QString error;
    if (buf.decodedCleanly()) {
        // Written over the document's own file, this is the version the document knows from
        // now on; a copy elsewhere leaves that alone.
        if (!buf.saveLinesAs(path, format, text, &error)) {
            prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), withReason(uiMessage(24) + path, error));
            return false;
        }
        buf.setModified(false);
        return true;
    }
    const QByteArray bytes = encodeDocument(text, format);
    if (!writeFileAtomically(path, bytes, &error)) {
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), withReason(uiMessage(24) + path, error));
        return false;
    }
    if (buf.diskIdentity().path == path) buf.setDiskIdentity(diskIdentityOf(path, bytes));
    buf.setModified(false);
    return true;
}

bool documentIsBlank(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 32) return false;
    return true;
}
