// Regular-expression search and replace, and the list of every match, on plain strings.
#include "commands/core/PatternSearch.h"

#include <QTest>

// Checks pattern searching on strings, without a document or prompts. compilePattern turns a
// search text and its flags into a QRegularExpression, which regexReplaceAll and findPattern then
// take; findAllMatches gets the text and the same four values directly and returns the matches in
// order. Empty matches are treated in two ways: replacing accepts them, while finding and listing
// pass over them.
Q_DECLARE_METATYPE(TextMatch)

class TestPatternSearch : public QObject {
    Q_OBJECT
private slots:
    void replaceAll_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("count");
        // A backslash with a digit inserts a group: in a=1 group 1 is a and group 2 is 1, so the
        // match is written back as 1=a.
        QTest::newRow("groups swapped") << "a=1, bb=22"
                                        << "(\\w+)=(\\d+)" << false << "\\2=\\1"
                                        << "1=a, 22=bb" << 2;
        // Backslash 0 stands for the whole match and a doubled backslash for one literal
        // backslash, after C++ has already halved the ones in the source.
        QTest::newRow("whole match and a backslash") << "x y"
                                                     << "[xy]" << false << "<\\0\\\\>"
                                                     << "<x\\> <y\\>" << 2;
        // The second match is a bare b, so group 1 never took part; it inserts nothing and the
        // brackets stay empty.
        QTest::newRow("group that did not take part") << "ab b"
                                                      << "(a)?b" << false << "[\\1]"
                                                      << "[a] []" << 2;
        // The dollar has to match in front of the CR. If it matched only before the LF, end would
        // not be found in text with CR LF breaks.
        QTest::newRow("dollar before CR LF") << "one end\r\ntwo end\r\n"
                                             << "end$" << false << "END"
                                             << "one END\r\ntwo END\r\n"
                                             << 2;
        // The caret matches without taking a character, so these are three counted insertions; a
        // lone LF starts a line as well.
        QTest::newRow("caret at every line, LF too") << "a\r\nb\nc"
                                                     << "^" << false << "> "
                                                     << "> a\r\n> b\n> c" << 3;
        // Here Ä and ä are folded together, so one pattern finds both words.
        QTest::newRow("letter case folded") << "Ärger ärger"
                                            << "ärger" << false << "x"
                                            << "x x" << 2;
        QTest::newRow("letter case kept") << "Tag tag"
                                          << "tag" << true << "x"
                                          << "Tag x" << 1;
        // If the dot took line breaks, the greedy pattern would run from the first angle bracket
        // to the last and leave a single T.
        QTest::newRow("dot stops at the line end") << "<b>\r\n</b>"
                                                   << "<.+>" << false << "T"
                                                   << "T\r\nT" << 2;
        QTest::newRow("no match leaves the text") << "abc"
                                                  << "\\d" << false << "x"
                                                  << "abc" << 0;
        // Each of these characters takes two units in a QString. The dot must take the pair as
        // one, and only the one before b may change.
        QTest::newRow("astral characters keep their place") << "😀a😀b"
                                                            << "(.)(?=b)" << false << "[\\1]"
                                                            << "😀a[😀]b" << 1;
    }
    void replaceAll() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, matchCase);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        QFETCH(int, count);
        QString error;
        // The values in braces are the pattern, regular expression, match case and whole word.
        const QRegularExpression re = compilePattern({pattern, true, matchCase, false}, &error);
        QVERIFY2(re.isValid(), qPrintable(error));
        // Starting from -1 proves that the count is written even when it is 0.
        int n = -1;
        QCOMPARE(regexReplaceAll(text, re, replacement, &n), expected);
        QCOMPARE(n, count);
    }

    void invalidPatternSaysWhy() {
        QString error;
        const QRegularExpression re = compilePattern({QStringLiteral("(a"), true, false, false}, &error);
        QVERIFY(!re.isValid());
        QVERIFY(!error.isEmpty());
        int n = -1;
        // An invalid expression leaves the text as it was and still sets the count to 0.
        QCOMPARE(regexReplaceAll(QStringLiteral("aaa"), re, QStringLiteral("b"), &n), QStringLiteral("aaa"));
        QCOMPARE(n, 0);
        QVERIFY(!findPattern(QStringLiteral("aaa"), re, 0).found());
    }

    void findSkipsEmptyMatches() {
        const QRegularExpression re = compilePattern({QStringLiteral("x*"), true, false, false});
        // At offsets 0 and 1 the pattern matches only emptily, so the search moves on to the two x
        // at 2. From 4 on only empty matches are left. The outer parentheses keep the comma in the
        // braces from splitting the macro argument.
        QCOMPARE(findPattern(QStringLiteral("abxxc"), re, 0), (TextMatch{2, 2}));
        QVERIFY(!findPattern(QStringLiteral("abxxc"), re, 4).found());
    }

    void allMatches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QList<int>>("starts");
        QTest::newRow("plain, ASCII folding only") << "Ab ab ÄB äb"
                                                   << "ab" << false << false << false << QList<int>{0, 3};
        // The search goes on behind each match, so offset 1 is not reported.
        QTest::newRow("plain, not overlapping") << "aaaa"
                                                << "aa" << false << true << false << QList<int>{0, 2};
        // The cat at offset 7 is the tail of concat and is left out.
        QTest::newRow("plain whole word") << "cat concat cat"
                                          << "cat" << false << false << true << QList<int>{0, 11};
        QTest::newRow("plain whole word, umlaut is a letter")
            << "catä cat"
            << "cat" << false << false << true << QList<int>{5};
        // The pattern also fits the start of cats at 11, but an s follows, so only 0 and 16
        // remain.
        QTest::newRow("regex whole word") << "cat concat cats cat"
                                          << "ca." << true << false << true << QList<int>{0, 16};
        QTest::newRow("regex, empty matches left out")
            << "a1b22"
            << "\\d*" << true << false << false << QList<int>{1, 3};
        QTest::newRow("empty pattern finds nothing") << "abc"
                                                     << "" << true << false << false << QList<int>{};
    }
    void allMatches() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, regex);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(QList<int>, starts);
        QList<int> got;
        for (const TextMatch& m : findAllMatches(text, {pattern, regex, matchCase, wholeWord}))
            got.append(m.start);
        QCOMPARE(got, starts);
    }
};

// No application object is created; strings and expressions do not need one.
QTEST_APPLESS_MAIN(TestPatternSearch)
#include "tst_patternsearch.moc"
