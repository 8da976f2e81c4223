// The DIV/SPAN choice and the position dialog, and the table commands through the main window.
#include "MarkedText.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedWindowPrompts.h"
#include "tables/ui/EnclosingBlockDialog.h"
#include "tables/ui/InsertPlaceDialog.h"
#include "tables/ui/TablesWiringUi.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "support/TestWindow.h"

namespace {

// Checks the two table dialogs on their own, then the table commands as the main window runs them.
// Where a dialog would wait for the user, the test first queues a function in
// ScriptedWindowPrompts; it receives the open dialog, presses a button and hands back the dialog's
// result. The window tests load text with a marked caret or selection, run a command by its
// control name and compare the buffer afterwards. An answer has to be queued before the command
// that asks for it, and answers are queued in the order in which the dialogs appear.
const QString kCell = QStringLiteral("<td align=\"left\" valign=\"top\">&nbsp;</td>");

// Casting to a reference makes a script that meets another kind of dialog throw std::bad_cast,
// where a pointer cast would give null.
EnclosingBlockDialog& block(QDialog& d) {
    return dynamic_cast<EnclosingBlockDialog&>(d);
}
InsertPlaceDialog& place(QDialog& d) {
    return dynamic_cast<InsertPlaceDialog&>(d);
}

} // namespace

class TestTableWindows : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The directory belongs to the test object, so the windows of all tests share one path, and it
    // is removed when that object is destroyed.
    std::unique_ptr<MainWindow> makeWindow() { return makeTestWindow(dir.path()); }

private slots:
    // Qt Test calls this before each test function and again before each data row. A test that
    // switches to language 0, such as the merge and split one, therefore leaves nothing behind for
    // the next.
    void init() { setUiLanguage(1); }

    void blockDialogTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("german") << 0 << "Auswählen"
                                << "Abbrechen";
        QTest::newRow("english") << 1 << "Select"
                                 << "Cancel";
    }
    // A new dialog is built per row, so the checked id 0 at the end is the starting choice, <div>,
    // and not one left from an earlier use.
    void blockDialogTexts() {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, cancel);
        EnclosingBlockDialog dlg;
        dlg.setLanguage(language);
        dlg.show();
        QCOMPARE(dlg.kindBox()->title(), title);
        QCOMPARE(dlg.cancelButton()->text(), cancel);
        QCOMPARE(dlg.okButton()->text(), QStringLiteral("OK"));
        QVERIFY(dlg.okButton()->isDefault());
        // The button ids carry the meaning: 0 is <div> and 1 is <span>. The window test further
        // down picks by the same ids.
        QCOMPARE(dlg.kindButtons()->button(0)->text(), QStringLiteral("<div>"));
        QCOMPARE(dlg.kindButtons()->button(1)->text(), QStringLiteral("<span>"));
        QCOMPARE(dlg.kindButtons()->checkedId(), 0);
    }

    void positionDialogTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("texts"); // title, before, at the caret, behind, cancel
        QTest::newRow("german row") << 0 << 0
                                    << QStringList{"TR einfügen", "Vor aktueller <TR>",
                                                   "An aktueller Cursorposition", "Nach aktueller <TR>",
                                                   "Abbrechen"};
        QTest::newRow("german cell") << 0 << 1
                                     << QStringList{"TD einfügen", "Vor aktueller <TD>",
                                                    "An aktueller Cursorposition", "Nach aktueller <TD>",
                                                    "Abbrechen"};
        QTest::newRow("english row") << 1 << 0
                                     << QStringList{"Insert TR", "Before current <TR>",
                                                    "At current cursor position", "Behind current <TR>",
                                                    "Cancel"};
        QTest::newRow("english cell")
            << 1 << 1
            << QStringList{"Insert TD", "Before current <TD>", "At current cursor position",
                           "Behind current <TD>", "Cancel"};
    }
    // The expected texts are read by position, so the order of each list has to match the order of
    // the comparisons: title, before, at the caret, behind, cancel.
    void positionDialogTexts() {
        QFETCH(int, language);
        QFETCH(int, kind);
        QFETCH(QStringList, texts);
        InsertPlaceDialog dlg;
        dlg.setLanguage(language);
        dlg.setElement(kind == 1 ? TableElement::Cell : TableElement::Row);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), texts.at(0));
        QCOMPARE(dlg.beforeButton()->text(), texts.at(1));
        QCOMPARE(dlg.atCaretButton()->text(), texts.at(2));
        QCOMPARE(dlg.behindButton()->text(), texts.at(3));
        QCOMPARE(dlg.cancelButton()->text(), texts.at(4));
        // The hint shows the tag as text, not as markup.
        QVERIFY(dlg.beforeButton()->toolTip().contains(texts.at(1).toHtmlEscaped()));
        QVERIFY(!dlg.behindButton()->icon().isNull());
    }

    void positionDialogButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expectedPlace");
        QTest::addColumn<bool>("expectCancelled");
        QTest::addColumn<int>("result");
        // The places are numbered 0 for before, 1 for behind and 2 for the caret, which is not the
        // order of the texts in the rows above. -1 means that no place was chosen.
        QTest::newRow("before") << "before" << 0 << false << int(QDialog::Accepted);
        QTest::newRow("behind") << "behind" << 1 << false << int(QDialog::Accepted);
        QTest::newRow("at the caret") << "at the caret" << 2 << false << int(QDialog::Accepted);
        QTest::newRow("cancel") << "cancel" << -1 << true << int(QDialog::Rejected);
        // Escape and Cancel both end in Rejected with place -1; what tells them apart is
        // cancelled(), which is true after the button alone.
        QTest::newRow("escape") << "" << -1 << false << int(QDialog::Rejected);
    }
    // One dialog object is shown three times. The first two runs leave a set cancelled flag and
    // then place 1, and the third run, the one the row describes, has to start clear of both.
    void positionDialogButtons() {
        QFETCH(QString, button);
        QFETCH(int, expectedPlace);
        QFETCH(bool, expectCancelled);
        QFETCH(int, result);
        ScriptedWindowPrompts p;
        InsertPlaceDialog dlg;
        // Left over from earlier uses, a Cancel and then a place: the show resets both.
        p.dialogAnswers.enqueue([](QDialog& d) {
            place(d).cancelButton()->click();
            return d.result();
        });
        chooseInsertPlace(dlg, TableElement::Cell);
        QVERIFY(dlg.cancelled());
        p.dialogAnswers.enqueue([](QDialog& d) {
            InsertPlaceDialog& f = place(d);
            // 98 and 99 are neither Accepted nor Rejected. The script returns them before pressing
            // a button when state from the previous run is still there.
            if (f.cancelled()) return 98;
            f.behindButton()->click();
            return d.result();
        });
        chooseInsertPlace(dlg, TableElement::Cell);
        QCOMPARE(dlg.place(), 1);
        // Puts the dialog into the other language on purpose: the last comparison expects 1 again,
        // so showing it through chooseInsertPlace has to bring back the language set in init().
        dlg.setLanguage(0);
        p.dialogAnswers.enqueue([&](QDialog& d) {
            InsertPlaceDialog& f = place(d);
            if (f.place() != -1 || f.cancelled()) return 99;
            if (button.isEmpty()) QTest::keyClick(&f, Qt::Key_Escape);
            if (button == "before") f.beforeButton()->click();
            if (button == "behind") f.behindButton()->click();
            if (button == "at the caret") f.atCaretButton()->click();
            if (button == "cancel") f.cancelButton()->click();
            return d.result();
        });
        QCOMPARE(chooseInsertPlace(dlg, TableElement::Row), expectedPlace);
        QCOMPARE(dlg.cancelled(), expectCancelled);
        QCOMPARE(dlg.result(), result);
        QVERIFY(dlg.element() == TableElement::Row);
        QCOMPARE(dlg.language(), 1);
    }

    // The key goes to a button inside the dialog, not to the dialog itself, so the test also
    // covers F1 pressed while a child has the focus.
    void positionDialogHelp() {
        InsertPlaceDialog dlg;
        QSignalSpy help(&dlg, &InsertPlaceDialog::helpRequested);
        dlg.show();
        QTest::keyClick(dlg.atCaretButton(), Qt::Key_F1);
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.first().first().toInt(), 150);
    }

    void everyTableEntryIsBound() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // Names cover tool buttons and menu entries alike. The name is also the failure message,
        // so a missing or disabled action can be told from the others in the loop.
        for (const char* name : {"ToolButton8", "ToolButton11", "ToolButton12", "ToolButtonShowDiv",
                                 "ToolButton19", "ToolButtonDelTable", "ToolButtonInsRow", "ToolButtonDelRow",
                                 "ToolButtonInsTD", "ToolButtonDelTD", "ToolButtonMerge", "ToolButtonSplit",
                                 "InsertRow1", "InsertColumn1", "Mergecells1", "Splitcell1"}) {
            QAction* a = w->action(QString::fromLatin1(name));
            QVERIFY2(a && a->isEnabled(), name);
        }
        QCOMPARE(w->action("ToolButtonShowDiv")->toolTip(), QStringLiteral("Select DIV/SPAN"));
    }

    void selectAndDeleteThroughTheWindow() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        loadMarked(w->buffer(), "<body><table><tr><td>a|</td><td>b</td></tr></table></body>");
        QVERIFY(w->runCommand("ToolButton11"));
        QCOMPARE(w->buffer().selText(), QStringLiteral("<tr><td>a</td><td>b</td></tr>"));
        // Offset 22 is just behind the "a": <body> takes 6 characters, <table> 7, <tr> 4, <td> 4
        // and the letter 1. It replaces the row selection left by the previous command with a
        // caret in the first cell.
        w->buffer().setSelStart(22);
        // The deletion asks first; the list compared at the end shows that this one question was
        // the only message of the whole test.
        p.messageAnswers.enqueue(MsgAnswer::Yes);
        QVERIFY(w->runCommand("ToolButtonDelTD"));
        QCOMPARE(w->buffer().text(), QStringLiteral("<body><table><tr><td>b</td></tr></table></body>"));
        QCOMPARE(p.messages(), QStringList{QStringLiteral("Delete?")});
    }

    // Three runs on the same window, because the dialog's choice has to survive from one command
    // to the next. The caret stands inside a span, a paragraph and a div, so each choice has one
    // block that encloses it.
    void divOrSpanThroughTheWindow() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        loadMarked(w->buffer(), "<body><div id=a><p><span>x|y</span></p></div></body>");
        p.dialogAnswers.enqueue([](QDialog& d) {
            block(d).kindButtons()->button(1)->setChecked(true);
            block(d).okButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand("ToolButtonShowDiv"));
        QCOMPARE(w->buffer().selText(), QStringLiteral("<span>xy</span>"));
        // The choice stays for the next use; Cancel selects nothing.
        w->buffer().setSelStart(26);
        p.dialogAnswers.enqueue([](QDialog& d) {
            // Nothing is checked before this point in the second run, so id 1 can only come from
            // the first. If it were lost, the script would leave without pressing Cancel.
            if (block(d).kindButtons()->checkedId() != 1) return 99;
            block(d).cancelButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand("ToolButtonShowDiv"));
        QCOMPARE(markedText(w->buffer()),
                 QStringLiteral("<body><div id=a><p><span>x|y</span></p></div></body>"));
        // The caret is not set again: the cancelled run left it between x and y, and from there
        // the choice <div> reaches past the span and the paragraph.
        p.dialogAnswers.enqueue([](QDialog& d) {
            block(d).kindButtons()->button(0)->setChecked(true);
            block(d).okButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand("ToolButtonShowDiv"));
        QCOMPARE(w->buffer().selText(), QStringLiteral("<div id=a><p><span>xy</span></p></div>"));
        QCOMPARE(p.asked.size(), 3);
        QCOMPARE(p.asked.first().text, QStringLiteral("EnclosingBlockDialog"));
    }

    void insertFromButtonAndMenu_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("after");
        // Double square brackets mark the expected selection: the new element is selected after
        // the insertion. A new row comes with one empty cell in it.
        QTest::newRow("row button") << "ToolButtonInsRow"
                                    << "Insert TR"
                                    << "<table>[[<tr>" + kCell + "</tr>]]<tr><td>a</td></tr></table>";
        QTest::newRow("row menu") << "InsertRow1"
                                  << "Insert TR"
                                  << "<table>[[<tr>" + kCell + "</tr>]]<tr><td>a</td></tr></table>";
        QTest::newRow("cell button") << "ToolButtonInsTD"
                                     << "Insert TD"
                                     << "<table><tr>[[" + kCell + "]]<td>a</td></tr></table>";
        QTest::newRow("cell menu") << "InsertColumn1"
                                   << "Insert TD"
                                   << "<table><tr>[[" + kCell + "]]<td>a</td></tr></table>";
    }
    // Button and menu entry have to give the same title and the same text, so each pair of rows
    // differs in the control name alone.
    void insertFromButtonAndMenu() {
        QFETCH(QString, control);
        QFETCH(QString, title);
        QFETCH(QString, after);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        loadMarked(w->buffer(), "<table><tr><td>a|</td></tr></table>");
        QString shownTitle;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            // The title is copied out while the dialog is open and compared after the command has
            // returned.
            shownTitle = d.windowTitle();
            place(d).beforeButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand(control));
        QCOMPARE(shownTitle, title);
        QCOMPARE(markedText(w->buffer()), after);
    }

    void mergeAndSplitThroughTheWindow() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // Switched after the window was built, so the German title expected below shows that the
        // dialog follows the language in force when it is opened.
        setUiLanguage(0);
        loadMarked(w->buffer(), "<tr>[[<td>a</td><td>b</td>]]</tr>");
        QVERIFY(w->runCommand("Mergecells1"));
        // Merging joins the contents with one space and writes the sum of the two cells as
        // colspan.
        QCOMPARE(w->buffer().text(), QStringLiteral("<tr><td colspan=\"2\" >a b</td></tr>"));
        // The merged cell starts behind <tr> at 4 and is 25 characters long: 17 for the opening
        // tag, 3 for "a b" and 5 for </td>. The next line confirms the selection before the split
        // relies on it.
        w->buffer().select(4, 25);
        QCOMPARE(w->buffer().selText(), QStringLiteral("<td colspan=\"2\" >a b</td>"));
        p.dialogAnswers.enqueue([](QDialog& d) {
            if (d.windowTitle() != QStringLiteral("TD einfügen")) return 99;
            place(d).behindButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand("ToolButtonSplit"));
        // Splitting takes one from the colspan, 2 to 1, and puts an empty cell on the chosen side;
        // the contents stay in the old cell.
        QCOMPARE(w->buffer().text(), "<tr><td colspan=\"1\" >a b</td>" + kCell + "</tr>");
        QVERIFY(p.messages().isEmpty());
    }

    void helpOfThePositionDialogReachesTheWindow() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        int topic = 0;
        w->showHelp = [&](int t) { topic = t; };
        // The dialog has to exist as a descendant of the window before any table command has run,
        // or the search finds nothing.
        InsertPlaceDialog* dlg = w->findChild<InsertPlaceDialog*>();
        QVERIFY(dlg);
        // Emitting the signal directly tests the connection to showHelp alone; that F1 raises it
        // with 150 is tested above.
        emit dlg->helpRequested(150);
        QCOMPARE(topic, 150);
    }
};

// Widgets need a QApplication, which this macro creates when Qt Widgets is in use. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTableWindows)
#include "tst_tablewindows.moc"
