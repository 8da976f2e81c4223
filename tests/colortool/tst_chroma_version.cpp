/*
 * Tests the update check at three levels: comparing version texts, building the form request, and
 * posting it to a local UpdateServer that records what arrives. The comparisons run from a table
 * of local version, server reply and expected verdict. A failed, refused or cancelled request is
 * expected to give an empty text, and the table expects an empty reply to mean no update, so a
 * failed check leads to no notice. The one piece of shared state is the environment variable
 * TAGWRIGHT_UPDATE_URL, which its test unsets again.
 */
#include "UpdateServer.h"

#include "BuildSettings.h"
#include "core/VersionCheck.h"

#include <QTcpServer>
#include <QTest>

using namespace chroma;

class TestChromaVersion : public QObject {
    Q_OBJECT
private slots:
    void localVersionIsTheProjectVersion();
    void comparesVersions_data();
    void comparesVersions();
    void serverFromEnvironment();
    void requestBodyAndAddress();
    void postsTheRequest();
    void replyOfSeveralLines();
    void failuresGiveEmpty_data();
    void failuresGiveEmpty();
    void closedPortGivesEmpty();
    void otherSchemesAreNotAsked();
    void cancelledRequestGivesEmpty();
};

void TestChromaVersion::localVersionIsTheProjectVersion() {
    QCOMPARE(localVersionText(), QString(TW_VERSION_TEXT));
    // The literal is pinned on purpose of the check: raising the version in the build settings
    // fails here until this text is raised too.
    QCOMPARE(localVersionText(), QString("5.9.0.0"));
}

void TestChromaVersion::comparesVersions_data() {
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("update");
    QTest::newRow("same") << "2.6.0.1"
                          << "2.6.0.1" << false;
    QTest::newRow("shorter and newer") << "2.6.0.1"
                                       << "2.7" << true;
    QTest::newRow("longer and newer") << "2.6.0.1"
                                      << "2.6.0.10" << true;
    // The reply agrees as far as it goes and then ends, which must not count as newer than
    // 2.6.0.1.
    QTest::newRow("shorter and older") << "2.6.0.1"
                                       << "2.6" << false;
    QTest::newRow("older") << "2.6.0.1"
                           << "2.5.9.9" << false;
    QTest::newRow("empty reply") << "2.6.0.1"
                                 << "" << false;
    QTest::newRow("blank reply") << "2.6.0.1"
                                 << "  \r\n"
                                 << false;
    QTest::newRow("only the first line") << "2.6.0.1"
                                         << "2.7\r\n1.0" << true;
    QTest::newRow("first line older") << "2.6.0.1"
                                      << "1.0\n9.9.9.9" << false;
    QTest::newRow("blanks trimmed") << "2.6.0.1"
                                    << "  2.7  " << true;
    QTest::newRow("not a number") << "2.6.0.1"
                                  << "<html>error</html>" << false;
    // Dropping the letter would leave 2.7, which is newer; the expected false means that such a
    // line is rejected as a whole.
    QTest::newRow("letters in it") << "2.6.0.1"
                                   << "2.7b" << false;
    // The number exceeds what 64 bits hold. It must still compare as newer than 2, neither
    // wrapping around nor counting as unreadable.
    QTest::newRow("very long number") << "2.6.0.1"
                                      << "99999999999999999999999" << true;
    QTest::newRow("no local version") << ""
                                      << "2.7" << false;
    QTest::newRow("project version") << "5.9.0.0"
                                     << "5.9.1" << true;
}

void TestChromaVersion::comparesVersions() {
    QFETCH(QString, local);
    QFETCH(QString, reply);
    QFETCH(bool, update);
    QCOMPARE(isUpdateAvailable(local, reply), update);
}

void TestChromaVersion::serverFromEnvironment() {
    // Unset first, so that a value inherited from the caller's environment cannot hide the
    // built-in server.
    qunsetenv("TAGWRIGHT_UPDATE_URL");
    QCOMPARE(updateServer(), QString(TW_UPDATE_SERVER));
    qputenv("TAGWRIGHT_UPDATE_URL", "http://127.0.0.1:8080");
    QCOMPARE(updateServer(), QString("http://127.0.0.1:8080"));
    qunsetenv("TAGWRIGHT_UPDATE_URL");
}

void TestChromaVersion::requestBodyAndAddress() {
    // The program name is put in lower case before it enters the form.
    QCOMPARE(requestBody("Chromaset"), QByteArray("AppName=chromaset&MM_SUBMIT=Absenden"));
    // A renamed program must not add fields of its own to the form.
    QCOMPARE(requestBody("a&b=c"), QByteArray("AppName=a%26b%3Dc&MM_SUBMIT=Absenden"));
    // The address already ends in a slash, and the path must not add a second one.
    QCOMPARE(checkAddress("http://h:81/"), QString("http://h:81/resources/checkfree.php"));
    QVERIFY(isLoopbackServer("http://127.0.0.1:9"));
    QVERIFY(isLoopbackServer("http://localhost"));
    QVERIFY(!isLoopbackServer("http://update.example"));
}

void TestChromaVersion::postsTheRequest() {
    UpdateServer server;
    QVERIFY(server.start("5.9.1"));
    QCOMPARE(requestLatestVersion(server.address(), "Chromaset"), QString("5.9.1"));
    const auto got = server.requests();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0]["method"].toString(), QString("POST"));
    QCOMPARE(got[0]["path"].toString(), QString("/resources/checkfree.php"));
    QCOMPARE(got[0]["content_type"].toString(), QString("application/x-www-form-urlencoded"));
    QCOMPARE(got[0]["body"].toString(), QString("AppName=chromaset&MM_SUBMIT=Absenden"));
}

void TestChromaVersion::replyOfSeveralLines() {
    UpdateServer server;
    QVERIFY(server.start("6.0.0.0\\r\\nsecond line\\r\\n"));
    const QString reply = requestLatestVersion(server.address() + "/", "chromaset");
    QCOMPARE(firstLine(reply), QString("6.0.0.0"));
    QVERIFY(isUpdateAvailable(localVersionText(), reply));
}

void TestChromaVersion::failuresGiveEmpty_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("delay");
    QTest::newRow("server error") << 500 << 0.0;
    QTest::newRow("not found") << 404 << 0.0;
    // The status is good here, so only the delay, set against the 800 ms limit in
    // failuresGiveEmpty(), can empty the reply.
    QTest::newRow("time-out") << 200 << 3.0;
}

void TestChromaVersion::failuresGiveEmpty() {
    QFETCH(int, status);
    QFETCH(double, delay);
    UpdateServer server;
    // The server has a version text to send in every row, so an error status must win over a
    // usable body.
    QVERIFY(server.start("9.9.9.9", status, delay));
    RequestOptions options;
    options.totalTimeoutMs = 800;
    QCOMPARE(requestLatestVersion(server.address(), "chromaset", options), QString());
    // One recorded request shows that the server was really asked, and that a failure brings no
    // second attempt.
    QCOMPARE(server.requests().size(), 1);
}

void TestChromaVersion::closedPortGivesEmpty() {
    // Listening without a port number lets the system pick a free one; closing the probe then
    // leaves an address where the connection is refused.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QCOMPARE(requestLatestVersion(QString("http://127.0.0.1:%1").arg(port), "chromaset"), QString());
}

void TestChromaVersion::otherSchemesAreNotAsked() {
    UpdateServer server;
    QVERIFY(server.start("9.9"));
    QString address = server.address();
    // Host and port still lead to the running server, so a request sent in spite of the scheme
    // would show up in its count.
    address.replace("http://", "file://");
    QCOMPARE(requestLatestVersion(address, "chromaset"), QString());
    QCOMPARE(requestLatestVersion("not an address", "chromaset"), QString());
    QCOMPARE(server.requests().size(), 0);
}

void TestChromaVersion::cancelledRequestGivesEmpty() {
    UpdateServer server;
    QVERIFY(server.start("9.9", 200, 5.0));
    // The flag is set before the call, so the result does not depend on when a cancel would
    // arrive. The options hold only its address, so it has to outlive the request.
    std::atomic<bool> cancel{true};
    RequestOptions options;
    options.cancel = &cancel;
    QCOMPARE(requestLatestVersion(server.address(), "chromaset", options), QString());
}

// No widget is used here, so the test runs without a display.
QTEST_GUILESS_MAIN(TestChromaVersion)
#include "tst_chroma_version.moc"
