// The sitemap generator, its two small pickers and the FTP command, offscreen, opened from
// the main window and worked as a user would.
#include "app/EditorCommands.h"
#include "Gunzip.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/MainWindow.h"
#include "sitetools/ui/AddressPickerDialog.h"
#include "sitetools/ui/SitemapChoiceDialog.h"
#include "sitetools/ui/SitemapWindow.h"
#include "sitetools/ui/SitemapWiringUi.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedWindowPrompts.h"

#include "BuildSettings.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing " + path.toUtf8() + ">");
}

QDateTime runTime() {
    return QDateTime(QDate(2023, 12, 8), QTime(11, 43, 25), QTimeZone(3600));
}

// A fixture site copied to a folder of its own, so that saving into it leaves the fixture alone.
QString copySite(const QString& fixture, const QTemporaryDir& into) {
    const QString from = QStringLiteral(TW_FIXTURES "/") + fixture + QStringLiteral("/site");
    const QString to = into.filePath(QStringLiteral("site"));
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).absolutePath());
        QFile::copy(src, dst);
    }
    return to;
}

QStringList items(const QListWidget* list) {
    QStringList r;
    for (int i = 0; i < list->count(); ++i)
        r << list->item(i)->text();
    return r;
}

SitemapWindow& asMap(QDialog& d) {
    return static_cast<SitemapWindow&>(d);
}

// A scripted answer that works the dialog (checks may fail inside) and returns its result.
template <typename Body> std::function<int(QDialog&)> working(Body body) {
    return [body](QDialog& d) {
        body(d);
        return d.result();
    };
}

} // namespace

class TestSitemapWindows : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;

    // The window after its start-up, with what the start-up asked forgotten. A
    // RecordingLauncher must be made after it: the start-up installs the desktop's.
    std::unique_ptr<MainWindow> mainWindow(ScriptedWindowPrompts& p, int language = 1) {
        MainWindow::Options o;
        o.dataFolder = m_data.path();
        o.realPrompts = false;
        o.commands = &editorCommands();
        auto w = std::make_unique<MainWindow>(o);
        w->startUp();
        attachSitemapAndFtp(*w);
        setUiLanguage(language);
        p.clear();
        return w;
    }

private slots:
    void init() {
        setUiLanguage(1);
        QFile::remove(m_data.filePath(QStringLiteral("siteurls.txt")));
    }

    void savesTheMapsOfTheDocumentsFolder() {
        QTemporaryDir tmp;
        const QString site = copySite(QStringLiteral("sitemap-www"), tmp);
        ScriptedWindowPrompts p;
        auto w = mainWindow(p);
        w->documentPath = site + QStringLiteral("/index.html");
        w->settings.ownWebSite = QStringLiteral(" www.example.com ");
        p.fileAnswers.enqueue(site + QStringLiteral("/sitemap.xml"));
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            SitemapWindow& m = asMap(d);
            m.clock = runTime;
            QCOMPARE(m.addressEdit()->text(), QStringLiteral("www.example.com"));
            QCOMPARE(items(m.folderList()), QStringList{QDir::toNativeSeparators(site)});
            QCOMPARE(items(m.fileList()), (QStringList{"a.htm", "feed.xml", "index.html", "page.phtml"}));
            m.createButton()->click();
            QVERIFY(m.xmlEdit()->toPlainText().contains(
                QStringLiteral("<loc>http://www.example.com/a.htm</loc>")));
            m.saveButton()->click();
            QCOMPARE(m.savedEdit()->text(),
                     QStringLiteral("sitemap.xml; sitemap.html; google_sitemap.xml.gz"));
            m.quitButton()->click();
        }));
        QVERIFY(w->runCommand(QStringLiteral("SitemapGenerator1")));
        QVERIFY(p.dialogAnswers.isEmpty());
        QCOMPARE(p.messages(), QStringList{});
        const FileRequest save = p.asked.at(1).request;
        QCOMPARE(save.folder, site);
        QCOMPARE(save.fileName, QStringLiteral("sitemap.xml"));

        const QString fixture = QStringLiteral(TW_FIXTURES "/sitemap-www/");
        QCOMPARE(readAll(site + QStringLiteral("/sitemap.xml")),
                 readAll(fixture + QStringLiteral("expected.xml")));
        QCOMPARE(readAll(site + QStringLiteral("/sitemap.html")),
                 readAll(fixture + QStringLiteral("expected.html")));
        QByteArray name;
        QCOMPARE(gunzip(readAll(site + QStringLiteral("/google_sitemap.xml.gz")), &name),
                 readAll(fixture + QStringLiteral("expected.xml")));
        QCOMPARE(name, QByteArray("sitemap.xml"));
        QVERIFY(QFile::exists(site + QStringLiteral("/index.bak.htm")));
        // The address is offered by the address picker from now on.
        QCOMPARE(readAll(m_data.filePath(QStringLiteral("siteurls.txt"))), QByteArray("www.example.com\n"));
    }

    void foldersChosenOneByOne() {
        QTemporaryDir tmp;
        const QString site = copySite(QStringLiteral("sitemap-subfolders"), tmp);
        ScriptedWindowPrompts p;
        auto w = mainWindow(p);
        for (const char* sub : {"", "/news", "/shop", "/news/archive/"})
            p.fileAnswers.enqueue(site + QLatin1String(sub));
        p.fileAnswers.enqueue(site + QStringLiteral("/map.xml"));
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            SitemapWindow& m = asMap(d);
            m.clock = runTime;
            QCOMPARE(m.folderList()->count(), 0); // an untitled document lists no folder
            for (int i = 0; i < 4; ++i)
                m.addFolderButton()->click();
            QCOMPARE(m.folderList()->count(), 4);
            QCOMPARE(m.currentSiteFolder(), site + QStringLiteral("/news/archive"));
            QCOMPARE(items(m.fileList()), QStringList{"2022.html"});
            m.folderList()->setCurrentRow(2);
            QCOMPARE(items(m.fileList()), (QStringList{"a & b.html", "cart.html"}));
            m.addressEdit()->setText(QStringLiteral("http://www.example.com/"));
            m.createButton()->click();
            m.saveButton()->click();
            QCOMPARE(m.savedEdit()->text(), QStringLiteral("map.xml; map.html; google_map.xml.gz"));
        }));
        w->runCommand(QStringLiteral("SitemapGenerator1"));
        QCOMPARE(p.messages(), QStringList{});
        // Each folder choice starts where the last one ended.
        QCOMPARE(p.asked.at(1).request.folder, QString());
        QCOMPARE(p.asked.at(2).request.folder, site);
        QCOMPARE(p.asked.at(4).request.folder, site + QStringLiteral("/shop"));
        const QString fixture = QStringLiteral(TW_FIXTURES "/sitemap-subfolders/");
        QCOMPARE(readAll(site + QStringLiteral("/map.xml")),
                 readAll(fixture + QStringLiteral("expected.xml")));
        QCOMPARE(readAll(site + QStringLiteral("/map.html")),
                 readAll(fixture + QStringLiteral("expected.html")));
        QByteArray name;
        QCOMPARE(gunzip(readAll(site + QStringLiteral("/google_map.xml.gz")), &name),
                 readAll(fixture + QStringLiteral("expected.xml")));
        QCOMPARE(name, QByteArray("map.xml"));
    }

    void removedEntriesStayOut() {
        QTemporaryDir tmp;
        const QString site = copySite(QStringLiteral("sitemap-subfolders"), tmp);
        ScriptedWindowPrompts p;
        auto w = mainWindow(p);
        w->documentPath = site + QStringLiteral("/index.html");
        p.fileAnswers.enqueue(site + QStringLiteral("/shop"));
        p.messageAnswers << MsgAnswer::No << MsgAnswer::Yes;
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            SitemapWindow& m = asMap(d);
            m.addFolderButton()->click();
            m.fileList()->setCurrentRow(1); // cart.html
            m.removeFileButton()->click();  // No
            QCOMPARE(m.fileList()->count(), 2);
            m.removeFileButton()->click(); // Yes
            QCOMPARE(items(m.fileList()), QStringList{"a & b.html"});
            m.folderList()->setCurrentRow(0);
            m.folderList()->setCurrentRow(1);
            QCOMPARE(items(m.fileList()), QStringList{"a & b.html"});
            m.addressEdit()->setText(QStringLiteral("www.example.com"));
            m.createButton()->click();
            const QString xml = m.xmlEdit()->toPlainText();
            QVERIFY(xml.contains(QStringLiteral("shop/a%20&amp;%20b.html")));
            QVERIFY(!xml.contains(QStringLiteral("cart.html")));
            QVERIFY(!m.htmlEdit()->toPlainText().contains(QStringLiteral("cart.html")));
            // Removing the root folder shows the next one, which becomes the root.
            m.folderList()->setCurrentRow(0);
            m.removeFolderButton()->click();
            QCOMPARE(m.folderList()->count(), 1);
            QCOMPARE(m.folderList()->currentRow(), 0);
            QCOMPARE(items(m.fileList()), QStringList{"a & b.html"});
            m.removeFolderButton()->click();
            QCOMPARE(m.folderList()->count(), 0);
            QCOMPARE(m.fileList()->count(), 0);
        }));
        w->runCommand(QStringLiteral("SitemapGenerator1"));
        QCOMPARE(p.messages(), (QStringList{"Delete selected file?", "Delete selected file?"}));
        QCOMPARE(p.asked.at(2).buttons, MsgButtons::YesNo);
        QVERIFY(QFile::exists(site + QStringLiteral("/shop/cart.html"))); // only the entry went
    }

    // Keyboard only: Delete in a list asks and removes as the button beside it does.
    void deleteKeyInTheLists() {
        QTemporaryDir tmp;
        const QString site = copySite(QStringLiteral("sitemap-subfolders"), tmp);
        ScriptedWindowPrompts p;
        auto w = mainWindow(p);
        w->documentPath = site + QStringLiteral("/shop/cart.html");
        p.messageAnswers << MsgAnswer::Yes;
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            SitemapWindow& m = asMap(d);
            QCOMPARE(items(m.fileList()), (QStringList{"a & b.html", "cart.html"}));
            m.fileList()->setCurrentRow(0);
            QTest::keyClick(m.fileList(), Qt::Key_Delete);
            QCOMPARE(items(m.fileList()), QStringList{"cart.html"});
            QTest::keyClick(m.folderList(), Qt::Key_Delete);
            QCOMPARE(m.folderList()->count(), 0);
            QCOMPARE(m.fileList()->count(), 0);
        }));
        w->runCommand(QStringLiteral("SitemapGenerator1"));
        QCOMPARE(p.messages(), QStringList{"Delete selected file?"});
    }

    void createSaveAndClearWithNothingToDo() {
        QTemporaryDir tmp;
        const QString site = copySite(QStringLiteral("sitemap-www"), tmp);
        ScriptedWindowPrompts p;
        auto w = mainWindow(p);
        w->documentPath = site + QStringLiteral("/index.html");
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            SitemapWindow& m = asMap(d);
            m.createButton()->click(); // no address
            QVERIFY(m.xmlEdit()->toPlainText().isEmpty());
            QVERIFY(m.htmlEdit()->toPlainText().isEmpty());
            m.saveButton()->click(); // empty XML memo: no save dialog
            m.addressEdit()->setText(QStringLiteral("www.example.com"));
            m.createButton()->click();
            QVERIFY(!m.xmlEdit()->toPlainText().isEmpty());
            m.clearButton()->click();
            QCOMPARE(m.folderList()->count(), 0);
            QCOMPARE(m.fileList()->count(), 0);
            QVERIFY(m.xmlEdit()->toPlainText().isEmpty());
            QVERIFY(!m.htmlEdit()->toPlainText().isEmpty()); // the HTML memo keeps its text
            QVERIFY(m.addressEdit()->text().isEmpty());
            m.createButton()->click(); // nothing listed any more
        }));
        w->runCommand(QStringLiteral("SitemapGenerator1"));
        QCOMPARE(p.messages(),
                 (QStringList{"No Url specified or blank file list", "No Url specified or blank file list"}));
        QCOMPARE(p.asked.at(1).kind, MsgKind::Error);
        QCOMPARE(p.asked.at(1).caption, QStringLiteral("Sitemap Generator"));
        QVERIFY(!QFile::exists(site + QStringLiteral("/sitemap.xml")));
    }

    void gzipFailureKeepsTheOtherFiles() {
        QTemporaryDir tmp;
        const QString site = copySite(QStringLiteral("sitemap-www"), tmp);
        QVERIFY(QDir().mkdir(site + QStringLiteral("/google_sitemap.xml.gz"))); // cannot be replaced
        ScriptedWindowPrompts p;
        auto w = mainWindow(p);
        w->documentPath = site + QStringLiteral("/index.html");
        w->settings.ownWebSite = QStringLiteral("www.example.com");
        p.fileAnswers.enqueue(site + QStringLiteral("/sitemap.xml"));
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            SitemapWindow& m = asMap(d);
            m.createButton()->click();
            m.saveButton()->click();
            QCOMPARE(m.savedEdit()->text(), QStringLiteral("sitemap.xml; sitemap.html"));
        }));
        w->runCommand(QStringLiteral("SitemapGenerator1"));
        QCOMPARE(p.messages(), QStringList{"Error creating GZIP archive!"});
        QVERIFY(readAll(site + QStringLiteral("/sitemap.xml")).startsWith("<?xml"));
        QVERIFY(readAll(site + QStringLiteral("/sitemap.html")).startsWith("<!doctype"));
    }

    void unwritableFolderIsReported() {
        QTemporaryDir tmp;
        const QString site = copySite(QStringLiteral("sitemap-www"), tmp);
        ScriptedWindowPrompts p;
        auto w = mainWindow(p);
        w->documentPath = site + QStringLiteral("/index.html");
        w->settings.ownWebSite = QStringLiteral("www.example.com");
        const QString target = tmp.filePath(QStringLiteral("no/such/folder/sitemap.xml"));
        p.fileAnswers.enqueue(target);
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            SitemapWindow& m = asMap(d);
            m.createButton()->click();
            m.saveButton()->click();
            QVERIFY(m.savedEdit()->text().isEmpty());
        }));
        w->runCommand(QStringLiteral("SitemapGenerator1"));
        QCOMPARE(p.messages(), QStringList{QStringLiteral("Cannot save file:") + target + "\n\n" +
                                           QString::fromLocal8Bit(std::strerror(ENOENT))});
        QCOMPARE(p.asked.last().kind, MsgKind::Error);
    }

    void pingGoesToTheBrowser_data() {
        QTest::addColumn<int>("choice"); // -1: the choice is cancelled
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("sitemap");
        QTest::newRow("sitemap.xml") << 1 << true << "http://www.example.com/sitemap.xml";
        QTest::newRow("gzip copy, not confirmed")
            << 0 << false << "http://www.example.com/google_sitemap.xml.gz";
        QTest::newRow("choice cancelled") << -1 << false << "";
    }

    void pingGoesToTheBrowser() {
        QFETCH(int, choice);
        QFETCH(bool, confirmed);
        QFETCH(QString, sitemap);
        ScriptedWindowPrompts p;
        auto w = mainWindow(p);
        RecordingLauncher launcher;
        w->settings.ownWebSite = QStringLiteral("www.example.com");
        p.messageAnswers << (confirmed ? MsgAnswer::Yes : MsgAnswer::No);
        p.dialogAnswers.enqueue(working([&](QDialog& d) { asMap(d).pingButton()->click(); }));
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            auto& sel = static_cast<SitemapChoiceDialog&>(d);
            if (choice < 0) {
                sel.cancelButton()->click();
            } else {
                (choice == 1 ? sel.xmlRadio() : sel.gzipRadio())->click();
                sel.okButton()->click();
            }
        }));
        w->runCommand(QStringLiteral("SitemapGenerator1"));
        if (choice < 0) {
            QCOMPARE(p.messages(), QStringList{});
            QVERIFY(launcher.opened.isEmpty());
            return;
        }
        QCOMPARE(p.messages(),
                 QStringList{QStringLiteral("Register  ") + sitemap + QStringLiteral(" with Google?")});
        QCOMPARE(p.asked.last().buttons, MsgButtons::YesNo);
        if (!confirmed) {
            QVERIFY(launcher.opened.isEmpty());
            return;
        }
        QCOMPARE(launcher.opened.size(), 1);
        const QUrl ping = launcher.opened.first();
        QCOMPARE(ping.host(), QStringLiteral(TW_SEARCH_HOST));
        QCOMPARE(ping.path(), QStringLiteral("/webmasters/sitemaps/ping"));
        QCOMPARE(QUrlQuery(ping).queryItemValue(QStringLiteral("sitemap"), QUrl::FullyDecoded), sitemap);
    }

    void uploadStartsTheClientAndShowsTheFolder() {
        QTemporaryDir tmp;
        const QString site = copySite(QStringLiteral("sitemap-www"), tmp);
        ScriptedWindowPrompts p;
        auto w = mainWindow(p);
        RecordingLauncher launcher;
        w->documentPath = site + QStringLiteral("/index.html");
        w->settings.ftpServer = QStringLiteral(" ftp.example.com ");
        w->settings.ftpUser = QStringLiteral("anna");
        w->settings.ftpPassword = QStringLiteral("a:b@c");
        w->settings.ftpLoginMode = QStringLiteral("UserLogin");
        w->settings.ftpClient = QStringLiteral("filezilla");
        p.dialogAnswers.enqueue(working([&](QDialog& d) { asMap(d).uploadButton()->click(); }));
        w->runCommand(QStringLiteral("SitemapGenerator1"));
        QCOMPARE(p.messages(), QStringList{});
        QCOMPARE(launcher.started.size(), 1);
        QCOMPARE(launcher.started.first().program, QStringLiteral("filezilla"));
        QCOMPARE(launcher.started.first().arguments, QStringList{"ftp://anna:a%3Ab%40c@ftp.example.com"});
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl::fromLocalFile(site)});
    }

    void addressPicker() {
        ScriptedWindowPrompts p;
        auto w = mainWindow(p);
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            asMap(d).pickAddressButton()->click(); // no list and nothing typed
        }));
        w->runCommand(QStringLiteral("SitemapGenerator1"));
        QCOMPARE(p.messages(), QStringList{"No data(settings) specified. Enter url into text field."});

        QFile list(m_data.filePath(QStringLiteral("siteurls.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("www.first.example\r\n  http://second.example/  \r\n");
        list.close();
        p.clear();
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            SitemapWindow& m = asMap(d);
            m.pickAddressButton()->click(); // Ok on the second line
            QCOMPARE(m.addressEdit()->text(), QStringLiteral("http://second.example/"));
            m.pickAddressButton()->click(); // cancelled
            QCOMPARE(m.addressEdit()->text(), QStringLiteral("http://second.example/"));
            m.pickAddressButton()->click(); // Enter in the list takes the first line, selected on show
            QCOMPARE(m.addressEdit()->text(), QStringLiteral("www.first.example"));
        }));
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            auto& u = static_cast<AddressPickerDialog&>(d);
            QCOMPARE(items(u.addressList()),
                     (QStringList{"www.first.example", "  http://second.example/  "}));
            QCOMPARE(u.addressList()->currentRow(), 0);
            u.addressList()->setCurrentRow(1);
            u.okButton()->click();
        }));
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            auto& u = static_cast<AddressPickerDialog&>(d);
            u.cancelButton()->click();
            QVERIFY(u.chosenAddress().isEmpty());
        }));
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            auto& u = static_cast<AddressPickerDialog&>(d);
            QTest::keyClick(u.addressList(), Qt::Key_Return);
        }));
        w->runCommand(QStringLiteral("SitemapGenerator1"));
        QVERIFY(p.dialogAnswers.isEmpty());
        QCOMPARE(p.messages(), QStringList{});
    }

    void germanTexts() {
        ScriptedWindowPrompts p;
        auto w = mainWindow(p, 0);
        AddressPickerDialog* picker = nullptr;
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            SitemapWindow& m = asMap(d);
            QCOMPARE(m.windowTitle(), QStringLiteral("Offline Sitemap Generator"));
            QCOMPARE(m.addressLabel()->text(), QStringLiteral("Url der Webseite"));
            QCOMPARE(m.foldersLabel()->text(), QStringLiteral("Lokale Ordner"));
            QCOMPARE(m.filesLabel()->text(), QStringLiteral("Lokale Dateien"));
            QCOMPARE(m.savedLabel()->text(), QStringLiteral("Gespeichert:"));
            QCOMPARE(m.pingButton()->toolTip(), QStringLiteral("Sitemap bei Google anmelden"));
            QCOMPARE(m.clearButton()->toolTip(), QStringLiteral("Neu"));
            picker = m.addressPicker();
            m.addressEdit()->setText(QStringLiteral("www.example.com"));
            m.pingButton()->click();
            m.createButton()->click();
        }));
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            auto& sel = static_cast<SitemapChoiceDialog&>(d);
            QCOMPARE(sel.windowTitle(), QStringLiteral("Sitemap"));
            QCOMPARE(sel.fileGroup()->title(), QStringLiteral("Datei wählen"));
            QCOMPARE(sel.cancelButton()->text(), QStringLiteral("Abbrechen"));
            QCOMPARE(sel.chosenIndex(), 0);
            sel.okButton()->click();
        }));
        p.messageAnswers << MsgAnswer::No;
        w->runCommand(QStringLiteral("SitemapGenerator1"));
        QCOMPARE(p.messages(),
                 (QStringList{"http://www.example.com/google_sitemap.xml.gz bei Google anmelden?",
                              "Keine Url angegeben und/oder Dateiliste leer"}));
        // The address picker of the same run.
        QVERIFY(picker);
        picker->setLanguage(0);
        picker->show();
        QCOMPARE(picker->windowTitle(), QStringLiteral("Auswahl"));
        QCOMPARE(picker->cancelButton()->text(), QStringLiteral("Abbrechen"));
        picker->hide();
        // English again on the next show.
        picker->setLanguage(1);
        picker->show();
        QCOMPARE(picker->windowTitle(), QStringLiteral("Select"));
        picker->hide();
    }

    void helpKey() {
        ScriptedWindowPrompts p;
        auto w = mainWindow(p);
        QList<int> topics;
        w->showHelp = [&](int topic) { topics << topic; };
        p.dialogAnswers.enqueue(working([&](QDialog& d) {
            d.activateWindow();
            if (!QTest::qWaitForWindowActive(&d)) return;
            QTest::keyClick(asMap(d).addressEdit(), Qt::Key_F1);
        }));
        w->runCommand(QStringLiteral("SitemapGenerator1"));
        QCOMPARE(topics, QList<int>{230});
    }

    void ftpCommandFromMenuAndToolbar() {
        ScriptedWindowPrompts p;
        auto w = mainWindow(p);
        RecordingLauncher launcher;
        QCOMPARE(w->action(QStringLiteral("FTP1"))->shortcut(), QKeySequence(Qt::Key_F5));
        QVERIFY(w->action(QStringLiteral("FTP1"))->isEnabled());
        QVERIFY(w->action(QStringLiteral("ToolButtonFtp"))->isEnabled());
        QVERIFY(w->action(QStringLiteral("SitemapGenerator1"))->isEnabled());

        w->runCommand(QStringLiteral("FTP1"));
        QCOMPARE(p.messages(), QStringList{"No FTP connection specified!"});
        QVERIFY(launcher.started.isEmpty());

        w->settings.ftpServer = QStringLiteral("ftp.example.com");
        w->settings.ftpLoginMode = QStringLiteral("Anonymous");
        w->settings.ftpClient.clear();
        w->runCommand(QStringLiteral("ToolButtonFtp"));
        QCOMPARE(w->settings.ftpClient, QStringLiteral("xdg-open"));
        QCOMPARE(launcher.started.size(), 1);
        QCOMPARE(launcher.started.first().program, QStringLiteral("xdg-open"));
        QCOMPARE(launcher.started.first().arguments, QStringList{"ftp://ftp.example.com"});
    }
};

QTEST_MAIN(TestSitemapWindows)
#include "tst_sitemapwindows.moc"
