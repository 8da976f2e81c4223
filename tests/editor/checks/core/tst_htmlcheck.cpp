// The HTML check: tag normalisation, the rewrite rules, tag balance, empty elements, markers,
// whole documents against fixture pairs, and the problem navigation.
#include "checks/core/HtmlCheck.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedPrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opened without text mode, so the "\r\n" pairs the byte-for-byte comparisons depend on come
// through unchanged. A file that can't be opened gives an empty string, the same as an empty file,
// so a caller has to rule that out itself, as documents() does with its "\r\n" check.
QString readFixture(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A complete page around a body fragment, so the skeleton and document type stay put.
const QString Head =
    QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>t</title>\r\n</head>\r\n<body>\r\n");
// Goes around both the input and the expected body, so a row in cleanUpRules or balanceOpenings
// shows just the fragment that changes. Head and Tail already have a document type, title and
// body; were one missing, the check would add it and break every comparison at once.
const QString Tail = QStringLiteral("\r\n</body>\r\n</html>");

} // namespace

// The tests climb from single helpers (normalizeTag, lineBreakInTag, removeEmptyElements,
// expandOpenMarkers) through the whole rewrite in cleanUpMarkup to runHtmlCheck, which works on a
// buffer and a file name and talks through prompts. Each test makes its own HtmlCheckState, as the
// report, the markers and the F4 position live there between calls. The temporary directory is
// shared by the tests, so file names in it must not clash.
class TestHtmlCheck : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // Qt Test runs this before each test function and each data row. Language 1 gives the English
    // texts most rows expect; the German tests switch to 0, and without this reset they would
    // change whatever runs after them.
    void init() { setUiLanguage(1); }

    // The expected tags end in a blank before '>' once a quoted value comes last. That is an
    // intermediate form: in the cleanUpRules rows the same kind of tag comes out as <a href="x">,
    // without the blank.
    void normalizeTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("normal");
        QTest::newRow("names lower, values quoted and kept") << "<A HREF=index.html Target=\"_blank\">"
                                                             << "<a href=\"index.html\" target=\"_blank\" >";
        QTest::newRow("single quotes become double") << "<IMG ALT='x'>"
                                                     << "<img alt=\"x\" >";
        QTest::newRow("single-quoted value with blanks stays whole")
            << "<img alt='Our Logo' src=a.gif>"
            << "<img alt=\"Our Logo\" src=\"a.gif\" >";
        // The value is put in double quotes, so a double quote inside it would end it early; it
        // becomes a single quote: a"b turns into "a'b".
        QTest::newRow("double quote inside a blank-cut value") << "<a title=a\"b>"
                                                               << "<a title=\"a'b\" >";
        // Blanks after ':' and ';' go even within a quoted value, and the two blanks between the
        // attributes shrink to one.
        QTest::newRow("blanks around punctuation") << "<P STYLE=\"a: b; c\"  ID=x>"
                                                   << "<p style=\"a:b;c\" id=\"x\" >";
        // An unquoted value normally ends at a blank, but here it runs on to the closing
        // parenthesis, so f(a, B) stays one value. The blank after the comma goes and the capital
        // B stays.
        QTest::newRow("value ending at a parenthesis") << "<a onclick=f(a, B)>"
                                                       << "<a onclick=\"f(a,B)\" >";
        // Taken by itself the function treats a comment like a tag. Keeping comments as written is
        // up to cleanUpMarkup, whose comment rows below show them untouched.
        QTest::newRow("comment lower-cased like a tag") << "<!-- Mixed Case -->"
                                                        << "<!-- mixed case -->";
        // The result stops at the first '>'; the text and the closing tag behind it are not
        // returned.
        QTest::newRow("only the first tag") << "<B>x</B>"
                                            << "<b>";
        // Without a '>' there is no complete tag, and the result is empty rather than the input.
        QTest::newRow("no '>'") << "<b"
                                << "";
        // The first value contains the text param1. Putting the second value back must not hit
        // that text, or "Next page" would land inside the address.
        QTest::newRow("value that reads like a later placeholder")
            << "<A HREF=\"page.php?param1=2&amp;b=3\" TITLE=\"Next page\">"
            << "<a href=\"page.php?param1=2&amp;b=3\" title=\"Next page\" >";
        QTest::newRow("param element and attribute named like a placeholder")
            << "<PARAM NAME=\"param1\" VALUE=\"x\"><x param0 a=1>"
            << "<param name=\"param1\" value=\"x\" >";
        // Param0 is an attribute of the page here: it is lower-cased and kept, and the value 1
        // still goes to a.
        QTest::newRow("attribute named like a placeholder") << "<x Param0 a=1>"
                                                            << "<x param0 a=\"1\" >";
        // Twelve values take the numbering to two digits, where param1 is also the start of
        // param10 and param11. A mix-up would give k or l the wrong value, or lose the capitals of
        // "Twelve Words".
        QTest::newRow("twelve values keep their case")
            << "<x a=1 b=2 c=3 d=4 e=5 f=6 g=7 h=8 i=9 j=10 k=11 L=\"Twelve Words\">"
            << "<x a=\"1\" b=\"2\" c=\"3\" d=\"4\" e=\"5\" f=\"6\" g=\"7\" h=\"8\" i=\"9\" j=\"10\" k=\"11\" "
               "l=\"Twelve Words\" >";
    }
    void normalizeTag() {
        QFETCH(QString, tag);
        QFETCH(QString, normal);
        // The leading :: is needed: inside the class the plain name finds the test slot of the
        // same name, which takes no arguments, and the call would not compile.
        QCOMPARE(::normalizeTag(tag), normal);
    }

    // The break lies in a tag when the next '>' comes before the next '<'. The last two rows fix
    // the ends of the text: with neither bracket behind it the break counts as inside, with a '>'
    // but no '<' as outside.
    void lineBreakInTag_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inTag");
        QTest::newRow("inside a tag") << "\r\nclass=x>y<b>" << true;
        QTest::newRow("before a tag") << "\r\n<b>" << false;
        QTest::newRow("nothing after") << "\r\n" << true;
        QTest::newRow("'>' but no '<' after") << "\r\nx>" << false;
    }
    void lineBreakInTag() {
        QFETCH(QString, text);
        QFETCH(bool, inTag);
        // The two letters in front move the line break away from the start of the text, so that
        // position 3 falls on it.
        QCOMPARE(::lineBreakInTag(QString("ab" + text), 3), inTag);
    }

    // The rewrite of a body fragment, and the report lines it leaves.
    void cleanUpRules_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("report");
        // A <br/> that is already closed stays as it is. The two blanks before "/>" after an
        // attribute are expected: one is left by the normalised tag, the other comes with the
        // closing slash.
        QTest::newRow("self-closing tags") << "<BR>a<br/>b<img src=a.gif><hr>"
                                           << "<br />a<br/>b<img src=\"a.gif\"  /><hr />"
                                           << "";
        QTest::newRow("blanks before '>' and after '<' and '='") << "< b >x</b ><a  href= x>y</a>"
                                                                 << "<b>x</b><a href=\"x\">y</a>"
                                                                 << "";
        // The block holds a lone </span> and <div> inside a string. They must neither be rewritten
        // nor counted, so the report stays empty; even the capitals of the SCRIPT and STYLE tags
        // themselves stay.
        QTest::newRow("script and style untouched")
            << "<SCRIPT>\r\nif (A < B) { X = \"<B>\" + \"</span> <div>\" }\r\n</SCRIPT><STYLE>\r\nP { Color "
               ": Red }\r\n</STYLE>"
            << "<SCRIPT>\r\nif (A < B) { X = \"<B>\" + \"</span> <div>\" }\r\n</SCRIPT><STYLE>\r\nP { Color "
               ": Red }\r\n</STYLE>"
            << "";
        // Both kinds of block are kept out of the rewrite, and here one lies inside the other, so
        // restoring the outer one must not leave the inner one missing.
        QTest::newRow("script inside a style block comes back") << "<style>a{}<script>x</script></style>"
                                                                << "<style>a{}<script>x</script></style>"
                                                                << "";
        QTest::newRow("line break inside a tag, not before one") << "<span\r\nclass=x>y</span>\r\n<b>z</b>"
                                                                 << "<span class=\"x\">y</span>\r\n<b>z</b>"
                                                                 << "";
        // The joins rewrite the text within itself: each piece between them moves down by the
        // line breaks joined before it. Of two line breaks in a row only the first is joined.
        QTest::newRow("line breaks in several tags, two in a row")
            << "<span\r\nclass=x\r\n\r\nid=y>a</span><pre><b\r\nclass=z>b</b>\r\n</pre><i\r\n>c</i>"
            << "<span class=\"x \r\nid=y\">a</span><pre><b class=\"z\">b</b>\r\n</pre><i >c</i>"
            << "";
        // An entity written wholly in capitals is lowered; one in mixed case stays as written.
        QTest::newRow("entity letter case") << "&NBSP;&Nbsp;"
                                            << "&nbsp;&Nbsp;"
                                            << "";
        // Four outcomes in one row: <b></b> vanishes, <i>&nbsp;</i> leaves its &nbsp;, an element
        // holding just a line break leaves <br />, and the doubled <strong> shrinks to one, which
        // is why no closing is reported missing.
        QTest::newRow("empty formatting elements")
            << "<b></b><i>&nbsp;</i><u>\r\n</u><strong><strong>x</strong>"
            << "&nbsp;<br /><strong>x</strong>"
            << "";
        // The mark is a '!' put behind the '<' of the opening that has no closing.
        // findProblemMarkers and expandOpenMarkers work from this form, so a change to it has to
        // reach them too.
        QTest::newRow("unclosed div is marked") << "<div class=a>x"
                                                << "<!div class=\"a\">x"
                                                << "\r\nFor <div  closing Tag(s) missing.\r\n1</div> missing";
        // The surplus closing is overwritten with blanks of its own length, seven for </span>, so
        // the text behind it does not move.
        QTest::newRow("surplus closing blanked") << "<span>x</span></span>"
                                                 << "<span>x</span>       "
                                                 << "\r\n1 redundant</span> deleted.";
        // Two openings share one closing. The closing goes with the nearer opening, so the first
        // one gets the mark.
        QTest::newRow("unclosed bare paragraph is marked")
            << "<p>x<P CLASS=y>z</p>"
            << "<!p>x<p class=\"y\">z</p>"
            << "\r\nFor <p   closing Tag(s) missing.\r\n1</p> missing";
        QTest::newRow("unclosed bare link is marked")
            << "<a>x<a href=y>z</a>"
            << "<!a>x<a href=\"y\">z</a>"
            << "\r\nFor <a   closing Tag(s) missing.\r\n1</a> missing";
        QTest::newRow("page text like a placeholder")
            << "<div><!--script0--></div><script>a()</script><!--STYLE0-->"
            << "<div><!--script0--></div><script>a()</script><!--STYLE0-->"
            << "";
        QTest::newRow("code sample keeps its operators and lines")
            << "<pre>a >>> 1\r\nb = c >> 2 > > d\r\ny = x << 2;</pre>"
            << "<pre>a >>> 1\r\nb = c >> 2 > > d\r\ny = x << 2;</pre>"
            << "";
        // A '>' or '<' standing between words is text, and the blanks around '=' stay as well.
        // Compare the row with stray brackets at tags, where the brackets touch a tag and are
        // dropped.
        QTest::newRow("text keeps its operators") << "<p>x >> y, a = b, c > d > e, f << g</p>"
                                                  << "<p>x >> y, a = b, c > d > e, f << g</p>"
                                                  << "";
        QTest::newRow("comment keeps its operators") << "<!-- a >> b = c -->"
                                                     << "<!-- a >> b = c -->"
                                                     << "";
        QTest::newRow("comment holding an '=' stays a comment")
            << "<!-- introduced_in=v0.10.0 --><P>x</P><!--a=b-->"
            << "<!-- introduced_in=v0.10.0 --><p>x</p><!--a=b-->"
            << "";
        // "-- >" does not end the comment; it runs on to "-->". So the <B> inside keeps its
        // capitals and the <I> after it is lowered.
        QTest::newRow("comment holding markup stays as written") << "<!-- <B CLASS=x>old</B> -- > --><I>y</I>"
                                                                 << "<!-- <B CLASS=x>old</B> -- > --><i>y</i>"
                                                                 << "";
        // The <b> in the same block is still a tag, while "< c" and "<=" are text, so a code
        // sample cannot simply be skipped as a whole.
        QTest::newRow("stray brackets of a code sample are text")
            << "<pre>if (x << 2 < y) z = w;\r\n<b>a</b> < c = 1 && d <= e;</pre>"
            << "<pre>if (x << 2 < y) z = w;\r\n<b>a</b> < c = 1 && d <= e;</pre>"
            << "";
        // The textarea tags are normalised and their content is not. Behind the closing tag the
        // usual rules apply again, and the blank between </b> and <i> goes.
        QTest::newRow("textarea content as written")
            << "<TEXTAREA NAME=t>a = b\r\n<B>x</B>  <  y >> z</TEXTAREA><b>y</b> <i>z</i>"
            << "<textarea name=\"t\">a = b\r\n<B>x</B>  <  y >> z</textarea><b>y</b><i>z</i>"
            << "";
        QTest::newRow("stray brackets at tags repaired") << "<b>>x</b> >y <<i>z</i>< <u>w</u>"
                                                         << "<b>x</b>y <i>z</i><u>w</u>"
                                                         << "";
        // Inside <pre> a blank between tags is visible, so it stays, even as the sole content in
        // front of the inner <strong>. The truly empty <b></b> is still removed.
        QTest::newRow("blanks between tags of a code sample kept")
            << "<pre><b>x</b> <i>y</i><strong> <strong>z</strong></strong>\r\n<b></b></pre>"
            << "<pre><b>x</b> <i>y</i><strong> <strong>z</strong></strong>\r\n</pre>"
            << "";
        QTest::newRow("doubled bracket before an empty element") << "x<<br>y"
                                                                 << "x<br />y"
                                                                 << "";
        // Also covers a missing blank between two attributes, which is added, an attribute without
        // a value, which gets none, and an empty value, which stays.
        QTest::newRow("values in double quotes, names in capitals")
            << "<A B=\"x\"C=\"Y\" d=\"Mixed Case\"><input type=\"checkbox\" checked><IMG ALT=\"\" "
               "SRC=\"a\"></a>"
            << "<a b=\"x\" c=\"Y\" d=\"Mixed Case\"><input type=\"checkbox\" checked /><img alt=\"\" "
               "src=\"a\"  /></a>"
            << "";
        // An empty <i> with a class stays, unlike the bare <b></b> above, as a page may draw an
        // icon through it.
        QTest::newRow("formatting with attributes keeps its closing")
            << "<STRONG CLASS=x>a</STRONG><i class=\"icon\"></i><b\r\nid=y>c</b><em>d</em><img src=e>"
            << "<strong class=\"x\">a</strong><i class=\"icon\"></i><b id=\"y\">c</b><em>d</em><img "
               "src=\"e\"  />"
            << "";
        // The opening with the attribute is the one left over, so the mark does not depend on the
        // tag being bare. The <br> is not counted as a <b>.
        QTest::newRow("unclosed formatting with attributes is marked")
            << "<b class=x>y<br><b>z</b>"
            << "<!b class=\"x\">y<br /><b>z</b>"
            << "\r\nFor <b>  closing Tag(s) missing.\r\n1</b> missing";
        // The balance compares counts: two openings and two closings pass, although the first
        // closing comes before any opening.
        QTest::newRow("equal counts in the wrong order pass") << "</b>x<b>y</b>z<b>"
                                                              << "</b>x<b>y</b>z<b>"
                                                              << "";
        // The lost '<' is put back and the blank in front goes. The report still says a closing is
        // missing, because that is how the fault was found, but no opening keeps a mark.
        QTest::newRow("broken closing repaired")
            << "<div>x /div>"
            << "<div>x</div>"
            << "\r\nFor <div  closing Tag(s) missing.\r\n1</div> missing";
        QTest::newRow("broken closing after a tag repaired")
            << "<span><b>x</b>/span>"
            << "<span><b>x</b></span>"
            << "\r\nFor <span  closing Tag(s) missing.\r\n1</span> missing";
        // The repair has to work on the text as already rewritten. Starting again from the input
        // would bring back the capitals and the surplus </span>, here seven blanks. In the report
        // the missing div comes before the redundant span.
        QTest::newRow("repair does not undo earlier rewrites")
            << "<SPAN>a</SPAN></span><DIV>x /div>"
            << "<span>a</span>       <div>x</div>"
            << "\r\nFor <div  closing Tag(s) missing.\r\n1</div> missing\r\n1 redundant</span> deleted.";
        // The tag pass writes within the page it reads; what the tags grow by waits until
        // reading has made room for it, here thousands of characters.
        QTest::newRow("tags that grow the page by thousands of characters")
            << QStringLiteral("<BR>x").repeated(3000) + "<B>y</B>"
            << QStringLiteral("<br />x").repeated(3000) + "<b>y</b>"
            << "";
        // The markup map is carried through the tag pass: after a tag grown by it, a " >" in
        // the text is still text and the one ending the tag still markup.
        QTest::newRow("blank before '>' after the tag pass grew a tag")
            << "<P CLASS=x>a > b</P><I>c > d</I>"
            << "<p class=\"x\">a > b</p><i>c > d</i>"
            << "";
        QTest::newRow("blank between tags removed") << "<b>x</b> <i>y</i>"
                                                    << "<b>x</b><i>y</i>"
                                                    << "";
        // The second pass over "< " makes the tag a <pre> (or <textarea>) opening only then:
        // what follows it is the block's text from there on, and "= " stays in it.
        QTest::newRow("opening repaired late makes a code block") << "<  pre>a<1 x= z>b</pre>"
                                                                  << "<pre>a<1 x= z>b</pre>"
                                                                  << "";
        // The content keeps its "x= z" as in the row before, but its <b still counts in the
        // balance, has no closing, and so gets the mark.
        QTest::newRow("opening repaired late makes a text field")
            << "<  textarea>a<b x= z>c</textarea>"
            << "<textarea>a<!b x= z>c</textarea>"
            << "\r\nFor <b>  closing Tag(s) missing.\r\n1</b> missing";
    }
    void cleanUpRules() {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        QFETCH(QString, report);
        HtmlCheckState state;
        QCOMPARE(cleanUpMarkup(Head + body + Tail, state), Head + expected + Tail);
        QCOMPARE(state.report, report);
        // The state must say "repaired" exactly when a closing was missing and no opening was left
        // marked. runHtmlCheck's saving of the file depends on such a repair, so the flag matters
        // beyond the report.
        QCOMPARE(state.closingTagRepaired,
                 report.contains(QStringLiteral("missing")) && !expected.contains(QStringLiteral("<!")));
    }

    // Every kind of the balance opens with its bare name, with attributes, after a tab and
    // self-closed alike; a longer name ("<tr-row>", "<track>") is another element.
    void balanceOpenings_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        // The first column is the bare name, from which the loop builds the openings and the row
        // name; the second is the complete closing tag.
        const char* const kinds[][2] = {
            {"div", "</div>"}, {"span", "</span>"},     {"table", "</table>"}, {"tr", "</tr>"},
            {"td", "</td>"},   {"font", "</font>"},     {"a", "</a>"},         {"strong", "</strong>"},
            {"b", "</b>"},     {"ul", "</ul>"},         {"i", "</i>"},         {"em", "</em>"},
            {"p", "</p>"},     {"tbody", "</tbody>"},   {"sup", "</sup>"},     {"sub", "</sub>"},
            {"del", "</del>"}, {"strike", "</strike>"}, {"u", "</u>"},         {"small", "</small>"},
        };
        for (const auto& kind : kinds) {
            const QString o = u'<' + QString::fromLatin1(kind[0]);
            const QString c = QString::fromLatin1(kind[1]);
            // For tr the body has <tr>, <tr class=y>, <tr with a tab and id=z>, and <tr/>, each
            // followed by </tr>: four of each, so nothing may be reported. <tr/> thus counts as an
            // opening that needs its closing. <tr-row> and <track> stay unclosed on purpose;
            // counted as tr, they would be marked. The tab survives, just the value gets its
            // quotes.
            QTest::newRow(kind[0]) << o + ">x" + c + o + " class=y>x" + c + o + "\tid=z>x" + c + o + "/>" +
                                          c + o + "-row>y" + o + "ack>"
                                   << o + ">x" + c + o + " class=\"y\">x" + c + o + "\tid=\"z\">x" + c + o +
                                          "/>" + c + o + "-row>y" + o + "ack>";
        }
    }
    void balanceOpenings() {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        HtmlCheckState state;
        QCOMPARE(cleanUpMarkup(Head + body + Tail, state), Head + expected + Tail);
        QCOMPARE(state.report, QString());
    }

    // These rows go in without Head and Tail, since the page frame itself is under test: a missing
    // part is added, an existing one is left where it is.
    void skeleton_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing but text")
            << "Hello"
            << "<!DOCTYPE html>\r\n\r\n<html>\r\n<head>\r\n<title></title>Hello\r\n</body></html>";
        QTest::newRow("html without head")
            << "<html><body>x</body></html>"
            << "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n<body>x</body></html>";
        // The opening body goes right behind </head> and the closing one in front of </html>, so
        // the loose x ends up inside the body.
        QTest::newRow("head without body")
            << "<html><head><title>a</title></head>x</html>"
            << "<!DOCTYPE html>\r\n<html><head><title>a</title></head>\r\n<body>x\r\n</body></html>";
        // The missing </title> goes in front of </head>; otherwise a browser would read the rest
        // of the page as title text.
        QTest::newRow("unclosed title")
            << "<html><head><title>Home</head><body></body></html>"
            << "<!DOCTYPE html>\r\n<html><head><title>Home</title></head><body></body></html>";
        // The page's own declaration takes the place of the standard one, capitals included. The x
        // that stood before it ends up behind the title.
        QTest::newRow("declaration kept exactly, moved before html")
            << "x<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"
            << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML "
               "4.01//EN\">\r\n<html>\r\n<head>\r\n<title></title>x\r\n</body></html>";
    }
    void skeleton() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        HtmlCheckState state;
        QCOMPARE(cleanUpMarkup(text, state), expected);
    }

    void removeEmptyElements_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("count");
        // The two dots in front are there because the search skips the first two characters of the
        // text, as the last row shows.
        QTest::newRow("empty with attributes") << "..<span class=x></span>!"
                                               << "..!" << 1;
        QTest::newRow("blanks and nbsp keep the content") << "..<span> &nbsp; </span>"
                                                          << "..&nbsp;" << 1;
        QTest::newRow("line break kept") << "..<span><br /></span>"
                                         << "..<br />" << 1;
        // The elements give way to their content within the text itself: what stands between
        // them moves down by what was removed before it.
        QTest::newRow("several removed, the text between moves down")
            << "..<span>&nbsp;</span>ab<span class=y> </span>cd<span><br></span>e"
            << "..&nbsp;abcd<br>e" << 3;
        QTest::newRow("text is content") << "..<span>x</span>"
                                         << "..<span>x</span>" << 0;
        // After a removal the search goes on behind the spot, so a second element directly next to
        // it survives this call: one is counted, one stays.
        QTest::newRow("right after a removed one is skipped") << "..<span></span><span></span>"
                                                              << "..<span></span>" << 1;
        QTest::newRow("the first two characters are never searched") << "<span></span>"
                                                                     << "<span></span>" << 0;
    }
    void removeEmptyElements() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(int, count);
        int n = 0;
        // The opening is passed as "<span" without its '>', so that elements with attributes match
        // too. The number removed comes back through n.
        QCOMPARE(::removeEmptyElements(text, "<span", "</span>", n), expected);
        QCOMPARE(n, count);
    }

    void expandOpenMarkers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("marked");
        // The mark moves from the opening to a marked closing placed right behind it: <!div
        // class=x> becomes <div class=x><!/div>. The opening keeps its capitals, the added closing
        // is lower case, and blanks at both ends of the text are trimmed.
        QTest::newRow("after body") << "  <body><!div class=x>a<!DIV>b\r\n"
                                    << "<body><div class=x><!/div>a<DIV><!/div>b" << true;
        // Trimming removes 12 characters here. A search start measured before the trim would lie
        // beyond the marker, which begins at index 6, directly behind <body>.
        QTest::newRow("leading blank lines do not hide one")
            << "\r\n\r\n\r\n\r\n\r\n\r\n<body><!div class=x>a"
            << "<body><div class=x><!/div>a" << true;
        // A marked closing already there is not doubled, but the comparison heeds case: <!/DIV>
        // does not count as <!/div>, so the second opening gets one more.
        QTest::newRow("marked closing already behind the opening")
            << "<body><!div class=x><!/div>a<!div><!/DIV>"
            << "<body><div class=x><!/div>a<div><!/div><!/DIV>" << true;
        QTest::newRow("before body stays") << "<!div><body>"
                                           << "<!div><body>" << false;
        // The search begins at <body>; without one the text stays as it is and the flag stays
        // false.
        QTest::newRow("no body: none") << "<!div>x"
                                       << "<!div>x" << false;
    }
    void expandOpenMarkers() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, marked);
        bool m = false;
        QCOMPARE(::expandOpenMarkers(text, "<!div", m), expected);
        QCOMPARE(m, marked);
    }

    void problemMarkers() {
        const QString text = QStringLiteral("<!/div>x<!b><!font color=red><!DIV>y<!/td>");
        // Pairs of position and length, positions counted from one: <!/div> is at 1 with 7
        // characters, <!b> at 9 with 4, <!/td> at 37 with 6. The <!font color=red> at 13 and the
        // capital <!DIV> at 30 are not reported.
        const QList<ProblemMarker> expected = {{1, 7}, {9, 4}, {37, 6}};
        QCOMPARE(findProblemMarkers(text), expected);
    }

    // Whole documents: the check on a file pair, byte for byte.
    void documents_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("saved");
        QTest::newRow("page") << "check-page" << false;
        QTest::newRow("fragment with a broken closing") << "check-fragment" << true;
    }
    void documents() {
        QFETCH(QString, fixture);
        QFETCH(bool, saved);
        const QString folder = QStringLiteral(TW_FIXTURES "/") + fixture;
        const QString input = readFixture(folder + "/input.html");
        const QString expected = readFixture(folder + "/expected.html");
        // Stops a fixture that is missing, or whose line ends were converted on checkout, before
        // the comparison below fails in a less telling way.
        QVERIFY(input.contains(QStringLiteral("\r\n")));
        // The capital extension shows that the file type test ignores case; otherwise the check
        // would refuse the file.
        const QString path = dir.filePath(fixture + ".HTML");
        // The file's existence afterwards is what proves a save, so one left from before must not
        // be there.
        QFile::remove(path);
        // Not passed to the check, yet it collects its messages and supplies the answers, so it
        // must exist before the check runs.
        ScriptedPrompts p;
        MemoryBuffer buf(input);
        // Cleared so that the later isModified() speaks for the check and not for how the buffer
        // was filled.
        buf.setModified(false);
        HtmlCheckState state;
        runHtmlCheck(buf, path, state);
        QCOMPARE(buf.text(), expected);
        QVERIFY(buf.isModified());
        QVERIFY(!p.messages().isEmpty());
        QVERIFY(p.messages().first().startsWith(QStringLiteral("Code check finished.")));
        // A repaired closing writes the checked document to its file.
        QCOMPARE(QFile::exists(path), saved);
        if (saved) QCOMPARE(readFixture(path), expected);
    }

    void reportOfThePage() {
        ScriptedPrompts p;
        MemoryBuffer buf(readFixture(QStringLiteral(TW_FIXTURES "/check-page/input.html")));
        HtmlCheckState state;
        // The first answer closes the report, the second declines the count prompt. Declining
        // keeps the two markers found but leaves nextProblemIndex at 0.
        p.messageAnswers << MsgAnswer::Ok << MsgAnswer::Cancel;
        runHtmlCheck(buf, dir.filePath("page.htm"), state);
        QCOMPARE(p.messages(), QStringList({
                                   "Code check finished.\r\n"
                                   "\r\nFor <div  closing Tag(s) missing."
                                   "\r\nFor <div  closing Tag(s) missing."
                                   "\r\n2</div> missing"
                                   "\r\n<font tag is deprecated! Use CSS instead!"
                                   "\r\nBlank tags removed.",
                                   "2 problems found. Press F4 to show next problem.",
                               }));
        // Entry 1 is the count prompt, which offers a choice; it is the one the Cancel above
        // answers.
        QCOMPARE(p.asked.at(1).buttons, MsgButtons::OkCancel);
        QVERIFY(state.problemsMarked);
        QCOMPARE(state.problemMarkers.size(), 2);
        QCOMPARE(state.nextProblemIndex, 0);
    }

    void refusedAndBlank_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("untitled") << "<b>x"
                                  << "Untitled" << QStringList{"Available for HTM files only"};
        QTest::newRow("php") << "<b>x"
                             << "/tmp/a.php" << QStringList{"Available for HTM files only"};
        // The file type is right, but with nothing but white space there is nothing to check, so
        // it ends without a message.
        QTest::newRow("blank") << " \r\n "
                               << "/tmp/a.html" << QStringList{};
    }
    void refusedAndBlank() {
        QFETCH(QString, text);
        QFETCH(QString, file);
        QFETCH(QStringList, messages);
        ScriptedPrompts p;
        MemoryBuffer buf(text);
        buf.setModified(false);
        HtmlCheckState state;
        // A leftover position from an earlier walk. It must be back at 0 even when the check
        // refuses the file, or F4 would go on from markers of another text.
        state.nextProblemIndex = 3;
        runHtmlCheck(buf, file, state);
        QCOMPARE(p.messages(), messages);
        QCOMPARE(buf.text(), text);
        QVERIFY(!buf.isModified());
        QCOMPARE(state.nextProblemIndex, 0);
    }

    void germanReport() {
        setUiLanguage(0);
        ScriptedPrompts p;
        MemoryBuffer buf(Head + "<span>a</span></span><span> </span>" + Tail);
        HtmlCheckState state;
        runHtmlCheck(buf, dir.filePath("de.html"), state);
        // Exactly one message: the surplus closing was blanked and the empty span removed, so no
        // marker is left and the count prompt does not appear.
        QCOMPARE(p.messages(), QStringList{QString::fromUtf8("Codeprüfung abgeschlossen.\r\n"
                                                             "\r\n1 überzählige </span> gelöscht.\r\n"
                                                             "Leere Tags entfernt.")});
    }

    // The check's own texts in German, word for word as the German interface has always had them.
    void germanMessages() {
        setUiLanguage(0);
        ScriptedPrompts p;
        // The font element is closed properly, so the report holds the deprecation line alone.
        MemoryBuffer page(Head + "<font color=red>a</font>" + Tail);
        HtmlCheckState state;
        runHtmlCheck(page, dir.filePath("font.html"), state);
        QCOMPARE(p.messages(), QStringList{QString::fromUtf8("Codeprüfung abgeschlossen.\r\n"
                                                             "\r\n<font Tag ist veraltet! Verwenden Sie "
                                                             "stattdessen CSS!")});

        MemoryBuffer buf(QStringLiteral("a<!/div>b<!b>c"));
        p.clear();
        p.messageAnswers << MsgAnswer::Ok;
        // Four calls give three messages: the first counts and, after Ok, selects a marker; the
        // second selects the next one silently; the third finds none left. The fourth, on the new
        // text, counts again and finds nothing.
        countOrSelectNextProblem(buf, state);
        countOrSelectNextProblem(buf, state);
        countOrSelectNextProblem(buf, state);
        buf.setText(QStringLiteral("clean"));
        countOrSelectNextProblem(buf, state);
        QCOMPARE(
            p.messages(),
            QStringList({QString::fromUtf8("2 Probleme gefunden. F4 drücken um nächstes Problen anzuzeigen."),
                         QString::fromUtf8("Keine weiteren Fehler vorhanden."),
                         QString::fromUtf8("Keine Probleme gefunden.")}));
    }

    // F4 counts, walks the markers of that count, says when none is left, then counts again.
    void navigation() {
        ScriptedPrompts p;
        MemoryBuffer buf(QStringLiteral("a<!/div>b<!b>c"));
        HtmlCheckState state;
        p.messageAnswers << MsgAnswer::Ok;
        countOrSelectNextProblem(buf, state);
        QCOMPARE(p.messages().last(), QStringLiteral("2 problems found. Press F4 to show next problem."));
        // The selection counts from zero, while the positions of findProblemMarkers count from
        // one: the marker behind the "a" is at 2 there and at 1 here.
        QCOMPARE(buf.selStart(), 1);
        QCOMPARE(buf.selText(), QStringLiteral("<!/div>"));
        countOrSelectNextProblem(buf, state);
        QCOMPARE(buf.selText(), QStringLiteral("<!b>"));
        p.clear();
        countOrSelectNextProblem(buf, state);
        QCOMPARE(p.messages(), QStringList{"No further errors found."});
        QCOMPARE(p.asked.first().caption, QStringLiteral("Penwick"));
        // Running out of markers puts the position back to 0, which is what makes the next call
        // count afresh.
        QCOMPARE(state.nextProblemIndex, 0);
        // Cancel in the count prompt leaves the next F4 counting again.
        p.clear();
        p.messageAnswers << MsgAnswer::Cancel;
        countOrSelectNextProblem(buf, state);
        QCOMPARE(state.nextProblemIndex, 0);
        buf.setText(QStringLiteral("clean"));
        p.clear();
        countOrSelectNextProblem(buf, state);
        QCOMPARE(p.messages(), QStringList{"No problems found."});
    }
};

// Starts the tests with a core application and no window system, so nothing in them may create a
// widget; the prompts have to stay scripted.
QTEST_GUILESS_MAIN(TestHtmlCheck)
#include "tst_htmlcheck.moc"
