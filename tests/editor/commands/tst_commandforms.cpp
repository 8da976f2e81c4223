// The special-character and document-type dialogs and the commands behind them.
#include "commands/core/DocTypes.h"
#include "commands/ui/TFormDocType.h"
#include "commands/ui/TFormSpecial.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedPrompts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace {
// The cast is unchecked, so an answer that uses this helper must be queued for a call that opens a
// TFormSpecial.
TFormSpecial& special(QDialog& d) {
    return static_cast<TFormSpecial&>(d);
}
// Same unchecked cast for the document-type dialog; the answer has to meet a TFormDocType.
TFormDocType& doctype(QDialog& d) {
    return static_cast<TFormDocType&>(d);
}
} // namespace

// An answer is queued in ScriptedPrompts first, then the command is called; while the dialog is up
// the answer presses its buttons and hands back the dialog result. The dialog object belongs to
// the test, so its fields can still be read after it has closed. Answers return int, which rules
// out QVERIFY inside them; they report a failed check by returning -1, which is neither Accepted
// (1) nor Rejected (0).
class TestCommandForms : public QObject {
    Q_OBJECT
private slots:
    // The language is global state and some tests switch it to 0 (German), so it goes back to 1
    // (English) before each test.
    void init() { setUiLanguage(1); }

    void characterButtonThenOkInserts() {
        ScriptedPrompts p;
        TFormSpecial dlg;
        MemoryBuffer doc(QStringLiteral("Grsse"));
        // Selects "sse". The reference goes in at the selection start and the selected text stays:
        // "Gr" + "&uuml;" + "sse".
        doc.select(2, 3);
        // This must be queued before the command runs, because the command does not return until
        // the dialog has been answered.
        p.dialogAnswers.enqueue([](QDialog& d) {
            special(d).CharButtons.at(5)->click(); // ü
            special(d).BitBtnOk->click();
            return d.result();
        });
        InsertSpecialCharacter(doc, dlg);
        QCOMPARE(dlg.Edit1->text(), QStringLiteral("&uuml;"));
        QCOMPARE(doc.text(), QStringLiteral("Gr&uuml;sse"));
    }

    // Picking a character fills the field, but closing without OK must neither change the text nor
    // set the modified flag.
    void characterButtonThenCloseInsertsNothing() {
        ScriptedPrompts p;
        TFormSpecial dlg;
        MemoryBuffer doc(QStringLiteral("abc"));
        p.dialogAnswers.enqueue([](QDialog& d) {
            special(d).CharButtons.at(5)->click();
            special(d).BitBtn2->click();
            return d.result();
        });
        InsertSpecialCharacter(doc, dlg);
        QCOMPARE(doc.text(), QStringLiteral("abc"));
        QVERIFY(!doc.isModified());
    }

    // Unlike a character button, the key code button commits its result: the reference is inserted
    // even when the dialog is left with Close. The code is that of the selected character, so ç
    // (U+00E7) gives 231, and with the caret at 1 "ab" becomes "a&#231;b".
    void keyCodeOfTheSelectedCharacterSurvivesClose() {
        ScriptedPrompts p;
        TFormSpecial dlg;
        MemoryBuffer doc(QStringLiteral("ab"));
        doc.setSelStart(1);
        p.dialogAnswers.enqueue([](QDialog& d) {
            TFormSpecial& f = special(d);
            f.BitBtn3->click(); // nothing selected: nothing happens
            // Leaving here means the later presses never happen, so the comparison with "&#231;"
            // below fails.
            if (!f.Edit1->text().isEmpty()) return -1;
            f.SynMemo1->setPlainText(QString::fromUtf8("xç"));
            QTextCursor c = f.SynMemo1->textCursor();
            // The first call moves anchor and position together to 1; the second moves the
            // position alone, which selects just the ç.
            c.setPosition(1);
            c.setPosition(2, QTextCursor::KeepAnchor);
            f.SynMemo1->setTextCursor(c);
            f.BitBtn3->click();
            f.BitBtn2->click();
            return d.result();
        });
        InsertSpecialCharacter(doc, dlg);
        QCOMPARE(dlg.Edit1->text(), QStringLiteral("&#231;"));
        QCOMPARE(doc.text(), QStringLiteral("a&#231;b"));
    }

    // A selection that begins at a line end gives code 13. QTextCursor reports a paragraph end as
    // U+2029, so passing its character on unchanged would give 8233 instead.
    void keyCodeOfALineEndIsTheCarriageReturn() {
        ScriptedPrompts p;
        TFormSpecial dlg;
        MemoryBuffer doc(QStringLiteral("ab"));
        p.dialogAnswers.enqueue([](QDialog& d) {
            TFormSpecial& f = special(d);
            f.SynMemo1->setPlainText(QStringLiteral("xy\nz"));
            QTextCursor c = f.SynMemo1->textCursor();
            c.setPosition(2); // the end of the first line
            // Covers the line end and the "z"; just the first character of the selection is turned
            // into a reference.
            c.setPosition(4, QTextCursor::KeepAnchor);
            f.SynMemo1->setTextCursor(c);
            f.BitBtn3->click();
            f.BitBtnOk->click();
            return d.result();
        });
        InsertSpecialCharacter(doc, dlg);
        QCOMPARE(doc.text(), QStringLiteral("&#13;ab"));
    }

    // The same dialog object is shown twice, with one queued answer per call, taken in order. The
    // blanks around "&copy;" are cut off on OK. The second show must not remember that text, or
    // Close would insert it again.
    void okTrimsTheFieldAndEveryShowStartsEmpty() {
        ScriptedPrompts p;
        TFormSpecial dlg;
        MemoryBuffer doc(QStringLiteral("x"));
        p.dialogAnswers.enqueue([](QDialog& d) {
            special(d).Edit1->setText(QStringLiteral("  &copy; "));
            special(d).BitBtnOk->click();
            return d.result();
        });
        p.dialogAnswers.enqueue([](QDialog& d) {
            special(d).BitBtn2->click();
            return d.result();
        });
        InsertSpecialCharacter(doc, dlg);
        QCOMPARE(doc.text(), QStringLiteral("&copy;x"));
        InsertSpecialCharacter(doc, dlg);
        // A null QString compares equal to an empty one, so either passes.
        QCOMPARE(dlg.sCode, QString());
        QCOMPARE(doc.text(), QStringLiteral("&copy;x"));
    }

    // Ties each button's face to its tooltip, which holds the reference. No dialog is executed
    // here, so no prompts are installed.
    void buttonsShowTheCharacterTheyInsert() {
        TFormSpecial dlg;
        QCOMPARE(dlg.CharButtons.size(), 24);
        for (QToolButton* b : dlg.CharButtons) {
            const QString reference = b->toolTip();
            // Qt's HTML parser decodes the reference, which saves a second table of expected
            // characters in the test.
            const QString shown = QTextDocumentFragment::fromHtml(reference).toPlainText();
            // A no-break space would leave the button looking blank, so this button carries a word
            // instead of its character.
            if (reference == QLatin1String("&nbsp;"))
                QCOMPARE(b->text(), QStringLiteral("Space"));
            else
                QCOMPARE(b->text().replace(QStringLiteral("&&"), QStringLiteral("&")), shown);
        }
    }

    // The dialog is built while the language is 1 and then shown under 0 and again under 1. The
    // captions therefore have to be set at each show; setting them in the constructor would fail
    // the first comparisons.
    void specialCaptionsByLanguage() {
        ScriptedPrompts p;
        TFormSpecial dlg;
        MemoryBuffer doc;
        setUiLanguage(0);
        p.dialogAnswers.enqueue([](QDialog& d) { return d.result(); });
        InsertSpecialCharacter(doc, dlg);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Sonderzeichen"));
        QCOMPARE(dlg.BitBtn2->text(), QStringLiteral("Schliessen"));
        QCOMPARE(dlg.BitBtn3->text(), QStringLiteral("Zeichencode"));
        setUiLanguage(1);
        p.dialogAnswers.enqueue([](QDialog& d) { return d.result(); });
        InsertSpecialCharacter(doc, dlg);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Special character"));
        QCOMPARE(dlg.Label1->text(), QStringLiteral("Key code"));
    }

    // In the first two columns -1 means that no button of that group is pressed. In these rows
    // dtype equals typNr * 10 + variant + 1, with an untouched group counting as 0: XHTML strict
    // is 1 * 10 + 1 + 1 = 12.
    void doctypeDialog_data() {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("typNr");
        QTest::addColumn<int>("dtype");
        QTest::newRow("defaults") << -1 << -1 << 0 << 1;
        QTest::newRow("html 4 frameset") << 0 << 2 << 0 << 3;
        QTest::newRow("xhtml strict") << 1 << 1 << 1 << 12;
        QTest::newRow("html 5") << 2 << -1 << 2 << 21;
        // HTML 5 hides the variant group, yet the variant picked before that still counts: 2 * 10
        // + 1 + 1 = 22, not 21.
        QTest::newRow("html 5 after strict") << 2 << 1 << 2 << 22;
    }
    void doctypeDialog() {
        QFETCH(int, document);
        QFETCH(int, variant);
        QFETCH(int, typNr);
        QFETCH(int, dtype);
        ScriptedPrompts p;
        TFormDocType dlg;
        // A stale value that showing the dialog must reset to -1; the answer checks this first.
        dlg.TypNr = 7;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            TFormDocType& f = doctype(d);
            if (f.TypNr != -1 || !f.RadioGroup2->isVisible()) return -1;
            // The variant is pressed before the document, because choosing document 2 hides the
            // variant group.
            if (variant >= 0) f.RadioGroup2Items->button(variant)->click();
            if (document >= 0) f.RadioGroup1Items->button(document)->click();
            // The group is hidden for document 2 and visible for the others, including the
            // untouched default.
            if (f.RadioGroup2->isVisible() != (document != 2)) return -1;
            f.BitBtn1->click();
            return d.result();
        });
        // Runs the dialog without the command around it. A -1 from the answer differs from
        // Accepted and fails here.
        QCOMPARE(prompts().execDialog(dlg), int(QDialog::Accepted));
        QCOMPARE(dlg.TypNr, typNr);
        QCOMPARE(dlg.DType, dtype);
    }

    // The answer picks another document type before cancelling, so the test shows that a choice
    // without OK reaches neither the dialog's result fields nor the text. The leading blanks and
    // the line ends must survive as well.
    void doctypeCancelChangesNothing() {
        ScriptedPrompts p;
        TFormDocType dlg;
        const QString text = QStringLiteral("  <!DOCTYPE html>\r\n<html></html>\r\n");
        MemoryBuffer doc(text);
        p.dialogAnswers.enqueue([](QDialog& d) {
            doctype(d).RadioGroup1Items->button(1)->click();
            doctype(d).BitBtn2->click();
            return d.result();
        });
        QVERIFY(!ChangeDocumentType(doc, dlg));
        // 0 stands for no choice; the accepted values in the rows above start at 1.
        QCOMPARE(dlg.DType, 0);
        QCOMPARE(dlg.TypNr, -1);
        QCOMPARE(doc.text(), text);
        QVERIFY(!doc.isModified());
    }

    // Button 1 with the variant left alone gives type 11. The old doctype is replaced by that
    // text, and the html tag gains the XHTML namespace.
    void doctypeOkChangesTheDocument() {
        ScriptedPrompts p;
        setUiLanguage(0);
        TFormDocType dlg;
        MemoryBuffer doc(QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n</html>"));
        p.dialogAnswers.enqueue([](QDialog& d) {
            TFormDocType& f = doctype(d);
            // With a wrong title the answer returns before OK is pressed.
            if (f.RadioGroup1->title() != QLatin1String("Dokument")) return -1;
            f.RadioGroup1Items->button(1)->click();
            f.BitBtn1->click();
            return d.result();
        });
        QVERIFY(ChangeDocumentType(doc, dlg));
        QCOMPARE(p.asked.first().caption, QStringLiteral("DocType"));
        QCOMPARE(doc.text(),
                 DoctypeText(11) +
                     QStringLiteral("\r\n<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n</html>"));
        // The change brings up exactly one message.
        QCOMPARE(p.messages().size(), 1);
        QCOMPARE(dlg.Label1->text(),
                 QStringLiteral("Wenn Sie sich nicht mit den DocType Spezifikationen auskennen, "
                                "verwenden Sie die Voreinstellungen."));
    }
};

// The dialogs are widgets, so the tests need the full QApplication that this macro creates.
QTEST_MAIN(TestCommandForms)
#include "tst_commandforms.moc"
