/*
 * Takes script and style blocks out of a page and puts them back later, with small helpers that
 * pick out a tag or doctype and format a colour. ProtectBlocks and RestoreBlocks work as a pair:
 * the list one fills is what the other reads, and the number in each placeholder is an index into
 * it. Both calls therefore need the same kind and an unchanged list.
 */
#include "checks/MarkupRoutines.h"

#include "commands/SearchRoutines.h"
#include "commands/TextRewrite.h"
#include "shell/EditorBuffer.h"

namespace {

// Without its closing bracket, so that an opening with attributes is found too.
QString openingOf(BlockKind kind) {
    return kind == BlockKind::Script ? QStringLiteral("<script") : QStringLiteral("<style");
}
QString closingOf(BlockKind kind) {
    return kind == BlockKind::Script ? QStringLiteral("</script>") : QStringLiteral("</style>");
}
QLatin1String wordOf(BlockKind kind) {
    return kind == BlockKind::Script ? QLatin1String("script") : QLatin1String("style");
}

} // namespace

QString ExtractTag(QStringView text) {
    const qsizetype gt = text.indexOf(u'>');
    if (gt < 0) return QString();
    const qsizetype lt = text.indexOf(u'<');
    const qsizetype from = lt < 0 ? 0 : lt;
    // The first '>' may stand before the first '<': in "a > b < c" they are at 2 and 6, and the
    // result is empty.
    if (gt < from) return QString();
    return text.mid(from, gt - from + 1).toString();
}

QString DoctypeDeclaration(const EditorBuffer& buf, const QString& text) {
    const int d = FindIgnoreCase(buf, QStringLiteral("<!DOCTYPE"), text, 1);
    if (d <= 0) return QString();
    const int e = FindIgnoreCase(buf, QStringLiteral(">"), text, d);
    if (e <= 0) return QString();
    // Positions count from 1 here: a declaration from 1 to 15 is mid(0, 15).
    return text.mid(d - 1, e - d + 1);
}

QString ProtectBlocks(const QString& text, BlockKind kind, QStringList& blocks) {
    blocks.clear();
    if (text.isEmpty()) return text;
    const QString opening = openingOf(kind);
    const QString closing = closingOf(kind);
    const QString word = QLatin1String("<!--") + wordOf(kind);

    // One pass: the placeholder never contains the opening, so each next search starts
    // right after the block just cut out.
    QString out;
    qsizetype done = 0;
    for (;;) {
        const qsizetype o = indexOfAscii(text, opening, done, true);
        if (o < 0) break;
        const qsizetype c = indexOfAscii(text, closing, o + opening.size(), true);
        if (c < 0) {
            // An unclosed block stays in the text; its empty entry has no placeholder pointing to
            // it.
            blocks.append(QString());
            break;
        }
        const qsizetype e = c + closing.size();
        if (out.isEmpty()) out.reserve(text.size());
        out.append(QStringView(text).mid(done, o - done));
        out.append(word + QString::number(blocks.size()) + QLatin1String("-->"));
        blocks.append(text.mid(o, e - o));
        done = e;
    }
    if (done == 0) return text;
    out.append(QStringView(text).mid(done));
    return out;
}

QString RestoreBlocks(const QString& text, BlockKind kind, const QStringList& blocks, bool newLineBefore) {
    if (blocks.isEmpty()) return text;
    const QString word = QLatin1String("<!--") + wordOf(kind);
    QString out;
    qsizetype done = 0;
    qsizetype at = indexOfAscii(text, word, 0, true);
    while (at >= 0) {
        // A placeholder is the word, decimal digits and "-->"; anything else stays text.
        qsizetype d = at + word.size();
        while (d < text.size() && text.at(d).unicode() >= '0' && text.at(d).unicode() <= '9')
            ++d;
        bool ok = false;
        const qsizetype digits = d - (at + word.size());
        // At most nine digits, so the number fits an int.
        const int n =
            digits > 0 && digits < 10 ? QStringView(text).mid(at + word.size(), digits).toInt(&ok) : -1;
        // "<!--script01-->" is not the placeholder of entry 1.
        if (ok && QString::number(n).size() == digits && n < blocks.size() &&
            QStringView(text).mid(d, 3) == QLatin1String("-->")) {
            if (out.isEmpty()) out.reserve(text.size() * 2);
            out.append(QStringView(text).mid(done, at - done));
            if (newLineBefore) out.append(QLatin1String("\r\n"));
            out.append(blocks.at(n));
            done = d + 3;
            // The search goes on in the source text, so a block just put back is not itself
            // scanned for placeholders.
            at = indexOfAscii(text, word, done, true);
        } else {
            // done stays where it was, so the passed-over word is copied with the next piece or
            // the tail.
            at = indexOfAscii(text, word, at + 1, true);
        }
    }
    if (done == 0) return text;
    out.append(QStringView(text).mid(done));
    return out;
}

// Red is the lowest byte and the top byte is ignored: 0x00C08005 gives "#0580C0", the zero padding
// keeping each part two digits wide.
QString Color2HTML(int colourValue) {
    const unsigned v = unsigned(colourValue);
    const auto hex2 = [](unsigned b) { return QStringLiteral("%1").arg(b & 0xFF, 2, 16, QLatin1Char('0')); };
    return (QLatin1Char('#') + hex2(v) + hex2(v >> 8) + hex2(v >> 16)).toUpper();
}
