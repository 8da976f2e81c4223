// The window and a document's file changed by another program: the bar above the editor, Reload
// and Keep mine, the silent reload, the question before Save overwrites, a removed file.
#include "shell/ui/ChangedOnDiskBarUi.h"
#include "shell/core/DiskWatch.h"
#include "shell/ui/DocumentPaneUi.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"
#include "support/WatchLooks.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

ChangedOnDiskBar* barOf(MainWindow& w) {
    return w.findChild<ChangedOnDiskBar*>(QStringLiteral("ChangedOnDiskBar"));
}
QLabel* noteOf(MainWindow& w) {
    return w.findChild<QLabel*>(QStringLiteral("DiskNote"));
}

} // namespace

class TestDiskWatchWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString page(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    std::unique_ptr<MainWindow> openWindow(const QString& path) {
        auto w = makeTestWindow(dir.filePath(QStringLiteral("win")));
        w->show();
        if (!w->openFile(path)) return nullptr;
        return w;
    }

private slots:
    void init() {
        QDir(dir.filePath(QStringLiteral("win/data"))).removeRecursively();
        setUiLanguage(1);
    }

    void theBarStandsAboveTheEditor() {
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.filePath(QStringLiteral("win")));
        ChangedOnDiskBar* bar = barOf(*w);
        QVERIFY(bar);
        QVERIFY(bar->isHidden());
        QCOMPARE(bar->parentWidget(), w->editorWidget()->parentWidget());
        auto* layout = bar->parentWidget()->layout();
        QCOMPARE(layout->indexOf(bar), 0);
        QCOMPARE(layout->indexOf(w->editorWidget()), 1);
    }

    // No unsaved edits: the bar offers Reload, which brings the new text and keeps the caret's
    // line (or the last line of a shorter file).
    void reloadFromTheBar_data() {
        QTest::addColumn<QByteArray>("outside");
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<int>("expectedLine");
        QTest::newRow("same length") << QByteArray("<p>1</p>\r\n<p>2</p>\r\n<p>three</p>\r\n<p>4</p>") << 3
                                     << 3;
        QTest::newRow("shorter") << QByteArray("<p>only</p>\r\n<p>two</p>") << 4 << 2;
    }

    void reloadFromTheBar() {
        QFETCH(QByteArray, outside);
        QFETCH(int, caretLine);
        QFETCH(int, expectedLine);
        ScriptedWindowPrompts p;
        const QString path =
            page(QStringLiteral("reload.html"), "<p>1</p>\r\n<p>2</p>\r\n<p>3</p>\r\n<p>4</p>");
        auto w = openWindow(path);
        QVERIFY(w);
        w->buffer().setCaret(caretLine, 2);
        writeFile(path, outside);
        ChangedOnDiskBar* bar = barOf(*w);
        QTRY_VERIFY(!bar->isHidden());
        QCOMPARE(bar->message(),
                 "reload.html was changed by another program. Reload it, or keep the text in the editor?");
        QVERIFY(!bar->reloadButton()->isHidden());
        QCOMPARE(w->buffer().text(), QString("<p>1</p>\r\n<p>2</p>\r\n<p>3</p>\r\n<p>4</p>"));
        QTest::mouseClick(bar->reloadButton(), Qt::LeftButton);
        QCOMPARE(w->buffer().text(), QString::fromLatin1(outside));
        QVERIFY(!w->buffer().isModified());
        QVERIFY(bar->isHidden());
        QCOMPARE(w->buffer().caretLine(), expectedLine);
        QCOMPARE(p.messages(), QStringList());
    }

    // Kept without edits of its own, the editor's text is no longer the file's: closing asks.
    void keepMineWithoutEditsCountsAsUnsaved() {
        ScriptedWindowPrompts p;
        const QString path = page(QStringLiteral("kept.html"), "<p>old</p>");
        auto w = openWindow(path);
        QVERIFY(w);
        writeFile(path, "<p>outside</p>");
        ChangedOnDiskBar* bar = barOf(*w);
        QTRY_VERIFY(!bar->isHidden());
        QVERIFY(!w->buffer().isModified());
        QTest::mouseClick(bar->keepButton(), Qt::LeftButton);
        QVERIFY(w->buffer().isModified());
        p.messageAnswers.enqueue(MsgAnswer::Cancel);
        QVERIFY(!w->mayClose());
        QCOMPARE(p.messages(), QStringList{uiMessage(21) + " kept.html"});
        QCOMPARE(readAll(path), QByteArray("<p>outside</p>"));
    }

    // With unsaved edits, Reload from the bar asks before it drops them, as the Reload button does.
    void reloadFromTheBarAsksBeforeDroppingEdits_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("yes") << int(MsgAnswer::Yes) << "<p>outside</p>";
        QTest::newRow("no") << int(MsgAnswer::No) << "<p>mine</p>";
    }

    void reloadFromTheBarAsksBeforeDroppingEdits() {
        QFETCH(int, answer);
        QFETCH(QString, text);
        ScriptedWindowPrompts p;
        const QString path = page(QStringLiteral("edited.html"), "<p>old</p>");
        auto w = openWindow(path);
        QVERIFY(w);
        w->buffer().setText("<p>mine</p>");
        writeFile(path, "<p>outside</p>");
        ChangedOnDiskBar* bar = barOf(*w);
        QTRY_VERIFY(!bar->isHidden());
        p.messageAnswers.enqueue(MsgAnswer(answer));
        QTest::mouseClick(bar->reloadButton(), Qt::LeftButton);
        QCOMPARE(p.messages(),
                 QStringList{"edited.html has been changed. Reload the file and discard the changes?"});
        QCOMPARE(w->buffer().text(), text);
        // Refused, the bar stays: the choice is still open.
        QCOMPARE(bar->isHidden(), answer == int(MsgAnswer::Yes));
    }

    // The switch in the Extra menu, kept in workspace.ini: with it a document without unsaved
    // edits takes the new text by itself; one with edits still gets the bar.
    void silentReload_data() {
        QTest::addColumn<bool>("silently");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("on, no edits") << true << false << true;
        QTest::newRow("on, with edits") << true << true << false;
        QTest::newRow("off, no edits") << false << false << false;
    }

    void silentReload() {
        QFETCH(bool, silently);
        QFETCH(bool, edited);
        QFETCH(bool, reloaded);
        ScriptedWindowPrompts p;
        const QString path = page(QStringLiteral("silent.html"), "<p>old</p>");
        auto w = openWindow(path);
        QVERIFY(w);
        QAction* entry = w->findChild<QAction*>(QStringLiteral("ReloadSilently"));
        QVERIFY(entry);
        QVERIFY(!entry->isChecked());
        QCOMPARE(entry->text(), QString("Reload files changed outside without asking"));
        if (silently) entry->trigger();
        QCOMPARE(reloadSilentlySetting(w->dataFolder()), silently);
        if (edited) w->buffer().setText("<p>mine</p>");
        WatchLooks looks(*w);
        writeFile(path, "<p>new</p>");
        QVERIFY(looks.wait());
        QCOMPARE(w->buffer().text(), QString(reloaded ? "<p>new</p>"
                                             : edited ? "<p>mine</p>"
                                                      : "<p>old</p>"));
        QCOMPARE(barOf(*w)->isHidden(), reloaded);
        QCOMPARE(p.messages(), QStringList());
        // The switch holds for the next window too.
        auto again = makeTestWindow(dir.filePath(QStringLiteral("win")));
        QCOMPARE(again->findChild<QAction*>(QStringLiteral("ReloadSilently"))->isChecked(), silently);
    }

    // Unsaved edits: Keep mine keeps them; Save then asks before it writes over the outside
    // text, and Cancel leaves that text on disk.
    void keepMineThenSaveAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::newRow("cancel") << int(MsgAnswer::Cancel) << QByteArray("<p>outside</p>");
        QTest::newRow("overwrite") << int(MsgAnswer::Ok) << QByteArray("<p>mine</p>");
    }

    void keepMineThenSaveAsks() {
        QFETCH(int, answer);
        QFETCH(QByteArray, onDisk);
        ScriptedWindowPrompts p;
        const QString path = page(QStringLiteral("keep.html"), "<p>old</p>");
        auto w = openWindow(path);
        QVERIFY(w);
        w->buffer().setText("<p>mine</p>");
        writeFile(path, "<p>outside</p>");
        ChangedOnDiskBar* bar = barOf(*w);
        QTRY_VERIFY(!bar->isHidden());
        QTest::mouseClick(bar->keepButton(), Qt::LeftButton);
        QVERIFY(bar->isHidden());
        QCOMPARE(w->buffer().text(), QString("<p>mine</p>"));
        QVERIFY(w->buffer().isModified());
        // Kept once, the same outside version is not offered again when the window comes back.
        w->applicationActivated();
        for (DiskWatch* watch : w->findChildren<DiskWatch*>())
            watch->check();
        QVERIFY(bar->isHidden());

        p.messageAnswers.enqueue(MsgAnswer(answer));
        QCOMPARE(w->saveDocument(), answer == int(MsgAnswer::Ok));
        QCOMPARE(p.messages(),
                 QStringList{"keep.html was changed by another program since it was last opened or "
                             "saved here. Overwrite it with the text in the editor?"});
        QCOMPARE(p.asked.first().kind, MsgKind::Confirmation);
        QCOMPARE(p.asked.first().buttons, MsgButtons::OkCancel);
        QCOMPARE(readAll(path), onDisk);
        QCOMPARE(w->buffer().isModified(), answer != int(MsgAnswer::Ok));
        QCOMPARE(w->buffer().text(), QString("<p>mine</p>"));
        if (answer == int(MsgAnswer::Ok)) {
            // Overwritten, the file is the document's again: the next Save asks nothing.
            w->buffer().setText("<p>mine, again</p>");
            QVERIFY(w->saveDocument());
            QCOMPARE(p.messages().size(), 1);
            QCOMPARE(readAll(path), QByteArray("<p>mine, again</p>"));
        }
    }

    // The HTML check writes a repaired closing tag to the document's file at once: over a file
    // changed outside it asks first, as Save does.
    void htmlCheckAsksBeforeWritingOverAnOutsideChange_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("cancel") << int(MsgAnswer::Cancel) << false;
        QTest::newRow("overwrite") << int(MsgAnswer::Ok) << true;
    }

    void htmlCheckAsksBeforeWritingOverAnOutsideChange() {
        QFETCH(int, answer);
        QFETCH(bool, written);
        ScriptedWindowPrompts p;
        const QByteArray page = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>t</title>\r\n</head>\r\n"
                                "<body>\r\n<div>x /div>\r\n</body>\r\n</html>";
        const QString path = this->page(QStringLiteral("check.html"), page);
        auto w = openWindow(path);
        QVERIFY(w);
        writeFile(path, "<p>outside</p>");
        p.messageAnswers.enqueue(MsgAnswer(answer));
        QVERIFY(w->runCommand(QStringLiteral("Paragraph1")));
        const QString question =
            "check.html was changed by another program since it was last opened or saved "
            "here. Overwrite it with the text in the editor?";
        QCOMPARE(p.messages().value(0), question);
        QVERIFY(w->buffer().text().contains(QStringLiteral("<div>x</div>")));
        if (written)
            QCOMPARE(readAll(path), w->buffer().encodedText(w->buffer().text()));
        else
            QCOMPARE(readAll(path), QByteArray("<p>outside</p>"));
    }

    // Coming back to the window looks at the file at once, whatever the watch heard so far.
    void activationLooksAtTheFile() {
        ScriptedWindowPrompts p;
        const QString path = page(QStringLiteral("active.html"), "<p>old</p>");
        auto w = openWindow(path);
        QVERIFY(w);
        writeFile(path, "<p>new text</p>");
        QApplication::setActiveWindow(w.get());
        if (!w->isActiveWindow()) QSKIP("this platform does not activate windows");
        QVERIFY(!barOf(*w)->isHidden());
    }

    // Editing in the browser writes the file outside on purpose: coming back reads it, and the
    // bar that the browser's write raised goes.
    void returnFromTheBrowserClearsTheBar() {
        ScriptedWindowPrompts p;
        const QString path = page(QStringLiteral("browser.html"), "<p contenteditable=\"true\">old</p>");
        auto w = openWindow(path);
        QVERIFY(w);
        // As the browser command leaves it; a command run records the document it went out from.
        w->editInBrowserPending = true;
        QVERIFY(w->runCommand(QStringLiteral("ToolButton3")));
        writeFile(path, "<p contenteditable=\"true\">from the browser</p>");
        // The watch looks while the user is still in the browser.
        ChangedOnDiskBar* bar = barOf(*w);
        w->findChild<DiskWatch*>()->check();
        QVERIFY(!bar->isHidden());
        QApplication::setActiveWindow(w.get());
        if (!w->isActiveWindow()) QSKIP("this platform does not activate windows");
        QEvent back(QEvent::ActivationChange);
        QApplication::sendEvent(w.get(), &back);
        QVERIFY(!w->editInBrowserPending);
        QCOMPARE(w->buffer().text(), QString("<p >from the browser</p>"));
        QVERIFY(bar->isHidden());
        QCOMPARE(p.messages(), QStringList());
    }

    void deletedOutsideThenSaveWritesItAgain() {
        ScriptedWindowPrompts p;
        const QString path = page(QStringLiteral("gone.html"), "<p>keep me</p>");
        auto w = openWindow(path);
        QVERIFY(w);
        QVERIFY(QFile::remove(path));
        ChangedOnDiskBar* bar = barOf(*w);
        QTRY_VERIFY(!bar->isHidden());
        QCOMPARE(bar->message(), "gone.html was deleted or moved by another program. Save writes it again.");
        QVERIFY(bar->reloadButton()->isHidden());
        QLabel* note = noteOf(*w);
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), QString("File deleted"));
        // Only the editor holds the text now: closing must ask about it.
        QVERIFY(w->buffer().isModified());
        QTest::mouseClick(bar->keepButton(), Qt::LeftButton);
        QVERIFY(bar->isHidden());
        QVERIFY(!note->isHidden());

        QVERIFY(w->saveDocument());
        QCOMPARE(p.messages(), QStringList());
        QCOMPARE(readAll(path), QByteArray("<p>keep me</p>"));
        QVERIFY(note->isHidden());
        QVERIFY(!w->buffer().isModified());
    }

    // A file renamed by the window itself (the site dock does it) is the document's file still:
    // no removal is reported, and Save writes the new name unasked.
    void renamedByTheWindowIsNoRemoval() {
        ScriptedWindowPrompts p;
        const QString path = page(QStringLiteral("before.html"), "<p>text</p>");
        const QString moved = dir.filePath(QStringLiteral("after.html"));
        auto w = openWindow(path);
        QVERIFY(w);
        WatchLooks looks(*w);
        QVERIFY(QFile::rename(path, moved));
        w->setDocumentPath(moved);
        QVERIFY(looks.wait());
        QVERIFY(barOf(*w)->isHidden());
        QVERIFY(!w->buffer().isModified());
        w->buffer().setText("<p>text, edited</p>");
        QVERIFY(w->saveDocument());
        QCOMPARE(p.messages(), QStringList());
        QCOMPARE(readAll(moved), QByteArray("<p>text, edited</p>"));
        QVERIFY(!QFile::exists(path));
    }

    // The window's own save is no outside change: the watch hears it, looks, and stays quiet.
    void ownSaveShowsNoBar_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("plain save") << QString("<p>edited</p>");
        QTest::newRow("page that declares UTF-8") << QString("<meta charset=utf-8><p>edited ä</p>");
    }

    void ownSaveShowsNoBar() {
        QFETCH(QString, page);
        ScriptedWindowPrompts p;
        const QString path = this->page(QStringLiteral("own.html"), "<p>old</p>");
        auto w = openWindow(path);
        QVERIFY(w);
        w->buffer().setText(page);
        WatchLooks looks(*w);
        QVERIFY(w->saveDocument());
        QVERIFY(looks.wait());
        QVERIFY(barOf(*w)->isHidden());
        QCOMPARE(p.messages(), QStringList());
        w->buffer().setText(page + "<p>more</p>");
        QVERIFY(w->saveDocument());
        QCOMPARE(p.messages(), QStringList());
    }

    // Each tab watches its own file: a change to the one behind shows that tab's bar, and a
    // silent reload brings its new text while the tab in front stays in front.
    void eachTabWatchesItsFile_data() {
        QTest::addColumn<bool>("silently");
        QTest::newRow("bar") << false;
        QTest::newRow("silent reload") << true;
    }

    void eachTabWatchesItsFile() {
        QFETCH(bool, silently);
        ScriptedWindowPrompts p;
        const QString a = page(QStringLiteral("tab-a.html"), "<p>a</p>");
        const QString b = page(QStringLiteral("tab-b.html"), "<p>b</p>");
        auto w = makeTestWindow(dir.filePath(QStringLiteral("win")), {a, b});
        w->show();
        QCOMPARE(w->documentCount(), 2);
        if (silently) w->findChild<QAction*>(QStringLiteral("ReloadSilently"))->trigger();
        w->setCurrentDocument(1);
        QCOMPARE(w->documentPath, b);
        w->buffer().replaceSelection(QStringLiteral("mine "));
        auto* barA = w->documentPane(0)->findChild<ChangedOnDiskBar*>();
        auto* barB = w->documentPane(1)->findChild<ChangedOnDiskBar*>();
        QVERIFY(barA && barB && barA != barB);

        WatchLooks looks(*w->documentPane(0));
        writeFile(a, "<p>a, from outside</p>");
        QVERIFY(looks.wait());
        QCOMPARE(w->currentDocument(), 1);
        QCOMPARE(w->buffer().text(), QString("mine <p>b</p>"));
        QVERIFY(barB->isHidden());
        QCOMPARE(barA->isHidden(), silently);
        w->setCurrentDocument(0);
        QCOMPARE(w->buffer().text(), QString(silently ? "<p>a, from outside</p>" : "<p>a</p>"));
        QCOMPARE(w->buffer().isModified(), false);
        if (!silently) {
            QTest::mouseClick(barA->reloadButton(), Qt::LeftButton);
            QCOMPARE(w->buffer().text(), QString("<p>a, from outside</p>"));
        }
        // The edits of the other tab are its own still.
        w->setCurrentDocument(1);
        QCOMPARE(w->buffer().text(), QString("mine <p>b</p>"));
        QVERIFY(w->buffer().isModified());
        QCOMPARE(p.messages(), QStringList());
    }

    // A file removed behind a tab marks that tab's document, and the status bar says so while
    // that tab is in front.
    void deletedBehindATab() {
        ScriptedWindowPrompts p;
        const QString a = page(QStringLiteral("del-a.html"), "<p>a</p>");
        const QString b = page(QStringLiteral("del-b.html"), "<p>b</p>");
        auto w = makeTestWindow(dir.filePath(QStringLiteral("win")), {a, b});
        w->show();
        w->setCurrentDocument(1);
        WatchLooks looks(*w->documentPane(0));
        QVERIFY(QFile::remove(a));
        QVERIFY(looks.wait());
        QCOMPARE(w->currentDocument(), 1);
        QVERIFY(!w->buffer().isModified());
        auto visibleNotes = [&w] {
            int n = 0;
            for (QLabel* note : w->findChildren<QLabel*>(QStringLiteral("DiskNote")))
                n += !note->isHidden();
            return n;
        };
        QCOMPARE(visibleNotes(), 0);
        QVERIFY(w->documentTitle(0).contains(QLatin1Char('*')));
        w->setCurrentDocument(0);
        QVERIFY(w->buffer().isModified());
        QCOMPARE(visibleNotes(), 1);
        QVERIFY(w->saveDocument());
        QCOMPARE(readAll(a), QByteArray("<p>a</p>"));
        QCOMPARE(visibleNotes(), 0);
    }

    void barSpeaksTheInterfaceLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reload");
        QTest::addColumn<QString>("keep");
        QTest::newRow("german") << 0
                                << QString::fromUtf8("lang.html wurde von einem anderen Programm geändert. "
                                                     "Neu laden oder den Text im Editor behalten?")
                                << "Neu laden"
                                << "Meine behalten";
        QTest::newRow("english") << 1
                                 << "lang.html was changed by another program. Reload it, or keep the text "
                                    "in the editor?"
                                 << "Reload"
                                 << "Keep mine";
    }

    void barSpeaksTheInterfaceLanguage() {
        QFETCH(int, language);
        QFETCH(QString, message);
        QFETCH(QString, reload);
        QFETCH(QString, keep);
        ScriptedWindowPrompts p;
        const QString path = page(QStringLiteral("lang.html"), "<p>old</p>");
        auto w = openWindow(path);
        QVERIFY(w);
        writeFile(path, "<p>new</p>");
        ChangedOnDiskBar* bar = barOf(*w);
        QTRY_VERIFY(!bar->isHidden());
        // The language switched while the bar stands: it follows.
        setUiLanguage(language);
        w->applyUiLanguage();
        QCOMPARE(bar->message(), message);
        QCOMPARE(bar->reloadButton()->text(), reload);
        QCOMPARE(bar->keepButton()->text(), keep);
    }
};

QTEST_MAIN(TestDiskWatchWindow)
#include "tst_diskwatchwindow.moc"
