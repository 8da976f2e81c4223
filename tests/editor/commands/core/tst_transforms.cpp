// Rewrites of existing text: formatting removed, entities, character references, line breaks,
// hyphenation, letter case, JavaScript strings, page text.
#include "commands/core/MarkupCommands.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedPrompts.h"
#include "text/SearchRoutines.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The file is opened without the Text flag, so CR LF pairs reach the test unchanged on any
// platform. A file that cannot be opened gives a text with its path, which then shows up in the
// failed comparison.
QString readFixture(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<cannot read %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

} // namespace

class TestTransforms : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot after each test row. The interface language is shared by the whole
    // program, so without the reset an English row would change the messages that later tests
    // expect.
    void cleanup() { setUiLanguage(0); }

    // The caret is an offset into the text. In the first row 22 is the position right behind the
    // <p ...> tag, which fills the offsets 1 to 21.
    void removeFormatting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("expected");
        // Removal runs from the p tag to the first closing tag, which is </b>, so </p> stays. The
        // p tag leaves one blank in its place, while <b> and </b> leave none.
        QTest::newRow("styled paragraph up to the first closing tag")
            << "x<p style=\"color:red\"><b>Hallo</b> Welt</p>" << 22 << "x Hallo Welt</p>";
        QTest::newRow("font span") << "a<font size=2 color=red>rot</font>b" << 10 << "a rotb";
        // The first </b> belongs to the inner element. Stopping there would leave the outer one's
        // closing tag behind, so the range reaches to the second.
        QTest::newRow("nested element of the same kind takes the second closing tag")
            << "x<b>a<b>b</b>c</b>y" << 4 << "xabcy";
        QTest::newRow("attribute tags stay")
            << "x<span><b class=k>a</b></span>" << 3 << "x <b class=k>a</span>";
        QTest::newRow("paragraph with an alignment")
            << "a<p align=\"center\">x</p><p>y</p>" << 5 << "a x<p>y</p>";
        // Offset 23 is right before the <br>, which has no closing tag and is not taken for the
        // surrounding element. Removal starts at the font tag and ends with </i>, so the <br> and
        // the </font> remain.
        QTest::newRow("line break inside: the element before is taken")
            << "p<font color=red>a <i>b<br>c</i> d</font>q" << 23 << "p a b<br>c d</font>q";
        // From here on nothing may change: the tag stands at offset 0, the caret stands at 0, the
        // closing tag is missing, or no tag lies before the caret.
        QTest::newRow("element at the very start") << "<b>x</b>" << 3 << "<b>x</b>";
        QTest::newRow("caret at the start") << "a<b>x</b>" << 0 << "a<b>x</b>";
        QTest::newRow("no closing tag") << "a<b>x" << 4 << "a<b>x";
        QTest::newRow("no tag before the caret") << "abc</b>" << 2 << "abc</b>";
    }
    void removeFormatting() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, expected);
        MemoryBuffer buf(text);
        buf.setSelStart(caret);
        removeFormattingAtCaret(buf);
        QCOMPARE(buf.text(), expected);
        // A command that found nothing to remove must not mark the document as modified, so the
        // flag has to agree with whether the text changed.
        QCOMPARE(buf.isModified(), expected != text);
    }

    void removeFormattingCentresNearTheCaret() {
        QString text = QStringLiteral("l1\r\nx<b>bold</b>\r\n");
        // The caret is expected further down than the edited line, so the text needs lines below
        // it; without these the expected position would not exist.
        for (int i = 3; i <= 10; ++i)
            text += QStringLiteral("l%1\r\n").arg(i);
        MemoryBuffer buf(text);
        buf.setSelStart(8); // inside "bold" on line 2
        removeFormattingAtCaret(buf);
        QVERIFY(buf.text().startsWith(QStringLiteral("l1\r\nxbold\r\n")));
        QCOMPARE(buf.caretLine(), 5);
        QCOMPARE(buf.caretColumn(), 1);
    }

    void countOccurrences_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<int>("count");
        // The search moves on by one character and not by the length of the match: in "aaa" the
        // pair "aa" is found at 0 and again at 1.
        QTest::newRow("overlapping") << "aaa"
                                     << "aa" << 2;
        QTest::newRow("letter case ignored") << "<B>x<b>"
                                             << "<b>" << 2;
        // Only ASCII letters are compared without regard to case, so Ä does not count as ä.
        QTest::newRow("umlauts not folded") << QString::fromUtf8("äÄ") << QString::fromUtf8("ä") << 1;
        QTest::newRow("none") << "abc"
                              << "x" << 0;
        // An empty search text would match at each position; the defined answer is 0.
        QTest::newRow("empty needle") << "abc"
                                      << "" << 0;
    }
    void countOccurrences() {
        QFETCH(QString, text);
        QFETCH(QString, sub);
        QFETCH(int, count);
        // The leading :: is needed because the test slot has the same name and hides the free
        // function inside the class. The same holds for the other calls written this way.
        QCOMPARE(::countOccurrences(text, sub), count);
    }

    // The prefix includes the < and the tag is removed up to its >, with one blank put in its
    // place.
    void removeTagsStartingWith_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");
        QTest::newRow("character before stays") << "ab<font size=2>c"
                                                << "<font"
                                                << "ab c";
        QTest::newRow("every one, any case") << "<SPAN a>x<span>y"
                                             << "<span"
                                             << " x y";
        // Without a > the end of the tag is unknown, so the text stays as it is and the search
        // must still come to an end.
        QTest::newRow("no closing bracket") << "a<font b"
                                            << "<font"
                                            << "a<font b";
        // Taking out the inner <p style=k> and leaving a blank turns the rest into <p style=a>t,
        // which is a new match. The search must therefore look again at text before the place of
        // the last removal.
        QTest::newRow("the blank can join a new one") << "<p<p style=k>style=a>t"
                                                      << "<p style="
                                                      << " t";
    }
    void removeTagsStartingWith() {
        QFETCH(QString, text);
        QFETCH(QString, prefix);
        QFETCH(QString, expected);
        QCOMPARE(::removeTagsStartingWith(text, prefix), expected);
    }

    void entities_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("word and sign") << QString::fromUtf8("Grüße ©") << "Gr&uuml;&szlig;e &copy;";
        QTest::newRow("all ten") << QString::fromUtf8("ÄÖÜäöüß€©®")
                                 << "&Auml;&Ouml;&Uuml;&auml;&ouml;&uuml;&szlig;&euro;&copy;&reg;";
        // Only the ten characters of the row above are replaced. The & is not among them, so an
        // entity that is already there does not become &amp;amp;.
        QTest::newRow("other letters stay")
            << QString::fromUtf8("é ñ &amp;") << QString::fromUtf8("é ñ &amp;");
    }
    void entities() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        MemoryBuffer buf(text);
        replaceSpecialLettersWithEntities(buf);
        QCOMPARE(buf.text(), expected);
        QCOMPARE(buf.isModified(), text != expected);
    }

    void characterReference_data() {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("expected");
        QTest::newRow("umlaut") << QString::fromUtf8("ä") << "x&#228;y";
        // The whole selection is replaced, but only its first character is converted: the "bc" is
        // gone from the result.
        QTest::newRow("first character only") << QString::fromUtf8("äbc") << "x&#228;y";
        QTest::newRow("ascii") << "A"
                               << "x&#65;y";
        // The emoji takes two UTF-16 units. The pair has to be joined to the code point 0x1F600,
        // which is 128512; the first unit alone would give the number of a half character.
        QTest::newRow("outside the basic plane: the code point") << QString::fromUtf8("😀z") << "x&#128512;y";
    }
    void characterReference() {
        QFETCH(QString, selection);
        QFETCH(QString, expected);
        MemoryBuffer buf("x" + selection + "y");
        // The length counts UTF-16 units, so the emoji and the z together make 3. The x and y
        // outside the selection show that nothing around it is touched.
        buf.select(1, int(selection.size()));
        makeCharacterReference(buf);
        QCOMPARE(buf.text(), expected);
    }

    void characterReferenceNeedsASelection() {
        // The object is not passed to the command, so it has to exist before the call to record
        // the message that would otherwise be shown.
        ScriptedPrompts p;
        MemoryBuffer buf("abc");
        buf.setSelStart(1);
        makeCharacterReference(buf);
        QCOMPARE(buf.text(), QStringLiteral("abc"));
        QVERIFY(!buf.isModified());
        // The count is checked first, because at(0) may not be called on an empty list and a
        // failed QCOMPARE leaves the function.
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.at(0).kind, MsgKind::Confirmation);
        QCOMPARE(p.asked.at(0).buttons, MsgButtons::Ok);
        QCOMPARE(p.asked.at(0).text,
                 QStringLiteral("Bitte einen Buchstaben markieren, dessen HTMLcode Sie erhalten wollen!"));
    }

    void removeLineBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The breaks before and after the script go, those inside it stay. The block is then put
        // back with a CR LF of its own in front, so one break before it appears again and none
        // after it.
        QTest::newRow("script kept, restored on a new line") << "a\r\n<script>\r\nx=1;\r\n</script>\r\nb"
                                                             << "a\r\n<script>\r\nx=1;\r\n</script>b";
        QTest::newRow("style kept") << "a\r\n<STYLE>\r\np{}\r\n</Style>\r\nb"
                                    << "a\r\n<STYLE>\r\np{}\r\n</Style>b";
        // A run of blanks leaves one blank for each 64 it has begun: 64 give one, and 65 in the
        // next row give two.
        QTest::newRow("64 spaces become one") << "a" + QString(64, u' ') + "b"
                                              << "a b";
        QTest::newRow("65 spaces become two") << "a" + QString(65, u' ') + "b"
                                              << "a  b";
        // Only a block with its closing tag is protected. Here the break inside the script goes
        // like any other, and no new line is put before the tag.
        QTest::newRow("unclosed script is text") << "a\r\n<script>x\r\ny"
                                                 << "a<script>xy";
        // Both blocks are protected and each gets its own CR LF in front when it is put back, the
        // script inside the style as well. The break within the script survives both steps.
        QTest::newRow("style block holding a script block")
            << "<style>/*<script>x\r\n</script>*/</style>\r\nz"
            << "\r\n<style>/*\r\n<script>x\r\n</script>*/</style>z";
        // Only the pair CR LF counts as a line break here.
        QTest::newRow("lone line feeds stay") << "a\nb\r\nc"
                                              << "a\nbc";
        // Page text that looks like the mark of a block set aside must come out as text. If it
        // were taken for the mark, the script would appear in its place.
        QTest::newRow("page text like a placeholder") << "<!--script0-->\r\n<script>x</script>"
                                                      << "<!--script0-->\r\n<script>x</script>";
        // Here the look-alike arises only when the break inside it is removed, so checking the
        // text before the rewrite would not be enough.
        QTest::newRow("page text that becomes one when joined") << "<!--scr\r\nipt0--><script>x</script>"
                                                                << "<!--script0-->\r\n<script>x</script>";
        // Long enough to be read eight characters at a time: a blank pair, a CR LF and a
        // blank run around one stand at the edges of those eight.
        QTest::newRow("breaks and runs at the edges of eight characters")
            << "1234567  89abcd\r\nefghijklmno \r\n pqrstu\rvwxyz0123456789"
            << "1234567 89abcdefghijklmno pqrstu\rvwxyz0123456789";
    }
    void removeLineBreaks() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::removeLineBreaks(text), expected);
    }

    // Results of many megabytes are written into memory taken in large pages: they come out
    // as the same rewrite of a small piece does, up to their last character.
    void largeTextsAsTheirPieces_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("remove line breaks") << 0;
        QTest::newRow("upper case") << 1;
        QTest::newRow("lower case") << 2;
    }
    void largeTextsAsTheirPieces() {
        QFETCH(int, command);
        // The piece begins and ends with a tag, so no run of blanks and no CR LF crosses the joint
        // between two copies. That is why the rewrite of the whole may be compared with the
        // repeated rewrite of one piece.
        const QString piece = QStringLiteral("<p>Ab  cD\r\nef</p>");
        const auto rewrite = [command](const QString& text) {
            if (command == 0) return ::removeLineBreaks(text);
            MemoryBuffer buf(text);
            // The case commands work on the selection, so the whole text is selected first;
            // without that they would change nothing.
            buf.selectAll();
            command == 1 ? convertLowerToUpper(buf) : convertUpperToLower(buf);
            return buf.text();
        };
        // Over sixteen megabytes of text, and a length no large page divides.
        const qsizetype count = 9'000'001 / piece.size() + 1;
        // The piece has 17 characters, so count is 529411 + 1 and the text has 9,000,004
        // characters, or 18,000,008 bytes in UTF-16.
        const QString large = piece.repeated(count);
        const QString expected = rewrite(piece).repeated(count);
        QVERIFY(rewrite(large) == expected);
    }

    // Handed out a piece at a time, for a file written as they are made, the rewrites join to
    // the whole result. A run of blanks and line breaks, which a piece must not cut, stands
    // where a piece would end, one is longer than a piece, and a block is longer than one.
    void rewritesInPiecesJoinToTheWhole_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Five characters short of a piece, so the run that follows in the first row starts inside
        // one piece and ends in the next.
        const QString x(TextPieceSize - 5, u'x');
        // Once the CR LF is gone, the two groups of 20 blanks are one run of 40, which is under 64
        // and leaves a single blank. Cut at the piece's end, it would leave two.
        QTest::newRow("run of blanks and a CR LF at the end of a piece")
            << 0 << x + QString(20, u' ') + "\r\n" + QString(20, u' ') + "y" << x + " y";
        // The CR is the last character of the first piece and the LF the first of the second;
        // looked at separately, neither is a pair to remove.
        QTest::newRow("CR LF across the end of a piece")
            << 0 << QString(TextPieceSize - 1, u'x') + "\r\ny" << QString(TextPieceSize - 1, u'x') + "y";
        // The count of blanks has to be carried across pieces: 70000 / 64 is 1093.75, so 1094
        // remain. Starting again at each piece could round up more than once.
        QTest::newRow("run longer than a piece")
            << 0 << QString(40000, u'x') + QString(70000, u' ') + "\r\nz"
            << QString(40000, u'x') + QString(1094, u' ') + "z";
        // 200000 is exactly 3125 times 64, so nothing is rounded. The text also ends within the
        // run, which must still be written out.
        QTest::newRow("blanks only") << 0 << QString(200000, u' ') << QString(3125, u' ');
        const QString script = "<script>" + QStringLiteral("x\r\n").repeated(50000) + "</script>";
        QTest::newRow("script block longer than a piece")
            << 0 << "a\r\n" + script + "\r\nb" << "a\r\n" + script + "b";
        QTest::newRow("insert line breaks") << 1 << QStringLiteral("<b>").repeated(30000)
                                            << QStringLiteral("<b>\r\n").repeated(30000);
        // The letters behind the 70000 are the check: ä stays and z becomes Z, so the last,
        // shorter part is converted by the same rule.
        QTest::newRow("upper case") << 2 << QString(70000, u'a') + "äz" << QString(70000, u'A') + "äZ";
        QTest::newRow("lower case") << 3 << QString(70000, u'A') + "ÄZ" << QString(70000, u'a') + "Äz";
    }
    void rewritesInPiecesJoinToTheWhole() {
        QFETCH(int, command);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The numbers must mean the same rewrite here as in the choice of "whole" below, since
        // both results are compared with one expected text.
        const auto inPieces = [command](const QString& t, const TextPieces& put) {
            switch (command) {
            case 0:
                return removeLineBreaksInPieces(t, put);
            case 1:
                return insertLineBreaksInPieces(t, put);
            case 2:
                return asciiUpperInPieces(t, put);
            default:
                return asciiLowerInPieces(t, put);
            }
        };
        const QString whole = command == 0   ? ::removeLineBreaks(text)
                              : command == 1 ? ::insertLineBreaks(text)
                              : command == 2 ? asciiUpper(text)
                                             : asciiLower(text);
        // The sizes are compared first, so a failure shows two numbers; the comparison of these
        // long texts themselves only says whether they are equal.
        QCOMPARE(whole.size(), expected.size());
        QVERIFY(whole == expected);
        QString joined;
        QVERIFY(inPieces(text, [&](QStringView piece) {
            // Appending copies the characters during the call, so nothing depends on how long the
            // view stays valid afterwards.
            joined.append(piece);
            return true;
        }));
        QCOMPARE(joined.size(), expected.size());
        QVERIFY(joined == expected);
        // Refused, the rewrite stops at once and says so.
        bool handedAfterRefusal = false, refused = false;
        QVERIFY(!inPieces(text, [&](QStringView) {
            // The flag takes the old value of "refused": false in the first call, and true only if
            // a second piece is handed out after the refusal.
            handedAfterRefusal = refused;
            refused = true;
            return false;
        }));
        // Without this check a rewrite that returned false and never handed out a piece would pass
        // as well.
        QVERIFY(refused);
        QVERIFY(!handedAfterRefusal);
    }

    void insertLineBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The rewrite does not read tags: each > gets a CR LF behind it, even one inside a quoted
        // value.
        QTest::newRow("after every bracket, in values too") << "<p class=\"a>b\">x</p>"
                                                            << "<p class=\"a>\r\nb\">\r\nx</p>\r\n";
        QTest::newRow("existing breaks stay") << "<b>\r\n"
                                              << "<b>\r\n\r\n";
        // The > in the script's condition is left alone, because the block is set aside. Two
        // breaks stand before it: one from the > of <p> and one put in front of the block.
        QTest::newRow("script untouched, on a new line")
            << "<p><script>if(a>b)x;</script></p>"
            << "<p>\r\n\r\n<script>if(a>b)x;</script>\r\n</p>\r\n";
        QTest::newRow("page text like a placeholder") << "<!--style0--><style>p{}</style>"
                                                      << "<!--style0-->\r\n\r\n<style>p{}</style>\r\n";
    }
    void insertLineBreaks() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::insertLineBreaks(text), expected);
    }

    void lineBreakDocuments_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("insert");
        QTest::newRow("remove line breaks") << "nolinefeed-page" << false;
        QTest::newRow("insert line breaks") << "insertlinefeed-page" << true;
    }
    void lineBreakDocuments() {
        QFETCH(QString, fixture);
        QFETCH(bool, insert);
        const QString dir = QStringLiteral(TW_FIXTURES "/") + fixture;
        const QString input = readFixture(dir + "/input.html");
        const QString expected = readFixture(dir + "/expected.html");
        // An input whose line ends were converted would leave the removal nothing to do. The check
        // also stops the test when the input cannot be read, since the substitute text has no CR
        // LF.
        QVERIFY(input.contains(QStringLiteral("\r\n")));
        MemoryBuffer buf(input);
        if (insert)
            insertLineBreaksInDocument(buf);
        else
            removeLineBreaksInDocument(buf);
        QCOMPARE(buf.text(), expected);
        QVERIFY(buf.isModified());
    }

    void removeHyphens_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("count");
        // Only Bei-spiel is joined, so the count is 1. The other words keep their hyphens as known
        // compounds or as single capital letters.
        QTest::newRow("words and exceptions")
            << "<body><p>Bei-spiel, Know-how, state-of-the-art, A-Z</p>"
            << "<body><p>Beispiel, Know-how, state-of-the-art, A-Z</p>" << 1;
        QTest::newRow("only from the body on") << "<head>x-y</head><BODY>a-b"
                                               << "<head>x-y</head><BODY>ab" << 1;
        // Without a body tag the whole text counts as the body, so both hyphens go.
        QTest::newRow("no body: from the start") << "a-b c-d"
                                                 << "ab cd" << 2;
        QTest::newRow("inside a tag") << "<body><div class=a-b>c-d</div>"
                                      << "<body><div class=a-b>cd</div>" << 1;
        QTest::newRow("inside the last tag") << "<body>a-b<img alt=c-d>"
                                             << "<body>ab<img alt=c-d>" << 1;
        // The first brace block keeps a-b, but x-y before it and q-r after it are joined, which
        // makes 2. The open brace at the end protects nothing that comes before it.
        QTest::newRow("inside a brace block") << "<body>p.x-y { a-b: c } q-r {"
                                              << "<body>p.xy { a-b: c } qr {" << 2;
        QTest::newRow("inside the last brace block") << "<body>f(){ a-b; }"
                                                     << "<body>f(){ a-b; }" << 0;
        QTest::newRow("web address") << "<body>see www.my-site.com"
                                     << "<body>see www.my-site.com" << 0;
        QTest::newRow("to between words") << "face-to-face"
                                          << "face-to-face" << 0;
        // One of the two hyphens is removed and counted, the other stays.
        QTest::newRow("double hyphen") << "a--b"
                                       << "a-b" << 1;
        // Removing the first hyphen makes Know-how, which is an exception, so the second one
        // stays. The check must therefore look at the text as already changed and not at the
        // original.
        QTest::newRow("exceptions see the text as it is now") << "Kno-w-how"
                                                              << "Know-how" << 1;
        QTest::newRow("hyphen at the end") << "a-"
                                           << "a-" << 0;
    }
    void removeHyphens() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(int, count);
        // The start value is one that no count can have, so a row expecting 0 passes only if the
        // function really sets n.
        int n = -1;
        QCOMPARE(::removeHyphens(text, n), expected);
        QCOMPARE(n, count);
    }

    void removeHyphenationReportsTheCount_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("german") << 0 << "<body>Bei-spiel" << QString::fromUtf8("1 x Silbentrennung gelöscht");
        QTest::newRow("english, none") << 1 << "<body>A-Z"
                                       << "0 x hyphenation deleted.";
    }
    void removeHyphenationReportsTheCount() {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QString, message);
        setUiLanguage(language);
        ScriptedPrompts p;
        MemoryBuffer buf(text);
        const int n = removeHyphenation(buf);
        QCOMPARE(p.messages(), QStringList{message});
        QCOMPARE(buf.isModified(), n > 0);
        // The tag <body> fills the offsets 0 to 5 and "Bei" 6 to 8, so the hyphen stood at 9.
        if (n > 0) QCOMPARE(buf.selStart(), 9); // where the hyphen stood
    }

    void letterCase_data() {
        QTest::addColumn<bool>("lower");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lower, ascii only")
            << true << QString::fromUtf8("ÄbC<DIV>") << QString::fromUtf8("Äbc<div>");
        QTest::newRow("upper, ascii only")
            << false << QString::fromUtf8("äbC<div>") << QString::fromUtf8("äBC<DIV>");
        // Eight characters at a time and the rest one by one: the neighbours of the letter
        // ranges stay, and so do the full-width letters, whose codes lie above 0x8000.
        QTest::newRow("lower, long text")
            << true << QString::fromUtf8("@AZ[`az{ＡＺabcDEF@Z[q")
            << QString::fromUtf8("@az[`az{ＡＺabcdef@z[q");
        QTest::newRow("upper, long text")
            << false << QString::fromUtf8("@AZ[`az{ａｚabcDEF`z{Q")
            << QString::fromUtf8("@AZ[`AZ{ａｚABCDEF`Z{Q");
    }
    void letterCase() {
        QFETCH(bool, lower);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        MemoryBuffer buf("[" + text + "]");
        buf.select(1, int(text.size()));
        // The brackets lie outside the selection and must come back unchanged, so a conversion
        // that reaches past either end is noticed.
        lower ? convertUpperToLower(buf) : convertLowerToUpper(buf);
        QCOMPARE(buf.text(), "[" + expected + "]");
    }

    void letterCaseWithoutSelection() {
        MemoryBuffer buf("ABC");
        buf.setSelStart(1);
        // With only a caret there is nothing to convert; the letter beside it is not taken
        // instead, and the document stays unmodified.
        convertUpperToLower(buf);
        QCOMPARE(buf.text(), QStringLiteral("ABC"));
        QVERIFY(!buf.isModified());
    }

    void javaScriptString_data() {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("expected");
        // Each line becomes a quoted string, joined to the next by + and a CR LF, with the
        // semicolon only after the last.
        QTest::newRow("two lines") << "ab\r\ncd"
                                   << "'ab'+\r\n'cd';";
        // The selection is trimmed before it is split, so the break at its end does not add an
        // empty '' line.
        QTest::newRow("trimmed first") << "  ab \r\n"
                                       << "'ab';";
        QTest::newRow("empty line kept") << "a\r\n\r\nb"
                                         << "'a'+\r\n''+\r\n'b';";
        QTest::newRow("quotes not escaped") << "it's"
                                            << "'it's';";
        QTest::newRow("lone line feed splits too") << "a\nb"
                                                   << "'a'+\r\n'b';";
        // Trimming leaves nothing here, so the selection stays as it was and no '' is written over
        // it.
        QTest::newRow("blank: nothing happens") << " \r\n "
                                                << " \r\n ";
    }
    void javaScriptString() {
        QFETCH(QString, selection);
        QFETCH(QString, expected);
        MemoryBuffer buf("<" + selection + ">");
        buf.select(1, int(selection.size()));
        makeJavaScriptStringVariable(buf);
        QCOMPARE(buf.text(), "<" + expected + ">");
    }

    void extractPageText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no body") << "<html><p>x</p></html>"
                                 << "";
        // The title is left out because it lies before the body. The three blanks shrink to one,
        // the empty line and the line of blanks are dropped, and the two remaining lines are
        // joined by a CR LF.
        QTest::newRow("tags and blank lines go")
            << "<html><head><title>T</title></head><body>\r\n<p>Hallo   <b>Welt</b></p>\r\n\r\n  \r\n<p>x</p>"
               "</body></html>"
            << "Hallo Welt\r\nx";
        QTest::newRow("script text stays") << "<BODY><script>var a=1;</script>t"
                                           << "var a=1;t";
        // The blank before the second line's text stays, since blanks decide only whether a line
        // counts as empty.
        QTest::newRow("kept lines are not trimmed") << "<body>a\r\n <b>b</b>"
                                                    << "a\r\n b";
        QTest::newRow("comments go") << "<body>a<!-- note -->b"
                                     << "ab";
    }
    void extractPageText() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        MemoryBuffer buf(text);
        QCOMPARE(filteredPageText(buf), expected);
        // The text is returned and not written back, so the page in the buffer must be the same as
        // before.
        QCOMPARE(buf.text(), text);
    }
};

QTEST_GUILESS_MAIN(TestTransforms)
#include "tst_transforms.moc"
