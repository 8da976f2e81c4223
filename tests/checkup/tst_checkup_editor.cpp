// Both ends of the update check together: the editor starts the real checkup, which asks a
// real server on 127.0.0.1, and the editor's timer finds the answer where checkup left it.

#include "UpdateServer.h"
#include "shell/core/UiMessages.h"
#include "shell/core/UpdateCheck.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedPrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestCheckupEditor : public QObject {
    Q_OBJECT

private slots:
    void editorReadsWhatCheckupLeft_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("notice"); // empty: none
        // The checker's own version is 5.9.0.0. The notice shows the digits without dots, filled
        // up to four: 5.9.1 becomes 5910 and 6.0 becomes 6000. The text after the first line does
        // not reach the notice.
        QTest::newRow("newer, English") << QByteArray("5.9.1\r\nrelease notes") << 1
                                        << QStringLiteral("An update of your software is now available:5910");
        QTest::newRow("newer, German") << QByteArray(" 6.0 ") << 0
                                       << QStringLiteral("Eine neue Version Ihres Programms ist verfügbar: 6000");
        QTest::newRow("same version, shorter") << QByteArray("5.9") << 1 << QString();
    }

    void editorReadsWhatCheckupLeft() {
        QFETCH(QByteArray, answer);
        QFETCH(int, language);
        QFETCH(QString, notice);

        UpdateServer server;
        QVERIFY(server.start({200, answer, false}));
        QTemporaryDir runtime;
        QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
        // Set in this process before the check starts: the checker works out the result path from
        // the runtime folder, and the checkup it starts inherits both variables.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("TAGWRIGHT_UPDATE_URL", server.url().toUtf8());

        ScriptedPrompts prompts;
        RecordingLauncher launcher;
        // The launcher has to start checkup in earnest here, or no request would reach the server
        // and no file would appear.
        launcher.startForReal = true;
        setUiLanguage(language);

        UpdateChecker checker;
        checker.setOwnVersion(QStringLiteral("5.9.0.0"));
        checker.startVersionCheck(QStringLiteral(TW_CHECKUP_BIN), QStringLiteral("tagwright"));
        QCOMPARE(checker.resultPath(), runtime.filePath(QStringLiteral("tagwright.dat")));
        // Checkup runs beside this process, so its file is waited for, up to 30 seconds, while
        // events go on being handled.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(checker.resultPath()), 30000);
        QCOMPARE(server.requests().value(0).value(QStringLiteral("body")).toString(),
                 QStringLiteral("AppName=tagwright&MM_SUBMIT=Absenden"));

        // Called directly, so that the test need not wait for the checker's timer.
        checker.lookForAnswer();
        if (notice.isEmpty()) {
            QVERIFY(prompts.asked.isEmpty());
            // With nothing newer to tell, the checker stays active. After a notice it has opened
            // the update page once and is no longer active.
            QVERIFY(checker.isActive());
        } else {
            QCOMPARE(prompts.messages(), QStringList{notice});
            QCOMPARE(prompts.asked.first().caption, QStringLiteral("Updater"));
            QCOMPARE(launcher.opened.size(), 1);
            QCOMPARE(launcher.opened.first().toString(), updatePageAddress(language));
            QVERIFY(!checker.isActive());
        }

        // The path stays known after the file is gone, which lets the next line ask for it.
        checker.deleteResultFile();
        QVERIFY(!QFile::exists(checker.resultPath()));
        qunsetenv("TAGWRIGHT_UPDATE_URL");
    }
};

QTEST_GUILESS_MAIN(TestCheckupEditor)
#include "tst_checkup_editor.moc"
