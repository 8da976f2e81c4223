// Lists made from and removed from the selection, alignment blocks, font spans and colour codes.
#include "commands/core/MarkupCommands.h"
#include "shell/core/MemoryBuffer.h"
#include "support/ScriptedPrompts.h"

#include <QTest>

// Runs the commands that rewrite a buffer's selection as HTML and compares the whole text
// afterwards, so changes outside the selection show up too. A MemoryBuffer holds the text, the
// test selects a stretch and calls one command on it. The font and colour commands also ask the
// user: a ScriptedPrompts object answers from queues filled beforehand and records the questions
// in asked. The last font and the last colour outlive a single call, so the order of calls matters
// in the tests that look at them.
class TestFormatting : public QObject {
    Q_OBJECT
private slots:
    void lists_data() {
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("expected");
        const QString ul = QStringLiteral("<ul type=\"disc\">\r\n");
        // An item whose text runs to the end of the selection gets a blank behind it, one ended by
        // a line break does not: a stays bare, b becomes "b ".
        QTest::newRow("two lines") << false << "a\r\nb" << ul + "<li>a</li>\r\n<li>b </li>\r\n</ul>";
        QTest::newRow("nothing selected") << false << "" << ul + "<li></li>\r\n</ul>";
        // Blanks and breaks alone count as nothing to convert, so the result is one empty item, as
        // with an empty selection.
        QTest::newRow("blank selection makes the empty list")
            << false << "  \r\n " << ul + "<li></li>\r\n</ul>";
        QTest::newRow("empty middle line dropped")
            << false << "a\r\n\r\nb" << ul + "<li>a</li>\r\n<li>b </li>\r\n</ul>";
        QTest::newRow("final line break dropped") << false << "a\r\n" << ul + "<li>a</li>\r\n</ul>";
        QTest::newRow("runs of spaces collapse")
            << false << "a    b\r\nc  d" << ul + "<li>a b</li>\r\n<li>c d </li>\r\n</ul>";
        QTest::newRow("numbered") << true << "x"
                                  << "<ol type=\"1\">\r\n<li>x </li>\r\n</ol>";
        // The selection already holds list markup, so the command removes it instead of nesting a
        // second list, although numbers are asked for and the list has bullets. The breaks around
        // the items stay, while the blank before a closing item tag goes: "b " comes back as b.
        QTest::newRow("numbered command removes a bulleted list")
            << true << ul + "<li>a</li>\r\n<li>b </li>\r\n</ul>"
            << "\r\na\r\nb\r\n";
        QTest::newRow("removal ignores letter case") << false << "<OL type=\"1\">\r\n<LI>x </LI>\r\n</OL>"
                                                     << "\r\nx\r\n";
        // Item tags alone are enough to choose removal; the paragraph tags beside them stay.
        QTest::newRow("items without a list tag") << false << "<li>a</li><p>b</p>"
                                                  << "a<p>b</p>";
        // The opening tag with the class goes, as do the item tags and both closing list tags. The
        // second opening tag has a different text and stays.
        QTest::newRow("only the first list tag text is removed")
            << false << "<ul class=\"k\"><li>a</li></ul><ul><li>b</li></ul>"
            << "a<ul>b";
    }
    void lists() {
        QFETCH(bool, numbered);
        QFETCH(QString, selection);
        QFETCH(QString, expected);
        MemoryBuffer buf("[" + selection + "]");
        // The brackets outside the selection show whether the command touches neighbouring text;
        // offset 1 skips the opening one.
        buf.select(1, int(selection.size()));
        toggleList(buf, numbered);
        if (selection.trimmed().isEmpty()) {
            // An all-blank selection collapses and stays behind the new list.
            QCOMPARE(buf.text(), "[" + expected + selection + "]");
        } else {
            QCOMPARE(buf.text(), "[" + expected + "]");
        }
        // The selection start lands right behind the new text. For the numbered x the markup is 33
        // characters long, so it is 34.
        QCOMPARE(buf.selStart(), 1 + int(expected.size()));
    }

    void alignment_data() {
        QTest::addColumn<int>("tagNumber");
        QTest::addColumn<QString>("expected");
        // The blank behind x comes from the command, since the buffer holds only x.
        QTest::newRow("left") << 0 << "<div align=\"left\">x </div>";
        QTest::newRow("right") << 1 << "<div align=\"right\">x </div>";
        QTest::newRow("justify") << 2 << "<div align=\"justify\">x </div>";
        QTest::newRow("centre") << 3 << "<div align=\"center\">x </div>";
        QTest::newRow("any other number is centre") << 9 << "<div align=\"center\">x </div>";
    }
    void alignment() {
        QFETCH(int, tagNumber);
        QFETCH(QString, expected);
        MemoryBuffer buf("x");
        buf.selectAll();
        alignSelection(buf, tagNumber);
        QCOMPARE(buf.text(), expected);
    }

    void alignmentCollapsesBlanks() {
        MemoryBuffer buf(" \r\n");
        buf.selectAll();
        alignSelection(buf, 0);
        // A blank selection is collapsed, not replaced: the block with its single blank goes in
        // front and the original blank and CR LF remain behind it.
        QCOMPARE(buf.text(), QStringLiteral("<div align=\"left\"> </div> \r\n"));
    }

    void fontSpan_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("style");
        QTest::newRow("arial black") << "Arial" << 12 << 0
                                     << " font-family:Arial; font-size:12pt; color:#000000;";
        // Red sits in the lowest byte: 0x0080FF is red FF, green 80, blue 00, and the style writes
        // them in the order red, green, blue as FF8000.
        QTest::newRow("orange, red in the low byte")
            << "Times New Roman" << 9 << 0x0080FF
            << " font-family:Times New Roman; font-size:9pt; color:#FF8000;";
    }
    void fontSpan() {
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(int, color);
        QFETCH(QString, style);
        ScriptedPrompts p;
        FontChoice f;
        f.family = family;
        f.pointSize = size;
        f.color = color;
        // The command receives only the buffer, so its answer has to be queued before the call.
        p.fontAnswers.enqueue(f);
        MemoryBuffer buf("a sel b");
        buf.select(2, 3);
        wrapInChosenFont(buf);
        QCOMPARE(buf.text(), "a <span style=\"" + style + "\">sel </span> b");
    }

    void fontDialogKeepsLastChoiceAndCancelChangesNothing() {
        ScriptedPrompts p;
        FontChoice f;
        f.family = QStringLiteral("Verdana");
        p.fontAnswers.enqueue(f);
        MemoryBuffer buf("x");
        wrapInChosenFont(buf);
        // An empty optional plays the part of Cancel.
        p.fontAnswers.enqueue(std::nullopt);
        MemoryBuffer other("keep");
        other.selectAll();
        wrapInChosenFont(other);
        QCOMPARE(p.asked.size(), 2);
        QCOMPARE(p.asked.at(1).what, QStringLiteral("font"));
        // The second dialog is offered the family chosen in the first although another buffer is
        // being edited, so the choice is kept outside the buffer.
        QCOMPARE(p.asked.at(1).text, QStringLiteral("Verdana"));
        QCOMPARE(other.text(), QStringLiteral("keep"));
        QVERIFY(!other.isModified());
    }

    void colourCode_data() {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("preset");
        QTest::newRow("code with hash") << "#ff8000" << 0x0080FF;
        QTest::newRow("code without hash") << "FF8000" << 0x0080FF;
        QTest::newRow("code trimmed") << "  #102030 " << 0x302010;
        // Text that is not six hexadecimal digits, with or without the hash, gives no preset; the
        // dialog then opens with the last colour.
        QTest::newRow("colour name: last colour") << "red" << 0x123456;
        QTest::newRow("too short: last colour") << "#ff80" << 0x123456;
        QTest::newRow("not hexadecimal: last colour") << "#gg8000" << 0x123456;
        QTest::newRow("nothing selected: last colour") << "" << 0x123456;
    }
    void colourCode() {
        QFETCH(QString, selection);
        QFETCH(int, preset);
        ScriptedPrompts p;
        // This value is shared between calls and an accepted answer overwrites it, so it is set
        // anew for each row before the command runs.
        lastColorChoice() = 0x123456;
        p.colorAnswers.enqueue(0x0080FF);
        MemoryBuffer buf("c=" + selection + ";");
        buf.select(2, int(selection.size()));
        insertChosenColor(buf);
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.at(0).what, QStringLiteral("color"));
        // The preset is recorded as a decimal number: 0x0080FF appears as 33023.
        QCOMPARE(p.asked.at(0).text, QString::number(preset));
        // The answer replaces the whole selection, including blanks around a code, and is written
        // in capitals.
        QCOMPARE(buf.text(), QStringLiteral("c=#FF8000;"));
        QCOMPARE(lastColorChoice(), 0x0080FF);
    }

    void colourCodeCancelled() {
        ScriptedPrompts p;
        p.colorAnswers.enqueue(std::nullopt);
        MemoryBuffer buf("#ff8000");
        buf.selectAll();
        insertChosenColor(buf);
        QCOMPARE(buf.text(), QStringLiteral("#ff8000"));
        QVERIFY(!buf.isModified());
    }
};

QTEST_GUILESS_MAIN(TestFormatting)
#include "tst_formatting.moc"
