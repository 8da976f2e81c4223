// The find and replace windows: fields and options in, buttons, the document out.
#include "commands/ui/SearchDialogs.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedWindowPrompts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The windows are modeless: startFind() and startReplace() return at once, and the test then fills
// fields and clicks buttons directly. Opening takes the clipboard into the search field, so texts
// are typed after opening unless the test is about that takeover. FindDialog also writes its text,
// options and next position into a SearchState, while ReplaceDialog works with the buffer alone.
// ScriptedWindowPrompts collects the messages, so a search without a match can be checked without
// a message box.
class TestSearchDialogs : public QObject {
    Q_OBJECT
private slots:
    void init() {
        setUiLanguage(1);
        // The clipboard outlives a test, and a leftover text would overwrite the search field at
        // the next opening.
        QGuiApplication::clipboard()->clear();
    }

    void findTakesTheClipboardAndSearchesWithItsOptions() {
        ScriptedWindowPrompts p;
        MemoryBuffer doc(QStringLiteral("concat Cat cat"));
        // This selection is there to be lost: opening the window puts the caret at offset 1 with
        // nothing selected.
        doc.select(0, 5);
        SearchState st;
        FindDialog dlg(&doc, &st);
        QGuiApplication::clipboard()->setText(QStringLiteral("cat"));
        dlg.startFind();
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.isModal());
        QCOMPARE(dlg.findEdit()->text(), QStringLiteral("cat"));
        QCOMPARE(doc.selStart(), 1);
        QCOMPARE(doc.selLength(), 0);

        // The two options leave one match. Whole word rules out the "cat" inside "concat" at 3,
        // match case rules out "Cat" at 7, and "cat" at 11 remains.
        dlg.wholeWordCheck()->setChecked(true);
        dlg.matchCaseCheck()->setChecked(true);
        dlg.findNextButton()->click();
        QCOMPARE(doc.selStart(), 11);
        QCOMPARE(doc.selLength(), 3);
        QCOMPARE(st.text, QStringLiteral("cat"));
        QVERIFY(st.matchCase);
        QVERIFY(st.wholeWord);
        // The match ends at offset 14 (11 + 3), and the stored position is one more than that.
        QCOMPARE(st.nextSearchPos, 15);

        // There is no wrap to the top: the second search reports a miss and puts the caret back at
        // 1.
        dlg.findNextButton()->click();
        QCOMPARE(p.messages(), QStringList{QStringLiteral("Search string not found.")});
        QCOMPARE(doc.selStart(), 1);
    }

    // An empty clipboard must not wipe the previous search text. An empty field in turn disables
    // the search button.
    void findKeepsItsTextWhenTheClipboardIsEmpty() {
        ScriptedWindowPrompts p;
        MemoryBuffer doc(QStringLiteral("x"));
        SearchState st;
        FindDialog dlg(&doc, &st);
        dlg.findEdit()->setText(QStringLiteral("before"));
        dlg.startFind();
        QCOMPARE(dlg.findEdit()->text(), QStringLiteral("before"));
        dlg.findEdit()->clear();
        QVERIFY(!dlg.findNextButton()->isEnabled());
    }

    // Both windows are built under English and then opened under German, so the captions have to
    // be renewed at each opening.
    void captionsFollowTheLanguage() {
        ScriptedWindowPrompts p;
        MemoryBuffer doc;
        SearchState st;
        FindDialog find(&doc, &st);
        ReplaceDialog replace(&doc);
        setUiLanguage(0);
        find.startFind();
        replace.startReplace();
        QCOMPARE(find.windowTitle(), QStringLiteral("Suchen"));
        QCOMPARE(find.findNextButton()->text(), QStringLiteral("&Weitersuchen"));
        QCOMPARE(replace.windowTitle(), QStringLiteral("Ersetzen"));
        QCOMPARE(replace.replaceAllButton()->text(), QStringLiteral("&Alle ersetzen"));
        // Neither window was closed in between; a repeated start on an open window has to change
        // its captions too.
        setUiLanguage(1);
        find.startFind();
        replace.startReplace();
        QCOMPARE(find.windowTitle(), QStringLiteral("Find"));
        QCOMPARE(replace.replaceAllButton()->text(), QStringLiteral("Replace &All"));
    }

    void replaceOpensWithTheClipboardAndMarksTheDocument() {
        ScriptedWindowPrompts p;
        MemoryBuffer doc(QStringLiteral("Aa aa"));
        doc.select(0, 2);
        ReplaceDialog dlg(&doc);
        // Old contents for both fields: opening replaces the first with the clipboard text and
        // empties the second.
        dlg.findEdit()->setText(QStringLiteral("old"));
        dlg.replaceEdit()->setText(QStringLiteral("old too"));
        QGuiApplication::clipboard()->setText(QStringLiteral("a"));
        dlg.startReplace();
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.findEdit()->text(), QStringLiteral("a"));
        QCOMPARE(dlg.replaceEdit()->text(), QString());
        QCOMPARE(doc.selStart(), 1);
        QCOMPARE(doc.selLength(), 0);
        // Opening the window alone sets the modified flag, although nothing has been replaced yet.
        QVERIFY(doc.isModified());
        // Match case, regular expression and highlight all; no whole-word option.
        QCOMPARE(dlg.findChildren<QCheckBox*>(),
                 (QList<QCheckBox*>{dlg.matchCaseCheck(), dlg.regexCheck(), dlg.highlightAllCheck()}));
    }

    // Replace acts on the current selection, so a search has to select a match first. Case is
    // ignored at the start, which lets "a" find the "A" at offset 1.
    void findNextThenReplace() {
        ScriptedWindowPrompts p;
        MemoryBuffer doc(QStringLiteral("xAx"));
        ReplaceDialog dlg(&doc);
        dlg.startReplace();
        // Filled after startReplace(), because opening clears the replacement field.
        dlg.findEdit()->setText(QStringLiteral("a"));
        dlg.replaceEdit()->setText(QStringLiteral("b"));
        dlg.replaceButton()->click(); // nothing selected: nothing replaced
        QCOMPARE(doc.text(), QStringLiteral("xAx"));
        dlg.findNextButton()->click();
        QCOMPARE(doc.selStart(), 1);
        QCOMPARE(doc.selLength(), 1);
        dlg.replaceButton()->click();
        QCOMPARE(doc.text(), QStringLiteral("xbx"));
        dlg.matchCaseCheck()->setChecked(true);
        // The replacement removed the sole match, so "xbx" gives a miss whatever the case option
        // says.
        dlg.findNextButton()->click();
        QCOMPARE(p.messages(), QStringList{QStringLiteral("Search string not found.")});
    }

    // Case is ignored by default, so both letters of "Aa" are replaced and the count is 2,
    // reported in German.
    void replaceAllReplacesAndCounts() {
        ScriptedWindowPrompts p;
        setUiLanguage(0);
        MemoryBuffer doc(QStringLiteral("Aa"));
        ReplaceDialog dlg(&doc);
        dlg.startReplace();
        dlg.findEdit()->setText(QStringLiteral("a"));
        dlg.replaceEdit()->setText(QStringLiteral("b"));
        dlg.replaceAllButton()->click();
        QCOMPARE(doc.text(), QStringLiteral("bb"));
        QCOMPARE(p.messages(), QStringList{QStringLiteral("2 Treffer ersetzt.")});
    }
};

QTEST_MAIN(TestSearchDialogs)
#include "tst_searchdialogs.moc"
