// The sitemap rules: page files of a folder, addresses of folders below the root, the XML
// sitemap and the HTML site map (as file pairs), the names of a save, the gzip copy and the
// ping address.
#include "editor/sitetools/Gunzip.h"
#include "sitetools/core/SitemapBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing " + path.toUtf8() + ">");
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// 11:43:25 at one hour ahead of UTC: the XML carries 10:43:25Z, the HTML page 11:43:25.
QDateTime runTime() {
    return QDateTime(QDate(2023, 12, 8), QTime(11, 43, 25), QTimeZone(3600));
}

QList<SitemapFolder> foldersOf(const QString& site, const QStringList& relative) {
    QList<SitemapFolder> folders;
    for (const QString& r : relative)
        folders.append({r.isEmpty() ? site : site + QLatin1Char('/') + r, {}});
    return folders;
}

QString memoOf(const QStringList& items) {
    return items.join(QLatin1Char('\n')).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

class TestSitemap : public QObject {
    Q_OBJECT
private slots:
    void filePairs_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("folders");
        // "www" without scheme; the backup copy, the text file and the style sheet are no pages.
        QTest::newRow("www address, one folder") << "sitemap-www"
                                                 << "  www.example.com " << QStringList{""};
        // shop is addressed below the root, not below news; the archive keeps its inner "/";
        // a blank and "&" in a file name are encoded; the typed trailing "/" is not doubled.
        QTest::newRow("root and folders below it")
            << "sitemap-subfolders"
            << "http://www.example.com/" << QStringList{"", "news", "shop", "news/archive"};
    }

    void filePairs() {
        QFETCH(QString, fixture);
        QFETCH(QString, typed);
        QFETCH(QStringList, folders);
        const QString dir = QStringLiteral(TW_FIXTURES "/") + fixture;
        const QList<SitemapFolder> listed = foldersOf(dir + QStringLiteral("/site"), folders);
        const std::optional<QStringList> xml = buildXmlSitemap(typed, listed, runTime());
        QVERIFY(xml.has_value());
        QCOMPARE(QString::fromUtf8(sitemapFileBytes(memoOf(*xml))),
                 QString::fromUtf8(readAll(dir + QStringLiteral("/expected.xml"))));
        QCOMPARE(QString::fromUtf8(sitemapFileBytes(memoOf(buildHtmlSitemap(typed, listed, runTime())))),
                 QString::fromUtf8(readAll(dir + QStringLiteral("/expected.html"))));
        // Nothing of the site was deleted on the way.
        if (fixture == QLatin1String("sitemap-www"))
            QVERIFY(QFile::exists(dir + QStringLiteral("/site/index.bak.htm")));
    }

    void addressAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("loc");
        QTest::addColumn<QString>("home");
        QTest::newRow("www in capitals") << "WWW.Example.com"
                                         << "http://WWW.Example.com/a.htm"
                                         << "<h3><a href=\"http://WWW.Example.com\">WWW.Example.com</a></h3>";
        QTest::newRow("no www, no scheme") << "example.org/site"
                                           << "example.org/site/a.htm"
                                           << "<h3><a href=\"example.org/site\">example.org/site</a></h3>";
        QTest::newRow("https kept") << "https://example.org"
                                    << "https://example.org/a.htm"
                                    << "<h3><a href=\"https://example.org\">https://example.org</a></h3>";
        QTest::newRow("markup in the address") << "www.x.com/?a=1&b=\"2\""
                                               << "http://www.x.com/?a=1&amp;b=&quot;2&quot;/a.htm"
                                               << "<h3><a href=\"http://www.x.com/?a=1&amp;b=&quot;2&quot;\">"
                                                  "www.x.com/?a=1&amp;b=&quot;2&quot;</a></h3>";
    }

    void addressAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, loc);
        QFETCH(QString, home);
        QTemporaryDir site;
        writeAll(site.filePath(QStringLiteral("a.htm")), "a");
        const QList<SitemapFolder> folders{{site.path(), {}}};
        const QStringList xml = buildXmlSitemap(typed, folders, runTime()).value();
        QCOMPARE(xml.size(), 3);
        QVERIFY2(xml[1].contains(QStringLiteral("<loc>") + loc + QStringLiteral("</loc>")),
                 qPrintable(xml[1]));
        QVERIFY2(buildHtmlSitemap(typed, folders, runTime()).first().contains(home), qPrintable(home));
    }

    void nothingToMap_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withPage");
        QTest::newRow("blank address") << "   " << true;
        QTest::newRow("no page in the folder") << "www.example.com" << false;
    }

    void nothingToMap() {
        QFETCH(QString, typed);
        QFETCH(bool, withPage);
        QTemporaryDir site;
        writeAll(site.filePath(QStringLiteral("readme.txt")), "x");
        if (withPage) writeAll(site.filePath(QStringLiteral("index.html")), "x");
        QVERIFY(!buildXmlSitemap(typed, {{site.path(), {}}}, runTime()).has_value());
        QVERIFY(!buildXmlSitemap(QStringLiteral("www.example.com"), {}, runTime()).has_value());
    }

    void pageFiles() {
        QTemporaryDir site;
        for (const char* n : {"b.HTM", "a.html", "c.Xml", "d.phtml", "index.bak.htm", "old.BAK.html", "x.txt",
                              "y.html~", ".hidden.html"})
            writeAll(site.filePath(QLatin1String(n)), "x");
        QVERIFY(QDir().mkdir(site.filePath(QStringLiteral("folder.html"))));
        QCOMPARE(sitemapPageFiles(site.path()), (QStringList{"a.html", "b.HTM", "c.Xml", "d.phtml"}));
        QCOMPARE(sitemapPageFiles(site.path(), {QStringLiteral("b.HTM")}),
                 (QStringList{"a.html", "c.Xml", "d.phtml"}));
        // Backup copies are left out of the list but stay on the disk.
        QVERIFY(QFile::exists(site.filePath(QStringLiteral("index.bak.htm"))));
        QVERIFY(QFile::exists(site.filePath(QStringLiteral("old.BAK.html"))));
    }

    // A name the file system holds as bytes that are not UTF-8 is listed too: its address
    // carries the bytes percent-encoded one by one, and the lists show each stray byte as
    // "%" and two hex digits.
    void namesThatAreNotUtf8() {
        QTemporaryDir site;
        const QByteArray folder = QFile::encodeName(site.path()) + '/';
        for (const QByteArray& name : {QByteArray("caf\xE9.html"), QByteArray("ok.html"),
                                       QByteArray("\xC3\xBC\xFF.htm"), QByteArray("\xC3\xBC.htm")}) {
            const int fd = ::open((folder + name).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY2(fd >= 0, name.constData());
            ::close(fd);
        }
        const QStringList names{QStringLiteral("caf%E9.html"), QStringLiteral("ok.html"),
                                QString::fromUtf8("ü%FF.htm"), QString::fromUtf8("ü.htm")};
        QCOMPARE(sitemapPageFiles(site.path()), names);
        QCOMPARE(sitemapPageFiles(site.path(), {QStringLiteral("caf%E9.html")}), names.mid(1));

        const std::optional<QStringList> xml =
            buildXmlSitemap(QStringLiteral("www.example.com"), {{site.path(), {}}}, runTime());
        QVERIFY(xml.has_value());
        const QString text = memoOf(*xml);
        for (const char* loc :
             {"<loc>http://www.example.com/caf%E9.html</loc>", "<loc>http://www.example.com/ok.html</loc>",
              "<loc>http://www.example.com/%C3%BC%FF.htm</loc>",
              "<loc>http://www.example.com/%C3%BC.htm</loc>"})
            QVERIFY2(text.contains(QLatin1String(loc)), loc);
        const QString html =
            memoOf(buildHtmlSitemap(QStringLiteral("www.example.com"), {{site.path(), {}}}, runTime()));
        QVERIFY(
            html.contains(QStringLiteral("<a href=\"http://www.example.com/caf%E9.html\">caf%E9.html</a>")));
        QVERIFY(html.contains(
            QString::fromUtf8("<a href=\"http://www.example.com/%C3%BC%FF.htm\">ü%FF.htm</a>")));
        // The folder listing of the temporary folder cannot see these names to remove them.
        for (const QByteArray& name : {QByteArray("caf\xE9.html"), QByteArray("\xC3\xBC\xFF.htm")})
            QCOMPARE(::unlink((folder + name).constData()), 0);
    }

    // The folders are read straight from the file system; the list is the one the folder
    // listing of the file dialogs gives: by name in lower case, hidden files, folders, broken
    // links and other files left out, links to pages kept.
    void pageFilesInTheOrderOfTheFolderListing() {
        QTemporaryDir site;
        const QStringList names{"B.html",
                                "a.HTML",
                                "_x.htm",
                                "Z.xml",
                                "[q].phtml",
                                "10.html",
                                "9.html",
                                QString::fromUtf8("Ärger.html"),
                                QString::fromUtf8("ärmel.htm"),
                                "e.Html",
                                "notes.txt",
                                "page.html.txt",
                                ".hidden.html"};
        for (const QString& n : names)
            writeAll(site.filePath(n), "x");
        QVERIFY(QDir().mkdir(site.filePath(QStringLiteral("sub.html"))));
        QVERIFY(
            QFile::link(site.filePath(QStringLiteral("B.html")), site.filePath(QStringLiteral("link.html"))));
        QVERIFY(QFile::link(site.filePath(QStringLiteral("sub.html")),
                            site.filePath(QStringLiteral("dirlink.html"))));
        QVERIFY(
            QFile::link(site.filePath(QStringLiteral("gone")), site.filePath(QStringLiteral("broken.html"))));
        const QStringList listed = QDir(site.path())
                                       .entryList({QStringLiteral("*.html"), QStringLiteral("*.htm"),
                                                   QStringLiteral("*.xml"), QStringLiteral("*.phtml")},
                                                  QDir::Files, QDir::Name | QDir::IgnoreCase);
        QCOMPARE(listed.size(), 11);
        QCOMPARE(sitemapPageFiles(site.path()), listed);
    }

    // The file bytes of the items are those of the memo text the window shows for them.
    void fileBytesOfItems_data() {
        QTest::addColumn<QStringList>("items");
        QTest::newRow("lines of items") << QStringList{"<a>\r\n<b>", "<c>", "</a>"};
        QTest::newRow("CR at an item's end") << QStringList{"a\r", "b\r\r", "\r"};
        QTest::newRow("two CRs before a line break") << QStringList{"b\r\r\nc", "\r\r\r\n"};
        QTest::newRow("lone CR and LF") << QStringList{"a\rb\nc", "\r\n\r\n", "\n"};
        QTest::newRow("empty items") << QStringList{"", "", ""};
        QTest::newRow("no item") << QStringList{};
        QTest::newRow("letters outside ASCII")
            << QStringList{QString::fromUtf8("für\r\nÄ"), QString::fromUtf8("😀")};
    }
    void fileBytesOfItems() {
        QFETCH(QStringList, items);
        const QString memo = sitemapEditText(items);
        QCOMPARE(memo, memoOf(items));
        // Each CR LF of the memo text is one line end, every line ends in CR LF.
        QByteArray expected;
        for (const QString& line :
             QString(memo).replace(QLatin1String("\r\n"), QLatin1String("\n")).split('\n'))
            expected += line.toUtf8() + "\r\n";
        QCOMPARE(sitemapFileBytes(memo), expected);
        QCOMPARE(sitemapFileBytes(items), expected);
    }

    // Create reads the folders once for both maps; they are those the two builders give.
    void bothMapsAtOnce() {
        QTemporaryDir site;
        writeAll(site.filePath(QStringLiteral("index.html")), "x");
        QVERIFY(QDir().mkdir(site.filePath(QStringLiteral("news"))));
        writeAll(site.filePath(QStringLiteral("news/a b.htm")), "x");
        const QList<SitemapFolder> folders = foldersOf(site.path(), {QString(), QStringLiteral("news")});
        const Sitemaps maps = buildSitemaps(QStringLiteral("www.example.com"), folders, runTime());
        QCOMPARE(maps.xml, buildXmlSitemap(QStringLiteral("www.example.com"), folders, runTime()));
        QCOMPARE(maps.html, buildHtmlSitemap(QStringLiteral("www.example.com"), folders, runTime()));
        const Sitemaps none = buildSitemaps(QString(), folders, runTime());
        QVERIFY(!none.xml.has_value());
        QVERIFY(none.html.isEmpty());
    }

    // The command line's files are made without the items, to the byte as the items give them:
    // names with markup characters, blanks, "%", letters outside ASCII and bytes that are not
    // UTF-8, in the root and in a folder below it.
    void filesAsTheItemsGiveThem_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("plain address") << "https://www.example.org/";
        QTest::newRow("address with markup characters and no slash") << "www.ex&ample.org/a'b";
    }
    void filesAsTheItemsGiveThem() {
        QFETCH(QString, typed);
        QTemporaryDir site;
        QVERIFY(QDir().mkdir(site.filePath(QStringLiteral("news & more"))));
        const QByteArray root = QFile::encodeName(site.path()) + '/';
        for (const QByteArray& name :
             {QByteArray("index.html"), QByteArray("a&b's <c>.htm"), QByteArray("100%.html"),
              QByteArray("\xC3\xBC ber.html"), QByteArray("caf\xE9.html"), QByteArray("news & more/Z~x.XML"),
              QByteArray("news & more/q\"uote.phtml")}) {
            const int fd = ::open((root + name).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY2(fd >= 0, name.constData());
            ::close(fd);
        }
        const QList<SitemapFolder> folders =
            foldersOf(site.path(), {QString(), QStringLiteral("news & more")});
        const Sitemaps maps = buildSitemaps(typed, folders, runTime());
        const SitemapFiles files = buildSitemapFiles(typed, folders, runTime(), true);
        QVERIFY(files.xml.has_value());
        QCOMPARE(*files.xml, sitemapFileBytes(*maps.xml));
        QCOMPARE(files.html, sitemapFileBytes(maps.html));
        QVERIFY(buildSitemapFiles(typed, folders, runTime(), false).html.isEmpty());
        QVERIFY(!buildSitemapFiles(QString(), folders, runTime(), true).xml.has_value());
    }

    // Names whose text is not their bytes, or that hold line breaks, still give the HTML file
    // the items give: a CR or LF in a file or folder name, a leading byte order mark, a
    // surrogate that is no valid UTF-8; and the gzip copy made beside the maps is the one the
    // XML bytes give.
    void filesOfNamesWithLineBreaks_data() {
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("in the root") << QByteArray();
        QTest::newRow("in a folder with a line break") << QByteArray("line\nfolder");
        QTest::newRow("in a folder ending in CR") << QByteArray("cr\r");
    }
    void filesOfNamesWithLineBreaks() {
        QFETCH(QByteArray, folder);
        QTemporaryDir site;
        QByteArray root = QFile::encodeName(site.path()) + '/';
        if (!folder.isEmpty()) {
            QVERIFY(::mkdir((root + folder).constData(), 0755) == 0);
            root += folder + '/';
        }
        for (const QByteArray& name :
             {QByteArray("plain.html"), QByteArray("two\nlines.html"), QByteArray("cr\rlf.htm"),
              QByteArray("crlf\r\n.html"), QByteArray("ends in\r.html"),
              QByteArray("\xEF\xBB\xBF"
                         "bom.html"),
              QByteArray("\xED\xA0\x80"
                         "half.html"),
              QByteArray("&\n<b>.xml")}) {
            const int fd = ::open((root + name).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY2(fd >= 0, name.constData());
            ::close(fd);
        }
        QList<SitemapFolder> folders = foldersOf(site.path(), {QString()});
        if (!folder.isEmpty())
            folders << SitemapFolder{site.path() + QLatin1Char('/') + QFile::decodeName(folder), {}};
        const QString typed = QStringLiteral("https://www.example.org/");
        const Sitemaps maps = buildSitemaps(typed, folders, runTime());
        SitemapFiles files = buildSitemapFiles(typed, folders, runTime(), true, QStringLiteral("s.xml"));
        QVERIFY(files.xml.has_value());
        QCOMPARE(*files.xml, sitemapFileBytes(*maps.xml));
        QCOMPARE(files.html, sitemapFileBytes(maps.html));
        QVERIFY(files.gzip.valid());
        const GzipCopy gzip = files.gzip.get();
        QCOMPARE(gzip.bytes, gzipSitemapBytes(*files.xml, QStringLiteral("s.xml"), 0));
        QVERIFY(gzip.error.isEmpty());
    }

    // The gzip copy is compressed from pieces of the XML while the XML is still being made;
    // on a site whose XML takes several pieces it is the same to the byte as the copy of the
    // whole XML.
    void gzipOfABigSiteInPieces() {
        QTemporaryDir site;
        const QByteArray root = QFile::encodeName(site.path()) + '/';
        for (int i = 0; i < 6000; ++i) {
            const QByteArray name =
                "page-" + QByteArray::number(i).rightJustified(5, '0') + "-with-a-longer-name.html";
            const int fd = ::open((root + name).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY2(fd >= 0, name.constData());
            ::close(fd);
        }
        SitemapFiles files =
            buildSitemapFiles(QStringLiteral("https://www.example.org/"), foldersOf(site.path(), {QString()}),
                              runTime(), false, QStringLiteral("sitemap.xml"));
        QVERIFY(files.xml.has_value());
        QVERIFY(files.xml->size() > 3 * 256 * 1024);
        QVERIFY(files.gzip.valid());
        const GzipCopy gzip = files.gzip.get();
        QVERIFY(gzip.error.isEmpty());
        QCOMPARE(gzip.bytes, gzipSitemapBytes(*files.xml, QStringLiteral("sitemap.xml"), 0));
        QByteArray name;
        QCOMPARE(gunzip(gzip.bytes, &name), *files.xml);
    }

    void relativeFolder_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("rel");
        QTest::newRow("the root itself") << "/w/site"
                                         << "/w/site/"
                                         << "";
        QTest::newRow("one level") << "/w/site"
                                   << "/w/site/shop"
                                   << "shop";
        QTest::newRow("two levels keep the inner slash") << "/w/site"
                                                         << "/w/site/news/2023"
                                                         << "news/2023";
        QTest::newRow("root in other letter case") << "/w/Site"
                                                   << "/w/site/shop"
                                                   << "shop";
        QTest::newRow("a sibling that starts like the root") << "/w/site"
                                                             << "/w/site2/x"
                                                             << "w/site2/x";
        QTest::newRow("the file system root") << "/"
                                              << "/pages"
                                              << "pages";
    }

    void relativeFolder() {
        QFETCH(QString, root);
        QFETCH(QString, folder);
        QFETCH(QString, rel);
        QCOMPARE(siteRelativeFolder(root, folder), rel);
    }

    void saveNames_data() {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("gz");
        QTest::newRow("default") << "sitemap.xml"
                                 << "sitemap.html"
                                 << "google_sitemap.xml.gz";
        QTest::newRow("another name") << "map.xml"
                                      << "map.html"
                                      << "google_map.xml.gz";
        QTest::newRow("extension in capitals") << "Map.XML"
                                               << "Map.html"
                                               << "google_Map.XML.gz";
        QTest::newRow("the extension twice") << "a.xml.xml"
                                             << "a.xml.html"
                                             << "google_a.xml.xml.gz";
        // The HTML map must not overwrite the XML file.
        QTest::newRow("saved as html") << "map.html"
                                       << "map.html.html"
                                       << "google_map.html.gz";
        QTest::newRow("no extension") << "map"
                                      << "map.html"
                                      << "google_map.gz";
    }

    void saveNames() {
        QFETCH(QString, xml);
        QFETCH(QString, html);
        QFETCH(QString, gz);
        QCOMPARE(htmlSitemapName(xml), html);
        QCOMPARE(gzipSitemapName(xml), gz);
    }

    void memoBytes() {
        QCOMPARE(sitemapFileBytes(QStringLiteral("a\nü\r\nb")), QByteArray("a\r\n\xc3\xbc\r\nb\r\n"));
        QCOMPARE(sitemapFileBytes(QStringLiteral("a\n")), QByteArray("a\r\n\r\n"));
    }

    void gzipCopyNamesTheFile() {
        QTemporaryDir dir;
        const QString xml = dir.filePath(QStringLiteral("map.xml"));
        QByteArray content = readAll(QStringLiteral(TW_FIXTURES "/sitemap-subfolders/expected.xml"));
        writeAll(xml, content);
        const QString gz = dir.filePath(QStringLiteral("google_map.xml.gz"));
        writeAll(gz, "an older copy");
        QString error;
        QVERIFY2(gzipSitemap(xml, gz, &error), qPrintable(error));
        const QByteArray packed = readAll(gz);
        QCOMPARE(packed.left(2), QByteArray("\x1f\x8b"));
        QVERIFY(packed.size() < content.size());
        QByteArray name;
        QCOMPARE(gunzip(packed, &name), content);
        QCOMPARE(name, QByteArray("map.xml"));
    }

    // Compressed before the XML file is written, the copy gets the file's time afterwards and
    // is then the same to the byte as one made from the file.
    void gzipMadeAheadEqualsGzipOfTheFile() {
        QTemporaryDir dir;
        const QString xml = dir.filePath(QStringLiteral("sitemap.xml"));
        const QByteArray content = readAll(QStringLiteral(TW_FIXTURES "/sitemap-subfolders/expected.xml"));
        QByteArray ahead = gzipSitemapBytes(content, QStringLiteral("sitemap.xml"), 0);
        writeAll(xml, content);
        {
            QFile f(xml);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::fromSecsSinceEpoch(1'700'000'123),
                                  QFileDevice::FileModificationTime));
        }
        const QString gz = dir.filePath(QStringLiteral("google_sitemap.xml.gz"));
        QVERIFY(gzipSitemap(xml, gz));
        QVERIFY(ahead != readAll(gz));
        setGzipModified(ahead, QFileInfo(xml).lastModified().toSecsSinceEpoch());
        QCOMPARE(ahead, readAll(gz));
    }

    void gzipFailures() {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!gzipSitemap(dir.filePath(QStringLiteral("missing.xml")),
                             dir.filePath(QStringLiteral("x.gz")), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.gz"))));
        const QString xml = dir.filePath(QStringLiteral("s.xml"));
        writeAll(xml, "<urlset/>");
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("taken.gz"))));
        QVERIFY(!gzipSitemap(xml, dir.filePath(QStringLiteral("taken.gz"))));
    }

    void pingAddress_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("sitemap");
        QTest::addColumn<QString>("ping");
        QTest::newRow("www, gzip copy")
            << " www.example.com " << 0 << "http://www.example.com/google_sitemap.xml.gz"
            << "http://search.test/webmasters/sitemaps/ping?sitemap="
               "http%3A%2F%2Fwww.example.com%2Fgoogle_sitemap.xml.gz";
        QTest::newRow("sitemap.xml below a path")
            << "http://example.org/Shop/" << 1 << "http://example.org/Shop/sitemap.xml"
            << "http://search.test/webmasters/sitemaps/"
               "ping?sitemap=http%3A%2F%2Fexample.org%2FShop%2Fsitemap.xml";
        QTest::newRow("characters that would end the query")
            << "example.org/a&b#c" << 1 << "example.org/a&b#c/sitemap.xml"
            << "http://search.test/webmasters/sitemaps/ping?sitemap=example.org%2Fa%26b%23c%2Fsitemap.xml";
    }

    void pingAddress() {
        QFETCH(QString, typed);
        QFETCH(int, choice);
        QFETCH(QString, sitemap);
        QFETCH(QString, ping);
        QCOMPARE(pingSitemapAddress(pingSiteAddress(typed), choice), sitemap);
        QCOMPARE(sitemapPingAddress(QStringLiteral("search.test"), sitemap), ping);
        QVERIFY(pingSiteAddress(QStringLiteral("  ")).isEmpty());
    }

    void rememberedAddresses() {
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("urls.txt"));
        QVERIFY(rememberSiteAddress(list, QStringLiteral(" www.a.example ")));
        QVERIFY(rememberSiteAddress(list, QStringLiteral("www.b.example")));
        QVERIFY(rememberSiteAddress(list, QStringLiteral("WWW.A.example")));
        QVERIFY(rememberSiteAddress(list, QStringLiteral("  ")));
        QCOMPARE(readAll(list), QByteArray("www.a.example\nwww.b.example\n"));
        QVERIFY(!rememberSiteAddress(dir.filePath(QStringLiteral("no/such/folder/urls.txt")),
                                     QStringLiteral("x")));
    }
};

QTEST_GUILESS_MAIN(TestSitemap)
#include "tst_sitemap.moc"
