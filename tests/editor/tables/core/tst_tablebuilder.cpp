// The new-table and division/span markup, byte for byte, the rule lookup, and how the
// commands put the markup into the document.
#include "shell/core/MemoryBuffer.h"
#include "tables/core/TableBuilder.h"

#include <QTest>

// Drives the table and division helpers from typed field values to finished strings, and then into
// a MemoryBuffer. The _data functions supply rows, and the test of the same name runs once for
// each of them. Typed values pass through normaliseTableFields before buildTable turns them into
// markup; insertTableMarkup and wrapSelectionInBlock then change the document and report whether
// they did. The registrations here let the two field structs travel through test data columns.
Q_DECLARE_METATYPE(TableFields)
Q_DECLARE_METATYPE(DivFields)

namespace {

// The cell text brings its own line end, so nothing is added between the three copies.
QString row3(const QString& cell) {
    return QStringLiteral("<TR>\r\n") + cell + cell + cell + QStringLiteral("</TR>\r\n");
}

// The cell that untouched TableFields produce. Attributes are each followed by a blank, which
// explains the one before ">".
const QString DefaultCell = QStringLiteral("<TD align=\"left\" valign=\"top\" >&nbsp;</TD>\r\n");

} // namespace

// Several slots share their name with the function they test, such as buildTable and buildDivTag.
// Calls to the real function therefore need the leading "::"; without it the name finds the slot
// itself.
class TestTableBuilder : public QObject {
    Q_OBJECT
private slots:
    void buildTable_data() {
        QTest::addColumn<TableFields>("fields");
        QTest::addColumn<QString>("expected");

        QTest::newRow("defaults")
            << TableFields{}
            << "<TABLE cellspacing=\"0\" cellpadding=\"0\" border=\"0\" >\r\n\r\n<TR>\r\n" + DefaultCell +
                   "</TR>\r\n</TABLE>\r\n";

        // The opening tag is followed by its own line end plus one more per row: two rows give
        // three CR LF here, the single default row gives two, and a table without rows gives one.
        TableFields twoByThree;
        twoByThree.rows = QStringLiteral("2");
        twoByThree.cols = QStringLiteral("3");
        twoByThree.width = QStringLiteral("100");
        QTest::newRow("two rows of three cells, width 100")
            << twoByThree
            << "<TABLE width=\"100\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" >\r\n\r\n\r\n" +
                   row3(DefaultCell) + row3(DefaultCell) + "</TABLE>\r\n";

        // Trimmed fields go in trimmed; the others as typed.
        TableFields all;
        all.width = QStringLiteral(" 80% ");
        all.height = QStringLiteral("20");
        all.spacing = QStringLiteral("1");
        all.padding = QStringLiteral("2");
        all.border = QStringLiteral("3");
        all.align = QStringLiteral(" center");
        // Colours are among the fields written as typed: the leading blank here and the trailing
        // one in cellColor show up inside the quotes, while width and align lose theirs.
        all.color = QStringLiteral(" #FF0000");
        all.cellAlign = QStringLiteral("right");
        all.cellValign = QStringLiteral("bottom");
        all.cellColor = QStringLiteral("#00ff00 ");
        all.colspan = QStringLiteral("2");
        all.rowspan = QStringLiteral("3");
        all.cellWidth = QStringLiteral("10");
        all.cellHeight = QStringLiteral("11");
        QTest::newRow("every attribute in order")
            << all
            << "<TABLE width=\"80%\" height=\"20\" cellspacing=\"1\" cellpadding=\"2\" border=\"3\" "
               "align=\"center\" "
               "bgcolor=\" #FF0000\" >\r\n\r\n<TR>\r\n<TD align=\"right\" valign=\"bottom\" "
               "bgcolor=\"#00ff00 \" "
               "colspan=\"2\" rowspan=\"3\" width=\"10\" height=\"11\" >&nbsp;</TD>\r\n</TR>\r\n</TABLE>\r\n";

        // An empty field and one holding only blanks are treated alike: the attribute is left out
        // altogether, not written with an empty value. The blank before ">" stays. The row and
        // column counts keep their defaults, so one cell is still built.
        TableFields bare;
        bare.border = QStringLiteral(" ");
        bare.padding.clear();
        bare.spacing.clear();
        bare.cellAlign.clear();
        bare.cellValign = QStringLiteral("  ");
        QTest::newRow("blank fields write no attribute")
            << bare << "<TABLE >\r\n\r\n<TR>\r\n<TD >&nbsp;</TD>\r\n</TR>\r\n</TABLE>\r\n";

        TableFields noRows;
        noRows.rows = QStringLiteral("0");
        QTest::newRow("no rows")
            << noRows << "<TABLE cellspacing=\"0\" cellpadding=\"0\" border=\"0\" >\r\n</TABLE>\r\n";
        // A negative column count behaves like zero. The two rows are still written, as empty TR
        // pairs, and their extra line ends after the opening tag remain.
        TableFields noCells;
        noCells.rows = QStringLiteral("2");
        noCells.cols = QStringLiteral("-1");
        QTest::newRow("no cells") << noCells
                                  << "<TABLE cellspacing=\"0\" cellpadding=\"0\" border=\"0\" "
                                     ">\r\n\r\n\r\n<TR>\r\n</TR>\r\n<TR>\r\n</TR>\r\n</TABLE>\r\n";
    }
    void buildTable() {
        QFETCH(TableFields, fields);
        QFETCH(QString, expected);
        const TableMarkup m = ::buildTable(fields);
        QCOMPARE(m.table, expected);
        // The table is its opening tag, the rows and the closing tag.
        QVERIFY(m.table.endsWith(m.rows + QStringLiteral("</TABLE>\r\n")));
        // Also holds when no cells were built, since every string contains the empty one.
        QVERIFY(m.rows.contains(m.cells));
        // Cells exist only if both counts are positive. With 2 rows and -1 columns, cells is empty
        // although rows is not.
        QCOMPARE(m.cells.isEmpty(), fields.rows.toInt() <= 0 || fields.cols.toInt() <= 0);
    }

    // Pins down what happens to each kind of bad input. Valid values come back exactly as typed,
    // and a value that is not a number gets the fallback of its field: "1" for rows and cols, "0"
    // for border and padding, nothing for colspan.
    void normaliseFields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("rows not a number") << "rows"
                                           << "x"
                                           << "1";
        QTest::newRow("rows empty") << "rows"
                                    << ""
                                    << "1";
        // The number is checked but not rewritten, so the blanks around it survive.
        QTest::newRow("rows with blanks around") << "rows"
                                                 << " 3 "
                                                 << " 3 ";
        // A negative count is a valid number and passes; buildTable copes with it by writing no
        // rows or no cells.
        QTest::newRow("rows negative") << "rows"
                                       << "-2"
                                       << "-2";
        // The typed value still fits an int, so this tests the cap of 500 and not a failed
        // conversion.
        QTest::newRow("rows beyond the limit") << "rows"
                                               << "100000000"
                                               << "500";
        // Only whole numbers count, so "2.5" is replaced by "1" and not rounded or cut to "2".
        QTest::newRow("cols not a number") << "cols"
                                           << "2.5"
                                           << "1";
        // Blank differs from wrong: a blank border is kept, which makes buildTable omit the
        // attribute, whereas the word in the next row turns into "0" and is written.
        QTest::newRow("border blank") << "border"
                                      << " "
                                      << " ";
        QTest::newRow("border word") << "border"
                                     << "thin"
                                     << "0";
        QTest::newRow("padding word") << "padding"
                                      << "a"
                                      << "0";
        QTest::newRow("spacing number") << "spacing"
                                        << "4"
                                        << "4";
        // Falls back to an empty string, so the cell gets no colspan attribute.
        QTest::newRow("colspan word") << "colspan"
                                      << "all"
                                      << "";
        QTest::newRow("rowspan number") << "rowspan"
                                        << "2"
                                        << "2";
        QTest::newRow("width is left alone") << "width"
                                             << "abc"
                                             << "abc";
    }
    void normaliseFields() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        TableFields f;
        // Maps the field name in the data row to a member pointer, so one test body serves all
        // fields. A name not listed here ends up at width; a row for a new field therefore needs
        // its own branch.
        QString TableFields::*member = field == "rows"      ? &TableFields::rows
                                       : field == "cols"    ? &TableFields::cols
                                       : field == "border"  ? &TableFields::border
                                       : field == "padding" ? &TableFields::padding
                                       : field == "spacing" ? &TableFields::spacing
                                       : field == "colspan" ? &TableFields::colspan
                                       : field == "rowspan" ? &TableFields::rowspan
                                                            : &TableFields::width;
        f.*member = typed;
        normaliseTableFields(f);
        QCOMPARE(f.*member, result);
    }

    // Follows two bad values through both steps: rows "x" becomes "1" and yields a single TR, and
    // border "thin" becomes "0" in the opening tag.
    void borderTypedAsWordIsWrittenAsZero() {
        TableFields f;
        f.rows = QStringLiteral("x");
        f.border = QStringLiteral("thin");
        normaliseTableFields(f);
        const TableMarkup m = ::buildTable(f);
        QVERIFY(
            m.table.startsWith(QStringLiteral("<TABLE cellspacing=\"0\" cellpadding=\"0\" border=\"0\" >")));
        QCOMPARE(m.table.count(QStringLiteral("<TR>")), 1);
    }

    void insertNewTable() {
        MemoryBuffer buf(QStringLiteral("ab"));
        // Cleared first, so that the isModified check below can only be met by the insertion.
        buf.setModified(false);
        // The caret stands between "a" and "b". The table goes in there, and the caret must end
        // right behind it, at 1 plus the length of the table.
        buf.setSelStart(1);
        TableFields f;
        // Given in capitals to show that insertion lower-cases attribute values together with the
        // tag names; buildTable itself leaves them alone.
        f.color = QStringLiteral("#FF0000");
        QVERIFY(insertTableMarkup(buf, ::buildTable(f).table));
        const QString table =
            QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" bgcolor=\"#ff0000\" >"
                           "\r\n\r\n<tr>\r\n<td align=\"left\" valign=\"top\" >&nbsp;</td>\r\n"
                           "</tr>\r\n</table>\r\n");
        QCOMPARE(buf.text(), QStringLiteral("a") + table + QStringLiteral("b"));
        QCOMPARE(buf.selStart(), 1 + table.length());
        QVERIFY(buf.isModified());

        // Only A to Z are lower-cased.
        MemoryBuffer umlaut;
        QVERIFY(insertTableMarkup(umlaut, QString::fromUtf8("<TD>ÄÖ</TD>")));
        QCOMPARE(umlaut.text(), QString::fromUtf8("<td>ÄÖ</td>"));

        // Markup made of blanks and line ends counts as nothing to insert: the call returns false
        // and neither the text nor the modified flag changes.
        MemoryBuffer untouched(QStringLiteral("x"));
        untouched.setModified(false);
        QVERIFY(!insertTableMarkup(untouched, QStringLiteral(" \r\n")));
        QCOMPARE(untouched.text(), QStringLiteral("x"));
        QVERIFY(!untouched.isModified());
    }

    void buildDivTag_data() {
        QTest::addColumn<DivFields>("fields");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("cls");

        DivFields def;
        def.style = defaultDivStyle(0);
        QTest::newRow("division defaults") << def << "<div style=\"width: 800px; margin: 0 auto\">"
                                           << "</div>"
                                           << ""
                                           << "";

        // The marks "#" and "." typed before the names are dropped, and the alignment is appended
        // to the existing style after "; ".
        DivFields full = def;
        full.id = QStringLiteral("#main");
        full.cls = QStringLiteral(".box");
        full.align = QStringLiteral("center");
        QTest::newRow("id, class, alignment and default style")
            << full
            << "<div id=\"main\" class=\"box\" style=\"width: 800px; margin: 0 auto; text-align: center\">"
            << "</div>"
            << "main"
            << "box";

        // text-align has no effect on an inline element, so a span also gets display:block. With
        // no style before it, the value begins with the blank that otherwise follows the
        // semicolon, as the next case shows.
        DivFields span;
        span.kind = 1;
        span.align = QStringLiteral(" right ");
        QTest::newRow("span with alignment only")
            << span << "<span style=\" display:block; text-align: right\">"
            << "</span>"
            << ""
            << "";

        // The style is trimmed before " display:block" is joined to it, so no blanks remain before
        // the semicolon.
        DivFields spanStyle;
        spanStyle.kind = 1;
        spanStyle.style = QStringLiteral("  color:red  ");
        spanStyle.align = QStringLiteral("left");
        QTest::newRow("span with style and alignment")
            << spanStyle << "<span style=\"color:red; display:block; text-align: left\">"
            << "</span>"
            << ""
            << "";

        // With nothing to write, the tag has no blank before ">", unlike the table tags.
        DivFields bare;
        bare.kind = 1;
        QTest::newRow("span with nothing") << bare << "<span>"
                                           << "</span>"
                                           << ""
                                           << "";

        // Both marks are removed from both fields, one of each. The id is trimmed to "a#b#c.d.e",
        // loses its first hash to give "ab#c.d.e", then its first dot to give "ab#cd.e". The class
        // ".#x" loses both and leaves "x".
        DivFields marks;
        marks.id = QStringLiteral(" a#b#c.d.e ");
        marks.cls = QStringLiteral(".#x");
        QTest::newRow("only the first hash and the first dot go")
            << marks << "<div id=\"ab#cd.e\" class=\"x\">"
            << "</div>"
            << "ab#cd.e"
            << "x";
    }
    // The cleaned id and class are returned next to the tag, and have to match the names written
    // inside it.
    void buildDivTag() {
        QFETCH(DivFields, fields);
        QFETCH(QString, tag);
        QFETCH(QString, close);
        QFETCH(QString, id);
        QFETCH(QString, cls);
        const DivMarkup m = ::buildDivTag(fields);
        QCOMPARE(m.htmlCode, tag);
        QCOMPARE(m.close, close);
        QCOMPARE(m.id, id);
        QCOMPARE(m.cls, cls);
    }

    void defaultStyles() {
        QCOMPARE(defaultDivStyle(0), QStringLiteral("width: 800px; margin: 0 auto"));
        QCOMPARE(defaultDivStyle(1),
                 QStringLiteral("font-family: Arial, Hevetica; font-weight: normal; font-size: 12px"));
    }

    void lookUpStyleRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isId");
        QTest::addColumn<QString>("rule");
        // The blocks differ on purpose: mixed letter case in the tags of the first, an attribute
        // in the second. Both must be recognised.
        const QString doc = QStringLiteral("<STYLE>\r\n#main{width:1px}\r\n.box { color:red }\r\n</Style>\r\n"
                                           "<p>x</p><style type=\"text/css\">.Nav{}</style>");
        QTest::newRow("id") << doc << "main" << true << "#main{width:1px}";
        // The name is trimmed and its hash removed before the search, so typing the selector as it
        // stands in the style sheet works too.
        QTest::newRow("id typed with its hash") << doc << " #main " << true << "#main{width:1px}";
        QTest::newRow("class") << doc << "box" << false << ".box { color:red }";
        // Tag names match in any letter case, but rule names do not: "nav" must not find ".Nav".
        QTest::newRow("letter case counts") << doc << "nav" << false << "";
        QTest::newRow("undefined class") << doc << "none" << false << "";
        QTest::newRow("no closing brace") << ".a { color:red"
                                          << "a" << false << "";
        // An empty name returns whole style blocks instead of one rule. A CR LF is added after
        // each block, so the result ends with one although the document does not.
        QTest::newRow("every style block")
            << doc << "" << false
            << "<STYLE>\r\n#main{width:1px}\r\n.box { color:red }\r\n</Style>\r\n"
               "<style type=\"text/css\">.Nav{}</style>\r\n";
        // Here isId is true and in the row before it is false; without a name it makes no
        // difference.
        QTest::newRow("unclosed style block is left out") << "<style>a</style><style>b"
                                                          << "" << true << "<style>a</style>\r\n";
        // A name of two blanks counts as empty, and a text without style blocks then gives an
        // empty result.
        QTest::newRow("no style block") << "<p>x</p>"
                                        << "  " << false << "";
    }
    void lookUpStyleRule() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, isId);
        QFETCH(QString, rule);
        QCOMPARE(::lookUpStyleRule(text, name, isId), rule);
    }

    void wrapInDivision_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("division around the selection") << 0 << 3 << "<div>"
                                                       << "a<div>bcd</div>e";
        // With no selection, the opening and closing tags are put side by side at the caret.
        QTest::newRow("span at the caret") << 1 << 0 << "<span class=\"x\">"
                                           << "a<span class=\"x\"></span>bcde";
        // Empty code stands for a cancelled dialog.
        QTest::newRow("cancelled") << 0 << 3 << ""
                                   << "abcde";
    }
    void wrapInDivision() {
        QFETCH(int, kind);
        QFETCH(int, selLength);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        MemoryBuffer buf(QStringLiteral("abcde"));
        buf.setModified(false);
        // Starts behind the "a", so a length of 3 covers "bcd" and a length of 0 is a caret at 1.
        buf.select(1, selLength);
        // The code holds only the opening tag; kind decides between "</div>" and "</span>" for the
        // end. The return value tells whether anything was inserted.
        QCOMPARE(wrapSelectionInBlock(buf, code, kind), !code.isEmpty());
        QCOMPARE(buf.text(), expected);
        // Cancelling must leave no trace: besides the text, the selection and the modified flag
        // stay as they were.
        if (code.isEmpty()) {
            QVERIFY(!buf.isModified());
            QCOMPARE(buf.selStart(), 1);
            QCOMPARE(buf.selLength(), selLength);
        }
    }
};

// Runs with a QCoreApplication and so needs no display. A test that creates a widget would require
// QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestTableBuilder)
#include "tst_tablebuilder.moc"
