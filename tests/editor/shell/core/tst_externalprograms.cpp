// Programs and pages the editor hands work to: how they are found, and that what they are
// given arrives as it was, argument by argument, without a shell in between.

#include "shell/core/ExternalPrograms.h"
#include "shell/core/UiMessages.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedPrompts.h"

#include "BuildSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestExternalPrograms : public QObject {
    Q_OBJECT

    static void makeProgram(const QString& path, const QByteArray& script = "#!/bin/sh\nexit 0\n") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(script);
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser));
    }

    // A program that writes its arguments, each ended by a NUL byte, to `record`.
    static void makeStandIn(const QString& path, const QString& record) {
        const QByteArray r = QFile::encodeName(record);
        makeProgram(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + r + ".part' && mv '" + r +
                              ".part' '" + r + "'\n");
    }

    static QStringList recorded(const QString& record) {
        QFile f(record);
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<nothing recorded>")};
        QByteArray all = f.readAll();
        if (all.endsWith('\0')) all.chop(1);
        QStringList r;
        for (const QByteArray& a : all.split('\0')) r << QString::fromUtf8(a);
        return r;
    }

private slots:
    void browsersOnPath() {
        QTemporaryDir bin;
        makeProgram(bin.filePath(QStringLiteral("firefox")));
        makeProgram(bin.filePath(QStringLiteral("chromium")));
        QFile plain(bin.filePath(QStringLiteral("microsoft-edge"))); // not executable: not a browser
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();

        BrowserPaths b = findBrowsers(bin.path());
        QCOMPARE(b.firefox, bin.filePath(QStringLiteral("firefox")));
        QCOMPARE(b.chrome, bin.filePath(QStringLiteral("chromium")));
        QVERIFY(b.edge.isEmpty());
        QVERIFY(b.any());

        makeProgram(bin.filePath(QStringLiteral("google-chrome")));
        QCOMPARE(findBrowsers(bin.path()).chrome, bin.filePath(QStringLiteral("google-chrome")));

        QTemporaryDir empty;
        QVERIFY(!findBrowsers(empty.path()).any());
    }

    void browserMenuChoiceLasts() {
        const BrowserPaths b{QStringLiteral("/usr/bin/firefox"), QString(), QStringLiteral("/usr/bin/microsoft-edge")};
        QString browser = browserAfterChoice(b, BrowserEntry::Standard, QString());
        QVERIFY(browser.isEmpty());
        browser = browserAfterChoice(b, BrowserEntry::Firefox, browser);
        QCOMPARE(browser, QStringLiteral("/usr/bin/firefox"));
        // "Standard" afterwards keeps Firefox for the rest of the run.
        QCOMPARE(browserAfterChoice(b, BrowserEntry::Standard, browser), QStringLiteral("/usr/bin/firefox"));
        QCOMPARE(browserAfterChoice(b, BrowserEntry::Edge, browser), QStringLiteral("/usr/bin/microsoft-edge"));
    }

    void colorToolBesideTheEditorFirst() {
        QTemporaryDir programs, bin;
        makeProgram(bin.filePath(QStringLiteral("chromaset")));
        QCOMPARE(findColorTool(programs.path(), bin.path()), bin.filePath(QStringLiteral("chromaset")));
        makeProgram(programs.filePath(QStringLiteral("chromaset")));
        QCOMPARE(findColorTool(programs.path(), bin.path()), programs.filePath(QStringLiteral("chromaset")));
        makeProgram(programs.filePath(QStringLiteral("chromasetc")));
        QCOMPARE(findColorTool(programs.path(), bin.path()), programs.filePath(QStringLiteral("chromasetc")));
        QTemporaryDir none;
        QVERIFY(findColorTool(none.path(), none.path()).isEmpty());
    }

    void siblingProgram_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("installed");
        QTest::newRow("pellory") << "pellory" << true;
        QTest::newRow("pellory64") << "pellory64" << true;
        QTest::newRow("another program") << "pellory32" << false;
    }

    void siblingProgram() {
        QFETCH(QString, file);
        QFETCH(bool, installed);
        QTemporaryDir programs;
        makeProgram(programs.filePath(file));
        QCOMPARE(siblingProgramInstalled(programs.path()), installed);
    }

    void browserAddressIsFullyEncoded_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("spaces") << "/home/a/my pages/index.html" << "file:///home/a/my%20pages/index.html";
        QTest::newRow("hash and percent") << "/w/50% #1.html" << "file:///w/50%25%20%231.html";
        QTest::newRow("umlaut") << "/w/Bücher.html" << "file:///w/B%C3%BCcher.html";
    }

    void browserAddressIsFullyEncoded() {
        QFETCH(QString, path);
        QFETCH(QString, url);
        QCOMPARE(browserFileUrl(path), url);
        QCOMPARE(QUrl(browserFileUrl(path)).toLocalFile(), path);
    }

    void previewGoesToTheBrowserOrTheDesktop() {
        RecordingLauncher launcher;
        QVERIFY(openInBrowser(QStringLiteral("/usr/bin/firefox"), QStringLiteral("/w/a b.html")));
        QCOMPARE(launcher.started.size(), 1);
        QCOMPARE(launcher.started.first().program, QStringLiteral("/usr/bin/firefox"));
        QCOMPARE(launcher.started.first().arguments, QStringList{QStringLiteral("file:///w/a%20b.html")});

        QVERIFY(!openInBrowser(QStringLiteral("  "), QStringLiteral("/w/a b.html")));
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/w/a b.html"))});
    }

    void noFileNoBrowser_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("untitled in capitals") << "UNTITLED" << true;
        QTest::newRow("a file") << "/w/untitled.html" << false;
    }

    void noFileNoBrowser() {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        ScriptedPrompts prompts;
        setUiLanguage(1);
        QCOMPARE(refuseWithoutFile(name), refused);
        QCOMPARE(prompts.messages(), refused ? QStringList{QStringLiteral("No file/page loaded!")} : QStringList{});
        if (refused) QCOMPARE(prompts.asked.first().kind, MsgKind::Error);
    }

    void editableMarker_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marked");
        QTest::newRow("plain body") << "<html><body>x</body>" << "<html><body contenteditable=\"true\">x</body>";
        QTest::newRow("capitals, attributes, first only")
            << "<BODY class=\"a\"><p>&lt;body</p><body>" << "<body contenteditable=\"true\" class=\"a\"><p>&lt;body</p><body>";
        QTest::newRow("no body") << "<p>x</p>" << "<p>x</p>";
    }

    void editableMarker() {
        QFETCH(QString, text);
        QFETCH(QString, marked);
        QCOMPARE(markBodyEditable(text), marked);
        QCOMPARE(removeEditableMarker(QStringLiteral("<body contenteditable=\"TRUE\">x")), QStringLiteral("<body >x"));
        QCOMPARE(removeEditableMarker(QStringLiteral("<body>x")), QStringLiteral("<body>x"));
    }

    void pagesOfTheMaker() {
        RecordingLauncher launcher;
        openHtmlReference(0);
        openHtmlReference(1);
        openUpdatePage(0);
        openTutorial(1);
        openTutorial(0);
        openOwnWebsite(QStringLiteral("  "));
        openOwnWebsite(QStringLiteral("www.example.org/me"));
        QCOMPARE(launcher.opened.size(), 6);
        QCOMPARE(launcher.opened[0], QUrl(QStringLiteral(TW_HTMLREF_DE)));
        QCOMPARE(launcher.opened[1], QUrl(QStringLiteral(TW_HTMLREF_EN)));
        QCOMPARE(launcher.opened[2], QUrl(QStringLiteral(TW_UPDATE_PAGE_DE)));
        QCOMPARE(launcher.opened[3], QUrl(QStringLiteral(TW_TUTORIAL_URL_EN)));
        QCOMPARE(launcher.opened[4], QUrl(QStringLiteral(TW_TUTORIAL_URL_DE)));
        QCOMPARE(launcher.opened[5], QUrl(QStringLiteral("http://www.example.org/me")));
    }

    // Through the real launcher, to a stand-in program: what a file name or an address holds
    // reaches the program as one argument, and nothing of it is run.
    void argumentsArriveUnchanged_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("ftp address and options")
            << QStringList{"ftp://us%20er:p%40ss@ftp.example.org/", "-e", "--help"};
        QTest::newRow("command substitution") << QStringList{"$(touch PWNED)", "`touch PWNED`"};
        QTest::newRow("separators") << QStringList{"a; touch PWNED", "b && touch PWNED | cat", "c > PWNED"};
        QTest::newRow("spaces and quotes") << QStringList{"my page.html", " lead", "it's \"quoted\"", ""};
    }

    void argumentsArriveUnchanged() {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder with space")));
        const QString program = dir.filePath(QStringLiteral("folder with space/stand in"));
        const QString record = dir.filePath(QStringLiteral("args"));
        makeStandIn(program, record);

        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const bool started = launcher().startDetached(program, arguments);
        QDir::setCurrent(before);
        QVERIFY(started);
        QTRY_VERIFY(QFile::exists(record));
        QCOMPARE(recorded(record), arguments);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("PWNED"))));
    }

    void browserGetsOneAddressForAnyName_data() {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("spaces") << "my page.html";
        QTest::newRow("command substitution") << "$(touch PWNED).html";
        QTest::newRow("separator") << "a;touch PWNED;.html";
        QTest::newRow("leading dash") << "-rf.html";
    }

    void browserGetsOneAddressForAnyName() {
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        const QString browser = dir.filePath(QStringLiteral("browser"));
        const QString record = dir.filePath(QStringLiteral("args"));
        makeStandIn(browser, record);
        const QString page = dir.filePath(fileName);

        QVERIFY(openInBrowser(browser, page));
        QTRY_VERIFY(QFile::exists(record));
        const QStringList args = recorded(record);
        QCOMPARE(args.size(), 1);
        QVERIFY(args.first().startsWith(QLatin1String("file:///")));
        QCOMPARE(QUrl(args.first()).toLocalFile(), page);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("PWNED"))));
    }

    void colorToolGetsHtml() {
        QTemporaryDir programs;
        const QString record = programs.filePath(QStringLiteral("args"));
        makeStandIn(programs.filePath(QStringLiteral("chromaset")), record);
        startColorTool(findColorTool(programs.path(), programs.path()));
        QTRY_VERIFY(QFile::exists(record));
        QCOMPARE(recorded(record), QStringList{QStringLiteral("html")});
    }
};

QTEST_GUILESS_MAIN(TestExternalPrograms)
#include "tst_externalprograms.moc"
