// The find-in-files window, opened from the main window and worked through scripted prompts.
#include "shell/core/DiskWatch.h"
#include "shell/ui/ChangedOnDiskBarUi.h"
#include "shell/ui/DocumentPaneUi.h"
#include "shell/ui/ScintillaBufferUi.h"

#include "shell/core/UiMessages.h"
#include "shell/ui/MainWindow.h"
#include "sitetools/ui/FindFilesWiringUi.h"
#include "sitetools/ui/FindInFilesWindow.h"
#include "support/ScriptedWindowPrompts.h"
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "support/TestWindow.h"
#include <QToolButton>

namespace {

// A file that cannot be opened yields the marker text instead of empty bytes, so a page that has
// vanished fails a comparison visibly and is not mistaken for a page that was emptied.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The file is opened without text mode, so line ends, byte order marks and single high bytes reach
// the disk exactly as given. QFile does not create folders: the parent has to exist beforehand. A
// failed check marks the test as failed but returns from this helper alone, and the calling test
// runs on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives the full paths kept under the user role of the entries. The visible text holds the file
// name alone, so a.htm and sub/a.htm look the same there; tests that must tell such entries apart
// compare these paths.
QStringList paths(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->data(Qt::UserRole).toString();
    return out;
}

QStringList texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Clears the selection first, because the lists allow several selected rows at once and an earlier
// choice would stay selected. The row must exist, since item() gives null outside the list.
void selectRow(QListWidget* list, int row) {
    list->clearSelection();
    list->item(row)->setSelected(true);
}

} // namespace

// Drives the find-in-files window as a user would: a main window is built over a temporary folder,
// the MultiReplace1 command opens the search window, its fields are filled and the start button
// begins a run. The outcome is then checked in three places that must agree: the files on disk,
// the lists and counters of the search window, and the editor's buffers. The temporary folder is
// shared by the tests, so its site subfolder is rebuilt before each one. Prompts are answered from
// queues that must be filled before the action that raises them.
class TestFindInFilesWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Hands over the root of the temporary folder, not its site subfolder, which init() deletes
    // between tests. The tests declare their scripted prompts before the window, so the window is
    // destroyed first and the prompts outlive it.
    std::unique_ptr<MainWindow> makeWindow() { return makeTestWindow(dir.path()); }

    // Builds a path and creates nothing. The name may contain subfolders, as in sub/two.htm, and
    // has to be plain ASCII or Latin-1 because it is read as such.
    QString site(const char* name) { return dir.filePath(QStringLiteral("site/") + QLatin1String(name)); }

    // Opens the window from the main window and loads the given files through the picker.
    FindInFilesWindow& openAndLoad(MainWindow& w, ScriptedWindowPrompts& p, const QStringList& files) {
        // The command comes first, as the window is looked up and dereferenced straight after it.
        // The picker's answer is queued before the click, since click() returns only after the
        // picker has been asked.
        w.runCommand(QStringLiteral("MultiReplace1"));
        FindInFilesWindow& f = *findFilesWindow(w);
        p.filesAnswers.enqueue(files);
        f.loadButton()->click();
        return f;
    }

    // A run goes on a thread of its own; the window shows its end once the call of the worker
    // arrives through the event loop.
    static void startAndWait(FindInFilesWindow& f) {
        // Waiting must go through the event loop, which the QTRY macro keeps turning; a plain
        // sleep would never see the run end. Where the start is refused with a message, no run is
        // going and the wait passes at once. The 20 seconds are an upper limit, not a delay.
        f.startButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!f.isRunning(), 20000);
    }

    // Search only has to be switched off explicitly because the window opens with it ticked. With
    // the box for all matches ticked as well, a page holding two matches counts twice, which the
    // totals in the tests rely on.
    void setReplaceAll(FindInFilesWindow& f, const QString& search, const QString& replacement) {
        f.searchEdit()->setText(search);
        f.replaceEdit()->setText(replacement);
        f.searchOnlyCheck()->setChecked(false);
        f.allCheck()->setChecked(true);
    }

private slots:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees files that an earlier one changed. English is restored too, as most expected texts are
    // English and the language rows leave another setting behind.
    void init() {
        QDir(dir.filePath(QStringLiteral("site"))).removeRecursively();
        QDir().mkpath(dir.filePath(QStringLiteral("site")));
        setUiLanguage(1);
    }

    // The language column holds the number passed to setUiLanguage(): 0 for the German row, 1 for
    // the English one. The remaining columns are the captions the window must then show.
    void ctrlMOpensTheWindowAtTheDocumentsFolder_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("searchOnly");
        QTest::addColumn<QString>("load");
        QTest::newRow("German") << 0 << "Suchen/Ersetzen"
                                << "Suchen/Ersetzen Optionen"
                                << "Nur suchen/nichts ersetzen"
                                << "Dateien laden";
        QTest::newRow("English") << 1 << "Search/Replace"
                                 << "Search/Replace options"
                                 << "Search only/Do not replace"
                                 << "Load files";
    }
    void ctrlMOpensTheWindowAtTheDocumentsFolder() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, group);
        QFETCH(QString, searchOnly);
        QFETCH(QString, load);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        writeAll(site("index.htm"), "<p>x</p>");
        QVERIFY(w->openFile(site("index.htm")));
        // The language is changed while the main window already stands and before the command
        // runs, so the search window has to take up the setting in force when it opens, not the
        // one the main window started with.
        setUiLanguage(language);
        QAction* a = w->action(QStringLiteral("MultiReplace1"));
        QVERIFY(a && a->isEnabled());
        QCOMPARE(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
        QVERIFY(w->runCommand(QStringLiteral("MultiReplace1")));
        FindInFilesWindow& f = *findFilesWindow(*w);
        QVERIFY(f.isVisible());
        QVERIFY(!f.isModal());
        QCOMPARE(f.language(), language);
        // The folder carries a closing slash: a document at site/index.htm gives site/ as the
        // start folder. The comparison is exact, so dropping the slash would fail here.
        QCOMPARE(f.startFolder, dir.filePath(QStringLiteral("site")) + QLatin1Char('/'));
        QCOMPARE(f.windowTitle(), caption);
        QCOMPARE(f.optionsGroup()->title(), group);
        QCOMPARE(f.searchOnlyCheck()->text(), searchOnly);
        QCOMPARE(f.loadButton()->text(), load);
        // These are the defaults other tests build on: a run started without touching the boxes
        // searches, replaces nothing and ignores case. The show buttons stay off until an entry is
        // selected.
        QVERIFY(f.searchOnlyCheck()->isChecked());
        QVERIFY(!f.allCheck()->isChecked() && !f.caseCheck()->isChecked() &&
                !f.wholeWordCheck()->isChecked());
        QVERIFY(!f.showSearchFileButton()->isEnabled() && !f.showResultFileButton()->isEnabled());
        QVERIFY(f.startButton()->isDefault());

        // The picker is answered with no list at all. What matters is the recorded request: it
        // must ask for several files and begin in the start folder.
        p.filesAnswers.enqueue(std::nullopt);
        f.loadButton()->click();
        QCOMPARE(p.asked.last().what, QStringLiteral("openMany"));
        QCOMPARE(p.asked.last().request.folder, f.startFolder);

        // Closing empties the start folder; an untitled document gives none.
        f.closeButton()->click();
        QVERIFY(!f.isVisible());
        QVERIFY(f.startFolder.isEmpty());
        w->setDocumentPath(QStringLiteral("Untitled"));
        w->runCommand(QStringLiteral("MultiReplace1"));
        QVERIFY(f.startFolder.isEmpty());
        // Attaching a second time must not build a second window, otherwise the command and
        // findFilesWindow() could refer to different ones.
        attachFindFiles(*w);
        QCOMPARE(w->findChildren<FindInFilesWindow*>().size(), 1);
    }

    // The three pages cover the cases of a replacement. a.htm holds <b> twice, b.htm not at all
    // and c.htm once, so the total is 2 + 0 + 1 = 3. Changed files move to the result list and
    // b.htm stays behind, which turns the counters from 3 and 0 into 1 and 2. The closing </b>
    // tags are not matches and remain.
    void replaceAllRewritesTheFilesAndTheOpenDocument() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        writeAll(site("a.htm"), "<b>1</b>\n<b>2</b>\n");
        writeAll(site("b.htm"), "\xEF\xBB\xBF<p>none</p>\r\n");
        writeAll(site("c.htm"), "x<b>\r\n");
        QVERIFY(w->openFile(site("a.htm")));
        FindInFilesWindow& f = openAndLoad(*w, p, {site("a.htm"), site("b.htm"), site("c.htm")});
        QCOMPARE(texts(f.searchList()), (QStringList{"a.htm", "b.htm", "c.htm"}));
        QCOMPARE(f.searchCountEdit()->text(), QStringLiteral("3"));
        QCOMPARE(f.resultCountEdit()->text(), QStringLiteral("0"));

        setReplaceAll(f, QStringLiteral("<b>"), QStringLiteral("<strong>"));
        startAndWait(f);
        QCOMPARE(texts(f.resultList()), (QStringList{"a.htm", "c.htm"}));
        QCOMPARE(texts(f.searchList()), QStringList{"b.htm"});
        QCOMPARE(f.totalEdit()->text(), QStringLiteral("3"));
        QCOMPARE(f.totalMatches(), 3);
        QCOMPARE(f.searchCountEdit()->text(), QStringLiteral("1"));
        QCOMPARE(f.resultCountEdit()->text(), QStringLiteral("2"));
        // Bytes outside the matches must survive. a.htm keeps its bare line feeds although the
        // buffer shows the same lines with \r\n, c.htm keeps its \r\n, and b.htm keeps its byte
        // order mark.
        QCOMPARE(readAll(site("a.htm")), QByteArray("<strong>1</b>\n<strong>2</b>\n"));
        QCOMPARE(readAll(site("b.htm")), QByteArray("\xEF\xBB\xBF<p>none</p>\r\n"));
        QCOMPARE(readAll(site("c.htm")), QByteArray("x<strong>\r\n"));
        // The open document shows what its file now holds.
        QCOMPARE(w->buffer().text(), QStringLiteral("<strong>1</b>\r\n<strong>2</b>\r\n"));
        QVERIFY(!w->buffer().isModified());
        // The open document had no unsaved changes, so replacing in its file raises no question;
        // the modified case is covered by replacingInTheModifiedDocumentAsksFirst().
        QVERIFY(p.messages().isEmpty());
    }

    // Search only never touches the editor: reading the document again would throw away its
    // unsaved changes.
    void searchOnlyKeepsTheDocumentsUnsavedChanges() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        writeAll(site("a.htm"), "<b>1</b>");
        QVERIFY(w->openFile(site("a.htm")));
        // Setting the text leaves the buffer modified and different from the file. That difference
        // is what the checks below depend on: a reload would bring back the file's text and clear
        // the modified mark.
        w->buffer().setText(QStringLiteral("edited <b>"));
        FindInFilesWindow& f = openAndLoad(*w, p, {site("a.htm")});
        f.searchEdit()->setText(QStringLiteral("<b>"));
        startAndWait(f);
        QCOMPARE(f.totalEdit()->text(), QStringLiteral("1"));
        QCOMPARE(w->buffer().text(), QStringLiteral("edited <b>"));
        QVERIFY(w->buffer().isModified());
        QCOMPARE(readAll(site("a.htm")), QByteArray("<b>1</b>"));
        QCOMPARE(p.asked.size(), 1); // the picker only
    }

    // Each row pairs an answer with the file, the buffer and the modified mark expected
    // afterwards. The disk holds <b>1</b> and the buffer "edited <b>". Cancel leaves both alone.
    // No replaces in the disk text and loads the result, so the edits are gone. Yes writes the
    // buffer first, so the run finds "edited <b>" in the file and turns it into "edited <i>".
    void replacingInTheModifiedDocumentAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("modified");
        QTest::newRow("cancel stops the run")
            << int(MsgAnswer::Cancel) << QByteArray("<b>1</b>") << "edited <b>" << true;
        QTest::newRow("no: the replaced file wins")
            << int(MsgAnswer::No) << QByteArray("<i>1</b>") << "<i>1</b>" << false;
        QTest::newRow("yes: the changes are saved, then replaced")
            << int(MsgAnswer::Yes) << QByteArray("edited <i>") << "edited <i>" << false;
    }
    void replacingInTheModifiedDocumentAsksFirst() {
        QFETCH(int, answer);
        QFETCH(QByteArray, file);
        QFETCH(QString, editor);
        QFETCH(bool, modified);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        writeAll(site("a.htm"), "<b>1</b>");
        QVERIFY(w->openFile(site("a.htm")));
        w->buffer().setText(QStringLiteral("edited <b>"));
        FindInFilesWindow& f = openAndLoad(*w, p, {site("a.htm")});
        setReplaceAll(f, QStringLiteral("<b>"), QStringLiteral("<i>"));
        // The answer travels through the data table as an int and is turned back into the
        // enumeration here. It is queued before the start, because the question comes up as part
        // of the run the next line begins.
        p.messageAnswers.enqueue(MsgAnswer(answer));
        startAndWait(f);
        QCOMPARE(p.asked.last().kind, MsgKind::Confirmation);
        QCOMPARE(p.asked.last().buttons, MsgButtons::YesNoCancel);
        QVERIFY(p.asked.last().text.endsWith(QStringLiteral("a.htm")));
        QCOMPARE(readAll(site("a.htm")), file);
        QCOMPARE(w->buffer().text(), editor);
        QCOMPARE(w->buffer().isModified(), modified);
    }

    // The situation text selects the branch taken in the test. There the result list is the final
    // else, so a new situation needs a branch of its own or it would run as that case.
    void messages_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("no files, German")
            << "no files" << 0 << "Bitte Dateien laden, um die Suche zu starten.";
        QTest::newRow("no files, English") << "no files" << 1 << "Please load files to start operation.";
        QTest::newRow("empty search, German") << "empty search" << 0 << "Bitte Suchtext angeben.";
        QTest::newRow("empty search, English") << "empty search" << 1 << "Please enter a search string.";
        QTest::newRow("search list, German")
            << "search list" << 0 << "Bitte markieren Sie eine Datei in der Suchliste";
        QTest::newRow("search list, English")
            << "search list" << 1 << "Please select a file in the search list.";
        QTest::newRow("result list, German")
            << "result list" << 0 << "Bitte markieren Sie eine Datei in der Ergebnisliste";
        QTest::newRow("result list, English")
            << "result list" << 1 << "Please select a file an the result list.";
    }
    void messages() {
        QFETCH(QString, situation);
        QFETCH(int, language);
        QFETCH(QString, message);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        setUiLanguage(language);
        writeAll(site("a.htm"), "abc");
        w->runCommand(QStringLiteral("MultiReplace1"));
        FindInFilesWindow& f = *findFilesWindow(*w);
        // A search text is set here so that the lack of files is the one thing left to complain
        // about. The other branches load a file first for the same reason.
        if (situation == QLatin1String("no files")) {
            f.searchEdit()->setText(QStringLiteral("abc"));
            startAndWait(f);
        } else {
            p.filesAnswers.enqueue(QStringList{site("a.htm")});
            f.loadButton()->click();
            // Drops the record of the file picker, so that the first prompt the checks look at is
            // the message under test.
            p.clear();
            if (situation == QLatin1String("empty search")) {
                // Two blanks rather than an empty field: a search text made of white space alone
                // is refused like an empty one.
                f.searchEdit()->setText(QStringLiteral("  "));
                startAndWait(f);
            } else if (situation == QLatin1String("search list")) {
                // The method is called directly because its button is disabled while nothing is
                // selected, so a click could not reach the message.
                f.openSearchListFile();
            } else {
                f.openResultListFile();
            }
        }
        QCOMPARE(p.messages(), QStringList{message});
        QCOMPARE(p.asked.first().kind, MsgKind::Information);
        QCOMPARE(readAll(site("a.htm")), QByteArray("abc"));
        // The total tells how far the start got: without files it shows 0, while the other
        // situations leave the field empty. QCOMPARE treats a null QString and an empty one as
        // equal.
        QCOMPARE(f.totalEdit()->text(),
                 situation == QLatin1String("no files") ? QStringLiteral("0") : QString());
    }

    // Showing a file from the lists replaces what the user is looking at, so the modified document
    // is written to its own file first. a.htm has no match and remains in the search list, while
    // b.htm moves to the results; the second half of the test uses that to return to a.htm.
    void showFileSavesTheDocumentThenOpensTheFile() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        writeAll(site("a.htm"), "first");
        writeAll(site("b.htm"), "second <b>");
        QVERIFY(w->openFile(site("a.htm")));
        w->buffer().setText(QStringLiteral("first, edited"));
        FindInFilesWindow& f = openAndLoad(*w, p, {site("a.htm"), site("b.htm")});
        f.searchEdit()->setText(QStringLiteral("<b>"));
        startAndWait(f);
        QCOMPARE(texts(f.resultList()), QStringList{"b.htm"});
        QVERIFY(!f.showResultFileButton()->isEnabled());
        selectRow(f.resultList(), 0);
        QVERIFY(f.showResultFileButton()->isEnabled()); // choosing an entry enables its button
        f.showResultFileButton()->click();
        QCOMPARE(readAll(site("a.htm")), QByteArray("first, edited"));
        QCOMPARE(w->documentPath, site("b.htm"));
        QCOMPARE(w->buffer().text(), QStringLiteral("second <b>"));
        QCOMPARE(f.currentFile, site("b.htm"));
        QVERIFY(f.isVisible());

        // A double click in the search list opens its file too.
        const QRect r = f.searchList()->visualItemRect(f.searchList()->item(0));
        // visualItemRect() answers in viewport coordinates, so the mouse events go to the viewport
        // and not to the list itself. Row 0 is a.htm, the entry the run left there.
        QTest::mouseClick(f.searchList()->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(f.searchList()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(w->documentPath, site("a.htm"));
    }

    // An untitled document whose Save As was cancelled stays: opening the file would lose it.
    void showFileKeepsADocumentThatWasNotSaved() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        writeAll(site("a.htm"), "file");
        // The new document has no path yet, so saving it must ask for one. No answer is queued for
        // that picker, which here amounts to cancelling it.
        w->buffer().setText(QStringLiteral("unsaved work"));
        FindInFilesWindow& f = openAndLoad(*w, p, {site("a.htm")});
        selectRow(f.searchList(), 0);
        f.showSearchFileButton()->click();
        QCOMPARE(p.asked.last().what, QStringLiteral("save"));
        QCOMPARE(w->buffer().text(), QStringLiteral("unsaved work"));
        QVERIFY(w->documentPath != site("a.htm"));
    }

    // Three files, three outcomes. a.htm starts with a UTF-8 byte order mark and can take the new
    // character. gone.htm no longer exists when the run reaches it. ansi.htm ends in a lone E9
    // byte, which is not valid UTF-8, and a single-byte encoding has no place for the replacement.
    // The last two must be named in one message, stay in the search list and add nothing to the
    // total, which is therefore 1.
    void filesThatCannotBeWrittenAreReported() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        writeAll(site("a.htm"), "\xEF\xBB\xBFx");
        writeAll(site("gone.htm"), "x");
        writeAll(site("ansi.htm"), "x \xE9");
        FindInFilesWindow& f = openAndLoad(*w, p, {site("a.htm"), site("gone.htm"), site("ansi.htm")});
        // Removed after loading, so the list still holds the entry and the run itself meets the
        // missing file.
        QVERIFY(QFile::remove(site("gone.htm")));
        setReplaceAll(f, QStringLiteral("x"), QString::fromUtf8("😀"));
        // Forgets the picker used for loading; the count of one below then proves that both
        // failures share a single message.
        p.clear();
        startAndWait(f);
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.first().kind, MsgKind::Error);
        const QString text = p.asked.first().text;
        QVERIFY(text.startsWith(QStringLiteral("These files could not be read or written")));
        QVERIFY(text.contains(site("gone.htm")));
        QVERIFY(text.contains(site("ansi.htm")));
        QVERIFY(!text.contains(site("a.htm")));
        QCOMPARE(readAll(site("ansi.htm")), QByteArray("x \xE9"));
        QCOMPARE(readAll(site("a.htm")), QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("😀").toUtf8());
        QCOMPARE(texts(f.resultList()), QStringList{"a.htm"});
        QCOMPARE(texts(f.searchList()), (QStringList{"gone.htm", "ansi.htm"}));
        QCOMPARE(f.totalEdit()->text(), QStringLiteral("1"));
    }

    // The names are chosen to expose a removal by the wrong key: data.htm and sub/a.htm both end
    // in a.htm, and sub/a.htm also shows the same text as the entry being removed. Taking out rows
    // 1 and 3 must leave exactly data.htm and sub/a.htm, in the window and in the session's loaded
    // paths alike.
    void removeAndBackToSearchList() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        QDir().mkpath(site("sub"));
        for (const char* n : {"data.htm", "a.htm", "sub/a.htm", "b.htm"})
            writeAll(site(n), "hit");
        FindInFilesWindow& f =
            openAndLoad(*w, p, {site("data.htm"), site("a.htm"), site("sub/a.htm"), site("b.htm")});
        f.removeFilesButton()->click(); // nothing selected: nothing removed
        QCOMPARE(f.searchList()->count(), 4);
        f.searchList()->item(1)->setSelected(true);
        // Two separate rows are removed together. Once row 1 is gone the old row 3 sits at row 2,
        // so removal may not go by row numbers noted beforehand.
        f.searchList()->item(3)->setSelected(true);
        f.removeFilesButton()->click();
        QCOMPARE(texts(f.searchList()), (QStringList{"data.htm", "a.htm"}));
        // Both a.htm entries read the same, so the tool tip with the full path shows which one
        // survived.
        QCOMPARE(f.searchList()->item(1)->toolTip(), site("sub/a.htm"));
        QCOMPARE(f.searchCountEdit()->text(), QStringLiteral("2"));
        QCOMPARE(f.session().loadedPaths(), (QStringList{site("data.htm"), site("sub/a.htm")}));

        f.searchEdit()->setText(QStringLiteral("hit"));
        startAndWait(f);
        QCOMPARE(f.resultList()->count(), 2);
        // Moving the results back must keep their order and empty the result counter and the
        // total, rather than set them to 0, so the window looks as it did before a run.
        f.backToSearchButton()->click();
        QCOMPARE(texts(f.searchList()), (QStringList{"data.htm", "a.htm"}));
        QCOMPARE(f.resultList()->count(), 0);
        QCOMPARE(f.searchCountEdit()->text(), QStringLiteral("2"));
        QVERIFY(f.resultCountEdit()->text().isEmpty());
        QVERIFY(f.totalEdit()->text().isEmpty());
    }

    void reopeningStartsAfreshAndF1AsksForHelp() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        QList<int> topics;
        w->showHelp = [&](int topic) { topics << topic; };
        writeAll(site("a.htm"), "a");
        FindInFilesWindow& f = openAndLoad(*w, p, {site("a.htm")});
        f.searchEdit()->setText(QStringLiteral("a"));
        // Unticked so that the check after reopening proves something: a box that had stayed
        // ticked would pass without any reset.
        f.searchOnlyCheck()->setChecked(false);
        startAndWait(f);
        QCOMPARE(f.resultList()->count(), 1);
        f.activateWindow();
        // Qt delivers a keyboard shortcut only within the active window, so the window is
        // activated before F1 is sent.
        QApplication::setActiveWindow(&f);
        QTest::keyClick(f.searchEdit(), Qt::Key_F1);
        QCOMPARE(topics, QList<int>{60});
        // Closing hides the window and does not destroy it; the same reference is used again after
        // the command reopens it, and what must be fresh is its contents.
        f.closeButton()->click();
        w->runCommand(QStringLiteral("MultiReplace1"));
        QCOMPARE(f.resultList()->count(), 0);
        QCOMPARE(f.searchList()->count(), 0);
        QVERIFY(f.searchEdit()->text().isEmpty());
        QVERIFY(f.searchOnlyCheck()->isChecked());
        QVERIFY(f.session().loadedPaths().isEmpty());
    }

    // A tree of a few thousand pages, cancelled half-way: the editor takes keys all along, and
    // every page is either as it was or fully replaced, the replaced ones listed.
    void cancelHalfWayOverATreeWhileTheEditorTakesKeys() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        const QString tree = site("tree");
        QByteArray filler;
        for (int i = 0; i < 60; ++i)
            filler += "<p>line " + QByteArray::number(i) + " of filler text, nothing to find here</p>\n";
        // Every page holds the search text twice amid 120 lines of filler. The two complete
        // versions are kept so that each page can later be compared byte for byte with one or the
        // other.
        const QByteArray before = filler + "<b>needle</b> and <i>needle</i>\n" + filler;
        const QByteArray after = filler + "<b>pin</b> and <i>pin</i>\n" + filler;
        QStringList pages;
        // 40 folders with 5 subfolders of 20 pages make 40 * 5 * 20 = 4000 pages. Each of the 200
        // subfolders also gets a notes.txt that contains the search text but lies outside the file
        // mask, so it must stay unchanged.
        for (int a = 0; a < 40; ++a)
            for (int b = 0; b < 5; ++b) {
                const QString folder = tree + QStringLiteral("/d%1/s%2").arg(a).arg(b);
                QVERIFY(QDir().mkpath(folder));
                for (int c = 0; c < 20; ++c) {
                    pages << folder + QStringLiteral("/p%1.html").arg(c);
                    writeAll(pages.last(), before);
                }
                writeAll(folder + QStringLiteral("/notes.txt"), "needle");
            }
        w->runCommand(QStringLiteral("MultiReplace1"));
        FindInFilesWindow& f = *findFilesWindow(*w);
        QCOMPARE(f.maskEdit()->text(), QStringLiteral("*.html;*.htm;*.php;*.css;*.js"));
        QVERIFY(f.subfoldersCheck()->isChecked());
        f.folderEdit()->setText(tree);
        setReplaceAll(f, QStringLiteral("needle"), QStringLiteral("pin"));
        f.startButton()->click();
        QVERIFY(f.isRunning());
        QVERIFY(f.cancelButton()->isEnabled());
        QVERIFY(!f.startButton()->isEnabled());
        // Watched without pauses, so that the keys and the cancel land in the run's middle
        // also on a fast disk.
        QElapsedTimer waited;
        // Spins the event loop in slices of about a millisecond until a quarter of the pages, 1000
        // of 4000, is done. The time limit keeps a stuck run from hanging the test.
        waited.start();
        while (f.runFilesDone() < int(pages.size()) / 4 && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);

        w->editorWidget()->setFocus();
        QTest::keyClicks(w->editorWidget(), "typed during the run");
        QVERIFY(w->buffer().text().contains(QStringLiteral("typed during the run")));
        // Guards the meaning of the test: had the run already ended, typing and cancelling would
        // show nothing about a run in progress.
        QVERIFY2(f.runFilesDone() < f.runFilesTotal(), "the run ended before the keys arrived");
        QCOMPARE(f.runFilesTotal(), int(pages.size()));

        // The click only asks the run to stop. The window counts as running until the worker has
        // ended and its last call has arrived, hence the wait.
        f.cancelButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!f.isRunning(), 20000);
        QVERIFY(f.startButton()->isEnabled());
        QVERIFY(!f.cancelButton()->isEnabled());
        QVERIFY(f.runStateLabel()->text().startsWith(QStringLiteral("Cancelled after")));

        QStringList changed;
        for (const QString& page : std::as_const(pages)) {
            const QByteArray now = readAll(page);
            // A page must equal one of the two versions entirely. One replaced match out of two,
            // or a cut-off file, would match neither.
            QVERIFY2(now == before || now == after, qPrintable(page));
            if (now == after) changed << page;
        }
        QVERIFY(!changed.isEmpty());
        QVERIFY(changed.size() < pages.size());
        // Full paths are needed, as the names p0.html to p19.html repeat in all 200 folders. Both
        // lists are sorted because only membership counts here, not the order in which the run
        // reached the pages.
        QStringList listed = paths(f.resultList());
        listed.sort();
        changed.sort();
        QCOMPARE(listed, changed);
        QCOMPARE(f.matchTree()->topLevelItemCount(), int(changed.size()));
        QCOMPARE(f.matchTree()->topLevelItem(0)->text(2), QStringLiteral("2 replaced"));
        // Each changed page contributes two replacements. If 1200 pages were changed, the total
        // reads 2400 and the other 2800 pages remain in the search list.
        QCOMPARE(f.totalEdit()->text(), QString::number(2 * changed.size()));
        QVERIFY(f.runStateLabel()->text().contains(QStringLiteral("%1 file(s) changed").arg(changed.size())));
        // The files not reached wait in the search list for the next run.
        QCOMPARE(f.searchList()->count() + f.resultList()->count(), int(pages.size()));
        // Nothing half written is left beside the pages.
        QDirIterator it(tree, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            it.next();
            QVERIFY2(!it.fileName().endsWith(QStringLiteral(".tmp")), qPrintable(it.filePath()));
            ++files;
        }
        // The count of 4000 pages plus 200 notes shows that nothing was lost or added. Hidden
        // files are included in the walk, so a leftover with a hidden name would raise it.
        QCOMPARE(files, int(pages.size()) + 200);
        QVERIFY(readAll(tree + QStringLiteral("/d0/s0/notes.txt")) == "needle");
        QVERIFY(p.messages().isEmpty());
    }

    // Closing the window during a run stops it and waits for it; the main window lives on.
    void closingDuringARunStopsIt() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        const QString tree = site("tree");
        for (int a = 0; a < 30; ++a) {
            const QString folder = tree + QStringLiteral("/d%1").arg(a);
            QVERIFY(QDir().mkpath(folder));
            for (int c = 0; c < 50; ++c)
                writeAll(folder + QStringLiteral("/p%1.htm").arg(c), QByteArray(2000, 'x') + "old\n");
        }
        w->runCommand(QStringLiteral("MultiReplace1"));
        FindInFilesWindow& f = *findFilesWindow(*w);
        f.folderEdit()->setText(tree);
        setReplaceAll(f, QStringLiteral("old"), QStringLiteral("new"));
        f.startButton()->click();
        QVERIFY(f.isRunning());
        f.closeButton()->click();
        // Checked without waiting: by the time the click returns the run must be over, because no
        // worker may go on writing once the window is closed.
        QVERIFY(!f.isRunning());
        QVERIFY(!f.isVisible());
        int changed = 0;
        QDirIterator it(tree, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QByteArray now = readAll(it.next());
            QVERIFY(now == QByteArray(2000, 'x') + "old\n" || now == QByteArray(2000, 'x') + "new\n");
            if (now.endsWith("new\n")) ++changed;
        }
        // The result list must agree with the disk even for a run cut short, also if no page was
        // changed at all, when both counts are 0.
        QCOMPARE(f.resultList()->count(), changed);
        // The call the worker left behind finds the run already shown.
        QTest::qWait(50);
        QCOMPARE(f.resultList()->count(), changed);
    }

    // Each match is listed with its line; a double click opens its file there.
    void resultsOpenAtTheirLine() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        writeAll(site("one.html"), "<p>a</p>\r\n<p>b</p>\r\n  <td>Needle</td>\r\n");
        QVERIFY(QDir().mkpath(site("sub")));
        writeAll(site("sub/two.htm"), "needle first\nsecond\n\tthe needle again\n");
        writeAll(site("sub/skip.txt"), "needle");
        w->runCommand(QStringLiteral("MultiReplace1"));
        FindInFilesWindow& f = *findFilesWindow(*w);
        f.folderEdit()->setText(dir.filePath(QStringLiteral("site")));
        f.searchEdit()->setText(QStringLiteral("needle"));
        f.allCheck()->setChecked(true);
        startAndWait(f);
        QCOMPARE(paths(f.resultList()), (QStringList{site("one.html"), site("sub/two.htm")}));
        QCOMPARE(f.matchTree()->topLevelItemCount(), 2);
        QTreeWidgetItem* one = f.matchTree()->topLevelItem(0);
        QTreeWidgetItem* two = f.matchTree()->topLevelItem(1);
        QCOMPARE(one->text(0), QStringLiteral("one.html"));
        QCOMPARE(one->text(2), QStringLiteral("1 match"));
        QCOMPARE(two->text(2), QStringLiteral("2 matches"));
        QCOMPARE(one->childCount(), 1);
        QCOMPARE(one->child(0)->text(1), QStringLiteral("3"));
        QCOMPARE(one->child(0)->text(2), QStringLiteral("<td>Needle</td>"));
        QCOMPARE(two->childCount(), 2);
        QCOMPARE(two->child(0)->text(1), QStringLiteral("1"));
        QCOMPARE(two->child(1)->text(1), QStringLiteral("3"));
        QCOMPARE(two->child(1)->text(2), QStringLiteral("the needle again"));

        // The match is set off within its line, bold on a background of its own.
        QCOMPARE(one->child(0)->data(2, FindInFilesWindow::MatchStartRole).toInt(), 4);
        QCOMPARE(one->child(0)->data(2, FindInFilesWindow::MatchLengthRole).toInt(), 6);
        QCOMPARE(two->child(1)->data(2, FindInFilesWindow::MatchStartRole).toInt(), 4);
        QCOMPARE(two->text(2), QStringLiteral("2 matches"));
        QVERIFY(!two->data(2, FindInFilesWindow::MatchStartRole).isValid());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Grabs the painted cell and counts the pixels that have exactly the match background
        // colour, so the test checks what is drawn and not merely the stored roles. The cell must
        // be on screen, which is why the window is shown and awaited first.
        const auto highlighted = [&f](QTreeWidgetItem* item, int column) {
            const QRect cell = f.matchTree()->visualRect(f.matchTree()->indexFromItem(item, column));
            const QImage shot = f.matchTree()->viewport()->grab(cell).toImage();
            int n = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (QColor(shot.pixel(x, y)) == FindInFilesWindow::matchBackground()) ++n;
            return n;
        };
        // A lower bound instead of an exact number, since the painted area depends on font and
        // style. The line number column and the file's own row must contain no such pixel.
        QVERIFY(highlighted(one->child(0), 2) > 20);
        QCOMPARE(highlighted(one->child(0), 1), 0);
        QCOMPARE(highlighted(one, 2), 0);

        // The second match of two.htm: line 3, behind the tab.
        QTreeWidgetItem* target = two->child(1);
        f.matchTree()->scrollToItem(target);
        const QRect r = f.matchTree()->visualItemRect(target);
        // An item below a collapsed row has no valid rectangle, so this also confirms that the
        // matches are unfolded and can be clicked.
        QVERIFY(r.isValid());
        // As a user's double click comes: a press and release, then the double click.
        QTest::mouseClick(f.matchTree()->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(f.matchTree()->viewport(), Qt::LeftButton, {}, r.center());
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link, which would make one file appear under two names.
        QCOMPARE(QFileInfo(w->documentPath).canonicalFilePath(),
                 QFileInfo(site("sub/two.htm")).canonicalFilePath());
        // Line and column count from 1 in the file's full line, not in the trimmed text of the
        // list: one tab plus the four characters of "the " put the match at column 1 + 4 + 1 = 6.
        QCOMPARE(w->buffer().caretLine(), 3);
        QCOMPARE(w->buffer().caretColumn(), 6);

        // A match in another file opens it in a tab of its own: the edited document keeps its
        // edits, and a match in it brings it forward without reading the file again.
        w->buffer().setText(QStringLiteral("edited\r\nsecond\r\nthe needle again"));
        w->buffer().setModified(true);
        // Remembers how many prompts there were; the same number after the jump proves that
        // leaving the edited document asked nothing.
        const qsizetype asked = p.asked.size();
        f.openMatch(one->child(0));
        QCOMPARE(QFileInfo(w->documentPath).canonicalFilePath(),
                 QFileInfo(site("one.html")).canonicalFilePath());
        QCOMPARE(w->buffer().caretLine(), 3);
        // Here two blanks and the four characters of <td> come before the match, so the column is
        // 2 + 4 + 1 = 7.
        QCOMPARE(w->buffer().caretColumn(), 7);
        QCOMPARE(p.asked.size(), asked);
        f.openMatch(two->child(0));
        QCOMPARE(QFileInfo(w->documentPath).canonicalFilePath(),
                 QFileInfo(site("sub/two.htm")).canonicalFilePath());
        QCOMPARE(w->buffer().text(), QStringLiteral("edited\r\nsecond\r\nthe needle again"));
        QVERIFY(w->buffer().isModified());
        QCOMPARE(w->buffer().caretLine(), 1);
    }

    // Tabs behind the one in front show what the run wrote, unless they hold unsaved edits:
    // those stay, and the status bar names their file.
    void replaceAllReloadsTheTabsBehind() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        writeAll(site("back.htm"), "old 1\nold 2\nold 3\nold 4\n");
        writeAll(site("edited.htm"), "old\n");
        writeAll(site("front.htm"), "<p>old</p>\n");
        writeAll(site("untouched.htm"), "<p>other</p>\n");
        QVERIFY(w->openFile(site("back.htm")));
        w->buffer().setCaret(3, 2);
        QVERIFY(w->openFile(site("edited.htm")));
        w->buffer().setText(QStringLiteral("mine old"));
        QVERIFY(w->openFile(site("untouched.htm")));
        // The file opened last is in front. Tabs are numbered in the order of opening: 0 is
        // back.htm, 1 edited.htm, 2 untouched.htm and 3 front.htm.
        QVERIFY(w->openFile(site("front.htm")));
        w->runCommand(QStringLiteral("MultiReplace1"));
        FindInFilesWindow& f = *findFilesWindow(*w);
        f.folderEdit()->setText(dir.filePath(QStringLiteral("site")));
        setReplaceAll(f, QStringLiteral("old"), QStringLiteral("new"));
        startAndWait(f);
        QCOMPARE(readAll(site("back.htm")), QByteArray("new 1\nnew 2\nnew 3\nnew 4\n"));
        // The file on disk is replaced although its tab holds unsaved edits, and no question is
        // asked. The confirmation seen elsewhere concerns the document in front; a tab behind
        // keeps its text and is named in the status bar.
        QCOMPARE(readAll(site("edited.htm")), QByteArray("new\n"));
        QVERIFY(p.messages().isEmpty());

        QCOMPARE(w->documentPath, site("front.htm"));
        QCOMPARE(w->buffer().text(), QStringLiteral("<p>new</p>\r\n"));
        QCOMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("Changed on disk, your unsaved edits stay in the tab: edited.htm"));
        w->setCurrentDocument(0);
        QCOMPARE(w->documentPath, site("back.htm"));
        QCOMPARE(w->buffer().text(), QStringLiteral("new 1\r\nnew 2\r\nnew 3\r\nnew 4\r\n"));
        QVERIFY(!w->buffer().isModified());
        QCOMPARE(w->buffer().caretLine(), 3);
        w->setCurrentDocument(1);
        QCOMPARE(w->buffer().text(), QStringLiteral("mine old"));
        QVERIFY(w->buffer().isModified());
        // Once the file watch has looked: the bar for a change outside stands only over the
        // tab that kept its edits; the reloaded one is in step with its file.
        const auto barOf = [&w](int tab) {
            return w->documentPane(tab)->findChild<ChangedOnDiskBar*>(QStringLiteral("ChangedOnDiskBar"));
        };
        QTRY_VERIFY(!barOf(1)->isHidden());
        // That a bar does not appear can only be shown by giving it time to. Three settling
        // periods pass before the reloaded tab is checked, so a late notice from the file watch
        // would be caught.
        QTest::qWait(DiskWatch::SettleMilliseconds * 3);
        QVERIFY(barOf(0)->isHidden());
        QCOMPARE(w->documentPane(0)->fileName, site("back.htm"));
        QCOMPARE(w->buffer().text(), QStringLiteral("mine old"));
        // A save of the reloaded tab writes the replacements back, not the old text.
        w->setCurrentDocument(0);
        QVERIFY(w->saveDocument());
        // The buffer holds \r\n line ends, yet the file gets its bare line feeds back: saving
        // keeps the line ends the file came with.
        QCOMPARE(readAll(site("back.htm")), QByteArray("new 1\nnew 2\nnew 3\nnew 4\n"));
    }

    // The expected files are listed in the order of the run: the chosen folder first, then sub,
    // then sub/deeper. b.HTM belongs to the default mask, so patterns ignore case, and blanks
    // around a pattern are dropped. An empty mask filters nothing, which brings in d.txt.
    void theFolderRunTakesTheMaskAndTheSubfolders_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("default mask, with subfolders")
            << "*.html;*.htm;*.php;*.css;*.js" << true
            << QStringList{"a.html", "b.HTM", "c.php", "sub/e.css", "sub/deeper/f.js"};
        QTest::newRow("default mask, this folder only")
            << "*.html;*.htm;*.php;*.css;*.js" << false << QStringList{"a.html", "b.HTM", "c.php"};
        QTest::newRow("one pattern") << "*.txt" << true << QStringList{"d.txt"};
        QTest::newRow("blanks around patterns")
            << " *.css ; *.js " << true << QStringList{"sub/e.css", "sub/deeper/f.js"};
        QTest::newRow("no mask takes every file")
            << "" << false << QStringList{"a.html", "b.HTM", "c.php", "d.txt"};
    }
    void theFolderRunTakesTheMaskAndTheSubfolders() {
        QFETCH(QString, mask);
        QFETCH(bool, recursive);
        QFETCH(QStringList, found);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        QVERIFY(QDir().mkpath(site("sub/deeper")));
        for (const char* name : {"a.html", "b.HTM", "c.php", "d.txt", "sub/e.css", "sub/deeper/f.js"})
            writeAll(site(name), "find me");
        w->runCommand(QStringLiteral("MultiReplace1"));
        FindInFilesWindow& f = *findFilesWindow(*w);
        // The folder is chosen through the folder picker.
        p.fileAnswers.enqueue(dir.filePath(QStringLiteral("site")));
        f.folderButton()->click();
        QCOMPARE(p.asked.last().what, QStringLiteral("folder"));
        QCOMPARE(f.folderEdit()->text(), dir.filePath(QStringLiteral("site")));
        f.maskEdit()->setText(mask);
        f.subfoldersCheck()->setChecked(recursive);
        f.searchEdit()->setText(QStringLiteral("find"));
        startAndWait(f);
        QStringList expected;
        // The expected paths are built in the order of the data row and are not sorted, so the
        // comparison below also fixes the order of the results.
        for (const QString& name : found)
            expected << site(name.toUtf8().constData());
        QCOMPARE(paths(f.resultList()), expected);
    }
};

// Supplies a main() with a QApplication, which widgets need. The generated moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFindInFilesWindow)
#include "tst_findinfileswindow.moc"
