// Find and replace with regular expressions and "highlight all", worked in the real main window.
#include "commands/ui/SearchDialogs.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Each test opens a main window with its own folder under the shared temporary directory, starts
// Find1 or Replace1 as a menu command and then picks the search window out of the main window's
// children. Results are read from the window's buffer, its match marks and the count label in the
// status bar. The replace fields are filled after the command, since opening the window resets
// them. Tests that depend on visibility or keyboard focus show the main window first and wait for
// it.
class TestSearchWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Looks the label up by object name and gives null if there is none.
    static QLabel* countLabel(MainWindow& w) {
        return w.findChild<QLabel*>(QStringLiteral("StatusMatchCount"));
    }

private slots:
    void init() {
        setUiLanguage(1);
        // One test here leaves "<p>" on the clipboard, and the search windows take over its text
        // when they open.
        QGuiApplication::clipboard()->clear();
    }

    // Covers group references in the replacement and the undo grouping: two matches are replaced,
    // and a single undo brings both back.
    void regexReplaceAllFillsGroupsAndUndoesInOneStep() {
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.filePath("replaceall"));
        // "ä" takes two bytes in UTF-8, and the emoji takes four bytes there and two QChars. The
        // dot in the expression must take each as one whole character, otherwise the closing
        // bracket would split the emoji.
        const QString before = QStringLiteral("<td width=10>ä</td>\r\n<td width=200>😀</td>\r\n");
        w->buffer().setText(before);
        QVERIFY(w->runCommand(QStringLiteral("Replace1")));
        auto* dlg = w->findChild<ReplaceDialog*>();
        QVERIFY(dlg && dlg->isVisible());
        dlg->findEdit()->setText(QStringLiteral("width=(\\d+)>(.)"));
        // Group 1 is the number and group 2 the character after ">": width=10>ä becomes
        // width="10">[ä].
        dlg->replaceEdit()->setText(QStringLiteral("width=\"\\1\">[\\2]"));
        dlg->regexCheck()->setChecked(true);
        // Drops whatever was recorded while the window opened, so the list below holds just the
        // Replace All message.
        p.clear();
        dlg->replaceAllButton()->click();
        QCOMPARE(p.messages(), QStringList{QStringLiteral("2 matches replaced.")});
        QCOMPARE(w->buffer().text(),
                 QStringLiteral("<td width=\"10\">[ä]</td>\r\n<td width=\"200\">[😀]</td>\r\n"));
        w->buffer().undo();
        QCOMPARE(w->buffer().text(), before);
    }

    // Replace has to fill \1 from the match that is selected. The first search selects <B>, which
    // becomes <B class="k">; that no longer fits the expression, and the search goes on to <I>.
    void regexReplaceButtonFillsTheGroupsOfTheSelectedMatch() {
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.filePath("replaceone"));
        w->buffer().setText(QStringLiteral("x <B>bold</B> <I>it</I>"));
        QVERIFY(w->runCommand(QStringLiteral("Replace1")));
        auto* dlg = w->findChild<ReplaceDialog*>();
        dlg->findEdit()->setText(QStringLiteral("<([A-Z])>"));
        dlg->replaceEdit()->setText(QStringLiteral("<\\1 class=\"k\">"));
        dlg->regexCheck()->setChecked(true);
        dlg->matchCaseCheck()->setChecked(true);
        dlg->findNextButton()->click();
        QCOMPARE(w->buffer().selText(), QStringLiteral("<B>"));
        dlg->replaceButton()->click();
        dlg->findNextButton()->click();
        QCOMPARE(w->buffer().selText(), QStringLiteral("<I>"));
        dlg->replaceButton()->click();
        QCOMPARE(w->buffer().text(), QStringLiteral("x <B class=\"k\">bold</B> <I class=\"k\">it</I>"));
        // Both searches found something, so no message may appear.
        QVERIFY(p.messages().isEmpty());
    }

    // The page holds the same characters as the broken expression. If the window fell back to a
    // plain search, it would find them and replace them with nothing, so the unchanged text proves
    // the refusal.
    void invalidExpressionIsRefusedAndChangesNothing() {
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.filePath("invalid"));
        w->buffer().setText(QStringLiteral("a(b"));
        QVERIFY(w->runCommand(QStringLiteral("Replace1")));
        auto* dlg = w->findChild<ReplaceDialog*>();
        dlg->findEdit()->setText(QStringLiteral("a(b"));
        dlg->regexCheck()->setChecked(true);
        // Cleared so that the error is the sole entry and first() refers to it.
        p.clear();
        dlg->replaceAllButton()->click();
        QCOMPARE(w->buffer().text(), QStringLiteral("a(b"));
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.first().kind, MsgKind::Error);
        // The rest of the text is not compared, since it describes the particular syntax error.
        QVERIFY(p.asked.first().text.startsWith(QStringLiteral("Invalid regular expression: ")));
    }

    // Findnext1 runs without the window's button and must reuse both the text and the expression
    // option. Taken literally, id\d+ occurs nowhere in the page.
    void findAgainKeepsTheExpression() {
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.filePath("findagain"));
        w->buffer().setText(QStringLiteral("id1 id22 id333"));
        QVERIFY(w->runCommand(QStringLiteral("Find1")));
        auto* dlg = w->findChild<FindDialog*>();
        dlg->findEdit()->setText(QStringLiteral("id\\d+"));
        dlg->regexCheck()->setChecked(true);
        dlg->findNextButton()->click();
        QCOMPARE(w->buffer().selText(), QStringLiteral("id1"));
        QVERIFY(w->runCommand(QStringLiteral("Findnext1")));
        QCOMPARE(w->buffer().selText(), QStringLiteral("id22"));
        QVERIFY(w->runCommand(QStringLiteral("Findnext1")));
        QCOMPARE(w->buffer().selText(), QStringLiteral("id333"));
    }

    // The status column is the label for the five matches of the alternation; the other two labels
    // are chosen in the test from the language.
    void highlightAllMarksEveryMatchAndCountsThem_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("status");
        QTest::newRow("English") << 1 << "5 matches";
        QTest::newRow("German") << 0 << "5 Treffer";
    }
    void highlightAllMarksEveryMatchAndCountsThem() {
        QFETCH(int, language);
        QFETCH(QString, status);
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.filePath("highlight"));
        setUiLanguage(language);
        // Offsets after "ä" and "😀" show that the marks sit on the matches, not beside them.
        w->buffer().setText(QStringLiteral("<p>ä</p>\r\n<P>😀</p> <pre>"));
        // A child label counts as visible when its parents are shown too, so the isVisible()
        // checks need a shown window.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->runCommand(QStringLiteral("Find1")));
        auto* dlg = w->findChild<FindDialog*>();
        QLabel* count = countLabel(*w);
        QVERIFY(count);
        dlg->findEdit()->setText(QStringLiteral("<p>"));
        dlg->findNextButton()->click();
        // With the option off, a search selects its match but sets no marks and shows no count.
        QVERIFY(w->buffer().matchMarks().isEmpty());
        QVERIFY(!count->isVisible());

        dlg->highlightAllCheck()->setChecked(true);
        dlg->findNextButton()->click();
        using R = EditorBuffer::Range;
        // Case is ignored, so <P> counts as well. Its offset is 3 for <p>, 1 for "ä", 4 for </p>
        // and 2 for the line end, which makes 10.
        QCOMPARE(w->buffer().matchMarks(), (QList<R>{R{0, 3}, R{10, 3}}));
        QCOMPARE(count->text(), language == 0 ? QStringLiteral("2 Treffer") : QStringLiteral("2 matches"));
        QVERIFY(count->isVisible());

        dlg->findEdit()->setText(QStringLiteral("</?p>|<pre>"));
        dlg->regexCheck()->setChecked(true);
        // No button is pressed here: changing the text and the option renews the marks. The emoji
        // counts as two units, so the second </p> is at 10 + 3 + 2 = 15 and <pre> at 15 + 4 + 1 =
        // 20.
        QCOMPARE(w->buffer().matchMarks(), (QList<R>{R{0, 3}, R{4, 4}, R{10, 3}, R{15, 4}, R{20, 5}}));
        QCOMPARE(count->text(), status);
        dlg->findEdit()->setText(QStringLiteral("<pre>"));
        dlg->findNextButton()->click();
        // English needs a singular for one match, while the German word stays the same.
        QCOMPARE(count->text(), language == 0 ? QStringLiteral("1 Treffer") : QStringLiteral("1 match"));

        // Marks and count belong to the open window and go away with it.
        dlg->close();
        QVERIFY(w->buffer().matchMarks().isEmpty());
        QVERIFY(!count->isVisible());

        // Opened again with the option still on, the marks are back at once.
        QGuiApplication::clipboard()->setText(QStringLiteral("<p>"));
        QVERIFY(w->runCommand(QStringLiteral("Find1")));
        // The clipboard text replaced <pre> in the field, so the two <p> tags are marked before
        // any button is pressed.
        QCOMPARE(w->buffer().matchMarks().size(), 2);
        QVERIFY(count->isVisible());
    }

    // The first Enter selects a match in the page. If that also moved the focus there, the second
    // Enter would overwrite the selected "two" with a line break. The window must keep the focus
    // and move on from the match at 4 to the one at 12.
    void enterTwiceInTheFindWindowNeverTypesIntoThePage() {
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.filePath("enter"));
        const QString text = QStringLiteral("one two one two");
        w->buffer().setText(text);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        // Key events need a focus widget, and the application has one only while a window of its
        // own is active.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(w->runCommand(QStringLiteral("Find1")));
        auto* dlg = w->findChild<FindDialog*>();
        // Activation arrives through the event loop, so this polls instead of comparing once.
        QTRY_COMPARE(QApplication::activeWindow(), dlg);
        QCOMPARE(QApplication::focusWidget(), dlg->findEdit());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("two"));
        QCOMPARE(dlg->findEdit()->text(), QStringLiteral("two"));
        // Each Enter goes where the user's key would go: to the widget that has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w->buffer().selStart(), 4);
        // Lets pending events run, so that a delayed change of focus would take effect before the
        // second Enter.
        QTest::qWait(50);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w->buffer().text(), text);
        QCOMPARE(w->buffer().selStart(), 12);
        QCOMPARE(w->buffer().selLength(), 3);
        QCOMPARE(QApplication::activeWindow(), dlg);
    }

    // The replace window's buttons change the page outside any menu command: each press is
    // still one step of the editor's undo.
    void eachReplaceButtonIsOneUndoStep_data() {
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("after");
        // A single Replace changes the first <b> and leaves the upper-case <B> alone.
        QTest::newRow("Replace, words")
            << false << false << QStringLiteral("<b>") << QStringLiteral("<strong>")
            << QStringLiteral("<strong>eins</b> zwei <B>drei</B>\r\nä");
        QTest::newRow("Replace, expression")
            << false << true << QStringLiteral("<(b)>") << QStringLiteral("<\\1 class=\"k\">")
            << QStringLiteral("<b class=\"k\">eins</b> zwei <B>drei</B>\r\nä");
        // The plain search ignores case and takes <B> too. The closing tags stay, as the text
        // "<b>" does not occur in them.
        QTest::newRow("Replace All, words")
            << true << false << QStringLiteral("<b>") << QStringLiteral("<strong>")
            << QStringLiteral("<strong>eins</b> zwei <strong>drei</B>\r\nä");
        // An empty replacement deletes the matches.
        QTest::newRow("Replace All, expression") << true << true << QStringLiteral("</?[bB]>") << QString()
                                                 << QStringLiteral("eins zwei drei\r\nä");
        // The replacement contains a line end itself. It must not be searched again, or the result
        // would gain further <br> tags.
        QTest::newRow("Replace All, across lines")
            << true << true << QStringLiteral("\\r\\n") << QStringLiteral("<br>\r\n<br>")
            << QStringLiteral("<b>eins</b> zwei <B>drei</B><br>\r\n<br>ä");
    }

    void eachReplaceButtonIsOneUndoStep() {
        QFETCH(bool, all);
        QFETCH(bool, regex);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, after);
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.filePath("replaceundo"));
        const QString before = QStringLiteral("<b>eins</b> zwei <B>drei</B>\r\nä");
        w->buffer().setText(before);
        // Empties the undo history, so that setting the page text is not a step of its own.
        w->buffer().resetUndo();
        QVERIFY(w->runCommand(QStringLiteral("Replace1")));
        auto* dlg = w->findChild<ReplaceDialog*>();
        QVERIFY(dlg && dlg->isVisible());
        dlg->findEdit()->setText(find);
        dlg->replaceEdit()->setText(replacement);
        dlg->regexCheck()->setChecked(regex);
        if (all) {
            dlg->replaceAllButton()->click();
        } else {
            // The match is at the very start of the page, and a search from a caret further on
            // would run past it.
            w->buffer().setSelStart(0);
            dlg->findNextButton()->click();
            QVERIFY(w->buffer().selLength() > 0);
            dlg->replaceButton()->click();
        }
        QCOMPARE(w->buffer().text(), after);
        w->buffer().undo();
        QCOMPARE(w->buffer().text(), before);
        // After one undo nothing may be left to take back. More than one step per press would
        // leave the history filled here.
        QVERIFY(!w->editorWidget()->isUndoAvailable());
    }
};

QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
