// The help pages as installed: one for every topic a window opens, in both languages, with a
// title, and with no link that leads nowhere.

#include "shell/HelpPages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

namespace {
// cleanPath folds the ".." steps and leaves no slash at the end, so one is added.
QString programFolder() { return QDir::cleanPath(QStringLiteral(TW_FIXTURES "/../../editor/resources")) + u'/'; }
} // namespace

class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    // Row names read like "de 60" or "en 60", so a failure names both the language and the topic.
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
        // The page name is appended bare, so the folder has to end in a slash already.
        QCOMPARE(path, helpFolder(programFolder(), language) + helpPageName(topic));
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        const QString html = QString::fromUtf8(f.readAll());
        QVERIFY(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
        const auto title = QRegularExpression(QStringLiteral("<title>([^<]+)</title>")).match(html);
        QVERIFY(title.hasMatch());
        // The size is counted in decoded characters, not in bytes.
        QVERIFY(html.size() > 1500); // a page that says something

        static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QUrl link(it.next().captured(1));
            // Links with a scheme such as https are skipped, so the test needs no network.
            if (!link.isRelative()) continue;
            // A link such as "#top" has an empty path and means the page itself; other paths count
            // from the language's folder.
            const QString target = link.path().isEmpty() ? path : QDir(helpFolder(programFolder(), language)).filePath(link.path());
            QVERIFY2(QFile::exists(target), qPrintable(path + " links to " + link.toString()));
            if (link.hasFragment()) {
                QFile t(target);
                QVERIFY(t.open(QIODevice::ReadOnly));
                // The search is for the literal text id="...", so an anchor written with single
                // quotes would not be found.
                QVERIFY2(t.readAll().contains("id=\"" + link.fragment().toUtf8() + "\""),
                         qPrintable(path + " links to " + link.toString()));
            }
        }
    }

    void topicsTheWindowsOpen() {
        // The list is spelled out, so adding or dropping a topic means changing it here too. An
        // unknown topic such as 12345 falls back to the index page.
        QCOMPARE(helpTopics(), (QList<int>{0, 60, 90, 140, 150, 200, 210, 220, 230}));
        QCOMPARE(helpPageName(12345), QStringLiteral("index.html"));
    }
};

QTEST_GUILESS_MAIN(TestHelpPages)
#include "tst_helppages.moc"
