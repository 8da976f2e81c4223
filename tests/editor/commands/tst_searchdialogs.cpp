// The find and replace windows: fields and options in, buttons, the document out.
#include "commands/ui/TFindDialog.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedPrompts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestSearchDialogs : public QObject {
    Q_OBJECT
private slots:
    void init() {
        setUiLanguage(1);
        QGuiApplication::clipboard()->clear();
    }

    void findTakesTheClipboardAndSearchesWithItsOptions() {
        ScriptedPrompts p;
        MemoryBuffer doc(QStringLiteral("concat Cat cat"));
        doc.select(0, 5);
        SearchState st;
        TFindDialog dlg(&doc, &st);
        QGuiApplication::clipboard()->setText(QStringLiteral("cat"));
        dlg.Find1Click();
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.isModal());
        QCOMPARE(dlg.EditFind->text(), QStringLiteral("cat"));
        QCOMPARE(doc.selStart(), 1);
        QCOMPARE(doc.selLength(), 0);

        dlg.CheckBoxWholeWord->setChecked(true);
        dlg.CheckBoxMatchCase->setChecked(true);
        dlg.ButtonFindNext->click();
        QCOMPARE(doc.selStart(), 11);
        QCOMPARE(doc.selLength(), 3);
        QCOMPARE(st.SearchText, QStringLiteral("cat"));
        QVERIFY(st.MatchCase);
        QVERIFY(st.WholeWord);
        QCOMPARE(st.NextSearchPos, 15);

        dlg.ButtonFindNext->click();
        QCOMPARE(p.messages(), QStringList{QStringLiteral("Search string not found.")});
        QCOMPARE(doc.selStart(), 1);
    }

    void findKeepsItsTextWhenTheClipboardIsEmpty() {
        ScriptedPrompts p;
        MemoryBuffer doc(QStringLiteral("x"));
        SearchState st;
        TFindDialog dlg(&doc, &st);
        dlg.EditFind->setText(QStringLiteral("before"));
        dlg.Find1Click();
        QCOMPARE(dlg.EditFind->text(), QStringLiteral("before"));
        dlg.EditFind->clear();
        QVERIFY(!dlg.ButtonFindNext->isEnabled());
    }

    void captionsFollowTheLanguage() {
        ScriptedPrompts p;
        MemoryBuffer doc;
        SearchState st;
        TFindDialog find(&doc, &st);
        TReplaceDialog replace(&doc);
        setUiLanguage(0);
        find.Find1Click();
        replace.Replace1Click();
        QCOMPARE(find.windowTitle(), QStringLiteral("Suchen"));
        QCOMPARE(find.ButtonFindNext->text(), QStringLiteral("&Weitersuchen"));
        QCOMPARE(replace.windowTitle(), QStringLiteral("Ersetzen"));
        QCOMPARE(replace.ButtonReplaceAll->text(), QStringLiteral("&Alle ersetzen"));
        setUiLanguage(1);
        find.Find1Click();
        replace.Replace1Click();
        QCOMPARE(find.windowTitle(), QStringLiteral("Find"));
        QCOMPARE(replace.ButtonReplaceAll->text(), QStringLiteral("Replace &All"));
    }

    void replaceOpensWithTheClipboardAndMarksTheDocument() {
        ScriptedPrompts p;
        MemoryBuffer doc(QStringLiteral("Aa aa"));
        doc.select(0, 2);
        TReplaceDialog dlg(&doc);
        dlg.EditFind->setText(QStringLiteral("old"));
        dlg.EditReplace->setText(QStringLiteral("old too"));
        QGuiApplication::clipboard()->setText(QStringLiteral("a"));
        dlg.Replace1Click();
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.EditFind->text(), QStringLiteral("a"));
        QCOMPARE(dlg.EditReplace->text(), QString());
        QCOMPARE(doc.selStart(), 1);
        QCOMPARE(doc.selLength(), 0);
        QVERIFY(doc.isModified());
        // Match case, regular expression and highlight all; no whole-word option.
        QCOMPARE(dlg.findChildren<QCheckBox*>(),
                 (QList<QCheckBox*>{dlg.CheckBoxMatchCase, dlg.CheckBoxRegex, dlg.CheckBoxHighlightAll}));
    }

    void findNextThenReplace() {
        ScriptedPrompts p;
        MemoryBuffer doc(QStringLiteral("xAx"));
        TReplaceDialog dlg(&doc);
        dlg.Replace1Click();
        dlg.EditFind->setText(QStringLiteral("a"));
        dlg.EditReplace->setText(QStringLiteral("b"));
        dlg.ButtonReplace->click(); // nothing selected: nothing replaced
        QCOMPARE(doc.text(), QStringLiteral("xAx"));
        dlg.ButtonFindNext->click();
        QCOMPARE(doc.selStart(), 1);
        QCOMPARE(doc.selLength(), 1);
        dlg.ButtonReplace->click();
        QCOMPARE(doc.text(), QStringLiteral("xbx"));
        dlg.CheckBoxMatchCase->setChecked(true);
        dlg.ButtonFindNext->click();
        QCOMPARE(p.messages(), QStringList{QStringLiteral("Search string not found.")});
    }

    void replaceAllReplacesAndCounts() {
        ScriptedPrompts p;
        setUiLanguage(0);
        MemoryBuffer doc(QStringLiteral("Aa"));
        TReplaceDialog dlg(&doc);
        dlg.Replace1Click();
        dlg.EditFind->setText(QStringLiteral("a"));
        dlg.EditReplace->setText(QStringLiteral("b"));
        dlg.ButtonReplaceAll->click();
        QCOMPARE(doc.text(), QStringLiteral("bb"));
        QCOMPARE(p.messages(), QStringList{QStringLiteral("2 Treffer ersetzt.")});
    }
};

QTEST_MAIN(TestSearchDialogs)
#include "tst_searchdialogs.moc"
