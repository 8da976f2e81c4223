// The start screen, the about box and the help window, offscreen.

#include "shell/core/UiMessages.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/OutsideWorldUi.h"
#include "shell/ui/StartScreen.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <QAction>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Creates the file or empties an existing one; the folder must be there already. QVERIFY returns
// from this helper alone, so after a failed open the test is marked failed but the calling slot
// carries on. The bytes are flushed when f goes out of scope, so code run after the call sees the
// full contents.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that can't be opened reads as an empty array, the same as an empty file, so a comparison
// with non-empty bytes fails in both cases.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The help pages as they are installed: ProgramFolder/help/<language>/.
QString sourceProgramFolder() { return QDir::cleanPath(QStringLiteral(TW_FIXTURES "/../../editor/resources")) + u'/'; }
} // namespace

// QtTest runs the private slots in the order they are declared, and a slot named with _data
// supplies the rows for the slot of the same name. The launcher and the prompts are never passed
// to the code under test: constructing one in a test is what puts it in effect, so it has to exist
// before the action it should record or answer.
class TestOutsideWindows : public QObject {
    Q_OBJECT

private slots:
    void startScreenRunsItsBarAndClosesItself() {
        StartScreen form;
        form.setLanguage(1);
        form.show();
        QVERIFY(form.tickTimer().isActive());
        QCOMPARE(form.tickTimer().interval(), 60);
        QCOMPARE(form.size(), QSize(340, 180));
        // An empty region contains no point at all, so without this check the corner test below
        // would also pass for a window that has no mask.
        QVERIFY(!form.mask().isEmpty());
        QVERIFY(!form.mask().contains(QPoint(1, 1))); // rounded corners
        QVERIFY(form.findChildren<QPushButton*>().isEmpty()); // it closes by itself
        // With the timer stopped, only the calls below move the bar, so the widths don't depend on
        // how fast the test runs.
        form.tickTimer().stop(); // driven by hand from here

        for (int i = 0; i < 50; ++i) form.advanceProgress();
        QCOMPARE(form.progressBar()->width(), 120); // half of the 240-pixel frame
        for (int i = 0; i < 49; ++i) form.advanceProgress();
        // The exact value is 237.6, so cutting off the fraction would give 237 and fail here.
        QCOMPARE(form.progressBar()->width(), 238); // 99 × 240 / 100, rounded
        QVERIFY(form.isVisible());
        form.advanceProgress(); // the hundredth: the bar is full, a short pause, then it closes
        QVERIFY(!form.tickTimer().isActive());
        // The close comes after a pause, so the event loop has to run; this polls for up to three
        // seconds and goes on as soon as the window is hidden.
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 3000);
        // A dialog that was rejected or merely hidden would not report Accepted, so this tells a
        // finished run from a cancelled one.
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void startScreenIgnoresKeys() {
        StartScreen form;
        form.show();
        QTest::keyClick(&form, Qt::Key_F4);
        // Escape rejects an ordinary QDialog, so staying visible shows that the start screen
        // overrides that default.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        form.tickTimer().stop();
    }

    void startScreenAddress_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
    }

    void startScreenAddress() {
        QFETCH(int, language);
        RecordingLauncher launcher;
        StartScreen form;
        form.setLanguage(language);
        form.show();
        form.tickTimer().stop();
        QCOMPARE(form.addressLabel()->text(), makerWebAddressText(language));
        QVERIFY(form.addressLabel()->font().underline());
        QCOMPARE(form.addressLabel()->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(form.addressLabel(), Qt::LeftButton);
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://") + makerWebAddressText(language))});
    }

    void startScreenSkippedBesideTheSibling_data() {
        QTest::addColumn<QString>("sibling");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing beside") << QString() << true;
        QTest::newRow("pellory") << "pellory" << false;
        QTest::newRow("pellory64") << "pellory64" << false;
    }

    void startScreenSkippedBesideTheSibling() {
        QFETCH(QString, sibling);
        QFETCH(bool, shown);
        QTemporaryDir programs;
        // Opening for writing is enough to create the sibling. It stays empty and is not made
        // executable, so the name alone decides whether the start screen is skipped.
        if (!sibling.isEmpty()) {
            QFile f(programs.filePath(sibling));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        ScriptedWindowPrompts prompts;
        // This answer stands in for the user while the dialog is run. The cast is unchecked, so
        // the start screen must be the dialog that takes it. A wrong title or language yields 0
        // instead of 1.
        prompts.dialogAnswers.enqueue([](QDialog& d) {
            auto& form = static_cast<StartScreen&>(d);
            form.tickTimer().stop();
            return form.titleLabel()->text() == QLatin1String("Tagwright") && form.language() == 0 ? 1 : 0;
        });
        // The form is not given a language here, so the 0 expected in the answer above has to
        // reach it from this setting.
        setUiLanguage(0);
        StartScreen form;
        QCOMPARE(showStartScreen(form, programs.path()), shown);
        QCOMPARE(prompts.asked.size(), shown ? 1 : 0);
        // An answer left in the queue would mean the dialog was not run. In the skipped rows it
        // stays queued, so the check applies to the shown row alone.
        if (shown) QVERIFY(prompts.dialogAnswers.isEmpty());
    }

    void aboutBox_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("German") << 0 << "Über...";
        QTest::newRow("English") << 1 << "About...";
    }

    void aboutBox() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        ScriptedWindowPrompts prompts;
        RecordingLauncher launcher;
        AboutBox box;
        // The language is set after the box is built, so the caption and addresses checked below
        // prove that the box takes the language up later than its construction.
        setUiLanguage(language);
        prompts.dialogAnswers.enqueue([&](QDialog& d) {
            auto& b = static_cast<AboutBox&>(d);
            // QVERIFY and QCOMPARE expand to a plain return, which does not compile in a lambda
            // returning int, so the checks sit in an inner one without a result. A failed check
            // leaves just that inner lambda; the click below still happens and the dialog still
            // gets its answer.
            [&] {
                QCOMPARE(b.windowTitle(), caption);
                QCOMPARE(b.versionLabel()->text(), programVersionText());
                QCOMPARE(b.addressLabel()->text(), makerWebAddressText(language));
                QVERIFY(b.okButton()->isDefault());
                QVERIFY(!b.closedForWebPage());
            }();
            QTest::mouseClick(b.addressLabel(), Qt::LeftButton);
            return b.result();
        });
        showAboutBox(box);
        QCOMPARE(box.language(), language);
        QVERIFY(box.closedForWebPage());
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl(makerWebAddress(language))});
    }

    void aboutBoxCloses() {
        AboutBox box;
        box.show();
        QTest::mouseClick(box.okButton(), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QVERIFY(!box.closedForWebPage());
        // The same box is shown again, so closing it once must not stop it from opening and
        // closing a second time.
        box.show();
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(10, 300)); // beside the controls
        QVERIFY(!box.isVisible());
    }

    // Only the preview asks which browser; editing goes to the browser in force.
    void editInBrowserDoesNotAskForABrowser() {
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        writeFile(bin + QStringLiteral("/firefox"), "#!/bin/sh\n");
        // A search along PATH passes over files that can't be executed, so the stub needs the
        // execute bit. Its contents don't matter, since the launcher records starts.
        QVERIFY(QFile::setPermissions(bin + QStringLiteral("/firefox"), QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray oldPath = qgetenv("PATH");
        // PATH names just this folder while the window is built, so browsers installed on the test
        // machine can't be found. It is put back right afterwards, which means the window has to
        // look for its browsers during construction.
        qputenv("PATH", QFile::encodeName(bin));

        ScriptedWindowPrompts prompts;
        auto w = makeTestWindow(dir.path());
        qputenv("PATH", oldPath);
        // The entry keeps its object name beside its typed access.
        QCOMPARE(w->browserEntry(BrowserEntry::Firefox), w->action(QStringLiteral("Firefox1")));
        QVERIFY(w->browserEntry(BrowserEntry::Firefox)->isVisible());
        QVERIFY(!w->browserEntry(BrowserEntry::Edge)->isVisible());
        RecordingLauncher launcher;
        QStringList offered;
        QAction* answer = nullptr;
        // The lambda captures answer by reference, so assigning it further down changes what the
        // next question returns. Null stands for a menu closed without a choice, and the length of
        // offered counts how often the question came up.
        w->browserChoice = [&](QMenu&) {
            offered << QStringLiteral("asked");
            return answer;
        };
        const QString page = dir.filePath(QStringLiteral("my page.html"));
        writeFile(page, "<html><BODY>x</BODY></html>");
        QVERIFY(w->openFile(page));

        // No browser set yet: the desktop's program, and nothing to wait for.
        QVERIFY(w->runCommand(QStringLiteral("ToolButtonEditb")));
        QVERIFY(offered.isEmpty());
        // The page on disk is changed before it is opened. The opening tag is matched in either
        // case and written back in lower case with the attribute, while the closing </BODY> stays
        // as it was.
        QCOMPARE(readFile(page), QByteArray("<html><body contenteditable=\"true\">x</BODY></html>"));
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
        QVERIFY(!w->editInBrowserPending);

        // Closing the preview's menu without a choice shows nothing.
        QVERIFY(w->runCommand(QStringLiteral("ToolButtonBrowser")));
        QCOMPARE(offered.size(), 1);
        // Still the one address from the editing step above, so the cancelled preview added
        // nothing.
        QCOMPARE(launcher.opened.size(), 1);
        QVERIFY(launcher.started.isEmpty());

        // Firefox chosen for the preview is the browser editing uses from then on.
        answer = w->browserEntry(BrowserEntry::Firefox);
        QVERIFY(w->runCommand(QStringLiteral("ToolButtonBrowser")));
        QVERIFY(w->runCommand(QStringLiteral("MenEdit")));
        // One question came from the cancelled preview and one from this preview. MenEdit added
        // none, though it started the second of the two programs counted below.
        QCOMPARE(offered.size(), 2);
        QCOMPARE(launcher.started.size(), 2);
        for (const auto& start : std::as_const(launcher.started)) {
            QCOMPARE(start.program, bin + QStringLiteral("/firefox"));
            QCOMPARE(start.arguments, QStringList{browserFileUrl(page)});
        }
        // Pending is set here because a browser was started as a program; handing the page to the
        // desktop earlier left it unset.
        QVERIFY(w->editInBrowserPending);
    }

    // With no browser to start, the preview says what it tried and where to choose one.
    void previewWithoutABrowserSaysSo_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("externalBrowser"); // settings line 8
        QTest::addColumn<QString>("message");
        QTest::newRow("english, none installed")
            << 1 << QString()
            << "No browser could show the page.\n"
               "Tried: firefox, google-chrome, chromium, microsoft-edge, the desktop's program for web pages "
               "(xdg-open).\n"
               "Choose a browser under Extra > Settings > External browser, or install one (Firefox or "
               "Chromium, say).";
        QTest::newRow("german, none installed")
            << 0 << QString()
            << QString::fromUtf8(
                   "Kein Browser konnte die Seite anzeigen.\n"
                   "Versucht: firefox, google-chrome, chromium, microsoft-edge, das Programm des "
                   "Desktops für Webseiten (xdg-open).\n"
                   "Wählen Sie einen Browser unter Extra > Einstellungen > Externer Browser, oder "
                   "installieren Sie einen (etwa Firefox oder Chromium).");
        // A browser named in the settings is the sole candidate: when it can't be started, the
        // message lists that path and none of the installed names or the desktop's program.
        QTest::newRow("english, the settings' browser is gone")
            << 1 << "/opt/gone/browser"
            << "No browser could show the page.\n"
               "Tried: /opt/gone/browser.\n"
               "Choose a browser under Extra > Settings > External browser, or install one (Firefox or "
               "Chromium, say).";
    }

    void previewWithoutABrowserSaysSo() {
        QFETCH(int, language);
        QFETCH(QString, externalBrowser);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
        // The settings file is read by line position, counted from zero: joining 21 entries puts
        // lines[8] and lines[15] on the lines they stand for, and the untouched ones stay blank.
        // The file must be written before the window is made, or the language and browser would
        // not be picked up.
        QStringList lines(21, QString());
        lines[8] = externalBrowser;
        lines[15] = QString::number(language);
        writeFile(dir.filePath(QStringLiteral("data/tagwright.ini")),
                  lines.join(QStringLiteral("\r\n")).toLatin1());
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin));
        ScriptedWindowPrompts prompts;
        auto w = makeTestWindow(dir.path());
        qputenv("PATH", oldPath);
        RecordingLauncher launcher;
        // The launcher still records each attempt but reports that it failed.
        launcher.refuse = true;
        const QString page = dir.filePath(QStringLiteral("page.html"));
        writeFile(page, "<p>x</p>");
        QVERIFY(w->openFile(page));
        // Drops whatever was asked while the window was built and the page opened, so the messages
        // compared below come from the preview alone.
        prompts.clear();

        QCOMPARE(w->action(QStringLiteral("Browser1"))->shortcut(), QKeySequence(Qt::Key_F2));
        QVERIFY(w->runCommand(QStringLiteral("Browser1")));
        // An attempt is recorded as a started program or as an opened address, depending on the
        // row. The sum covers both and shows that exactly one was made, even with four browser
        // names in the message: those not found in the empty folder are not started.
        QCOMPARE(launcher.started.size() + launcher.opened.size(), 1);
        QCOMPARE(prompts.messages(), QStringList{message});
        QCOMPARE(prompts.asked.first().kind, MsgKind::Error);

        // Editing in the browser cannot start one either: the same word, and nothing to wait for.
        prompts.clear();
        QVERIFY(w->runCommand(QStringLiteral("ToolButtonEditb")));
        QCOMPARE(prompts.messages(), QStringList{message});
        QVERIFY(!w->editInBrowserPending);
    }

    // The browser menu offers the default and the browsers found, by the name of what was
    // found.
    void browserMenuListsTheBrowsersFound_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("firefox") << 1 << QStringList{"firefox"} << QStringList{"Default", "Firefox"};
        QTest::newRow("chromium") << 1 << QStringList{"chromium"} << QStringList{"Default", "Chromium"};
        QTest::newRow("german, chromium")
            << 0 << QStringList{"chromium"} << QStringList{"Standard", "Chromium"};
        // Chrome and Chromium share one entry. Both are installed here and chromium is even listed
        // first, yet google-chrome gives the entry its name.
        QTest::newRow("chrome before chromium")
            << 1 << QStringList{"chromium", "google-chrome"} << QStringList{"Default", "Chrome"};
        QTest::newRow("all three") << 1 << QStringList{"firefox", "google-chrome", "microsoft-edge"}
                                   << QStringList{"Default", "Firefox", "Chrome", "Edge"};
        // Default does not depend on a browser being found, so the menu is not empty even here.
        QTest::newRow("none") << 1 << QStringList{} << QStringList{"Default"};
    }

    void browserMenuListsTheBrowsersFound() {
        QFETCH(int, language);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        for (const QString& name : installed) {
            writeFile(bin + u'/' + name, "#!/bin/sh\n");
            QVERIFY(QFile::setPermissions(bin + u'/' + name, QFile::ReadOwner | QFile::ExeOwner));
        }
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
        QStringList lines(21, QString());
        lines[15] = QString::number(language);
        writeFile(dir.filePath(QStringLiteral("data/tagwright.ini")),
                  lines.join(QStringLiteral("\r\n")).toLatin1());
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin));
        ScriptedWindowPrompts prompts;
        auto w = makeTestWindow(dir.path());
        qputenv("PATH", oldPath);
        QStringList shown;
        // Entries for browsers that were not found stay in the menu but hidden, so they are
        // filtered out along with the separators. Comparing whole lists also fixes the order.
        for (QAction* a : w->browserMenu()->actions())
            if (a->isVisible() && !a->isSeparator()) shown << a->text();
        QCOMPARE(shown, entries);
    }

    // The document named on the command line is opened before the list is read; a list that
    // then replaces it must not leave its entry behind.
    void noEntryForASlotTheListBlanked() {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
        // A list made up of blank lines: it exists and is read, but names no document for any
        // slot.
        writeFile(dir.filePath(QStringLiteral("data/files.txt")), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
        const QString page = dir.filePath(QStringLiteral("start.html"));
        writeFile(page, "<p>x</p>");

        ScriptedWindowPrompts prompts;
        auto w = makeTestWindow(dir.path(), {page});
        // Blanking the list removes the entry, not the document, which stays open.
        QCOMPARE(w->documentPath, page);
        // The name is passed as the failure message, because the expression alone would not tell
        // which entry was still visible.
        for (const char* entry : {"file11", "file21", "file31", "file41", "DelLast"})
            QVERIFY2(!w->action(QString::fromLatin1(entry))->isVisible(), entry);
    }

    void helpOpensAtTheTopic_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("page");
        QTest::newRow("contents, German") << 0 << 0 << "de/index.html";
        QTest::newRow("main window, English") << 1 << 60 << "en/editor.html";
        QTest::newRow("settings, German") << 0 << 90 << "de/settings.html";
        QTest::newRow("unknown topic gives the contents") << 1 << 999 << "en/index.html";
    }

    void helpOpensAtTheTopic() {
        QFETCH(int, language);
        QFETCH(int, topic);
        QFETCH(QString, page);
        showHelp(topic, sourceProgramFolder(), language);
        HelpWindow* w = helpWindow();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        // The paths are compared as plain text, so the program folder has to be free of ".." parts
        // and end in a slash, which its helper sees to.
        QCOMPARE(w->browser()->source().toLocalFile(), sourceProgramFolder() + QStringLiteral("help/") + page);
        QVERIFY(!w->windowTitle().isEmpty());
        QVERIFY(!w->browser()->toPlainText().trimmed().isEmpty());
    }

    void helpLinks() {
        RecordingLauncher launcher;
        showHelp(0, sourceProgramFolder(), 1);
        HelpWindow* w = helpWindow();
        // Emitting the signal stands in for a click on a link. The address is relative, so it must
        // be resolved against the page being shown, and going back afterwards shows that the step
        // entered the browser's history.
        emit w->browser()->anchorClicked(QUrl(QStringLiteral("sitemap.html")));
        QCOMPARE(w->browser()->source().fileName(), QStringLiteral("sitemap.html"));
        w->browser()->backward();
        QCOMPARE(w->browser()->source().fileName(), QStringLiteral("index.html"));
        // Pages outside the help go to the desktop's browser.
        emit w->browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
        // The help window must stay on its page when a link is passed on to the desktop.
        QCOMPARE(w->browser()->source().fileName(), QStringLiteral("index.html"));
    }

    void missingHelpIsReported() {
        ScriptedWindowPrompts prompts;
        QTemporaryDir empty;
        showHelp(60, empty.path() + u'/', 1);
        // This also guards the next line: a failed comparison leaves the test here, so first() is
        // not called on an empty list.
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(prompts.messages().first().startsWith(QLatin1String("The help pages are missing: ")));
    }
};

// Supplies main with an application object and runs the slots above. The class is declared in a
// source file, so the moc output is included after it, where the full declaration is known.
QTEST_MAIN(TestOutsideWindows)
#include "tst_outsidewindows.moc"
