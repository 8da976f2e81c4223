// Nothing lost in a crash, in the real main window: a child process edits a page without
// saving and is killed with SIGKILL; the next start lists the copy and restores it.
#include "shell/core/UiMessages.h"
#include "shell/ui/RecoveryDialog.h"
#include "shell/ui/RecoveryKeeper.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Tests crash recovery with the real main window. The two crash tests start this executable again
// as a child, which main sends to a typing routine instead of the test run; it prints "ready" once
// its copies hold the typed text and then idles until killed. The parent builds its own window,
// whose recovery dialogs appear during construction, so their answers must be queued before
// makeTestWindow is called. Both processes find the same copies because init sets XDG_STATE_HOME
// and the child inherits it. The remaining tests plant copies by hand or drive the keeper or the
// dialog directly, without a second process.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write counts as failure, so a test never goes on with half a page on disk.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Returns bare file names, not paths. A missing folder gives an empty list too, so "no copies" and
// "no folder" look alike to the callers.
QStringList copiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.text")}, QDir::Files);
}

// A page in Windows-1252 with LF line ends: what comes back must be written the same way.
const QByteArray PageBytes = "<p>Gr\xfc\xdf"
                             "e</p>\n<p>zwei</p>\n";
// Both letters lie outside ASCII but inside Windows-1252, so the page can still be saved in its
// own encoding: ä becomes E4 and € becomes 80, where UTF-8 would need two and three bytes.
const QString Typed = QStringLiteral("Neu: ä € ");

// The child: the real window opens the page, the user types, and the child waits to be killed
// once the copy holds what was typed. It prints the editor's text as hex, then "ready".
int runChild(const QString& folder, const QString& page) {
    ScriptedWindowPrompts prompts;
    auto w = makeTestWindow(folder, {page});
    // Set before the typing, so that a copy is due long before the 20 second limit below runs out.
    w->recovery().setInterval(100);
    w->show();
    // The child's exit codes are 3 for a window that never showed and 2 for a copy that came too
    // late. Either way the parent sees the process end without "ready" and fails.
    if (!QTest::qWaitForWindowExposed(w.get())) return 3;
    w->editorWidget()->setFocus();
    // Key by key, as typed; keyClicks knows no letters outside ASCII.
    for (const QChar c : Typed)
        QTest::sendKeyEvent(QTest::Click, w->editorWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    const QByteArray text = w->buffer().text().toUtf8();
    const QString copy = w->recovery().session().folder() + QLatin1Char('/') + w->recovery().session().id() +
                         QStringLiteral(".text");
    QElapsedTimer t;
    t.start();
    // Compares the whole content, because a copy made halfway through the typing exists already
    // but lacks the last letters. A file not yet there reads as empty and just means another
    // round.
    while (readAll(copy) != text) {
        if (t.elapsed() > 20000) return 2;
        // qWait keeps the event loop running; a plain sleep would also stop the timer that writes
        // the copy.
        QTest::qWait(20);
    }
    // Hex keeps the text on one line: its own line breaks would otherwise end the line early for
    // the parent, which cuts at the first newline.
    std::printf("%s\nready\n", text.toHex().constData());
    // Output to a pipe is buffered and this process never exits normally, so without the flush the
    // parent would wait in vain.
    std::fflush(stdout);
    for (;;)
        QTest::qWait(1000);
}

// The child with two tabs: each page gets its own typing, and the child waits to be killed
// once the copies hold both texts.
int runTabsChild(const QString& folder, const QString& first, const QString& second) {
    ScriptedWindowPrompts prompts;
    auto w = makeTestWindow(folder, {first, second});
    w->recovery().setInterval(100);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) return 3;
    w->editorWidget()->setFocus();
    // A set, since the names of the copies do not tell which tab they belong to. The two typed
    // words differ, so the two texts cannot fall together into one entry.
    QSet<QByteArray> texts;
    for (int tab = 0; tab < 2; ++tab) {
        w->setCurrentDocument(tab);
        for (const QChar c : (tab == 0 ? QStringLiteral("eins ") : QStringLiteral("zwei ")))
            QTest::sendKeyEvent(QTest::Click, w->editorWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        texts.insert(w->buffer().text().toUtf8());
    }
    const QString dir = w->recovery().session().folder();
    QElapsedTimer t;
    t.start();
    for (;;) {
        // Collected afresh in each round: the copies must hold exactly the two final texts, and
        // one from the middle of the typing keeps the loop waiting.
        QSet<QByteArray> copied;
        for (const QString& c : copiesIn(dir)) copied.insert(readAll(dir + QLatin1Char('/') + c));
        if (copied == texts) break;
        if (t.elapsed() > 20000) return 2;
        QTest::qWait(20);
    }
    // No text is sent here; the parent compares with literal strings of its own.
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;)
        QTest::qWait(1000);
}

} // namespace

class TestCrashWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString stateHome;
    QString folder;

private slots:
    // Qt Test runs this before each test function and each data row, so every one gets an empty
    // state folder (state1, state2 and so on) and cannot see copies left by another.
    void init() {
        // 1 is English, 0 German. Set again each time because one of the tests switches the
        // language.
        setUiLanguage(1);
        static int n = 0;
        stateHome = dir.filePath(QStringLiteral("state%1").arg(++n));
        folder = stateHome + QStringLiteral("/tagwright/recovery");
        // Must be in place before a window or child process is started, as the copies are looked
        // for below this folder.
        qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome));
    }

    void killedWithUnsavedEditsThenRestoredByteForByte() {
        const QString page = dir.filePath("page.html");
        QVERIFY(writeFile(page, PageBytes));

        QProcess child;
        // Warnings of the child go straight to the test's error output, so that its standard
        // output holds only the hex line and "ready".
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), dir.filePath("child"), page});
        QVERIFY(child.waitForStarted());
        QByteArray out;
        QElapsedTimer t;
        t.start();
        // Ends on "ready", on the time limit or when the child has died. The limit is longer than
        // the 20 seconds the child allows its copy, so a late copy shows up as the child's own
        // exit.
        while (!out.contains("ready\n") && t.elapsed() < 30000 && child.state() == QProcess::Running) {
            child.waitForReadyRead(200);
            out += child.readAllStandardOutput();
        }
        QVERIFY2(out.contains("ready\n"), out.constData());
        const QByteArray childText = QByteArray::fromHex(out.left(out.indexOf('\n')));
        // The page has LF on disk, yet the editor's text has CRLF: the buffer holds its own line
        // ends, and the page's are put back on saving.
        QCOMPARE(QString::fromUtf8(childText), Typed + QStringLiteral("<p>Grüße</p>\r\n<p>zwei</p>\r\n"));
        child.kill(); // SIGKILL: no handler, no destructor runs
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(copiesIn(folder).size(), 1);
        // The mask covers the rights of group and others, and none may be set: unsaved text is
        // readable by its owner only.
        QCOMPARE(QFile::permissions(folder) & 0x0077, QFile::Permissions());

        ScriptedWindowPrompts p;
        QString listed;
        QString difference;
        // Runs inside makeTestWindow below. If the dialog or its row count is not the expected
        // one, it rejects and leaves the strings empty, so the comparisons afterwards fail.
        p.dialogAnswers.enqueue([&](QDialog& d) {
            auto* dlg = qobject_cast<RecoveryDialog*>(&d);
            if (!dlg || dlg->copyList()->topLevelItemCount() != 1) return int(QDialog::Rejected);
            const QTreeWidgetItem* row = dlg->copyList()->topLevelItem(0);
            listed = row->text(0) + QLatin1Char('|') + row->text(2) + QLatin1Char('|') +
                     (row->text(1).isEmpty() ? QStringLiteral("no time") : QStringLiteral("time"));
            // Opens a second dialog while this answer is still running; the next queued answer
            // serves it, which is why the two are queued in this order.
            dlg->differenceButton()->click();
            dlg->restoreButton()->click();
            return dlg->result();
        });
        p.dialogAnswers.enqueue([&](QDialog& d) {
            if (auto* diff = d.findChild<QPlainTextEdit*>()) difference = diff->toPlainText();
            return int(QDialog::Rejected);
        });
        auto w = makeTestWindow(dir.filePath("after"));
        // The size counts the UTF-8 bytes of the copy: 12 typed, 16 for the first line and 13 for
        // the second, each with its CRLF, make 41.
        QCOMPARE(listed, page + QStringLiteral("|%1 bytes|time").arg(childText.size()));
        // Only the edited line differs, although the page is Windows-1252 with LF and the copy
        // UTF-8 with CRLF: encoding and line ends do not count as changes.
        QCOMPARE(difference,
                 QStringLiteral("@@ -1 +1 @@\n-<p>Grüße</p>\n+Neu: ä € <p>Grüße</p>\n <p>zwei</p>\n"));
        QCOMPARE(w->buffer().text().toUtf8(), childText);
        QCOMPARE(w->documentPath, page);
        QVERIFY(w->buffer().isModified());
        // The copy's bytes are UTF-8 with CRLF, so this shows that the restored document goes by
        // the page's format and not by the copy's.
        QCOMPARE(w->buffer().fileFormat(), (FileFormat{TextEncoding::Ansi, LineEnds::Lf}));
        // The dead editor's copy is gone; the restored text has a copy of this session's own.
        QCOMPARE(copiesIn(folder), QStringList{w->recovery().session().id() + QStringLiteral(".text")});

        // Saved, it is the file the killed editor would have written, and no copy is left.
        QVERIFY(w->saveDocument());
        QCOMPARE(readAll(page), QByteArray("Neu: \xe4 \x80 <p>Gr\xfc\xdf"
                                           "e</p>\n<p>zwei</p>\n"));
        QCOMPARE(copiesIn(folder), QStringList());
    }

    // Killed with two changed tabs: both come back, each in its own tab, each from its copy.
    void killedWithTwoChangedTabsThenBothRestored() {
        const QString first = dir.filePath("first.html");
        const QString second = dir.filePath("second.html");
        QVERIFY(writeFile(first, PageBytes));
        // UTF-8 with a byte order mark and CRLF, unlike the first page in both respects, so a
        // format mixed up between the tabs would show in the saved bytes.
        QVERIFY(writeFile(second, "\xef\xbb\xbf<p>\xc3\xa4</p>\r\n"));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child-tabs"), dir.filePath("child-tabs"), first, second});
        QVERIFY(child.waitForStarted());
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (!out.contains("ready\n") && t.elapsed() < 30000 && child.state() == QProcess::Running) {
            child.waitForReadyRead(200);
            out += child.readAllStandardOutput();
        }
        QVERIFY2(out.contains("ready\n"), out.constData());
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(copiesIn(folder).size(), 2);

        ScriptedWindowPrompts p;
        QList<int> listed;
        // Queued twice, because the list comes up again after a restore with what is left. The
        // recorded counts are therefore 2 and then 1.
        const auto restoreFirst = [&](QDialog& d) {
            auto* dlg = qobject_cast<RecoveryDialog*>(&d);
            if (!dlg) return int(QDialog::Rejected);
            listed << dlg->copyList()->topLevelItemCount();
            dlg->copyList()->setCurrentItem(dlg->copyList()->topLevelItem(0));
            dlg->restoreButton()->click();
            return dlg->result();
        };
        p.dialogAnswers.enqueue(restoreFirst);
        p.dialogAnswers.enqueue(restoreFirst);
        auto w = makeTestWindow(dir.filePath("after-tabs"));
        QCOMPARE(listed, (QList<int>{2, 1}));
        QCOMPARE(w->documentCount(), 2);
        // Keyed by path, since the order in which the copies are listed, and so the order of the
        // tabs, is not fixed.
        QMap<QString, QString> restored;
        for (int i = 0; i < 2; ++i) {
            w->setCurrentDocument(i);
            QVERIFY(w->buffer().isModified());
            restored.insert(w->documentPath, w->buffer().text());
        }
        QCOMPARE(restored.value(first), QStringLiteral("eins <p>Grüße</p>\r\n<p>zwei</p>\r\n"));
        QCOMPARE(restored.value(second), QStringLiteral("zwei <p>ä</p>\r\n"));
        // Saved, each is written in its own encoding and line ends.
        for (int i = 0; i < 2; ++i) {
            w->setCurrentDocument(i);
            QVERIFY(w->saveDocument());
        }
        QCOMPARE(readAll(first), QByteArray("eins <p>Gr\xfc\xdf"
                                            "e</p>\n<p>zwei</p>\n"));
        // The mark stays at the very front and the typed word follows it, as the mark is no part
        // of the text.
        QCOMPARE(readAll(second), QByteArray("\xef\xbb\xbfzwei <p>\xc3\xa4</p>\r\n"));
        QCOMPARE(copiesIn(folder), QStringList());
    }

    void copyFollowsTheEditsAndGoesWithSaveAndClose() {
        ScriptedWindowPrompts p;
        const QString page = dir.filePath("keep.html");
        QVERIFY(writeFile(page, "<b>x</b>\r\n"));
        auto w = makeTestWindow(dir.filePath("keep"), {page});
        RecoveryKeeper& keeper = w->recovery();
        const QString copy = folder + QLatin1Char('/') + keeper.session().id() + QStringLiteral(".text");
        keeper.keepCopy();
        QVERIFY(!QFile::exists(copy)); // nothing unsaved, nothing copied

        // Position 3 lies between "<b>" and "x". The caret then stands behind what was inserted,
        // so "y" gives "yx" and the later "z" gives "yzx".
        w->buffer().setSelStart(3);
        w->buffer().replaceSelection(QStringLiteral("y"));
        keeper.keepCopy();
        QCOMPARE(readAll(copy), QByteArray("<b>yx</b>\r\n"));
        w->buffer().replaceSelection(QStringLiteral("z"));
        // Losing the focus is enough for a copy; no need to wait for the timer.
        QEvent deactivate(QEvent::WindowDeactivate);
        // sendEvent delivers at once, so the copy must be there when it returns, without any
        // waiting.
        QCoreApplication::sendEvent(w.get(), &deactivate);
        QCOMPARE(readAll(copy), QByteArray("<b>yzx</b>\r\n"));

        QVERIFY(w->saveDocument());
        QVERIFY(!QFile::exists(copy));

        w->buffer().replaceSelection(QStringLiteral("!"));
        keeper.keepCopy();
        QVERIFY(QFile::exists(copy));
        p.messageAnswers.enqueue(MsgAnswer::No); // close without saving
        QVERIFY(w->close());
        // Lists all files, not just the copies, so that nothing else may stay behind in the folder
        // either.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    }

    // A copy that cannot be written is told once, in the window's language, with the reason.
    void copyThatCannotBeWrittenIsToldOnce_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("German")
            << 0 << QString("Ungesicherte Änderungen können nicht für den Notfall kopiert werden: ");
        QTest::newRow("English") << 1 << QString("Unsaved changes cannot be copied for recovery: ");
    }
    // Puts a plain file in the folder's place and asks for a copy after each of two edits; both
    // attempts must fail, but only one message may appear.
    void copyThatCannotBeWrittenIsToldOnce() {
        QFETCH(int, language);
        QFETCH(QString, text);
        ScriptedWindowPrompts p;
        // Built while the folder can still be used, so that the one message counted below comes
        // from the copying and not from the start.
        auto w = makeTestWindow(dir.filePath(QStringLiteral("unwritable%1").arg(language)));
        if (language == 0)
            w->switchToGerman();
        else
            w->switchToEnglish();
        // A file where the folder of the copies belongs: no copy can be written there.
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        QVERIFY(writeFile(folder, "x"));
        w->buffer().replaceSelection(QStringLiteral("y"));
        w->recovery().keepCopy();
        // A further edit, so that the second call again has unsaved text to write.
        w->buffer().replaceSelection(QStringLiteral("z"));
        w->recovery().keepCopy();
        QCOMPARE(p.messages().size(), 1);
        QVERIFY2(p.messages().first().startsWith(text), qPrintable(p.messages().first()));
        // Longer than the fixed part, so a reason follows it.
        QVERIFY(p.messages().first().size() > text.size());
        p.messageAnswers.enqueue(MsgAnswer::No);
        QVERIFY(w->close());
        QFile::remove(folder);
    }

    void discardedCopyIsNotOfferedAgain() {
        QVERIFY(QDir().mkpath(folder));
        // The name belongs to no running window, so the start takes it for a copy left behind. Its
        // content is 9 bytes long, the size expected in the list.
        QVERIFY(writeFile(folder + QStringLiteral("/1-1-1.text"), "lost work"));
        ScriptedWindowPrompts p;
        QString title;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            auto* dlg = qobject_cast<RecoveryDialog*>(&d);
            title = d.windowTitle() + QLatin1Char('|') + dlg->discardButton()->text() + QLatin1Char('|') +
                    dlg->copyList()->topLevelItem(0)->text(2);
            dlg->discardButton()->click(); // the last one: the window closes
            return dlg->result();
        });
        auto w = makeTestWindow(dir.filePath("discard"));
        QCOMPARE(title, QStringLiteral("Unsaved documents|D&iscard|9 bytes"));
        QCOMPARE(w->buffer().text(), QString());
        QCOMPARE(copiesIn(folder), QStringList());
        w.reset();
        // Forgets the prompts of the first start, so that the loop below judges the second one
        // alone.
        p.clear();
        auto again = makeTestWindow(dir.filePath("discard2"));
        for (const ScriptedWindowPrompts::Asked& a : p.asked)
            QVERIFY(a.what != QLatin1String("dialog"));
    }

    void listSpeaksGerman() {
        RecoveryDialog dlg;
        dlg.setLanguage(0);
        // Has no path, which is why the first column must show uiMessage(0) where a page's path
        // would stand.
        RecoveryCopy c;
        c.size = 12345;
        // Made from a local time and handed over in UTC, so the expected 04:05:06 holds in
        // whatever time zone the test runs, provided the dialog turns it back.
        c.savedAt = QDateTime(QDate(2026, 12, 19), QTime(4, 5, 6), Qt::LocalTime).toUTC();
        dlg.setCopies({c});
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Ungesicherte Dokumente"));
        QCOMPARE(dlg.restoreButton()->text(), QStringLiteral("&Wiederherstellen"));
        const QTreeWidgetItem* row = dlg.copyList()->topLevelItem(0);
        QCOMPARE(row->text(0), uiMessage(0));
        QCOMPARE(row->text(1), QStringLiteral("2026-12-19 04:05:06"));
        // German groups the thousands with a point: 12345 becomes 12.345.
        QCOMPARE(row->text(2), QStringLiteral("12.345 Bytes"));
        QCOMPARE(dlg.copyList()->headerItem()->text(2), QStringLiteral("Größe"));
    }

    // Queues no answer, so the dialog closes with neither button pressed; the copy must then still
    // be in the folder under its old name.
    void laterKeepsTheCopyForTheNextStart() {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + QStringLiteral("/1-1-2.text"), "later"));
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.filePath("later"));
        QCOMPARE(p.asked.size(), 1); // unanswered: the window was closed
        QCOMPARE(p.asked.first().text, QStringLiteral("RecoveryDialog"));
        QCOMPARE(copiesIn(folder), QStringList{QStringLiteral("1-1-2.text")});
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Comes after QApplication, which the child's window needs, and before Qt Test, which would
    // reject the unknown option. The count includes the program name: option, folder and page make
    // 4, and the variant with two pages 5.
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 5 && qstrcmp(argv[1], "--child-tabs") == 0)
        return runTabsChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                            QString::fromLocal8Bit(argv[4]));
    TestCrashWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashwindow.moc"
