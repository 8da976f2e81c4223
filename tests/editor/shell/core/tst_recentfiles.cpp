// The four recent-file slots of the File menu and their list file.

#include "shell/core/RecentFiles.h"
#include "shell/core/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Drives a RecentFileList through adding, saving, loading and clearing, and checks the slots, the
// menu entries derived from them and the bytes of the list file. Slot 0 is the top of the menu,
// and the first paths fill the list from slot 3 upward. Loading blanks a slot whose file is gone,
// so tests that load use real files made in the shared m_dir. Each test that saves keeps its list
// file in a temporary folder of its own, so no test reads the list of another.
class TestRecentFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Opening for writing is enough to create an empty file, and the QFile destructor closes it on
    // return.
    QString touch(const QString& name) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }

    // Keeps blank slots as empty strings, so one comparison checks both the paths and their
    // positions.
    static QStringList paths(const RecentFileList& l) {
        QStringList r;
        for (int i = 0; i < RecentFileList::SlotCount; ++i) r << l.slot(i).path;
        return r;
    }

    static QByteArray readAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void newestIsOnTop() {
        RecentFileList l;
        l.blankSlots();
        QVERIFY(!l.clearEntryVisible());
        l.addRecentFile(QStringLiteral("/w/a.html"));
        // The first path goes to the bottom slot. Later ones go above it, so the newest is on top
        // even while the list is partly blank.
        QCOMPARE(paths(l), (QStringList{"", "", "", "/w/a.html"}));
        QVERIFY(!l.menuEntry(0).visible);
        const RecentMenuEntry e = l.menuEntry(3);
        QVERIFY(e.visible);
        QCOMPARE(e.caption, QStringLiteral("a.html"));
        QCOMPARE(e.hint, QStringLiteral("/w/a.html"));
        QVERIFY(l.clearEntryVisible());

        for (const char* p : {"/w/b.html", "/w/c.html", "/w/d.html"})
            l.addRecentFile(QString::fromLatin1(p));
        QCOMPARE(paths(l), (QStringList{"/w/d.html", "/w/c.html", "/w/b.html", "/w/a.html"}));
        // A fifth pushes the oldest out and takes the top.
        l.addRecentFile(QStringLiteral("/w/e.html"));
        QCOMPARE(paths(l), (QStringList{"/w/e.html", "/w/d.html", "/w/c.html", "/w/b.html"}));
        // A path already listed, in any letter case, stays where it is.
        l.addRecentFile(QStringLiteral("/W/C.HTML"));
        QCOMPARE(paths(l), (QStringList{"/w/e.html", "/w/d.html", "/w/c.html", "/w/b.html"}));

        l.blankSlots();
        QVERIFY(!l.clearEntryVisible());
        QCOMPARE(paths(l), (QStringList{"", "", "", ""}));
    }

    void fileRoundTrip() {
        QTemporaryDir data;
        RecentFileList l;
        const QString a = touch(QStringLiteral("a.html")), b = touch(QStringLiteral("b b.html"));
        l.addRecentFile(a);
        l.addRecentFile(b);
        QVERIFY(l.saveRecentFiles(data.path()));
        // Eight lines: the four names for slots 0 to 3, then the four full paths in the same
        // order. They are joined, so no break follows the last path.
        const QByteArray expected = QStringList{"", "", "b b.html", "a.html", "", "", b, a}.join("\r\n").toUtf8();
        QCOMPARE(readAll(RecentFileList::listFilePath(data.path())), expected);

        RecentFileList back;
        back.loadRecentFiles(data.path());
        QCOMPARE(paths(back), paths(l));
        QCOMPARE(back.menuEntry(2).caption, QStringLiteral("b b.html"));
        QCOMPARE(back.pathToOpen(3), a);
        // A blank slot yields an empty path, which a caller can tell from a real one.
        QCOMPARE(back.pathToOpen(0), QString());
    }

    // A name ANSI has no letter for would come back as "?" and point nowhere.
    void namesOutsideAnsiSurvive() {
        QTemporaryDir data;
        const QString ansi = touch(QStringLiteral("Bücher.html"));
        const QString other = touch(QStringLiteral("Книги.html"));
        RecentFileList l;
        l.addRecentFile(ansi);
        QVERIFY(l.saveRecentFiles(data.path()));
        // Three blank names, the name of slot 3, three blank paths and its path. As the ANSI code
        // page holds all the letters, the file must be plain ANSI.
        QCOMPARE(readAll(RecentFileList::listFilePath(data.path())), textToAnsi(QStringLiteral("\r\n\r\n\r\nBücher.html\r\n\r\n\r\n\r\n") + ansi));
        l.addRecentFile(other);
        QVERIFY(l.saveRecentFiles(data.path()));
        RecentFileList back;
        back.loadRecentFiles(data.path());
        // With a Cyrillic name in the list, the test leaves the encoding open and asks that both
        // paths read back unchanged.
        QCOMPARE(paths(back), paths(l));
    }

    void goneFilesAreBlankedAtLoad() {
        QTemporaryDir data;
        const QString a = touch(QStringLiteral("1.html")), b = touch(QStringLiteral("2.html")),
                      c = touch(QStringLiteral("3.html")), d = touch(QStringLiteral("4.html"));
        RecentFileList l;
        // Adding in the order a, b, c, d leaves d in slot 0, c in slot 1, b in slot 2 and a in
        // slot 3.
        for (const QString& p : {a, b, c, d})
            l.addRecentFile(p);
        QVERIFY(l.saveRecentFiles(data.path()));
        QVERIFY(QFile::remove(c)); // slot 1

        RecentFileList back;
        back.loadRecentFiles(data.path());
        QCOMPARE(paths(back), (QStringList{d, "", b, a}));
        QVERIFY(!back.menuEntry(1).visible);
        // The next file takes the freed slot; the others keep their places.
        const QString e = touch(QStringLiteral("5.html"));
        back.addRecentFile(e);
        QCOMPARE(paths(back), (QStringList{d, e, b, a}));
    }

    void shortOrNamelessFile() {
        QTemporaryDir data;
        const QString a = touch(QStringLiteral("x.html"));
        QFile f(RecentFileList::listFilePath(data.path()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(("\r\n\r\n\r\n\r\n" + a).toUtf8()); // no name for slot 0; lines 5 to 7 missing
        f.close();
        RecentFileList l;
        l.loadRecentFiles(data.path());
        QCOMPARE(paths(l), (QStringList{a, "", "", ""}));
        QCOMPARE(l.menuEntry(0).caption, QStringLiteral("x.html"));
    }

    void clearLastFiles() {
        QTemporaryDir data;
        RecentFileList l;
        l.addRecentFile(touch(QStringLiteral("y.html")));
        QVERIFY(l.saveRecentFiles(data.path()));
        l.clearAndDeleteListFile(data.path());
        QVERIFY(!QFile::exists(RecentFileList::listFilePath(data.path())));
        QVERIFY(!l.clearEntryVisible());
        QVERIFY(l.saveRecentFiles(data.path()));
        // Saving a cleared list creates the file again: eight empty lines joined by seven breaks.
        QCOMPARE(readAll(RecentFileList::listFilePath(data.path())), QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    }

    void failedSaveTriesOnceMore() {
        QTemporaryDir data;
        const QString missing = data.filePath(QStringLiteral("no such folder"));
        RecentFileList l;
        int retries = 0;
        // The folder does not exist, so the save fails with no list file present, and the callback
        // must stay uncalled.
        QVERIFY(!l.saveRecentFiles(missing, [&] { ++retries; }));
        QCOMPARE(retries, 0); // only when the list file exists
    }
};

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
