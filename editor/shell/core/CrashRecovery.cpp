/*
 * Keeps copies of unsaved text in a private folder and finds those left behind by editors that
 * ended without cleaning up. A session takes a lock file, store() writes a text and a description
 * for a document slot, and finish() removes them all again. After a crash the files remain but the
 * system has dropped the lock, which is how orphans() tells abandoned copies from those of a
 * running editor. Their text can then be read back, compared line by line with another version, or
 * discarded. File names tie it together: session id, optional slot, suffix.
 */
#include "shell/core/CrashRecovery.h"

#include "shell/core/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// First line of a description. orphans() ignores the entries of a file that starts with anything
// else, so changing this text makes existing descriptions unreadable.
const char* const InfoHeader = "Tagwright recovery 1";

// These names are stored on disk and read back by encodingFromName, so the two functions must
// change together.
const char* encodingName(TextEncoding e) {
    switch (e) {
    case TextEncoding::Ansi:
        return "ansi";
    case TextEncoding::Utf8:
        return "utf-8";
    case TextEncoding::Utf8NoBom:
        return "utf-8-no-bom";
    case TextEncoding::Utf16LE:
        return "utf-16le";
    case TextEncoding::Utf16BE:
        return "utf-16be";
    case TextEncoding::Utf16LENoBom:
        return "utf-16le-no-bom";
    case TextEncoding::Utf16BENoBom:
        return "utf-16be-no-bom";
    }
    return "ansi";
}

TextEncoding encodingFromName(const QByteArray& n) {
    if (n == "utf-8") return TextEncoding::Utf8;
    if (n == "utf-8-no-bom") return TextEncoding::Utf8NoBom;
    if (n == "utf-16le") return TextEncoding::Utf16LE;
    if (n == "utf-16be") return TextEncoding::Utf16BE;
    if (n == "utf-16le-no-bom") return TextEncoding::Utf16LENoBom;
    if (n == "utf-16be-no-bom") return TextEncoding::Utf16BENoBom;
    // An unknown name, such as one from a damaged description, falls back to Ansi and does not
    // fail.
    return TextEncoding::Ansi;
}

const char* lineEndsName(LineEnds l) {
    switch (l) {
    case LineEnds::CrLf:
        return "crlf";
    case LineEnds::Lf:
        return "lf";
    case LineEnds::Cr:
        return "cr";
    }
    return "crlf";
}

LineEnds lineEndsFromName(const QByteArray& n) {
    if (n == "lf") return LineEnds::Lf;
    if (n == "cr") return LineEnds::Cr;
    // The fallback matches the one in lineEndsName.
    return LineEnds::CrLf;
}

void makeOwnerOnly(const QString& path) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// Splits into lines without their ends; CR LF, LF and CR all end a line.
QStringList splitLines(const QString& text) {
    // A line end at the very end of the text adds no empty last line: "a\r\n\nb\n" gives "a", ""
    // and "b". Texts that differ only in their line ends therefore split into equal lists.
    QStringList lines;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines.append(text.mid(from, i - from));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        from = i + 1;
    }
    if (from < text.size()) lines.append(text.mid(from));
    return lines;
}

} // namespace

QString defaultRecoveryFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is to be ignored, as if it were not set.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/tagwright/recovery");
}

// Creates the folder if needed, then checks what is really there, since mkpath also succeeds for a
// folder that already exists. On failure the reason goes to error, which may be null.
bool makePrivateFolder(const QString& folder, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("Cannot create the folder %1").arg(folder));
    struct stat st {};
    const QByteArray native = QFile::encodeName(folder);
    // lstat does not follow a link, so a symbolic link in place of the folder is refused, even one
    // that points to a folder.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return fail(QStringLiteral("%1 is not a folder").arg(folder));
    if (st.st_uid != ::getuid()) return fail(QStringLiteral("%1 belongs to another user").arg(folder));
    // An existing folder with wider or narrower rights is set to 0700; chmod is skipped when the
    // mode already fits.
    if ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return fail(QStringLiteral("Cannot make %1 private").arg(folder));
    return true;
}

// Decodes as UTF-8 because store() writes the copy that way, whatever encoding the document's own
// file has. On failure text is left untouched.
bool readRecoveryText(const RecoveryCopy& copy, QString& text, QString* error) {
    QFile f(copy.textPath);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    text = QString::fromUtf8(f.readAll());
    return true;
}

// Returns the changes as groups of lines marked "-", "+" or blank, and an empty string when no
// line differs. Equal lines at both ends are cut off first, so the costly comparison runs on the
// changed middle alone.
QString lineDifference(const QString& before, const QString& after) {
    const QStringList a = splitLines(before);
    const QStringList b = splitLines(after);
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a.at(head) == b.at(head))
        ++head;
    qsizetype tail = 0;
    // The tail may not reach into the head. With "x", "x" against "x", the head takes one line and
    // the tail none, leaving n = 1 and m = 0; without the bound the same line would count twice
    // and m would be -1.
    while (tail < a.size() - head && tail < b.size() - head &&
           a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail))
        ++tail;
    const qsizetype n = a.size() - head - tail;
    const qsizetype m = b.size() - head - tail;
    if (n == 0 && m == 0) return QString();

    // The changed middle: a longest common subsequence of its lines when the table stays
    // small, else everything in it counts as changed.
    enum Op : char { Same = ' ', Removed = '-', Added = '+' };
    std::vector<std::pair<Op, QString>> ops;
    for (qsizetype i = 0; i < head; ++i)
        ops.emplace_back(Same, a.at(i));
    // The table grows with n * m: 2000 by 2000 changed lines is the limit, about 16 MB of 4-byte
    // ints.
    if (n > 0 && m > 0 && n * m <= 4'000'000) {
        std::vector<int> table(size_t((n + 1) * (m + 1)), 0);
        // at(i, j) is the length of the longest common subsequence of the middle lines from i and
        // j to their ends. The extra row and column stay 0 and stand for an exhausted side.
        auto at = [&](qsizetype i, qsizetype j) -> int& { return table[size_t(i * (m + 1) + j)]; };
        // Filled from the end backwards, since a cell needs its neighbours below and to the right;
        // the walk afterwards can then run forwards.
        for (qsizetype i = n - 1; i >= 0; --i)
            for (qsizetype j = m - 1; j >= 0; --j)
                at(i, j) = a.at(head + i) == b.at(head + j) ? at(i + 1, j + 1) + 1
                                                            : std::max(at(i + 1, j), at(i, j + 1));
        // Follows the table from the start. For "p", "q" against "q", "r", dropping "p" keeps a
        // common length of 1 and skipping "q" keeps 0, so the result is -p, a common q, +r.
        qsizetype i = 0, j = 0;
        while (i < n || j < m) {
            if (i < n && j < m && a.at(head + i) == b.at(head + j)) {
                ops.emplace_back(Same, a.at(head + i));
                ++i;
                ++j;
            } else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1))) {
                // On a tie the removal comes first, so a replaced line shows its old form above
                // the new one.
                ops.emplace_back(Removed, a.at(head + i++));
            } else {
                ops.emplace_back(Added, b.at(head + j++));
            }
        }
    } else {
        for (qsizetype i = 0; i < n; ++i)
            ops.emplace_back(Removed, a.at(head + i));
        for (qsizetype j = 0; j < m; ++j)
            ops.emplace_back(Added, b.at(head + j));
    }
    for (qsizetype i = a.size() - tail; i < a.size(); ++i)
        ops.emplace_back(Same, a.at(i));

    // Groups of changes with their context, each under its line numbers.
    constexpr qsizetype Context = 2;
    QString out;
    const qsizetype count = qsizetype(ops.size());
    // lineA and lineB are the 1-based line numbers in the two texts that belong to position k.
    qsizetype k = 0, lineA = 1, lineB = 1;
    while (k < count) {
        if (ops[size_t(k)].first == Same) {
            ++k;
            ++lineA;
            ++lineB;
            continue;
        }
        // Back up over the context before the change.
        qsizetype start = k, startA = lineA, startB = lineB;
        while (start > 0 && k - start < Context && ops[size_t(start - 1)].first == Same) {
            --start;
            --startA;
            --startB;
        }
        // Run on while the next change is near enough to share the context.
        qsizetype lastChange = k;
        // Changes up to four positions apart share a group. With changes at 10 and 14 there is one
        // group; with 10 and 15 the first ends after 12 and the second starts at 13, so no line is
        // printed twice.
        for (qsizetype e = k; e < count && e - lastChange <= 2 * Context; ++e)
            if (ops[size_t(e)].first != Same) lastChange = e;
        const qsizetype end = std::min(count, lastChange + 1 + Context);
        out += QStringLiteral("@@ -%1 +%2 @@\n").arg(startA).arg(startB);
        for (qsizetype e = start; e < end; ++e) {
            const auto& [op, line] = ops[size_t(e)];
            out += QLatin1Char(char(op)) + line + QLatin1Char('\n');
            // The context before k was already counted when the outer loop passed over it. From k
            // on, a removed line exists only in the first text and an added one only in the
            // second.
            if (e >= k) {
                if (op != Added) ++lineA;
                if (op != Removed) ++lineB;
            }
        }
        k = end;
    }
    return out;
}

RecoverySession::RecoverySession(const QString& folder) : m_folder(folder) {
    // Two windows of one process may start within the same millisecond.
    static std::atomic<int> serial{0};
    // Process id, start time in hex and serial, as in "4711-18c2f3a1b00-1". The id must hold no
    // dot, because the first dot in a copy's name separates the session from the slot.
    m_id = QStringLiteral("%1-%2-%3")
               .arg(QCoreApplication::applicationPid())
               .arg(QDateTime::currentMSecsSinceEpoch(), 0, 16)
               .arg(++serial);
}

// A normal end removes the session's copies here; a crash skips the destructor, and that is what
// leaves them to be found.
RecoverySession::~RecoverySession() {
    finish();
}

QString RecoverySession::path(const QString& id, const char* suffix) const {
    return m_folder + QLatin1Char('/') + id + QLatin1String(suffix);
}

// Slot 0 uses the bare session id, slot 2 gives the id followed by ".2". The lock file belongs to
// the session and carries no slot.
QString RecoverySession::slotId(int slot) const {
    return slot == 0 ? m_id : m_id + QLatin1Char('.') + QString::number(slot);
}

bool RecoverySession::start(QString* error) {
    if (started()) return true;
    if (!makePrivateFolder(m_folder, error)) return false;
    const QByteArray lock = QFile::encodeName(path(m_id, ".lock"));
    // O_CLOEXEC keeps programs started by the editor from inheriting the descriptor; they would
    // hold the lock on after the editor has ended.
    const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // LOCK_NB makes a lock held elsewhere fail at once and not block the editor.
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (fd >= 0) ::close(fd);
        if (error) *error = QStringLiteral("Cannot lock %1").arg(QString::fromLocal8Bit(lock));
        return false;
    }
    m_lockFd = fd;
    // Locks of editors that ended without a copy to leave would otherwise pile up.
    const QDir dir(m_folder);
    for (const QFileInfo& fi :
         dir.entryInfoList({QStringLiteral("*.lock")}, QDir::Files | QDir::NoSymLinks)) {
        const QString id = fi.completeBaseName();
        // The pattern covers slot 0 as well as later slots: both "id.text" and "id.1.text" match.
        // This session has no copy yet either, but sessionAlive() answers true for its own id, so
        // its lock stays.
        if (dir.entryList({id + QStringLiteral(".*text")}, QDir::Files).isEmpty() && !sessionAlive(id))
            QFile::remove(fi.absoluteFilePath());
    }
    return true;
}

bool RecoverySession::store(const QString& text, const QString& fileName, const FileFormat& format,
                            QString* error, int slot) {
    // The first store starts the session if that has not happened yet.
    if (!started() && !start(error)) return false;
    const QByteArray bytes = text.toUtf8();
    const QString id = slotId(slot);
    const QString textPath = path(id, ".text");
    // The text is written before its description, so a failure in between can leave a text without
    // a description, which orphans() still lists.
    if (!writeFileAtomically(textPath, bytes, error)) return false;
    makeOwnerOnly(textPath);
    QByteArray info = InfoHeader;
    // Percent-encoding keeps line breaks and outer blanks in a file name from upsetting the
    // line-by-line reading; "/" stays readable.
    info += "\nfile=" + QUrl::toPercentEncoding(fileName, "/");
    info += QByteArray("\nencoding=") + encodingName(format.encoding);
    info += QByteArray("\nlineends=") + lineEndsName(format.lineEnds);
    info += "\nsaved=" + QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1();
    info += "\nsize=" + QByteArray::number(bytes.size()) + '\n';
    const QString infoPath = path(id, ".info");
    if (!writeFileAtomically(infoPath, info, error)) return false;
    makeOwnerOnly(infoPath);
    m_slots.insert(slot);
    return true;
}

void RecoverySession::removeCopy(int slot) {
    // The description goes first: a text without one is still found, never one without text.
    QFile::remove(path(slotId(slot), ".info"));
    QFile::remove(path(slotId(slot), ".text"));
    m_slots.remove(slot);
}

void RecoverySession::finish() {
    if (!started()) return;
    // Loops over a copy of the set, because removeCopy() takes slots out of m_slots.
    for (const int slot : QSet<int>(m_slots)) removeCopy(slot);
    // The file is removed while its lock is still held; closing the descriptor then gives up the
    // lock.
    QFile::remove(path(m_id, ".lock"));
    ::close(m_lockFd);
    m_lockFd = -1;
}

bool RecoverySession::sessionAlive(const QString& copyId) const {
    // A later document's copy carries its slot after the session's id.
    const QString id = copyId.section(QLatin1Char('.'), 0, 0);
    if (id == m_id) return true;
    const QByteArray lock = QFile::encodeName(path(id, ".lock"));
    // A missing lock file counts as an ended session.
    const int fd = ::open(lock.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    // Tests the lock by trying to share it: this fails while another descriptor holds it
    // exclusively, even one in the same process, so a second window counts as alive too. Closing
    // the descriptor drops a lock gained by the test.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

QList<RecoveryCopy> RecoverySession::orphans() const {
    QList<RecoveryCopy> out;
    const QDir dir(m_folder);
    for (const QFileInfo& fi :
         dir.entryInfoList({QStringLiteral("*.text")}, QDir::Files | QDir::NoSymLinks)) {
        // Cuts off just the last suffix, so "id.1.text" gives "id.1" and the slot stays part of
        // the copy's id.
        const QString id = fi.completeBaseName();
        if (sessionAlive(id)) continue;
        RecoveryCopy c;
        c.id = id;
        c.textPath = fi.absoluteFilePath();
        c.size = fi.size();
        // The file's own time stands in until a valid "saved" entry replaces it.
        c.savedAt = fi.lastModified().toUTC();
        QFile info(path(id, ".info"));
        // Without a readable description the copy is still listed, with the default name and
        // format of a RecoveryCopy.
        if (info.open(QIODevice::ReadOnly) && info.readLine().trimmed() == InfoHeader) {
            while (!info.atEnd()) {
                const QByteArray line = info.readLine().trimmed();
                const qsizetype eq = line.indexOf('=');
                if (eq < 0) continue;
                const QByteArray key = line.left(eq), value = line.mid(eq + 1);
                if (key == "file")
                    c.fileName = QUrl::fromPercentEncoding(value);
                else if (key == "encoding")
                    c.format.encoding = encodingFromName(value);
                else if (key == "lineends")
                    c.format.lineEnds = lineEndsFromName(value);
                else if (key == "saved") {
                    const QDateTime t = QDateTime::fromString(QString::fromLatin1(value), Qt::ISODateWithMs);
                    if (t.isValid()) c.savedAt = t.toUTC();
                }
            }
        }
        out.append(c);
    }
    // Newest copy first.
    std::sort(out.begin(), out.end(),
              [](const RecoveryCopy& x, const RecoveryCopy& y) { return x.savedAt > y.savedAt; });
    return out;
}

bool RecoverySession::discard(const RecoveryCopy& copy) {
    // Refuses copies of a running editor, this session's own included.
    if (copy.id.isEmpty() || sessionAlive(copy.id)) return false;
    QFile::remove(path(copy.id, ".info"));
    // The result tells whether the text itself went; a missing description does not count as
    // failure.
    const bool removed = QFile::remove(path(copy.id, ".text"));
    // The lock goes with the session's last copy.
    const QString session = copy.id.section(QLatin1Char('.'), 0, 0);
    const QDir dir(m_folder);
    if (dir.entryList({session + QStringLiteral(".*text")}, QDir::Files).isEmpty())
        QFile::remove(path(session, ".lock"));
    return removed;
}
