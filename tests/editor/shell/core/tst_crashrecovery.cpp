// Recovery copies on disk: the private folder, what a copy holds, which copies count as left
// behind, and the line difference shown for one.
#include "shell/core/CrashRecovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// A file that cannot be opened reads as empty here, so a comparison proves that the file exists
// only if the expected bytes are not empty.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The mask leaves the nine permission bits. A failed stat gives -1, which equals no mode.
int modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

} // namespace

// The tests share one temporary folder that lives as long as the test object. Each test that makes
// recovery files takes subfolders of its own, because orphans() reports what it finds in a folder
// and copies from another test would change the counts.
class TestCrashRecovery : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void folderFollowsXdgStateHome_data() {
        QTest::addColumn<QByteArray>("stateHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << QByteArray("/srv/state") << "/srv/state/tagwright/recovery";
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/state/tagwright/recovery";
        // The XDG rules demand an absolute path, so a relative value counts as if the variable
        // were not set.
        QTest::newRow("relative, ignored")
            << QByteArray("state") << QDir::homePath() + "/.local/state/tagwright/recovery";
    }
    void folderFollowsXdgStateHome() {
        QFETCH(QByteArray, stateHome);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        // An empty value in the table stands for a variable that is not set at all.
        if (stateHome.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", stateHome);
        // The result is kept and compared after the saved value has been written back. A failing
        // QCOMPARE returns at once and would otherwise leave the test's value for the tests that
        // follow.
        const QString got = defaultRecoveryFolder();
        qputenv("XDG_STATE_HOME", saved);
        QCOMPARE(got, expected);
    }

    void folderIsMadePrivate() {
        const QString folder = dir.filePath("private/a/recovery");
        QVERIFY(makePrivateFolder(folder));
        QCOMPARE(modeOf(folder), 0700);
        // Qt writes permissions as hex digits for owner, user, group and others, so 0x7755 gives
        // mode 0755. The second call must narrow a folder that already exists, not just create new
        // ones with the right mode.
        QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7755)));
        QVERIFY(makePrivateFolder(folder));
        QCOMPARE(modeOf(folder), 0700);
        // The link leads to a folder that would pass by itself. It is refused all the same, and
        // the reason is handed back in error.
        QVERIFY(QFile::link(folder, dir.filePath("private/link")));
        QString error;
        QVERIFY(!makePrivateFolder(dir.filePath("private/link"), &error));
        QVERIFY(!error.isEmpty());
    }

    void copyHoldsTheTextAndItsFile() {
        const QString folder = dir.filePath("copy");
        const QString text = QStringLiteral("<p>ä € 😀</p>\r\nline\r\n");
        QString name;
        {
            RecoverySession s(folder);
            QVERIFY(s.start());
            QVERIFY(
                s.store(text, QStringLiteral("/home/u/pages/a b%.html"), {TextEncoding::Ansi, LineEnds::Lf}));
            name = folder + "/" + s.id() + ".text";
            // The copy is UTF-8 with the text's own CR LF, although the format passed to store()
            // says ANSI and LF. That format describes the document's file and not the recovery
            // copy.
            QCOMPARE(readAll(name), text.toUtf8());
            QCOMPARE(modeOf(name), 0600);
            // Its own session runs: the copy is nobody's to restore.
            QVERIFY(s.orphans().isEmpty());
            // The second session runs in the same process as the first, so a lock held by the own
            // process must count as held too.
            RecoverySession other(folder);
            QVERIFY(other.start());
            QVERIFY(other.orphans().isEmpty());
            // The copy is put together by hand because orphans() does not list it. discard()
            // therefore has to check for a running session itself and not rely on where its
            // argument came from.
            QVERIFY(!other.discard(RecoveryCopy{s.id(), name, {}, {}, {}, 0}));
            QVERIFY(QFileInfo::exists(name));
        }
        // Ended normally: nothing is left.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    }

    void everyFileFormatComesBack_data() {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("lineEnds");
        const TextEncoding all[] = {TextEncoding::Ansi,    TextEncoding::Utf8,         TextEncoding::Utf8NoBom,
                                    TextEncoding::Utf16LE, TextEncoding::Utf16BE,      TextEncoding::Utf16LENoBom,
                                    TextEncoding::Utf16BENoBom};
        // Seven encodings times three line ends give 21 rows. The enums travel as int, since this
        // file does not declare them as metatypes.
        for (TextEncoding e : all)
            for (LineEnds l : {LineEnds::CrLf, LineEnds::Lf, LineEnds::Cr})
                QTest::addRow("encoding %d, line ends %d", int(e), int(l)) << int(e) << int(l);
    }

    // What one editor wrote, another reads back after a crash: the file is saved as it came.
    void everyFileFormatComesBack() {
        QFETCH(int, encoding);
        QFETCH(int, lineEnds);
        const FileFormat format{TextEncoding(encoding), LineEnds(lineEnds)};
        const QString written = dir.filePath(QStringLiteral("formats-written-%1-%2").arg(encoding).arg(lineEnds));
        const QString left = dir.filePath(QStringLiteral("formats-left-%1-%2").arg(encoding).arg(lineEnds));
        QVERIFY(makePrivateFolder(left));
        {
            // The files must be copied while s is alive, because a session that ends normally
            // takes its own files with it.
            RecoverySession s(written);
            QVERIFY(s.start());
            QVERIFY(s.store(QStringLiteral("x"), QStringLiteral("/tmp/page.html"), format));
            // Copied as a killed editor would leave them: its lock file held by nobody.
            for (const char* ext : {".text", ".info", ".lock"})
                QVERIFY(QFile::copy(written + "/" + s.id() + ext, left + "/" + s.id() + ext));
        }
        // The copied lock is a new file that no session has locked, so the copy next to it counts
        // as left behind even though its id came from a session of this process.
        RecoverySession next(left);
        QVERIFY(next.start());
        const QList<RecoveryCopy> found = next.orphans();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().format, format);
    }

    void copyWhoseLockNobodyHoldsIsLeftBehind() {
        const QString folder = dir.filePath("orphan");
        QVERIFY(makePrivateFolder(folder));
        // What a killed editor leaves: text, description and a lock file that no one holds.
        QFile t(folder + "/4242-1-1.text");
        QVERIFY(t.open(QIODevice::WriteOnly));
        // These are 7 bytes, three letters, two bytes for the accented one and CR LF, which is
        // what size=7 in the description says. The text has 6 characters, so the size counts
        // bytes.
        t.write("caf\xc3\xa9\r\n");
        t.close();
        QFile i(folder + "/4242-1-1.info");
        QVERIFY(i.open(QIODevice::WriteOnly));
        // The file name is percent-encoded: x%20y.htm must come back as "x y.htm".
        i.write("Tagwright recovery 1\nfile=/tmp/x%20y.htm\nencoding=utf-8-no-bom\nlineends=cr\n"
                "saved=2026-12-19T03:00:00.000Z\nsize=7\n");
        i.close();
        QFile l(folder + "/4242-1-1.lock");
        QVERIFY(l.open(QIODevice::WriteOnly));
        l.close();
        // The lock of an editor that died with nothing unsaved is swept away at the next start.
        QFile lone(folder + "/4244-1-1.lock");
        QVERIFY(lone.open(QIODevice::WriteOnly));
        lone.close();
        // A copy cut off before its description was written is still offered.
        QFile bare(folder + "/4243-1-1.text");
        QVERIFY(bare.open(QIODevice::WriteOnly));
        bare.write("x");
        bare.close();

        RecoverySession s(folder);
        QVERIFY(s.start());
        QVERIFY(!QFileInfo::exists(folder + "/4244-1-1.lock"));
        // A lock that belongs to a copy has to survive the sweep that removes the lone one.
        QVERIFY(QFileInfo::exists(folder + "/4242-1-1.lock"));
        const QList<RecoveryCopy> found = s.orphans();
        QCOMPARE(found.size(), 2);
        // The order of the list is not fixed by this test, so the copy is picked by its id.
        const RecoveryCopy& c = found.at(found.at(0).id == "4242-1-1" ? 0 : 1);
        QCOMPARE(c.fileName, QStringLiteral("/tmp/x y.htm"));
        QCOMPARE(c.format, (FileFormat{TextEncoding::Utf8NoBom, LineEnds::Cr}));
        QCOMPARE(c.savedAt, QDateTime(QDate(2026, 12, 19), QTime(3, 0), Qt::UTC));
        QCOMPARE(c.size, 7);
        QString text;
        QVERIFY(readRecoveryText(c, text));
        QCOMPARE(text, QStringLiteral("café\r\n"));
        QVERIFY(s.discard(c));
        QVERIFY(!QFileInfo::exists(folder + "/4242-1-1.info"));
        QVERIFY(!QFileInfo::exists(folder + "/4242-1-1.lock"));
        // The one that remains is 4243-1-1, which has neither description nor lock; discarding one
        // copy leaves the others alone.
        QCOMPARE(s.orphans().size(), 1);
    }

    void storeReplacesTheCopyAndRemoveTakesIt() {
        const QString folder = dir.filePath("replace");
        RecoverySession s(folder);
        // start() is not called here, so store() has to work without it, even when the folder does
        // not exist yet.
        QVERIFY(s.store(QStringLiteral("one"), QString(), {}));
        QVERIFY(s.store(QStringLiteral("two"), QString(), {}));
        QCOMPARE(readAll(folder + "/" + s.id() + ".text"), QByteArray("two"));
        QVERIFY(s.hasCopy());
        s.removeCopy();
        QVERIFY(!s.hasCopy());
        // Only text and description are looked for, because the session is still running and may
        // keep its lock file.
        QCOMPARE(QDir(folder).entryList({"*.text", "*.info"}, QDir::Files), QStringList());
    }

    void difference_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("expected");
        // Lines are compared without their breaks, so CR LF against LF is no difference and the
        // result is empty.
        QTest::newRow("same") << "a\r\nb"
                              << "a\nb"
                              << "";
        QTest::newRow("one line changed") << "1\n2\n3\n4\n5\n6\n7"
                                          << "1\n2\n3\nfour\n5\n6\n7"
                                          << "@@ -2 +2 @@\n 2\n 3\n-4\n+four\n 5\n 6\n";
        QTest::newRow("added at the end") << "a\r\nb\r\n"
                                          << "a\r\nb\r\nc\r\n"
                                          << "@@ -1 +1 @@\n a\n b\n+c\n";
        QTest::newRow("two groups apart") << "1\n2\n3\n4\n5\n6\n7\n8\n9"
                                          << "x\n2\n3\n4\n5\n6\n7\n8\ny"
                                          << "@@ -1 +1 @@\n-1\n+x\n 2\n 3\n@@ -7 +7 @@\n 7\n 8\n-9\n+y\n";
        // An empty text has no line to remove, so no "-" line appears, yet the header still counts
        // from 1.
        QTest::newRow("from nothing") << ""
                                      << "new"
                                      << "@@ -1 +1 @@\n+new\n";
    }
    void difference() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, expected);
        QCOMPARE(lineDifference(before, after), expected);
    }
};

QTEST_APPLESS_MAIN(TestCrashRecovery)
#include "tst_crashrecovery.moc"
