// The site folder's rules without a window: which files the tree shows, which names a new or
// renamed entry may get, where an open document goes when its file or folder moves, the
// workspace keys, and the file operations that must not overwrite what is there.
#include "shell/core/WorkspaceSettings.h"
#include "sitetools/core/SiteFolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSiteFolder : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void pageFilter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::newRow("page") << "index.html" << true;
        QTest::newRow("short page") << "a.htm" << true;
        QTest::newRow("xhtml page") << "doc.xhtml" << true;
        QTest::newRow("php") << "form.php" << true;
        QTest::newRow("server include") << "menu.shtml" << true;
        QTest::newRow("style") << "site.css" << true;
        QTest::newRow("script") << "app.js" << true;
        QTest::newRow("images") << "logo.png" << true;
        QTest::newRow("jpeg") << "photo.jpeg" << true;
        QTest::newRow("upper-case jpg") << "PHOTO.JPG" << true;
        QTest::newRow("gif") << "anim.gif" << true;
        QTest::newRow("svg") << "icon.svg" << true;
        QTest::newRow("webp") << "pic.webp" << true;
        QTest::newRow("favicon") << "favicon.ico" << true;
        QTest::newRow("text") << "notes.txt" << false;
        QTest::newRow("backup copy") << "index.BAK" << false;
        QTest::newRow("extension inside the name") << "index.html.orig" << false;
        QTest::newRow("no extension") << "Makefile" << false;
        QTest::newRow("js prefix") << "app.json" << false;
    }
    void pageFilter() {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QCOMPARE(isSitePageFile(name), shown);
    }

    void entryNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("problem");
        QTest::newRow("new name") << "about.html" << int(EntryNameProblem::None);
        QTest::newRow("blanks around are dropped") << "  about.html " << int(EntryNameProblem::None);
        QTest::newRow("umlaut") << "über.html" << int(EntryNameProblem::None);
        QTest::newRow("empty") << "" << int(EntryNameProblem::Empty);
        QTest::newRow("only blanks") << "   " << int(EntryNameProblem::Empty);
        QTest::newRow("dot") << "." << int(EntryNameProblem::DotName);
        QTest::newRow("dot dot") << ".." << int(EntryNameProblem::DotName);
        QTest::newRow("slash") << "sub/page.html" << int(EntryNameProblem::Separator);
        QTest::newRow("line break") << "a\nb.html" << int(EntryNameProblem::ControlChar);
        QTest::newRow("tab") << "a\tb.html" << int(EntryNameProblem::ControlChar);
        QTest::newRow("255 bytes") << QString(250, u'x') + ".html" << int(EntryNameProblem::None);
        QTest::newRow("256 bytes") << QString(251, u'x') + ".html" << int(EntryNameProblem::TooLong);
        QTest::newRow("umlauts count twice") << QString(128, u'ä') << int(EntryNameProblem::TooLong);
        QTest::newRow("existing file") << "index.html" << int(EntryNameProblem::Exists);
        QTest::newRow("existing folder") << "sub" << int(EntryNameProblem::Exists);
        QTest::newRow("dangling link") << "dangling" << int(EntryNameProblem::Exists);
        QTest::newRow("other case is another name") << "INDEX.html" << int(EntryNameProblem::None);
    }
    void entryNames() {
        QFETCH(QString, typed);
        QFETCH(int, problem);
        const QString folder = dir.filePath("names");
        QDir().mkpath(folder + "/sub");
        QVERIFY(writeAll(folder + "/index.html", "<p>"));
        QFile::link(folder + "/nowhere", folder + "/dangling");
        const QString name = cleanEntryName(typed);
        QCOMPARE(int(checkEntryName(folder, name)), problem);
        const QString text = entryNameProblemText(EntryNameProblem(problem), name, 1);
        QCOMPARE(text.isEmpty(), problem == int(EntryNameProblem::None));
        QCOMPARE(entryNameProblemText(EntryNameProblem(problem), name, 0).isEmpty(), text.isEmpty());
    }

    void renamingOntoAnotherEntryIsRefused() {
        const QString folder = dir.filePath("rename-check");
        QDir().mkpath(folder);
        QVERIFY(writeAll(folder + "/a.html", "a"));
        QVERIFY(writeAll(folder + "/b.html", "b"));
        QCOMPARE(checkEntryName(folder, "b.html", folder + "/a.html"), EntryNameProblem::Exists);
        QCOMPARE(checkEntryName(folder, "c.html", folder + "/a.html"), EntryNameProblem::None);
    }

    void pathsAfterAMove_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("after");
        QTest::newRow("the file itself") << "/s/index.html"
                                         << "/s/index.html"
                                         << "/s/home.html"
                                         << "/s/home.html";
        QTest::newRow("in a renamed folder") << "/s/sub/a.html"
                                             << "/s/sub"
                                             << "/s/part"
                                             << "/s/part/a.html";
        QTest::newRow("deep in a renamed folder") << "/s/sub/x/a.html"
                                                  << "/s/sub"
                                                  << "/s/p"
                                                  << "/s/p/x/a.html";
        QTest::newRow("folder with a shared prefix") << "/s/subway/a.html"
                                                     << "/s/sub"
                                                     << "/s/p"
                                                     << "/s/subway/a.html";
        QTest::newRow("another file") << "/s/other.html"
                                      << "/s/index.html"
                                      << "/s/home.html"
                                      << "/s/other.html";
        QTest::newRow("trashed file") << "/s/index.html"
                                      << "/s/index.html"
                                      << ""
                                      << "";
        QTest::newRow("in a trashed folder") << "/s/sub/a.html"
                                             << "/s/sub"
                                             << ""
                                             << "";
        QTest::newRow("beside a trashed folder") << "/s/a.html"
                                                 << "/s/sub"
                                                 << ""
                                                 << "/s/a.html";
        QTest::newRow("unclean from") << "/s/sub/a.html"
                                      << "/s//sub/"
                                      << "/s/p"
                                      << "/s/p/a.html";
    }
    void pathsAfterAMove() {
        QFETCH(QString, path);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, after);
        QCOMPARE(pathAfterMove(path, from, to), after);
    }

    void settingsKeepTheirOwnKeys() {
        const QString data = dir.filePath("data");
        const SiteSettings none = SiteSettings::load(data);
        QVERIFY(none.folder.isEmpty());
        QVERIFY(!none.dockVisible);
        QVERIFY(!none.showAllFiles);
        QCOMPARE(none.dockWidth, 0);

        // Another feature's key in the same file is left alone.
        QDir().mkpath(data);
        {
            QSettings ini(workspaceSettingsPath(data), QSettings::IniFormat);
            ini.setValue("Session/Restore", true);
        }
        const QString site = dir.filePath("my site");
        QDir().mkpath(site);
        QVERIFY(SiteSettings::saveFolder(data, site));
        QVERIFY(SiteSettings::saveDockWidth(data, 280));
        const SiteSettings s = SiteSettings::load(data);
        QCOMPARE(s.folder, site);
        QCOMPARE(s.dockWidth, 280);
        QVERIFY(!s.dockVisible);
        const QSettings ini(workspaceSettingsPath(data), QSettings::IniFormat);
        QCOMPARE(ini.value("Site/Folder").toString(), site);
        QVERIFY(!ini.contains("Site/DockVisible")); // never changed, never written
        QVERIFY(ini.value("Session/Restore").toBool());

        QCOMPARE(rememberedSiteFolder(data), site);
        QCOMPARE(siteStartPath(data, "/elsewhere/page.html"), site + "/");
        QVERIFY(QDir(site).removeRecursively());
        // A folder that is gone is no start any more.
        QCOMPARE(rememberedSiteFolder(data), QString());
        QCOMPARE(siteStartPath(data, "/elsewhere/page.html"), QString("/elsewhere/page.html"));
    }

    void newFileLeavesAnExistingOneAlone() {
        const QString folder = dir.filePath("create");
        QDir().mkpath(folder);
        QVERIFY(writeAll(folder + "/index.html", "kept"));
        QString error;
        QVERIFY(!createEmptyFile(folder + "/index.html", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(folder + "/index.html"), QByteArray("kept"));
        QVERIFY(createEmptyFile(folder + "/new.html", &error));
        QVERIFY(QFileInfo(folder + "/new.html").isFile());
        QCOMPARE(QFileInfo(folder + "/new.html").size(), 0);
        QVERIFY(!createFolder(folder + "/index.html", &error));
        QVERIFY(createFolder(folder + "/part", &error));
        QVERIFY(QFileInfo(folder + "/part").isDir());
    }

    void renameLeavesAnExistingEntryAlone() {
        const QString folder = dir.filePath("renames");
        QDir().mkpath(folder + "/empty");
        QVERIFY(writeAll(folder + "/a.html", "a"));
        QVERIFY(writeAll(folder + "/b.html", "b"));
        QDir().mkpath(folder + "/sub");
        QString error;
        QVERIFY(!renameEntry(folder + "/a.html", folder + "/b.html", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(folder + "/a.html"), QByteArray("a"));
        QCOMPARE(readAll(folder + "/b.html"), QByteArray("b"));
        // A plain rename would put a folder in the place of an empty one.
        QVERIFY(!renameEntry(folder + "/sub", folder + "/empty", &error));
        QVERIFY(QFileInfo(folder + "/sub").isDir());
        QVERIFY(renameEntry(folder + "/a.html", folder + "/c.html", &error));
        QCOMPARE(readAll(folder + "/c.html"), QByteArray("a"));
        QVERIFY(!QFileInfo::exists(folder + "/a.html"));
    }
};

QTEST_GUILESS_MAIN(TestSiteFolder)
#include "tst_sitefolder.moc"
