// The search-engine check's measures and rating, and reaching a site over TCP (only servers on
// this machine are asked).
#include "checks/core/SeoCheck.h"
#include "checks/ui/SiteReachUi.h"

#include <QTcpServer>
#include <QTest>

namespace {

// Puts head and body on lines of their own with CR LF between them, so measures taken from such a
// page also have to cope with line breaks next to the tags. Both parts go in unescaped, which lets
// a row pass broken markup.
QString page(const QString& head, const QString& body) {
    return QStringLiteral("<html>\r\n<head>\r\n") + head + QStringLiteral("\r\n</head>\r\n<body>\r\n") +
           body + QStringLiteral("\r\n</body>\r\n</html>");
}

// Gives n different words, w0 to w(n-1), with single blanks between them and none at the ends, so
// the expected word count is exactly n.
QString words(int n) {
    QStringList w;
    for (int i = 0; i < n; ++i)
        w << QStringLiteral("w%1").arg(i);
    return w.join(QLatin1Char(' '));
}

} // namespace

// Checks the functions behind the search-engine rating one by one: measurePage() turns page text,
// keyword and site address into SeoMeasures, seoItemCount() adds these up to a number of items,
// and rateSeoScore() turns that number into score, bar class and text. Most of the tests are
// tables, where a _data function fills the rows for the test of the same name. The last two open
// ports on the loopback address and need no outside network.
class TestSeoCheck : public QObject {
    Q_OBJECT

private slots:
    void titleLength_data() {
        QTest::addColumn<QString>("head");
        QTest::addColumn<int>("measure");
        QTest::addColumn<bool>("ok");
        // The measure is the title length plus 7, the length of the opening tag: 23 + 7 = 30. The
        // rows on both sides of each limit fix the passing range at measures 30 to 66, that is
        // titles of 23 to 59 characters.
        QTest::newRow("23 characters pass and show 30")
            << "<title>" + QString(23, 'a') + "</title>" << 30 << true;
        QTest::newRow("22 characters fail") << "<title>" + QString(22, 'a') + "</title>" << 29 << false;
        QTest::newRow("59 characters pass") << "<title>" + QString(59, 'a') + "</title>" << 66 << true;
        QTest::newRow("60 characters fail and show 67")
            << "<title>" + QString(60, 'a') + "</title>" << 67 << false;
        QTest::newRow("upper-case tags") << "<TITLE>" + QString(40, 'a') + "</Title>" << 47 << true;
        // Without a title the measure stays 0, not 7, and so fails the lower limit.
        QTest::newRow("no title") << QString("<meta charset=utf-8>") << 0 << false;
    }
    void titleLength() {
        QFETCH(QString, head);
        QFETCH(int, measure);
        QFETCH(bool, ok);
        const SeoMeasures m = measurePage(page(head, "text"), QString(), QString());
        QCOMPARE(m.titleMeasure, measure);
        QCOMPARE(m.titleOk, ok);
    }

    void titleWithoutClosingTag() {
        // A negative measure fails the rule, and the keyword is not found in a title that
        // has no end.
        const SeoMeasures m =
            measurePage("<html><title>Hotel Berlin and more text here", "berlin", QString());
        // The opening tag alone is enough for titleFound; only the measure and the keyword search
        // need the closing tag.
        QVERIFY(m.titleFound);
        QVERIFY(m.titleMeasure < 0);
        QVERIFY(!m.titleOk);
        QVERIFY(!m.titleHasKeyword);
    }

    void wordCount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("ok");
        // The limit is exclusive: a page needs more than 300 words, so 301 is the first count that
        // passes.
        QTest::newRow("300 words fail")
            << page("<title>t</title>", "<p>" + words(300) + "</p>") << 300 << false;
        QTest::newRow("301 words pass")
            << page("<title>t</title>", "<p>" + words(301) + "</p>") << 301 << true;
        QTest::newRow("head words not counted") << page("<title>one two three</title>", "a b") << 2 << false;
        // When there is no body tag the count falls back to the whole text, with the tags
        // themselves left out.
        QTest::newRow("no body: whole page") << QString("<p>a b c</p>") << 3 << false;
        // Four blanks become two and then one, so the longer run adds no empty words and the count
        // is 3.
        QTest::newRow("runs of blanks halved twice") << QString("<body>a  b    c</body>") << 3 << false;
        // CR LF is removed, not turned into a blank: a and b join to "ab", which leaves "ab" and
        // "c", 2 words.
        QTest::newRow("lines glued where CR LF was") << QString("<body>a\r\nb c</body>") << 2 << false;
        QTest::newRow("empty body") << QString("<body> <br> </body>") << 0 << false;
    }
    void wordCount() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(bool, ok);
        const SeoMeasures m = measurePage(text, QString(), QString());
        QCOMPARE(m.wordCount, count);
        QCOMPARE(m.wordsOk, ok);
    }

    void description_data() {
        QTest::addColumn<QString>("head");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("ok");
        const QString v99(99, 'd');
        // The measured length depends on how the tag is closed: it is the content length plus the
        // length of the closing characters minus 3. With the four characters of \" /> that is 99 +
        // 4 - 3 = 100, with the two of \"> it is 99 + 2 - 3 = 98, so the same text passes in one
        // form and fails in the other.
        QTest::newRow("99 characters and \" /> measure 100")
            << "<meta name=\"description\" content=\"" + v99 + "\" />" << true << 100 << true;
        QTest::newRow("99 characters and \"> measure 98")
            << "<meta name=\"description\" content=\"" + v99 + "\">" << true << 98 << false;
        // Upper limit, inclusive: 159 characters measure 160 and pass, while the next row's 160
        // measure 161 and fail.
        QTest::newRow("unquoted name")
            << "<META NAME=description content=\"" + QString(159, 'd') + "\" />" << true << 160 << true;
        QTest::newRow("161 fails") << "<meta name=\"description\" content=\"" + QString(160, 'd') + "\" />"
                                   << true << 161 << false;
        // Another meta tag must not be taken for the description; presence is false and the length
        // stays 0.
        QTest::newRow("none") << QString("<meta name=\"author\" content=\"x\">") << false << 0 << false;
    }
    void description() {
        QFETCH(QString, head);
        QFETCH(bool, present);
        QFETCH(int, length);
        QFETCH(bool, ok);
        const SeoMeasures m = measurePage(page(head, "x"), QString(), QString());
        QCOMPARE(m.descriptionPresent, present);
        QCOMPARE(m.descriptionLength, length);
        QCOMPARE(m.descriptionLengthOk, ok);
    }

    void keywordMeta() {
        QVERIFY(measurePage(page("<meta name=\"keywords\" content=\"a\">", "x"), {}, {}).keywordsPresent);
        // Neither the case of the tag nor quotes around the name matter, and the content may be
        // unquoted too.
        QVERIFY(measurePage(page("<META NAME=keywords content=a>", "x"), {}, {}).keywordsPresent);
        QVERIFY(!measurePage(page("<meta name=\"key words\">", "x"), {}, {}).keywordsPresent);
    }

    void keywordPlaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("site");
        QTest::addColumn<bool>("title");
        QTest::addColumn<bool>("heading");
        QTest::addColumn<bool>("desc");
        QTest::addColumn<bool>("url");
        // Upper and lower case are ignored: the keyword is capitalised here and the title is not.
        QTest::newRow("Berlin in 'Hotel in berlin'")
            << page("<title>Hotel in berlin</title>", "x") << "Berlin"
            << "" << true << false << false << false;
        QTest::newRow("Berlin in 'Hotel Berlin'") << page("<title>Hotel Berlin</title>", "x") << "Berlin"
                                                  << "" << true << false << false << false;
        // The h1 tag carries an attribute, so the heading has to be found without a bare <h1>. The
        // page has no title, which keeps that column false.
        QTest::newRow("heading and description")
            << page("<meta name=\"description\" content=\"Rooms in Berlin\" />", "<H1 class=a>Berlin</H1>")
            << "berlin"
            << "" << false << true << true << false;
        // The keyword stands only in the site address handed over as third argument, not in the
        // page, so just the last column is true.
        QTest::newRow("address") << page("<title>t</title>", "x") << "Berlin"
                                 << "www.Berlin-hotel.de" << false << false << false << true;
        // An empty string is contained in every string, so a plain search would report a hit in
        // all four places. The expected result is none.
        QTest::newRow("empty keyword matches nothing")
            << page("<title>Hotel</title><meta name=description content=\"Hotel\">", "<h1>Hotel</h1>") << ""
            << "www.hotel.de" << false << false << false << false;
        // The search has to stop at the closing title tag, or the word in the body would count as
        // a hit.
        QTest::newRow("keyword only after the title") << page("<title>Hotel</title>", "Berlin") << "berlin"
                                                      << "" << false << false << false << false;
        // As with the title, a heading that is never closed gives no hit, although the keyword
        // follows its opening tag.
        QTest::newRow("heading without end") << page("<title>t</title>", "<h1>Berlin") << "berlin"
                                             << "" << false << false << false << false;
    }
    void keywordPlaces() {
        QFETCH(QString, text);
        QFETCH(QString, keyword);
        QFETCH(QString, site);
        const SeoMeasures m = measurePage(text, keyword, site);
        // QTEST fetches the expected value from the named column itself, which is why only the
        // inputs are read with QFETCH. The names must match those given to addColumn.
        QTEST(m.titleHasKeyword, "title");
        QTEST(m.headingHasKeyword, "heading");
        QTEST(m.descriptionHasKeyword, "desc");
        QTEST(m.addressHasKeyword, "url");
    }

    void counting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("images");
        QTest::newRow("https only") << QString("<a href=\"https://a.de\">a</a><a href=\"https://b.de\">b</a>")
                                    << 0 << 0;
        QTest::newRow("http in any case") << QString("<a href=\"HTTP://a.de\">http://b.de</a>") << 2 << 0;
        // The third tag has a line break right after img, so the count cannot depend on a blank
        // there.
        QTest::newRow("images") << QString("<IMG src=a.png><img src=b.png>\r\n<img\r\nsrc=c>") << 0 << 3;
        QTest::newRow("empty") << QString() << 0 << 0;
        QTest::newRow("blank") << QString(" \r\n ") << 0 << 0;
    }
    void counting() {
        QFETCH(QString, text);
        QTEST(countExternalLinks(text), "links");
        QTEST(countImages(text), "images");
    }

    void rating_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("barClass");
        QTest::addColumn<QString>("text");
        // Each item is worth 7 points and the score is capped at 100: 15 * 7 = 105 becomes 100,
        // while 14 * 7 = 98 stays as it is.
        QTest::newRow("all fifteen") << 15 << 1 << 100 << 1 << "Website fully optimized";
        QTest::newRow("fourteen") << 14 << 1 << 98 << 1 << "Website fully optimized";
        // Shares bar class 1 with the two rows above but has a weaker text, so class and text
        // change at different scores.
        QTest::newRow("thirteen") << 13 << 1 << 91 << 1 << "Website optimized";
        QTest::newRow("twelve") << 12 << 1 << 84 << 2 << "Website partially optimized";
        QTest::newRow("eight") << 8 << 1 << 56 << 2 << "Website partially optimized";
        // 7 * 7 = 49 falls in class 3, while 8 items with 56 are still in class 2.
        QTest::newRow("seven") << 7 << 1 << 49 << 3 << "Website needs optimization";
        QTest::newRow("none, German") << 0 << 0 << 0 << 3 << "Webseite muss noch optimiert werden";
        QTest::newRow("twelve, German") << 12 << 0 << 84 << 2 << "Webseite ist teilweise optimiert";
        QTest::newRow("thirteen, German") << 13 << 0 << 91 << 1 << "Webseite ist optimiert";
        QTest::newRow("fifteen, German") << 15 << 0 << 100 << 1 << "Webseite ist sehr gut optimiert";
    }
    void rating() {
        QFETCH(int, items);
        QFETCH(int, language);
        const SeoRating r = rateSeoScore(items, language);
        QTEST(r.score, "score");
        QTEST(r.barClass, "barClass");
        QTEST(r.text, "text");
    }

    void itemCount() {
        SeoMeasures m;
        // A fresh SeoMeasures has to earn nothing, so its members must start out false or zero.
        // The two flags passed in then add one item each.
        QCOMPARE(seoItemCount(m, false, false), 0);
        QCOMPARE(seoItemCount(m, true, true), 2);
        // A reachable address that holds the keyword counts three times.
        m.isOnline = true;
        m.addressHasKeyword = true;
        QCOMPARE(seoItemCount(m, false, false), 3);
        m.isOnline = false;
        QCOMPARE(seoItemCount(m, false, false), 1);

        // Starts again from empty measures, so that the full count below does not depend on what
        // the lines above left set.
        m = {};
        m.isOnline = m.addressHasKeyword = m.descriptionHasKeyword = true;
        m.wordsOk = m.descriptionPresent = m.descriptionLengthOk = m.keywordsPresent = m.titleOk = true;
        m.titleHasKeyword = m.headingHasKeyword = true;
        m.linkCount = 2;
        m.imageCount = 1;
        // The highest count: 3 for the reachable address with the keyword, 8 for the other flags,
        // 1 each for links and images and 2 for the arguments make 15, the number that rates as
        // 100.
        QCOMPARE(seoItemCount(m, true, true), 15);
        QCOMPARE(rateSeoScore(seoItemCount(m, true, true), 1).score, 100);
    }

    void indexPage() {
        QVERIFY(isIndexPageName("index.html"));
        QVERIFY(isIndexPageName("index.htm"));
        // The comparison is case-sensitive here, unlike the tag and keyword searches.
        QVERIFY(!isIndexPageName("Index.html"));
        QVERIFY(!isIndexPageName("index.php"));
        QCOMPARE(indexPageQuestion("start.html", 0),
                 QString("Ist start.html die Index-Seite Ihrer Homepage?"));
        QCOMPARE(indexPageQuestion("start.html", 1),
                 QString("Is start.html the index page of our web site?"));
        // The name goes into the question as it is, even one that looks like a place holder.
        QCOMPARE(indexPageQuestion("%1 %2.html", 0),
                 QString("Ist %1 %2.html die Index-Seite Ihrer Homepage?"));
    }

    void metaTemplates() {
        int start = 0;
        // The templates go in after the first closing title tag only, which is rewritten in lower
        // case; the second title stays where it was.
        const QString out = insertMetaTemplates("<html><head><TITLE>T</TITLE><title>b</title></head>", start);
        QCOMPARE(out, QString("<html><head><TITLE>T</title>\r\n"
                              "<meta name=\"description\" content=\"Enter a description here\" />\r\n"
                              "<meta name=\"keywords\" content=\"Enter keywords here\" />\r\n"
                              "<title>b</title></head>"));
        // Start is the offset of the inserted description tag: 12 for html and head, 7 for the
        // opening title tag, 1 for T, 8 for the closing tag and 2 for CR LF make 30.
        QCOMPARE(start, 30);
        QCOMPARE(out.mid(start, MetaDescriptionSelectLength), QString("<meta name=\"description\""));

        // An earlier description tag is the one selected; the templates still go in.
        const QString before = "<META NAME=\"DESCRIPTION\" content=x><title>t</title>";
        const QString out2 = insertMetaTemplates(before, start);
        QVERIFY(out2.contains("Enter a description here"));
        // Start still held 30 from the first call, so 0 shows that it was set anew to the earlier
        // tag.
        QCOMPARE(start, 0);

        // Without a closing title tag there is no place to insert: the text comes back unchanged
        // and start becomes -1, which a caller must check before selecting.
        QCOMPARE(insertMetaTemplates("<html><head></head></html>", start),
                 QString("<html><head></head></html>"));
        QCOMPARE(start, -1);
    }

    void siteTarget_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("bare host") << "www.example.de"
                                   << "www.example.de" << 80;
        // Blanks around the address are dropped, and the path does not become part of the host.
        QTest::newRow("http with path") << " http://www.example.de/index.html "
                                        << "www.example.de" << 80;
        QTest::newRow("https") << "https://example.de"
                               << "example.de" << 443;
        // A port in the address wins over the default of its scheme.
        QTest::newRow("own port") << "http://127.0.0.1:8123/"
                                  << "127.0.0.1" << 8123;
        // With no host to be found the result is an empty host and still port 80, so a caller has
        // to test the host, not the port.
        QTest::newRow("blank") << "   "
                               << "" << 80;
        QTest::newRow("no host") << "http:///index.html"
                                 << "" << 80;
    }
    void siteTarget() {
        QFETCH(QString, address);
        const SiteTarget t = siteTargetOf(address);
        QTEST(t.host, "host");
        // The column holds int, and QTEST needs the same type on both sides, hence the cast.
        QTEST(int(t.port), "port");
    }

    void reachLocalServer() {
        QTcpServer server;
        // No port is given, so the system picks a free one, which is read back below.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = server.serverPort();
        // The server never accepts the connection itself; the system completes it for a listening
        // socket, so no event loop has to run on the server's side.
        QVERIFY(reachHost("127.0.0.1", port, 3000));
        NetworkSiteProbe probe;
        QVERIFY(probe.canReach(QStringLiteral("http://127.0.0.1:%1/index.html").arg(port)));
        // An address without a scheme but with its own port has to work as well, here with a host
        // name that must be resolved first.
        QVERIFY(probe.canReach(QStringLiteral("localhost:%1").arg(port)));
    }

    void refusedLocalPort() {
        quint16 port = 0;
        {
            // The server lives only in this block. Its destructor closes the port, so the number
            // kept in port was free a moment ago and nothing is expected to listen there.
            QTcpServer server;
            QVERIFY(server.listen(QHostAddress::LocalHost));
            port = server.serverPort();
        }
        QVERIFY(!reachHost("127.0.0.1", port, 3000));
        NetworkSiteProbe probe;
        QVERIFY(!probe.canReach(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
        QVERIFY(!probe.canReach(QStringLiteral("   ")));
        // An empty host has to give false, not an error or a hit on this machine.
        QVERIFY(!reachHost(QString(), 80, 3000));
    }
};

// The guiless main creates a QCoreApplication, which is enough for sockets and lets the test run
// without a display.
QTEST_GUILESS_MAIN(TestSeoCheck)
#include "tst_seocheck.moc"
