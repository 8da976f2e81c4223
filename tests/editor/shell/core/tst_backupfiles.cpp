// "Move backup files": every *.bak beside the document goes into "bak", and the box says
// what really happened.

#include "shell/core/BackupFiles.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The tests call two entry points. moveBackupFiles() returns a result whose moved() is checked
// directly, and moveBackupFilesAndReport() shows a message that ScriptedPrompts records instead of
// opening a box. Message texts are compared word for word, so the tests that read one set the
// language first.
class TestBackupFiles : public QObject {
    Q_OBJECT

    static void write(const QString& path, const QByteArray& bytes) {
        // A failed QVERIFY in here returns from this helper alone and the calling test runs on,
        // already marked as failed. The bytes reach the disk when f is destroyed at the end of the
        // function.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The marker "<missing>" keeps a file that cannot be opened apart from one that is empty.
    static QByteArray readAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void movesIntoANewBakFolder() {
        QTemporaryDir dir;
        const QString doc = dir.filePath(QStringLiteral("index.html"));
        write(doc, "<p>");
        // The suffix is matched without regard to case, and the moved file keeps the spelling of
        // its name.
        write(dir.filePath(QStringLiteral("index.BAK")), "one");
        write(dir.filePath(QStringLiteral("old.bak")), "two");
        write(dir.filePath(QStringLiteral("notes.txt")), "keep");
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
        // Backups in subfolders are not collected, so this one must stay and must not be counted.
        write(dir.filePath(QStringLiteral("sub/deep.bak")), "stays");

        ScriptedPrompts prompts;
        setUiLanguage(1);
        moveBackupFilesAndReport(doc);

        QCOMPARE(readAll(dir.filePath(QStringLiteral("bak/index.BAK"))), QByteArray("one"));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("bak/old.bak"))), QByteArray("two"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("index.BAK"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("notes.txt"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("sub/deep.bak"))));
        // Two is index.BAK plus old.bak; notes.txt and sub/deep.bak do not count.
        QCOMPARE(prompts.messages(), QStringList{"2 file(s) moved to " + dir.filePath(QStringLiteral("bak")) + "/"});
        QCOMPARE(prompts.asked.first().kind, MsgKind::Information);
    }

    void replacesAnOlderCopy() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bak")));
        // QFile::rename() does not overwrite an existing target, so a mover has to deal with the
        // older copy itself.
        write(dir.filePath(QStringLiteral("bak/page.bak")), "older");
        write(dir.filePath(QStringLiteral("page.bak")), "newer");
        // page.html is never created: the path serves just to name the folder.
        const BackupMoveResult r = moveBackupFiles(dir.filePath(QStringLiteral("page.html")));
        QCOMPARE(r.moved(), 1);
        QCOMPARE(readAll(dir.filePath(QStringLiteral("bak/page.bak"))), QByteArray("newer"));
    }

    // "bak" may be a link to another file system, where no rename reaches: the copy there
    // replaces the older one whole, and nothing else in "bak" is touched on the way.
    void movesAcrossFileSystems() {
        QTemporaryDir dir;
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/tst_backupfiles-XXXXXX"));
        struct stat here {
        }, there{};
        // The order matters: st_dev may be compared only once both stat calls have filled their
        // structures. With equal devices a plain rename would work and the test would prove
        // nothing.
        if (!elsewhere.isValid() || ::stat(QFile::encodeName(dir.path()).constData(), &here) != 0 ||
            ::stat(QFile::encodeName(elsewhere.path()).constData(), &there) != 0 ||
            here.st_dev == there.st_dev)
            QSKIP("no second file system at /dev/shm");
        QVERIFY(QFile::link(elsewhere.path(), dir.filePath(QStringLiteral("bak"))));
        write(elsewhere.filePath(QStringLiteral("page.bak")), "older");
        // A mover that used this fixed name for its intermediate copy would destroy the file.
        write(elsewhere.filePath(QStringLiteral("page.bak.moving")), "the user's own file");
        // The new content is far longer than "older", so a copy cut short would show in the
        // comparison.
        write(dir.filePath(QStringLiteral("page.bak")), QByteArray(100000, 'n'));

        const BackupMoveResult r = moveBackupFiles(dir.filePath(QStringLiteral("page.html")));
        QCOMPARE(r.moved(), 1);
        QCOMPARE(readAll(elsewhere.filePath(QStringLiteral("page.bak"))), QByteArray(100000, 'n'));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("page.bak"))));
        QCOMPARE(readAll(elsewhere.filePath(QStringLiteral("page.bak.moving"))),
                 QByteArray("the user's own file"));
        // Two files remain, page.bak and page.bak.moving. QDir::Hidden makes a forgotten temporary
        // file with a leading dot count as well.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // "bak" is a file here, so nothing can be moved: the box must not say otherwise.
    void nothingMovedIsNotReportedAsMoved_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("failedHead");
        QTest::newRow("English") << 1 << " file(s) moved to " << "Not moved:";
        QTest::newRow("German") << 0 << " Datei(en) verschoben nach " << "Nicht verschoben:";
    }

    void nothingMovedIsNotReportedAsMoved() {
        QFETCH(int, language);
        QFETCH(QString, head);
        QFETCH(QString, failedHead);
        QTemporaryDir dir;
        write(dir.filePath(QStringLiteral("bak")), "a file, not a folder");
        write(dir.filePath(QStringLiteral("a.bak")), "a");
        write(dir.filePath(QStringLiteral("b.Bak")), "b");

        ScriptedPrompts prompts;
        setUiLanguage(language);
        moveBackupFilesAndReport(dir.filePath(QStringLiteral("x.html")));
        // In English this reads "0 file(s) moved to .../bak/", an empty line, "Not moved:" and
        // then one name per line. The file "bak" has no .bak suffix and so is not listed.
        QCOMPARE(prompts.messages(),
                 QStringList{"0" + head + dir.filePath(QStringLiteral("bak")) + "/\n\n" + failedHead + "\na.bak\nb.Bak"});
        QCOMPARE(prompts.asked.first().kind, MsgKind::Warning);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("a.bak"))));
    }

    void noBackups_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << 1 << "No backup files found.";
        QTest::newRow("German") << 0 << "Keine Backup-Dateien gefunden.";
    }

    void noBackups() {
        QFETCH(int, language);
        QFETCH(QString, text);
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        setUiLanguage(language);
        moveBackupFilesAndReport(dir.filePath(QStringLiteral("x.html")));
        QCOMPARE(prompts.messages(), QStringList{text});
        // The folder must not be created when there is nothing to put in it.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("bak"))));
    }

    // Neither argument names a folder. A bare name would otherwise resolve against the working
    // directory, whose backups have nothing to do with the document.
    void untitledDoesNothing() {
        ScriptedPrompts prompts;
        moveBackupFilesAndReport(QStringLiteral("Untitled"));
        moveBackupFilesAndReport(QString());
        QVERIFY(prompts.asked.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBackupFiles)
#include "tst_backupfiles.moc"
