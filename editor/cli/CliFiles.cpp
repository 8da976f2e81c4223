/*
 * Moves documents between disk and the command-line tool, reports what goes wrong, and lists
 * folder trees. An InputFile keeps the name to open apart from the name to show, and its checks
 * run before any reading, so a refused file is reported without being opened. Text is read either
 * into an EditorBuffer or piece by piece into a DecodedText, and written back with a test that the
 * encoding can hold it. walkTree lists folders on several threads and then puts the results back
 * into a fixed order. Failures travel as a false result with a reason string, which the readInput
 * functions print.
 */
#include "cli/CliFiles.h"

#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "shell/core/EditorBuffer.h"
#include "shell/core/FileAccess.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/TextCodec.h"
#include "shell/core/UiMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <dirent.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Files above this size are not taken: the editor's routines hold a document whole, several
// times over.
constexpr qint64 SizeLimit = 512LL * 1024 * 1024;

// Written by length, not as a C string, so a null character inside the text does not cut it short.
void writeTo(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

QString joinPath(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// True when one pattern covers the whole text, ignoring case. An empty list matches nothing.
bool matchesAny(const QString& text, const QStringList& patterns) {
    for (const QString& p : patterns) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(
                                        p, QRegularExpression::UnanchoredWildcardConversion),
                                    QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = re.match(text);
        // The expression is not anchored, so the match is measured instead: "*.txt" finds only the
        // first 5 of the 9 characters of "a.txt.bak" and is turned down.
        if (m.hasMatch() && m.capturedStart() == 0 && m.capturedLength() == text.size()) return true;
    }
    return false;
}

} // namespace

void writeOut(const QString& text) {
    writeTo(stdout, text);
}

void printError(const QString& text) {
    // Standard output is buffered; flushing it first keeps the message behind the output that came
    // before it when both go to the same place.
    std::fflush(stdout);
    writeTo(stderr, u"tagwright: "_s + text + u'\n');
}

void printFileError(const QString& shownName, const QString& reason) {
    printError(shownName + u": "_s + reason);
}

QString fileNameNotUtf8Text(const QString& shownName) {
    return CliText::tx("the file name is not valid UTF-8 and cannot be opened: %1").arg(shownName);
}

// Takes the raw argument bytes. If they are not a valid name, path stays empty and validName is
// cleared, while the printable form still serves for messages; ok() and folderOk() test the flag
// first.
InputFile inputFile(const QByteArray& argument) {
    InputFile f;
    f.shown = printableName(argument);
    if (const auto name = fileNameFromBytes(argument)) {
        f.path = *name;
    } else {
        f.validName = false;
    }
    return f;
}

InputFile inputFile(const QString& path, const QString& shown) {
    InputFile f;
    f.path = path;
    f.shown = shown;
    return f;
}

bool InputFile::isFolder() const {
    return validName && QFileInfo(path).isDir();
}

// Judges the file from its metadata without opening it, because opening a FIFO for reading could
// block until a writer appears. A link is judged by its target, since stat follows it. reason is
// set only on failure.
bool InputFile::ok(QString& reason) const {
    if (!validName) {
        reason = CliText::tx("the file name is not valid UTF-8 and cannot be opened");
        return false;
    }
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        reason = errno == ENOENT ? CliText::tx("no such file") : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        reason = CliText::tx("is a folder, not a file");
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = CliText::tx("is not a regular file (device, FIFO or socket)");
        return false;
    }
    // A file of exactly 536870912 bytes still passes.
    if (st.st_size > SizeLimit) {
        reason = CliText::tx("is larger than 512 MB");
        return false;
    }
    return true;
}

bool InputFile::folderOk(QString& reason) const {
    if (!validName) {
        reason = CliText::tx("the folder name is not valid UTF-8");
        return false;
    }
    const QFileInfo fi(path);
    if (!fi.exists()) {
        reason = CliText::tx("no such folder");
        return false;
    }
    if (!fi.isDir()) {
        reason = CliText::tx("is not a folder");
        return false;
    }
    return true;
}

namespace {

QString notTextFileText() {
    return CliText::tx("is not a text file");
}

QString unencodableText() {
    return CliText::tx("the text holds characters the file's encoding cannot hold; nothing written");
}

} // namespace

// On a null character it returns false although the buffer has already been loaded, so the caller
// must not use the buffer after a failure.
bool readDocument(const QString& path, EditorBuffer& buf, QString& reason) {
    if (!buf.loadLines(path, &reason)) return false;
    if (buf.text().contains(QChar(0))) {
        reason = notTextFileText();
        return false;
    }
    buf.setModified(false);
    return true;
}

// Checks before the target is touched that an ANSI document survives the way to bytes and back; a
// character that the encoding lacks comes back different and stops the write.
bool writeDocument(const EditorBuffer& buf, const QString& path, QString& reason) {
    const FileFormat format = buf.fileFormat();
    if (format.encoding == TextEncoding::Ansi) {
        const QString text = buf.text();
        if (ansiToText(textToAnsi(text)) != text) {
            reason = unencodableText();
            return false;
        }
    }
    return buf.saveLines(path, &reason);
}

// Tries the piecewise decoder first and falls back to reading the file whole. On failure text may
// already hold the decoded content, so only a true result makes it usable.
bool readDocumentText(const QString& path, DecodedText& text, QString& reason) {
    // Decoded as the bytes come, so that they are never held whole beside the text; a file
    // that the decoder cannot take that way is read again and decoded whole.
    qint64 size = 0;
    std::unique_ptr<PieceDecoder> decoder;
    bool gaveUp = false;
    const FileRead pieces = readRegularFileInPieces(
        path, -1,
        [&](QByteArrayView piece) {
            // Made at the first piece and not earlier, because size is still 0 until the reader
            // has filled it in.
            if (!decoder) decoder = std::make_unique<PieceDecoder>(qsizetype(size));
            gaveUp = !decoder->add(piece);
            return !gaveUp;
        },
        &size);
    // A read broken off by the decoder is no file error; gaveUp tells the two apart and leads to
    // the second read.
    if (pieces.result != FileRead::Ok && !gaveUp) {
        reason = pieces.error;
        return false;
    }
    std::optional<DecodedText> decoded;
    // An empty file delivers no piece and so has no decoder; a fresh one then supplies the result
    // for empty input.
    if (!gaveUp) decoded = decoder ? decoder->finish() : PieceDecoder(0).finish();
    // Frees the decoder's memory before the fallback may load the whole file.
    decoder.reset();
    if (decoded) {
        text = std::move(*decoded);
    } else {
        FileRead r = readRegularFile(path, -1);
        if (r.result != FileRead::Ok) {
            reason = r.error;
            return false;
        }
        text = decodeDocument(r.bytes);
    }
    if (text.text.contains(QChar(0))) {
        reason = notTextFileText();
        return false;
    }
    return true;
}

// The && leaves the reason of whichever step failed first in error. The progress bar, if there is
// one, is wiped before the message so that the two do not share a line.
bool readInputText(const InputFile& in, DecodedText& text, Progress* progress) {
    QString error;
    if (in.ok(error) && readDocumentText(in.path, text, error)) return true;
    if (progress) progress->clear();
    printFileError(in.shown, error);
    return false;
}

// Streams the rewritten text through an encoder in the format that the document was read with. The
// rewrite callback gets a sink whose false result means that it should stop.
bool writeRewrittenText(const DecodedText& read, const TextRewriteInPieces& rewrite, const QString& path,
                        QString& reason) {
    bool refused = false;
    const bool written = writeFileAtomicallyInPieces(
        path,
        [&](const PutBytes& put) {
            PieceEncoder encoder(read.format, put, true);
            // finish() runs only after a complete rewrite, and a false result from either is
            // passed on to the writer as a failure.
            const bool made =
                rewrite([&encoder](QStringView piece) { return encoder.add(piece); }) && encoder.finish();
            // The encoder ends with this callback, so its verdict is copied out for the message
            // chosen below.
            refused = encoder.refused();
            return made;
        },
        &reason);
    // Set after the write, so that it replaces the writer's own reason with the actual cause.
    if (refused) reason = unencodableText();
    return written;
}

namespace {

// path is used for opening, shown for messages, and relative, which is empty for the root, for
// matching exclude patterns.
struct PendingFolder {
    QString path;
    QString shown;
    QString relative;
};

// What the listing of one folder gives the walk: the folder (none when it cannot be opened),
// the messages about it and its names, and the folders below it to enter, in name order.
struct FolderListing {
    std::optional<TreeFolder> folder;
    QStringList unreadable;
    QList<PendingFolder> below;
};

// Works only on its arguments and its own result, which lets walkTree call it without holding the
// lock. A folder that cannot be opened gives a message and no folder entry.
FolderListing listFolder(const PendingFolder& here, const QStringList& excludes) {
    FolderListing listing;
    DIR* dir = ::opendir(QFile::encodeName(here.path).constData());
    if (!dir) {
        listing.unreadable << here.shown + u": "_s + QString::fromLocal8Bit(std::strerror(errno));
        return listing;
    }
    // The kind readdir tells saves two stats per name; links and unknown kinds are asked.
    QList<std::pair<QByteArray, unsigned char>> names;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray n(e->d_name);
        if (n != "." && n != "..") names.append({n, e->d_type});
    }
    ::closedir(dir);
    // readdir promises no order. The sort compares bytes, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    const QByteArray folderBytes = QFile::encodeName(here.path) + '/';

    TreeFolder folder{here.path, here.shown, {}, {}};
    for (const auto& [n, type] : names) {
        const auto name = fileNameFromBytes(n);
        struct stat st {};
        bool isLink = false;
        if (type == DT_REG) {
            st.st_mode = S_IFREG;
        } else if (type == DT_DIR) {
            st.st_mode = S_IFDIR;
        } else {
            // Built from the raw bytes, so that a name which is not valid UTF-8 can still be
            // examined.
            const QByteArray full = folderBytes + n;
            // lstat looks at the entry itself; the stat that follows overwrites st with the kind
            // of the target, so the link must be noted here.
            isLink = ::lstat(full.constData(), &st) == 0 && S_ISLNK(st.st_mode);
            if (::stat(full.constData(), &st) != 0) continue; // a dangling link
        }
        if (!name) {
            // Of the undecodable names only folders and regular files are reported; devices,
            // sockets and the like are passed over silently, as they are under a valid name.
            if (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode)) {
                listing.unreadable << fileNameNotUtf8Text(here.shown + u'/' + printableName(n));
                // The folder's own listing would show the name garbled; it stays out.
                folder.excludedNames.insert(QFile::decodeName(n));
            }
            continue;
        }
        const QString relative = here.relative.isEmpty() ? *name : here.relative + u'/' + *name;
        const bool excluded = matchesAny(*name, excludes) || matchesAny(relative, excludes);
        if (S_ISDIR(st.st_mode)) {
            // Linked folders are not entered, since a link to a parent folder would make the walk
            // endless. Linked files are listed like others.
            if (!isLink && !excluded)
                listing.below << PendingFolder{joinPath(here.path, *name), joinPath(here.shown, *name),
                                               relative};
        } else if (S_ISREG(st.st_mode)) {
            if (excluded)
                folder.excludedNames.insert(*name);
            else
                folder.files << *name;
        }
    }
    listing.folder = std::move(folder);
    return listing;
}

} // namespace

// A root that cannot be opened yields no folders, only its message. Messages show the root as it
// was given, or as shownRoot if that is set, while opening uses the absolute path.
TreeWalk walkTree(const QString& root, const QStringList& excludes, const QString& shownRoot) {
    // The folders are listed on several threads at once, each taking a folder found but not
    // listed yet; the walk's order (and that of its messages) is restored from the tree after.
    struct Node {
        PendingFolder pending;
        FolderListing listing;
        // Indices into nodes, in name order.
        std::vector<size_t> below;
    };
    std::deque<Node> nodes{
        {{QDir(root).absolutePath(), shownRoot.isEmpty() ? root : shownRoot, QString()}, {}, {}}};
    std::vector<size_t> waiting{0};
    // Counts the folders being listed right now. Like nodes and waiting, it is touched only under
    // the lock while the threads run.
    int listing = 0;
    std::mutex lock;
    std::condition_variable changed;
    auto work = [&] {
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            // An empty queue alone does not end a thread: as long as listing is 1 or more, another
            // thread may still add subfolders.
            changed.wait(guard, [&] { return !waiting.empty() || listing == 0; });
            // Nothing waits and nobody lists a folder that could add one: the tree is read.
            if (waiting.empty()) return;
            // Takes the folder found last; the choice does not affect the final order.
            const size_t n = waiting.back();
            waiting.pop_back();
            // Copied under the lock, because other threads may add to nodes while this folder is
            // being listed.
            const PendingFolder here = nodes[n].pending;
            ++listing;
            guard.unlock();
            FolderListing found = listFolder(here, excludes);
            guard.lock();
            --listing;
            // The new folders enter the queue in the same locked stretch that lowers listing, so
            // no thread can see an empty queue and a zero count too early.
            for (PendingFolder& p : found.below) {
                nodes.push_back({std::move(p), {}, {}});
                nodes[n].below.push_back(nodes.size() - 1);
                waiting.push_back(nodes.size() - 1);
            }
            found.below.clear();
            nodes[n].listing = std::move(found);
            // Needed even when no subfolder was found, since idle threads must wake to notice that
            // the tree is finished.
            changed.notify_all();
        }
    };
    // hardware_concurrency may return 0 when the number is unknown, which becomes 1 here; 16
    // becomes 8.
    const unsigned threads = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    // Starts at 1 because the calling thread works too: 8 threads mean 7 helpers.
    for (unsigned t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    // After the joins nobody else touches nodes, so the rest needs no lock.
    for (std::thread& h : helpers)
        h.join();

    TreeWalk walk;
    std::vector<size_t> stack{0};
    while (!stack.empty()) {
        Node& node = nodes[stack.back()];
        stack.pop_back();
        walk.unreadable << node.listing.unreadable;
        if (node.listing.folder) walk.folders << std::move(*node.listing.folder);
        // Pushed in reverse so that the first name is popped first. A root holding a, with a/c
        // inside it, and b comes out as root, a, a/c, b.
        stack.insert(stack.end(), node.below.rbegin(), node.below.rend());
    }
    return walk;
}

// An empty mask list accepts every name, unlike matchesAny, which would refuse them all.
bool matchesMask(const QString& name, const QStringList& masks) {
    return masks.isEmpty() || matchesAny(name, masks);
}

// The bar is drawn on standard error, so that is the stream which must be a terminal; a single
// file gets no bar.
Progress::Progress(int total, bool quiet) : m_total(total), m_on(!quiet && total > 1 && ::isatty(2)) {}

void Progress::step(int done) {
    if (!m_on) return;
    constexpr int Width = 30;
    // Integer division rounds down: 3 of 10 gives 3 * 30 / 10 = 9 marks. The leading carriage
    // return redraws the same line.
    const int filled = m_total > 0 ? done * Width / m_total : 0;
    std::fprintf(stderr, "\r[%s%s] %d/%d", QByteArray(filled, '#').constData(),
                 QByteArray(Width - filled, ' ').constData(), done, m_total);
    std::fflush(stderr);
    m_drawn = true;
}

void Progress::clear() {
    if (!m_drawn) return;
    // The bar with its brackets and space takes 33 columns, so 50 blanks also cover a count of up
    // to 17 characters.
    std::fprintf(stderr, "\r%*s\r", 50, "");
    std::fflush(stderr);
    m_drawn = false;
}

// The counterpart of readInputText for callers that need an EditorBuffer.
bool readInputDocument(const InputFile& in, EditorBuffer& buf, Progress* progress) {
    QString error;
    if (in.ok(error) && readDocument(in.path, buf, error)) return true;
    if (progress) progress->clear();
    printFileError(in.shown, error);
    return false;
}
