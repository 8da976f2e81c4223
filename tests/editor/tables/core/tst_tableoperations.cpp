// Inserting, deleting, merging and splitting rows and cells on the raw markup.
#include "editor/tables/MarkedText.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedPrompts.h"
#include "tables/core/TableRoutines.h"

#include <QFile>
#include <QTest>

namespace {

// The exact markup that insertRowOrCell() and splitCell() are expected to write. A change to the
// inserted cell has to be made here as well.
const QString kCell = QStringLiteral("<td align=\"left\" valign=\"top\">&nbsp;</td>");
// Built from kCell so that the two cannot drift apart. It must stay below kCell, since these
// globals are initialised in the order of their definition.
const QString kRow = QStringLiteral("<tr>") + kCell + QStringLiteral("</tr>");

// A position dialog that answers place and remembers what it was asked.
struct Chooser {
    // Read when the dialog is called, not when fn() is, so it may be set at any time before. The
    // default lets a test that expects no question leave it alone.
    int place = InsertCancelled;
    // One entry per call, so comparing the whole list also proves how often the user was asked.
    QList<TableElement> asked;
    // The returned function holds a pointer to this object, so the Chooser has to outlive it and
    // must not be moved or copied in between.
    PlaceChooser fn() {
        return [this](TableElement k) {
            asked.append(k);
            return place;
        };
    }
};

// Opened without text mode so that carriage returns reach the test unchanged. A file that cannot
// be opened gives an empty string, which pages() checks for.
QString readFixture(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

// Most slots run one routine per data row and compare the marked text, where [[ ]] is the
// selection and a bar is the caret. The table state outlives a single call, so tests also check
// what a routine leaves in it.
class TestTableOperations : public QObject {
    Q_OBJECT
private slots:
    void init() {
        setUiLanguage(1);
        // The merge count is shared by all tests in the process. Without the reset, rows that
        // expect 0 would see the count of the row before.
        tableState() = TableState();
    }

    void normalizeWhitespace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("line break between words stays a blank") << "a\r\nb"
                                                                << "a b";
        QTest::newRow("line break inside a tag") << "<td\nclass=x>"
                                                 << "<td class=x>";
        QTest::newRow("tab") << "a\tb"
                             << "a b";
        // The line break and the four blanks behind it shrink to one blank together; they are not
        // replaced one by one.
        QTest::newRow("indentation after a line break") << "</td>\r\n    <td>"
                                                        << "</td> <td>";
        // This row and the next pin the limit on runs of blanks. Halving pairs four times gives
        // just these results: 16, 8, 4, 2, 1 against 17, 9, 5, 3, 2.
        QTest::newRow("sixteen blanks") << "a" + QString(16, ' ') + "b"
                                        << "a b";
        QTest::newRow("seventeen blanks") << "a" + QString(17, ' ') + "b"
                                          << "a  b";
        QTest::newRow("nothing to do") << "<td>a b</td>"
                                       << "<td>a b</td>";
    }
    void normalizeWhitespace() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The leading colons are needed: inside the class the plain name means this test slot and
        // hides the routine.
        QCOMPARE(::normalizeWhitespace(text), expected);
    }

    // A positive merge count is the number of cells joined, a negative one means a split. Joining
    // n cells writes n where there is no span and adds n - 1 to an existing one; a split takes one
    // away but never goes below 1.
    void adjustSpan_data() {
        QTest::addColumn<int>("mergeCount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("merge writes a span") << 2 << "<td>a b</td>"
                                             << "<td colspan=\"2\" >a b</td>";
        // The first cell already covers two columns and one more cell joins it: 2 + 2 - 1 = 3.
        QTest::newRow("merge widens a span") << 2 << "<td colspan=\"2\">a b</td>"
                                             << "<td colspan=\"3\">a b</td>";
        // Four cells, of which the first has a span of 2: 2 + 4 - 1 = 5. The unquoted value stays
        // unquoted and the class behind it is kept.
        QTest::newRow("merge of four widens by three") << 4 << "<td colspan=2 class=x>a</td>"
                                                       << "<td colspan=5 class=x>a</td>";
        // The text may start with the row's tag; the span then goes into the first cell's tag,
        // behind the attributes already there.
        QTest::newRow("merge in a row writes the first cell's span")
            << 3 << "<tr><td class=x>a</td></tr>"
            << "<tr><td class=x colspan=\"3\" >a</td></tr>";
        // The attribute is found regardless of case. Missing it would add a second colspan to the
        // same tag.
        QTest::newRow("span in capitals is updated, not doubled") << 2 << "<TD COLSPAN=\"2\">a</TD>"
                                                                  << "<TD COLSPAN=\"3\">a</TD>";
        QTest::newRow("split narrows a span") << -1 << "<td colspan=\"3\">abc</td>"
                                              << "<td colspan=\"2\">abc</td>";
        // The lower bound: 1 - 1 would give 0, so the value stays.
        QTest::newRow("split leaves at least one") << -1 << "<td colspan=\"1\">x</td>"
                                                   << "<td colspan=\"1\">x</td>";
        QTest::newRow("split of two gives one") << -1 << "<td colspan=\"2\">x</td>"
                                                << "<td colspan=\"1\">x</td>";
        QTest::newRow("split without a span") << -1 << "<td>x</td>"
                                              << "<td>x</td>";
        QTest::newRow("leading blanks") << 2 << "  <td>x</td>"
                                        << "  <td colspan=\"2\" >x</td>";
        QTest::newRow("not a cell") << 2 << "<p>x</p>"
                                    << "<p>x</p>";
        QTest::newRow("row without a cell") << 2 << "<tr>x</tr>"
                                            << "<tr>x</tr>";
        // Without a closing bracket the end of the tag is unknown, and the text comes back
        // unchanged.
        QTest::newRow("unfinished tag") << 2 << "<td colspan=\"2\""
                                        << "<td colspan=\"2\"";
        // The search for the attribute ends with the first tag. Reading on would change the 4 of
        // the second cell to 5.
        QTest::newRow("span attribute of a later tag is not the cell's")
            << 2 << "<td>a</td><td colspan=\"4\">b</td>"
            << "<td colspan=\"2\" >a</td><td colspan=\"4\">b</td>";
        // The value is looked for directly behind the equals sign, so the 3 is neither narrowed
        // nor overwritten.
        QTest::newRow("blank after the equals sign keeps the value") << -1 << "<td colspan= \"3\">x</td>"
                                                                     << "<td colspan= \"3\">x</td>";
        QTest::newRow("digits not in one piece are left alone") << -1 << "<td colspan=\"1x2\">x</td>"
                                                                << "<td colspan=\"1x2\">x</td>";
        // Twenty nines exceed even a 64-bit integer, so there is no number to add to and the text
        // has to survive as it is.
        QTest::newRow("value beyond any number is left alone")
            << 2 << "<td colspan=\"99999999999999999999\">x</td>"
            << "<td colspan=\"99999999999999999999\">x</td>";
    }
    void adjustSpan() {
        QFETCH(int, mergeCount);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The count reaches the routine through the shared state and not as an argument, so it has
        // to be set before the call.
        tableState().mergeCount = mergeCount;
        QCOMPARE(::adjustSpan(text), expected);
    }

    // The message column holds the number for uiMessage(), or -1 when no prompt may appear. The
    // last column is the count left in the table state, which is checked for failed merges too.
    void merge_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("message"); // -1: none
        QTest::addColumn<int>("mergeCount");

        // Two cells are counted, the tags between them turn into a blank, and the first cell gets
        // a span of 2. Afterwards the caret stands behind the merged cell.
        QTest::newRow("two cells") << "<tr>[[<td>a</td><td>b</td>]]</tr>"
                                   << "<tr><td colspan=\"2\" >a b</td>|</tr>" << -1 << 2;
        QTest::newRow("span widened") << "<tr>[[<td colspan=\"2\">a</td><td>b</td>]]</tr>"
                                      << "<tr><td colspan=\"3\">a b</td>|</tr>" << -1 << 2;
        // Each line break with its indentation shrinks to one blank, which stays beside the blank
        // that joins the cells; hence two blanks between the letters.
        QTest::newRow("three indented lines")
            << "<tr>\r\n    [[<td>a</td>\r\n    <td>b</td>\r\n    <td>c</td>]]\r\n</tr>"
            << "<tr>\r\n    <td colspan=\"3\" >a  b  c</td>|\r\n</tr>" << -1 << 3;
        // The line break in the tag has to become a blank before the span is written, or the tag's
        // name and its class would not be separated as expected.
        QTest::newRow("line break inside the first tag")
            << "<tr>[[<td\r\nclass=\"x\">a</td><td>b</td>]]</tr>"
            << "<tr><td class=\"x\" colspan=\"2\" >a b</td>|</tr>" << -1 << 2;
        QTest::newRow("capitals") << "<TR>[[<TD>a</TD><TD>b</TD>]]</TR>"
                                  << "<TR><TD colspan=\"2\" >a b</TD>|</TR>" << -1 << 2;
        // Cells are counted across the row boundary, 2 + 1 = 3, and the inner row tags disappear
        // with the cell tags.
        QTest::newRow("two rows join in the first")
            << "<table>[[<tr><td>a</td><td>b</td></tr><tr><td>c</td></tr>]]</table>"
            << "<table><tr><td colspan=\"3\" >a b c</td></tr>|</table>" << -1 << 3;
        // With a count of 1 no span is written, but the line break inside the cell still becomes a
        // blank.
        QTest::newRow("one cell is only tidied") << "<tr>[[<td>a\r\nb</td>]]</tr>"
                                                 << "<tr><td>a b</td>|</tr>" << -1 << 1;
        // Both cells are counted before the merge fails, so the count is 2 although text and
        // selection stay as they were.
        QTest::newRow("empty cells fail") << "<tr>[[<td></td><td></td>]]</tr>"
                                          << "<tr>[[<td></td><td></td>]]</tr>" << 42 << 2;
        // Refused with a message of its own, because joining would tear the inner table's tags
        // apart.
        QTest::newRow("nested table refused")
            << "<tr>[[<td>a<table><tr><td>x</td></tr></table></td><td>b</td>]]</tr>"
            << "<tr>[[<td>a<table><tr><td>x</td></tr></table></td><td>b</td>]]</tr>" << 41 << 1;
        QTest::newRow("no cell") << "<p>[[abc]]</p>"
                                 << "<p>[[abc]]</p>" << 40 << 1;
        QTest::newRow("unfinished cell tag") << "<p>[[<td class=x]]</p>"
                                             << "<p>[[<td class=x]]</p>" << 40 << 1;
        // A selection of nothing but white space counts as none. It is dropped, with the caret at
        // its start, and the count stays 0.
        QTest::newRow("blank selection") << "<p>[[ \r\n ]]</p>"
                                         << "<p>| \r\n </p>" << 40 << 0;
        QTest::newRow("nothing selected") << "<p>|</p>"
                                          << "<p>|</p>" << 40 << 0;
        // The merge gives up without a message here, so the unchanged text is the sole sign that
        // nothing happened.
        QTest::newRow("no closing tag after the first cell") << "<p>[[<td>a<td>b]]</p>"
                                                             << "<p>[[<td>a<td>b]]</p>" << -1 << 1;
        // The cells are counted, but a selection at position 0 is left alone without a message.
        // The other rows therefore put some tag in front of the selection.
        QTest::newRow("selection at the very start is never replaced")
            << "[[<td>a</td><td>b</td>]]</tr>"
            << "[[<td>a</td><td>b</td>]]</tr>" << -1 << 2;
    }
    void merge() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, message);
        QFETCH(int, mergeCount);
        ScriptedPrompts p;
        MemoryBuffer buf;
        loadMarked(buf, before);
        mergeTableCells(buf);
        QCOMPARE(markedText(buf), after);
        // Compares the whole list, so a second message fails the test as well. Both sides use the
        // language set by init().
        QCOMPARE(p.messages(), message < 0 ? QStringList() : QStringList{uiMessage(message)});
        if (message >= 0) QCOMPARE(p.asked.first().kind, MsgKind::Error);
        QCOMPARE(tableState().mergeCount, mergeCount);
    }

    // The texts are written out instead of taken from uiMessage(), so a wrong entry shows up. Both
    // merges report to the same ScriptedPrompts, which fixes the order: first the failed merge,
    // then the selection without cells.
    void mergeMessagesInGerman() {
        setUiLanguage(0);
        ScriptedPrompts p;
        MemoryBuffer buf;
        loadMarked(buf, "<tr>[[<td></td><td></td>]]</tr>");
        mergeTableCells(buf);
        loadMarked(buf, "<p>[[x]]</p>");
        mergeTableCells(buf);
        QCOMPARE(p.messages(), (QStringList{u"Zusammenfügen fehlgeschlagen, überprüfen Sie ihre Auswahl."_qs,
                                            u"Bitte zwei TDs markieren, um sie zusammenzufügen!"_qs}));
    }

    // Kind 0 is a row and 1 a cell. Place 0 means before the element around the caret, 1 behind
    // it, 2 at the caret and -1 cancelled. With 0 and 1 the new element ends up selected, with 2
    // the caret stands behind it.
    void insert_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        // The caret is in the second cell, so a cell put before or behind the wrong neighbour
        // shows up in the result.
        const QString table = "<table>\r\n<tr><td>a</td><td>b|</td></tr>\r\n</table>";
        QTest::newRow("row before the caret's row")
            << 0 << 0 << table << "<table>\r\n[[" + kRow + "]]<tr><td>a</td><td>b</td></tr>\r\n</table>";
        QTest::newRow("row behind the caret's row")
            << 0 << 1 << table << "<table>\r\n<tr><td>a</td><td>b</td></tr>[[" + kRow + "]]\r\n</table>";
        // The caret position is taken literally: the new row lands inside the cell's text, not
        // beside the row.
        QTest::newRow("row at the caret")
            << 0 << 2 << table << "<table>\r\n<tr><td>a</td><td>b" + kRow + "|</td></tr>\r\n</table>";
        QTest::newRow("cell before the caret's cell")
            << 1 << 0 << table << "<table>\r\n<tr><td>a</td>[[" + kCell + "]]<td>b</td></tr>\r\n</table>";
        QTest::newRow("cell behind the caret's cell")
            << 1 << 1 << table << "<table>\r\n<tr><td>a</td><td>b</td>[[" + kCell + "]]</tr>\r\n</table>";
        // The new cell goes behind the end of the selection and must not replace the selected
        // text.
        QTest::newRow("cell at the caret keeps the selection's text") << 1 << 2 << "<td>[[xyz]]</td>"
                                                                      << "<td>xyz" + kCell + "|</td>";
        // The selection as a whole is the reference, so the new cell follows b. Going by the cell
        // at its start would put it between a and b.
        QTest::newRow("selected cells are taken whole")
            << 1 << 1 << "<tr>[[<td>a</td><td>b</td>]]<td>c</td></tr>"
            << "<tr><td>a</td><td>b</td>[[" + kCell + "]]<td>c</td></tr>";
        QTest::newRow("cell before the selected cell in capitals") << 1 << 0 << "<TR>[[<TD>a</TD>]]</TR>"
                                                                   << "<TR>[[" + kCell + "]]<TD>a</TD></TR>";
        QTest::newRow("outside any row the caret is the place") << 0 << 0 << "<p>x|y</p>"
                                                                << "<p>x[[" + kRow + "]]y</p>";
        // Here the cell goes in at the start of the selection, ahead of the line break, whereas a
        // selection with real text is inserted behind.
        QTest::newRow("blank selection counts as the caret") << 1 << 2 << "<tr><td>a</td>[[\r\n]]</tr>"
                                                             << "<tr><td>a</td>" + kCell + "|\r\n</tr>";
        QTest::newRow("cancelled") << 1 << -1 << table << table;
    }
    void insert() {
        QFETCH(int, kind);
        QFETCH(int, place);
        QFETCH(QString, before);
        QFETCH(QString, after);
        ScriptedPrompts p;
        MemoryBuffer buf;
        loadMarked(buf, before);
        Chooser choose;
        choose.place = place;
        insertRowOrCell(buf, TableElement(kind), choose.fn());
        QCOMPARE(markedText(buf), after);
        // Asked exactly once and for the right kind of element, in the cancelled row too.
        QCOMPARE(choose.asked, QList<TableElement>{TableElement(kind)});
        // Cancelling must leave the buffer unmodified, not just end with equal text.
        QCOMPARE(buf.isModified(), place >= 0);
        QVERIFY(p.asked.isEmpty());
    }

    // The last column tells whether the user is asked at all. When no element encloses the caret
    // there is nothing to confirm, and the queued answer stays unused.
    void remove_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("asked");
        const QString table = "<body><table><tr><td>a|</td><td>b</td></tr><tr><td>c</td></tr></table></body>";
        QTest::newRow("cell") << "cell" << table << int(MsgAnswer::Yes)
                              << "<body><table><tr>|<td>b</td></tr><tr><td>c</td></tr></table></body>"
                              << true;
        QTest::newRow("row") << "row" << table << int(MsgAnswer::Yes)
                             << "<body><table>|<tr><td>c</td></tr></table></body>" << true;
        QTest::newRow("table") << "table" << table << int(MsgAnswer::Yes) << "<body>|</body>" << true;
        // The element is selected before the question appears, so after a No the selection remains
        // while the text is intact.
        QTest::newRow("answer no keeps it selected")
            << "row" << table << int(MsgAnswer::No)
            << "<body><table>[[<tr><td>a</td><td>b</td></tr>]]<tr><td>c</td></tr></table></body>" << true;
        QTest::newRow("row with the caret outside any row")
            << "row"
            << "<body><table><tr><td>a</td></tr></table>|</body>" << int(MsgAnswer::Yes)
            << "<body><table><tr><td>a</td></tr></table>|</body>" << false;
        QTest::newRow("cell with the caret outside any cell")
            << "cell"
            << "<body><p>|x</p></body>" << int(MsgAnswer::Yes) << "<body><p>|x</p></body>" << false;
    }
    void remove() {
        QFETCH(QString, command);
        QFETCH(QString, before);
        QFETCH(int, answer);
        QFETCH(QString, after);
        QFETCH(bool, asked);
        ScriptedPrompts p;
        p.messageAnswers.enqueue(MsgAnswer(answer));
        // The clipboard is shared by the buffers. A deletion done by cutting would overwrite this
        // text and fail the check at the end.
        MemoryBuffer::clipboard() = QStringLiteral("kept");
        MemoryBuffer buf;
        loadMarked(buf, before);
        if (command == "cell")
            deleteTableCell(buf);
        else if (command == "row")
            deleteTableRow(buf);
        else
            deleteTable(buf);
        QCOMPARE(markedText(buf), after);
        QCOMPARE(p.messages(), asked ? QStringList{QStringLiteral("Delete?")} : QStringList());
        // first() needs an entry, and the comparison above has already left the test if the
        // expected question is missing.
        if (asked) {
            QCOMPARE(p.asked.first().kind, MsgKind::Confirmation);
            QCOMPARE(p.asked.first().buttons, MsgButtons::YesNo);
        }
        QCOMPARE(MemoryBuffer::clipboard(), QStringLiteral("kept"));
    }

    void split_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("after");
        // The columns add up: a span of 3 becomes 2, and the new cell takes the third.
        QTest::newRow("narrower cell, new one behind")
            << "<tr>[[<td colspan=\"3\">abc</td>]]<td>z</td></tr>" << 1
            << "<tr><td colspan=\"2\">abc</td>[[" + kCell + "]]<td>z</td></tr>";
        QTest::newRow("new one before the split cell")
            << "<tr><td>y</td>[[<td colspan=\"3\">abc</td>]]<td>z</td></tr>" << 0
            << "<tr><td>y</td>[[" + kCell + "]]<td colspan=\"2\">abc</td><td>z</td></tr>";
        // The split cell is replaced first and the caret then stands behind it, so place 2 gives
        // the same order as place 1 but leaves the new cell unselected.
        QTest::newRow("new one at the caret") << "<tr>[[<td colspan=\"2\">x</td>]]</tr>" << 2
                                              << "<tr><td colspan=\"1\">x</td>" + kCell + "|</tr>";
        // There is no span to narrow, so the cell stays as it is and the row simply gains one more
        // cell.
        QTest::newRow("without a span")
            << "<tr>[[<td>x</td>]]\r\n</tr>" << 1 << "<tr><td>x</td>[[" + kCell + "]]\r\n</tr>";
        // The blanks are part of the selection and are trimmed with it; the first row of the
        // insert data shows that those outside are kept.
        QTest::newRow("blanks around the cell go") << "<tr>[[ <td colspan=\"3\">x</td>\r\n]]</tr>" << 1
                                                   << "<tr><td colspan=\"2\">x</td>[[" + kCell + "]]</tr>";
        // The new cell has to go in ahead of the row's closing tag. Put behind the whole
        // selection, it would stand between the rows.
        QTest::newRow("a selected row gets the cell inside")
            << "<table>[[<tr><td colspan=\"2\">a</td></tr>\r\n]]</table>" << 2
            << "<table><tr><td colspan=\"1\">a</td>" + kCell + "|</tr></table>";
        QTest::newRow("cancel changes nothing")
            << "<tr>[[<td colspan=\"3\">abc</td>]]</tr>" << -1 << "<tr>[[<td colspan=\"3\">abc</td>]]</tr>";
    }
    void split() {
        QFETCH(QString, before);
        QFETCH(int, place);
        QFETCH(QString, after);
        ScriptedPrompts p;
        MemoryBuffer buf;
        loadMarked(buf, before);
        Chooser choose;
        choose.place = place;
        splitCell(buf, choose.fn());
        QCOMPARE(markedText(buf), after);
        QCOMPARE(choose.asked, QList<TableElement>{TableElement::Cell});
        // Checked after a cancelled split too. A -1 left behind would make a later adjustSpan()
        // call narrow a span.
        QCOMPARE(tableState().mergeCount, 0);
        QCOMPARE(buf.isModified(), place >= 0);
        QVERIFY(p.asked.isEmpty());
    }

    // A selected blank counts as no selection. The message has to come before the place question,
    // so the Chooser must not be called at all.
    void splitNeedsASelection() {
        ScriptedPrompts p;
        MemoryBuffer buf;
        loadMarked(buf, "<tr><td>a[[ ]]</td></tr>");
        Chooser choose;
        splitCell(buf, choose.fn());
        QCOMPARE(p.messages(), QStringList{QStringLiteral("No TD selected!")});
        QVERIFY(choose.asked.isEmpty());
        QVERIFY(!buf.isModified());
    }

    // Whole tables where the rewrite is easier to read as a page.
    void pages_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("place");
        QTest::newRow("merge a block of an indented table") << "merge-indented-table"
                                                            << "merge" << -1;
        QTest::newRow("insert a row behind the caret's row") << "insert-row-page"
                                                             << "row" << 1;
        QTest::newRow("delete the inner of two tables") << "delete-nested-table"
                                                        << "deltable" << -1;
    }
    void pages() {
        QFETCH(QString, fixture);
        QFETCH(QString, command);
        QFETCH(int, place);
        // TW_FIXTURES has to be a string literal supplied by the build, since it is joined to the
        // slash at compile time.
        const QString dir = QStringLiteral(TW_FIXTURES "/") + fixture;
        const QString input = readFixture(dir + "/input.html");
        const QString expected = readFixture(dir + "/expected.html");
        // A missing fixture reads as an empty string. Without this check the test would go on with
        // an empty page instead of naming the cause.
        QVERIFY(!input.isEmpty() && !expected.isEmpty());
        ScriptedPrompts p;
        // Queued for every page, though it is the deletion that asks for confirmation.
        p.messageAnswers.enqueue(MsgAnswer::Yes);
        MemoryBuffer buf;
        // The fixtures carry the same caret and selection marks as the inline rows. The comparison
        // below is exact, so line ends and a final line break in the expected page count too.
        loadMarked(buf, input);
        Chooser choose;
        choose.place = place;
        if (command == "merge")
            mergeTableCells(buf);
        else if (command == "row")
            insertRowOrCell(buf, TableElement::Row, choose.fn());
        else
            deleteTable(buf);
        QCOMPARE(markedText(buf), expected);
    }
};

QTEST_GUILESS_MAIN(TestTableOperations)
#include "tst_tableoperations.moc"
