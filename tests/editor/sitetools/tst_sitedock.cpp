// The site folder in the real window: chosen from the Extra menu and remembered, shown as a
// file tree in a dock (pages, styles, scripts and images unless all files are asked for),
// files opened from it, new files and folders, renames and moves to the trash, with the open
// document keeping its text; the sitemap and find in files start from the site folder.
#include "shell/core/UiMessages.h"
#include "shell/core/WorkspaceSettings.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "sitetools/ui/FindFilesWiringUi.h"
#include "sitetools/ui/FindInFilesWindow.h"
#include "sitetools/ui/SiteDockUi.h"
#include "sitetools/ui/SitemapWindow.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

// A short write counts as a failure too, so a test cannot go on with a truncated file.
bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing file reads as empty here, so tests that care about existence ask QFileInfo as well.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test works on a fresh site folder and a real main window. Dialog answers are queued in
// prompts before the command that asks for them, and the results are checked in four places: the
// dock's model, the open document, the files on disk and the stored workspace settings.
class TestSiteDock : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // home and data are set once in initTestCase, while the site folder is rebuilt before each
    // test. All three lie inside dir, so they vanish with it.
    QString home;
    QString site;
    QString data;
    // Lives from init to cleanup. The windows are locals of the tests, so they are gone before the
    // prompts they use are reset.
    std::unique_ptr<ScriptedWindowPrompts> prompts;

    // Every window gets the same "win" folder, so a second window in one test starts with the
    // settings the first one stored. It is shown at once because dock visibility, focus and mouse
    // positions are tested.
    std::unique_ptr<MainWindow> window() {
        auto w = makeTestWindow(dir.filePath("win"));
        w->show();
        return w;
    }

    QString sitePath(const QString& name) const { return QDir(site).filePath(name); }
    // In the desktop trash layout the moved item itself lies under files, with a matching
    // .trashinfo record under info.
    QString trashed(const QString& name) const { return home + "/.local/share/Trash/files/" + name; }

    // QVERIFY can only return from a void function, so a missing dock ends the run through qFatal
    // instead of yielding a null reference.
    static SiteDock& dockOf(MainWindow& w) {
        SiteDock* dock = siteDockOf(w);
        if (!dock) qFatal("no site dock");
        return *dock;
    }

    // The names the tree shows in a folder, once the model has read it.
    static QStringList shownNames(SiteDock& dock, const QString& folder) {
        // QFileSystemModel reads folders in the background. fetchMore only starts the reading, so
        // an early call may return no names or some of them; waitForNames repeats it until the
        // list fits. Sorting makes the result independent of the row order.
        QFileSystemModel* model = dock.model();
        const QModelIndex parent = model->index(folder);
        if (model->canFetchMore(parent)) model->fetchMore(parent);
        QStringList names;
        for (int i = 0; i < model->rowCount(parent); ++i)
            names << model->fileName(model->index(i, 0, parent));
        names.sort();
        return names;
    }

    // Keeps the model's own order, for tests that depend on where a row is on screen. It does not
    // start any reading, so the folder must have been loaded before.
    static QStringList rowsInOrder(SiteDock& dock, const QString& folder) {
        QFileSystemModel* model = dock.model();
        const QModelIndex parent = model->index(folder);
        QStringList names;
        for (int i = 0; i < model->rowCount(parent); ++i)
            names << model->fileName(model->index(i, 0, parent));
        return names;
    }

    // The whole list has to match within five seconds, so a name that should be hidden fails the
    // wait just as a missing one does.
    static bool waitForNames(SiteDock& dock, const QString& folder, const QStringList& names) {
        return QTest::qWaitFor([&] { return shownNames(dock, folder) == names; }, 5000);
    }

    // Chooses the site folder through the Extra menu's entry, as the user would.
    void chooseSite(MainWindow& w) {
        // The answer must be in the queue before the command runs, because the dialog is asked for
        // inside runCommand.
        prompts->fileAnswers.enqueue(site);
        QVERIFY(w.runCommand("SiteFolder1"));
    }

    // Makes an entry the tree's current one, once the model knows it.
    static bool select(SiteDock& dock, const QString& path) {
        // A file just made or renamed on disk reaches the model with a delay. The index is looked
        // up anew each time, since a QModelIndex should not be kept while the model may change.
        // The result is false when the entry does not turn up in five seconds.
        if (!QTest::qWaitFor([&] { return dock.indexOf(path).isValid(); }, 5000)) return false;
        dock.tree()->setCurrentIndex(dock.indexOf(path));
        return dock.tree()->currentIndex() == dock.indexOf(path);
    }

    // Reads the workspace file and not the dock, so the checks cover what was stored and not
    // merely what is shown.
    QVariant workspaceValue(const QString& key) const {
        return QSettings(workspaceSettingsPath(data), QSettings::IniFormat).value(key);
    }

private slots:
    // The environment is redirected before the first window is made, so neither settings nor trash
    // of the real user are touched.
    void initTestCase() {
        QVERIFY(dir.isValid());
        // The trash belongs to the test: the home folder and the data folder both lie in the
        // test's own folder, on the same file system as the site.
        home = dir.filePath("home");
        QDir().mkpath(home);
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
        // Only the path is noted here. init removes the whole "win" folder, so this one comes and
        // goes with each test.
        data = dir.filePath("win/data");
        // Where no trash can be found, a move to it must not land below the current folder.
        QDir().mkpath(dir.filePath("cwd"));
        QVERIFY(QDir::setCurrent(dir.filePath("cwd")));
    }

    void init() {
        setUiLanguage(1);
        // Removing the window's folder forgets the stored site, dock state and width, so a test
        // starts with no site chosen.
        QDir(dir.filePath("win")).removeRecursively();
        // An emptied trash keeps names predictable: a second index.html could not take the name of
        // one already there, and trashed("index.html") would find the older file.
        QDir(home + "/.local/share/Trash").removeRecursively();
        site = dir.filePath("site");
        QDir(site).removeRecursively();
        QDir().mkpath(site + "/sub");
        // The names are picked for the filter. Of these files index.html, style.css, app.js,
        // logo.png and sub/page.htm are shown by default, while notes.txt, data.bin and
        // sub/readme.md appear only with all files. The text files end their lines with \n, which
        // the editor's buffer turns into \r\n.
        QVERIFY(writeAll(sitePath("index.html"), "<p>home</p>\n"));
        QVERIFY(writeAll(sitePath("style.css"), "p { color: red; }\n"));
        QVERIFY(writeAll(sitePath("app.js"), "let a = 1;\n"));
        QVERIFY(writeAll(sitePath("logo.png"), "PNG"));
        QVERIFY(writeAll(sitePath("notes.txt"), "todo\n"));
        QVERIFY(writeAll(sitePath("data.bin"), "\x01\x02"));
        QVERIFY(writeAll(sitePath("sub/page.htm"), "<p>sub</p>\n"));
        QVERIFY(writeAll(sitePath("sub/readme.md"), "# sub\n"));
        prompts = std::make_unique<ScriptedWindowPrompts>();
    }
    void cleanup() { prompts.reset(); }

    void choosingTheFolderIsRemembered() {
        {
            // The block destroys this window before the next one is made, so what the second one
            // shows has to come from the stored settings.
            auto w = window();
            SiteDock& dock = dockOf(*w);
            // Nothing chosen yet: the dock stays out of the way.
            QVERIFY(dock.isHidden());
            QVERIFY(dock.siteFolder().isEmpty());
            QAction* choose = w->action("SiteFolder1");
            QVERIFY(choose && choose->isVisible());
            QVERIFY(w->menu("Extra")->actions().contains(choose));
            chooseSite(*w);
            // One request in all: starting without a site asks nothing, and the choice itself is a
            // single folder dialog.
            QCOMPARE(prompts->asked.size(), 1);
            QCOMPARE(prompts->asked.at(0).what, QString("folder"));
            QCOMPARE(dock.siteFolder(), site);
            QVERIFY(!dock.isHidden());
            QVERIFY(w->action("SiteDock1")->isChecked());
            QCOMPARE(workspaceValue("Site/Folder").toString(), site);
            QCOMPARE(workspaceValue("Site/DockVisible").toBool(), true);
            // The window's own settings file is not where it went.
            QVERIFY(!QFile(w->settingsFile()).exists() || !readAll(w->settingsFile()).contains("site"));
        }
        auto next = window();
        SiteDock& dock = dockOf(*next);
        // No answer was queued for this window: the folder is restored without a dialog, and the
        // dock shows itself.
        QCOMPARE(dock.siteFolder(), site);
        QVERIFY(!dock.isHidden());
        QVERIFY(waitForNames(dock, site, {"app.js", "index.html", "logo.png", "style.css", "sub"}));
    }

    void cancelledChoiceKeepsTheFolder() {
        auto w = window();
        chooseSite(*w);
        // An empty optional stands for Cancel. The command still counts as run, so runCommand
        // returns true.
        prompts->fileAnswers.enqueue(std::nullopt);
        QVERIFY(w->runCommand("SiteFolder1"));
        QCOMPARE(dockOf(*w).siteFolder(), site);
        QCOMPARE(workspaceValue("Site/Folder").toString(), site);
        // The next choice starts where the site is.
        QCOMPARE(prompts->asked.last().request.folder, site);
        QCOMPARE(prompts->asked.last().caption, QString("Choose the site folder"));
    }

    void unsavedChoiceIsReported() {
        auto w = window();
        // A folder in the place of the settings file: the choice cannot be kept.
        QVERIFY(QDir().mkpath(workspaceSettingsPath(data)));
        chooseSite(*w);
        // messages() holds just the error text although the folder dialog was asked too; that one
        // is found in asked.
        QCOMPARE(prompts->messages(),
                 QStringList{"The site folder could not be saved in " + workspaceSettingsPath(data) + "."});
        QCOMPARE(prompts->asked.last().kind, MsgKind::Error);
        // It is still shown for this session.
        QCOMPARE(dockOf(*w).siteFolder(), site);
    }

    void filterShowsPagesAndHidesTheRest() {
        auto w = window();
        chooseSite(*w);
        SiteDock& dock = dockOf(*w);
        QVERIFY(waitForNames(dock, site, {"app.js", "index.html", "logo.png", "style.css", "sub"}));
        // The folder sub stays visible under the filter, which is applied again to what is inside
        // it: readme.md is left out.
        QVERIFY(waitForNames(dock, sitePath("sub"), {"page.htm"}));
        QVERIFY(!dock.showsAllFiles());

        auto* all = dock.findChild<QCheckBox*>("SiteAllFiles");
        QVERIFY(all && all->isVisible());
        all->click();
        QVERIFY(waitForNames(
            dock, site, {"app.js", "data.bin", "index.html", "logo.png", "notes.txt", "style.css", "sub"}));
        QVERIFY(waitForNames(dock, sitePath("sub"), {"page.htm", "readme.md"}));
        QCOMPARE(workspaceValue("Site/ShowAllFiles").toBool(), true);
        all->click();
        // Switching back has to remove rows that the model has already loaded, not just keep new
        // ones from appearing.
        QVERIFY(waitForNames(dock, site, {"app.js", "index.html", "logo.png", "style.css", "sub"}));
        QCOMPARE(workspaceValue("Site/ShowAllFiles").toBool(), false);
    }

    void doubleClickAndEnterOpenAFile() {
        auto w = window();
        chooseSite(*w);
        SiteDock& dock = dockOf(*w);
        // Selecting first makes sure that the model knows the file before its row is measured.
        QVERIFY(select(dock, sitePath("index.html")));
        QTreeView* tree = dock.tree();
        // Row positions mean something only once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The model sorts a moment after it has read the folder: the rows move once more.
        QTRY_COMPARE(rowsInOrder(dock, site),
                     (QStringList{"sub", "app.js", "index.html", "logo.png", "style.css"}));
        // Measured after the order has settled. A rectangle taken earlier could belong to another
        // row by the time of the click.
        const QRect at = tree->visualRect(dock.indexOf(sitePath("index.html")));
        QVERIFY(tree->viewport()->rect().contains(at));
        // A double click as the mouse makes it: press, release, then the second press as a
        // double click, and its release.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at.center());
        QMouseEvent second(QEvent::MouseButtonDblClick, at.center(),
                           tree->viewport()->mapToGlobal(at.center()), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &second);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at.center());
        QCOMPARE(w->documentPath, sitePath("index.html"));
        // The file holds "<p>home</p>\n" and the buffer shows \r\n. This conversion on loading
        // must not count as an edit, as the next check says.
        QCOMPARE(w->buffer().text(), QString("<p>home</p>\r\n"));
        QVERIFY(!w->buffer().isModified());

        QVERIFY(select(dock, sitePath("style.css")));
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(w->documentPath, sitePath("style.css"));
        QCOMPARE(w->buffer().highlighter(), Highlighter::Css);
        // The document in front is only brought forward: its edits and its caret stay.
        w->buffer().setCaret(1, 5);
        // Columns count from 1: in "p { color" column 5 lies just before the c. Inserting one x
        // there gives "p { xcolor" and moves the caret to 6, and both must outlast the Enter that
        // follows.
        w->buffer().replaceSelection("x");
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(w->buffer().text(), QString("p { xcolor: red; }\r\n"));
        QCOMPARE(w->buffer().caretColumn(), 6);
        // So is one in a tab behind: it comes forward where its caret was.
        w->buffer().setCaret(1, 9);
        QVERIFY(select(dock, sitePath("index.html")));
        // The open document may have taken the keyboard focus, so the tree needs it back before
        // each Enter.
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(w->documentPath, sitePath("index.html"));
        QVERIFY(select(dock, sitePath("style.css")));
        // The rectangle is taken anew for this row; the one measured above belongs to index.html.
        const QRect styleAt = tree->visualRect(dock.indexOf(sitePath("style.css")));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, styleAt.center());
        QMouseEvent again(QEvent::MouseButtonDblClick, styleAt.center(),
                          tree->viewport()->mapToGlobal(styleAt.center()), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &again);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, styleAt.center());
        QCOMPARE(w->documentPath, sitePath("style.css"));
        // Two tabs for two files: opening style.css three times has not added another.
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(w->buffer().caretLine(), 1);
        QCOMPARE(w->buffer().caretColumn(), 9);
        QCOMPARE(w->buffer().text(), QString("p { xcolor: red; }\r\n"));

        // Enter on a folder opens the folder in the tree, not a document.
        QVERIFY(select(dock, sitePath("sub")));
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(tree->isExpanded(dock.indexOf(sitePath("sub"))));
        QCOMPARE(w->documentPath, sitePath("style.css"));
        // Leaving the edited style.css for another tab has raised no save question at any point.
        QVERIFY(prompts->messages().isEmpty());
    }

    void openingTheOpenDocumentKeepsItsEdits() {
        auto w = window();
        QVERIFY(w->openDocumentAt(sitePath("index.html"), 1, 1));
        w->buffer().setText("<p>home</p>\r\n<p>more</p>\r\n");
        QVERIFY(w->buffer().isModified());
        // Brought forward, not read again: no save prompt, the edits stay, the caret goes there.
        QVERIFY(w->openDocumentAt(site + "/./index.html", 2, 4));
        QVERIFY(prompts->asked.isEmpty());
        QCOMPARE(w->buffer().text(), QString("<p>home</p>\r\n<p>more</p>\r\n"));
        // The file on disk has a single line of text, so landing on the second one at column 4
        // also shows that the edited buffer was kept. The path was spelled with "/./", so the open
        // document has to be recognised by the file it names and not by the exact string.
        QCOMPARE(w->buffer().caretLine(), 2);
        QCOMPARE(w->buffer().caretColumn(), 4);
        // Another file opens in a tab of its own, unasked; the edited one keeps its edits.
        QVERIFY(w->openDocumentAt(sitePath("style.css"), 1, 1));
        QVERIFY(prompts->asked.isEmpty());
        QCOMPARE(w->documentPath, sitePath("style.css"));
        // Tabs are numbered from 0 in the order they were opened, so this is index.html again.
        w->setCurrentDocument(0);
        QCOMPARE(w->documentPath, sitePath("index.html"));
        QVERIFY(w->buffer().isModified());
    }

    void newFileRefusesAnExistingName() {
        auto w = window();
        chooseSite(*w);
        SiteDock& dock = dockOf(*w);
        // With no current entry, new files go into the site folder itself.
        dock.tree()->setCurrentIndex(QModelIndex());
        // Drops the request left by chooseSite, so that the checks below see only what newFile
        // asks.
        prompts->clear();
        // Both answers serve one newFile call: the taken name is refused and the prompt returns
        // for the second. The blanks around " about.html " are cut off before the file is made and
        // opened.
        prompts->inputAnswers.enqueue(QString("index.html"));
        prompts->inputAnswers.enqueue(QString(" about.html "));
        dock.newFile();
        QCOMPARE(prompts->messages(), QStringList{"index.html already exists in this folder."});
        QCOMPARE(readAll(sitePath("index.html")), QByteArray("<p>home</p>\n"));
        QVERIFY(QFileInfo(sitePath("about.html")).isFile());
        QCOMPARE(w->documentPath, sitePath("about.html"));

        // Into the folder that is current; Cancel makes nothing.
        QVERIFY(select(dock, sitePath("sub/page.htm")));
        prompts->inputAnswers.enqueue(QString("new.css"));
        // The current entry is a file, so its parent decides: new.css lands in sub, next to
        // page.htm.
        dock.newFile();
        QVERIFY(QFileInfo(sitePath("sub/new.css")).isFile());
        prompts->inputAnswers.enqueue(std::nullopt);
        dock.newFolder();
        // Only folders are listed here, so page.htm, readme.md and the new.css just made do not
        // disturb the check that Cancel created none.
        QCOMPARE(QDir(sitePath("sub")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
        // When the current entry is itself a folder, the new one goes inside it, giving sub/img
        // and not site/img.
        QVERIFY(select(dock, sitePath("sub")));
        prompts->inputAnswers.enqueue(QString("img"));
        dock.newFolder();
        QVERIFY(QFileInfo(sitePath("sub/img")).isDir());
        QVERIFY(waitForNames(dock, sitePath("sub"), {"img", "new.css", "page.htm"}));
    }

    void renameTakesTheOpenDocumentAlong() {
        auto w = window();
        chooseSite(*w);
        SiteDock& dock = dockOf(*w);
        QVERIFY(w->openDocumentAt(sitePath("index.html"), 1, 1));
        // The unsaved text differs from the file on disk, which lets the checks after the rename
        // tell the two apart.
        w->buffer().setText("<p>edited, not saved</p>");
        QVERIFY(select(dock, sitePath("index.html")));

        // A name that is taken is refused; the prompt comes back with it.
        prompts->clear();
        // As with a new file, one command uses both answers: style.css is taken, home.php is
        // accepted.
        prompts->inputAnswers.enqueue(QString("style.css"));
        prompts->inputAnswers.enqueue(QString("home.php"));
        dock.renameCurrent();
        QCOMPARE(prompts->messages(), QStringList{"style.css already exists in this folder."});
        QCOMPARE(prompts->asked.at(0).what, QString("input"));
        QCOMPARE(readAll(sitePath("style.css")), QByteArray("p { color: red; }\n"));
        QVERIFY(!QFileInfo::exists(sitePath("index.html")));
        // The rename moves the file and does not save the document: the disk still has the old
        // text while the buffer keeps the edit and its modified mark.
        QCOMPARE(readAll(sitePath("home.php")), QByteArray("<p>home</p>\n"));
        QCOMPARE(w->documentPath, sitePath("home.php"));
        QCOMPARE(w->buffer().text(), QString("<p>edited, not saved</p>"));
        QVERIFY(w->buffer().isModified());
        // The highlighter follows the extension, so going from .html to .php changes it without
        // the text being loaded again.
        QCOMPARE(w->buffer().highlighter(), Highlighter::Php);
        QCOMPARE(w->statusPanelText(3), sitePath("home.php"));
        // The next Save goes to the new name.
        QVERIFY(w->saveDocument());
        QCOMPARE(readAll(sitePath("home.php")), QByteArray("<p>edited, not saved</p>"));
        QVERIFY(!QFileInfo::exists(sitePath("index.html")));

        // A renamed folder takes the document inside it along.
        QVERIFY(w->openDocumentAt(sitePath("sub/page.htm"), 1, 1));
        QVERIFY(select(dock, sitePath("sub")));
        prompts->inputAnswers.enqueue(QString("part"));
        dock.renameCurrent();
        // The renamed folder is only part of the document's path: sub/page.htm becomes
        // part/page.htm, with the rest unchanged.
        QCOMPARE(w->documentPath, sitePath("part/page.htm"));
        QVERIFY(QFileInfo(sitePath("part/page.htm")).isFile());
    }

    void trashAsksFirstAndKeepsTheOpenDocument() {
        auto w = window();
        chooseSite(*w);
        SiteDock& dock = dockOf(*w);
        QVERIFY(w->openDocumentAt(sitePath("index.html"), 1, 1));
        // The document starts out unmodified, so the modified mark found after the move is set by
        // the trashing itself.
        QVERIFY(!w->buffer().isModified());
        QVERIFY(select(dock, sitePath("index.html")));

        prompts->clear();
        // Answering No comes first, to show that the file stays where it is until the question has
        // been confirmed.
        prompts->messageAnswers.enqueue(MsgAnswer::No);
        dock.trashCurrent();
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.at(0).kind, MsgKind::Confirmation);
        QCOMPARE(prompts->asked.at(0).text, QString("Move index.html to the trash?"));
        QVERIFY(QFileInfo(sitePath("index.html")).isFile());

        prompts->messageAnswers.enqueue(MsgAnswer::Yes);
        dock.trashCurrent();
        QVERIFY(!QFileInfo::exists(sitePath("index.html")));
        // The trash holds the bytes of the file, with \n, and not the buffer's text, which has
        // \r\n.
        QCOMPARE(readAll(trashed("index.html")), QByteArray("<p>home</p>\n"));
        // The text stays; it has no file now, and closing would ask to save it.
        QCOMPARE(w->buffer().text(), QString("<p>home</p>\r\n"));
        // uiMessage(0) is the text that documentPath carries while a document has no file. Saving
        // can therefore no longer aim at the path that was trashed.
        QCOMPARE(w->documentPath, uiMessage(0));
        QVERIFY(w->buffer().isModified());
        QVERIFY(waitForNames(dock, site, {"app.js", "logo.png", "style.css", "sub"}));

        // A folder goes with everything in it, and a document inside it keeps its text too; the
        // trashed page waits in its tab, unasked.
        QVERIFY(w->openDocumentAt(sitePath("sub/page.htm"), 1, 1));
        // The two messages are the No and Yes confirmations above. Opening another page has not
        // added a save question for the trashed one, although it is marked as modified.
        QCOMPARE(prompts->messages().size(), 2);
        QCOMPARE(w->documentCount(), 2);
        QVERIFY(select(dock, sitePath("sub")));
        prompts->messageAnswers.enqueue(MsgAnswer::Yes);
        dock.trashCurrent();
        // The question for a folder has a wording of its own that mentions the contents, unlike
        // the one for a single file.
        QVERIFY(prompts->asked.last().text.contains("everything in it"));
        QVERIFY(QFileInfo(trashed("sub/page.htm")).isFile());
        QCOMPARE(w->buffer().text(), QString("<p>sub</p>\r\n"));
        QCOMPARE(w->documentPath, uiMessage(0));
    }

    void trashFailureIsReported() {
        auto w = window();
        chooseSite(*w);
        SiteDock& dock = dockOf(*w);
        QVERIFY(select(dock, sitePath("style.css")));
        // A file where the trash folder would be: nothing can be moved there.
        QDir().mkpath(home + "/.local/share");
        // init has removed the Trash folder, so its name is free for this plain file.
        QVERIFY(writeAll(home + "/.local/share/Trash", "in the way"));
        prompts->clear();
        prompts->messageAnswers.enqueue(MsgAnswer::Yes);
        dock.trashCurrent();
        // Taken away before the checks, since a failing check would leave the test at once. The
        // clearing in init works on folders and would not remove a plain file of that name.
        QFile::remove(home + "/.local/share/Trash");
        // First the confirmation, then the error. Answering Yes is not enough to make the file
        // disappear from the site.
        QCOMPARE(prompts->asked.size(), 2);
        QCOMPARE(prompts->asked.at(1).kind, MsgKind::Error);
        // Only the start is compared; anything the message adds after it is left open.
        QVERIFY2(
            prompts->asked.at(1).text.startsWith(sitePath("style.css") + " could not be moved to the trash."),
            qPrintable(prompts->asked.at(1).text));
        QVERIFY(QFileInfo(sitePath("style.css")).isFile());
        // The current folder is the empty "cwd" made in initTestCase, so a stray trash folder
        // created there would show up.
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
        // With a trash to go to, the same file goes.
        prompts->messageAnswers.enqueue(MsgAnswer::Yes);
        dock.trashCurrent();
        QVERIFY(!QFileInfo::exists(sitePath("style.css")));
        QVERIFY(QFileInfo(trashed("style.css")).isFile());
        QVERIFY(QFileInfo(home + "/.local/share/Trash/info/style.css.trashinfo").isFile());
    }

    void keysOfTheTree() {
        auto w = window();
        chooseSite(*w);
        SiteDock& dock = dockOf(*w);
        // A page is open during the key tests, so that a key landing in the editor or window
        // instead of the tree would act on this document.
        QVERIFY(w->openDocumentAt(sitePath("index.html"), 1, 1));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(select(dock, sitePath("app.js")));
        dock.tree()->setFocus();
        // Focus may arrive a moment later, and a key sent before that would not test what the
        // user's key does.
        QTRY_VERIFY(dock.tree()->hasFocus());
        RecordingLauncher launched; // F2 of the window would show the page in the browser
        prompts->clear();
        prompts->inputAnswers.enqueue(QString("main.js"));
        // F2 also has a meaning in the window. The tree has to take it first, so the launcher must
        // stay empty and the file must be renamed.
        QTest::keyClick(dock.tree(), Qt::Key_F2);
        QVERIFY(launched.opened.isEmpty() && launched.started.isEmpty());
        QVERIFY(QFileInfo(sitePath("main.js")).isFile());
        // The new name has to reach the model first, as Delete acts on the current entry.
        QVERIFY(select(dock, sitePath("main.js")));
        prompts->messageAnswers.enqueue(MsgAnswer::Yes);
        QTest::keyClick(dock.tree(), Qt::Key_Delete);
        QVERIFY(!QFileInfo::exists(sitePath("main.js")));
        QVERIFY(QFileInfo(trashed("main.js")).isFile());
        // One input for the rename and one confirmation for the trash, counted from the clear
        // above.
        QCOMPARE(prompts->asked.size(), 2);
        // The editor keeps its own Delete.
        QCOMPARE(w->documentPath, sitePath("index.html"));
    }

    void contextMenuOffersTheCommands() {
        auto w = window();
        chooseSite(*w);
        SiteDock& dock = dockOf(*w);
        QStringList names;
        // The menu is asked for again after the language switch, so the second list shows the
        // texts in force at that moment.
        for (QAction* a : dock.contextMenu()->actions())
            if (!a->isSeparator()) names << a->text();
        QCOMPARE(names, (QStringList{"Open", "New file...", "New folder...", "Rename...", "Move to trash...",
                                     "Open containing folder"}));
        // Changes the language for the whole program; init sets English again before the next
        // test.
        w->switchToGerman();
        names.clear();
        for (QAction* a : dock.contextMenu()->actions())
            if (!a->isSeparator()) names << a->text();
        QCOMPARE(names, (QStringList{"Öffnen", "Neue Datei...", "Neuer Ordner...", "Umbenennen...",
                                     "In den Papierkorb verschieben...", "Ordner im Dateimanager öffnen"}));
        QCOMPARE(dock.windowTitle(), QString("Dateien der Webseite"));
        QCOMPARE(w->action("SiteFolder1")->text(), QString("Ordner der Webseite wählen..."));

        RecordingLauncher launched;
        QVERIFY(select(dock, sitePath("sub/page.htm")));
        // For a file the folder around it is opened: sub/page.htm gives the URL of sub. The
        // launcher records the request, so no file manager starts.
        dock.showCurrentInFileManager();
        QCOMPARE(launched.opened, QList<QUrl>{QUrl::fromLocalFile(sitePath("sub"))});
    }

    void dockVisibilityAndWidthAreRemembered() {
        {
            // Three windows follow each other. The first hides the dock, the second finds it
            // hidden and gives it a width, the third has to come up visible and just as wide.
            auto w = window();
            chooseSite(*w);
            SiteDock& dock = dockOf(*w);
            QAction* toggle = w->action("SiteDock1");
            QCOMPARE(toggle->shortcut(), QKeySequence("Ctrl+Shift+E"));
            QVERIFY(toggle->isCheckable());
            // Choosing the site has made the dock visible, so one trigger hides it and clears the
            // check mark.
            toggle->trigger();
            QVERIFY(dock.isHidden());
            QVERIFY(!toggle->isChecked());
            QCOMPARE(workspaceValue("Site/DockVisible").toBool(), false);
        }
        {
            auto w = window();
            SiteDock& dock = dockOf(*w);
            QVERIFY(dock.isHidden());
            QVERIFY(!w->action("SiteDock1")->isChecked());
            // The shortcut works with the editor focused.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            w->editorWidget()->setFocus();
            QTRY_VERIFY(w->editorWidget()->hasFocus());
            // Sent to whichever widget has the focus, as real typing would be.
            QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+Shift+E"));
            QVERIFY(!dock.isHidden());
            QVERIFY(w->action("SiteDock1")->isChecked());
            // Closed by its own button, it stays closed.
            dock.close();
            // Closing the dock does not go through the action, so the check mark and the stored
            // value have to follow the dock's visibility itself.
            QVERIFY(!w->action("SiteDock1")->isChecked());
            QCOMPARE(workspaceValue("Site/DockVisible").toBool(), false);
            QVERIFY(w->runCommand("SiteDock1"));
            QVERIFY(!dock.isHidden());
            w->resizeDocks({&dock}, {310}, Qt::Horizontal);
            // The main window may lay out its docks later than the call, hence the retry.
            QTRY_COMPARE(dock.width(), 310);
            // The window is closed before the block ends, and the width is read back from the
            // settings only after that.
            QVERIFY(w->close());
        }
        QCOMPARE(workspaceValue("Site/DockWidth").toInt(), 310);
        QCOMPARE(workspaceValue("Site/DockVisible").toBool(), true);
        auto w = window();
        SiteDock& dock = dockOf(*w);
        QVERIFY(!dock.isHidden());
        QTRY_COMPARE(dock.width(), 310);
    }

    void sitemapAndFindInFilesStartFromTheSite() {
        auto w = window();
        // This page lies beside the site folder and not in it, so the two possible starting
        // folders differ: dir/site for the site, dir for the document.
        QVERIFY(writeAll(dir.filePath("elsewhere.html"), "<p>x</p>"));
        QVERIFY(w->openDocumentAt(dir.filePath("elsewhere.html"), 1, 1));
        chooseSite(*w);

        QStringList listed;
        // The function runs in place of the user once the sitemap window is up: it copies the
        // folder list and then cancels. The cast to a reference throws if another kind of dialog
        // is shown.
        prompts->dialogAnswers.enqueue([&](QDialog& d) {
            auto& map = dynamic_cast<SitemapWindow&>(d);
            for (int i = 0; i < map.folderList()->count(); ++i)
                listed << map.folderList()->item(i)->text();
            return int(QDialog::Rejected);
        });
        QVERIFY(w->runCommand("SitemapGenerator1"));
        QCOMPARE(listed, QStringList{QDir::toNativeSeparators(site)});

        // Find in files is not answered from dialogAnswers like the sitemap; its window stays open
        // and is looked up through findFilesWindow.
        QVERIFY(w->runCommand("MultiReplace1"));
        FindInFilesWindow& files = *findFilesWindow(*w);
        QCOMPARE(files.startFolder, site + "/");
        prompts->filesAnswers.enqueue(std::nullopt);
        files.loadButton()->click();
        QCOMPARE(prompts->asked.last().what, QString("openMany"));
        // cleanPath drops a trailing slash, so the folder matches with or without one.
        QCOMPARE(QDir::cleanPath(prompts->asked.last().request.folder), site);
        files.close();

        // Without a site folder both start from the document's folder, as before.
        QVERIFY(QDir(site).removeRecursively());
        // The function appends to the list, so the site entry of the first run has to go. The
        // setting still names the site, but the folder no longer exists, and that alone must be
        // enough to fall back to the document's folder.
        listed.clear();
        prompts->dialogAnswers.enqueue([&](QDialog& d) {
            auto& map = dynamic_cast<SitemapWindow&>(d);
            for (int i = 0; i < map.folderList()->count(); ++i)
                listed << map.folderList()->item(i)->text();
            return int(QDialog::Rejected);
        });
        QVERIFY(w->runCommand("SitemapGenerator1"));
        QCOMPARE(listed, QStringList{QDir::toNativeSeparators(dir.path())});
        QVERIFY(w->runCommand("MultiReplace1"));
        // files still refers to the window closed above. The command has to use that window again
        // and set its start folder afresh, or the old site path would still be there.
        QCOMPARE(files.startFolder, dir.path() + "/");
    }
};

QTEST_MAIN(TestSiteDock)
#include "tst_sitedock.moc"
