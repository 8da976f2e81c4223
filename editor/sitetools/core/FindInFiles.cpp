#include "sitetools/core/FindInFiles.h"

#include "shell/core/FileAccess.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/TextCodec.h"
#include "text/SearchRoutines.h"

#include "Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A text of find in files in `language`; lupdate finds each by its QT_TRANSLATE_NOOP.
QString findFilesText(int language, const char* source) {
    return translated(language, "FindInFiles", source);
}

// hay and needle are already folded as the options ask; from is 0-based. The word test looks
// at the folded text, which has the same word characters as the original.
qsizetype findFrom(const QString& hay, const QString& needle, qsizetype from, bool wholeWord) {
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
    case TextEncoding::Utf16LENoBom:
        return QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless)(bytes);
    case TextEncoding::Utf16BENoBom:
        return QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless)(bytes);
    case TextEncoding::Ansi:
        break;
    }
    return ansiToText(bytes);
}

bool fitsEncoding(const QString& s, TextEncoding encoding) {
    if (encoding != TextEncoding::Ansi) return true;
    return ansiToText(textToAnsi(s)) == s;
}

bool isWordByte(unsigned char b) {
    return (b >= 65 && b <= 122) || (b >= 48 && b <= 57);
}

void foldAsciiBytes(char* p, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c - unsigned('A') < 26u) p[i] = char(c | 0x20);
    }
}

// The code page is taken byte for byte: every byte is one character, ASCII stays ASCII and
// nothing else becomes ASCII. Then a word test on the bytes is the word test on the text.
bool ansiIsOneBytePerCharacter() {
    static const bool single = [] {
        for (int b = 0; b < 256; ++b) {
            const QString c = ansiToText(QByteArray(1, char(b)));
            if (c.size() != 1 || (b < 128) != (c.at(0).unicode() < 128)) return false;
            if (b < 128 && c.at(0).unicode() != b) return false;
        }
        return true;
    }();
    return single;
}

// The search text as the bytes of each encoding a file may be in, prepared once per run.
struct ByteNeedles {
    bool decodeEveryFile = false; // the bytes cannot tell; every file is decoded
    bool caseSensitive = false;
    bool wholeWord = false;
    bool wordTestOnAnsiBytes = false;
    QByteArray utf8;
    QByteArray ansi; // empty when the code page cannot hold the text (or it equals utf8)
    QByteArray utf16le, utf16be;
    // The text is ASCII and the code page one byte per character: in a file of one-byte
    // encoding the matches in the bytes are the matches in the text, one for one.
    bool countableInBytes = false;
    // Files the editor would not open as text are decoded too, so that they can be refused.
    bool keepNonText = false;
};

QByteArray utf16Bytes(const QString& s, bool bigEndian) {
    QByteArray b;
    b.reserve(s.size() * 2);
    for (QChar c : s) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        b += bigEndian ? hi : lo;
        b += bigEndian ? lo : hi;
    }
    return b;
}

ByteNeedles byteNeedlesFor(const FindFilesOptions& o) {
    ByteNeedles n;
    n.caseSensitive = o.caseSensitive;
    n.wholeWord = o.wholeWord;
    const QString s = o.caseSensitive ? o.search : asciiLower(o.search);
    // Line ends are evened out by the decoding, a mark at the start of a text is dropped by it
    // and broken bytes come out as U+FFFD: none of them has one fixed form in the bytes.
    if (s.isEmpty() || s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) ||
        s.contains(QChar(0xFEFF)) || s.contains(QChar(QChar::ReplacementCharacter)) ||
        !QStringView(s).isValidUtf16()) {
        n.decodeEveryFile = true;
        return n;
    }
    n.utf8 = s.toUtf8();
    if (!ansiIsOneBytePerCharacter()) {
        // A code page of several bytes per character: only its own decoding can tell.
        n.decodeEveryFile = true;
        return n;
    }
    n.wordTestOnAnsiBytes = true;
    n.countableInBytes = std::all_of(n.utf8.cbegin(), n.utf8.cend(), [](char c) { return uchar(c) < 0x80; });
    const QByteArray ansi = textToAnsi(s);
    if (ansi != n.utf8 && ansiToText(ansi) == s) n.ansi = ansi;
    n.utf16le = utf16Bytes(s, false);
    n.utf16be = utf16Bytes(s, true);
    if (!o.caseSensitive) {
        foldAsciiBytes(n.utf16le.data(), n.utf16le.size());
        foldAsciiBytes(n.utf16be.data(), n.utf16be.size());
    }
    return n;
}

// Reads a file piece by piece and looks for the needles in its bytes; a match may straddle two
// pieces, and the word test sees the bytes on both sides of it.
class ByteScanner {
public:
    explicit ByteScanner(qsizetype chunkSize) : m_chunk(std::max<qsizetype>(chunkSize, 1)) {}

    // False only when the file was read to its end without a possible match.
    bool mayMatch(const QString& path, const ByteNeedles& n) { return check(path, n, nullptr) != NoMatch; }

    enum Verdict { NoMatch, MayMatch, Counted };
    // With count, the matches are counted in the bytes where they are those of the text (all
    // of them, or the first only when all is off): then the verdict is Counted. Otherwise, and
    // when the file cannot be read here, MayMatch says the file has to be decoded.
    Verdict check(const QString& path, const ByteNeedles& n, int* count, bool all = true) {
        if (n.decodeEveryFile) return MayMatch;
        const QByteArray name = QFile::encodeName(path);
        // Not blocking: a FIFO among the files must not wait for a writer here.
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) return MayMatch; // the decoding run words the failure
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (n.keepNonText && st.st_size > LargeFileLimit)) {
            ::close(fd);
            return MayMatch;
        }
        m_all = all;
        const Verdict r = scan(fd, n, count);
        ::close(fd);
        return r;
    }

private:
    struct Needle {
        const QByteArray* bytes;
        bool wordTest;
    };

    Verdict scan(int fd, const ByteNeedles& n, int* count) {
        qsizetype longest = std::max({n.utf8.size(), n.ansi.size(), n.utf16le.size()});
        m_buf.resize(size_t(m_chunk + longest + 4));
        qsizetype have = 0;
        bool eof = false;
        // The byte-order mark decides the encoding; a short piece may not hold all of it yet.
        while (have < 3 && !eof) {
            const int got = readMore(fd, have, eof);
            if (got < 0) return MayMatch;
        }
        Needle needles[2] = {{nullptr, false}, {nullptr, false}};
        int kinds = 0;
        const char* b = m_buf.data();
        qsizetype start = 0;
        bool oneByte = true;
        if (have >= 2 && b[0] == '\xFF' && b[1] == '\xFE') {
            needles[kinds++] = {&n.utf16le, false};
            oneByte = false;
        } else if (have >= 2 && b[0] == '\xFE' && b[1] == '\xFF') {
            needles[kinds++] = {&n.utf16be, false};
            oneByte = false;
        } else if (have >= 3 && std::memcmp(b, "\xEF\xBB\xBF", 3) == 0) {
            needles[kinds++] = {&n.utf8, n.wholeWord};
            start = 3;
        } else {
            needles[kinds++] = {&n.utf8, n.wholeWord};
            if (!n.ansi.isEmpty()) needles[kinds++] = {&n.ansi, n.wholeWord && n.wordTestOnAnsiBytes};
        }
        // NUL characters are NUL bytes in a one-byte encoding; UTF-16 is left to the decoding.
        auto holdsNul = [this](qsizetype from, qsizetype to) {
            return std::memchr(m_buf.data() + from, 0, size_t(to - from)) != nullptr;
        };
        if (n.keepNonText && (!oneByte || holdsNul(0, have))) return MayMatch;
        int* counted = count && oneByte && n.countableInBytes ? count : nullptr;
        if (counted) *counted = 0;
        if (!n.caseSensitive) foldAsciiBytes(m_buf.data(), have);

        qsizetype scanFrom = start;
        for (;;) {
            qsizetype next = scanFrom;
            if (counted) {
                next = findIn(needles[0], have, scanFrom, eof, counted);
                if (*counted > 0 && !m_all) return Counted;
            } else {
                for (int i = 0; i < kinds; ++i)
                    if (findIn(needles[i], have, scanFrom, eof, nullptr) < 0) return MayMatch;
            }
            if (eof) return counted ? (*counted > 0 ? Counted : NoMatch) : NoMatch;
            // Matches beginning this close to the end were not looked at yet: keep their bytes
            // and the one before them for the word test.
            const qsizetype nextStart = counted ? next : std::max(scanFrom, have - longest);
            const qsizetype keep = std::max<qsizetype>(0, nextStart - 1);
            if (keep > 0) {
                std::memmove(m_buf.data(), m_buf.data() + keep, size_t(have - keep));
                have -= keep;
            }
            scanFrom = nextStart - keep;
            const qsizetype before = have;
            if (readMore(fd, have, eof) < 0) return MayMatch;
            if (n.keepNonText && holdsNul(before, have)) return MayMatch;
            if (!n.caseSensitive) foldAsciiBytes(m_buf.data() + before, have - before);
        }
    }

    // Reads up to one piece behind the bytes held; -1 on a read error.
    int readMore(int fd, qsizetype& have, bool& eof) {
        for (;;) {
            const ssize_t got = ::read(fd, m_buf.data() + have, size_t(m_chunk));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return -1;
            if (got == 0) eof = true;
            have += got;
            return int(got > 0);
        }
    }

    // Looks for matches beginning at scanFrom or later whose last byte and following byte are
    // held (or the file ends there). Without count: -1 at the first match. With count: counts
    // them as the text search does (the next one after the end of a match, the next candidate
    // one byte after one the word test refused) and gives where the next piece goes on.
    qsizetype findIn(const Needle& needle, qsizetype have, qsizetype scanFrom, bool eof, int* count) const {
        const QByteArray& nb = *needle.bytes;
        const qsizetype len = nb.size();
        const qsizetype end = eof ? have : have - 1; // a match must end before end
        const char* b = m_buf.data();
        qsizetype pos = scanFrom;
        while (end - pos >= len) {
            const void* hit = memmem(b + pos, size_t(end - pos), nb.constData(), size_t(len));
            if (!hit) break;
            const qsizetype m = static_cast<const char*>(hit) - b;
            const bool accepted = !needle.wordTest || !((m > 0 && isWordByte(uchar(b[m - 1]))) ||
                                                        (m + len < have && isWordByte(uchar(b[m + len]))));
            if (!accepted) {
                pos = m + 1;
                continue;
            }
            if (!count) return -1;
            ++*count;
            if (!m_all) return m + len;
            pos = m + len;
        }
        return std::max(pos, end - len + 1);
    }

    qsizetype m_chunk;
    std::vector<char> m_buf;
    bool m_all = true;
};

// For a file whose matches the bytes counted (one byte per character, an ASCII search text):
// the lines of the matches, found in the bytes. Only when every such line is ASCII, whose
// bytes are its characters in any of those encodings; false otherwise (or when the file
// cannot be read), and the caller decodes the file.
bool linesFromBytes(const QString& path, const ByteNeedles& n, bool all, FileRun& r) {
    const FileRead read = readRegularFile(path, LargeFileLimit);
    if (read.result != FileRead::Ok) return false;
    QByteArray hay = read.bytes;
    const qsizetype start = hay.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (!n.caseSensitive) foldAsciiBytes(hay.data(), hay.size());
    const char* b = hay.constData();
    const qsizetype size = hay.size();
    const QByteArray& needle = n.utf8;
    const qsizetype len = needle.size();
    QList<FoundLine> lines;
    int line = 1;
    qsizetype lineStart = start;
    qsizetype at = start; // line ends before it are counted
    qsizetype pos = start;
    while (size - pos >= len) {
        const void* hit = memmem(b + pos, size_t(size - pos), needle.constData(), size_t(len));
        if (!hit) break;
        const qsizetype m = static_cast<const char*>(hit) - b;
        if (n.wholeWord && ((m > start && isWordByte(uchar(b[m - 1]))) ||
                            (m + len < size && isWordByte(uchar(b[m + len]))))) {
            pos = m + 1;
            continue;
        }
        for (; at < m; ++at) {
            if (b[at] == '\n' || (b[at] == '\r' && (at + 1 >= size || b[at + 1] != '\n'))) {
                ++line;
                lineStart = at + 1;
            }
        }
        qsizetype lineEnd = m;
        while (lineEnd < size && b[lineEnd] != '\n' && b[lineEnd] != '\r')
            ++lineEnd;
        const char* raw = read.bytes.constData() + lineStart;
        if (std::any_of(raw, raw + (lineEnd - lineStart), [](char c) { return uchar(c) >= 0x80; }))
            return false;
        FoundLine found =
            foundLinesOf(QString::fromLatin1(raw, lineEnd - lineStart), {m - lineStart}).first();
        found.line = line;
        lines.append(found);
        pos = m + len;
        if (!all) break;
    }
    if (lines.size() != r.matches) return false; // the two counts must tell the same
    r.lines = lines;
    return true;
}

// A file's identity on disk, so that two loaded paths of one file are not replaced in at once.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool known = false;
};

FileIdentity identityOf(const QString& path) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_dev, st.st_ino, true};
}

// How a run hands out its files to the threads.
struct RunPlan {
    const std::atomic<bool>* cancel = nullptr; // when set, files not yet begun are not worked on
    // Each thread starts in a part of the list of its own. Files next to each other mostly
    // share a folder, and a folder takes one new name at a time: threads that write side by
    // side wait for each other's creates and renames.
    bool spread = false;
    // Called on the calling thread with 1 up to the number of files worked on, as they are done
    // in whatever order.
    std::function<void(int)> counted;
};

// Runs work(scanner, k) for every k in `parallel` on every core, each thread with a scanner
// of its own, then for every k in `after` one after the other, on the calling thread. The
// calling thread calls finished(k) for k = 0 up to total - 1, each as soon as that k and all
// before it are done; a k in neither list counts as done. A cancelled file counts as done.
template <typename Work>
void runInOrder(int total, const std::vector<int>& parallel, const std::vector<int>& after, Work work,
                const std::function<void(int)>& finished, const RunPlan& plan = {}) {
    auto cancelled = [&plan] { return plan.cancel && plan.cancel->load(std::memory_order_relaxed); };
    if (total <= 0) return;
    std::vector<char> done(size_t(total), 1);
    for (int k : parallel)
        done[size_t(k)] = 0;
    for (int k : after)
        done[size_t(k)] = 0;
    std::mutex lock;
    std::condition_variable changed;
    size_t left = parallel.size(); // of the parallel ones
    int completed = 0;             // of both rounds
    std::atomic<size_t> next{0};
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t workers = std::min<size_t>(cores, parallel.size());
    // With spread, the j-th file handed out is file `step` of part j % workers.
    std::vector<size_t> order;
    if (plan.spread && workers > 1) {
        const size_t n = parallel.size();
        const size_t part = (n + workers - 1) / workers;
        order.reserve(n);
        for (size_t step = 0; step < part; ++step)
            for (size_t w = 0; w < workers; ++w)
                if (w * part + step < n) order.push_back(w * part + step);
    }
    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (size_t w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            ByteScanner scanner(256 * 1024);
            for (size_t j; (j = next.fetch_add(1)) < parallel.size();) {
                const int k = parallel[order.empty() ? j : order[j]];
                if (!cancelled()) work(scanner, k);
                const std::lock_guard<std::mutex> g(lock);
                done[size_t(k)] = 1;
                --left;
                ++completed;
                changed.notify_one();
            }
        });
    int told = 0;
    int reported = 0;
    auto tellDone = [&] {
        for (;;) {
            int upTo = 0;
            bool inOrder = false;
            {
                std::unique_lock<std::mutex> g(lock);
                // A file of the second round cannot be done before the first round is over.
                changed.wait(g, [&] {
                    return told >= total || done[size_t(told)] || left == 0 || completed > reported;
                });
                upTo = completed;
                inOrder = told < total && done[size_t(told)];
                if (!inOrder && upTo <= reported) return;
            }
            while (reported < upTo) {
                ++reported;
                if (plan.counted) plan.counted(reported);
            }
            if (inOrder) {
                if (finished) finished(told);
                ++told;
            }
        }
    };
    tellDone();
    for (std::thread& t : pool)
        t.join();
    ByteScanner scanner(256 * 1024);
    for (int k : after) {
        if (!cancelled()) work(scanner, k);
        {
            const std::lock_guard<std::mutex> g(lock);
            done[size_t(k)] = 1;
            ++completed;
        }
        tellDone();
    }
    tellDone();
}

// The files of a run in two rounds: in replace mode a file reached by two paths is replaced
// in once after the other, as it would be one file at a time, so the later paths wait for the
// second round.
void splitRounds(const QStringList& paths, bool replace, std::vector<int>& first, std::vector<int>& later) {
    const int total = int(paths.size());
    first.reserve(size_t(total));
    if (replace && total > 1) {
        QHash<QPair<quint64, quint64>, int> seen;
        for (int i = 0; i < total; ++i) {
            const FileIdentity id = identityOf(paths.at(i));
            if (id.known && seen.contains({quint64(id.device), quint64(id.inode)})) {
                later.push_back(i);
                continue;
            }
            if (id.known) seen.insert({quint64(id.device), quint64(id.inode)}, i);
            first.push_back(i);
        }
    } else {
        for (int i = 0; i < total; ++i)
            first.push_back(i);
    }
}

} // namespace

bool fileBytesMayMatch(const QString& path, const FindFilesOptions& options, qsizetype chunkSize) {
    ByteScanner scanner(chunkSize);
    return scanner.mayMatch(path, byteNeedlesFor(options));
}

void runOverFiles(const QStringList& paths, const FindFilesOptions& options, bool keepNonText,
                  const std::function<void(int)>& examine, const std::function<void(int)>& finished) {
    ByteNeedles needles = byteNeedlesFor(options);
    needles.keepNonText = keepNonText;
    std::vector<int> first, later;
    splitRounds(paths, options.replace, first, later);
    auto one = [&](ByteScanner& scanner, int k) {
        if (scanner.mayMatch(paths.at(k), needles)) examine(k);
    };
    RunPlan plan;
    plan.spread = options.replace;
    runInOrder(int(paths.size()), first, later, one, finished, plan);
}

bool isFindWordChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 65 && u <= 122) || (u >= 48 && u <= 57);
}

int findMatchFrom(const QString& text, const QString& search, bool caseSensitive, bool wholeWord, int p) {
    if (search.isEmpty() || text.isEmpty()) return -1;
    const QString hay = caseSensitive ? text : asciiLower(text);
    const QString needle = caseSensitive ? search : asciiLower(search);
    const qsizetype m = findFrom(hay, needle, std::max(p, 1) - 1, wholeWord);
    return m < 0 ? -1 : int(m + 1);
}

int searchAndReplaceText(QString& text, const FindFilesOptions& o) {
    return searchAndReplaceText(text, o, nullptr);
}

int searchAndReplaceText(QString& text, const FindFilesOptions& o, QList<qsizetype>* starts) {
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
            if (starts) starts->append(out.size());
            out += o.replacement;
            copied = m + len;
        } else if (starts) {
            starts->append(m);
        }
        from = m + len;
        if (!o.all) break;
    }
    if (o.replace && count > 0) {
        out += QStringView(text).mid(copied);
        text = out;
    }
    return count;
}

QList<FoundLine> foundLinesOf(const QString& text, const QList<qsizetype>& starts) {
    QList<FoundLine> lines;
    lines.reserve(starts.size());
    const QChar* t = text.constData();
    const qsizetype n = text.size();
    int line = 1;
    qsizetype lineStart = 0;
    qsizetype at = 0; // everything before it is counted into line and lineStart
    for (qsizetype start : starts) {
        start = std::clamp<qsizetype>(start, 0, n);
        for (; at < start; ++at) {
            const char16_t c = t[at].unicode();
            if (c == u'\n' || (c == u'\r' && (at + 1 >= n || t[at + 1].unicode() != u'\n'))) {
                ++line;
                lineStart = at + 1;
            }
        }
        qsizetype lineEnd = start;
        while (lineEnd < n && t[lineEnd] != u'\n' && t[lineEnd] != u'\r')
            ++lineEnd;
        qsizetype from = std::max(lineStart, start - ContextBefore);
        qsizetype to = std::min(lineEnd, from + ContextWidth);
        // A cut does not split a surrogate pair.
        if (from > lineStart && t[from].isLowSurrogate()) ++from;
        if (to < lineEnd && t[to].isLowSurrogate()) --to;
        const QStringView cut = QStringView(text).mid(from, to - from);
        qsizetype lead = 0;
        while (lead < cut.size() && cut[lead].isSpace())
            ++lead;
        QString shown = cut.trimmed().toString();
        shown.replace(u'\t', u' ');
        int shownAt = int(std::max<qsizetype>(0, start - from - lead));
        if (from > lineStart) {
            shown.prepend(QChar(0x2026));
            ++shownAt;
        }
        if (to < lineEnd) shown.append(QChar(0x2026));
        lines.append(FoundLine{line, int(start - lineStart + 1), shown, shownAt});
    }
    return lines;
}

FolderFiles filesInFolder(const QString& folder, bool recursive, const QString& masks,
                          const std::atomic<bool>* cancel) {
    FolderFiles out;
    QList<QRegularExpression> patterns;
    for (const QString& m : masks.split(u';', Qt::SkipEmptyParts)) {
        const QString mask = m.trimmed();
        if (mask.isEmpty()) continue;
        patterns.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(mask),
                                           QRegularExpression::CaseInsensitiveOption));
    }
    auto taken = [&](const QString& name) {
        if (patterns.isEmpty()) return true;
        return std::any_of(patterns.cbegin(), patterns.cend(),
                           [&](const QRegularExpression& re) { return re.match(name).hasMatch(); });
    };
    QStringList pending{QDir(folder).absolutePath()};
    while (!pending.isEmpty()) {
        if (cancel && cancel->load(std::memory_order_relaxed)) break;
        const QString here = pending.takeFirst();
        const QByteArray hereBytes = QFile::encodeName(here);
        DIR* dir = ::opendir(hereBytes.constData());
        if (!dir) {
            out.unreadable << here + QLatin1String(": ") + QString::fromLocal8Bit(std::strerror(errno));
            continue;
        }
        QList<QPair<QByteArray, unsigned char>> names;
        while (const dirent* e = ::readdir(dir)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.append({QByteArray(e->d_name), e->d_type});
        }
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        const QString prefix = here.endsWith(u'/') ? here : here + u'/';
        QStringList below;
        for (const auto& [name, type] : std::as_const(names)) {
            bool isFile = type == DT_REG;
            bool isFolder = type == DT_DIR;
            if (type != DT_REG && type != DT_DIR) {
                // The kind readdir tells saves a stat per name; links and unknown kinds are asked.
                const QByteArray full = hereBytes + '/' + name;
                struct stat st;
                if (::stat(full.constData(), &st) != 0) continue; // a dangling link
                isFile = S_ISREG(st.st_mode);
                isFolder = false; // a linked folder could lead back up the tree
                if (S_ISDIR(st.st_mode) && ::lstat(full.constData(), &st) == 0 && !S_ISLNK(st.st_mode))
                    isFolder = true;
            }
            const QString decoded = QFile::decodeName(name);
            if (isFile && taken(decoded))
                out.files << prefix + decoded;
            else if (isFolder && recursive)
                below << prefix + decoded;
        }
        pending = below + pending;
    }
    return out;
}

QList<int> matchPositions(const QString& text, const FindFilesOptions& o) {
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

FileRun searchAndReplaceInFile(const QString& path, const FindFilesOptions& o, int language,
                               FolderSyncBatch* batch) {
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
    if (o.refuseNonText && d.text.contains(QChar(0))) {
        r.outcome = FileOutcome::ReadFailed;
        r.reason = findFilesText(language, QT_TRANSLATE_NOOP("FindInFiles", "is not a text file"));
        return r;
    }
    QString text = d.text;
    QList<qsizetype> starts;
    const int count = searchAndReplaceText(text, o, o.collectLines ? &starts : nullptr);
    if (count == 0) return r;
    r.outcome = FileOutcome::Matched;
    r.matches = count;
    if (!o.replace) {
        if (o.collectLines) r.lines = foundLinesOf(text, starts);
        return r;
    }

    // Only a text that gives back the very same bytes may be written: then nothing but the
    // replaced text differs on disk. Files with mixed line ends are taken as they are.
    FileFormat format = d.format;
    if (encodeDocument(d.text, format) != bytes) {
        format.lineEnds = LineEnds::CrLf; // CR LF writes the text's own line ends unchanged
        text = decodeKeepingLineEnds(bytes, format.encoding);
        if (encodeDocument(text, format) != bytes) {
            r = FileRun{FileOutcome::Unencodable,
                        0,
                        false,
                        findFilesText(language, QT_TRANSLATE_NOOP(
                                                    "FindInFiles",
                                                    "cannot be written back byte for byte in its encoding")),
                        {}};
            return r;
        }
        starts.clear();
        r.matches = searchAndReplaceText(text, o, o.collectLines ? &starts : nullptr);
    }
    if (!fitsEncoding(o.replacement, format.encoding)) {
        r = FileRun{
            FileOutcome::Unencodable,
            0,
            false,
            findFilesText(language,
                          QT_TRANSLATE_NOOP("FindInFiles",
                                            "the replacement text cannot be stored in the file's encoding")),
            {}};
        return r;
    }
    QString error;
    if (!writeFileAtomically(path, encodeDocument(text, format), &error, batch)) {
        r = FileRun{FileOutcome::WriteFailed, 0, false, error, {}};
        return r;
    }
    r.written = true;
    if (o.collectLines) r.lines = foundLinesOf(text, starts);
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
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows) {
        if (row < 0 || row >= m_search.size()) continue;
        m_loaded.removeOne(m_search.takeAt(row));
    }
}

void FindFilesSession::backToSearchList() {
    m_search += m_result;
    m_result.clear();
}

FindFilesSession::Summary FindFilesSession::run(const FindFilesOptions& o, int language,
                                                const std::function<void(int)>& progress,
                                                const std::atomic<bool>* cancel) {
    const int total = int(m_loaded.size());
    const ByteNeedles needles = byteNeedlesFor(o);
    std::vector<FileRun> runs(static_cast<size_t>(total));
    std::atomic<int> examined{0};
    FolderSyncBatch folders; // flushed as the run ends, also a cancelled one

    std::vector<int> first, later;
    splitRounds(m_loaded, o.replace, first, later);

    // Search only: where the bytes tell the count exactly, the file is not decoded at all.
    auto runOne = [&](ByteScanner& scanner, int i) {
        const QString& path = m_loaded.at(i);
        examined.fetch_add(1, std::memory_order_relaxed);
        int counted = 0;
        switch (scanner.check(path, needles, o.replace ? nullptr : &counted, o.all)) {
        case ByteScanner::NoMatch:
            return;
        case ByteScanner::Counted:
            runs[size_t(i)] = FileRun{FileOutcome::Matched, counted, false, QString(), {}};
            // The lines come from the bytes as well where they are plain ASCII.
            if (o.collectLines && !linesFromBytes(path, needles, o.all, runs[size_t(i)]))
                runs[size_t(i)] = searchAndReplaceInFile(path, o, language, &folders);
            return;
        case ByteScanner::MayMatch:
            runs[size_t(i)] = searchAndReplaceInFile(path, o, language, &folders);
        }
    };
    RunPlan plan;
    plan.cancel = cancel;
    plan.spread = o.replace;
    plan.counted = progress;
    runInOrder(total, first, later, runOne, {}, plan);
    folders.flush();

    Summary s;
    s.examined = examined.load();
    s.cancelled = s.examined < total;
    QStringList found, rest;
    for (int i = 0; i < total; ++i) {
        const QString& path = m_loaded.at(i);
        const FileRun& r = runs[size_t(i)];
        if (r.outcome == FileOutcome::Matched) {
            found << path;
            s.totalMatches += r.matches;
            if (r.written) s.written << path;
            s.matched.append(Matched{path, r.matches, r.written, r.lines});
        } else {
            rest << path;
            if (r.outcome != FileOutcome::NoMatch) s.failures << Failure{path, r.reason};
        }
    }
    m_result = found;
    m_search = rest;
    return s;
}

QString failureReport(const QList<FindFilesSession::Failure>& failures, int language) {
    QString text = findFilesText(
        language, QT_TRANSLATE_NOOP("FindInFiles",
                                    "These files could not be read or written and were left unchanged:"));
    for (const FindFilesSession::Failure& f : failures)
        text += QLatin1Char('\n') + f.path + QLatin1String(": ") + f.reason;
    return text;
}
