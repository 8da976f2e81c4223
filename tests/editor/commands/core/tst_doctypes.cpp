// Document type declarations and the new-page template.
#include "commands/core/DocTypes.h"

#include <QTest>

// Checks the functions that turn a document type number into a declaration and build the skeleton
// of a new page from such a number and a charset. The declaration rows compare whole strings, so a
// single changed blank or letter fails them. The two template tests split the result at CR LF and
// look at single lines by index, after checking the line count so that the later indexes exist.
class TestDocTypes : public QObject {
    Q_OBJECT
private slots:
    void declarations_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("html4 transitional")
            << 1 << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">";
        QTest::newRow("html4 strict")
            << 2 << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">";
        QTest::newRow("html4 frameset")
            << 3 << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" \"http://www.w3.org/TR/html4/frameset.dtd\">";
        QTest::newRow("xhtml transitional")
            << 11 << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">";
        // The second blank between the public and the system identifier belongs to the expected
        // text; tidying it away here makes the row fail.
        QTest::newRow("xhtml strict, two blanks")
            << 12 << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"  \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">";
        QTest::newRow("xhtml frameset")
            << 13 << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd\">";
        // Code 0 gives the same short declaration as 22, so a caller that passes on a cancelled
        // choice still gets a doctype line.
        QTest::newRow("cancelled") << 0 << "<!DOCTYPE html>";
        QTest::newRow("html5") << 22 << "<!DOCTYPE html>";
    }
    void declarations() {
        QFETCH(int, code);
        QFETCH(QString, expected);
        QCOMPARE(doctypeText(code), expected);
    }

    void html5Template() {
        const QStringList lines = newDocumentTemplate(21, "UTF-8").split("\r\n");
        // Twelve pieces mean eleven breaks, and index 11 is already the closing html tag: the
        // template ends without a final CR LF.
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines[0], QString("<!DOCTYPE html>"));
        QCOMPARE(lines[1], QString("<html>"));
        QCOMPARE(lines[3], QString("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">"));
        QCOMPARE(lines[4], QString("<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">"));
        QCOMPARE(lines[5], QString("<meta name=\"generator\" content=\"Penwick\">"));
        QCOMPARE(lines[9], QString());
        QCOMPARE(lines[11], QString("</html>"));
    }

    void xhtmlTemplate() {
        const QString t = newDocumentTemplate(12, "ISO-8859-1");
        const QStringList lines = t.split("\r\n");
        // One line fewer than the HTML5 page, which has the X-UA-Compatible line that must be
        // absent here.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[1], QString("<html xmlns=\"http://www.w3.org/1999/xhtml\">"));
        QVERIFY(!t.contains("X-UA-Compatible"));
        QVERIFY(t.endsWith("</body>\r\n</html>"));
    }
};

QTEST_GUILESS_MAIN(TestDocTypes)
#include "tst_doctypes.moc"
