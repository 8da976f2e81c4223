/*
 * Searches, and on request replaces, a text in a list of files without disturbing their other
 * bytes. FindFilesSession::run passes each loaded file to SearchReplaceInFile, which reads and
 * decodes it, lets SearchReplaceText count or replace, and writes only after proving that the
 * unchanged text encodes back to the same bytes. Matches are found by findFrom for single,
 * replacing and listing searches alike. The session then splits its files into those with matches
 * and the rest, and failureReport turns the failures into a message.
 */
#include "sitetools/FindInFiles.h"

#include "commands/SearchRoutines.h"
#include "shell/FileAccess.h"
#include "shell/SafeWrite.h"
#include "shell/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace {

// hay and needle are already folded as the options ask; from is 0-based. The word test looks
// at the folded text, which has the same word characters as the original.
qsizetype findFrom(const QString& hay, const QString& needle, qsizetype from, bool wholeWord) {
    // Returns the 0-based position or -1. Whole word "cat" in "concat cat": position 3 is rejected
    // because "n" stands before it, the search goes on at 4 and finds 7, with a space before and
    // the text's end after.
    const qsizetype len = needle.size();
    qsizetype m = hay.indexOf(needle, from, Qt::CaseSensitive);
    while (wholeWord && m >= 0) {
        const bool before = m > 0 && isFindWordChar(hay.at(m - 1));
        const bool after = m + len < hay.size() && isFindWordChar(hay.at(m + len));
        if (!before && !after) break;
        // The next candidate may begin inside the rejected one ("a." in "xa.a.").
        m = hay.indexOf(needle, m + 1, Qt::CaseSensitive);
    }
    return m;
}

// The file's characters with its line ends exactly as they are, for files whose line ends
// the editor's decoding would even out.
QString decodeKeepingLineEnds(const QByteArray& bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        // Skips the three bytes of the byte order mark; the UTF-16 cases skip their two.
        return QString::fromUtf8(bytes.mid(3));
    case TextEncoding::Utf8NoBom:
        return QString::fromUtf8(bytes);
    case TextEncoding::Utf16LE: {
        QStringDecoder dec(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        return dec(bytes.mid(2));
    }
    case TextEncoding::Utf16BE: {
        QStringDecoder dec(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        return dec(bytes.mid(2));
    }
    case TextEncoding::Ansi:
        break;
    }
    return ansiToText(bytes);
}

bool fitsEncoding(const QString& s, TextEncoding encoding) {
    if (encoding != TextEncoding::Ansi) return true;
    // A character the ANSI code page lacks does not survive the way there and back, so the
    // comparison exposes it.
    return ansiToText(textToAnsi(s)) == s;
}

} // namespace

bool isFindWordChar(QChar c) {
    const char16_t u = c.unicode();
    // The first range runs on from "Z" to "a", so "_" and the square brackets count as word
    // characters too; letters outside ASCII do not.
    return (u >= 65 && u <= 122) || (u >= 48 && u <= 57);
}

// Positions are 1-based in p and in the result, and a p below 1 starts at the beginning. "abc" in
// "abcabc" from p 2 searches from index 1, finds index 3 and returns 4; -1 means no match or an
// empty argument.
int FindMatch(const QString& text, const QString& search, bool caseSensitive, bool wholeWord, int p) {
    if (search.isEmpty() || text.isEmpty()) return -1;
    const QString hay = caseSensitive ? text : asciiLower(text);
    const QString needle = caseSensitive ? search : asciiLower(search);
    const qsizetype m = findFrom(hay, needle, std::max(p, 1) - 1, wholeWord);
    return m < 0 ? -1 : int(m + 1);
}

// Returns the number of matches and changes text only when o.replace is set. Positions found in
// the folded copy are used on the original, so folding must keep the length.
int SearchReplaceText(QString& text, const FindFilesOptions& o) {
    if (o.search.isEmpty() || text.isEmpty()) return 0;
    // Folded once per text, so that a file with many matches is still one pass.
    const QString folded = o.caseSensitive ? QString() : asciiLower(text);
    const QString& hay = o.caseSensitive ? text : folded;
    const QString needle = o.caseSensitive ? o.search : asciiLower(o.search);
    const qsizetype len = needle.size();
    QString out;
    qsizetype copied = 0;
    qsizetype from = 0;
    int count = 0;
    for (;;) {
        const qsizetype m = findFrom(hay, needle, from, o.wholeWord);
        if (m < 0) break;
        ++count;
        if (o.replace) {
            if (out.isEmpty()) out.reserve(text.size() + 64);
            out += QStringView(text).mid(copied, m - copied);
            // Replacements go to out and are never searched themselves. "abab" with "ab" to "x":
            // matches at 0 and 2 build "xx", copied ends at 4 and the tail added below is empty.
            out += o.replacement;
            copied = m + len;
        }
        // Going on behind the match keeps matches from overlapping: "aa" is found once in "aaa".
        from = m + len;
        if (!o.all) break;
    }
    if (o.replace && count > 0) {
        out += QStringView(text).mid(copied);
        // hay may refer to text itself, so text is assigned only after the last search.
        text = out;
    }
    return count;
}

// Gives 1-based positions, stepping just as SearchReplaceText does, so the same options yield as
// many entries as it counts matches.
QList<int> FindAllMatches(const QString& text, const FindFilesOptions& o) {
    QList<int> found;
    if (o.search.isEmpty() || text.isEmpty()) return found;
    const QString folded = o.caseSensitive ? QString() : asciiLower(text);
    const QString& hay = o.caseSensitive ? text : folded;
    const QString needle = o.caseSensitive ? o.search : asciiLower(o.search);
    qsizetype from = 0;
    for (;;) {
        const qsizetype m = findFrom(hay, needle, from, o.wholeWord);
        if (m < 0) break;
        found << int(m + 1);
        from = m + needle.size();
        if (!o.all) break;
    }
    return found;
}

FileRun SearchReplaceInFile(const QString& path, const FindFilesOptions& o, int language) {
    FileRun r;
    // A FIFO among the pages would hold the whole run up; it is reported as unreadable instead.
    const FileRead read = readRegularFile(path, LargeFileLimit);
    if (read.result != FileRead::Ok) {
        r.outcome = FileOutcome::ReadFailed;
        r.reason = read.error;
        return r;
    }
    const QByteArray& bytes = read.bytes;

    DecodedText d = decodeDocument(bytes);
    // A separate copy, because d.text must stay unreplaced for the byte comparison below.
    QString text = d.text;
    const int count = SearchReplaceText(text, o);
    if (count == 0) return r;
    r.outcome = FileOutcome::Matched;
    r.matches = count;
    if (!o.replace) return r;

    // Only a text that gives back the very same bytes may be written: then nothing but the
    // replaced text differs on disk. Files with mixed line ends are taken as they are.
    FileFormat format = d.format;
    if (encodeDocument(d.text, format) != bytes) {
        format.lineEnds = LineEnds::CrLf; // CR LF writes the text's own line ends unchanged
        text = decodeKeepingLineEnds(bytes, format.encoding);
        if (encodeDocument(text, format) != bytes) {
            r = FileRun{FileOutcome::Unencodable, 0, false,
                        language == 0
                            ? QStringLiteral("lässt sich in ihrer Kodierung nicht Byte für Byte "
                                             "zurückschreiben")
                            : QStringLiteral("cannot be written back byte for byte in its encoding")};
            return r;
        }
        // The first pass changed the evened-out copy, which is given up here. The raw text needs
        // its own pass, and its count replaces the earlier one.
        r.matches = SearchReplaceText(text, o);
    }
    // The rest of the text has already proved that it encodes unchanged, so the replacement alone
    // is tested.
    if (!fitsEncoding(o.replacement, format.encoding)) {
        r = FileRun{FileOutcome::Unencodable, 0, false,
                    language == 0
                        ? QStringLiteral("der Ersetzungstext passt nicht in die Kodierung der Datei")
                        : QStringLiteral("the replacement text cannot be stored in the file's encoding")};
        return r;
    }
    QString error;
    if (!writeFileAtomically(path, encodeDocument(text, format), &error)) {
        r = FileRun{FileOutcome::WriteFailed, 0, false, error};
        return r;
    }
    r.written = true;
    return r;
}

QString listNameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

void FindFilesSession::clear() {
    m_loaded.clear();
    m_search.clear();
    m_result.clear();
}

// Starts a new session: empty paths are dropped and a repeated one counts once, in the order
// given.
void FindFilesSession::load(const QStringList& paths) {
    clear();
    QSet<QString> seen;
    for (const QString& p : paths) {
        if (p.isEmpty() || seen.contains(p)) continue;
        seen.insert(p);
        m_loaded << p;
    }
    m_search = m_loaded;
}

void FindFilesSession::removeFromSearchList(QList<int> rows) {
    // Working from the highest row down keeps the lower row numbers valid. Rows 1, 3, 1 become 3,
    // 1; a repeated row would otherwise take out the neighbour that moved up.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows) {
        if (row < 0 || row >= m_search.size()) continue;
        // The path leaves m_loaded as well, since that is the list run goes through.
        m_loaded.removeOne(m_search.takeAt(row));
    }
}

void FindFilesSession::backToSearchList() {
    m_search += m_result;
    m_result.clear();
}

// Goes through m_loaded, so files put in the result list by an earlier run are searched again.
// Both lists keep the load order, and a file that failed goes to the rest as well as to the
// failures.
FindFilesSession::Summary FindFilesSession::run(const FindFilesOptions& o, int language,
                                                const std::function<void(int)>& progress) {
    Summary s;
    QStringList found, rest;
    for (int i = 0; i < m_loaded.size(); ++i) {
        const QString& path = m_loaded.at(i);
        const FileRun r = SearchReplaceInFile(path, o, language);
        if (r.outcome == FileOutcome::Matched) {
            found << path;
            s.totalMatches += r.matches;
            if (r.written) s.written << path;
        } else {
            rest << path;
            if (r.outcome != FileOutcome::NoMatch) s.failures << Failure{path, r.reason};
        }
        // Reports the number of files done, from 1 up, whatever their outcome.
        if (progress) progress(i + 1);
    }
    // Replaced only after the last file, so both lists show the earlier state while progress is
    // called.
    m_result = found;
    m_search = rest;
    return s;
}

QString failureReport(const QList<FindFilesSession::Failure>& failures, int language) {
    QString text = language == 0
                       ? QStringLiteral("Diese Dateien konnten nicht gelesen oder geschrieben werden und "
                                        "sind unverändert:")
                       : QStringLiteral("These files could not be read or written and were left unchanged:");
    for (const FindFilesSession::Failure& f : failures)
        text += QLatin1Char('\n') + f.path + QLatin1String(": ") + f.reason;
    return text;
}
