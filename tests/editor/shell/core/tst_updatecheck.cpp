// The editor's half of the update check: where it looks for the answer, how it compares
// versions, and what its timer does on each tick.

#include "shell/core/UiMessages.h"
#include "shell/core/UpdateCheck.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedPrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Drives UpdateChecker by calling lookForAnswer() directly instead of waiting for its timer.
// XDG_RUNTIME_DIR points at m_runtime, writeAnswer() puts tagwright.dat there in place of checkup,
// and the recording launcher and the scripted prompts show what the checker started, opened or
// asked. Both helpers are created before the checker acts, since it is never handed them. The
// folder, the variable and the answer file are shared by all tests, so a test that changes them
// has to leave them as initTestCase() and init() set them up.
class TestUpdateCheck : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtime;

    // Opening with WriteOnly cuts off any earlier answer, and the QFile closes on leaving, so the
    // bytes are on disk when the caller looks for them.
    void writeAnswer(const QByteArray& bytes) {
        QFile f(m_runtime.filePath(QStringLiteral("tagwright.dat")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void initTestCase() {
        // Only the owner may enter the folder; resultFolderMustBeOurs() shows that one open to
        // others is refused.
        QVERIFY(::chmod(QFile::encodeName(m_runtime.path()).constData(), 0700) == 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    // Runs before every test and every data row, so an answer left by one row cannot be read by
    // the next.
    void init() { QFile::remove(m_runtime.filePath(QStringLiteral("tagwright.dat"))); }

    void compare_data() {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("digits");
        // The verdict comes from the digits without their points, the shorter string filled up
        // with zeros: 5.9.1 gives 591, padded to 5910, which is more than 5900.
        const int newer = VersionVerdict::Newer, same = VersionVerdict::NotNewer, bad = VersionVerdict::Unreadable;
        QTest::newRow("5.9.1 is newer than 5.9.0.0") << "5.9.0.0" << "5.9.1" << newer << "5910";
        QTest::newRow("5.9 padded is the same") << "5.9.0.0" << "5.9" << same << "5900";
        QTest::newRow("equal") << "5.9.0.0" << "5.9.0.0" << same << "5900";
        // 5899 is below 5900, so an older answer counts as not newer, just like an equal one.
        QTest::newRow("older") << "5.9.0.0" << "5.8.9.9" << same << "5899";
        // A single digit is padded to the length of the own version: 6 becomes 6000.
        QTest::newRow("next major") << "5.9.0.0" << "6" << newer << "6000";
        // Longer digit strings are not cut: 5.9.10 reads 59100 and is newer than 5900.
        QTest::newRow("longer server digits") << "5.9.0.0" << "5.9.10.0" << newer << "59100";
        // The padding works on digits, not on parts: 5.9.2.0 (5920) is taken as newer than
        // 5.9.10.0 (59100) once padded to 59200.
        QTest::newRow("padding is by digits, not by parts") << "5.9.10.0" << "5.9.2" << newer << "59200";
        QTest::newRow("blanks around the answer") << "5.9.0.0" << "  5.9.1 " << newer << "5910";
        QTest::newRow("only points") << "5.9.0.0" << "..." << bad << "";
        QTest::newRow("blank answer") << "5.9.0.0" << "" << bad << "";
        QTest::newRow("own version blank") << "" << "5.9.1" << bad << "";
        QTest::newRow("not a number") << "5.9.0.0" << "<html>" << bad << "<htm";
        QTest::newRow("suffix") << "5.9.0.0" << "5.9.1-beta" << bad << "591-beta";
        // Nineteen digits do not fit a 32-bit number; the row expects Unreadable rather than a
        // verdict from a cut value.
        QTest::newRow("too long for a number") << "5.9.0.0" << "1234567890123456789" << bad << "1234567890123456789";
    }

    void compare() {
        QFETCH(QString, own);
        QFETCH(QString, server);
        QFETCH(int, outcome);
        QFETCH(QString, digits);
        const VersionVerdict v = compareVersions(own, server);
        QCOMPARE(int(v.outcome), outcome);
        // The digits of an unreadable answer are not compared, so that column has no effect in the
        // rows marked bad.
        if (outcome != VersionVerdict::Unreadable) QCOMPARE(v.serverDigits, digits);
    }

    // The same rule as checkup's: only the file-name part, extension replaced by ".dat".
    void resultFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "tagwright" << "tagwright.dat";
        // The blank at the end is dropped and the name is put in lower case before the new
        // extension goes on.
        QTest::newRow("with extension, capitals") << "TAGWRIGHT.EXE " << "tagwright.dat";
        QTest::newRow("folders") << "../../evil.exe" << "evil.dat";
        // A backslash separates folders here too, although the test runs on a system that uses
        // slashes.
        QTest::newRow("windows folders") << "C:\\Programme\\Tagwright.exe" << "tagwright.dat";
        // The point at the front belongs to the name and does not start an extension, so nothing
        // is cut off.
        QTest::newRow("hidden name") << ".profile" << ".profile.dat";
        QTest::newRow("parent folder") << ".." << "";
        QTest::newRow("folder") << "some/dir/" << "";
    }

    void resultFileName() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(updateResultFileName(name), file);
    }

    void resultFolderMustBeOurs() {
        // The folder comes with a slash at its end, ready for the file name to be appended.
        QCOMPARE(updateResultFolder(), m_runtime.path() + u'/');
        QTemporaryDir open;
        QVERIFY(::chmod(QFile::encodeName(open.path()).constData(), 0777) == 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
        const QString fallback = QStringLiteral("/tmp/tagwright-%1/").arg(::geteuid());
        // Others may write there: not trusted; the fallback only when it is ours and private.
        QVERIFY(updateResultFolder() != open.path() + u'/');
        // Either result passes, because it depends on the machine whether the fallback folder can
        // be used.
        QVERIFY(updateResultFolder().isEmpty() || updateResultFolder() == fallback);
        // Later tests write their answers to m_runtime and need the checker to look there again.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void startRunsCheckupAndArmsTheTimer() {
        RecordingLauncher launcher;
        UpdateChecker c;
        c.startVersionCheck(QStringLiteral("/opt/tw/checkup"), QStringLiteral("tagwright"));
        QCOMPARE(launcher.started.size(), 1);
        QCOMPARE(launcher.started.first().program, QStringLiteral("/opt/tw/checkup"));
        QCOMPARE(launcher.started.first().arguments, QStringList{QStringLiteral("tagwright")});
        QVERIFY(c.isActive());
        QCOMPARE(UpdateChecker::TickMilliseconds, 5000);
        QCOMPARE(c.resultPath(), m_runtime.filePath(QStringLiteral("tagwright.dat")));
    }

    void noAnswerLooksThreeTimes() {
        RecordingLauncher launcher;
        ScriptedPrompts prompts;
        UpdateChecker c;
        c.startVersionCheck(QStringLiteral("checkup"), QStringLiteral("tagwright"));
        // Three looks without an answer leave the timer running; the fourth call below stops it.
        for (int i = 0; i < 3; ++i) {
            c.lookForAnswer();
            QVERIFY(c.isActive());
        }
        // An answer arriving after the third look is no longer read.
        writeAnswer("9.9.9");
        c.lookForAnswer();
        QVERIFY(!c.isActive());
        QVERIFY(prompts.asked.isEmpty());
        QVERIFY(launcher.opened.isEmpty());
    }

    void answerOnATick_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("keepsRunning");
        // Only the first line of the answer counts: "more" behind the line break changes nothing
        // in 5910.
        QTest::newRow("newer, English") << QByteArray("5.9.1\r\nmore") << 1
                                        << "An update of your software is now available:5910" << false;
        QTest::newRow("newer, German") << QByteArray("5.9.1") << 0
                                       << "Eine neue Version Ihres Programms ist verfügbar: 5910" << false;
        // An answer that is not newer neither shows a notice nor stops the timer, while the
        // unreadable ones below stop it silently.
        QTest::newRow("same") << QByteArray("5.9") << 1 << "" << true;
        QTest::newRow("only points stops") << QByteArray(".") << 1 << "" << false;
        QTest::newRow("an error page stops") << QByteArray("<html>Error</html>") << 1 << "" << false;
    }

    void answerOnATick() {
        QFETCH(QByteArray, answer);
        QFETCH(int, language);
        QFETCH(QString, notice);
        QFETCH(bool, keepsRunning);
        RecordingLauncher launcher;
        ScriptedPrompts prompts;
        setUiLanguage(language);
        UpdateChecker c;
        c.setOwnVersion(QStringLiteral("5.9.0.0"));
        c.startVersionCheck(QStringLiteral("checkup"), QStringLiteral("tagwright"));
        // The spy has to be connected before the look that shows the notice, or the signal would
        // go uncounted.
        QSignalSpy shown(&c, &UpdateChecker::updateNoticeShown);
        c.lookForAnswer(); // nothing there yet
        writeAnswer(answer);
        c.lookForAnswer();

        QCOMPARE(c.isActive(), keepsRunning);
        // Rows without a notice end here, once it is clear that neither a prompt nor a page was
        // opened.
        if (notice.isEmpty()) {
            QVERIFY(prompts.asked.isEmpty());
            QVERIFY(launcher.opened.isEmpty());
            return;
        }
        QCOMPARE(prompts.messages(), QStringList{notice});
        QCOMPARE(prompts.asked.first().caption, QStringLiteral("Updater"));
        QCOMPARE(prompts.asked.first().kind, MsgKind::Information);
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl(updatePageAddress(language))});
        QCOMPARE(shown.size(), 1);
    }

    void closingDeletesTheAnswer() {
        RecordingLauncher launcher;
        UpdateChecker c;
        c.startVersionCheck(QStringLiteral("checkup"), QStringLiteral("tagwright"));
        writeAnswer("5.9.1");
        c.deleteResultFile();
        QVERIFY(!QFile::exists(m_runtime.filePath(QStringLiteral("tagwright.dat"))));
    }

    void versionTextHasFourNumbers() {
        // Four groups of digits is the form the comparison rows use for the own version, such as
        // 5.9.0.0.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(programVersionText()).hasMatch());
    }
};

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
