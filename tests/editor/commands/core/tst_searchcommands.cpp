// Find, find again, replace, go to line and bookmarks on a plain document.
#include "commands/core/SearchCommands.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedPrompts.h"

#include <QTest>

namespace {
// Checks searching, replacing, line jumps and bookmarks on a MemoryBuffer, with lines(n) supplying
// numbered text for the last two. A search selects its match in the buffer; SearchState carries
// the text, the options and the next position from findFromSelection to repeatSearch, while the
// replace dialog's search works from the selection alone. Messages and input questions go to a
// ScriptedPrompts object, which answers from its queue and records what was asked. Offsets into
// the text count from 0, but nextSearchPos, lines and columns count from 1.
QString lines(int n) {
    QStringList l;
    // Counting from 1 makes the text of a line agree with its line number.
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("line %1").arg(i);
    // Joining puts no break behind the last line, so lines(20) has exactly 20 lines and no empty
    // one after them.
    return l.join(QStringLiteral("\r\n"));
}
} // namespace

class TestSearchCommands : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so a test that switches to
    // German does not affect the next one.
    void init() { setUiLanguage(1); }

    void findThenFindAgainWrapsAround() {
        ScriptedPrompts p;
        MemoryBuffer doc(QStringLiteral("ab ab"));
        SearchState st;
        QVERIFY(findFromSelection(doc, st, QStringLiteral("ab"), false, false));
        QCOMPARE(doc.selStart(), 0);
        QCOMPARE(doc.selLength(), 2);
        QVERIFY(repeatSearch(doc, st));
        QCOMPARE(doc.selStart(), 3);
        // The position counts from 1 and points behind the match: offset 3 plus length 2 plus 1
        // gives 6, in a text of 5 characters.
        QCOMPARE(st.nextSearchPos, 6);
        // The stored position lies beyond the end: the next search starts at the beginning.
        QVERIFY(repeatSearch(doc, st));
        QCOMPARE(doc.selStart(), 0);
        QCOMPARE(doc.selLength(), 2);
        QVERIFY(p.asked.isEmpty());
    }

    void findAgainFindsTheNextSingleCharacter() {
        ScriptedPrompts p;
        MemoryBuffer doc(QStringLiteral("aa"));
        SearchState st;
        QVERIFY(findFromSelection(doc, st, QStringLiteral("a"), false, false));
        QVERIFY(repeatSearch(doc, st));
        // With a match of one character the next search must start at exactly offset 1: one less
        // finds the first a again, one more misses the second.
        QCOMPARE(doc.selStart(), 1);
        QCOMPARE(doc.selLength(), 1);
    }

    void findStartsAfterTheSelectionAndRemembersOptions() {
        ScriptedPrompts p;
        MemoryBuffer doc(QStringLiteral("concat cat Cat"));
        SearchState st;
        QVERIFY(findFromSelection(doc, st, QStringLiteral("cat"), false, true));
        // The cat inside concat at offset 3 is passed over because whole words are asked for.
        QCOMPARE(doc.selStart(), 7);
        QVERIFY(st.wholeWord);
        QVERIFY(!st.matchCase);
        QCOMPARE(st.text, QStringLiteral("cat"));
        QVERIFY(findFromSelection(doc, st, QStringLiteral("cat"), false, true));
        // The search goes on from the end of the selection, offset 10, and takes Cat because
        // letter case is ignored.
        QCOMPARE(doc.selStart(), 11);
        // The match covers offsets 11 to 13, so the next position, counted from 1, is 15.
        QCOMPARE(st.nextSearchPos, 15);
    }

    void findNotFoundSaysSoAndPutsTheCaretAtOffsetOne() {
        ScriptedPrompts p;
        MemoryBuffer doc(QStringLiteral("abc abc"));
        // The selection reaches the end of the text. A search from there does not wrap round, so
        // the abc at offset 0 is not found.
        doc.select(4, 3);
        SearchState st;
        QVERIFY(!findFromSelection(doc, st, QStringLiteral("abc"), true, false));
        QCOMPARE(p.messages(), QStringList{QStringLiteral("Search string not found.")});
        QCOMPARE(doc.selStart(), 1);
        QCOMPARE(doc.selLength(), 0);
    }

    void findAgainIgnoresTheCaretAndRestartsAfterAMiss() {
        ScriptedPrompts p;
        setUiLanguage(0);
        MemoryBuffer doc(QStringLiteral("x ab"));
        SearchState st;
        st.text = QStringLiteral("ab");
        st.nextSearchPos = 4; // beyond the only occurrence
        // A search from the caret would find ab at offset 2; the miss below shows that the stored
        // position decides.
        doc.setSelStart(0);
        QVERIFY(!repeatSearch(doc, st));
        // A miss puts the position back to the beginning, which is why the same call succeeds the
        // second time.
        QCOMPARE(st.nextSearchPos, 1);
        QCOMPARE(p.messages(), QStringList{QStringLiteral("Suchbegriff nicht gefunden.")});
        QVERIFY(repeatSearch(doc, st));
        QCOMPARE(doc.selStart(), 2);
    }

    void findAgainWithoutSearchTextDoesNothing() {
        ScriptedPrompts p;
        MemoryBuffer doc(QStringLiteral("  a  "));
        SearchState st;
        // These two blanks do occur at the start of the document, yet a blank search text counts
        // as none.
        st.text = QStringLiteral("  ");
        QVERIFY(!repeatSearch(doc, st));
        MemoryBuffer empty;
        st.text = QStringLiteral("a");
        // An empty document ends the search just as quietly: no message is shown in either case.
        QVERIFY(!repeatSearch(empty, st));
        QVERIFY(p.asked.isEmpty());
        QCOMPARE(doc.selStart(), 0);
    }

    void replaceDialogFindLeavesTheSearchStateAlone() {
        ScriptedPrompts p;
        MemoryBuffer doc(QStringLiteral("aXa"));
        // findForReplace gets no SearchState, so it cannot disturb a later find again.
        QVERIFY(findForReplace(doc, QStringLiteral("x"), false));
        QCOMPARE(doc.selStart(), 1);
        // X is still selected, so the search starts behind it at offset 2 and finds nothing. The
        // selection is dropped and the caret stays at 1.
        QVERIFY(!findForReplace(doc, QStringLiteral("x"), false));
        QCOMPARE(doc.selStart(), 1);
        QCOMPARE(doc.selLength(), 0);
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.first().kind, MsgKind::Information);
        QCOMPARE(p.asked.first().buttons, MsgButtons::Ok);
        QCOMPARE(p.asked.first().text, QStringLiteral("Search string not found."));
    }

    void replaceWithEmptySelectionDoesNothing() {
        MemoryBuffer doc(QStringLiteral("abc"));
        doc.setSelStart(1);
        // Without a selection nothing is inserted at the caret, and the document does not become
        // modified.
        replaceSelected(doc, QStringLiteral("X"));
        QCOMPARE(doc.text(), QStringLiteral("abc"));
        QVERIFY(!doc.isModified());
        doc.select(1, 1);
        replaceSelected(doc, QStringLiteral("X"));
        QCOMPARE(doc.text(), QStringLiteral("aXc"));
    }

    void replaceAll_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("count");
        QTest::newRow("letter case ignored") << "Aa"
                                             << "a"
                                             << "b" << false << "bb" << 2;
        // With letter case respected only the small a is replaced and counted.
        QTest::newRow("match case") << "Aa"
                                    << "a"
                                    << "b" << true << "Ab" << 1;
        // Only A-Z are folded, in the count and in the replacement alike.
        QTest::newRow("umlauts not folded") << QString::fromUtf8("Ää") << QString::fromUtf8("ä") << "x"
                                            << false << QString::fromUtf8("Äx") << 1;
        // After the match at 0 only one a is left, too short for another: the result is b followed
        // by that a.
        QTest::newRow("non-overlapping") << "aaa"
                                         << "aa"
                                         << "b" << false << "ba" << 1;
        // Inserted text is not searched again. Otherwise the a in each replacement would match and
        // the work would never end.
        QTest::newRow("replacement holds the search") << "a-A"
                                                      << "a"
                                                      << "aa" << false << "aa-aa" << 2;
        QTest::newRow("nothing found") << "abc"
                                       << "x"
                                       << "y" << false << "abc" << 0;
        // An empty search text replaces nothing, and the report of 0 matches still appears.
        QTest::newRow("empty search") << "abc"
                                      << ""
                                      << "y" << false << "abc" << 0;
        // The closing tag has a slash and so does not match; only the opening one is deleted.
        QTest::newRow("delete") << "<B>x</b>"
                                << "<b>"
                                << "" << false << "x</b>" << 1;
        QTest::newRow("line breaks") << "a\r\nb\r\n"
                                     << "\r\n"
                                     << "<br>" << false << "a<br>b<br>" << 2;
    }
    void replaceAll() {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(bool, matchCase);
        QFETCH(QString, expected);
        QFETCH(int, count);
        ScriptedPrompts p;
        MemoryBuffer doc(text);
        QCOMPARE(replaceAllInDocument(doc, search, replacement, matchCase), count);
        QCOMPARE(doc.text(), expected);
        // The report comes for 0 matches too, and it must agree with the returned count.
        QCOMPARE(p.messages(), QStringList{QString::number(count) + QStringLiteral(" matches replaced.")});
    }

    void replaceAllReportsInGerman() {
        ScriptedPrompts p;
        // This overrides the language set in init, and only the wording of the report changes with
        // it.
        setUiLanguage(0);
        MemoryBuffer doc(QStringLiteral("Aa"));
        replaceAllInDocument(doc, QStringLiteral("a"), QStringLiteral("b"), false);
        QCOMPARE(p.messages(), QStringList{QStringLiteral("2 Treffer ersetzt.")});
        QVERIFY(doc.isModified());
    }

    void goToLine_data() {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("line"); // 0: refused
        QTest::newRow("inside") << true << "7" << 7;
        // Numbers outside the document are moved to its nearest line: 500 becomes 20, and -3 and 0
        // become 1.
        QTest::newRow("beyond the end") << true << "500" << 20;
        QTest::newRow("negative") << true << "-3" << 1;
        QTest::newRow("zero") << true << "0" << 1;
        QTest::newRow("blanks around") << true << " 12 " << 12;
        QTest::newRow("not a number") << true << "x" << 0;
        QTest::newRow("empty") << true << "" << 0;
        // A cancelled question ends like unreadable input, with the same message and the caret
        // left where it was.
        QTest::newRow("cancelled") << false << "" << 0;
    }
    void goToLine() {
        QFETCH(bool, answered);
        QFETCH(QString, answer);
        QFETCH(int, line);
        ScriptedPrompts p;
        // The answer has to be queued before the command asks; an empty optional stands for
        // Cancel.
        if (answered)
            p.inputAnswers.enqueue(answer);
        else
            p.inputAnswers.enqueue(std::nullopt);
        MemoryBuffer doc(lines(20));
        doc.setCaret(5, 3);
        ::goToLine(doc);
        QCOMPARE(p.asked.first().what, QStringLiteral("input"));
        QCOMPARE(p.asked.first().caption, QStringLiteral("GoTo"));
        QCOMPARE(p.asked.first().text, QStringLiteral("Enter line number:"));
        if (line == 0) {
            // messages() leaves out the input question, so only the refusal appears in it.
            QCOMPARE(p.messages(), QStringList{QStringLiteral("Invalid input!")});
            QCOMPARE(doc.caretLine(), 5);
        } else {
            QVERIFY(p.messages().isEmpty());
            QCOMPARE(doc.caretLine(), line);
            QCOMPARE(doc.caretColumn(), 1);
        }
    }

    void gutterClickClearsTheBookmarkOnTheLine() {
        MemoryBuffer doc(lines(10));
        doc.setCaret(4, 2);
        setBookmarkAtCaret(doc, 3);
        doc.setCaret(6, 1);
        setBookmarkAtCaret(doc, 1);
        toggleBookmarkOnLine(doc, 4);
        const auto ticks = bookmarkTicks(doc);
        // The ticks are indexed by bookmark number, not by line.
        QVERIFY(!ticks[3]);
        QVERIFY(ticks[1]);
    }

    void gutterClickSetsTheLowestFreeNumberOnTheLine() {
        MemoryBuffer doc(lines(10));
        doc.setCaret(1, 1);
        setBookmarkAtCaret(doc, 0);
        doc.setCaret(2, 1);
        setBookmarkAtCaret(doc, 1);
        doc.setCaret(8, 3);
        // Numbers 0 and 1 are taken, so the click sets number 2. The caret is in the clicked line,
        // and its column 3 is stored along.
        toggleBookmarkOnLine(doc, 8);
        int line = 0, column = 0;
        QVERIFY(doc.bookmark(2, line, column));
        QCOMPARE(line, 8);
        QCOMPARE(column, 3);
        // A click on a line away from the caret marks the clicked line.
        toggleBookmarkOnLine(doc, 5);
        QVERIFY(doc.bookmark(3, line, column));
        QCOMPARE(line, 5);
    }

    void gutterClickWithAllTenInUseDoesNothing() {
        MemoryBuffer doc(lines(12));
        for (int n = 0; n < 10; ++n) {
            doc.setCaret(n + 1, 1);
            setBookmarkAtCaret(doc, n);
        }
        doc.setCaret(12, 1);
        toggleBookmarkOnLine(doc, 12);
        for (int n = 0; n < 10; ++n) {
            int line = 0, column = 0;
            QVERIFY(doc.bookmark(n, line, column));
            QCOMPARE(line, n + 1);
        }
    }

    void settingABookmarkAgainMovesIt() {
        MemoryBuffer doc(lines(10));
        doc.setCaret(2, 1);
        setBookmarkAtCaret(doc, 5);
        doc.setCaret(7, 4);
        setBookmarkAtCaret(doc, 5);
        int line = 0, column = 0;
        QVERIFY(doc.bookmark(5, line, column));
        QCOMPARE(line, 7);
        QCOMPARE(column, 4);
        doc.setCaret(1, 1);
        QVERIFY(goToBookmark(doc, 5));
        QCOMPARE(doc.caretLine(), 7);
        QCOMPARE(doc.caretColumn(), 4);
        // A number that was not set is reported as false.
        QVERIFY(!goToBookmark(doc, 6));
        clearAllBookmarks(doc);
        for (bool t : bookmarkTicks(doc))
            QVERIFY(!t);
    }

    void noBookmarkInAnEmptyDocument() {
        MemoryBuffer doc;
        // Neither the command at the caret nor a click sets a bookmark while the document has no
        // text.
        setBookmarkAtCaret(doc, 0);
        toggleBookmarkOnLine(doc, 1);
        for (bool t : bookmarkTicks(doc))
            QVERIFY(!t);
    }
};

QTEST_GUILESS_MAIN(TestSearchCommands)
#include "tst_searchcommands.moc"
