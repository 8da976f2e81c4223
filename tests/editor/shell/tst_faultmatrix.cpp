// Faults made on purpose: a full disk, write-protected files and folders, links, a foreign
// owner, FIFOs and devices, and a save killed half-way. Each one must leave the old text whole
// (or the new text complete) and the user told.
//
// Cases that need another user run the save in a child process (this program, started with
// --save-child) that drops to "nobody" when the test runs as root.

#include "shell/core/EditorSettings.h"
#include "shell/core/FileAccess.h"
#include "shell/core/RecentFiles.h"
#include "shell/core/SafeWrite.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// A bare number needs no lookup in the user database. It serves as both user and group id: for the
// child's setuid and setgid here, and for the chown in the foreign-owner test.
constexpr uid_t NobodyId = 65534;

// An unreadable or missing file reads as empty, just like an empty one. The comparisons therefore
// use old texts that are not empty, so a lost file cannot pass for a kept one.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QFile buffers what it is given, so a full write count alone does not prove the bytes reached the
// file. The flush belongs to the result for that reason.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Follows symlinks. If stat fails the zeroed structure comes back, so a missing file shows mode 0
// and inode 0 instead of leftover stack contents.
struct stat statOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// A page of the given size that is easy to tell from any other: every line names its number.
QByteArray pageOf(qsizetype size, char mark) {
    // The same size and mark give the same bytes again, so a test can rebuild the expected page
    // instead of keeping it. With one-digit numbers a line is 11 bytes long: for size 100, nine
    // lines make 99, a tenth brings 110, and the truncation leaves only its "<".
    QByteArray out;
    // The loop may overshoot by up to one line before the cut, and the extra 64 bytes take that
    // without a second allocation.
    out.reserve(size + 64);
    for (int line = 0; out.size() < size; ++line)
        out += QByteArray("<p>") + mark + QByteArray::number(line) + "</p>\r\n";
    out.truncate(size);
    return out;
}

// The bytes handed to a writer `piece` bytes at a time, as a save that makes them meanwhile does.
BytePieces piecesOf(const QByteArray& bytes, qsizetype piece) {
    // The bytes are captured by value, so the returned function stays usable after the caller's
    // array is gone. The piece size must be above 0 or the loop would not advance; callers use 0
    // for the whole-page writer and do not come here with it. The last piece may be shorter: 16100
    // bytes by 500 make 32 full pieces and one of 100.
    return [bytes, piece](const PutBytes& put) {
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            if (!put(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)))) return false;
        return true;
    };
}

// Lowers the file-size limit of this process for as long as it lives; a write beyond it then
// fails with EFBIG as on a full disk, instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    // The limit counts for the whole process, not only for the file under test. Keep the object in
    // a block around the one save, and write the old files before it.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // The signal is ignored before the limit goes down, since its default action would end the
        // test program at the first write that is too long.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit l = m_old;
        // Only the soft limit changes. The hard limit stays as it was, so a process without root
        // rights can raise the soft one again in the destructor.
        l.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &l);
    }
    // Undone in the opposite order: the old limit is back before the old signal handler can be
    // reached again.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    struct rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

// A 64 KiB tmpfs, filled up to the last few blocks; root only.
class FullDisk {
public:
    // The mount point has to exist before the mount. A refused mount is only remembered, so that
    // the test can skip itself, for instance in a container.
    explicit FullDisk(const QString& folder) : m_folder(folder) {
        QDir().mkpath(folder);
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
    }
    // The mount has to go before the temporary folder around it is deleted. MNT_DETACH takes it
    // out of the tree even if some file in it is still open.
    ~FullDisk() {
        if (m_mounted) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    // Fills what is left, so that nothing more fits.
    void fill() {
        // Unbuffered, so that each 512-byte block goes straight to the file system and the first
        // one that does not fit is seen at once as a short or failed write, which ends the loop.
        // Files that must have content have to be written before this call.
        QFile f(m_folder + QStringLiteral("/filler"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(512, 'x');
        while (f.write(block) == block.size()) {
        }
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

// The save run in a child process: this program with --save-child <path> <size> <mark>
// [<file-size limit>]. Root's child becomes "nobody", so that permissions count.
constexpr int ChildCannotRun = -2;

// The exit code is 0 for a finished save and 1 for a refused one, with the writer's message in the
// error text. It is -1 when the child died of a signal, and ChildCannotRun when the save never
// began.
struct ChildSave {
    int exitCode = -1;
    QString error;
};

ChildSave saveInChild(const QString& path, qsizetype size, char mark, qint64 fileSizeLimit = -1) {
    QProcess p;
    QStringList args{QStringLiteral("--save-child"), path, QString::number(size),
                     QString(QChar::fromLatin1(mark))};
    // The limit is the optional sixth argument, and the child tells by argc whether it is there:
    // without it argc is 5, with it 6.
    if (fileSizeLimit >= 0) args << QString::number(fileSizeLimit);
    if (::geteuid() == 0) {
        // Runs in the child between fork and exec, so only plain system calls belong here. The
        // order counts: the supplementary groups and the group id have to change while the process
        // is still root, because after setuid it may no longer do so.
        p.setChildProcessModifier([] {
            ::setgroups(0, nullptr);
            // If the rights cannot be dropped the child must not go on as root, where file
            // permissions would not hold it back. Code 97 cannot be mistaken for a result of the
            // save, because runChildSave returns only 0 or 1.
            if (::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0) ::_exit(97);
        });
    }
    p.start(QCoreApplication::applicationFilePath(), args);
    // Starting fails, for example, when the other user may not reach this program's file. The
    // callers then skip their test, since nothing was learned about saving.
    if (!p.waitForStarted(30000)) return {ChildCannotRun, p.errorString()};
    p.waitForFinished(60000);
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 97) return {ChildCannotRun, QString()};
    // Standard error holds the writer's message and nothing else, and callers compare it word for
    // word. Any further output of the child belongs on standard output, as its "writing" line
    // does.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// The child's side of saveInChild and of the kill test. Arguments 2 to 4 are path, size and mark.
// The file-size limit set here is not put back, because it ends with the process.
int runChildSave(int argc, char** argv) {
    if (argc >= 6) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit l {};
        ::getrlimit(RLIMIT_FSIZE, &l);
        l.rlim_cur = rlim_t(std::atoll(argv[5]));
        ::setrlimit(RLIMIT_FSIZE, &l);
    }
    // A core application is enough for a save without a window, and it needs no display, which
    // another user might not be allowed to open.
    QCoreApplication app(argc, argv);
    // The page is built before "writing" is printed, so the line marks the moment just before the
    // save. The kill test counts its delay from there, and building 64 MiB does not eat into it.
    const QByteArray bytes = pageOf(std::atoll(argv[3]), argv[4][0]);
    ::write(1, "writing\n", 8);
    QString error;
    if (writeFileAtomically(QString::fromLocal8Bit(argv[2]), bytes, &error)) return 0;
    ::write(2, error.toLocal8Bit().constData(), size_t(error.toLocal8Bit().size()));
    return 1;
}

} // namespace

// The tests share one temporary folder and work in named subfolders of it, which keeps their
// directory listings apart. A new test should choose a name of its own.
class TestFaultMatrix : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString folder(const QString& name) {
        const QString f = m_dir.filePath(name);
        QDir().mkpath(f);
        return f;
    }

    // A folder the child process may enter whoever it runs as.
    QString sharedFolder(const QString& name) {
        // QTemporaryDir makes its folder for the owner alone, so the way down has to be opened as
        // well as the folder itself. Mode 0777 is set by chmod because the umask would cut it from
        // mkdir. Tests that need a read-only folder tighten it afterwards.
        const QString f = folder(name);
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
        ::chmod(QFile::encodeName(f).constData(), 0777);
        return f;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Messages are compared word for word in the tests that follow, so the language is fixed
        // before the first window is made.
        setUiLanguage(1);
    }

    // ------------------------------------------------------------ full disk

    void fullDiskByFileSizeLimit_data() {
        QTest::addColumn<qsizetype>("oldSize");
        QTest::addColumn<qsizetype>("newSize");
        QTest::addColumn<qsizetype>("piece"); // 0: the bytes handed over whole
        // Small writes sat in a buffer whose failed flush was ignored: the page came out empty.
        QTest::newRow("small page") << qsizetype(2194) << qsizetype(2300) << qsizetype(0);
        QTest::newRow("larger page") << qsizetype(16000) << qsizetype(16100) << qsizetype(0);
        // The first pieces fit, a later one fails.
        QTest::newRow("larger page in pieces") << qsizetype(16000) << qsizetype(16100) << qsizetype(500);
    }
    // The old page is written before the limit applies, and reading back happens after it is
    // lifted. In the row with pieces of 500 bytes the first two end at 1000, and the third would
    // carry the file past 1024.
    void fullDiskByFileSizeLimit() {
        QFETCH(qsizetype, oldSize);
        QFETCH(qsizetype, newSize);
        QFETCH(qsizetype, piece);
        const QString path = folder(QStringLiteral("fsize")) + QStringLiteral("/page.html");
        const QByteArray old = pageOf(oldSize, 'o');
        QVERIFY(writeBytes(path, old));
        QString error;
        bool ok = true;
        {
            FileSizeLimit limit(1024);
            const QByteArray page = pageOf(newSize, 'n');
            ok = piece == 0 ? writeFileAtomically(path, page, &error)
                            : writeFileAtomicallyInPieces(path, piecesOf(page, piece), &error);
        }
        QVERIFY(!ok);
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(readBytes(path), old);
        // Hidden names are listed too, so a temporary file left beside the page after the failure
        // would be found.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"page.html"});
    }

    // The file-size limit only imitates a full disk and yields EFBIG. Here the file system itself
    // is out of space, so the writer has to cope with the real ENOSPC.
    void fullDiskOnTmpfs() {
        if (::geteuid() != 0) QSKIP("mounting a small tmpfs needs root");
        FullDisk disk(m_dir.filePath(QStringLiteral("tmpfs")));
        if (!disk.mounted()) QSKIP("mount is not permitted here");
        const QString path = m_dir.filePath(QStringLiteral("tmpfs/page.html"));
        // Written before the disk is filled, since afterwards there would be no room for it.
        const QByteArray old = pageOf(2194, 'o');
        QVERIFY(writeBytes(path, old));
        disk.fill();
        QString error;
        QVERIFY(!writeFileAtomically(path, pageOf(2300, 'n'), &error));
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        QCOMPARE(readBytes(path), old);
    }

    // The whole way a user goes: Save shows the error, the document stays modified, closing
    // still asks, and the file keeps its text.
    void saveInTheWindowOnAFullDisk_data() {
        QTest::addColumn<bool>("declaresUtf8");
        QTest::newRow("plain save") << false;
        QTest::newRow("page declaring UTF-8") << true;
    }
    void saveInTheWindowOnAFullDisk() {
        QFETCH(bool, declaresUtf8);
        const QString base = folder(declaresUtf8 ? QStringLiteral("window-utf8") : QStringLiteral("window"));
        const QString path = base + QStringLiteral("/page.html");
        const QByteArray old = (declaresUtf8 ? QByteArray("<meta charset=utf-8>\r\n") : QByteArray()) + pageOf(2194, 'o');
        QVERIFY(writeBytes(path, old));
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(base);
        QVERIFY(w->openFile(path));
        // The added paragraph marks the document as modified, which the failed save must not undo.
        w->buffer().setText(w->buffer().text() + QStringLiteral("<p>more work</p>"));
        QVERIFY(w->buffer().isModified());
        // Drops whatever the opening asked or reported, so that the single message expected below
        // can only come from the save.
        p.clear();
        bool saved = true;
        {
            FileSizeLimit limit(1024);
            saved = w->saveDocument();
        }
        QVERIFY(!saved);
        QCOMPARE(p.messages().size(), 1);
        // The plain row pins the whole message with the system's reason; the row declaring UTF-8
        // checks only its beginning and the path.
        if (declaresUtf8)
            QVERIFY(p.messages().value(0).startsWith("Cannot save file:" + path));
        else
            QCOMPARE(p.messages().value(0),
                     "Cannot save file:" + path + "\n\n" + QString::fromLocal8Bit(std::strerror(EFBIG)));
        QVERIFY(w->buffer().isModified());
        QCOMPARE(readBytes(path), old);

        p.clear();
        // The answer has to be waiting before mayClose asks. Cancel makes it return false, and the
        // recorded question proves that the failed save was not taken for a finished one.
        p.messageAnswers.enqueue(MsgAnswer::Cancel);
        QVERIFY(!w->mayClose());
        QCOMPARE(p.asked.value(0).kind, MsgKind::Confirmation);
        w->buffer().setModified(false);
    }

    // The settings, the recent-file list and the backup copy made on open go the same careful way.
    void otherWritersOnAFullDisk_data() {
        QTest::addColumn<QString>("writer");
        QTest::newRow("tagwright.ini") << QStringLiteral("settings");
        QTest::newRow("files.txt") << QStringLiteral("recent");
        QTest::newRow("backup copy") << QStringLiteral("backup");
    }
    void otherWritersOnAFullDisk() {
        QFETCH(QString, writer);
        const QString base = folder(QStringLiteral("writers-") + writer);
        if (writer == QLatin1String("settings")) {
            const QString path = base + QStringLiteral("/tagwright.ini");
            EditorSettings s;
            s.ownWebSite = QStringLiteral("https://example.org/");
            // A first save without the limit provides the old file. The 3000 characters added next
            // make the second version longer than the 1024 bytes allowed.
            QVERIFY(saveEditorSettings(path, s));
            const QByteArray old = readBytes(path);
            s.ownWebSite += QString(3000, u'x');
            QString error;
            bool ok = true;
            {
                FileSizeLimit limit(1024);
                ok = saveEditorSettings(path, s, &error);
            }
            QVERIFY(!ok);
            QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
            QCOMPARE(readBytes(path), old);
        } else if (writer == QLatin1String("recent")) {
            RecentFileList list;
            list.addRecentFile(base + QStringLiteral("/a.html"));
            QVERIFY(list.saveRecentFiles(base));
            const QByteArray old = readBytes(RecentFileList::listFilePath(base));
            // Three names of 600 characters come to more than 1800 bytes. One of them alone could
            // still fit under the limit, and the save would then succeed.
            for (char c : {'b', 'c', 'd'})
                list.addRecentFile(base + u'/' + QString(600, QChar::fromLatin1(c)));
            bool ok = true;
            {
                FileSizeLimit limit(1024);
                ok = list.saveRecentFiles(base);
            }
            QVERIFY(!ok);
            QCOMPARE(readBytes(RecentFileList::listFilePath(base)), old);
        } else {
            // The backup is a copy of the 2194-byte page and so goes past the limit, while opening
            // the page only reads it. That is why openFile has to succeed here and the user is
            // merely told about the backup.
            const QString page = base + QStringLiteral("/page.html");
            QVERIFY(writeBytes(page, pageOf(2194, 'o')));
            ScriptedWindowPrompts p;
            auto w = makeTestWindow(base);
            p.clear();
            {
                FileSizeLimit limit(1024);
                QVERIFY(w->openFile(page));
            }
            QCOMPARE(p.messages(), QStringList{"Creating backup file failed!"});
            // No backup rather than a cut-off one, so that the next open tries again.
            QVERIFY(!QFileInfo::exists(base + QStringLiteral("/page.BAK")));
        }
    }

    // ------------------------------------------------------------ permissions

    void writeProtectedFileStaysAsItIs() {
        // The folder is writable for everyone, so a new file could be renamed over the protected
        // one without any error from the system. The refusal must therefore come from the file's
        // own mode, which is why both text and mode are checked afterwards.
        const QString base = sharedFolder(QStringLiteral("protected"));
        const QString path = base + QStringLiteral("/page.html");
        const QByteArray old = pageOf(500, 'o');
        QVERIFY(writeBytes(path, old));
        ::chmod(QFile::encodeName(path).constData(), 0444);
        const ChildSave r = saveInChild(path, 600, 'n');
        if (r.exitCode == ChildCannotRun) QSKIP("this program cannot be run as another user here");
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.error, QString::fromLocal8Bit(std::strerror(EACCES)));
        QCOMPARE(readBytes(path), old);
        QCOMPARE(statOf(path).st_mode & 07777, mode_t(0444));
    }

    // A folder that takes no new file: the writable file in it is overwritten in place.
    void writableFileInAReadOnlyFolder_data() {
        QTest::addColumn<qsizetype>("newSize");
        QTest::newRow("longer text") << qsizetype(900);
        QTest::newRow("shorter text") << qsizetype(100);
    }
    // The old text is 500 bytes long. With 900 the file has to grow; with 100 it has to be cut, or
    // 400 bytes of the old page would remain behind the new one.
    void writableFileInAReadOnlyFolder() {
        QFETCH(qsizetype, newSize);
        const QString base = sharedFolder(QStringLiteral("rofolder-%1").arg(newSize));
        const QString path = base + QStringLiteral("/page.html");
        QVERIFY(writeBytes(path, pageOf(500, 'o')));
        ::chmod(QFile::encodeName(path).constData(), 0666);
        ::chmod(QFile::encodeName(base).constData(), 0555);
        // The same inode after the save shows that the existing file was written to and not
        // exchanged for another.
        const ino_t inode = statOf(path).st_ino;
        const ChildSave r = saveInChild(path, newSize, 'n');
        if (r.exitCode == ChildCannotRun) QSKIP("this program cannot be run as another user here");
        QCOMPARE(r.error, QString());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(readBytes(path), pageOf(newSize, 'n'));
        QCOMPARE(statOf(path).st_ino, inode);
        // No helper file may remain. The folder is made writable again after this check, because
        // an ordinary user could not delete the page in it when the temporary folder is cleaned
        // up.
        QCOMPARE(QDir(base).entryList(QDir::Files | QDir::Hidden), QStringList{"page.html"});
        ::chmod(QFile::encodeName(base).constData(), 0777);
    }

    // With no existing file there is nothing to overwrite in place, so the folder's refusal has to
    // reach the user as the error.
    void newFileInAReadOnlyFolderFails() {
        const QString base = sharedFolder(QStringLiteral("rofolder-new"));
        ::chmod(QFile::encodeName(base).constData(), 0555);
        const ChildSave r = saveInChild(base + QStringLiteral("/page.html"), 100, 'n');
        if (r.exitCode == ChildCannotRun) QSKIP("this program cannot be run as another user here");
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.error, QString::fromLocal8Bit(std::strerror(EACCES)));
        QVERIFY(QDir(base).entryList(QDir::Files | QDir::Hidden).isEmpty());
        ::chmod(QFile::encodeName(base).constData(), 0777);
    }

    // In place on a full disk: the old text is put back.
    void inPlaceWriteOnAFullDiskPutsTheOldTextBack() {
        const QString base = sharedFolder(QStringLiteral("rofolder-full"));
        const QString path = base + QStringLiteral("/page.html");
        const QByteArray old = pageOf(500, 'o');
        QVERIFY(writeBytes(path, old));
        ::chmod(QFile::encodeName(path).constData(), 0666);
        ::chmod(QFile::encodeName(base).constData(), 0555);
        // The backup copy fits under the limit, the new text does not.
        const ChildSave r = saveInChild(path, 4000, 'n', 1024);
        if (r.exitCode == ChildCannotRun) QSKIP("this program cannot be run as another user here");
        QCOMPARE(r.exitCode, 1);
        // The reason reported is that of the failed write, even though the old text was written
        // back after it.
        QCOMPARE(r.error, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(readBytes(path), old);
        ::chmod(QFile::encodeName(base).constData(), 0777);
    }

    // ------------------------------------------------------------ links and owners

    void symlinkIsWrittenThrough_data() {
        QTest::addColumn<bool>("relative");
        QTest::newRow("absolute link") << false;
        QTest::newRow("relative link") << true;
    }
    void symlinkIsWrittenThrough() {
        QFETCH(bool, relative);
        const QString base = folder(relative ? QStringLiteral("rellink") : QStringLiteral("abslink"));
        QDir().mkpath(base + QStringLiteral("/site"));
        const QString target = base + QStringLiteral("/site/page.html");
        const QString link = base + QStringLiteral("/page.html");
        QVERIFY(writeBytes(target, "old"));
        // A relative target counts from the folder of the link, not from the current folder of the
        // process, so the writer has to resolve it that way.
        QVERIFY(QFile::link(relative ? QStringLiteral("site/page.html") : target, link));
        QString error;
        QVERIFY2(writeFileAtomically(link, "new", &error), qPrintable(error));
        // Renaming a new file onto the link's own path would turn the link into a regular file and
        // leave the target with "old".
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readBytes(target), QByteArray("new"));
    }

    // Overwritten in place; bytes made a piece at a time are gathered for it.
    void hardLinkKeepsBothNames_data() {
        QTest::addColumn<qsizetype>("piece"); // 0: the bytes handed over whole
        QTest::newRow("whole") << qsizetype(0);
        QTest::newRow("in pieces") << qsizetype(3);
    }
    // A rename would give the first name a new inode and leave the second with the old text, so
    // both names, the shared inode and the link count are checked. The 12 bytes of the new page go
    // out as four pieces of 3.
    void hardLinkKeepsBothNames() {
        QFETCH(qsizetype, piece);
        const QString base = folder(QStringLiteral("hardlink-%1").arg(piece));
        const QString one = base + QStringLiteral("/one.html"), two = base + QStringLiteral("/two.html");
        QVERIFY(writeBytes(one, "old text"));
        QCOMPARE(::link(QFile::encodeName(one).constData(), QFile::encodeName(two).constData()), 0);
        QString error;
        const QByteArray page("the new text");
        QVERIFY2(piece == 0 ? writeFileAtomically(one, page, &error)
                            : writeFileAtomicallyInPieces(one, piecesOf(page, piece), &error),
                 qPrintable(error));
        QCOMPARE(readBytes(one), page);
        QCOMPARE(readBytes(two), page);
        QCOMPARE(statOf(one).st_ino, statOf(two).st_ino);
        QCOMPARE(statOf(one).st_nlink, nlink_t(2));
    }

    void foreignOwnerModeAndAttributesAreKept_data() {
        QTest::addColumn<bool>("hardLinked");
        QTest::newRow("replaced") << false;
        QTest::newRow("in place") << true;
    }
    void foreignOwnerModeAndAttributesAreKept() {
        QFETCH(bool, hardLinked);
        if (::geteuid() != 0) QSKIP("giving a file to another user needs root");
        const QString base = folder(hardLinked ? QStringLiteral("owner-linked") : QStringLiteral("owner"));
        const QString path = base + QStringLiteral("/page.html");
        QVERIFY(writeBytes(path, "old"));
        // The second name forces the writer to overwrite in place; without it the file is
        // replaced. The two rows thus check both ways of writing for the same owner, mode and
        // attribute.
        if (hardLinked)
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(path + "2").constData());
        const QByteArray p = QFile::encodeName(path);
        QCOMPARE(::chown(p.constData(), NobodyId, NobodyId), 0);
        QCOMPARE(::chmod(p.constData(), 0640), 0);
        // Not every file system takes user attributes. Where this one does not, the attribute
        // check at the end is left out and the rest still counts.
        const bool haveXattr = ::setxattr(p.constData(), "user.tagwright.test", "kept", 4, 0) == 0;
        QString error;
        QVERIFY2(writeFileAtomically(path, "new", &error), qPrintable(error));
        const struct stat st = statOf(path);
        // The test runs as root, so a replacement file belongs to root until the writer hands it
        // to the old owner.
        QCOMPARE(st.st_uid, NobodyId);
        QCOMPARE(st.st_gid, gid_t(NobodyId));
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QCOMPARE(readBytes(path), QByteArray("new"));
        if (haveXattr) {
            char value[16] = {};
            QCOMPARE(::getxattr(p.constData(), "user.tagwright.test", value, sizeof value), ssize_t(4));
            // The attribute is stored as four bytes without a terminating zero, so the length is
            // given explicitly.
            QCOMPARE(QByteArray(value, 4), QByteArray("kept"));
        }
    }

    // ------------------------------------------------------------ FIFOs, devices, folders

    void saveOverWhatIsNoFileIsRefused() {
        // Opening a FIFO for writing waits until somebody reads from it. The writer has to look at
        // the kind of file first, or this test would hang instead of failing.
        const QString fifo = folder(QStringLiteral("fifo-save")) + QStringLiteral("/page.html");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QString error;
        QVERIFY(!writeFileAtomically(fifo, "new", &error));
        QVERIFY2(error.contains(QLatin1String("FIFO")), qPrintable(error));
        // Still a FIFO: it was not exchanged for a regular file holding the new text either.
        QCOMPARE(fileKindOf(fifo), FileKind::Fifo);
        // Emptied so that the message about the FIFO cannot stand in for the one about the device.
        error.clear();
        QVERIFY(!writeFileAtomically(QStringLiteral("/dev/null"), "new", &error));
        QVERIFY2(error.contains(QLatin1String("device")), qPrintable(error));
    }

    void openOfWhatIsNoFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("named");
        QTest::newRow("fifo") << QStringLiteral("fifo") << QStringLiteral("named pipe (FIFO)");
        QTest::newRow("endless device") << QStringLiteral("/dev/zero") << QStringLiteral("device");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("folder");
    }
    // The path column holds either a real path or a keyword, "fifo" or "folder", for which the
    // object is made here. Reading /dev/zero to its end would never finish, so the kind has to be
    // known before any reading begins.
    void openOfWhatIsNoFile() {
        QFETCH(QString, path);
        QFETCH(QString, named);
        const QString base =
            folder(QStringLiteral("open-") + QString(QTest::currentDataTag()).replace(' ', '-'));
        if (path == QLatin1String("fifo")) {
            path = base + QStringLiteral("/page.html");
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (path == QLatin1String("folder")) {
            path = base + QStringLiteral("/site.html");
            QDir().mkpath(path);
        }
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(base);
        w->buffer().setText(QStringLiteral("<p>kept</p>"));
        // An unmodified document keeps the question about unsaved changes away, which leaves
        // exactly one message to expect.
        w->buffer().setModified(false);
        p.clear();
        // Opened the way the user does: File > Open.
        p.filesAnswers.enqueue(QStringList{path});
        w->openDocument();
        QCOMPARE(p.messages().size(), 1);
        QVERIFY2(p.messages().value(0).startsWith("Cannot open file:" + path),
                 qPrintable(p.messages().value(0)));
        QVERIFY2(p.messages().value(0).contains(path + QStringLiteral(" is a ") + named),
                 qPrintable(p.messages().value(0)));
        QCOMPARE(w->buffer().text(), QStringLiteral("<p>kept</p>"));
        // Both names are looked for because the row with the folder uses site.html and the FIFO
        // row page.html. A refused open must not have started on a backup.
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/page.BAK")));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/site.BAK")));
    }

    // The document's file replaced by a FIFO meanwhile: Reload names it and keeps the text.
    void reloadOfAFileThatBecameAFifo() {
        const QString base = folder(QStringLiteral("reload-fifo"));
        const QString path = base + QStringLiteral("/page.html");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(base);
        // The path is set directly because opening the FIFO would be refused. This gives the state
        // of a document whose file has changed its kind since it was opened.
        w->setDocumentPath(path);
        w->buffer().setText(QStringLiteral("<p>kept</p>"));
        w->buffer().setModified(false);
        p.clear();
        QVERIFY(w->runCommand(QStringLiteral("ButtonReload")));
        QCOMPARE(p.messages(), QStringList{"Cannot open file:" + path + "\n\n" + path +
                                           " is a named pipe (FIFO), not a regular file; it is not read."});
        QCOMPARE(w->buffer().text(), QStringLiteral("<p>kept</p>"));
    }

    void droppedFolderIsNamed() {
        const QString base = folder(QStringLiteral("drop"));
        QDir().mkpath(base + QStringLiteral("/pages"));
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(base);
        p.clear();
        w->droppedFiles({base + QStringLiteral("/pages")});
        QCOMPARE(p.messages().size(), 1);
        QVERIFY(p.messages().value(0).endsWith(base + QStringLiteral("/pages is a folder, not a file.")));
    }

    void veryLargeFileAsksFirst() {
        const QString base = folder(QStringLiteral("large"));
        const QString path = base + QStringLiteral("/huge.html");
        {
            // Sparse: the size is there without the disk space.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One byte above the limit is enough to bring the question, and the message still
            // gives the size as 512 MB. The block closes the file before the window opens it.
            QVERIFY(f.resize(LargeFileLimit + 1));
        }
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(base);
        w->buffer().setText(QStringLiteral("<p>kept</p>"));
        p.clear();
        // Queued before the open, which asks while it runs. No has to stop it before the text is
        // replaced and before a backup copy of the huge file is made.
        p.messageAnswers.enqueue(MsgAnswer::No);
        QVERIFY(!w->openFile(path));
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.value(0).kind, MsgKind::Confirmation);
        QCOMPARE(p.asked.value(0).buttons, MsgButtons::YesNo);
        QCOMPARE(p.messages().value(0), path + QStringLiteral(" is 512 MB large. Open it anyway?"));
        QCOMPARE(w->buffer().text(), QStringLiteral("<p>kept</p>"));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/huge.BAK")));
    }

    // A FIFO in place of a settings file must not hold up the start; it is skipped and named.
    void fifoInPlaceOfASettingsFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("tagwright.ini") << QStringLiteral("tagwright.ini");
        QTest::newRow("files.txt") << QStringLiteral("files.txt");
    }
    void fifoInPlaceOfASettingsFile() {
        QFETCH(QString, name);
        const QString base = folder(QStringLiteral("fifo-settings-") + name);
        QDir().mkpath(base + QStringLiteral("/data"));
        const QString fifo = base + QStringLiteral("/data/") + name;
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        ScriptedWindowPrompts p;
        // The settings are read while the window is being made, so the prompt record is not
        // cleared afterwards as in other tests: the messages from the start are the ones wanted.
        auto w = makeTestWindow(base);
        QVERIFY2(p.messages().join('\n').contains(fifo + QStringLiteral(" is a named pipe (FIFO)")),
                 qPrintable(p.messages().join('\n')));
        QCOMPARE(fileKindOf(fifo), FileKind::Fifo);
        w->buffer().setModified(false);
    }

    void recentFileNameWithALineBreakIsNotListed() {
        RecentFileList list;
        list.addRecentFile(QStringLiteral("/tmp/two\nlines.html"));
        list.addRecentFile(QStringLiteral("/tmp/carriage\rreturn.html"));
        list.addRecentFile(QStringLiteral("/tmp/plain.html"));
        // Line feed and carriage return are tried separately. The plain path is expected in slot
        // 3, and the empty slot 2 shows that neither of the other two was taken beside it.
        QCOMPARE(list.slot(3).path, QStringLiteral("/tmp/plain.html"));
        QCOMPARE(list.slot(2).path, QString());
    }

    // ------------------------------------------------------------ killed while saving

    // The old file or the new one, never a mix: killed at several moments of a large save.
    void killedDuringALargeSave_data() {
        QTest::addColumn<int>("delayMs");
        // The delays spread the kill from the very beginning of the save to a point where a fast
        // disk may already be done. Either outcome passes, so the test does not depend on the
        // machine's speed.
        for (int ms : {0, 2, 10, 40, 150})
            QTest::newRow(qPrintable(QStringLiteral("after %1 ms").arg(ms))) << ms;
    }
    void killedDuringALargeSave() {
        QFETCH(int, delayMs);
        const QString base = folder(QStringLiteral("kill-%1").arg(delayMs));
        const QString path = base + QStringLiteral("/page.html");
        // Old and new differ in size, 8 and 64 MiB, and in the mark on each line, so a cut-off or
        // partly overwritten file matches neither.
        const QByteArray old = pageOf(8 * 1024 * 1024, 'o');
        QVERIFY(writeBytes(path, old));
        QProcess p;
        // Started directly and not through saveInChild, which would wait for the end of the save.
        // No user change is needed, since permissions play no part here.
        p.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--save-child"), path, QString::number(64 * 1024 * 1024), QStringLiteral("n")});
        // Waits for the child's "writing" line, so that the delay does not include program start
        // and building the page.
        QVERIFY(p.waitForReadyRead(30000));
        QTest::qWait(delayMs);
        // SIGKILL cannot be caught, so the child gets no chance to tidy up. Whatever the file
        // holds now is what the order of its writes guarantees.
        p.kill();
        QVERIFY(p.waitForFinished(30000));
        const QByteArray now = readBytes(path);
        QVERIFY2(now == old || now == pageOf(64 * 1024 * 1024, 'n'),
                 qPrintable(QStringLiteral("%1 bytes, a mix").arg(now.size())));
    }
};

// A hand-written main, because the child call has to be recognised before a QApplication is made
// and before QTest reads the arguments. At least five are required, so that runChildSave may read
// argv[2] to argv[4] unchecked.
int main(int argc, char** argv) {
    if (argc >= 5 && std::strcmp(argv[1], "--save-child") == 0) return runChildSave(argc, argv);
    QApplication app(argc, argv);
    // Made after the application object and so destroyed before it; the temporary folder with all
    // the test files goes with it.
    TestFaultMatrix t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_faultmatrix.moc"
