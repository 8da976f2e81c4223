// The form and input dialogs worked as a user would, alone and through the main window.
#include "app/EditorCommands.h"
#include "dialogs/ui/FormDialog.h"
#include "dialogs/ui/FormsWiringUi.h"
#include "dialogs/ui/InputControlDialog.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "support/ScriptedWindowPrompts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The cast is to a reference, so a scripted answer that meets some other dialog throws
// std::bad_cast instead of going on with a null pointer.
FormDialog& formDialogOf(QDialog& d) {
    return dynamic_cast<FormDialog&>(d);
}
InputControlDialog& input(QDialog& d) {
    return dynamic_cast<InputControlDialog&>(d);
}

// Leaves markup from an OK behind, for the next show to empty.
void acceptOnce(ScriptedWindowPrompts& p, ElementDialog& dlg) {
    // The answer must be queued before execDialog, which is what runs it. The lambda gets the
    // dialog as a plain QDialog, so it casts to ElementDialog, the base that lets one helper serve
    // both dialogs.
    p.dialogAnswers.enqueue([](QDialog& d) {
        dynamic_cast<ElementDialog&>(d).okButton()->click();
        return d.result();
    });
    p.execDialog(dlg);
    // Drops the record of this warm-up run, so that a later look at asked sees only what the test
    // itself caused.
    p.asked.clear();
}

// What the form dialog gives with its fields untouched except the action. Tests that compare
// against this must first type "/send" into actionEdit. The text starts and ends with CRLF and has
// a blank before the closing bracket of the form tag; the comparisons are exact, so a change to
// either shows up in several tests.
const QString kDefaultForm = QStringLiteral(
    "\r\n<form name=\"MyForm\" action=\"/send\" method=\"get\" enctype=\"application/x-www-form-urlencoded\" "
    ">\r\n"
    "<br />My New Form \r\n<br />\r\n"
    "<input name=\"MyInput\" type=\"text\" size=\"50\" maxlength=\"50\" value=\"Enter text\" />\r\n"
    "<br /><input type=\"submit\" value=\" Submit \" />\r\n"
    "<input type=\"reset\" value=\" Reset \" />\r\n</form>\r\n");

const QString kHtml5En =
    QStringLiteral("This input type requires HTML 5 and IE as of version 10. Change doctype if necessary.");

// Picks the warning texts out of everything the prompts recorded, in the order they came. Callers
// compare the whole list, so a second copy of the same warning fails a test just as a missing one
// does.
QStringList warnings(const ScriptedWindowPrompts& p) {
    QStringList out;
    for (const ScriptedWindowPrompts::Asked& a : p.asked)
        if (a.what == QLatin1String("message") && a.kind == MsgKind::Warning &&
            a.caption == QLatin1String("Penwick"))
            out << a.text;
    return out;
}

} // namespace

// Each test queues answers in a ScriptedWindowPrompts and then starts the code under test. When
// that code opens a dialog, the queued lambda gets it, works its widgets and returns the result
// the dialog is to end with. The assertions then look at the dialog, the buffer and the recorded
// prompts. The answer must therefore be queued before the call that opens the dialog. The earlier
// tests call the insert functions on a MemoryBuffer; the later ones run commands by name in a
// MainWindow.
class TestFormDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Builds a started window with the form commands attached. Tests create their
    // ScriptedWindowPrompts before calling this, so the script is already in place during
    // start-up.
    std::unique_ptr<MainWindow> makeWindow() {
        // QFile::open does not create folders, so the program folder has to exist before the
        // marker can be written into it.
        QDir().mkpath(dir.filePath("prog"));
        QFile marker(dir.filePath("prog/pellory")); // keeps the start screen away
        marker.open(QIODevice::WriteOnly);
        MainWindow::Options o;
        o.dataFolder = dir.filePath("data");
        o.programFolder = dir.filePath("prog");
        // With the real prompts off, the window leaves the answering to the test's script, and no
        // dialog waits for a person.
        o.realPrompts = false;
        o.commands = &editorCommands();
        auto w = std::make_unique<MainWindow>(o);
        w->startUp();
        attachForms(*w);
        return w;
    }

private slots:
    // Qt Test calls this before each test and again before each data row. Removing the data folder
    // keeps settings written by one window from reaching the next. The language is shared by the
    // whole process and some tests leave it on German, so it is put back to 1, English.
    void init() {
        QDir(dir.filePath("data")).removeRecursively();
        setUiLanguage(1);
    }

    // --- the form dialog ---

    void formGoesInFrontOfTheSelection() {
        ScriptedWindowPrompts p;
        FormDialog dlg;
        acceptOnce(p, dlg);
        // Guards the check inside the answer below: had the first run left no markup, finding it
        // empty on the second show would prove nothing.
        QVERIFY(!dlg.markup().isEmpty());
        MemoryBuffer doc(QStringLiteral("<p>abc</p>"));
        // Offset 3 lies just behind "<p>". The form must land there with "abc" kept whole after
        // it.
        doc.select(3, 3);
        p.dialogAnswers.enqueue([](QDialog& d) {
            FormDialog& f = formDialogOf(d);
            // QVERIFY cannot be used in here, because on failure it does a plain return, which
            // does not fit a lambda that returns int. A wrong state is reported as -1 instead,
            // which is neither Accepted nor Rejected, and the button is never clicked.
            if (!f.markup().isEmpty() || f.nameEdit()->text() != QLatin1String("MyForm")) return -1;
            f.actionEdit()->setText(QStringLiteral("/send"));
            f.okButton()->click();
            return d.result();
        });
        QVERIFY(insertFormFromDialog(doc, dlg));
        QCOMPARE(dlg.markup(), kDefaultForm);
        QCOMPARE(doc.text(), QStringLiteral("<p>") + kDefaultForm + QStringLiteral("abc</p>"));
    }

    void formCancelKeepsTheDocumentAndTheFields() {
        ScriptedWindowPrompts p;
        FormDialog dlg;
        MemoryBuffer doc(QStringLiteral("abc"));
        p.dialogAnswers.enqueue([](QDialog& d) {
            // Typed before cancelling, so that the test can tell a dialog that keeps its fields
            // from one that resets them on the way out.
            formDialogOf(d).nameEdit()->setText(QStringLiteral("Order"));
            formDialogOf(d).cancelButton()->click();
            return d.result();
        });
        QVERIFY(!insertFormFromDialog(doc, dlg));
        QCOMPARE(dlg.markup(), QString());
        QCOMPARE(doc.text(), QStringLiteral("abc"));
        // Comparing the text alone would miss a buffer that was rewritten with the same content;
        // the modified flag catches that.
        QVERIFY(!doc.isModified());
        QCOMPARE(dlg.nameEdit()->text(), QStringLiteral("Order"));
    }

    void uploadSwitchesMethodAndEncoding() {
        ScriptedWindowPrompts p;
        FormDialog dlg;
        MemoryBuffer doc;
        p.dialogAnswers.enqueue([](QDialog& d) {
            FormDialog& f = formDialogOf(d);
            // A browser sends file contents only with post and multipart/form-data, so ticking the
            // upload box has to change both settings together.
            f.uploadCheck()->click();
            if (f.methodBox()->currentText() != QLatin1String("post") ||
                f.encodingBox()->currentText() != QLatin1String("multipart/form-data"))
                return -1;
            f.uploadCheck()->click(); // the method stays, the encoding goes back
            if (f.methodBox()->currentText() != QLatin1String("post") || f.encodingBox()->currentIndex() != 0)
                return -1;
            f.methodBox()->setCurrentIndex(2); // the empty method
            // These three boxes are on when the dialog opens, as the default form shows, so each
            // click turns one off. The expected text below therefore has no input, submit or reset
            // line.
            f.inputCheck()->click();
            f.submitCheck()->click();
            f.resetCheck()->click();
            f.onSubmitEdit()->setText(QStringLiteral("return ok()"));
            f.okButton()->click();
            return d.result();
        });
        QVERIFY(insertFormFromDialog(doc, dlg));
        // The action is read back from the dialog because this test leaves the field at its
        // preset. The encoding is the first entry again after the second upload click, and the
        // empty method still writes its attribute, as method="".
        QCOMPARE(doc.text(),
                 QStringLiteral("\r\n<form name=\"MyForm\" action=\"") + dlg.actionEdit()->text() +
                     QStringLiteral("\" method=\"\" enctype=\"application/x-www-form-urlencoded\"   "
                                    "onsubmit=\"return ok()\">\r\n<br />My New Form \r\n<br />\r\n"
                                    "</form>\r\n"));
    }

    void blankSelectionIsNotSwallowed() {
        ScriptedWindowPrompts p;
        FormDialog dlg;
        MemoryBuffer doc(QStringLiteral("a  b"));
        // The blanks of "a  b" begin at offset 1. Both must still be there behind the form: "a",
        // the form, then "  b".
        doc.select(1, 2);
        p.dialogAnswers.enqueue([](QDialog& d) {
            formDialogOf(d).actionEdit()->setText(QStringLiteral("/send"));
            formDialogOf(d).okButton()->click();
            return d.result();
        });
        QVERIFY(insertFormFromDialog(doc, dlg));
        QCOMPARE(doc.text(), QStringLiteral("a") + kDefaultForm + QStringLiteral("  b"));
    }

    void formCaptionsByLanguageAndHelp() {
        ScriptedWindowPrompts p;
        FormDialog dlg;
        MemoryBuffer doc;
        // Changed after the dialog was built, while init had set English. German captions can then
        // appear only if the dialog takes its texts again when it is shown.
        setUiLanguage(0);
        QStringList seen;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            FormDialog& f = formDialogOf(d);
            seen << f.windowTitle() << f.inputCheck()->text() << f.uploadCheck()->text()
                 << f.submitCheck()->text() << f.resetCheck()->text() << f.cancelButton()->text();
            // The lambda clicks nothing and gives the result itself. The return value of the
            // insert call is ignored, since only the collected captions matter here.
            return int(QDialog::Rejected);
        });
        insertFormFromDialog(doc, dlg);
        QCOMPARE(seen, QStringList({"Formular", "Eingabefeld einfügen", "Datei Upload einfügen",
                                    "Submit Button einfügen", "Reset Button einfügen", "Abbrechen"}));
        setUiLanguage(1);
        seen.clear();
        p.dialogAnswers.enqueue([&](QDialog& d) {
            FormDialog& f = formDialogOf(d);
            seen << f.windowTitle() << f.inputCheck()->text() << f.uploadCheck()->text()
                 << f.submitCheck()->text() << f.resetCheck()->text() << f.cancelButton()->text();
            return int(QDialog::Rejected);
        });
        insertFormFromDialog(doc, dlg);
        QCOMPARE(seen, QStringList({"Forms", "Insert input", "Insert file upload", "Insert submit button",
                                    "Insert reset button", "Cancel"}));

        QList<int> topics;
        connect(&dlg, &FormDialog::helpRequested, this, [&](int t) { topics << t; });
        // Shown without a modal run, so that control comes straight back and the key can be sent
        // from here.
        dlg.show();
        QTest::keyClick(dlg.actionEdit(), Qt::Key_F1);
        // The list must hold exactly one entry: an F1 handled both by the field and by the dialog
        // would give 150 twice.
        QCOMPARE(topics, QList<int>{150});
    }

    // --- the input dialog ---

    void textLineResetsTypeNameAndLength() {
        ScriptedWindowPrompts p;
        InputControlDialog dlg;
        acceptOnce(p, dlg);
        QVERIFY(!dlg.markup().isEmpty());
        // Together with the type set on the next line, this leaves stale values from the first
        // use. The coming show has to replace "7" by "50" and "foo" by "text".
        dlg.maxLengthEdit()->setText(QStringLiteral("7"));
        dlg.typeBox()->setEditText(QStringLiteral("foo"));
        MemoryBuffer doc(QStringLiteral("<p>abc</p>"));
        doc.select(3, 3);
        QStringList seen;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            InputControlDialog& f = input(d);
            // Collected before anything is changed, so these are the values the show itself put
            // in. The empty markup as last entry proves that the result of acceptOnce is gone.
            seen << f.typeBox()->currentText() << f.nameEdit()->text() << f.maxLengthEdit()->text()
                 << QString::number(f.chosenType()) << f.markup();
            f.sizeEdit()->setText(QStringLiteral("20"));
            f.okButton()->click();
            return d.result();
        });
        // 19 is the number of the preset type; the comparison below finds it again as chosenType,
        // next to the text "text".
        QVERIFY(insertInputControlFromDialog(doc, dlg, 19, false, true));
        QCOMPARE(seen, QStringList({"text", "text", "50", "19", ""}));
        // size is 20 because the answer typed it after the show, while maxlength is 50 and not the
        // stale 7.
        QCOMPARE(doc.text(),
                 QStringLiteral("<p><br>Enter text:<br><input name=\"text\" type=\"text\" size=\"20\" "
                                "maxlength=\"50\" />abc</p>"));
        QVERIFY(warnings(p).isEmpty());
    }

    void typedTypes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("selType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("warned");
        // Typed text is matched to a known type without regard to case: "Text" gives number 19 and
        // the lower-case name "text", while the label and the type attribute keep the capital as
        // typed.
        QTest::newRow("capital Text")
            << "Text" << 19 << "text"
            << "<br>Enter Text:<br><input name=\"text\" type=\"Text\" size=\"50\" maxlength=\"50\" />"
            << false;
        QTest::newRow("email warns")
            << "email" << 6 << "email"
            << "<br>Enter email:<br><input name=\"email\" type=\"email\" size=\"50\" maxlength=\"50\" />"
            << true;
        QTest::newRow("range warns")
            << "range" << 14 << "range"
            << "<br><input name=\"range\" type=\"range\" min=\"0\" max=\"50\" step=\"1\" value=\"25\" />"
            << true;
        // An unknown type has the number -1, clears the name and produces no markup, and it raises
        // no warning either.
        QTest::newRow("foo gives nothing") << "foo" << -1 << ""
                                           << "" << false;
    }
    void typedTypes() {
        QFETCH(QString, typed);
        QFETCH(int, selType);
        QFETCH(QString, name);
        QFETCH(QString, inserted);
        QFETCH(bool, warned);
        ScriptedWindowPrompts p;
        InputControlDialog dlg;
        MemoryBuffer doc(QStringLiteral("xy"));
        doc.select(1, 1);
        QString nameShown;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            InputControlDialog& f = input(d);
            // A value no type would preset, so that finding 50 after the typing proves that a
            // change of type resets the length.
            f.maxLengthEdit()->setText(QStringLiteral("9"));
            f.typeBox()->lineEdit()->selectAll();
            QTest::keyClicks(f.typeBox()->lineEdit(), typed);
            f.typeBox()->setEditText(typed); // whatever the completer offered, this is what was typed
            nameShown = f.nameEdit()->text();
            if (f.maxLengthEdit()->text() != QLatin1String("50")) return -1;
            f.okButton()->click();
            return d.result();
        });
        // True is expected in the "foo" row as well: the return value tells that the dialog was
        // accepted, not that something was inserted.
        QVERIFY(insertInputControlFromDialog(doc, dlg, 19, false, true));
        QCOMPARE(dlg.chosenType(), selType);
        QCOMPARE(nameShown, name);
        QCOMPARE(doc.text(), QStringLiteral("x") + inserted + QStringLiteral("y"));
        // With nothing to insert the buffer must not be touched at all, so the "foo" row expects
        // it unmodified.
        QCOMPARE(doc.isModified(), !inserted.isEmpty());
        QCOMPARE(warnings(p), warned ? QStringList{kHtml5En} : QStringList{});
    }

    void enterInTheTypeBoxIsOk_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("hidden") << "hidden"
                                << "<br><input name=\"hidden\" type=\"hidden\" value=\"Default text\" />";
        // Guards against the box replacing what was typed by its own entry "text" when Return is
        // pressed. No setEditText follows the keys here, unlike in typedTypes, so such a swap
        // would show in the markup.
        QTest::newRow("capital Text keeps its capital")
            << "Text"
            << "<br>Enter Text:<br><input name=\"text\" type=\"Text\" size=\"50\" maxlength=\"50\" />";
    }
    void enterInTheTypeBoxIsOk() {
        QFETCH(QString, typed);
        QFETCH(QString, inserted);
        ScriptedWindowPrompts p;
        InputControlDialog dlg;
        MemoryBuffer doc;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            InputControlDialog& f = input(d);
            f.typeBox()->lineEdit()->selectAll();
            QTest::keyClicks(f.typeBox()->lineEdit(), typed);
            // No button is clicked in this answer. Return in the type box alone has to accept the
            // dialog, otherwise d.result() would not make the insert call below return true.
            QTest::keyClick(f.typeBox()->lineEdit(), Qt::Key_Return);
            return d.result();
        });
        QVERIFY(insertInputControlFromDialog(doc, dlg, 19, false, true));
        QCOMPARE(doc.text(), inserted);
    }

    void cancelInsertsAndWarnsNothing() {
        ScriptedWindowPrompts p;
        InputControlDialog dlg;
        MemoryBuffer doc(QStringLiteral("abc"));
        doc.select(0, 2);
        p.dialogAnswers.enqueue([](QDialog& d) {
            // A type that brings up the HTML 5 warning when accepted, so that the silence after
            // Cancel means something.
            input(d).typeBox()->setCurrentIndex(6); // email
            input(d).cancelButton()->click();
            return d.result();
        });
        QVERIFY(!insertInputControlFromDialog(doc, dlg, 19, false, true));
        QCOMPARE(dlg.markup(), QString());
        QCOMPARE(doc.text(), QStringLiteral("abc"));
        QCOMPARE(doc.selLength(), 2);
        // The single entry is the dialog itself; a message box would make it two.
        QVERIFY(p.asked.size() == 1);
    }

    // A show by the window system, as after minimising, keeps what the user typed; only a show
    // the program asks for starts on the preset type.
    void windowSystemShowKeepsTheTypedFields() {
        ScriptedWindowPrompts p;
        InputControlDialog dlg;
        dlg.show();
        // The type goes in before the name, because a change of type rewrites the name field and
        // would overwrite "contact".
        dlg.typeBox()->setEditText(QStringLiteral("email"));
        dlg.nameEdit()->setText(QStringLiteral("contact"));
        QShowEvent again;
        QSpontaneKeyEvent::setSpontaneous(&again);
        qApp->notify(&dlg, &again); // as QTest delivers input: sendEvent would unmark it
        QCOMPARE(dlg.typeBox()->currentText(), QStringLiteral("email"));
        QCOMPARE(dlg.nameEdit()->text(), QStringLiteral("contact"));
        // The number belonging to the typed text has to survive too: 6 is email, not the preset
        // the dialog opened with.
        QCOMPARE(dlg.chosenType(), 6);
    }

    void imagePickerKeepsOnlyTheFileName() {
        ScriptedWindowPrompts p;
        InputControlDialog dlg;
        dlg.imageEdit()->setText(QStringLiteral("old.gif"));
        p.fileAnswers.enqueue(QStringLiteral("/home/u/site/img/go.png"));
        // An answer without a value stands for a cancelled file dialog. The answers are used in
        // order, so the first click gets the path and the second the cancel.
        p.fileAnswers.enqueue(std::nullopt);
        dlg.chooseImageButton()->click();
        QCOMPARE(dlg.imageEdit()->text(), QStringLiteral("go.png"));
        dlg.chooseImageButton()->click(); // cancelled: the name stays
        QCOMPARE(dlg.imageEdit()->text(), QStringLiteral("go.png"));
        QCOMPARE(p.asked.size(), 2);
        // Only the beginning is compared, which leaves further patterns at the end of the filter
        // open.
        QVERIFY(p.asked.first().request.filter.startsWith(
            QStringLiteral("Pictures(*.gif,*.jpg,*.png,*.bmp ...) (*.gif *jpg *.jpeg *.png *.bmp")));
    }

    void inputHintsAndCaptionsByLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        // The order has to match the way the test collects: seven tool tips, from the name label
        // to the image label, then the image label's own text, the cancel button and the window
        // title.
        QTest::newRow("German") << 0
                                << QStringList{"Name des Feldes",
                                               "Grösse",
                                               "Maximale Anzahl Zeichen",
                                               "Typ des Feldes",
                                               "Wert",
                                               "OnClick Ereignis definieren",
                                               "Bild für Schaltfläche verwenden (optional)",
                                               "Grafik Schaltfläche",
                                               "Abbrechen",
                                               "Eingabefeld"};
        QTest::newRow("English") << 1
                                 << QStringList{"Name attribute",
                                                "Size",
                                                "Max length(number of characters)",
                                                "Type attribute",
                                                "Value",
                                                "Define OnClick event",
                                                "Use button image (optional)",
                                                "Button graphics",
                                                "Cancel",
                                                "Input"};
    }
    void inputHintsAndCaptionsByLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        ScriptedWindowPrompts p;
        setUiLanguage(language);
        InputControlDialog dlg;
        MemoryBuffer doc;
        QStringList seen;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            InputControlDialog& f = input(d);
            for (QLabel* l : {f.nameLabel(), f.sizeLabel(), f.maxLengthLabel(), f.typeLabel(), f.valueLabel(),
                              f.onClickLabel(), f.imageLabel()})
                seen << l->toolTip();
            // Takes out the marker of the keyboard shortcut, so the comparison covers the wording
            // and not which letter is underlined.
            seen << f.imageLabel()->text().remove(u'&') << f.cancelButton()->text() << f.windowTitle();
            return int(QDialog::Rejected);
        });
        insertInputControlFromDialog(doc, dlg, 0, true, false);
        QCOMPARE(seen, texts);

        QList<int> topics;
        connect(&dlg, &InputControlDialog::helpRequested, this, [&](int t) { topics << t; });
        dlg.show();
        QTest::keyClick(dlg.valueEdit(), Qt::Key_F1);
        QCOMPARE(topics, QList<int>{150});
    }

    // --- through the main window ---

    void formCommands_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("menu") << "Form1";
        QTest::newRow("toolbar") << "ToolButtonForm";
    }
    void formCommands() {
        QFETCH(QString, control);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        w->buffer().setText(QStringLiteral("<body>\r\n</body>"));
        // "<body>" has six characters and the line end two, so 8 is the start of the second line,
        // right before "</body>".
        w->buffer().setSelStart(8);
        p.dialogAnswers.enqueue([](QDialog& d) {
            FormDialog& f = formDialogOf(d);
            // The window has to hand its language on to the dialog. init has emptied the data
            // folder, so start-up finds no stored choice and English is expected.
            if (f.language() != 1) return -1;
            f.actionEdit()->setText(QStringLiteral("/send"));
            f.okButton()->click();
            return d.result();
        });
        QVERIFY(w->action(control)->isEnabled());
        QVERIFY(w->runCommand(control));
        QCOMPARE(w->buffer().text(), QStringLiteral("<body>\r\n") + kDefaultForm + QStringLiteral("</body>"));
    }

    void inputCommandsPreselect_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("inserted");
        // One call of arg fills all three places, since QString::arg replaces each occurrence of
        // the lowest numbered marker.
        const QString line =
            QStringLiteral("<br>Enter %1:<br><input name=\"%1\" type=\"%1\" size=\"50\" maxlength=\"50\" />");
        // The button commands ask for the picture kind, hence a button element with an image
        // inside rather than an input element. The image source stays empty because no picture was
        // chosen.
        const QString button =
            QStringLiteral("<br><button name=\"button\" type=\"button\" value=\"Default text\" "
                           "onclick=\"alert('Use JavaScript');\">"
                           "\r\n<img src=\"\"  alt=\"Default text\"><br>\r\n</button><br>");
        const QString radio = QStringLiteral(
            "<br><input name=\"radio\" type=\"radio\" value=\"Default text\" />Default text<br>");
        const QString check = QStringLiteral(
            "<br><input name=\"checkbox\" type=\"checkbox\" value=\"Default text\" />Default text<br>");
        const QString area = QStringLiteral("<br><textarea name=\"textarea\" cols=\"50\" rows=\"50\" "
                                            "wrap=\"hard\">Default text</textarea><br>");
        QTest::newRow("text line") << "ToolButtonInput"
                                   << "text" << line.arg("text");
        QTest::newRow("password") << "ToolButtonPassword"
                                  << "password"
                                  << "<br>Enter password:<br><input name=\"password\" type=\"password\" "
                                     "size=\"50\" maxlength=\"50\" />";
        QTest::newRow("upload")
            << "ToolButtonUpload"
            << "file"
            << "<br>File:<br><input name=\"file\" type=\"file\" size=\"50\" value=\"\" />";
        QTest::newRow("hidden") << "ToolButtonHidden"
                                << "hidden"
                                << "<br><input name=\"hidden\" type=\"hidden\" value=\"Default text\" />";
        // Inputbox1 opens on the last command's type. The row before ran "hidden" in a window of
        // its own, so expecting "text" here also shows that this memory does not pass from one
        // window to the next.
        QTest::newRow("inputbox starts on text") << "Inputbox1"
                                                 << "text" << line.arg("text");
        QTest::newRow("button menu") << "Button1"
                                     << "button" << button;
        QTest::newRow("button toolbar") << "ToolButtonButton"
                                        << "button" << button;
        QTest::newRow("radio menu") << "Radiobutton1"
                                    << "radio" << radio;
        QTest::newRow("radio toolbar") << "ToolButtonRadio"
                                       << "radio" << radio;
        QTest::newRow("check box menu") << "CheckBox1"
                                        << "checkbox" << check;
        QTest::newRow("check box toolbar") << "ToolButtonCheck"
                                           << "checkbox" << check;
        QTest::newRow("text area menu") << "Textarea1"
                                        << "textarea" << area;
        QTest::newRow("text area toolbar") << "ToolButtonArea"
                                           << "textarea" << area;
    }
    void inputCommandsPreselect() {
        QFETCH(QString, control);
        QFETCH(QString, type);
        QFETCH(QString, inserted);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        w->buffer().setText(QStringLiteral("ab"));
        w->buffer().select(1, 1);
        QString shown;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            // Read before OK, so it is the type the command preselected.
            shown = input(d).typeBox()->currentText();
            input(d).okButton()->click();
            return d.result();
        });
        QVERIFY(w->action(control)->isEnabled());
        QVERIFY(w->runCommand(control));
        QCOMPARE(shown, type);
        QCOMPARE(w->buffer().text(), QStringLiteral("a") + inserted + QStringLiteral("b"));
        // After the insertion nothing may stay selected, or the next key typed would replace it.
        QCOMPARE(w->buffer().selLength(), 0);
    }

    void commandsRememberTypeAndButtonKind() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        auto ok = [](QDialog& d) {
            input(d).okButton()->click();
            return d.result();
        };
        // The button command sets the picture-button kind; the radio command leaves it.
        p.dialogAnswers.enqueue(ok);
        QVERIFY(w->runCommand("Button1"));
        // Emptied between the commands, so that each check sees the markup of one command only.
        w->buffer().setText(QString());
        p.dialogAnswers.enqueue([](QDialog& d) {
            input(d).typeBox()->setCurrentIndex(0); // "button" by hand
            input(d).okButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand("Radiobutton1"));
        QVERIFY(w->buffer().text().startsWith(QStringLiteral("<br><button name=\"button\"")));
        // The Inputbox entry opens on the type of the last command, and clears the button kind.
        w->buffer().setText(QString());
        QString shown;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            shown = input(d).typeBox()->currentText();
            input(d).typeBox()->setCurrentIndex(0);
            input(d).okButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand("Inputbox1"));
        // It is "radio" although the dialog was accepted with "button" before: what is remembered
        // is the type the command asked for, not the one picked by hand.
        QCOMPARE(shown, QStringLiteral("radio"));
        // The same type "button" now gives a plain input element, where the run before gave a
        // button element. The only difference is the kind that Inputbox1 cleared.
        QCOMPARE(w->buffer().text(),
                 QStringLiteral("<br><input name=\"button\" type=\"button\" value=\"Default text\" "
                                "onclick=\"alert('Use JavaScript');\" />"));
    }

    void html5WarningOnlyAfterTheTextCommands_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("warning");
        const QString de = QStringLiteral(
            "Dieser input type erfordert HTML 5 und IE ab Version 10. Ändern Sie ggf. den Doctype");
        // All rows pick the same type by hand, so whether a warning comes depends on the command
        // alone. An empty text in the last column means that none is expected.
        QTest::newRow("text line, English") << "ToolButtonInput" << 1 << kHtml5En;
        QTest::newRow("password, German") << "ToolButtonPassword" << 0 << de;
        QTest::newRow("upload") << "ToolButtonUpload" << 1 << kHtml5En;
        QTest::newRow("hidden") << "ToolButtonHidden" << 1 << kHtml5En;
        QTest::newRow("inputbox") << "Inputbox1" << 1 << kHtml5En;
        QTest::newRow("radio: none") << "Radiobutton1" << 1 << "";
        QTest::newRow("check box: none") << "CheckBox1" << 1 << "";
        QTest::newRow("button: none") << "Button1" << 1 << "";
        QTest::newRow("text area: none") << "Textarea1" << 1 << "";
    }
    void html5WarningOnlyAfterTheTextCommands() {
        QFETCH(QString, control);
        QFETCH(int, language);
        QFETCH(QString, warning);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        setUiLanguage(language); // after start-up, which takes the language of the settings
        p.dialogAnswers.enqueue([&](QDialog& d) {
            input(d).typeBox()->setCurrentIndex(22); // url
            input(d).okButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand(control));
        // The same markup is expected for every row: the command decides about the warning, not
        // about what is inserted. The buffer of a fresh window is empty, so this is the whole
        // text.
        const QString markup = QStringLiteral(
            "<br>Enter url:<br><input name=\"url\" type=\"url\" size=\"50\" maxlength=\"50\" />");
        QCOMPARE(w->buffer().text(), markup);
        QCOMPARE(warnings(p), warning.isEmpty() ? QStringList{} : QStringList{warning});
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file has to be included after
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFormDialogs)
#include "tst_formdialogs.moc"
