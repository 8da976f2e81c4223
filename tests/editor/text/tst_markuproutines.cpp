// The shared markup routines: first tag, document type, script and style blocks set aside and
// put back, colour codes; and the one-pass rewrite helpers beneath them.
#include "shell/core/BufferRoutines.h"
#include "shell/core/MemoryBuffer.h"
#include "text/MarkupRoutines.h"
#include "text/TextRewrite.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Exercises the free functions that cut, protect and rewrite markup, with strings and a
// MemoryBuffer in place of a window. Its centre is a round trip: protectBlocks swaps script or
// style blocks for numbered placeholders that carry a mark, and restoreBlocks or
// restoreBlocksInPlace uses the same ProtectedBlocks to put them back. Most slots bear the name of
// the function they test, which hides it inside the class, so those calls start with "::". The
// rest covers colour codes, runs of spaces, and ASCII-only replacing and searching.
class TestMarkupRoutines : public QObject {
    Q_OBJECT
private slots:
    void extractTag_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        QTest::newRow("first tag") << "x<b class=k>y<i>"
                                   << "<b class=k>";
        // Without a "<" the result starts at the beginning of the text and runs through the first
        // ">".
        QTest::newRow("no '<': from the start") << "ab>c"
                                                << "ab>";
        QTest::newRow("no '>'") << "a<b"
                                << "";
        // The first ">" of the text counts even when it stands before the "<". The later <c> is
        // then not looked for and the result is empty.
        QTest::newRow("'>' before '<'") << "a>b<c>"
                                        << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void extractTag() {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QCOMPARE(::extractTag(text), tag);
    }

    void doctypeDeclaration_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("declaration");
        const QString strict = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"\r\n"
                                              " \"http://www.w3.org/TR/html4/strict.dtd\">");
        QTest::newRow("html 5, any case") << "<!doctype html>\r\n<html>"
                                          << "<!doctype html>";
        // The declaration spans a line break here and has to come back unchanged, with its CRLF
        // and the spacing between the identifiers.
        QTest::newRow("public identifiers exactly") << strict + "\r\n<html>" << strict;
        QTest::newRow("after other text") << "x <!DocType html><p>"
                                          << "<!DocType html>";
        QTest::newRow("none") << "<html></html>"
                              << "";
        // A declaration without its ">" counts as none; the rest of the text is not returned in
        // its place.
        QTest::newRow("unclosed") << "<!DOCTYPE html"
                                  << "";
    }
    // The function takes the buffer and the text; here both hold the same characters.
    void doctypeDeclaration() {
        QFETCH(QString, text);
        QFETCH(QString, declaration);
        MemoryBuffer buf(text);
        QCOMPARE(::doctypeDeclaration(buf, text), declaration);
    }

    void protectBlocks() {
        const QString text = QStringLiteral("a<SCRIPT>1</script>b<script src=x></Script>c");
        ProtectedBlocks blocks;
        // An entry from an earlier use. The comparison of the list below expects two blocks, so
        // protectBlocks has to empty it first; otherwise placeholder 0 would stand for "stale".
        blocks.blocks = QStringList{QStringLiteral("stale")};
        const QString kept = ::protectBlocks(text, BlockKind::Script, blocks);
        QVERIFY(!blocks.mark.isEmpty());
        // Numbers start at 0, so placeholder 1 belongs to the second block. The word comes from
        // the kind of block, the mark from this run.
        QCOMPARE(blocks.placeholder(BlockKind::Script, 1), "<!--" + blocks.mark + "script1-->");
        QCOMPARE(kept, "a<!--" + blocks.mark + "script0-->b<!--" + blocks.mark + "script1-->c");
        // Blocks are found in any letter case and kept as they were written, which lets the
        // restored text equal the original exactly.
        QCOMPARE(blocks.blocks, (QStringList{"<SCRIPT>1</script>", "<script src=x></Script>"}));
        QCOMPARE(restoreBlocks(kept, BlockKind::Script, blocks), text);
        // With the last argument true, a CRLF goes in front of each restored block; the text
        // between the blocks stays the same.
        QCOMPARE(restoreBlocks(kept, BlockKind::Script, blocks, true),
                 QStringLiteral("a\r\n<SCRIPT>1</script>b\r\n<script src=x></Script>c"));
    }

    // "@" in kept stands for the mark of the placeholders.
    void protectBlocksEdges_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("blocks");
        QTest::newRow("empty text") << 1 << ""
                                    << "" << QStringList{};
        QTest::newRow("none") << 1 << "<p>x</p>"
                              << "<p>x</p>" << QStringList{};
        QTest::newRow("style at the end") << 1 << "x<style>p{}</style>"
                                          << "x<!--@style0-->" << QStringList{"<style>p{}</style>"};
        // The second <script> has no end. It adds an empty entry to the list but gets no
        // placeholder, so its text stays in place and restoring never meets number 1.
        QTest::newRow("unclosed: empty last entry, rest as it was")
            << 0 << "<script>a</script><script>b"
            << "<!--@script0--><script>b" << QStringList{"<script>a</script>", ""};
    }
    void protectBlocksEdges() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QFETCH(QStringList, blocks);
        ProtectedBlocks got;
        const BlockKind k = kind == 0 ? BlockKind::Script : BlockKind::Style;
        const QString protectedText = ::protectBlocks(text, k, got);
        // The mark is known only after the call, so "@" is replaced now. The replacement works on
        // a copy, as replace() changes the string it is called on.
        QCOMPARE(protectedText, QString(kept).replace(u'@', got.mark));
        QCOMPARE(got.blocks, blocks);
        // Restoring has to give the input back in each row, the unclosed block included.
        QCOMPARE(restoreBlocks(protectedText, k, got), text);
    }

    // Page text that reads like a placeholder, in any letter case and even with the first
    // private-use character, is neither taken for one nor given a block.
    void protectBlocksTextLikePlaceholders_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("shown placeholder before the block") << "<p><!--script0--></p><script>x()</script>";
        QTest::newRow("after it, other letter case") << "<script>x()</script><p><!--SCRIPT0--><!--script1-->";
        QTest::newRow("with the first private-use character")
            << QString("<p><!--") + QChar(0xE100) + "script0--></p><script>x()</script>" + QChar(0xE101);
        // The page is passed eight characters at a time up to the first that may be a mark.
        QTest::newRow("private-use characters among long text")
            << QString(9, u'a') + QChar(0xE100) + QString(7, u'b') + QChar(0xE101) + QChar(0xE102) +
                   "<script>x()</script>" + QString(8, u'c') + QChar(0xE103);
    }
    // The mark has to be absent from the page itself. That is what separates a real placeholder
    // from page text of the same form: exactly one mark is in the protected text, for the one
    // block.
    void protectBlocksTextLikePlaceholders() {
        QFETCH(QString, text);
        ProtectedBlocks blocks;
        const QString kept = ::protectBlocks(text, BlockKind::Script, blocks);
        QCOMPARE(blocks.blocks, QStringList{"<script>x()</script>"});
        QVERIFY(!text.contains(blocks.mark));
        QCOMPARE(kept.count(blocks.mark), 1);
        QCOMPARE(restoreBlocks(kept, BlockKind::Script, blocks), text);
        // Each row holds "<script>" once in this spelling, so the replacement adds the CRLF just
        // where the real block starts.
        QCOMPARE(restoreBlocks(kept, BlockKind::Script, blocks, true),
                 QString(text).replace("<script>", "\r\n<script>"));
    }

    // "@" in text stands for the mark.
    void restoreBlocksPlaceholders_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("restored");
        QTest::newRow("letter case ignored") << "<!--@SCRIPT1-->"
                                             << "B";
        QTest::newRow("every occurrence") << "<!--@script0--><!--@script0-->"
                                          << "AA";
        // The number is read whole. Taking the 1 of 10 would put in B and leave a stray 0; number
        // 10 has no entry in a list of two.
        QTest::newRow("ten is not one") << "<!--@script10-->"
                                        << "<!--@script10-->";
        // Numbers are matched in the form in which they are written, so 01 does not stand for 1.
        QTest::newRow("leading zero is no placeholder") << "<!--@script01-->"
                                                        << "<!--@script01-->";
        QTest::newRow("unfinished") << "<!--@script0 -->"
                                    << "<!--@script0 -->";
        QTest::newRow("without the mark") << "<!--script0-->"
                                          << "<!--script0-->";
        // The mark and the number fit, but the word belongs to the other kind of block. Script and
        // style placeholders in one text are thus kept apart.
        QTest::newRow("other word") << "<!--@style0-->"
                                    << "<!--@style0-->";
    }
    void restoreBlocksPlaceholders() {
        QFETCH(QString, text);
        QFETCH(QString, restored);
        ProtectedBlocks blocks;
        blocks.blocks = QStringList{"A", "B"};
        // Set by hand because protectBlocks is not run here. Text, expected result and
        // ProtectedBlocks have to use the same mark.
        blocks.mark = QChar(0xE123);
        QCOMPARE(restoreBlocks(QString(text).replace(u'@', blocks.mark), BlockKind::Script, blocks),
                 QString(restored).replace(u'@', blocks.mark));
    }

    // Put back within the text itself, filled from its end; where a block is shorter than its
    // placeholder and no later one makes up for it, the text is built anew. "@" stands for the
    // mark.
    void restoreBlocksInPlace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<QString>("restored");
        const QString longBlock = QStringLiteral("<script>var a = 1;</script>");
        // With a mark of one character a placeholder is 15 long. The blocks have 27 and 18, so the
        // text grows from 33 characters to 48.
        QTest::newRow("blocks longer than their placeholders")
            << "a<!--@script0-->b<!--@script1-->c" << QStringList{longBlock, "<script>x</script>"}
            << "a" + longBlock + "b<script>x</script>c";
        // "S" is 14 characters shorter than its placeholder while the first block is 12 longer, so
        // the text shrinks from 33 characters to 31.
        QTest::newRow("the last block shorter than its placeholder")
            << "a<!--@script0-->b<!--@script1-->c" << QStringList{longBlock, "S"} << "a" + longBlock + "bSc";
        QTest::newRow("a shorter block made up for by a later one")
            << "a<!--@script0-->b<!--@script1-->c" << QStringList{"S", longBlock} << "aSb" + longBlock + "c";
        // The list has one entry, so number 9 names no block and stays as text, while number 0
        // right behind it is still filled.
        QTest::newRow("text like a placeholder stays")
            << "<!--@script9--><!--@script0-->" << QStringList{longBlock} << "<!--@script9-->" + longBlock;
        QTest::newRow("no placeholder") << "<p>x</p>" << QStringList{longBlock} << "<p>x</p>";
    }
    // The function changes the string it is given, so it works on a copy in which "@" has already
    // become the mark.
    void restoreBlocksInPlace() {
        QFETCH(QString, text);
        QFETCH(QStringList, blocks);
        QFETCH(QString, restored);
        ProtectedBlocks protectedBlocks;
        protectedBlocks.blocks = blocks;
        protectedBlocks.mark = QChar(0xE123);
        QString t = QString(text).replace(u'@', protectedBlocks.mark);
        ::restoreBlocksInPlace(t, BlockKind::Script, protectedBlocks);
        QCOMPARE(t, QString(restored).replace(u'@', protectedBlocks.mark));
    }

    // The value holds blue, green and red from the high byte to the low one, and the code writes
    // them the other way round: 0x0080FF has red FF, green 80 and blue 00, giving #FF8000.
    void colorToHtml_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("code");
        QTest::newRow("black") << 0 << "#000000";
        QTest::newRow("red is the low byte") << 0x0000FF << "#FF0000";
        QTest::newRow("orange") << 0x0080FF << "#FF8000";
        QTest::newRow("mixed, upper case") << 0xABCDEF << "#EFCDAB";
        QTest::newRow("white") << 0xFFFFFF << "#FFFFFF";
    }
    void colorToHtml() {
        QFETCH(int, value);
        QFETCH(QString, code);
        QCOMPARE(::colorToHtml(value), code);
    }

    void collapseSpaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("passes");
        QTest::addColumn<QString>("expected");
        // One pass turns each pair of spaces into one and does not look at its own output again:
        // of three spaces the first two become one and the third stays, which leaves two.
        QTest::newRow("three spaces, one pass") << "a   b" << 1 << "a  b";
        // Each pass halves a run, rounding up: 64, 32, 16, 8, 4, 2, 1.
        QTest::newRow("64 in six passes") << "a" + QString(64, u' ') + "b" << 6 << "a b";
        // One space more needs a seventh pass: 65, 33, 17, 9, 5, 3, 2.
        QTest::newRow("65 in six passes") << "a" + QString(65, u' ') + "b" << 6 << "a  b";
        // A pass count of -1 goes on until no double space is left. Runs at the start of the text
        // shrink to one space and are not trimmed away.
        QTest::newRow("until none") << QString(200, u' ') + "x  y " << -1 << " x y ";
        QTest::newRow("tabs are not spaces") << "a\t\tb" << -1 << "a\t\tb";
    }
    void collapseSpaces() {
        QFETCH(QString, text);
        QFETCH(int, passes);
        QFETCH(QString, expected);
        QCOMPARE(::collapseSpaces(text, passes), expected);
    }

    void replaceAllAscii_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<QString>("expected");
        QTest::newRow("case folded") << "<LI>a<li>b<Li>"
                                     << "<li>"
                                     << "" << true << "ab";
        QTest::newRow("case kept") << "<LI>a<li>"
                                   << "<li>"
                                   << "-" << false << "<LI>a-";
        // The hits are at 0 and 2. The one at 1 overlaps the first and is not counted.
        QTest::newRow("non-overlapping, left to right") << "aaaa"
                                                        << "aa"
                                                        << "b" << false << "bb";
        // The replacement contains the needle itself, so inserted text must not be searched again
        // or the rewriting would never end.
        QTest::newRow("growing") << "<a><b>"
                                 << ">"
                                 << ">\r\n"
                                 << false << "<a>\r\n<b>\r\n";
        // Case is ignored here, yet Ä and ä stay different: folding covers the ASCII letters
        // alone.
        QTest::newRow("umlauts not folded")
            << QString::fromUtf8("Ä") << QString::fromUtf8("ä") << "x" << true << QString::fromUtf8("Ä");
        QTest::newRow("letter first") << "xBODYx"
                                      << "body"
                                      << "-" << true << "x-x";
    }
    void replaceAllAscii() {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, ignoreCase);
        QFETCH(QString, expected);
        QCOMPARE(::replaceAllAscii(text, from, to, ignoreCase), expected);
    }
    // The search compares the needle's first characters (three where it has them, else two)
    // at eight positions at a time: a hit is found wherever it stands against those blocks, the
    // last possible place included, and a start that only looks like the needle does not stop it.
    void indexOfAscii_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        // These columns are qsizetype, and a value streamed into a row has to have exactly its
        // column's type. Hence the casts around the plain numbers below.
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("expected");
        // The text stays 23 characters long while the five-character hit moves from 0 to 18, the
        // last start that leaves room for it. Every position within a block of eight is met that
        // way, and so is the remainder at the end.
        for (int at = 0; at <= 18; ++at)
            QTest::newRow(qPrintable(u"hit at %1 of 23"_s.arg(at)))
                << QString(at, u'.') + u"<bODY"_s + QString(18 - at, u'x') << u"<Body"_s << qsizetype(0)
                << qsizetype(at);
        // False starts at 0 and 3 agree with the needle in their first characters; the search has
        // to go on to 6.
        QTest::newRow("two characters alike, then the hit")
            << u"<bo<b <body"_s << u"<body"_s << qsizetype(0) << qsizetype(6);
        // Starting at 9 skips the "<" of the first tag at 8, so the second one at 12 is the
        // answer.
        QTest::newRow("second character not a letter")
            << u"aaaaaaaa</b></B>"_s << u"</B>"_s << qsizetype(9) << qsizetype(12);
        QTest::newRow("hit before from") << u"<body><p>"_s << u"<body"_s << qsizetype(1) << qsizetype(-1);
        // The text ends after four of the needle's five characters; a partial match at the end is
        // no hit.
        QTest::newRow("cut off at the end")
            << u"........<bod"_s << u"<body"_s << qsizetype(0) << qsizetype(-1);
        QTest::newRow("first two characters alike, the third not, then the hit")
            << u"</b></p></SCRIPT>"_s << u"</script>"_s << qsizetype(0) << qsizetype(8);
        QTest::newRow("three characters at the very end")
            << u"xxxxxxxxxxxx<bO"_s << u"<Bo"_s << qsizetype(0) << qsizetype(12);
        // A needle of two characters has no third one to compare. It stands at 13 and 14, the last
        // two of 15 characters.
        QTest::newRow("two characters at the very end")
            << u"xxxxxxxxxxxxx</"_s << u"</"_s << qsizetype(0) << qsizetype(13);
        // The capital pair at 2 is passed over although case is ignored, and the small pair at 5
        // is found.
        QTest::newRow("umlaut not folded")
            << u"xx\u00c4\u00c4x\u00e4\u00e4"_s << u"\u00e4\u00e4"_s << qsizetype(0) << qsizetype(5);
    }
    void indexOfAscii() {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(qsizetype, from);
        QFETCH(qsizetype, expected);
        QCOMPARE(::indexOfAscii(text, needle, from, true), expected);
    }
};

// The tests need no widgets, so a QCoreApplication is enough and they run without a display.
QTEST_GUILESS_MAIN(TestMarkupRoutines)
#include "tst_markuproutines.moc"
