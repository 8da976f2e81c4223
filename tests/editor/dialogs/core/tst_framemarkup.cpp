// The frameset page and the inline frame, byte for byte.
#include "dialogs/core/FrameMarkup.h"

#include <QtTest>

Q_DECLARE_METATYPE(FramesetFields)
Q_DECLARE_METATYPE(IFrameFields)

namespace {

// Puts CR LF after every part, the last one included: "a", "b" becomes "a\r\nb\r\n". Parts are
// read as UTF-8, which matters for the umlaut in the inline frame rows.
QString lines(std::initializer_list<const char*> parts) {
    QString s;
    for (const char* p : parts)
        s += QString::fromUtf8(p) + QStringLiteral("\r\n");
    return s;
}

// Five lines, not six: the first two literals have no comma between them and join into one doctype
// line.
const char* const head[] = {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" "
                            "\"http://www.w3.org/TR/html4/frameset.dtd\">",
                            "<html>", "<head>", "<title>Frame page</title>", "</head>"};

// Repeats the loop of lines() because that function takes an initializer list, which cannot be
// made from the head array.
QString pageHead() {
    QString s;
    for (const char* p : head)
        s += QString::fromUtf8(p) + QStringLiteral("\r\n");
    return s;
}

// Holds what follows the last frame. The final line is added outside lines() because the page must
// end without a line break, and its </frameset> closes the outermost frameset.
QString tail(const char* fallback) {
    return lines({"<noframes>", "<body>", fallback, "</body>", "</noframes>"}) +
           QStringLiteral("</frameset></html>");
}

// These two texts are used through tail() for whole pages and directly in
// fallbackFollowsTheLanguage(), so they must equal the result of noFramesText() to the letter.
const char* const english = "<p>Will be displayed if browser is unabled to handle frames.</p>";
const char* const german = "<p>Wird angezeigt, wenn der Browser keine Frames darstellen kann.</p>";

} // namespace

class TestFrameMarkup : public QObject {
    Q_OBJECT

private slots:
    void frameset_data() {
        QTest::addColumn<FramesetFields>("fields");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");

        // Nothing is set, so this row also pins the struct's own defaults: two frames, borders on,
        // margins of 5, scrolling "auto" and no resizing. The other rows change only what they
        // need.
        const FramesetFields defaults;
        QTest::newRow("two frames, defaults")
            << defaults << 1
            << pageHead() +
                   lines({"<frameset cols=\"50%,50%\" frameborder=\"1\" framespacing=\"1\" border=\"1\">",
                          "<frame src=\"Frame1.htm\" name=\"Left\" scrolling=\"auto\" marginwidth=\"5\" "
                          "marginheight=\"5\" frameborder=\"1\" noresize>",
                          "<frame src=\"Frame2.htm\" name=\"Right\" scrolling=\"auto\" marginwidth=\"5\" "
                          "marginheight=\"5\" frameborder=\"1\" noresize>"}) +
                   tail(english);

        FramesetFields noBorders;
        // One switch drives three attributes of the outer frameset and the frameborder of every
        // frame. The margins of 5 stay as they are.
        noBorders.borders = false;
        QTest::newRow("borders off turns every 1 into 0")
            << noBorders << 1
            << pageHead() +
                   lines({"<frameset cols=\"50%,50%\" frameborder=\"0\" framespacing=\"0\" border=\"0\">",
                          "<frame src=\"Frame1.htm\" name=\"Left\" scrolling=\"auto\" marginwidth=\"5\" "
                          "marginheight=\"5\" frameborder=\"0\" noresize>",
                          "<frame src=\"Frame2.htm\" name=\"Right\" scrolling=\"auto\" marginwidth=\"5\" "
                          "marginheight=\"5\" frameborder=\"0\" noresize>"}) +
                   tail(english);

        FramesetFields blanks;
        // An empty margin and one made of blanks both become "0", and blank scrolling becomes
        // "auto". The " no " further down is not blank, so it is written with its blanks.
        blanks.frames[0].marginWidth.clear();
        blanks.frames[0].marginHeight = QStringLiteral("  ");
        blanks.frames[0].scrolling = QStringLiteral(" \t");
        // Only the word noresize goes; the blank before it stays, so the tag ends in
        // frameborder="1" and then " >".
        blanks.frames[1].noresize = false;
        blanks.frames[1].scrolling = QStringLiteral(" no ");
        blanks.frames[1].marginWidth = QStringLiteral("a\"b");
        QTest::newRow("blank margins and scrolling, resizable, values as typed")
            << blanks << 1
            << pageHead() +
                   lines({"<frameset cols=\"50%,50%\" frameborder=\"1\" framespacing=\"1\" border=\"1\">",
                          "<frame src=\"Frame1.htm\" name=\"Left\" scrolling=\"auto\" marginwidth=\"0\" "
                          "marginheight=\"0\" frameborder=\"1\" noresize>",
                          "<frame src=\"Frame2.htm\" name=\"Right\" scrolling=\" no \" marginwidth=\"a\"b\" "
                          "marginheight=\"5\" frameborder=\"1\" >"}) +
                   tail(english);

        FramesetFields three;
        // The count picks the layout. With three frames the first fills a top row of 20%, and the
        // other two share the 80% below in a nested frameset. The same frames[0] that was "Left"
        // with two frames is "Top" here, although the test sets no name.
        three.count = 3;
        three.frames[0].source = QStringLiteral("kopf.htm");
        three.frames[2].scrolling = QStringLiteral("yes");
        // Lies beyond a count of 3, so "never.htm" must not turn up in the page.
        three.frames[3].source = QStringLiteral("never.htm");
        // Language 0 selects the German fallback text; nothing else in the page depends on the
        // language here.
        QTest::newRow("three frames, German")
            << three << 0
            << pageHead() +
                   lines({"<frameset rows=\"20%,80%\" frameborder=\"1\" framespacing=\"1\" border=\"1\">",
                          "<frame src=\"kopf.htm\" name=\"Top\" scrolling=\"auto\" marginwidth=\"5\" "
                          "marginheight=\"5\" frameborder=\"1\" noresize>",
                          "<frameset cols=\"30%,70%\">",
                          "<frame src=\"Frame2.htm\" name=\"Left\" scrolling=\"auto\" marginwidth=\"5\" "
                          "marginheight=\"5\" frameborder=\"1\" noresize>",
                          "<frame src=\"Frame3.htm\" name=\"Right\" scrolling=\"yes\" marginwidth=\"5\" "
                          "marginheight=\"5\" frameborder=\"1\" noresize>",
                          "</frameset>"}) +
                   tail(german);

        FramesetFields four;
        // The second and third frame form the nested middle row of 60%. The fourth comes after the
        // inner </frameset>, so it belongs to the outer rows again. The inner frameset carries no
        // border attributes.
        four.count = 4;
        four.borders = false;
        // A frame without a source is still written, with src="". Leaving it out would leave the
        // third row of the layout without a frame.
        four.frames[3].source.clear();
        four.frames[3].noresize = false;
        QTest::newRow("four frames, no borders, empty source")
            << four << 1
            << pageHead() +
                   lines({"<frameset rows=\"20%,60%,20%\" frameborder=\"0\" framespacing=\"0\" border=\"0\">",
                          "<frame src=\"Frame1.htm\" name=\"Top\" scrolling=\"auto\" marginwidth=\"5\" "
                          "marginheight=\"5\" frameborder=\"0\" noresize>",
                          "<frameset cols=\"40%,60%\">",
                          "<frame src=\"Frame2.htm\" name=\"Left\" scrolling=\"auto\" marginwidth=\"5\" "
                          "marginheight=\"5\" frameborder=\"0\" noresize>",
                          "<frame src=\"Frame3.htm\" name=\"Right\" scrolling=\"auto\" marginwidth=\"5\" "
                          "marginheight=\"5\" frameborder=\"0\" noresize>",
                          "</frameset>",
                          "<frame src=\"\" name=\"Bottom\" scrolling=\"auto\" marginwidth=\"5\" "
                          "marginheight=\"5\" frameborder=\"0\" >"}) +
                   tail(english);

        // What the unused groups hold must not leak into a smaller layout.
        FramesetFields unused;
        // The count stays at its default of two, so these changes touch only groups outside the
        // layout.
        unused.frames[2].source = QStringLiteral("drei.htm");
        unused.frames[3].marginWidth.clear();
        unused.frames[3].noresize = false;
        // The expected page comes from the function under test, so this row proves only that both
        // calls agree. The text itself is pinned by the first row.
        QTest::newRow("frames beyond the count are ignored") << unused << 1 << framesetPage(defaults, 1);
    }

    void frameset() {
        QFETCH(FramesetFields, fields);
        QFETCH(int, language);
        QFETCH(QString, expected);
        const QString page = framesetPage(fields, language);
        QCOMPARE(page, expected);
        // The last line break comes before the closing tags and none after them.
        QVERIFY(page.endsWith(QStringLiteral("\r\n</frameset></html>")));
    }

    // 0 is German and 1 English. 7 stands for a number without a text of its own and must fall
    // back to English.
    void fallbackFollowsTheLanguage() {
        QCOMPARE(noFramesText(0), QString::fromUtf8(german));
        QCOMPARE(noFramesText(1), QString::fromUtf8(english));
        QCOMPARE(noFramesText(7), QString::fromUtf8(english));
    }

    // The source is written twice, as src and as the link target, and so is the name, as the
    // attribute and as the link text. A change to either must reach both places.
    void inlineFrame_data() {
        QTest::addColumn<IFrameFields>("fields");
        QTest::addColumn<QString>("expected");
        QTest::newRow("defaults")
            << IFrameFields{}
            << lines({"<iframe src=\"Seite.htm\" width=\"400\" height=\"400\" name=\"Inline Page\">",
                      "<p>Your browser is unable to display inline frames:",
                      "Use a simple link instead:<a href=\"Seite.htm\">Inline Page</a></p>", "</iframe>"});
        // The members are filled by position: name, width, height, source. An empty height stays
        // height="", unlike the frame margins, where blank turns into "0". The umlaut is written
        // both as a literal and as UTF-8 bytes, which agree only if this source is read as UTF-8.
        QTest::newRow("values as typed, blanks kept")
            << IFrameFields{QStringLiteral(" Nav "), QStringLiteral("100%"), QString(),
                            QStringLiteral("menü.htm")}
            << lines({"<iframe src=\"menü.htm\" width=\"100%\" height=\"\" name=\" Nav \">",
                      "<p>Your browser is unable to display inline frames:",
                      "Use a simple link instead:<a href=\"menü.htm\"> Nav </a></p>", "</iframe>"});
    }

    // Unlike the frameset page, this markup ends with a line break after </iframe>.
    void inlineFrame() {
        QFETCH(IFrameFields, fields);
        QFETCH(QString, expected);
        QCOMPARE(inlineFrameMarkup(fields), expected);
    }
};

QTEST_GUILESS_MAIN(TestFrameMarkup)
#include "tst_framemarkup.moc"
