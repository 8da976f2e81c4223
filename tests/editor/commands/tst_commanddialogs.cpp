// The special-character and document-type dialogs and the commands behind them.
#include "commands/core/DocTypes.h"
#include "commands/ui/DocumentTypeDialog.h"
#include "commands/ui/SpecialCharactersDialog.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedWindowPrompts.h"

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
// The cast is unchecked. An answer must therefore be queued for the dialog class it expects, or
// the behaviour is undefined.
SpecialCharactersDialog& special(QDialog& d) {
    return static_cast<SpecialCharactersDialog&>(d);
}
DocumentTypeDialog& doctype(QDialog& d) {
    return static_cast<DocumentTypeDialog&>(d);
}
} // namespace

// Dialogs are driven without a user: a test queues lambdas in ScriptedWindowPrompts, and showing a
// dialog takes the next one, which clicks the widgets and returns the dialog's result. The dialog
// object outlives its showing, so its fields can still be compared afterwards.
class TestCommandDialogs : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and data row. The language is global state that
    // some tests switch to 0 (German), so it is put back to 1 (English) here.
    void init() { setUiLanguage(1); }

    void characterButtonThenOkInserts() {
        ScriptedWindowPrompts p;
        SpecialCharactersDialog dlg;
        MemoryBuffer doc(QStringLiteral("Grsse"));
        // Selects "sse" to show that the reference goes in front of the selection and replaces
        // nothing.
        doc.select(2, 3);
        p.dialogAnswers.enqueue([](QDialog& d) {
            special(d).characterButtons().at(5)->click(); // ü
            special(d).okButton()->click();
            return d.result();
        });
        insertSpecialCharacter(doc, dlg);
        QCOMPARE(dlg.referenceEdit()->text(), QStringLiteral("&uuml;"));
        QCOMPARE(doc.text(), QStringLiteral("Gr&uuml;sse"));
    }

    // A character button only fills in the reference; Close then discards it. The key code button
    // behaves differently, as the next test shows.
    void characterButtonThenCloseInsertsNothing() {
        ScriptedWindowPrompts p;
        SpecialCharactersDialog dlg;
        MemoryBuffer doc(QStringLiteral("abc"));
        p.dialogAnswers.enqueue([](QDialog& d) {
            special(d).characterButtons().at(5)->click();
            special(d).closeButton()->click();
            return d.result();
        });
        insertSpecialCharacter(doc, dlg);
        QCOMPARE(doc.text(), QStringLiteral("abc"));
        QVERIFY(!doc.isModified());
    }

    // A reference made by the key code button is inserted even when the dialog is left with Close.
    // The selected character is U+00E7, decimal 231, and the caret at 1 puts the result between
    // "a" and "b".
    void keyCodeOfTheSelectedCharacterSurvivesClose() {
        ScriptedWindowPrompts p;
        SpecialCharactersDialog dlg;
        MemoryBuffer doc(QStringLiteral("ab"));
        doc.setSelStart(1);
        p.dialogAnswers.enqueue([](QDialog& d) {
            SpecialCharactersDialog& f = special(d);
            f.keyCodeButton()->click(); // nothing selected: nothing happens
            // Leaving early skips the remaining clicks, so the comparisons after the command fail.
            // QCOMPARE can't be used here, since on failure it returns without a value and the
            // lambda must return an int.
            if (!f.referenceEdit()->text().isEmpty()) return -1;
            f.characterEdit()->setPlainText(QString::fromUtf8("xç"));
            QTextCursor c = f.characterEdit()->textCursor();
            // The first setPosition moves anchor and position together; KeepAnchor then stretches
            // the selection over the second character only.
            c.setPosition(1);
            c.setPosition(2, QTextCursor::KeepAnchor);
            // textCursor() hands out a copy, so the selection reaches the editor only when the
            // cursor is set back.
            f.characterEdit()->setTextCursor(c);
            f.keyCodeButton()->click();
            f.closeButton()->click();
            return d.result();
        });
        insertSpecialCharacter(doc, dlg);
        QCOMPARE(dlg.referenceEdit()->text(), QStringLiteral("&#231;"));
        QCOMPARE(doc.text(), QStringLiteral("a&#231;b"));
    }

    // The selection covers the line end and "z". Only its first character is converted, and the
    // line end counts as 13, neither as line feed 10 nor as the paragraph separator QTextDocument
    // uses internally.
    void keyCodeOfALineEndIsTheCarriageReturn() {
        ScriptedWindowPrompts p;
        SpecialCharactersDialog dlg;
        MemoryBuffer doc(QStringLiteral("ab"));
        p.dialogAnswers.enqueue([](QDialog& d) {
            SpecialCharactersDialog& f = special(d);
            f.characterEdit()->setPlainText(QStringLiteral("xy\nz"));
            QTextCursor c = f.characterEdit()->textCursor();
            c.setPosition(2); // the end of the first line
            c.setPosition(4, QTextCursor::KeepAnchor);
            f.characterEdit()->setTextCursor(c);
            f.keyCodeButton()->click();
            f.okButton()->click();
            return d.result();
        });
        insertSpecialCharacter(doc, dlg);
        QCOMPARE(doc.text(), QStringLiteral("&#13;ab"));
    }

    // The two queued answers serve the two calls below in order. The second presses Close at once,
    // so a reference left over from the first showing would be noticed.
    void okTrimsTheFieldAndEveryShowStartsEmpty() {
        ScriptedWindowPrompts p;
        SpecialCharactersDialog dlg;
        MemoryBuffer doc(QStringLiteral("x"));
        p.dialogAnswers.enqueue([](QDialog& d) {
            special(d).referenceEdit()->setText(QStringLiteral("  &copy; "));
            special(d).okButton()->click();
            return d.result();
        });
        p.dialogAnswers.enqueue([](QDialog& d) {
            special(d).closeButton()->click();
            return d.result();
        });
        insertSpecialCharacter(doc, dlg);
        QCOMPARE(doc.text(), QStringLiteral("&copy;x"));
        insertSpecialCharacter(doc, dlg);
        // QString compares null and empty as equal, so either passes.
        QCOMPARE(dlg.chosenReference(), QString());
        QCOMPARE(doc.text(), QStringLiteral("&copy;x"));
    }

    void buttonsShowTheCharacterTheyInsert() {
        SpecialCharactersDialog dlg;
        QCOMPARE(dlg.characterButtons().size(), 24);
        for (QToolButton* b : dlg.characterButtons()) {
            // The tooltip carries the reference that belongs to the button. Decoding it as HTML
            // gives the character the caption has to match.
            const QString reference = b->toolTip();
            const QString shown = QTextDocumentFragment::fromHtml(reference).toPlainText();
            // A no-break space would be invisible as a caption, so that button carries a word
            // instead.
            if (reference == QLatin1String("&nbsp;"))
                QCOMPARE(b->text(), QStringLiteral("Space"));
            else
                QCOMPARE(b->text().replace(QStringLiteral("&&"), QStringLiteral("&")), shown);
        }
    }

    // The same dialog object changes its captions between two runs, so they must be set when it is
    // shown and not just in the constructor.
    void specialCaptionsByLanguage() {
        ScriptedWindowPrompts p;
        SpecialCharactersDialog dlg;
        MemoryBuffer doc;
        setUiLanguage(0);
        p.dialogAnswers.enqueue([](QDialog& d) { return d.result(); });
        insertSpecialCharacter(doc, dlg);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Sonderzeichen"));
        QCOMPARE(dlg.closeButton()->text(), QStringLiteral("Schliessen"));
        QCOMPARE(dlg.keyCodeButton()->text(), QStringLiteral("Zeichencode"));
        setUiLanguage(1);
        p.dialogAnswers.enqueue([](QDialog& d) { return d.result(); });
        insertSpecialCharacter(doc, dlg);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Special character"));
        QCOMPARE(dlg.keyCodeLabel()->text(), QStringLiteral("Key code"));
    }

    // In the first two columns -1 means nothing is clicked. In these rows the code is 10 * kind +
    // variant + 1, with an unclicked choice counting as 0: XHTML strict gives 10 + 1 + 1 = 12. The
    // last row shows that a variant picked earlier still counts for HTML 5, although its group is
    // hidden by then.
    void doctypeDialog_data() {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("documentKind");
        QTest::addColumn<int>("doctypeCode");
        QTest::newRow("defaults") << -1 << -1 << 0 << 1;
        QTest::newRow("html 4 frameset") << 0 << 2 << 0 << 3;
        QTest::newRow("xhtml strict") << 1 << 1 << 1 << 12;
        QTest::newRow("html 5") << 2 << -1 << 2 << 21;
        QTest::newRow("html 5 after strict") << 2 << 1 << 2 << 22;
    }
    void doctypeDialog() {
        QFETCH(int, document);
        QFETCH(int, variant);
        QFETCH(int, documentKind);
        QFETCH(int, doctypeCode);
        ScriptedWindowPrompts p;
        DocumentTypeDialog dlg;
        // A choice taken before is forgotten when the dialog shows again.
        p.dialogAnswers.enqueue([](QDialog& d) {
            doctype(d).documentButtons()->button(1)->click();
            doctype(d).okButton()->click();
            return d.result();
        });
        QCOMPARE(windowPrompts().execDialog(dlg), int(QDialog::Accepted));
        QCOMPARE(dlg.documentKind(), 1);
        // Capturing by reference works because the lambda runs inside the execDialog call below,
        // while the fetched values still exist.
        p.dialogAnswers.enqueue([&](QDialog& d) {
            DocumentTypeDialog& f = doctype(d);
            // Before OK, -1 stands for no choice yet; OK turns it into 0, as the defaults row
            // expects. The early -1 is not Accepted and so fails the comparison below.
            if (f.documentKind() != -1 || !f.variantGroup()->isVisible()) return -1;
            // The variant comes first, because choosing document 2 hides its group.
            if (variant >= 0) f.variantButtons()->button(variant)->click();
            if (document >= 0) f.documentButtons()->button(document)->click();
            if (f.variantGroup()->isVisible() != (document != 2)) return -1;
            f.okButton()->click();
            return d.result();
        });
        QCOMPARE(windowPrompts().execDialog(dlg), int(QDialog::Accepted));
        QCOMPARE(dlg.documentKind(), documentKind);
        QCOMPARE(dlg.doctypeCode(), doctypeCode);
    }

    void doctypeCancelChangesNothing() {
        ScriptedWindowPrompts p;
        DocumentTypeDialog dlg;
        const QString text = QStringLiteral("  <!DOCTYPE html>\r\n<html></html>\r\n");
        MemoryBuffer doc(text);
        p.dialogAnswers.enqueue([](QDialog& d) {
            doctype(d).documentButtons()->button(1)->click();
            doctype(d).cancelButton()->click();
            return d.result();
        });
        QVERIFY(!changeDocumentType(doc, dlg));
        // Cancel leaves 0, which is no code of the table above, and the kind falls back to -1 even
        // though button 1 was clicked.
        QCOMPARE(dlg.doctypeCode(), 0);
        QCOMPARE(dlg.documentKind(), -1);
        QCOMPARE(doc.text(), text);
        QVERIFY(!doc.isModified());
    }

    void doctypeOkChangesTheDocument() {
        ScriptedWindowPrompts p;
        // Switched before the dialog is built, so the captions are German from the start; init()
        // restores the language for a following test.
        setUiLanguage(0);
        DocumentTypeDialog dlg;
        MemoryBuffer doc(QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n</html>"));
        p.dialogAnswers.enqueue([](QDialog& d) {
            DocumentTypeDialog& f = doctype(d);
            if (f.documentGroup()->title() != QLatin1String("Dokument")) return -1;
            f.documentButtons()->button(1)->click();
            f.okButton()->click();
            return d.result();
        });
        QVERIFY(changeDocumentType(doc, dlg));
        QCOMPARE(p.asked.first().caption, QStringLiteral("DocType"));
        // Kind 1 without a variant gives 10 + 0 + 1 = 11. Besides swapping the doctype line, the
        // command adds the XHTML namespace to the html tag.
        QCOMPARE(doc.text(),
                 doctypeText(11) +
                     QStringLiteral("\r\n<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n</html>"));
        QCOMPARE(p.messages().size(), 1);
        QCOMPARE(dlg.adviceLabel()->text(),
                 QStringLiteral("Wenn Sie sich nicht mit den DocType Spezifikationen auskennen, "
                                "verwenden Sie die Voreinstellungen."));
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestCommandDialogs)
#include "tst_commanddialogs.moc"
