// Wrapping the selection in fixed tags and inserting fixed snippets, byte for byte.
#include "commands/core/MarkupCommands.h"
#include "shell/core/MemoryBuffer.h"

#include <QMap>
#include <QTest>
#include <functional>

namespace {

using Command = std::function<void(EditorBuffer&)>;

// Maps the command names in the data tables to callables of one shape, so a single test body can
// run them. The lambdas pin the extra argument: wrapInUnderline with true writes strike tags
// instead of u tags, and wrapInHeading takes the level. The map is built on the first call and
// then shared.
const QMap<QString, Command>& commands() {
    static const QMap<QString, Command> m{
        {"bold", wrapInBold},
        {"italic", wrapInItalic},
        {"underline", [](EditorBuffer& b) { wrapInUnderline(b, false); }},
        {"strike", [](EditorBuffer& b) { wrapInUnderline(b, true); }},
        {"sup", wrapInSuperscript},
        {"sub", wrapInSubscript},
        {"h1", [](EditorBuffer& b) { wrapInHeading(b, 1); }},
        {"h2", [](EditorBuffer& b) { wrapInHeading(b, 2); }},
        {"h6", [](EditorBuffer& b) { wrapInHeading(b, 6); }},
        {"comment", wrapInComment},
        {"indent", indentSelection},
        {"linebreak", insertLineBreak},
        {"hr", insertHorizontalLine},
        {"script", insertScriptBlock},
        {"selectbox", insertSelectList},
        {"dropdown", insertDropDownList},
    };
    return m;
}

// Expected text, leading blank included. Rows that use it take the caret from size(), so a change
// to the tag needs no recounting.
const QString hr =
    QStringLiteral(" <br /><hr style=\"width:300px; color:gray; background-color:gray; height:2px; "
                   "text-align:center; border:1px\" />");
const QString indentOpen = QStringLiteral("<p style=\"text-align:left; margin-left:50px\">");

} // namespace

// The data-driven tests follow one path: a row names a command, the body selects a range in a
// MemoryBuffer, runs the command from commands() and compares the text and caret afterwards.
class TestWrapping : public QObject {
    Q_OBJECT
private slots:
    void wrap_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");

        // The caret lands behind the closing tag: 2 for "a ", 3 for the opening tag, 5 for "word "
        // with its added blank and 4 for the closing tag make 14.
        QTest::newRow("bold word") << "bold"
                                   << "a word b" << 2 << 4 << "a <b>word </b> b" << 14;
        QTest::newRow("bold nothing selected") << "bold"
                                               << "ab" << 1 << 0 << "a<b> </b>b" << 9;
        // The five selected characters are all white space, so the selection shrinks to its start.
        // Only the added blank ends up inside the tags, and the original blanks and line end stay
        // behind them.
        QTest::newRow("bold blanks collapse first") << "bold"
                                                    << "x   \r\ny" << 1 << 5 << "x<b> </b>   \r\ny" << 9;
        QTest::newRow("italic") << "italic"
                                << "w" << 0 << 1 << "<i>w </i>" << 9;
        QTest::newRow("underline") << "underline"
                                   << "w" << 0 << 1 << "<u>w </u>" << 9;
        QTest::newRow("strike-through") << "strike"
                                        << "w" << 0 << 1 << "<strike>w </strike>" << 19;
        QTest::newRow("superscript") << "sup"
                                     << "2" << 0 << 1 << "<sup>2 </sup>" << 13;
        QTest::newRow("subscript blanks") << "sub"
                                          << "  " << 0 << 2 << "<sub> </sub>  " << 12;
        QTest::newRow("heading has no blank") << "h1"
                                              << "T" << 0 << 1 << "<h1>T</h1>" << 10;
        // Unlike bold or sub, a heading neither adds a blank nor shrinks a blank selection: 4 + 2
        // + 5 puts the caret at 11.
        QTest::newRow("heading wraps blanks") << "h2"
                                              << "  " << 0 << 2 << "<h2>  </h2>" << 11;
        QTest::newRow("heading six") << "h6"
                                     << "" << 0 << 0 << "<h6></h6>" << 9;
        QTest::newRow("comment") << "comment"
                                 << "x" << 0 << 1 << "<!-- x -->" << 10;
        // Three blanks result, the selected one plus one of padding on either side.
        QTest::newRow("comment of blanks") << "comment"
                                           << " " << 0 << 1 << "<!--   -->" << 10;
        // The cast keeps the value an int. QTest checks a row's value types against the declared
        // columns, and size() may return a wider type.
        QTest::newRow("indent text") << "indent"
                                     << "t" << 0 << 1 << indentOpen + "t </p>" << int(indentOpen.size()) + 6;
        // The two selected blanks are copied into the paragraph and one more is added, yet the
        // originals also stay in the text after it. The caret offset is 1 for "a", the opening
        // tag, 3 blanks and 4 for the closing tag.
        QTest::newRow("indent reads blanks before trimming")
            << "indent"
            << "a  b" << 1 << 2 << "a" + indentOpen + "   </p>  b" << 1 + int(indentOpen.size()) + 7;
        // The selected "bc" stays in the text, but the selection itself is dropped: the caret sits
        // at 1 + 7, right behind the inserted blank and tag.
        QTest::newRow("line break keeps selection") << "linebreak"
                                                    << "abc" << 1 << 2 << "a <br />bc" << 8;
        QTest::newRow("horizontal line keeps selection")
            << "hr"
            << "abc" << 1 << 1 << "a" + hr + "bc" << 1 + int(hr.size());
        QTest::newRow("script block replaces selection")
            << "script"
            << "a-x-b" << 1 << 3 << "a<script type=\"text/javascript\">\r\n<!--\r\n\r\n\r\n-->\r\n</script>b"
            << 58;
    }
    void wrap() {
        QFETCH(QString, command);
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        MemoryBuffer buf(text);
        buf.select(selStart, selLength);
        // An unknown name would make value() return an empty std::function, and calling that
        // throws std::bad_function_call, so a new row needs a matching entry in commands().
        commands().value(command)(buf);
        QCOMPARE(buf.text(), expected);
        QCOMPARE(buf.selStart(), caret);
        // Holds for wrapping and inserting alike: afterwards there is a bare caret and no
        // selection.
        QCOMPARE(buf.selLength(), 0);
        QVERIFY(buf.isModified());
    }

    void wrapEveryClickAnew() {
        // No detection of tags already there: a second click wraps again.
        MemoryBuffer buf("x");
        buf.select(0, 1);
        wrapInBold(buf);
        // Wrapping left only a caret behind the closing tag, so everything has to be selected
        // again for the second call to enclose the first result.
        buf.selectAll();
        wrapInBold(buf);
        QCOMPARE(buf.text(), QStringLiteral("<b><b>x </b> </b>"));
    }

    void fixedSelectLists_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("size");
        QTest::newRow("select box") << "selectbox"
                                    << "Selectbox1"
                                    << "3";
        QTest::newRow("drop-down list") << "dropdown"
                                        << "Dropbox1"
                                        << "1";
    }
    // Both lists share one snippet and differ in name and size only. It goes in front of the
    // selected "sel", which is kept, and the caret ends up behind the snippet's final line end.
    void fixedSelectLists() {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QString, size);
        const QString snippet =
            "<select name=\"" + name + "\" size=\"" + size + "\" onchange=\"alert(this.form." + name +
            ".options[this.form." + name +
            ".selectedIndex].value)\">\r\n<option value=\"Option1\">This is Caption1</option>\r\n"
            "<option value=\"Option2\">This is Caption2</option>\r\n"
            "<option value=\"Option3\">This is Caption3</option>\r\n</select>\r\n";
        MemoryBuffer buf("<p>sel</p>");
        buf.select(3, 3);
        commands().value(command)(buf);
        QCOMPARE(buf.text(), "<p>" + snippet + "sel</p>");
        QCOMPARE(buf.selStart(), 3 + int(snippet.size()));
    }
};

// Starts a QCoreApplication without a GUI, so tests added here can't create widgets. The moc
// include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestWrapping)
#include "tst_wrapping.moc"
