// The update checker, run as the editor runs it, against a real HTTP server on 127.0.0.1.

#include "UpdateServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// A test here starts an UpdateServer (one does without), runs checkup to its end and then looks at
// the exit code, at what the server was asked and at what lies in the runtime folder. The exit
// code is 0 in each test, those without a usable answer included, so it is the requests and the
// files that tell the cases apart.
class TestCheckup : public QObject {
    Q_OBJECT

    // A private folder as the session manager makes it: ours, 0700.
    static bool makePrivate(const QString& path) { return ::chmod(QFile::encodeName(path).constData(), 0700) == 0; }

    // runCheckup() lays these two over the environment of the test itself, so a runtime folder the
    // session has set does not come through.
    static QStringList envFor(const UpdateServer& server, const QString& runtimeDir) {
        return {QStringLiteral("TAGWRIGHT_UPDATE_URL=") + server.url(), QStringLiteral("XDG_RUNTIME_DIR=") + runtimeDir};
    }

    // The marker keeps a missing file from passing for an empty one when the contents are
    // compared.
    static QByteArray readAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void request_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("resultFile");

        // The blank behind the name is gone in the form field and in the file name: both say
        // tagwright.
        QTest::newRow("editor name, no flag")
            << QStringList{QStringLiteral("tagwright ")} << QStringLiteral("/resources/checkfree.php")
            << QStringLiteral("AppName=tagwright&MM_SUBMIT=Absenden") << QStringLiteral("tagwright.dat");
        // The name goes out in small letters with its .exe, while the result file drops that
        // ending. The flag counts in capitals and with a blank behind it, and leads to the other
        // path, upcheck.php.
        QTest::newRow("capitals and TRUE with a blank")
            << QStringList{QStringLiteral("TAGWRIGHT.EXE"), QStringLiteral("TRUE ")}
            << QStringLiteral("/resources/upcheck.php") << QStringLiteral("AppName=tagwright.exe&MM_SUBMIT=Absenden")
            << QStringLiteral("tagwright.dat");
        // A flag other than true has the same effect as none: the request goes to checkfree.php.
        QTest::newRow("flag yes is not true")
            << QStringList{QStringLiteral("chromaset"), QStringLiteral("yes")}
            << QStringLiteral("/resources/checkfree.php") << QStringLiteral("AppName=chromaset&MM_SUBMIT=Absenden")
            << QStringLiteral("chromaset.dat");
        // The name is the caller's text: it must not add fields to the form or break it.
        QTest::newRow("name with form characters is encoded")
            << QStringList{QStringLiteral("my app&MM_SUBMIT=x+y%.exe")} << QStringLiteral("/resources/checkfree.php")
            << QStringLiteral("AppName=my%20app%26mm_submit%3Dx%2By%25.exe&MM_SUBMIT=Absenden")
            << QStringLiteral("my app&mm_submit=x+y%.dat");
    }

    void request() {
        QFETCH(QStringList, args);
        QFETCH(QString, path);
        QFETCH(QString, body);
        QFETCH(QString, resultFile);

        UpdateServer server;
        // Blank, tab and line end around the version are there to be trimmed; the file must hold
        // the five characters 5.9.1 alone.
        QVERIFY(server.start({200, " \t5.9.1\r\n", false}));
        QTemporaryDir runtime;
        QVERIFY(makePrivate(runtime.path()));

        QCOMPARE(runCheckup(args, envFor(server, runtime.path())), 0);

        const auto requests = server.requests();
        QCOMPARE(requests.size(), 1);
        const QJsonObject r = requests.first();
        QCOMPARE(r.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
        QCOMPARE(r.value(QStringLiteral("path")).toString(), path);
        QCOMPARE(r.value(QStringLiteral("body")).toString(), body);
        QCOMPARE(UpdateServer::header(r, QStringLiteral("Content-Type")),
                 QStringLiteral("application/x-www-form-urlencoded"));
        QCOMPARE(UpdateServer::header(r, QStringLiteral("Accept")), QStringLiteral("text/html, */*"));
        QCOMPARE(UpdateServer::header(r, QStringLiteral("User-Agent")),
                 QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));

        // The answer, trimmed, is the only thing left in the folder: no temporary file stays.
        QCOMPARE(QDir(runtime.path()).entryList(QDir::Files | QDir::Hidden), QStringList{resultFile});
        const QString result = runtime.filePath(resultFile);
        QCOMPARE(readAll(result), QByteArray("5.9.1"));
        // Qt keeps one hex digit of permissions each for owner, current user, group and others.
        // The mask takes in all four, so a read bit for the group or for others would fail here.
        // The expected value is mode 0600 as its owner sees it.
        QCOMPARE(QFileInfo(result).permissions() & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    // The rows with status 500 and 404 carry a good version in the body, so that they show the
    // status deciding and not the text. The two rows with status 200 and no text show the reverse.
    void noAnswerLeavesNoFile_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("drop");
        QTest::newRow("only blanks") << 200 << QByteArray(" \r\n\t  \r\n") << false;
        QTest::newRow("empty answer") << 200 << QByteArray() << false;
        QTest::newRow("server error with a body") << 500 << QByteArray("5.9.9") << false;
        QTest::newRow("not found") << 404 << QByteArray("5.9.9") << false;
        QTest::newRow("connection closed unanswered") << 200 << QByteArray("5.9.9") << true;
    }

    void noAnswerLeavesNoFile() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, drop);

        UpdateServer server;
        QVERIFY(server.start({status, body, drop}));
        QTemporaryDir runtime;
        QVERIFY(makePrivate(runtime.path()));
        // An answer of an earlier start must be gone, whatever happens now.
        const QString stale = runtime.filePath(QStringLiteral("tagwright.dat"));
        // Put there before the run: without an old file the check that it is gone would pass
        // whatever checkup did.
        QFile f(stale);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1.0");
        f.close();

        QCOMPARE(runCheckup({QStringLiteral("tagwright")}, envFor(server, runtime.path())), 0);
        // The one request proves that checkup did get as far as asking, and did not remove the old
        // file and stop.
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(!QFile::exists(stale));
        // The two dot entries are left out because they are in every folder and would make it
        // count as not empty.
        QVERIFY(QDir(runtime.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    void unreachableServerEndsQuietly() {
        QTemporaryDir runtime;
        QVERIFY(makePrivate(runtime.path()));
        // Port 1 on this machine: nothing listens there.
        QCOMPARE(runCheckup({QStringLiteral("tagwright")},
                            {QStringLiteral("TAGWRIGHT_UPDATE_URL=http://127.0.0.1:1"),
                             QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path()}),
                 0);
        QVERIFY(QDir(runtime.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // Names that leave nothing to call a result file by: no name, blanks alone, the parent folder,
    // and a path whose last component is empty because it ends in a slash.
    void noNameAsksNothing_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no arguments") << QStringList{};
        QTest::newRow("blank name") << QStringList{QStringLiteral("  \t")};
        QTest::newRow("name is a parent folder") << QStringList{QStringLiteral("..")};
        QTest::newRow("name is a folder") << QStringList{QStringLiteral("some/dir/")};
    }

    void noNameAsksNothing() {
        QFETCH(QStringList, args);
        UpdateServer server;
        QVERIFY(server.start({200, "5.9.1", false}));
        QTemporaryDir runtime;
        QVERIFY(makePrivate(runtime.path()));
        QCOMPARE(runCheckup(args, envFor(server, runtime.path())), 0);
        // The server is up and has a good answer, so no request means that checkup gave up before
        // asking.
        QCOMPARE(server.requests().size(), 0);
        QVERIFY(QDir(runtime.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // The name is sent as given, but only its last component names the result file.
    void nameWithFoldersStaysInThePrivateFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("resultFile");
        // In the form the slashes become %2F and the dots stay; for the file the two steps upwards
        // are cut off and evil.exe becomes evil.dat.
        QTest::newRow("climbs out") << QStringLiteral("../../evil.exe")
                                    << QStringLiteral("AppName=..%2F..%2Fevil.exe&MM_SUBMIT=Absenden")
                                    << QStringLiteral("evil.dat");
        QTest::newRow("absolute") << QStringLiteral("/tmp/x/tagwright")
                                  << QStringLiteral("AppName=%2Ftmp%2Fx%2Ftagwright&MM_SUBMIT=Absenden")
                                  << QStringLiteral("tagwright.dat");
        // A backslash parts folders as a slash does. Colon and backslash are sent as %3A and %5C,
        // the letters small.
        QTest::newRow("windows folders") << QStringLiteral("C:\\Programme\\Tagwright.exe")
                                         << QStringLiteral("AppName=c%3A%5Cprogramme%5Ctagwright.exe&MM_SUBMIT=Absenden")
                                         << QStringLiteral("tagwright.dat");
    }

    void nameWithFoldersStaysInThePrivateFolder() {
        QFETCH(QString, name);
        QFETCH(QString, body);
        QFETCH(QString, resultFile);
        UpdateServer server;
        QVERIFY(server.start({200, "5.9.1", false}));
        QTemporaryDir outer;
        // The runtime folder lies two levels below the outer one, so a name that climbed two steps
        // would land in the outer folder, where the checks below see it and the temporary folder
        // still takes it away.
        const QString runtime = outer.filePath(QStringLiteral("a/b"));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(makePrivate(runtime));

        QCOMPARE(runCheckup({name}, envFor(server, runtime)), 0);
        QCOMPARE(server.requests().value(0).value(QStringLiteral("body")).toString(), body);
        QCOMPARE(QDir(runtime).entryList(QDir::Files | QDir::Hidden), QStringList{resultFile});
        // The outer folder may hold nothing but a, and a nothing but b: a file left on either
        // level fails the test.
        QCOMPARE(QDir(outer.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("a")});
        QCOMPARE(QDir(outer.filePath(QStringLiteral("a"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("b")});
    }

    // Without a trustworthy $XDG_RUNTIME_DIR the answer goes to /tmp/tagwright-<uid>/, 0700.
    void fallbackFolder_data() {
        QTest::addColumn<bool>("setRuntime");
        QTest::newRow("runtime folder unset") << false;
        QTest::newRow("runtime folder writable by others") << true;
    }

    void fallbackFolder() {
        QFETCH(bool, setRuntime);
        UpdateServer server;
        QVERIFY(server.start({200, "5.9.1", false}));
        QTemporaryDir open;
        // Open to everyone, which makes the folder unfit for the answer even though the variable
        // names it.
        QVERIFY(::chmod(QFile::encodeName(open.path()).constData(), 0777) == 0);

        // A name of its own, so that tests running side by side do not meet in the shared folder.
        const QString name = QStringLiteral("tw-fallback-%1-%2").arg(getpid()).arg(setRuntime);
        QStringList env{QStringLiteral("TAGWRIGHT_UPDATE_URL=") + server.url()};
        QStringList unset;
        // Leaving the variable out of env would not do: runCheckup() starts from the environment
        // of the test, where the session may have set it.
        if (setRuntime) env << QStringLiteral("XDG_RUNTIME_DIR=") + open.path();
        else unset << QStringLiteral("XDG_RUNTIME_DIR");

        QCOMPARE(runCheckup({name}, env, unset), 0);
        const QString folder = QStringLiteral("/tmp/tagwright-%1").arg(geteuid());
        const QString result = folder + u'/' + name + QStringLiteral(".dat");
        QCOMPARE(readAll(result), QByteArray("5.9.1"));
        // The shared folder outlives the test, so its file is removed before the checks that
        // follow can end the function.
        QFile::remove(result);
        struct stat st {};
        // lstat() looks at the entry itself. With stat() a link to a folder elsewhere would pass
        // for the folder.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, geteuid());
        QCOMPARE(st.st_mode & 0777, 0700u);
        QVERIFY(QDir(open.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
};

// Nothing here needs a display, so the main function without a GUI application is enough. The moc
// file has to be included because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestCheckup)
#include "tst_checkup.moc"
