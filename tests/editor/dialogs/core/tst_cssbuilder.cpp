// The style builder's markup, byte for byte, and where the Style command puts it.
#include "dialogs/core/CssBuilder.h"
#include "shell/core/MemoryBuffer.h"

#include <QTest>

namespace {

// Opening and closing parts that the multi-line form puts around its rules. The one-line form has
// neither, so those expected values leave them out.
const QString Frame = QStringLiteral("<style type=\"text/css\">\r\n<!--\r\n");
const QString FrameEnd = QStringLiteral("-->\r\n</style>");

// The dialog's defaults: selector ".myClass", font family and size, the five link rules.
CssFields defaults() {
    // Fields not set here keep the values that CssFields starts with. linkStyles is not switched
    // on, so the five link rules have no effect until a test sets it.
    CssFields f;
    f.selector = QStringLiteral(".myClass");
    f.fontFamily = QStringLiteral("Arial,Helvetica");
    f.fontSize = QStringLiteral("12px");
    f.linkRule = QStringLiteral("font-weight:bold; color:blue; text-decoration:underline;");
    f.visitedRule = QStringLiteral("font-weight:bold; color:silver; text-decoration:underline;");
    f.focusRule = QStringLiteral("font-weight:bold; color:red; text-decoration:underline;");
    // The blank at the end is carried into the output as it stands, which is why the expected
    // a:hover rule has a space before its brace.
    f.hoverRule = QStringLiteral("font-weight:bold; color:purple; text-decoration:none; ");
    f.activeRule = QStringLiteral("font-weight:bold; color:black; text-decoration:underline;");
    return f;
}

// The name has no dot, so a test that uses it also shows that the dot is added: "box" gives
// ".box".
CssFields boxExample() {
    CssFields f = defaults();
    f.selector = QStringLiteral("box");
    f.position = QStringLiteral("absolute");
    f.top = QStringLiteral("10px");
    f.linkStyles = true;
    return f;
}

} // namespace

// QTest stores its column values in QVariant, which needs the type registered before addColumn and
// QFETCH can use it.
Q_DECLARE_METATYPE(CssFields)

class TestCssBuilder : public QObject {
    Q_OBJECT
private slots:
    // The expected column is the returned markup. The shown column is the selector after the call,
    // because buildStyle writes the completed name back through its pointer.
    void buildStyle_data() {
        QTest::addColumn<CssFields>("fields");
        QTest::addColumn<bool>("oneLine");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("shown");

        QTest::newRow("multi-line with link styles")
            << boxExample() << false
            << Frame +
                   QStringLiteral(
                       ".box{\r\nposition:absolute;\r\ntop:10px;\r\n"
                       "font-family:Arial,Helvetica;\r\nfont-size:12px;\r\n}\r\n\r\n"
                       "a:link {font-weight:bold; color:blue; text-decoration:underline;}\r\n"
                       "a:visited {font-weight:bold; color:silver; text-decoration:underline;}\r\n"
                       "a:focus {font-weight:bold; color:red; text-decoration:underline;}\r\n"
                       "a:hover {font-weight:bold; color:purple; text-decoration:none; }\r\n"
                       "a:active {font-weight:bold; color:black; text-decoration:underline;}\r\n") +
                   FrameEnd
            << ".box";

        // The one-line form consists of bare declarations, without a selector, braces or line
        // breaks.
        CssFields noLinks = boxExample();
        noLinks.linkStyles = false;
        QTest::newRow("one line without link styles")
            << noLinks << true << "position:absolute;top:10px;font-family:Arial,Helvetica;font-size:12px;"
            << ".box";

        // Link rules are appended to the declarations without a separator, even in one line.
        QTest::newRow("one line with link styles")
            << boxExample() << true
            << "position:absolute;top:10px;font-family:Arial,Helvetica;font-size:12px;"
               "a:link {font-weight:bold; color:blue; text-decoration:underline;}"
               "a:visited {font-weight:bold; color:silver; text-decoration:underline;}"
               "a:focus {font-weight:bold; color:red; text-decoration:underline;}"
               "a:hover {font-weight:bold; color:purple; text-decoration:none; }"
               "a:active {font-weight:bold; color:black; text-decoration:underline;}"
            << ".box";

        // A name of blanks drops the link rules as well as the selector's block, although
        // linkStyles is on. The name is handed back unchanged, blanks included.
        CssFields empty = boxExample();
        empty.selector = QStringLiteral("   ");
        QTest::newRow("empty name gives the bare frame") << empty << false << Frame + FrameEnd << "   ";

        // One line never writes the name into the markup, so an empty one does not stop the
        // output. The name still gets its prefix and comes back as "#".
        CssFields emptyOneLine = noLinks;
        emptyOneLine.selector.clear();
        emptyOneLine.idSelector = true;
        QTest::newRow("empty name in one line still writes declarations")
            << emptyOneLine << true
            << "position:absolute;top:10px;font-family:Arial,Helvetica;font-size:12px;"
            << "#";

        // The prefix follows the kind of selector and not what was typed: without idSelector a
        // leading "#" is exchanged for ".". The block is written even though it holds no
        // declarations.
        CssFields hashAsClass;
        hashAsClass.selector = QStringLiteral("#nav");
        QTest::newRow("hash name as class")
            << hashAsClass << false << Frame + ".nav{\r\n}\r\n\r\n" + FrameEnd << ".nav";

        // Blanks around the name are cut off, and a dot that is already there is not doubled.
        CssFields padded;
        padded.selector = QStringLiteral("  .x  ");
        QTest::newRow("blanks around the name")
            << padded << false << Frame + ".x{\r\n}\r\n\r\n" + FrameEnd << ".x";

        CssFields asId;
        asId.selector = QStringLiteral("x");
        asId.idSelector = true;
        QTest::newRow("plain name as id") << asId << false << Frame + "#x{\r\n}\r\n\r\n" + FrameEnd << "#x";

        // A field of nothing but blanks is left out, while a value with text keeps its leading
        // blank: " 10px" gives "top: 10px;".
        CssFields blanks;
        blanks.selector = QStringLiteral("x");
        blanks.left = QStringLiteral("   ");
        blanks.top = QStringLiteral(" 10px");
        blanks.borderStyle = QString(); // the empty eleventh item
        QTest::newRow("blank field left out, leading blank kept") << blanks << true << "top: 10px;"
                                                                  << ".x";

        // Every declaration, to pin the order and the url() form.
        CssFields all;
        // The 21 fields share the value "v", so the expected string depends on nothing but the
        // property names, their order and the url() around the background image.
        all.selector = QStringLiteral("a");
        const QString v = QStringLiteral("v");
        for (QString* s : {&all.position,
                           &all.top,
                           &all.left,
                           &all.width,
                           &all.margin,
                           &all.borderWidth,
                           &all.borderColor,
                           &all.borderStyle,
                           &all.padding,
                           &all.fontFamily,
                           &all.fontSize,
                           &all.fontWeight,
                           &all.fontStyle,
                           &all.color,
                           &all.textDecoration,
                           &all.textAlign,
                           &all.backgroundImage,
                           &all.backgroundRepeat,
                           &all.backgroundPosition,
                           &all.backgroundAttachment,
                           &all.backgroundColor})
            *s = v;
        QTest::newRow("every declaration in order")
            << all << true
            << "position:v;top:v;left:v;width:v;margin:v;border-width:v;border-color:v;border-style:v;"
               "padding:v;font-family:v;font-size:v;font-weight:v;font-style:v;color:v;text-decoration:v;"
               "text-align:v;background-image:url(v);background-repeat:v;background-position:v;"
               "background-attachment:v;background-color:v;"
            << ".a";

        // A link rule of blanks is skipped as a whole, and the remaining four keep their order.
        // With the font fields cleared the selector's block is empty, but it is still written.
        CssFields noVisited = defaults();
        noVisited.selector = QStringLiteral("m");
        noVisited.fontFamily.clear();
        noVisited.fontSize.clear();
        noVisited.linkStyles = true;
        noVisited.visitedRule = QStringLiteral(" ");
        QTest::newRow("emptied visited rule is missing")
            << noVisited << false
            << Frame +
                   ".m{\r\n}\r\n\r\n"
                   "a:link {font-weight:bold; color:blue; text-decoration:underline;}\r\n"
                   "a:focus {font-weight:bold; color:red; text-decoration:underline;}\r\n"
                   "a:hover {font-weight:bold; color:purple; text-decoration:none; }\r\n"
                   "a:active {font-weight:bold; color:black; text-decoration:underline;}\r\n" +
                   FrameEnd
            << ".m";
    }
    void buildStyle() {
        QFETCH(CssFields, fields);
        QFETCH(bool, oneLine);
        QFETCH(QString, expected);
        QFETCH(QString, shown);
        // A copy, since buildStyle changes the name through the pointer while the fields are
        // passed as they were fetched.
        QString selector = fields.selector;
        // The leading :: is needed because the test method has the same name and would hide the
        // free function.
        QCOMPARE(::buildStyle(fields, oneLine, &selector), expected);
        QCOMPARE(selector, shown);
    }

    // A caret of -1 marks a row where nothing is inserted. Otherwise it is the expected position
    // after the call, with nothing selected.
    void insertStyleBlock_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");
        const QString head = QStringLiteral("<HTML><HEAD><title>t</title></HEAD><body>x</body>");
        // The head end is found whatever its case. It starts at offset 28, and line end, "S" and
        // line end add 2 + 1 + 2, so the caret lands on 33. The selection at 40 plays no part.
        QTest::newRow("before an upper-case head end, selection dropped")
            << head << 40 << 1 << "S"
            << "<HTML><HEAD><title>t</title>\r\nS\r\n</HEAD><body>x</body>" << 33;
        // The block goes before the first head end at offset 1: 1 + 5 = 6.
        QTest::newRow("first head end only") << "a</head>b</head>" << 0 << 0 << "S"
                                             << "a\r\nS\r\n</head>b</head>" << 6;
        // The block goes in at the selection start and the selected "cd" stays behind it. The
        // caret ends up after those two characters: 2 + 5 + 2 = 9.
        QTest::newRow("no head: at the caret, selection kept after") << "abcdef" << 2 << 2 << "S"
                                                                     << "ab\r\nS\r\ncdef" << 9;
        // Even in an empty text the block gets both its line ends.
        QTest::newRow("empty document") << "" << 0 << 0 << "S"
                                        << "\r\nS\r\n"
                                        << 5;
        // A style of blanks and line ends counts as empty: text, selection and modified flag have
        // to stay as they were.
        QTest::newRow("blank style inserts nothing") << head << 3 << 2 << " \r\n " << head << -1;
    }
    void insertStyleBlock() {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, style);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        MemoryBuffer buf(text);
        // Cleared first, so that the flag checked below can come from the insertion alone.
        buf.setModified(false);
        buf.select(selStart, selLength);
        // The return value says whether anything was inserted, and the modified flag must agree
        // with it.
        QCOMPARE(::insertStyleBlock(buf, style), caret >= 0);
        QCOMPARE(buf.text(), expected);
        QCOMPARE(buf.isModified(), caret >= 0);
        if (caret >= 0) {
            QCOMPARE(buf.selStart(), caret);
            QCOMPARE(buf.selLength(), 0);
        } else {
            // A refused insertion must not move the caret or drop the selection.
            QCOMPARE(buf.selStart(), selStart);
            QCOMPARE(buf.selLength(), selLength);
        }
    }
};

// Strings and a MemoryBuffer need no display, so a core application is enough here.
QTEST_GUILESS_MAIN(TestCssBuilder)
#include "tst_cssbuilder.moc"
