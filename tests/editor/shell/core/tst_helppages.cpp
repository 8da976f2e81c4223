// The help pages as installed: one for every topic a window opens, in both languages, with a
// title, and with no link that leads nowhere.

#include "shell/core/HelpPages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

namespace {
QString programFolder() { return QDir::cleanPath(QStringLiteral(TW_FIXTURES "/../../editor/resources")) + u'/'; }
} // namespace

class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    void everyTopicHasItsPage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("topic");
        for (int language : {0, 1})
            for (int topic : helpTopics())
                QTest::addRow("%s %d", language == 0 ? "de" : "en", topic) << language << topic;
    }

    void everyTopicHasItsPage() {
        QFETCH(int, language);
        QFETCH(int, topic);
        const QString path = helpPagePath(programFolder(), language, topic);
        QCOMPARE(path, helpFolder(programFolder(), language) + helpPageName(topic));
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        const QString html = QString::fromUtf8(f.readAll());
        QVERIFY(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
        const auto title = QRegularExpression(QStringLiteral("<title>([^<]+)</title>")).match(html);
        QVERIFY(title.hasMatch());
        QVERIFY(html.size() > 1500); // a page that says something

        static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QUrl link(it.next().captured(1));
            if (!link.isRelative()) continue;
            const QString target = link.path().isEmpty() ? path : QDir(helpFolder(programFolder(), language)).filePath(link.path());
            QVERIFY2(QFile::exists(target), qPrintable(path + " links to " + link.toString()));
            if (link.hasFragment()) {
                QFile t(target);
                QVERIFY(t.open(QIODevice::ReadOnly));
                QVERIFY2(t.readAll().contains("id=\"" + link.fragment().toUtf8() + "\""),
                         qPrintable(path + " links to " + link.toString()));
            }
        }
    }

    // The help is found from the program's folder whatever the prefix: share/tagwright beside
    // bin/ when installed, the program's own folder in the build tree.
    void helpIsFoundBesideTheProgramsFolder_data() {
        QTest::addColumn<QString>("program"); // below the temporary folder
        QTest::addColumn<QString>("help");    // where the help folder is made
        QTest::addColumn<QString>("data");    // the data folder expected
        QTest::newRow("/usr") << u"usr/bin"_qs << u"usr/share/tagwright/help"_qs << u"usr/share/tagwright/"_qs;
        QTest::newRow("/usr/local") << u"usr/local/bin"_qs << u"usr/local/share/tagwright/help"_qs
                                    << u"usr/local/share/tagwright/"_qs;
        QTest::newRow("build tree") << u"build"_qs << u"build/help"_qs << u"build/"_qs;
        QTest::newRow("nothing installed") << u"opt/bin"_qs << QString() << u"opt/bin/"_qs;
    }
    void helpIsFoundBesideTheProgramsFolder() {
        QFETCH(QString, program);
        QFETCH(QString, help);
        QFETCH(QString, data);
        QTemporaryDir tmp;
        QVERIFY(QDir().mkpath(tmp.filePath(program)));
        if (!help.isEmpty()) QVERIFY(QDir().mkpath(tmp.filePath(help) + u"/en"_qs));
        const QString folder = programDataFolder(tmp.filePath(program));
        QCOMPARE(folder, tmp.filePath(data));
        if (!help.isEmpty()) QCOMPARE(helpFolder(tmp.filePath(program), 1), tmp.filePath(help) + u"/en/"_qs);
    }

    // A page the language lacks is shown from the other language's folder, and where neither
    // has it, the language's own start page.
    void aMissingPageComesFromTheOtherLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("pages"); // the pages there are, below help/
        QTest::addColumn<QString>("shown");
        const QStringList both{u"de/index.html"_qs, u"en/index.html"_qs};
        QTest::newRow("German has it")
            << 0 << both + QStringList{u"de/editor.html"_qs, u"en/editor.html"_qs} << u"de/editor.html"_qs;
        QTest::newRow("only in English")
            << 0 << both + QStringList{u"en/editor.html"_qs} << u"en/editor.html"_qs;
        QTest::newRow("only in German")
            << 1 << both + QStringList{u"de/editor.html"_qs} << u"de/editor.html"_qs;
        QTest::newRow("in neither") << 1 << both << u"en/index.html"_qs;
    }
    void aMissingPageComesFromTheOtherLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, pages);
        QFETCH(QString, shown);
        QTemporaryDir tmp;
        for (const QString& page : pages) {
            const QString path = tmp.filePath(u"build/help/"_qs + page);
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(helpPagePath(tmp.filePath(u"build"_qs), language, 60),
                 tmp.filePath(u"build/help/"_qs + shown));
    }

    void topicsTheWindowsOpen() {
        QCOMPARE(helpTopics(), (QList<int>{0, 60, 90, 140, 150, 200, 210, 220, 230}));
        QCOMPARE(helpPageName(12345), QStringLiteral("index.html"));
    }
};

QTEST_GUILESS_MAIN(TestHelpPages)
#include "tst_helppages.moc"
