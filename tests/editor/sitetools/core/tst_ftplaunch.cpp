// The FTP command and the sitemap generator's upload: which program gets which address, and
// what the user is told instead when nothing can be started.
#include "shell/core/EditorSettings.h"
#include "shell/core/UiMessages.h"
#include "sitetools/core/FtpLaunch.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedPrompts.h"

#include <QtTest>

namespace {
const QString SftpRefusal =
    QStringLiteral("Windows explorer is not suitable for SFTP connections! Use a specialized ftp client.");
}

class TestFtpLaunch : public QObject {
    Q_OBJECT
private slots:
    void init() { setUiLanguage(1); }

    void ftpCommand_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("program"); // empty: nothing started
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");

        QTest::newRow("login, file manager") << "ftp.example.com"
                                             << "anna"
                                             << "geheim"
                                             << "UserLogin"
                                             << "xdg-open"
                                             << "xdg-open"
                                             << "ftp://anna:geheim@ftp.example.com"
                                             << "";
        QTest::newRow("login, another client") << "ftp.example.com"
                                               << "anna"
                                               << "geheim"
                                               << "UserLogin"
                                               << "/usr/bin/filezilla"
                                               << "/usr/bin/filezilla"
                                               << "ftp://anna:geheim@ftp.example.com"
                                               << "";
        QTest::newRow("older settings name of the file manager") << "ftp.example.com"
                                                                 << "anna"
                                                                 << "geheim"
                                                                 << "UserLogin"
                                                                 << "Explorer.exe"
                                                                 << "xdg-open"
                                                                 << "ftp://anna:geheim@ftp.example.com"
                                                                 << "";
        QTest::newRow("anonymous, server with scheme, file manager") << " ftp://ftp.example.com "
                                                                     << "anna"
                                                                     << "geheim"
                                                                     << "Anonymous"
                                                                     << "xdg-open"
                                                                     << "xdg-open"
                                                                     << "ftp://ftp.example.com"
                                                                     << "";
        QTest::newRow("anonymous, server with scheme, another client") << "ftp://ftp.example.com"
                                                                       << ""
                                                                       << ""
                                                                       << "Anonymous"
                                                                       << "filezilla"
                                                                       << "filezilla"
                                                                       << "ftp://ftp.example.com"
                                                                       << "";
        // ":", "@" and "/" in the login must not move the address to another host.
        QTest::newRow("login with reserved characters")
            << "ftp.example.com"
            << "anna@home"
            << "p:w/@evil.example#x"
            << "UserLogin"
            << "filezilla"
            << "filezilla"
            << "ftp://anna%40home:p%3Aw%2F%40evil.example%23x@ftp.example.com"
            << "";
        QTest::newRow("login mode is compared exactly") << "ftp.example.com"
                                                        << "anna"
                                                        << "pw"
                                                        << "anonymous"
                                                        << "filezilla"
                                                        << "filezilla"
                                                        << "ftp://anna:pw@ftp.example.com"
                                                        << "";
        QTest::newRow("sftp with another client") << "sftp://sftp.example.com"
                                                  << "anna"
                                                  << "pw"
                                                  << "UserLogin"
                                                  << "filezilla"
                                                  << "filezilla"
                                                  << "sftp://anna:pw@sftp.example.com"
                                                  << "";
        QTest::newRow("SFTP and no client: refused") << "SFTP://sftp.example.com"
                                                     << "anna"
                                                     << "pw"
                                                     << "UserLogin"
                                                     << ""
                                                     << ""
                                                     << "" << SftpRefusal;
        QTest::newRow("no server") << "   "
                                   << "anna"
                                   << "pw"
                                   << "UserLogin"
                                   << "filezilla"
                                   << ""
                                   << ""
                                   << "No FTP connection specified!";
    }

    void ftpCommand() {
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, mode);
        QFETCH(QString, client);
        QFETCH(QString, program);
        QFETCH(QString, address);
        QFETCH(QString, message);
        ScriptedPrompts prompts;
        RecordingLauncher launcher;
        EditorSettings s;
        s.ftpServer = server;
        s.ftpUser = user;
        s.ftpPassword = password;
        s.ftpLoginMode = mode;
        s.ftpClient = client;
        QCOMPARE(launchFtpClient(s), !program.isEmpty());
        if (program.isEmpty()) {
            QVERIFY(launcher.started.isEmpty());
            QCOMPARE(prompts.messages(), QStringList{message});
            QCOMPARE(prompts.asked.first().kind, MsgKind::Information);
        } else {
            QVERIFY(prompts.asked.isEmpty());
            QCOMPARE(launcher.started.size(), 1);
            QCOMPARE(launcher.started.first().program, program);
            QCOMPARE(launcher.started.first().arguments, QStringList{address});
            const QUrl url(address, QUrl::StrictMode);
            QVERIFY(url.isValid());
            QCOMPARE(url.host(), splitFtpServer(server.trimmed()).host);
            QCOMPARE(url.userName(), mode == QLatin1String("Anonymous") ? QString() : user);
            QCOMPARE(url.password(), mode == QLatin1String("Anonymous") ? QString() : password);
        }
        QVERIFY(launcher.opened.isEmpty());
    }

    void emptyClientBecomesTheFileManager() {
        ScriptedPrompts prompts;
        RecordingLauncher launcher;
        EditorSettings s;
        s.ftpServer = QStringLiteral("ftp.example.com");
        QVERIFY(launchFtpClient(s));
        QCOMPARE(s.ftpClient, QStringLiteral("xdg-open"));
        QCOMPARE(launcher.started.first().arguments, QStringList{QStringLiteral("ftp://ftp.example.com")});
    }

    void germanMessages() {
        setUiLanguage(0);
        ScriptedPrompts prompts;
        RecordingLauncher launcher;
        EditorSettings s;
        QVERIFY(!launchFtpClient(s));
        s.ftpServer = QStringLiteral("sftp://h");
        QVERIFY(!launchFtpClient(s));
        QCOMPARE(prompts.messages(),
                 (QStringList{QStringLiteral("Keine FTP Verbindung angegeben!"),
                              QStringLiteral("Windows Explorer ist nicht für SFTP Verbindungen "
                                             "geeignet! Verwenden Sie einen anderen FTP Client.")}));
    }

    void clientThatCannotStart() {
        ScriptedPrompts prompts;
        RecordingLauncher launcher;
        launcher.startForReal = true;
        EditorSettings s;
        s.ftpServer = QStringLiteral("ftp.example.com");
        s.ftpClient = QStringLiteral("/no/such/ftp-client");
        QVERIFY(!launchFtpClient(s));
        QCOMPARE(prompts.messages(),
                 QStringList{QStringLiteral("Cannot start program: /no/such/ftp-client")});
        QCOMPARE(prompts.asked.first().kind, MsgKind::Error);
    }

    void upload_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("address");
        QTest::newRow("anonymous, no client") << "ftp.example.com"
                                              << "Anonymous"
                                              << ""
                                              << "/w/site"
                                              << "xdg-open"
                                              << "ftp://ftp.example.com";
        QTest::newRow("login, another client") << "ftp.example.com"
                                               << "UserLogin"
                                               << "filezilla"
                                               << "/w/my site"
                                               << "filezilla"
                                               << "ftp://a%20b:p%40ss@ftp.example.com";
        // No secure-FTP test here: the scheme is kept and the client started.
        QTest::newRow("sftp kept, no folder") << "sftp://sftp.example.com"
                                              << "Anonymous"
                                              << "explorer.exe"
                                              << ""
                                              << "xdg-open"
                                              << "sftp://sftp.example.com";
    }

    void upload() {
        QFETCH(QString, server);
        QFETCH(QString, mode);
        QFETCH(QString, client);
        QFETCH(QString, folder);
        QFETCH(QString, program);
        QFETCH(QString, address);
        ScriptedPrompts prompts;
        RecordingLauncher launcher;
        QVERIFY(uploadSitemap({server, QStringLiteral("a b"), QStringLiteral("p@ss"), client, mode, folder}));
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(launcher.started.size(), 1);
        QCOMPARE(launcher.started.first().program, program);
        QCOMPARE(launcher.started.first().arguments, QStringList{address});
        if (folder.isEmpty())
            QVERIFY(launcher.opened.isEmpty());
        else
            QCOMPARE(launcher.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
    }

    void uploadWithoutServer() {
        ScriptedPrompts prompts;
        RecordingLauncher launcher;
        QVERIFY(!uploadSitemap(
            {QStringLiteral(" "), {}, {}, QStringLiteral("filezilla"), {}, QStringLiteral("/w")}));
        QCOMPARE(prompts.messages(), QStringList{QStringLiteral("No ftp server specified!")});
        QCOMPARE(prompts.asked.first().caption, QStringLiteral("Penwick"));
        QCOMPARE(prompts.asked.first().kind, MsgKind::Error);
        QVERIFY(launcher.started.isEmpty());
        QVERIFY(launcher.opened.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFtpLaunch)
#include "tst_ftplaunch.moc"
