// Finding the element around the caret and the select commands built on it.
#include "editor/tables/MarkedText.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedPrompts.h"
#include "tables/core/TableRoutines.h"

#include <QTest>

namespace {

// Expected state of tableState() after a run. NoFlag means that both flags are false; selects()
// compares each flag with its own enumerator, so a row can expect at most one of them to be set.
enum Flag { NoFlag, Cell, RowOrTable };

// Maps the command column to a routine; "div" and "span" share selectBlockByItem() and differ in
// the item index. QFAIL leaves just this helper, so after an unknown command selects() still goes
// on to its comparisons.
void runSelect(EditorBuffer& buf, const QString& command) {
    if (command == "cell")
        selectTableCell(buf);
    else if (command == "row")
        selectTableRow(buf);
    else if (command == "table")
        selectTable(buf);
    else if (command == "form")
        selectForm(buf);
    else if (command == "div")
        selectBlockByItem(buf, 0);
    else if (command == "span")
        selectBlockByItem(buf, 1);
    else
        QFAIL("unknown command");
}

// The bar is the caret, which loadMarked() takes out of the text. The leading body tag keeps the
// table away from position 0, where selectTable() refuses it.
const QString kPage = QStringLiteral("<body><table><tr><td>a|</td><td>b</td></tr></table></body>");
// Has no caret of its own: the rows put one in by replacing a piece that occurs once, "<td>in" for
// the inner table or "y</td>" for the outer one.
const QString kNested =
    QStringLiteral("<p><table><tr><td>x<table><tr><td>in</td></tr></table>y</td></tr></table>");

} // namespace

// Both directions use the same notation: loadMarked() reads a caret bar or a [[ ]] selection from
// a string, and markedText() writes the buffer back that way, so one comparison covers text and
// selection.
class TestTableLocator : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row. The German row further down leaves the language at 0, which would
    // otherwise carry over; the table state is not reset here.
    void init() { setUiLanguage(1); }

    void selects_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("flag");

        QTest::newRow("cell around the caret")
            << "cell" << kPage << "<body><table><tr>[[<td>a</td>]]<td>b</td></tr></table></body>"
            << int(Cell);
        QTest::newRow("row around the caret")
            << "row" << kPage << "<body><table>[[<tr><td>a</td><td>b</td></tr>]]</table></body>"
            << int(RowOrTable);
        QTest::newRow("table stops before the body's closing tag")
            << "table" << kPage << "<body>[[<table><tr><td>a</td><td>b</td></tr></table>]]</body>"
            << int(RowOrTable);
        // The search has to stop at the nearest open cell. Running back to the first "<td" would
        // select from a, or a and b together.
        QTest::newRow("second cell is not drawn into the first")
            << "cell"
            << "<body><table><tr><td>a</td><td>b|</td></tr></table></body>"
            << "<body><table><tr><td>a</td>[[<td>b</td>]]</tr></table></body>" << int(Cell);
        // A tag that begins exactly at the caret counts as enclosing it, so the result is b and
        // not the cell just closed.
        QTest::newRow("caret directly before the cell's tag")
            << "cell"
            << "<body><table><tr><td>a</td>|<td>b</td></tr></table></body>"
            << "<body><table><tr><td>a</td>[[<td>b</td>]]</tr></table></body>" << int(Cell);
        QTest::newRow("caret directly behind the cell's opening tag")
            << "cell"
            << "<body><table><tr><td>|a</td></tr></table>"
            << "<body><table><tr>[[<td>a</td>]]</tr></table>" << int(Cell);
        // The copy is needed because replace() changes the string in place and kNested is const.
        QTest::newRow("inner table of a nested one")
            << "table" << QString(kNested).replace("<td>in", "<td>i|n")
            << "<p><table><tr><td>x[[<table><tr><td>in</td></tr></table>]]y</td></tr></table>"
            << int(RowOrTable);
        // The inner table lies between the caret and the outer opening tag, so its closed pair has
        // to be skipped. mid(3) cuts off the "<p>" to put the selection mark behind it.
        QTest::newRow("outer table after the inner one closed")
            << "table" << QString(kNested).replace("y</td>", "y|</td>") << "<p>[[" + kNested.mid(3) + "]]"
            << int(RowOrTable);
        QTest::newRow("outer cell after the inner table closed")
            << "cell" << QString(kNested).replace("y</td>", "y|</td>")
            << "<p><table><tr>[[<td>x<table><tr><td>in</td></tr></table>y</td>]]</tr></table>" << int(Cell);
        // The second inner cell is ruled out because the caret splits its opening tag, and the
        // first one is already closed. That leaves the outer cell, whose end must be found beyond
        // both inner closing tags.
        QTest::newRow("caret inside the opening tag looks further back")
            << "cell"
            << "<p><table><tr><td><table><tr><td>a</td><td| x>b</td></tr></table></td></tr></table>"
            << "<p><table><tr>[[<td><table><tr><td>a</td><td x>b</td></tr></table></td>]]</tr></table>"
            << int(Cell);
        // Tags match regardless of case, while the text in the buffer keeps its capitals.
        QTest::newRow("division in capitals")
            << "div"
            << "<body><DIV class=x><p>t|ext</p></DIV></body>"
            << "<body>[[<DIV class=x><p>text</p></DIV>]]</body>" << int(NoFlag);
        // One closed division stands before the caret and one opens behind it. Both pairs must
        // cancel out, or the selection would start or end at an inner tag.
        QTest::newRow("nested divisions")
            << "div"
            << "<body><div id=o><div>one</div>t|wo<div>three</div></div></body>"
            << "<body>[[<div id=o><div>one</div>two<div>three</div></div>]]</body>" << int(NoFlag);
        QTest::newRow("span") << "span"
                              << "<p>a <span class=k>b|c</span> d</p>"
                              << "<p>a [[<span class=k>bc</span>]] d</p>" << int(NoFlag);
        // Being inside some other tag does not matter; what counts is that the form's own opening
        // tag is complete before the caret.
        QTest::newRow("form") << "form"
                              << "<body><form action=x><input name=|q></form></body>"
                              << "<body>[[<form action=x><input name=q></form>]]</body>" << int(NoFlag);
        QTest::newRow("no closing tag selects to the end") << "cell"
                                                           << "<p><table><tr><td>ab|c\r\ndef"
                                                           << "<p><table><tr>[[<td>abc\r\ndef]]" << int(Cell);
        // The selection reaches from the first row into the second, and the row at its start wins.
        QTest::newRow("a selection counts from its start")
            << "row"
            << "<table><tr><td>[[a</td></tr><tr><td>b]]</td></tr></table>"
            << "<table>[[<tr><td>a</td></tr>]]<tr><td>b</td></tr></table>" << int(RowOrTable);
        QTest::newRow("no enclosing cell leaves everything")
            << "cell"
            << "<body><table><tr><td>a</td></tr></table>x|y</body>"
            << "<body><table><tr><td>a</td></tr></table>x|y</body>" << int(NoFlag);
        // The stem "<td" does not match "<th", so the caret stays where it was and both flags end
        // up false.
        QTest::newRow("header cells are no cells")
            << "cell"
            << "<body><table><tr><th>h|</th></tr></table></body>"
            << "<body><table><tr><th>h|</th></tr></table></body>" << int(NoFlag);
    }
    void selects() {
        QFETCH(QString, command);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, flag);
        ScriptedPrompts p;
        // Both flags start out true so that a run which forgets to clear one is caught, including
        // a run that finds nothing.
        tableState().cellSelected = tableState().rowOrTableSelected = true;
        MemoryBuffer buf;
        loadMarked(buf, before);
        // Taken after loading, when the marks are gone, to prove below that selecting leaves the
        // text itself alone.
        const QString text = buf.text();
        runSelect(buf, command);
        QCOMPARE(markedText(buf), after);
        QCOMPARE(buf.text(), text);
        QVERIFY(!buf.isModified());
        QCOMPARE(tableState().cellSelected, flag == Cell);
        QCOMPARE(tableState().rowOrTableSelected, flag == RowOrTable);
        // Holds for the rows without a match too: finding nothing is silent, unlike the refusal
        // tested next.
        QVERIFY(p.asked.isEmpty());
    }

    void elementAtTheVeryStartIsRefused_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("english") << 1 << "Set the cursor into a table structure to select a table element.";
        QTest::newRow("german")
            << 0 << "Bitte plazieren Sie den Cursor innerhalb einer Tabelle, um ein Element auszuwählen.";
    }
    // The table begins at position 0 and is refused with a message, leaving caret and flag alone.
    // The cell begins at position 11, behind "<table><tr>", and is selected without one.
    void elementAtTheVeryStartIsRefused() {
        QFETCH(int, language);
        QFETCH(QString, message);
        setUiLanguage(language);
        ScriptedPrompts p;
        MemoryBuffer buf;
        loadMarked(buf, "<table><tr><td>a|</td></tr></table>");
        selectTable(buf);
        QCOMPARE(markedText(buf), QStringLiteral("<table><tr><td>a|</td></tr></table>"));
        QVERIFY(!tableState().rowOrTableSelected);
        QCOMPARE(p.messages(), QStringList{message});
        // The cell inside it is no such element and is found as usual.
        p.clear();
        selectTableCell(buf);
        QCOMPARE(buf.selText(), QStringLiteral("<td>a</td>"));
        QVERIFY(p.asked.isEmpty());
    }

    // The calls run on one buffer without reloading, so the row search starts from the selection
    // the cell search left. The form search finds nothing and still has to clear what the row
    // search set.
    void flagsDescribeOnlyTheLatestRun() {
        ScriptedPrompts p;
        MemoryBuffer buf;
        loadMarked(buf, kPage);
        selectTableCell(buf);
        QVERIFY(tableState().cellSelected);
        QVERIFY(!tableState().rowOrTableSelected);
        selectTableRow(buf);
        QVERIFY(!tableState().cellSelected);
        QVERIFY(tableState().rowOrTableSelected);
        selectForm(buf); // no form: nothing found
        QVERIFY(!tableState().cellSelected);
        QVERIFY(!tableState().rowOrTableSelected);
    }

    void stemsAreComparedAsGiven() {
        // The locator lower-cases tags, not the caller's stem: an upper-case stem still finds
        // the element, but only the exact lower-case stems raise the flags.
        ScriptedPrompts p;
        MemoryBuffer buf;
        loadMarked(buf, kPage);
        // The opening stem has no closing bracket, so a tag with attributes can match as well.
        QVERIFY(selectEnclosingElement(buf, "<TD", "</TD>"));
        QCOMPARE(buf.selText(), QStringLiteral("<td>a</td>"));
        QVERIFY(!tableState().cellSelected);
    }
};

// Runs on a QCoreApplication, without a display. The moc include below is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestTableLocator)
#include "tst_tablelocator.moc"
