// The shared search routines: positions, limits, whole words, ASCII-only case folding.
#include "shell/core/BufferRoutines.h"
#include "shell/core/MemoryBuffer.h"
#include "text/SearchRoutines.h"

#include <QTest>

// Pins down the conventions of the search and caret routines, working on plain strings and a
// MemoryBuffer. Hits are reported as positions counted from 1 with 0 for none, while
// findIgnoreCase takes its starting offset counted from 0. The later slots check what happens to
// selection and caret.
class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void findInText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("result");
        QTest::newRow("limit zero") << "abc" << "b" << 1 << 0 << false << false << -1;
        QTest::newRow("not found") << "abc" << "x" << 1 << 3 << false << false << 0;
        // The "b" is at 3, behind the limit of 2. Such a hit gives -1, which a caller can tell
        // from the 0 for text that does not occur.
        QTest::newRow("after limit") << "xabc" << "b" << 1 << 2 << false << false << -1;
        QTest::newRow("folded") << "aBc" << "b" << 1 << 3 << false << false << 2;
        QTest::newRow("case sensitive") << "aBc" << "b" << 1 << 3 << false << true << 0;
        QTest::newRow("umlaut not folded") << QString::fromUtf8("Ä") << QString::fromUtf8("ä") << 1 << 9
                                           << false << false << 0;
        QTest::newRow("start skips") << "abab" << "ab" << 2 << 9 << false << false << 3;
        // Positions count from 1, so a start of 0 finds nothing even though the text begins with
        // the needle.
        QTest::newRow("start below one") << "abab" << "ab" << 0 << 9 << false << false << 0;
        QTest::newRow("empty needle") << "abab" << "" << 1 << 9 << false << false << 0;
        QTest::newRow("whole at start") << "td x" << "td" << 1 << 9 << true << false << 1;
        QTest::newRow("whole inside word") << "concat." << "cat" << 1 << 9 << true << false << 0;
        // The "cat" inside "concat" fails because a letter stands before it, and the search goes
        // on to the one at 8.
        QTest::newRow("whole second") << "concat cat" << "cat" << 1 << 99 << true << false << 8;
        QTest::newRow("whole in brackets") << "<td>" << "td" << 1 << 9 << true << false << 2;
        // é counts as a letter for word borders although case folding is limited to ASCII.
        QTest::newRow("whole latin1 letter") << QString::fromUtf8("éa") << "a" << 1 << 9 << true << false
                                             << 0;
        QTest::newRow("whole digits are not letters") << "1cat2" << "cat" << 1 << 9 << true << false << 2;
    }
    void findInText() {
        QFETCH(QString, text);
        QFETCH(QString, sub);
        QFETCH(int, start);
        QFETCH(int, limit);
        QFETCH(bool, whole);
        QFETCH(bool, caseSensitive);
        QFETCH(int, result);
        QCOMPARE(::findInText(text, sub, start, limit, whole, caseSensitive), result);
    }

    void findIgnoreCase() {
        MemoryBuffer doc(QStringLiteral("x<td>"));
        QCOMPARE(::findIgnoreCase(doc, "<TD", "x<td>", 0), 2);
        QCOMPARE(::findIgnoreCase(doc, "<TD", "x<td>", 5), 0); // offset = length of the document
        QCOMPARE(::findIgnoreCase(doc, "  ", "x<td>", 1), 0);
        MemoryBuffer tiny(QStringLiteral("ab"));
        // The third argument does contain the needle; the two-character document is what rules out
        // a hit.
        QCOMPARE(::findIgnoreCase(tiny, "<td", "x<td>", 1), 0); // document shorter than the needle

        const QString longNeedle = QString(100, u'a') + QString(50, u'b');
        const QString hay = QStringLiteral("x") + QString(100, u'a') + QStringLiteral("c");
        MemoryBuffer big(hay + QString(200, u' '));
        // The needle has b where the text goes on with c, yet 2 is expected: a difference after
        // the first 100 characters does not prevent the hit. The added spaces make the document
        // longer than the needle.
        QCOMPARE(::findIgnoreCase(big, longNeedle, hay, 1), 2);
    }

    void trimBlankSelection() {
        MemoryBuffer doc(QStringLiteral("a   \r\nb"));
        // Three spaces and the CRLF: a selection of blanks alone collapses to its start. One
        // character more takes in the "b", and the selection stays.
        doc.select(1, 5);
        ::trimBlankSelection(doc);
        QCOMPARE(doc.selStart(), 1);
        QCOMPARE(doc.selLength(), 0);
        doc.select(1, 6);
        ::trimBlankSelection(doc);
        QCOMPARE(doc.selLength(), 6);
    }

    void centerNearOffset() {
        QStringList lines;
        for (int i = 1; i <= 10; ++i) lines << QStringLiteral("line%1").arg(i);
        MemoryBuffer doc(lines.join("\r\n"));
        // Offset 0 has to leave this selection alone.
        doc.select(3, 2);
        ::centerNearOffset(doc, 0);
        QCOMPARE(doc.selStart(), 3);
        const int onLine9 = doc.offsetOf(9, 2);
        ::centerNearOffset(doc, onLine9);
        QCOMPARE(doc.caretLine(), 10);
        ::centerNearOffset(doc, doc.offsetOf(2, 1));
        QCOMPARE(doc.caretLine(), 5);
        QCOMPARE(doc.caretColumn(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
