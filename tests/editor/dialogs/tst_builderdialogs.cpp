// The style builder, new-table and division/span dialogs worked as a user would, and the
// main-window commands that show them.
#include "dialogs/ui/DialogsWiringUi.h"
#include "dialogs/ui/StyleBuilderDialog.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"
#include "sitetools/ui/TextWindow.h"
#include "support/ScriptedWindowPrompts.h"
#include "tables/ui/DivisionDialog.h"
#include "tables/ui/TableDialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "support/TestWindow.h"
#include <QToolButton>

namespace {

const QString Orange = QStringLiteral("#FF8000");
// The same colour as Orange in the number form of the colour dialog: low byte FF is red, 80 is
// green and 00 is blue, which the field spells in the opposite order as #FF8000.
constexpr int OrangeValue = 0x0080FF; // red in the low byte

// The swatches show their colour through the Window role of their palette, so the test can read it
// without rendering anything.
QColor swatchColour(const QFrame* f) {
    return f->palette().color(QPalette::Window);
}

// The colour of a swatch whose field is empty. It depends on the widget style, so it is read from
// the dialog itself and not written down as a constant.
QColor buttonFace(const QWidget* w) {
    return w->palette().color(QPalette::Button);
}

} // namespace

// Drives modal dialogs from a script. A test queues functions in dialogAnswers and colours in
// colorAnswers before it shows anything; each dialog that opens, nested ones included, takes the
// next function, which works the widgets and returns the dialog's result. Inside these functions a
// failed check returns a negative number, since QCOMPARE can only leave a function that returns
// nothing. The number then fails the comparison with Accepted or Rejected and tells which step
// went wrong.
class TestBuilderDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The temporary directory is a member of the test object and so outlives the windows, which
    // the tests hold as locals.
    std::unique_ptr<MainWindow> makeWindow() { return makeTestWindow(dir.path()); }

private slots:
    // Runs before every test function and every data row. It removes what an earlier window left
    // under "data" and puts the language back to 1, because some tests switch this shared setting
    // to 0.
    void init() {
        QDir(dir.filePath("data")).removeRecursively();
        setUiLanguage(1);
    }

    // ---- style builder

    void cssFieldsInStyleOut() {
        ScriptedWindowPrompts p;
        StyleBuilderDialog css;
        css.setLanguage(0);
        // With one-line mode off, the result is a whole style element with selector and line
        // breaks. The next test covers the short form.
        css.setOneLine(false);
        p.colorAnswers.enqueue(OrangeValue);
        p.dialogAnswers.enqueue([](QDialog& d) {
            auto& f = dynamic_cast<StyleBuilderDialog&>(d);
            if (f.cancelButton()->text() != QStringLiteral("Abbrechen") ||
                f.fontHeading()->text() != QStringLiteral("Schrift") ||
                f.linkStylesCheck()->text() != QStringLiteral("Link Styles verwenden"))
                return -1;
            // The class button is still chosen, so OK replaces the typed "#" and the name becomes
            // ".nav", in the field as well as in the style.
            f.nameEdit()->setText(QStringLiteral("#nav"));
            // The value is written as typed after the colon, so the leading space reappears in
            // "top: 10px;".
            f.topEdit()->setText(QStringLiteral(" 10px"));
            f.fontWeightBox()->setCurrentText(QStringLiteral("bold"));
            // With the empty item chosen, no border style is written at all.
            f.borderStyleBox()->setCurrentIndex(10); // the empty item
            // An emptied link field drops its rule: the expected text has link, focus, hover and
            // active, but no a:visited.
            f.visitedEdit()->clear();
            f.linkStylesCheck()->setChecked(true);
            f.colorButton()->click();
            f.okButton()->click();
            // By now OK has closed the dialog, so this is Accepted. Had OK left it open, the
            // comparison after execDialog would fail.
            return d.result();
        });
        QCOMPARE(p.execDialog(css), int(QDialog::Accepted));
        QCOMPARE(css.colorEdit()->text(), Orange);
        QCOMPARE(swatchColour(css.colorSwatch()), QColor(255, 128, 0));
        QCOMPARE(css.nameEdit()->text(), QStringLiteral(".nav"));
        // Font family and size were not touched and come from the defaults of the dialog. The link
        // rules follow the class block inside the same comment marks.
        QCOMPARE(css.style(),
                 QStringLiteral("<style type=\"text/css\">\r\n<!--\r\n.nav{\r\ntop: 10px;\r\n"
                                "font-family:Arial,Helvetica;\r\nfont-size:12px;\r\nfont-weight:bold;\r\n"
                                "color:#FF8000;\r\n}\r\n\r\n"
                                "a:link {font-weight:bold; color:blue; text-decoration:underline;}\r\n"
                                "a:focus {font-weight:bold; color:red; text-decoration:underline;}\r\n"
                                "a:hover {font-weight:bold; color:purple; text-decoration:none; }\r\n"
                                "a:active {font-weight:bold; color:black; text-decoration:underline;}\r\n"
                                "-->\r\n</style>"));
    }

    void cssShowResetsOnlyItsOwnFields() {
        ScriptedWindowPrompts p;
        StyleBuilderDialog css;
        // One-line mode leaves out the style element, the selector and the line breaks, which
        // suits a style attribute.
        css.setOneLine(true);
        p.colorAnswers.enqueue(OrangeValue);
        p.dialogAnswers.enqueue([](QDialog& d) {
            auto& f = dynamic_cast<StyleBuilderDialog&>(d);
            // Choosing the id button also exchanges the prefix of the name, so the default ends up
            // as "#myClass".
            f.idRadio()->click();
            f.topEdit()->setText(QStringLiteral("5px"));
            f.backgroundColorButton()->click();
            f.linkStylesCheck()->setChecked(true);
            f.okButton()->click();
            return d.result();
        });
        p.execDialog(css);
        QVERIFY(!css.classRadio()->isChecked());
        QCOMPARE(css.nameEdit()->text(), QStringLiteral("#myClass"));
        QVERIFY(css.style().startsWith(QStringLiteral("top:5px;font-family:")));
        // Without line breaks the link rules follow the last declaration directly.
        QVERIFY(css.style().contains(QStringLiteral("background-color:#FF8000;a:link {")));

        // The next show: the result, link box and colours are reset, the rest stays. Escape
        // leaves the dialog open; Cancel returns nothing.
        p.colorAnswers.enqueue(std::nullopt);
        p.dialogAnswers.enqueue([](QDialog& d) {
            auto& f = dynamic_cast<StyleBuilderDialog&>(d);
            if (f.linkStylesCheck()->isChecked() || !f.backgroundColorEdit()->text().isEmpty() ||
                !f.style().isEmpty())
                return -1;
            // Clearing the colour field is not enough: its swatch must fall back to the button
            // colour too.
            if (swatchColour(f.backgroundColorSwatch()) != buttonFace(&f)) return -2;
            // These two were set in the first show and must still be there, so the reset must not
            // go over the whole form.
            if (f.topEdit()->text() != QStringLiteral("5px") || !f.idRadio()->isChecked()) return -3;
            f.borderColorButton()->click(); // the colour dialog is cancelled: nothing changes
            if (!f.borderColorEdit()->text().isEmpty()) return -4;
            // The key goes to a field, from where an unhandled press travels up to the dialog. A
            // plain QDialog would reject itself here, and isVisible below would be false.
            QTest::keyClick(f.topEdit(), Qt::Key_Escape);
            if (!f.isVisible()) return -5;
            // The two buttons must exclude each other in this direction too; the first show only
            // went from class to id.
            f.classRadio()->click();
            if (f.idRadio()->isChecked()) return -6;
            f.cancelButton()->click();
            return d.result();
        });
        QCOMPARE(p.execDialog(css), int(QDialog::Rejected));
        // The style made by the first show must not survive a cancelled second one, as a caller
        // would take it for a new result.
        QVERIFY(css.style().isEmpty());
        // The colour dialog opens on what it last returned.
        const auto colours = std::count_if(p.asked.cbegin(), p.asked.cend(), [](const auto& a) {
            return a.what == QLatin1String("color") && a.text == QString::number(OrangeValue);
        });
        QCOMPARE(colours, 1);
    }

    // ---- new-table dialog

    void tableFieldsInTableOut() {
        ScriptedWindowPrompts p;
        TableDialog t;
        t.setLanguage(0);
        // Red in the low byte, so the field must read "#FF0000". With the bytes the wrong way
        // round it would be blue.
        p.colorAnswers.enqueue(0x0000FF);
        p.dialogAnswers.enqueue([](QDialog& d) {
            auto& f = dynamic_cast<TableDialog&>(d);
            if (f.windowTitle() != QStringLiteral("Tabelle") ||
                f.cancelButton()->text() != QStringLiteral("Abbrechen"))
                return -1;
            // A new table has no use for the span fields and the behind box, so these are disabled
            // while the row count and cell alignment stay usable.
            if (f.colspanEdit()->isEnabled() || f.rowspanEdit()->isEnabled() ||
                f.behindCheck()->isEnabled() || f.colspanLabel()->isEnabled() ||
                !f.rowCountEdit()->isEnabled() || !f.cellVAlignBox()->isEnabled())
                return -2;
            if (f.rowCountEdit()->toolTip() != QStringLiteral("Tabellenzeilen (TR)")) return -3;
            // Text that is no number is replaced when OK is pressed: "x" becomes 1 row and "thin"
            // becomes border 0. The width " 100 " is merely trimmed.
            f.rowCountEdit()->setText(QStringLiteral("x"));
            f.columnCountEdit()->setText(QStringLiteral("2"));
            f.borderEdit()->setText(QStringLiteral("thin"));
            f.tableWidthEdit()->setText(QStringLiteral(" 100 "));
            f.cellAlignBox()->setCurrentText(QStringLiteral("center"));
            f.tableColorButton()->click();
            f.okButton()->click();
            return d.result();
        });
        QCOMPARE(p.execDialog(t), int(QDialog::Accepted));
        QCOMPARE(t.rowCountEdit()->text(), QStringLiteral("1"));
        QCOMPARE(t.borderEdit()->text(), QStringLiteral("0"));
        QCOMPARE(t.tableColorEdit()->text(), QStringLiteral("#FF0000"));
        QCOMPARE(swatchColour(t.tableColorSwatch()), QColor(Qt::red));
        // One cell as it is written for each column. One row of two columns makes it appear twice.
        const QString cell = QStringLiteral("<TD align=\"center\" valign=\"top\" >&nbsp;</TD>\r\n");
        QCOMPARE(t.tableMarkup(),
                 QStringLiteral("<TABLE width=\"100\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" "
                                "bgcolor=\"#FF0000\" >\r\n\r\n<TR>\r\n") +
                     cell + cell + QStringLiteral("</TR>\r\n</TABLE>\r\n"));
        // The cells are also available on their own, without the row and table tags around them.
        QCOMPARE(t.cellsMarkup(), cell + cell);

        // The next show in English: the result is cleared, the swatches follow their fields,
        // and Cancel leaves the table empty.
        t.setLanguage(1);
        // Typed into the field while the dialog is closed, without the colour button, so the
        // swatch can only be right if it is taken from the field by the next show.
        t.cellColorEdit()->setText(QStringLiteral("#00FF00"));
        p.dialogAnswers.enqueue([](QDialog& d) {
            auto& f = dynamic_cast<TableDialog&>(d);
            if (!f.tableMarkup().isEmpty() || f.windowTitle() != QStringLiteral("Table")) return -1;
            if (f.rowCountEdit()->toolTip() != QStringLiteral("Table rows (TR)")) return -2;
            if (swatchColour(f.cellColorSwatch()) != QColor(Qt::green) ||
                swatchColour(f.tableColorSwatch()) != QColor(Qt::red))
                return -3;
            f.cancelButton()->click();
            return d.result();
        });
        QCOMPARE(p.execDialog(t), int(QDialog::Rejected));
        // The first show left a complete table here, so an empty string proves that Cancel does
        // not bring back the old result.
        QVERIFY(t.tableMarkup().isEmpty());
    }

    // ---- division/span dialog

    void divisionFieldsInTagOut() {
        ScriptedWindowPrompts p;
        DivisionDialog dv;
        dv.setLanguage(0);
        // Kind 0 is the division and 1 the span. The kind chooses the tag name and the style text
        // the field starts with.
        dv.setKind(0);
        p.dialogAnswers.enqueue([](QDialog& d) {
            auto& f = dynamic_cast<DivisionDialog&>(d);
            if (f.tagName()->text() != QStringLiteral("<DIV>") ||
                f.cancelButton()->text() != QStringLiteral("Abbrechen"))
                return -1;
            if (f.styleEdit()->text() != QStringLiteral("width: 800px; margin: 0 auto")) return -2;
            // The leading "#" and "." belong to selectors, not to attributes, so the tag gets
            // id="main" and class="box".
            f.idEdit()->setText(QStringLiteral("#main"));
            f.classEdit()->setText(QStringLiteral(".box"));
            f.alignBox()->setCurrentText(QStringLiteral("center"));
            f.okButton()->click();
            return d.result();
        });
        QCOMPARE(p.execDialog(dv), int(QDialog::Accepted));
        // The alignment gets no attribute of its own; it is added to the style text after "; ".
        QCOMPARE(dv.openingTag(),
                 QStringLiteral("<div id=\"main\" class=\"box\" style=\"width: 800px; margin: 0 "
                                "auto; text-align: center\">"));
        // The tags outlive the closing of the dialog while the fields do not, so a caller must
        // read the tags and not the fields.
        QCOMPARE(dv.closingTag(), QStringLiteral("</div>"));
        // Closing empties the fields.
        QVERIFY(dv.classEdit()->text().isEmpty());
        QVERIFY(dv.idEdit()->text().isEmpty());
        QVERIFY(dv.styleEdit()->text().isEmpty());
        QVERIFY(dv.alignBox()->currentText().isEmpty());
    }

    // The queue is used up in the order in which dialogs open: the division dialog, the builder
    // closed with OK, then the builder cancelled. The first function is still running while the
    // other two are called from its button clicks.
    void spanStyleFromTheBuilderThenCancel() {
        ScriptedWindowPrompts p;
        DivisionDialog dv;
        StyleBuilderDialog css;
        dv.setStyleBuilder(&css);
        dv.setLanguage(1);
        dv.setKind(1);
        p.dialogAnswers.enqueue([&p](QDialog& d) {
            auto& f = dynamic_cast<DivisionDialog&>(d);
            if (f.tagName()->text() != QStringLiteral("<SPAN>") ||
                f.styleEdit()->text() !=
                    QStringLiteral("font-family: Arial, Hevetica; font-weight: normal; font-size: 12px"))
                return -1;
            f.styleBuilderButton()->click(); // the builder answers with its declarations
            // The answer of the builder replaces the preset span style completely; nothing of the
            // old text is kept in front of it.
            if (f.styleEdit()->text() !=
                QStringLiteral("top:1px;font-family:Arial,Helvetica;font-size:12px;"))
                return -2;
            f.clearStyleButton()->click();
            if (!f.styleEdit()->text().isEmpty()) return -3;
            f.styleBuilderButton()
                ->click(); // the builder is cancelled: the style field takes the empty result
            if (!f.styleEdit()->text().isEmpty()) return -4;
            // Gives Cancel something to remove. The field must be empty afterwards, as it is after
            // OK.
            f.styleEdit()->setText(QStringLiteral("x"));
            f.cancelButton()->click();
            return d.result();
        });
        p.dialogAnswers.enqueue([](QDialog& d) {
            auto& c = dynamic_cast<StyleBuilderDialog&>(d);
            // The test never sets mode or language on the builder itself, so both must have been
            // handed over by the division dialog before it showed the builder.
            if (!c.oneLine() || c.language() != 1) return -1;
            c.topEdit()->setText(QStringLiteral("1px"));
            c.okButton()->click();
            return d.result();
        });
        p.dialogAnswers.enqueue([](QDialog& d) {
            dynamic_cast<StyleBuilderDialog&>(d).cancelButton()->click();
            return d.result();
        });
        QCOMPARE(p.execDialog(dv), int(QDialog::Rejected));
        QVERIFY(dv.openingTag().isEmpty());
        QVERIFY(dv.styleEdit()->text().isEmpty());
    }

    // Looks up a rule in the document by class and then by id. The document has only the class,
    // and the same word is used for both, so the second search must fail.
    void ruleLookUp() {
        ScriptedWindowPrompts p;
        DivisionDialog dv;
        TextWindow text;
        MemoryBuffer doc(QStringLiteral("<style>\r\n.box{color:red}\r\n</style>"));
        dv.setDocument(&doc);
        dv.setTextWindow(&text);
        dv.setLanguage(0);
        // A known old text shows that the clipboard really changes: to the rule in the first
        // search, to nothing in the second.
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        p.dialogAnswers.enqueue([&p](QDialog& d) {
            auto& f = dynamic_cast<DivisionDialog&>(d);
            f.classEdit()->setText(QStringLiteral("box"));
            f.findClassButton()->click(); // found: on the clipboard, text window shown
            // What is copied is the rule from its selector to the closing brace, without the style
            // tags around it.
            if (QGuiApplication::clipboard()->text() != QStringLiteral(".box{color:red}")) return -1;
            f.idEdit()->setText(QStringLiteral("box"));
            f.findIdButton()->click(); // no such id: message, clipboard cleared
            if (!QGuiApplication::clipboard()->text().isEmpty()) return -2;
            f.cancelButton()->click();
            return d.result();
        });
        // Answers the text window, which opens while the function above is still inside the click
        // on the class button. Its language 0 comes from the division dialog.
        p.dialogAnswers.enqueue([](QDialog& d) {
            if (dynamic_cast<TextWindow&>(d).language() != 0) return -1;
            d.reject();
            return d.result();
        });
        QCOMPARE(p.execDialog(dv), int(QDialog::Rejected));
        // The complete list is compared, so the successful class search must not have produced a
        // message of its own.
        QCOMPARE(p.messages(), QStringList{QString::fromUtf8(
                                   "Style im Dokument nicht gefunden. Prüfen Sie externe CSS Datei(en).")});
        QCOMPARE(p.asked.at(1).text, QStringLiteral("TextWindow"));
    }

    // ---- main-window commands

    void styleCommandInsertsBeforeHeadEnd_data() {
        // The menu entry and the tool button must do the same, so the whole test runs once for
        // each name.
        QTest::addColumn<QString>("control");
        QTest::newRow("menu") << "Font2";
        QTest::newRow("tool button") << "ToolButtonStyle";
    }
    void styleCommandInsertsBeforeHeadEnd() {
        QFETCH(QString, control);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // Switched after the window was made, so the builder must get its language when the
        // command runs and not when the window is built.
        setUiLanguage(0);
        w->buffer().setText(QStringLiteral("<HTML><HEAD>\r\n</HEAD>\r\n<body>x</body>"));
        // Puts the selection inside the body, behind the head. The style still goes in front of
        // </HEAD>, at position 14, and the selected character is not replaced.
        w->buffer().select(28, 1);
        p.dialogAnswers.enqueue([](QDialog& d) {
            auto& c = dynamic_cast<StyleBuilderDialog&>(d);
            // The command needs the full style element, so one-line mode must be off. A nested
            // call from the division dialog asks for the opposite.
            if (c.oneLine() || c.language() != 0) return -1;
            // A name without a prefix gets the one of the chosen class button, so the rule starts
            // with ".box{".
            c.nameEdit()->setText(QStringLiteral("box"));
            c.okButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand(control));
        QCOMPARE(
            w->buffer().text(),
            QStringLiteral("<HTML><HEAD>\r\n\r\n<style type=\"text/css\">\r\n<!--\r\n.box{\r\n"
                           "font-family:Arial,Helvetica;\r\nfont-size:12px;\r\n}\r\n\r\n-->\r\n</style>\r\n"
                           "</HEAD>\r\n<body>x</body>"));
        QCOMPARE(w->buffer().selLength(), 0);

        // Cancel inserts nothing.
        const QString before = w->buffer().text();
        p.dialogAnswers.enqueue([](QDialog& d) {
            dynamic_cast<StyleBuilderDialog&>(d).cancelButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand(control));
        QCOMPARE(w->buffer().text(), before);
    }

    void tableCommandInsertsLowerCaseAtSelectionStart() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        w->buffer().setText(QStringLiteral("abcd"));
        w->buffer().select(1, 2);
        // setText and select come first; with the flag cleared here, isModified below can only be
        // true because of the insertion.
        w->buffer().setModified(false);
        p.dialogAnswers.enqueue([](QDialog& d) {
            auto& t = dynamic_cast<TableDialog&>(d);
            if (t.language() != 1) return -1;
            t.tableColorEdit()->setText(QStringLiteral("#FF0000"));
            t.okButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand(QStringLiteral("ToolButtonInsTable")));
        // The table goes in at position 1, in front of the selected "bc", which is kept. The whole
        // markup is lower-cased, the colour value included: "#FF0000" arrives as "#ff0000".
        QCOMPARE(w->buffer().text(),
                 QStringLiteral(
                     "a<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" bgcolor=\"#ff0000\" >\r\n\r\n"
                     "<tr>\r\n<td align=\"left\" valign=\"top\" >&nbsp;</td>\r\n</tr>\r\n</table>\r\nbcd"));
        QVERIFY(w->buffer().isModified());

        // Cancel: nothing inserted, the selection collapsed at its start.
        w->buffer().setText(QStringLiteral("abcd"));
        w->buffer().select(1, 2);
        p.dialogAnswers.enqueue([](QDialog& d) {
            dynamic_cast<TableDialog&>(d).cancelButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand(QStringLiteral("Table1")));
        QCOMPARE(w->buffer().text(), QStringLiteral("abcd"));
        // The command gives up the selection even when nothing is inserted: the start stays at 1
        // and the length drops from 2 to 0.
        QCOMPARE(w->buffer().selStart(), 1);
        QCOMPARE(w->buffer().selLength(), 0);
    }

    void helpButtonsOpenTheirTopics() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        QList<int> topics;
        // The handler is replaced by one that records the topic number, so no help is opened.
        w->showHelp = [&topics](int topic) { topics.append(topic); };
        p.dialogAnswers.enqueue([](QDialog& d) {
            dynamic_cast<StyleBuilderDialog&>(d).helpButton()->click();
            return d.result();
        });
        p.dialogAnswers.enqueue([](QDialog& d) {
            dynamic_cast<TableDialog&>(d).helpButton()->click();
            return d.result();
        });
        p.dialogAnswers.enqueue([](QDialog& d) {
            dynamic_cast<DivisionDialog&>(d).helpButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand(QStringLiteral("Font2")));
        QVERIFY(w->runCommand(QStringLiteral("Table1")));
        QVERIFY(w->runCommand(QStringLiteral("Span1")));
        // The order is that of the commands: style builder, table, span. The division dialog and
        // the style builder share topic 140.
        QCOMPARE(topics, (QList<int>{140, 150, 140}));
    }

    // Each row starts from "a bc" with " b" selected, so the blank belongs inside the tags. The
    // cancelled row expects "a bc" unchanged.
    void divisionAndSpanCommandsWrapTheSelection_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("expected");
        QTest::newRow("division") << "Div1" << true
                                  << "a<div style=\"width: 800px; margin: 0 auto\"> b</div>c";
        QTest::newRow("span") << "Span1" << true
                              << "a<span style=\"font-family: Arial, Hevetica; font-weight: normal; "
                                 "font-size: 12px\"> b</span>c";
        QTest::newRow("division cancelled") << "Div1" << false
                                            << "a b"
                                               "c";
    }
    void divisionAndSpanCommandsWrapTheSelection() {
        QFETCH(QString, control);
        QFETCH(bool, ok);
        QFETCH(QString, expected);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        w->buffer().setText(QStringLiteral("a bc"));
        w->buffer().select(1, 2);
        // The same function serves both outcomes; the copied flag decides which of the two buttons
        // is pressed.
        p.dialogAnswers.enqueue([ok](QDialog& d) {
            auto& f = dynamic_cast<DivisionDialog&>(d);
            (ok ? f.okButton() : f.cancelButton())->click();
            return d.result();
        });
        QVERIFY(w->runCommand(control));
        QCOMPARE(w->buffer().text(), expected);
        // A cancelled division leaves the selection as it was, start 1 and length 2, whereas the
        // table command collapses it.
        if (!ok) {
            QCOMPARE(w->buffer().selStart(), 1);
            QCOMPARE(w->buffer().selLength(), 2);
        }
    }
};

// Needs the full application object, since the tests create widgets, read palettes and use the
// clipboard.
QTEST_MAIN(TestBuilderDialogs)
#include "tst_builderdialogs.moc"
