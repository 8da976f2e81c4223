#include "shell/core/TextFileHelpers.h"

#include "shell/core/FileAccess.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/TextCodec.h"

#include <QFile>

namespace {

bool isHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

} // namespace

int htmlColorToColor(const QString& text) {
    QString s = text.trimmed();
    if (s.isEmpty()) return -1;
    if (s.startsWith(u'#')) s.remove(0, 1);
    // Blue, green, red: the settings and the highlighter keep red in the low byte.
    const QString digits = s.mid(4, 2) + s.mid(2, 2) + s.mid(0, 2);
    if (digits.isEmpty()) return -1;
    for (QChar c : digits)
        if (!isHexDigit(c)) return -1;
    bool ok = false;
    const int value = digits.toInt(&ok, 16);
    return ok ? value : -1;
}

QString fieldOfList(const QString& text, int n) {
    if (n < 0) return QString();
    const QStringList fields = text.split(u';');
    return n < fields.size() ? fields.at(n).trimmed() : QString();
}

void splitDelimited(QChar delim, const QString& text, QStringList& list) {
    list.clear();
    if (text.isEmpty()) return;
    list = text.split(delim);
}

int firstCharCode(const QString& text) {
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

qint64 readableFileSize(const QString& path, bool* ok) {
    // Only a regular file has a size to show; opening a FIFO would wait for a writer.
    if (fileKindOf(path) != FileKind::Regular) {
        if (ok) *ok = false;
        return 0;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (ok) *ok = false;
        return 0;
    }
    if (ok) *ok = true;
    const qint64 size = f.size();
    return size < 0 ? 0 : size;
}

QString stripBlanks(const QString& text) {
    QString s = text;
    s.remove(QLatin1String("\r\n"));
    s.remove(u'\t');
    s.remove(QLatin1String("kqo"), Qt::CaseInsensitive);
    s.remove(u' ');
    return s;
}

QString printableOnly(const QString& text) {
    const QString stripped = stripBlanks(text);
    QString out;
    out.reserve(stripped.size());
    // Everything outside 33..126 would become a space and then be dropped with the others.
    for (QChar c : stripped)
        if (c.unicode() >= 33 && c.unicode() <= 126) out += c;
    return out;
}

bool looksEnciphered(const QString& text) {
    const QString a = printableOnly(text);
    const QString b = stripBlanks(text);
    if (a == b) return false;
    if (a.isEmpty()) return true;
    // round(|b| / 1.4) = round(5|b| / 7); a seventh never ends in exactly one half, so the
    // integer form rounds as the floating-point one does.
    const qint64 expected = (10 * qint64(b.size()) + 7) / 14;
    return expected > a.size();
}

bool writeTextFile(const QString& text, const QString& path, WriteEncoding enc, bool writeMark,
                   QString* error) {
    QByteArray bytes;
    if (enc == WriteEncoding::Utf8) {
        if (writeMark) bytes = QByteArray("\xEF\xBB\xBF");
        bytes += textToUtf8(text);
    } else {
        bytes = textToAnsi(text);
    }
    return writeFileAtomically(path, bytes, error);
}
