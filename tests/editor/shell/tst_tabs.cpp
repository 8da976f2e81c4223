// Several documents in the real main window: one tab each, every command on the current one.
#include "shell/core/UiMessages.h"
#include "shell/core/WorkspaceSettings.h"
#include "shell/ui/DocumentPaneUi.h"
#include "shell/ui/RecoveryDialog.h"
#include "shell/ui/RecoveryKeeper.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "sitetools/ui/SiteDockUi.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A file that cannot be opened reads as empty, so a comparison with expected bytes fails in the
// test instead of stopping it. Two missing files would compare equal, which matters where two
// results are compared with each other.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly cuts an existing file to nothing first. The result is true only when
// write took the whole array, and the bytes are on disk once f is closed at the end of the
// function.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Counts the *.text files alone, so lock files and whatever else stands beside them stay out of
// the number. A folder that does not exist gives an empty list.
QStringList copiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.text")}, QDir::Files, QDir::Name);
}

} // namespace

// Drives a real MainWindow and answers its questions from queues. Each test declares its
// ScriptedWindowPrompts before the window: locals go in reverse order, so the prompts still answer
// while the window is being destroyed. A test first writes its files with page(), then opens them
// through window(), and then reads both the buffer and the bytes on disk.
class TestTabs : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Folder of the running test or data row, set in init(). Files, settings and recovery copies
    // of that row lie below it, so one row cannot see what another left.
    QString base;

    // Writes the bytes as they are, without any encoding. A plain literal passed here ends at its
    // first zero byte, so text with zero bytes would need an explicit length. The path is joined
    // with a slash, the form documentPath is compared with later.
    QString page(const char* name, const QByteArray& bytes) {
        const QString path = base + QLatin1Char('/') + QLatin1String(name);
        writeFile(path, bytes);
        return path;
    }
    // Windows made in the same test share this base folder, so a second one finds the settings and
    // the session the first one saved.
    std::unique_ptr<MainWindow> window(const QStringList& args = {}) { return makeTestWindow(base, args); }

private slots:
    // Qt runs this before each test function and again before each data row. The language goes
    // back to 1 because a caption test switches it, and the expected messages are in English.
    void init() {
        setUiLanguage(1);
        // The counter outlives the single call, which gives case1, case2 and so on inside the one
        // temporary folder.
        static int n = 0;
        base = dir.filePath(QStringLiteral("case%1").arg(++n));
        QDir().mkpath(base);
        // Has to be set before a window is made. It puts the recovery copies below the case
        // folder, where the crash test looks for them, so copies of one test are not offered to
        // the next.
        qputenv("XDG_STATE_HOME", QFile::encodeName(base + QStringLiteral("/state")));
    }

    // Each tab writes its own file in its own encoding and line ends, byte for byte.
    void twoEncodingsEditedAndSavedByteForByte() {
        ScriptedWindowPrompts p;
        // The literal is split before the "e" because a hex escape takes in every hex digit that
        // follows: \xdfe would be read as one number. The bytes fc and df are ü and ß in
        // windows-1252.
        const QString ansi = page("ansi.html", "<p>Gr\xfc\xdf"
                                               "e</p>\n<p>zwei</p>\n");
        // Starts with the UTF-8 byte order mark, then holds ä in two bytes and the euro sign in
        // three, with CR LF line ends. Encoding and line ends thus both differ from the first
        // file.
        const QString utf8 = page("utf8.html", "\xef\xbb\xbf<p>\xc3\xa4\xe2\x82\xac</p>\r\n<p>b</p>\r\n");
        auto w = window();
        QVERIFY(w->openFile(ansi));
        QVERIFY(w->openFile(utf8));
        QCOMPARE(w->documentCount(), 2);
        // The file opened last is in front, so the panels describe it and not the ANSI one.
        QCOMPARE(w->encodingPanelText(), QStringLiteral("UTF-8-BOM"));
        QCOMPARE(w->lineEndsPanelText(), QStringLiteral("CR LF"));
        // Lines and columns count from 1. Column 4 of "<p>b</p>" lies behind "<p>", so the ü lands
        // before the b.
        w->buffer().setCaret(2, 4);
        w->buffer().replaceSelection(QStringLiteral("ü"));

        // Leaves the second tab with an unsaved edit. The save that follows must write the first
        // document alone, and the edit must still be there on return.
        w->setCurrentDocument(0);
        QCOMPARE(w->documentPath, ansi);
        QCOMPARE(w->encodingPanelText(), QStringLiteral("ANSI (windows-1252)"));
        QCOMPARE(w->lineEndsPanelText(), QStringLiteral("LF"));
        w->buffer().setCaret(2, 4);
        w->buffer().replaceSelection(QStringLiteral("ä"));
        QVERIFY(w->runCommand(QStringLiteral("FileSaveItem")));
        // The typed ä is written as the single byte e4, and the line ends stay LF although the
        // other tab uses CR LF.
        QCOMPARE(readAll(ansi), QByteArray("<p>Gr\xfc\xdf"
                                           "e</p>\n<p>\xe4zwei</p>\n"));
        QVERIFY(!w->buffer().isModified());

        w->setCurrentDocument(1);
        // Saving the other tab must not have cleared this one's mark.
        QVERIFY(w->buffer().isModified());
        QVERIFY(w->runCommand(QStringLiteral("FileSaveItem")));
        // The mark at the start and the CR LF line ends survive, and ü becomes c3 bc. The literal
        // is split because "b" is a hex digit too.
        QCOMPARE(readAll(utf8), QByteArray("\xef\xbb\xbf<p>\xc3\xa4\xe2\x82\xac</p>\r\n<p>\xc3\xbc"
                                           "b</p>\r\n"));
        QVERIFY(p.messages().isEmpty());
    }

    // The status bar's menus change the current document's format; the next Save writes it.
    void encodingAndLineEndsChangedForTheNextSave() {
        ScriptedWindowPrompts p;
        // The byte e4 followed by "<" is not valid UTF-8, so the page can be recognised as ANSI.
        const QString path = page("change.html", "<p>\xe4</p>\n");
        auto w = window({path});
        QVERIFY(w->action(QStringLiteral("EncodingAnsi"))->isChecked());
        // Triggering the two actions changes the document's format and marks it modified, while
        // the file on disk waits for the save. That save turns e4 into c3 a4 and LF into CR LF.
        w->action(QStringLiteral("EncodingUtf8"))->trigger();
        w->action(QStringLiteral("LineEndsCrLf"))->trigger();
        QCOMPARE(w->encodingPanelText(), QStringLiteral("UTF-8"));
        QCOMPARE(w->lineEndsPanelText(), QStringLiteral("CR LF"));
        QVERIFY(w->buffer().isModified());
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("change.html*")));
        QVERIFY(w->saveDocument());
        QCOMPARE(readAll(path), QByteArray("<p>\xc3\xa4</p>\r\n"));
        w->action(QStringLiteral("EncodingUtf16LE"))->trigger();
        QVERIFY(w->saveDocument());
        // The length is given because the bytes contain zeros and the literal would otherwise end
        // at the first one. Two bytes of mark and ten characters of two bytes each make 22. CR LF
        // is still in force from the earlier choice.
        QCOMPARE(readAll(path), QByteArray("\xff\xfe<\0p\0>\0\xe4\0<\0/\0p\0>\0\r\0\n\0", 22));
    }

    // Cancel in the second question keeps the window open with both documents as they were.
    void closingWithTwoModifiedTabsAndCancelKeepsEverything_data() {
        // The same questions must come up whether the window is closed directly or through the
        // Exit command.
        QTest::addColumn<bool>("viaExit");
        QTest::newRow("close button") << false;
        QTest::newRow("Exit") << true;
    }
    // The No given for the first document must not take effect before the second question is
    // answered. If it did, Cancel would come too late and the first edit would already be lost.
    void closingWithTwoModifiedTabsAndCancelKeepsEverything() {
        QFETCH(bool, viaExit);
        ScriptedWindowPrompts p;
        const QString one = page("one.html", "<p>1</p>");
        const QString two = page("two.html", "<p>2</p>");
        auto w = window({one, two});
        w->show();
        w->buffer().setSelStart(0);
        w->buffer().replaceSelection(QStringLiteral("a"));
        w->setCurrentDocument(1);
        w->buffer().setSelStart(0);
        w->buffer().replaceSelection(QStringLiteral("b"));
        // Back to the first tab, so that the later check can show that asking about the second one
        // did not leave it in front.
        w->setCurrentDocument(0);
        // Drops what was recorded while the window started, so the list compared below holds the
        // closing questions alone. The answers are queued after it.
        p.clear();
        // Answers are used up in the order of the questions: No goes to one.html, Cancel to
        // two.html.
        p.messageAnswers.enqueue(MsgAnswer::No);
        p.messageAnswers.enqueue(MsgAnswer::Cancel);
        // The two ways report differently: runCommand returns true because the command ran, even
        // though the window stays, while close() returns false when it is refused.
        if (viaExit)
            QVERIFY(w->runCommand(QStringLiteral("FileExitItem")));
        else
            QVERIFY(!w->close());
        QCOMPARE(p.messages(), (QStringList{QStringLiteral("Save changes to: one.html"),
                                            QStringLiteral("Save changes to: two.html")}));
        QVERIFY(w->isVisible());
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(w->currentDocument(), 0);
        QCOMPARE(w->buffer().text(), QStringLiteral("a<p>1</p>"));
        QVERIFY(w->buffer().isModified());
        w->setCurrentDocument(1);
        QCOMPARE(w->buffer().text(), QStringLiteral("b<p>2</p>"));
        QVERIFY(w->buffer().isModified());
        // Neither No nor Cancel writes anything, so both files still lack the typed letter.
        QCOMPARE(readAll(one), QByteArray("<p>1</p>"));
        QCOMPARE(readAll(two), QByteArray("<p>2</p>"));

        // Answered No twice, the window closes and nothing is asked again.
        p.clear();
        p.messageAnswers.enqueue(MsgAnswer::No);
        p.messageAnswers.enqueue(MsgAnswer::No);
        QVERIFY(w->close());
        // Exactly two questions: the No of the first round was not remembered, so one.html is
        // asked about again.
        QCOMPARE(p.messages().size(), 2);
        QCOMPARE(readAll(one), QByteArray("<p>1</p>"));
    }

    // An open file is brought forward, however its name is written.
    void openingAnOpenFileBringsItsTabForward_data() {
        // The first three rows go through openFile with different spellings of the path; the last
        // one hands the plain path to the drop handler.
        QTest::addColumn<QString>("how");
        QTest::newRow("same name") << "same";
        QTest::newRow("through a link") << "link";
        QTest::newRow("with a dot folder") << "dot";
        QTest::newRow("dropped") << "drop";
    }
    void openingAnOpenFileBringsItsTabForward() {
        QFETCH(QString, how);
        ScriptedWindowPrompts p;
        const QString first = page("first.html", "<p>first</p>");
        const QString second = page("second.html", "<p>second</p>");
        auto w = window({first, second});
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(w->documentPath, first);
        w->setCurrentDocument(1);
        // The edit shows whether the tab is merely brought forward. Had the file been read again,
        // "edited " would be gone from the text.
        w->buffer().replaceSelection(QStringLiteral("edited "));
        // The other tab is put in front, so that index 1 at the end proves a switch took place.
        w->setCurrentDocument(0);
        QString again = second;
        if (how == QLatin1String("link")) {
            again = base + QStringLiteral("/link.html");
            // The link has a name of its own, so comparing the written paths is not enough to
            // recognise the file; the link has to be followed.
            QVERIFY(QFile::link(second, again));
        } else if (how == QLatin1String("dot")) {
            again = base + QStringLiteral("/./second.html");
        }
        if (how == QLatin1String("drop"))
            w->droppedFiles({again});
        else
            QVERIFY(w->openFile(again));
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(w->currentDocument(), 1);
        // The document keeps the path it was first opened under and does not take over the link's
        // name or the dot folder.
        QCOMPARE(w->documentPath, second);
        QCOMPARE(w->buffer().text(), QStringLiteral("edited <p>second</p>"));
        QVERIFY(p.messages().isEmpty());
    }

    // Dropped files open each in a tab; the first one dropped is shown.
    void droppedFilesOpenEachInATab() {
        ScriptedWindowPrompts p;
        const QString css = page("one.css", "a{}");
        const QString html = page("two.html", "<b>");
        // Starts with one empty, unchanged page, which the first dropped file replaces; otherwise
        // the count would be three.
        auto w = window();
        w->droppedFiles({css, html});
        QCOMPARE(w->documentCount(), 2); // the empty first page made room
        QCOMPARE(w->documentPath, css);
        // The highlighter belongs to the document and follows from the file: Css for one.css here,
        // Html for two.html once that tab is in front.
        QCOMPARE(w->buffer().highlighter(), Highlighter::Css);
        w->setCurrentDocument(1);
        QCOMPARE(w->documentPath, html);
        QCOMPARE(w->buffer().text(), QStringLiteral("<b>"));
        QCOMPARE(w->buffer().highlighter(), Highlighter::Html);
    }

    // Undo history and bookmarks belong to each document.
    void undoAndBookmarksStayWithTheirTab() {
        ScriptedWindowPrompts p;
        const QString one = page("one.html", "<p>1</p>\r\n<p>one</p>");
        const QString two = page("two.html", "<p>2</p>\r\n<p>two</p>");
        auto w = window({one, two});
        w->buffer().setCaret(2, 4);
        QVERIFY(w->runCommand(QStringLiteral("SetBookmark3")));
        w->buffer().replaceSelection(QStringLiteral("<b>")); // one undo step in the first tab
        const QString boldOne = w->buffer().text();
        QCOMPARE(boldOne, QStringLiteral("<p>1</p>\r\n<p><b>one</p>"));

        w->setCurrentDocument(1);
        // Filled by bookmark(), whose result says whether that bookmark is set in the current
        // document.
        int line = 0, column = 0;
        QVERIFY(!w->buffer().bookmark(3, line, column));
        w->buffer().setSelStart(0);
        w->buffer().replaceSelection(QStringLiteral("x"));
        w->buffer().undo();
        QCOMPARE(w->buffer().text(), QStringLiteral("<p>2</p>\r\n<p>two</p>"));
        // One undo more than this tab has edits. With a history common to both tabs, this call
        // would take back the "<b>" typed in the first one.
        w->buffer().undo(); // nothing left of this document to undo
        QCOMPARE(w->buffer().text(), QStringLiteral("<p>2</p>\r\n<p>two</p>"));
        QVERIFY(!w->buffer().isModified());

        w->setCurrentDocument(0);
        QCOMPARE(w->buffer().text(), boldOne);
        // The bookmark is still at 2, 4: the insertion at that very point did not push it along,
        // and neither did the trip to the other tab.
        QVERIFY(w->buffer().bookmark(3, line, column));
        QCOMPARE(line, 2);
        QCOMPARE(column, 4);
        // The step made before the tab was left can still be undone after coming back.
        w->buffer().undo();
        QCOMPARE(w->buffer().text(), QStringLiteral("<p>1</p>\r\n<p>one</p>"));
        // The caret comes back where it was in each tab.
        w->buffer().setCaret(1, 3);
        w->setCurrentDocument(1);
        // A different place from the 1, 3 of the first tab, so a caret carried over between the
        // tabs would show up below.
        w->buffer().setCaret(2, 2);
        w->setCurrentDocument(0);
        QCOMPARE(w->buffer().caretLine(), 1);
        QCOMPARE(w->buffer().caretColumn(), 3);
    }

    // The caption and the tab name the document and mark unsaved changes; the tab's tip is
    // the whole path.
    void captionAndTabNameTheDocument_data() {
        // Language 1 is English and 0 is German, as in setUiLanguage.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("untitled");
        QTest::newRow("english") << 1 << "Untitled";
        QTest::newRow("german") << 0 << QString::fromUtf8("Unbenannt");
    }
    void captionAndTabNameTheDocument() {
        QFETCH(int, language);
        QFETCH(QString, untitled);
        ScriptedWindowPrompts p;
        const QString path = page("index.html", "<p>x</p>");
        auto w = window();
        // The window was built in English, so applyUiLanguage has to bring the new language to a
        // window that already exists, including the name of its untitled page.
        setUiLanguage(language);
        w->applyUiLanguage();
        QCOMPARE(w->windowTitle(), untitled + QStringLiteral(" \u2022 Tagwright Pro"));
        QVERIFY(w->openFile(path));
        QCOMPARE(w->windowTitle(), QStringLiteral("index.html \u2022 Tagwright Pro"));
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("index.html"));
        QCOMPARE(w->documentTabs()->tabToolTip(0), path);
        // A single edit must reach both places that show the name; each gets the star right behind
        // the file name.
        w->buffer().replaceSelection(QStringLiteral("y"));
        QCOMPARE(w->windowTitle(), QStringLiteral("index.html* \u2022 Tagwright Pro"));
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("index.html*"));
        // Adds a second tab and brings it forward. The caption now names the new page, while the
        // star of the first document stays on its tab.
        w->newDocument(false);
        QCOMPARE(w->windowTitle(), untitled + QStringLiteral(" \u2022 Tagwright Pro"));
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("index.html*"));
        QCOMPARE(w->documentTabs()->tabText(1), untitled);
        w->setCurrentDocument(0);
        // Once saved, the star goes from the caption again.
        QVERIFY(w->saveDocument());
        QCOMPARE(w->windowTitle(), QStringLiteral("index.html \u2022 Tagwright Pro"));
    }

    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgUp, Ctrl+PgDn move between the tabs, Ctrl+W and a middle
    // click close one; the last one closed leaves an empty page.
    void keysAndMiddleClick() {
        ScriptedWindowPrompts p;
        auto w = window({page("a.html", "a"), page("b.html", "b"), page("c.html", "c")});
        w->show();
        // Shortcuts are delivered to the active window, so the keys must not be sent before the
        // window system has activated it.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->editorWidget()->setFocus();
        QCOMPARE(w->currentDocument(), 0);
        QTest::keyClick(w->editorWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->currentDocument(), 1);
        QTest::keyClick(w->editorWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(w->currentDocument(), 2);
        // From the last tab the step forward wraps round to the first, 2 to 0.
        QTest::keyClick(w->editorWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->currentDocument(), 0);
        // Qt reports Tab with Shift held as Key_Backtab, so that is the key to send. The step back
        // wraps as well, from 0 to 2.
        QTest::keyClick(w->editorWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w->currentDocument(), 2);
        QTest::keyClick(w->editorWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(w->currentDocument(), 1);
        QCOMPARE(w->buffer().text(), QStringLiteral("b")); // no key reached the text
        // Closes b.html in the middle. The tab behind it moves up to index 1 and comes to the
        // front, so c.html is current.
        QTest::keyClick(w->editorWidget(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(w->documentPath, base + QStringLiteral("/c.html"));

        QTabBar* bar = w->documentTabs()->tabBar();
        // The click hits the tab of a.html, which is not in front. That tab has to close without
        // the current document changing; tabRect is already in the coordinates of the bar.
        QTest::mouseClick(bar, Qt::MiddleButton, Qt::NoModifier, bar->tabRect(0).center());
        QCOMPARE(w->documentCount(), 1);
        QCOMPARE(w->documentPath, base + QStringLiteral("/c.html"));

        // A changed document asks first; Cancel keeps it.
        w->buffer().replaceSelection(QStringLiteral("!"));
        p.messageAnswers.enqueue(MsgAnswer::Cancel);
        // False tells the caller that the document is still open.
        QVERIFY(!w->closeDocument(0));
        QCOMPARE(w->buffer().text(), QStringLiteral("!c"));
        p.messageAnswers.enqueue(MsgAnswer::No);
        // Closing succeeds, yet the count stays at 1, because an empty and unmodified page takes
        // the place of the last document.
        QVERIFY(w->closeDocument(0));
        QCOMPARE(w->documentCount(), 1);
        QCOMPARE(w->buffer().text(), QString());
        QVERIFY(!w->buffer().isModified());
        // Both questions come from the changed document. The messages were not cleared in this
        // test, so this also shows that closing the two unchanged tabs asked nothing.
        QCOMPARE(p.messages().size(), 2);
    }

    // The documents open at the end come back at their carets; one deleted since is skipped
    // and named in the status bar; files named on the command line open beside them.
    void sessionComesBackWithoutTheDeletedFile() {
        ScriptedWindowPrompts p;
        const QString a = page("a.html", "<p>a</p>\r\nzwei\r\ndrei");
        const QString gone = page("gone.html", "<p>gone</p>");
        const QString c = page("c.html", "<p>c</p>\r\n<p>c2</p>");
        const QString extra = page("extra.html", "<p>extra</p>");
        {
            // The block ends the first window before the second is made, as when the editor is
            // quit and started again.
            auto w = window({a, gone, c});
            w->buffer().setCaret(3, 2);
            w->setCurrentDocument(2);
            w->buffer().setCaret(2, 5);
            w->newDocument(false); // no file: not part of the session
            // Leaves c.html in front at the end; the untitled page is unchanged, so closing raises
            // no question.
            w->setCurrentDocument(2);
            QVERIFY(w->close());
        }
        // Deleted while no window is open, so it is the next start that finds it missing.
        QVERIFY(QFile::remove(gone));
        auto w = window({extra});
        // Two files from the session and one from the command line. The restored ones come first
        // in their old order, and the named file goes behind them and is the one shown.
        QCOMPARE(w->documentCount(), 3);
        QCOMPARE(w->documentPane(0)->fileName, a);
        QCOMPARE(w->documentPane(1)->fileName, c);
        QCOMPARE(w->documentPane(2)->fileName, extra);
        QCOMPARE(w->documentPath, extra);
        QCOMPARE(w->sessionNoteText(), QStringLiteral("No longer there, not opened: gone.html"));
        w->setCurrentDocument(0);
        QCOMPARE(w->buffer().caretLine(), 3);
        QCOMPARE(w->buffer().caretColumn(), 2);
        // c.html was at index 2 and is now at 1. Its caret has to come from its own entry and not
        // from that of the deleted file, which used to have this index.
        w->setCurrentDocument(1);
        QCOMPARE(w->buffer().caretLine(), 2);
        QCOMPARE(w->buffer().caretColumn(), 5);
        QVERIFY(p.messages().isEmpty());
    }

    // Switched off in the Extra menu, the next start opens nothing and nothing is remembered.
    void sessionStaysClosedWhenSwitchedOff() {
        ScriptedWindowPrompts p;
        const QString a = page("a.html", "<p>a</p>");
        // The settings file in the data folder of the test window; reading it directly shows what
        // was stored, not just how the window behaves.
        const QString ini = workspaceSettingsPath(base + QStringLiteral("/data"));
        {
            auto w = window({a});
            QVERIFY(w->action(QStringLiteral("SessionRestore"))->isChecked());
            QVERIFY(w->close());
        }
        // Read through a temporary QSettings once the window is gone. The entries count from 1, so
        // the single document has number 1.
        QCOMPARE(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Session/Documents/1/path")).toString(), a);
        {
            auto w = window();
            QCOMPARE(w->documentPath, a);
            // Running the command flips the checked menu entry. The document was already restored
            // at this start, so the switch affects what closing stores.
            QVERIFY(w->runCommand(QStringLiteral("SessionRestore")));
            QVERIFY(!w->action(QStringLiteral("SessionRestore"))->isChecked());
            QVERIFY(w->close());
        }
        QSettings s(ini, QSettings::IniFormat);
        QCOMPARE(s.value(QStringLiteral("Session/Restore")).toBool(), false);
        // The entry existed after the first window, so closing with the switch off has to remove
        // the old list and not merely leave it unwritten.
        QVERIFY(!s.contains(QStringLiteral("Session/Documents/1/path")));
        // The third start shows both effects: an empty page in place of a.html, and a switch that
        // is still off.
        auto w = window();
        QCOMPARE(w->documentCount(), 1);
        QVERIFY(w->documentPath.isEmpty());
        QVERIFY(!w->action(QStringLiteral("SessionRestore"))->isChecked());
    }

    // Opens the file if needed, or brings its tab forward, and then sets the caret. Line and
    // column count from 1: column 6 of "drei vier" is right before "vier".
    void openDocumentAtPutsTheCaretThere() {
        ScriptedWindowPrompts p;
        const QString path = page("at.html", "eins\r\nzwei\r\ndrei vier");
        auto w = window();
        QVERIFY(w->openDocumentAt(path, 3, 6));
        QCOMPARE(w->buffer().caretLine(), 3);
        QCOMPARE(w->buffer().caretColumn(), 6);
        // Puts another page in front, so the next call has to find the open tab again. The count
        // stays at 2 and index 0 becomes current.
        w->newDocument(false);
        QVERIFY(w->openDocumentAt(path, 2, 2));
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(w->currentDocument(), 0);
        QCOMPARE(w->buffer().caretLine(), 2);
        // A missing file gives false and leaves no empty tab behind.
        QVERIFY(!w->openDocumentAt(base + QStringLiteral("/none.html"), 1, 1));
        QCOMPARE(w->documentCount(), 2);
    }

    // The page edited in the browser comes back into its own tab, not into the one in front.
    void pageEditedInTheBrowserComesBackIntoItsTab() {
        ScriptedWindowPrompts p;
        const QString a = page("a.html", "<p>a</p>");
        const QString b = page("b.html", "<p>b</p>");
        auto w = window({a, b});
        w->editInBrowserPending = true; // as the browser command leaves it
        QVERIFY(w->runCommand(QStringLiteral("ToolButton3")));
        // Another tab with an unsaved edit is in front when the page comes back, so text put into
        // the current buffer would overwrite it.
        w->setCurrentDocument(1);
        w->buffer().replaceSelection(QStringLiteral("mine "));
        // Changes the file behind the window's back, with the attribute that made the page
        // editable still in it.
        QVERIFY(writeFile(a, "<p contenteditable=\"true\">a, edited</p>"));
        // Called directly, in place of a real change of focus from the browser back to the editor.
        w->applicationActivated();
        QCOMPARE(w->documentPath, a);
        // The attribute is taken out again, but the space before it stays, hence "<p >".
        QCOMPARE(w->buffer().text(), QStringLiteral("<p >a, edited</p>"));
        w->setCurrentDocument(1);
        // The edit in the other tab is neither replaced nor saved.
        QCOMPARE(w->buffer().text(), QStringLiteral("mine <p>b</p>"));
        QVERIFY(w->buffer().isModified());
    }

    // F4 walks the problem markers of the document in front, never those counted in another.
    void nextProblemWalksTheCurrentDocument() {
        ScriptedWindowPrompts p;
        // The first page has two markers, "<!/div>" and "<!b>", the second has one, so a count
        // carried over would show a different number.
        auto w = window({page("a.html", "a<!/div>b<!b>c"), page("b.html", "xyz<!p>")});
        // The first call reports the count in a message, which needs an answer, and then selects
        // the first marker.
        p.messageAnswers << MsgAnswer::Ok;
        w->showNextProblem();
        QCOMPARE(w->buffer().selText(), QStringLiteral("<!/div>"));
        w->setCurrentDocument(1);
        p.clear();
        p.messageAnswers << MsgAnswer::Ok;
        w->showNextProblem();
        // One, not two or three: the second document is counted anew. The wording is fixed and
        // does not change for a single problem.
        QCOMPARE(p.messages(), QStringList{"1 problems found. Press F4 to show next problem."});
        // Offsets count from 0, so 3 is right behind "xyz".
        QCOMPARE(w->buffer().selStart(), 3);
        QCOMPARE(w->buffer().selText(), QStringLiteral("<!p>"));
    }

    // Save As onto the file of another tab is refused: the two would write over each other.
    void saveAsOntoAnotherTabsFileIsRefused() {
        ScriptedWindowPrompts p;
        const QString taken = page("taken.html", "<p>taken</p>");
        auto w = window({taken});
        w->newDocument(false);
        w->buffer().setText(QStringLiteral("<p>new</p>"));
        p.clear();
        // Stands for the file the user would pick in the Save As dialog.
        p.fileAnswers.enqueue(taken);
        QVERIFY(!w->saveDocumentAs());
        QCOMPARE(p.messages(), QStringList{"taken.html is open in another tab. Close it first."});
        QCOMPARE(readAll(taken), QByteArray("<p>taken</p>"));
        // After the refusal the new page still counts as unsaved, and the other tab's file was not
        // touched.
        QVERIFY(w->buffer().isModified());
        QCOMPARE(w->documentCount(), 2);
    }

    // So is every other save under a name of its own choosing.
    void saveInAnotherEncodingOntoAnotherTabsFileIsRefused_data() {
        // These commands ask for a file name themselves, so the check against the other open tabs
        // has to apply to them as well.
        QTest::addColumn<QString>("command");
        QTest::newRow("ASCII text") << QStringLiteral("ASCIITextspeichern1");
        QTest::newRow("UTF-8") << QStringLiteral("Utf8speichern1");
    }
    void saveInAnotherEncodingOntoAnotherTabsFileIsRefused() {
        QFETCH(QString, command);
        ScriptedWindowPrompts p;
        const QString taken = page("taken.html", "<p>taken</p>");
        const QString mine = page("mine.html", "<p>mine</p>");
        auto w = window({taken, mine});
        w->setCurrentDocument(1);
        QCOMPARE(w->documentPath, mine);
        p.clear();
        p.fileAnswers.enqueue(taken);
        // True means that the command ran, not that it saved. The refusal shows in the message and
        // in the unchanged file.
        QVERIFY(w->runCommand(command));
        QCOMPARE(p.messages(), QStringList{"taken.html is open in another tab. Close it first."});
        QCOMPARE(readAll(taken), QByteArray("<p>taken</p>"));
        // Its own file or a free name are written as before.
        p.clear();
        // The path belongs to an open tab here too, but to the current one, so it must not be
        // refused.
        p.fileAnswers.enqueue(mine);
        QVERIFY(w->runCommand(command));
        const QString free = base + QStringLiteral("/free.html");
        p.fileAnswers.enqueue(free);
        QVERIFY(w->runCommand(command));
        QVERIFY(p.messages().isEmpty());
        // The same command wrote both files, so their bytes agree whatever encoding it uses. The
        // next check makes sure that they are not merely both empty.
        QCOMPARE(readAll(free), readAll(mine));
        QVERIFY(readAll(free).contains("<p>mine</p>"));
    }

    // A file renamed or trashed in the site dock takes its tab along, in front or not.
    void movedFilesTakeTheirTabsAlong() {
        ScriptedWindowPrompts p;
        const QString page1 = page("page.html", "<p>page</p>");
        const QString style = page("style.css", "a{}");
        const QString front = page("front.html", "<p>front</p>");
        auto w = window({page1, style, front});
        w->setCurrentDocument(2);
        // The file is renamed on disk first and the window told afterwards, with the old path and
        // the new one.
        QVERIFY(QFile::rename(page1, base + QStringLiteral("/renamed.php")));
        followMovedEntry(*w, page1, base + QStringLiteral("/renamed.php"));
        QVERIFY(QFile::remove(style));
        // An empty new path says that the file is gone.
        followMovedEntry(*w, style, QString());
        // Both moved files belong to tabs in the background, so the one in front keeps its path
        // and stays unmodified.
        QCOMPARE(w->documentPath, front);
        QVERIFY(!w->buffer().isModified());
        w->setCurrentDocument(0);
        QCOMPARE(w->documentPath, base + QStringLiteral("/renamed.php"));
        // The highlighter is chosen anew from the new extension: .html became .php.
        QCOMPARE(w->buffer().highlighter(), Highlighter::Php);
        w->setCurrentDocument(1);
        // The tab stays open with its text, but documentPath now holds uiMessage(0) in place of a
        // path. The text counts as modified because its file no longer exists.
        QCOMPARE(w->documentPath, uiMessage(0));
        QCOMPARE(w->buffer().text(), QStringLiteral("a{}"));
        QVERIFY(w->buffer().isModified());
    }

    // A bar of a document's own goes into its page above the editor.
    void eachPageTakesABarAboveTheEditor() {
        ScriptedWindowPrompts p;
        auto w = window({page("a.html", "a"), page("b.html", "b")});
        DocumentPane* pane = w->documentPane(0);
        auto* bar = new QWidget;
        // Index 0 is the top of the column. The layout takes the widget into the page, which then
        // owns it.
        pane->column()->insertWidget(0, bar);
        // The editor stays at the foot of the column, below every bar.
        const auto viewAtTheFoot = [pane, &w] {
            return pane->column()->indexOf(w->editorWidget()) == pane->column()->count() - 1;
        };
        QVERIFY(viewAtTheFoot());
        w->setCurrentDocument(1);
        // The editor is found in the page of whichever document is current, so it is looked up
        // again after each switch. The bar stays in its own page meanwhile.
        QCOMPARE(w->editorWidget()->parentWidget(), w->documentPane(1));
        QCOMPARE(pane->column()->indexOf(bar), 0);
        w->setCurrentDocument(0);
        QVERIFY(viewAtTheFoot());
        QCOMPARE(pane->column()->indexOf(bar), 0);
    }

    // Every changed tab has a copy of its own; a closed or saved one has none; an editor that
    // died leaves them all, and each is offered until restored.
    void crashRecoveryCoversEveryChangedTab() {
        ScriptedWindowPrompts p;
        // Below the state folder that init() set for this case.
        const QString folder = base + QStringLiteral("/state/tagwright/recovery");
        const QString one = page("one.html", "<p>1</p>");
        const QString two = page("two.html", "<p>2</p>");
        const QString three = page("three.html", "<p>3</p>");
        auto w = window({one, two, three});
        w->buffer().replaceSelection(QStringLiteral("a"));
        w->setCurrentDocument(1); // leaving a changed tab keeps its copy
        w->buffer().replaceSelection(QStringLiteral("b"));
        w->setCurrentDocument(2);
        w->buffer().replaceSelection(QStringLiteral("c"));
        // The first two tabs got their copies when they were left. The one in front has not been
        // left, so its copy is asked for directly.
        w->recovery().keepCopy();
        const QStringList copies = copiesIn(folder);
        QCOMPARE(copies.size(), 3);
        // The test compares the contents, not the names of the copies. They are sorted because the
        // order by file name need not be that of the tabs.
        QStringList texts;
        for (const QString& c : copies) texts << QString::fromUtf8(readAll(folder + QLatin1Char('/') + c));
        texts.sort();
        QCOMPARE(texts, (QStringList{"a<p>1</p>", "b<p>2</p>", "c<p>3</p>"}));

        // Saves three.html, the tab in front, which leaves the copies of the other two.
        QVERIFY(w->saveDocument());
        QCOMPARE(copiesIn(folder).size(), 2);
        p.messageAnswers.enqueue(MsgAnswer::No);
        // Closes two.html without saving, and its copy goes too. The tabs left are one.html at 0
        // and three.html at 1.
        QVERIFY(w->closeDocument(1));
        QCOMPARE(copiesIn(folder).size(), 1);

        // As a dead editor leaves them: the copies without their lock.
        w->setCurrentDocument(0);
        w->setCurrentDocument(1);
        w->buffer().replaceSelection(QStringLiteral("z"));
        w->recovery().keepCopy();
        const QDir d(folder);
        // Each file of this session is copied under another session id, the id being part of the
        // name. The lock is left out, since it would mark the session as still alive.
        for (const QString& f : d.entryList(QDir::Files)) {
            QString dead = f;
            dead.replace(w->recovery().session().id(), QStringLiteral("1-dead-1"));
            if (!dead.endsWith(QLatin1String(".lock"))) QVERIFY(QFile::copy(d.filePath(f), d.filePath(dead)));
        }
        // A window that ends properly takes its own copies away, so the two left are those of the
        // dead session.
        w.reset();
        QCOMPARE(copiesIn(folder).size(), 2);

        int offered = 0;
        // Answers a dialog by restoring the first copy offered, and adds up how long the list was
        // each time. Any other dialog is rejected.
        const auto restoreFirst = [&](QDialog& dlg) {
            auto* r = qobject_cast<RecoveryDialog*>(&dlg);
            if (!r) return int(QDialog::Rejected);
            offered += r->copyList()->topLevelItemCount();
            r->copyList()->setCurrentItem(r->copyList()->topLevelItem(0));
            r->restoreButton()->click();
            return r->result();
        };
        // Queued twice, because one answer restores one copy and the dialog is then shown again
        // for the other.
        p.dialogAnswers.enqueue(restoreFirst);
        p.dialogAnswers.enqueue(restoreFirst);
        // A different base gives it settings and a session of its own, while the state folder is
        // still the same, so the copies left there are found.
        auto again = makeTestWindow(base + QStringLiteral("/again"));
        QCOMPARE(offered, 3); // two, then the one left
        QCOMPARE(again->documentCount(), 2);
        QStringList restored;
        for (int i = 0; i < again->documentCount(); ++i) {
            again->setCurrentDocument(i);
            // Restored text is not in its file yet, so it has to count as unsaved.
            QVERIFY(again->buffer().isModified());
            restored << again->buffer().text();
        }
        restored.sort();
        // The save left the caret behind the "c".
        QCOMPARE(restored, (QStringList{"a<p>1</p>", "cz<p>3</p>"}));
    }
};

QTEST_MAIN(TestTabs)
#include "tst_tabs.moc"
