// The link and object dialogs, offscreen, and the main-window commands that show them.
#include "dialogs/ui/LinkObjectWiringUi.h"
#include "dialogs/ui/ObjectDialog.h"
#include "dialogs/ui/LinkDialog.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Line break expected in finished markup. The parameter memo is compared with a bare \n instead,
// since QPlainTextEdit::toPlainText() returns that.
const QString crlf = QStringLiteral("\r\n");

// A cast to a reference throws std::bad_cast when another dialog turns up, so a mix-up can't go on
// with a null pointer. The same holds for object().
LinkDialog& link(QDialog& d) { return dynamic_cast<LinkDialog&>(d); }
ObjectDialog& object(QDialog& d) {
    return dynamic_cast<ObjectDialog&>(d);
}

// What a user's pick from a pick-only list does.
void pick(QComboBox* box, int index) {
    // Setting the index from code doesn't send activated(), which Qt keeps for the user's own
    // choice, so it is emitted by hand. It goes out even if that index was already current.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QString memo(const ObjectDialog& f) {
    return f.paramsEdit()->toPlainText();
}
} // namespace

// Most tests drive a dialog directly or through the insert functions with a MemoryBuffer; the last
// ones run the commands of a real main window, which gets the temporary directory. The dialogs are
// local to each test, so fields and markup kept between two shows matter only where a test shows
// the same dialog twice.
class TestLinkObjectDialogs : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // QtTest calls this before each test function and each data row. It brings English back after
    // linkCommandOfTheMainWindow has switched to German, and the English labels and messages
    // compared below depend on it.
    void init() { setUiLanguage(1); }

    // Link dialog.

    void selectedWebAddressBecomesAWebLink() {
        ScriptedWindowPrompts p;
        LinkDialog dlg;
        MemoryBuffer doc(QStringLiteral("see www.example.com now"));
        doc.select(4, 15);
        QString label, target;
        bool web = false;
        // The queued function plays the user while the dialog is open, and its return value is the
        // dialog's result. QVERIFY can't be used inside, as it returns without a value, so
        // findings go into captured variables and are checked afterwards.
        p.dialogAnswers.enqueue([&](QDialog& d) {
            LinkDialog& f = link(d);
            web = f.httpRadio()->isChecked() && f.addressEdit()->text() == QLatin1String("www.example.com") &&
                  f.descriptionEdit()->text() == QLatin1String("www.example.com");
            label = f.addressLabel()->text();
            target = f.targetBox()->currentText();
            f.okButton()->click();
            return d.result();
        });
        insertLinkFromDialog(doc, dlg);
        QVERIFY(web);
        QCOMPARE(label, QStringLiteral("Url"));
        QCOMPARE(target, QStringLiteral("_blank"));
        QCOMPARE(doc.text(),
                 QStringLiteral("see <a  href=\"http://www.example.com\" target=\"_blank\">www.example.com</a> now"));
        // The fields are empty again after the insertion, which is why their contents had to be
        // read while the dialog was open.
        QVERIFY(dlg.addressEdit()->text().isEmpty());
        QVERIFY(dlg.descriptionEdit()->text().isEmpty());
    }

    void selectedMailAddressBecomesAMailLink() {
        ScriptedWindowPrompts p;
        LinkDialog dlg;
        MemoryBuffer doc(QStringLiteral("mailto:ich@example.com"));
        // The selection already carries "mailto:", and the expected link has it just once.
        doc.select(0, doc.text().size());
        bool mailShown = false;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            LinkDialog& f = link(d);
            // A mail link has no target, so the box has to be both disabled and blank, and the
            // markup below has no target attribute.
            mailShown = f.mailtoRadio()->isChecked() && f.addressLabel()->text() == QLatin1String("Mail") &&
                        !f.targetBox()->isEnabled() && f.targetBox()->currentText().isEmpty();
            f.descriptionEdit()->setText(QStringLiteral("Schreiben Sie mir"));
            f.okButton()->click();
            return d.result();
        });
        insertLinkFromDialog(doc, dlg);
        QVERIFY(mailShown);
        QCOMPARE(doc.text(), QStringLiteral("<a href=\"mailto:ich@example.com\">Schreiben Sie mir</a>"));
    }

    void plainSelectionIsTheLinkText() {
        ScriptedWindowPrompts p;
        LinkDialog dlg;
        dlg.noneRadio()->setChecked(true); // the last kind; link type 0 brings the web kind back
        MemoryBuffer doc(QStringLiteral("Start"));
        doc.select(0, 5);
        p.dialogAnswers.enqueue([&](QDialog& d) {
            LinkDialog& f = link(d);
            // Returning -1 leaves before OK is clicked, so no link is built and the comparison of
            // the text below fails.
            if (!f.httpRadio()->isChecked() || !f.addressEdit()->text().isEmpty()) return -1;
            f.addressEdit()->setText(QStringLiteral("index.html"));
            f.titleEdit()->setText(QStringLiteral("Home"));
            f.okButton()->click();
            return d.result();
        });
        insertLinkFromDialog(doc, dlg);
        QCOMPARE(doc.text(), QStringLiteral("<a title=\"Home\" href=\"http://index.html\" target=\"_blank\">Start</a>"));
    }

    void anchorKindFillsAnExampleAndBuildsThePair() {
        ScriptedWindowPrompts p;
        LinkDialog dlg;
        MemoryBuffer doc;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            LinkDialog& f = link(d);
            // A target is chosen first to show that switching to the anchor kind drops it: the box
            // is disabled and the markup has no target.
            f.targetBox()->setCurrentText(QStringLiteral("_top"));
            f.anchorRadio()->click();
            if (f.addressLabel()->text() != QLatin1String("#") || f.targetBox()->isEnabled()) return -1;
            if (f.addressEdit()->text() != QLatin1String("Chapter1") ||
                f.titleEdit()->text() != QLatin1String("Go to Chapter1"))
                return -1;
            f.okButton()->click();
            return d.result();
        });
        insertLinkFromDialog(doc, dlg);
        // Nothing was typed, so address, title and both texts are the dialog's own examples. The
        // first line is the link, the second the place it jumps to, and each ends with a line
        // break.
        QCOMPARE(doc.text(), "<a title=\"Go to Chapter1\" href=\"#Chapter1\">This is an anchor:</a>" + crlf +
                                 "<a id=\"Chapter1\" name=\"Chapter1\">[place this link anywhere in your page]</a>" + crlf);
    }

    void externalAnchorAsksAndNoKeepsTheDialogOpen() {
        ScriptedWindowPrompts p;
        LinkDialog dlg;
        // The kind is set before show(), so the checks after it prove that showing the dialog
        // keeps the kind while emptying the title.
        dlg.setLinkKind(LinkKind::Anchor);
        // Answers are used up in this order: No for the first click on OK, Yes for the second.
        p.messageAnswers.enqueue(MsgAnswer::No);
        p.messageAnswers.enqueue(MsgAnswer::Yes);
        dlg.show();
        QVERIFY(dlg.anchorRadio()->isChecked());
        QVERIFY(dlg.titleEdit()->text().isEmpty()); // the show empties the example title
        dlg.addressEdit()->setText(QStringLiteral("#www.example.com"));
        dlg.descriptionEdit()->setText(QStringLiteral("Out"));
        dlg.okButton()->click();
        // After No, the dialog stays visible, has built nothing and keeps the typed address, so
        // the user can correct it or confirm at the next try.
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.markup().isEmpty());
        QCOMPARE(dlg.addressEdit()->text(), QStringLiteral("#www.example.com"));
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.at(0).kind, MsgKind::Confirmation);
        QCOMPARE(p.asked.at(0).buttons, MsgButtons::YesNo);
        QCOMPARE(p.asked.at(0).text, linkText(LinkText::ExternalAnchorQuestion, 1));

        dlg.okButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.markup(), "<a  href=\"#www.example.com\">Out</a>" + crlf +
                                    "<a id=\"www.example.com\" name=\"www.example.com\">[place this link anywhere in your page]</a>" +
                                    crlf);
    }

    void refusedInputStaysOpenThenCancelInsertsNothing() {
        ScriptedWindowPrompts p;
        LinkDialog dlg;
        MemoryBuffer doc(QStringLiteral("abc"));
        QStringList seen;
        bool openAfterRefusal = false;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            LinkDialog& f = link(d);
            // OK with nothing filled in reports both gaps in one go, the address first and then
            // the description.
            f.okButton()->click();
            // result() is 0 for a rejected dialog too, so it is isVisible() that tells a refusal
            // from a closed dialog.
            openAfterRefusal = f.isVisible() && f.result() == 0;
            seen = p.messages();
            // Text is typed before Cancel so that the empty fields checked at the end prove a
            // reset, and not just that nothing was entered.
            f.addressEdit()->setText(QStringLiteral("typed"));
            f.descriptionEdit()->setText(QStringLiteral("typed"));
            f.cancelButton()->click();
            return d.result();
        });
        insertLinkFromDialog(doc, dlg);
        QVERIFY(openAfterRefusal);
        QCOMPARE(seen, QStringList({"Enter a URL pls!", "Enter a description pls."}));
        QCOMPARE(doc.text(), QStringLiteral("abc"));
        // Comparing the text alone would miss an edit that puts the same text back; the modified
        // flag shows that the buffer wasn't touched.
        QVERIFY(!doc.isModified());
        QVERIFY(dlg.markup().isEmpty());
        QVERIFY(dlg.addressEdit()->text().isEmpty());
        QVERIFY(dlg.descriptionEdit()->text().isEmpty());
    }

    void closeBoxAfterAnEarlierLinkInsertsNothing() {
        ScriptedWindowPrompts p;
        LinkDialog dlg;
        MemoryBuffer doc(QStringLiteral("x"));
        doc.select(0, 1);
        p.dialogAnswers.enqueue([](QDialog& d) {
            link(d).addressEdit()->setText(QStringLiteral("a.html"));
            link(d).okButton()->click();
            return d.result();
        });
        insertLinkFromDialog(doc, dlg);
        const QString once = doc.text();
        QCOMPARE(once, QStringLiteral("<a  href=\"http://a.html\" target=\"_blank\">x</a>"));
        doc.setSelStart(0);
        // The same dialog object runs again and still knows the first link. Closing it has to
        // forget that markup, or the link would be inserted a second time.
        p.dialogAnswers.enqueue([](QDialog& d) {
            d.close();
            return d.result();
        });
        insertLinkFromDialog(doc, dlg);
        QVERIFY(dlg.markup().isEmpty());
        QCOMPARE(doc.text(), once);
    }

    void escapeAndCloseBoxForgetTheTypedAddress_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape key") << true;
        QTest::newRow("close box") << false;
    }
    // Escape and the close box leave the dialog without the Cancel button, so each has to clear
    // the fields too. The key is sent to the address field, where the focus would be, and has to
    // get through to the dialog.
    void escapeAndCloseBoxForgetTheTypedAddress() {
        QFETCH(bool, escape);
        ScriptedWindowPrompts p;
        LinkDialog dlg;
        MemoryBuffer doc(QStringLiteral("abc"));
        p.dialogAnswers.enqueue([&](QDialog& d) {
            link(d).addressEdit()->setText(QStringLiteral("stale.example"));
            link(d).descriptionEdit()->setText(QStringLiteral("Stale"));
            if (escape)
                QTest::keyClick(link(d).addressEdit(), Qt::Key_Escape);
            else
                d.close();
            return d.result();
        });
        insertLinkFromDialog(doc, dlg);
        QCOMPARE(doc.text(), QStringLiteral("abc"));
        QVERIFY(dlg.addressEdit()->text().isEmpty());
        QVERIFY(dlg.descriptionEdit()->text().isEmpty());
    }

    void noneKindClearsTheTargetButKeepsItUsable() {
        ScriptedWindowPrompts p;
        LinkDialog dlg;
        dlg.show();
        dlg.noneRadio()->click();
        QVERIFY(dlg.targetBox()->currentText().isEmpty());
        // Unlike the mail and anchor kinds, this one leaves the target box enabled, so a target
        // can still be chosen after the switch has blanked it.
        QVERIFY(dlg.targetBox()->isEnabled());
        QCOMPARE(dlg.addressLabel()->text(), QStringLiteral("Url"));
        dlg.targetBox()->setCurrentText(QStringLiteral("_parent"));
        dlg.addressEdit()->setText(QStringLiteral("a.html"));
        dlg.descriptionEdit()->setText(QStringLiteral("A"));
        dlg.okButton()->click();
        // The address goes in exactly as typed, with no protocol in front, and the target chosen
        // after the switch is kept.
        QCOMPARE(dlg.markup(), QStringLiteral("<a  href=\"a.html\" target=\"_parent\">A</a>"));
    }

    void linkTexts_data() {
        // Each row has to supply its values in the order of these columns and with the same types;
        // plain literals are stored as QString.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("anchorHint");
        QTest::newRow("German") << 0 << "HTML Link erstellen" << "Protokoll" << "Abbrechen"
                                << "Kapitel/Abschnitt der aktuellen Seite verlinken";
        QTest::newRow("English") << 1 << "Create link" << "Protocol" << "Cancel"
                                 << "Link to chapter of the current document";
    }
    void linkTexts() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, group);
        QFETCH(QString, cancel);
        QFETCH(QString, anchorHint);
        LinkDialog dlg;
        // The language is set on the dialog itself before it is shown, so the German row works
        // although init() has chosen English for the program.
        dlg.setLanguage(language);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), caption);
        QCOMPARE(dlg.kindBox()->title(), group);
        QCOMPARE(dlg.cancelButton()->text(), cancel);
        QCOMPARE(dlg.anchorRadio()->toolTip(), anchorHint);
        QVERIFY(dlg.okButton()->isDefault());
        // The spy has to exist before the key press, since it records just the signals sent after
        // its creation. F1 is pressed in a field and has to reach the dialog, which sends one
        // signal with the number 140.
        QSignalSpy help(&dlg, &LinkDialog::helpRequested);
        QTest::keyClick(dlg.addressEdit(), Qt::Key_F1);
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), 140);
    }

    // Object dialog.

    void showClearsAllButTheSizes() {
        ScriptedWindowPrompts p;
        ObjectDialog dlg;
        dlg.show();
        pick(dlg.kindBox(), 2); // Java renames the name label
        dlg.widthEdit()->setText(QStringLiteral("120"));
        dlg.borderEdit()->setText(QStringLiteral("1"));
        dlg.paramNameEdit()->setText(QStringLiteral("p"));
        // Builds markup first, so that the second show() has a result to clear as well as fields.
        dlg.okButton()->click();
        QVERIFY(!dlg.markup().isEmpty());
        dlg.show();
        // An index of -1 means that no entry is chosen, which is not the same as the first kind,
        // index 0.
        QCOMPARE(dlg.kindBox()->currentIndex(), -1);
        QCOMPARE(dlg.mimeTypeBox()->currentIndex(), -1);
        QVERIFY(dlg.markup().isEmpty());
        for (QLineEdit* e : {dlg.classEdit(), dlg.codeEdit(), dlg.nameEdit(), dlg.borderEdit(),
                             dlg.paramNameEdit(), dlg.paramValueEdit()})
            QVERIFY(e->text().isEmpty());
        QVERIFY(memo(dlg).isEmpty());
        QCOMPARE(dlg.mapEdit()->text(), QStringLiteral("#"));
        QVERIFY(!dlg.mapEdit()->isEnabled());
        // Width survives the second show() while border, typed just as well, is emptied. The class
        // label goes back to its first caption, but the name label doesn't.
        QCOMPARE(dlg.widthEdit()->text(), QStringLiteral("120"));
        QCOMPARE(dlg.classLabel()->text(), QStringLiteral("classid"));
        QCOMPARE(dlg.nameLabel()->text(), QStringLiteral("codetype")); // the last kind's caption stays
    }

    void kindFillsTheExampleAndOkBuildsIt() {
        ScriptedWindowPrompts p;
        ObjectDialog dlg;
        MemoryBuffer doc(QStringLiteral("Film"));
        doc.select(0, 4);
        p.dialogAnswers.enqueue([](QDialog& d) {
            ObjectDialog& f = object(d);
            // Picking kind 3 fills in the name, the class id and one parameter, so OK works
            // without any typing.
            pick(f.kindBox(), 3);
            f.okButton()->click();
            return d.result();
        });
        insertObjectFromDialog(doc, dlg);
        // The object goes in front of the selected word and doesn't replace it: "Film" is still
        // there after the last line break. A link, by contrast, takes the place of the selection.
        QCOMPARE(doc.text(), crlf +
                                 "<object name=\"Mediaplayer\" classid=\"CLSID:05589FA1-C356-11CE-BF01-00AA0055595A\" "
                                 "width=\"300\" height=\"300\">" +
                                 crlf + "<param name=\"filename\" value=\"MyVideo.mpg\">" + crlf + "</object>" + crlf + "Film");
    }

    void dataKindTakesMimeTypeAndImageMap() {
        ScriptedWindowPrompts p;
        ObjectDialog dlg;
        dlg.show();
        pick(dlg.kindBox(), 1);
        QVERIFY(dlg.mapEdit()->isEnabled());
        QCOMPARE(dlg.classLabel()->text(), QStringLiteral("data"));
        QCOMPARE(dlg.codeLabel()->text(), QStringLiteral("type"));
        // Looking the type up by name keeps the test independent of its position, provided the box
        // lists the types in the order of objectMimeTypes().
        pick(dlg.mimeTypeBox(), objectMimeTypes().indexOf(QStringLiteral("text/html")));
        QCOMPARE(dlg.codeEdit()->text(), QStringLiteral("text/html"));
        dlg.mapEdit()->setText(QStringLiteral("#nav"));
        dlg.okButton()->click();
        // The picked type replaces whatever the code field held, and the image map comes last
        // among the attributes, as usemap.
        QCOMPARE(dlg.markup(), crlf +
                                   "<object data=\"MyFile.txt\" type=\"text/html\" width=\"300\" "
                                   "height=\"300\" usemap=\"#nav\">" +
                                   crlf + "<param name=\"src\" value=\"MyFile.txt\">" + crlf + "</object>" +
                                   crlf);

        pick(dlg.kindBox(), 0); // Flash: the map field goes, a MIME type changes nothing
        QVERIFY(!dlg.mapEdit()->isEnabled());
        QCOMPARE(dlg.mapEdit()->text(), QStringLiteral("#"));
        // Both values are taken after the switch to kind 0 and before the MIME type is picked, so
        // any change would come from that pick. There is no show() in between, as it would reset
        // the map field by itself.
        const QString code = dlg.codeEdit()->text();
        const QString name = dlg.nameEdit()->text();
        pick(dlg.mimeTypeBox(), 0);
        QCOMPARE(dlg.codeEdit()->text(), code);
        QCOMPARE(dlg.nameEdit()->text(), name);
    }

    void javaUsesTheSizesTypedBeforeTheKind() {
        ScriptedWindowPrompts p;
        ObjectDialog dlg;
        dlg.show();
        dlg.widthEdit()->setText(QStringLiteral("400"));
        dlg.heightEdit()->setText(QStringLiteral("200"));
        pick(dlg.kindBox(), 2);
        // The applet text is put together at the moment the kind is picked, so it takes the 400
        // and 200 typed before and not the 300 seen in the other tests.
        QCOMPARE(memo(dlg), QStringLiteral("<applet code=\"myJava.class\" width=\"400\" height=\"200\" alt=\"Java-Applet\">\n</applet>"));
        pick(dlg.mimeTypeBox(), objectMimeTypes().indexOf(QStringLiteral("application/java")));
        // For this kind the MIME type lands in the name field, whose caption is then "codetype";
        // for the data kind it goes to the code field.
        QCOMPARE(dlg.nameEdit()->text(), QStringLiteral("application/java"));
    }

    void parametersAreAddedAndDeleted() {
        ScriptedWindowPrompts p;
        ObjectDialog dlg;
        dlg.show();
        pick(dlg.kindBox(), 3);
        dlg.paramNameEdit()->setText(QStringLiteral("autostart"));
        dlg.paramValueEdit()->setText(QStringLiteral("false"));
        dlg.addParamButton()->click();
        // The new parameter becomes a further line below the example that kind 3 put there, and
        // the example stays.
        QCOMPARE(memo(dlg), QStringLiteral("<param name=\"filename\" value=\"MyVideo.mpg\">\n"
                                           "<param name=\"autostart\" value=\"false\">"));
        dlg.okButton()->click();
        // The memo's \n has turned into \r\n, and the parameters stand directly before the closing
        // tag.
        QVERIFY(dlg.markup().contains("<param name=\"filename\" value=\"MyVideo.mpg\">" + crlf +
                                      "<param name=\"autostart\" value=\"false\">" + crlf + "</object>"));
        dlg.show();
        // Adding with empty name and value fields, then deleting, has to leave the memo empty
        // whatever the first click put there.
        dlg.addParamButton()->click();
        dlg.clearParamsButton()->click();
        QVERIFY(memo(dlg).isEmpty());
        dlg.okButton()->click();
        // With no kind, names or parameters, the sizes alone remain as attributes; they are the
        // one thing show() doesn't clear.
        QCOMPARE(dlg.markup(), crlf + "<object width=\"300\" height=\"300\">" + crlf + "</object>" + crlf);
    }

    void cancelInsertsNothing() {
        ScriptedWindowPrompts p;
        ObjectDialog dlg;
        MemoryBuffer doc(QStringLiteral("abc"));
        QString built;
        p.dialogAnswers.enqueue([&built](QDialog& d) {
            ObjectDialog& f = object(d);
            pick(f.kindBox(), 0);
            // Composing directly, without OK, proves that there was markup to insert. The empty
            // markup() and untouched text afterwards are then due to Cancel and not to an empty
            // form.
            built = f.composeMarkup();
            f.cancelButton()->click();
            return d.result();
        });
        insertObjectFromDialog(doc, dlg);
        QVERIFY(!built.isEmpty());
        QVERIFY(dlg.markup().isEmpty());
        QCOMPARE(doc.text(), QStringLiteral("abc"));
        QVERIFY(!doc.isModified());
    }

    void objectTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QString>("heightHint");
        QTest::addColumn<QString>("title");
        // Texts with umlauts are converted from UTF-8 explicitly; the plain ones can go in as
        // literals.
        QTest::newRow("German") << 0 << QString::fromUtf8("Objecttyp auswählen")
                                << QString::fromUtf8("Hinzufügen") << QString::fromUtf8("Löschen")
                                << QString::fromUtf8("Höhe") << "Objekt";
        QTest::newRow("English") << 1 << "Select object type"
                                 << "Add"
                                 << "Delete"
                                 << "Height"
                                 << "Object";
    }
    void objectTexts() {
        QFETCH(int, language);
        QFETCH(QString, select);
        QFETCH(QString, add);
        QFETCH(QString, remove);
        QFETCH(QString, heightHint);
        QFETCH(QString, title);
        ObjectDialog dlg;
        dlg.setLanguage(language);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), title);
        QCOMPARE(dlg.kindLabel()->text(), select);
        QCOMPARE(dlg.addParamButton()->text(), add);
        QCOMPARE(dlg.clearParamsButton()->text(), remove);
        QCOMPARE(dlg.heightLabel()->toolTip(), heightHint);
        // The caption of Cancel has no column of its own and is chosen by the language number, 0
        // being German.
        QCOMPARE(dlg.cancelButton()->text(),
                 language == 0 ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
        QSignalSpy help(&dlg, &ObjectDialog::helpRequested);
        // F1 is pressed in the multi-line memo, which handles many keys itself, and still has to
        // arrive at the dialog. The number sent is the same 140 as for the link dialog.
        QTest::keyClick(dlg.paramsEdit(), Qt::Key_F1);
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), 140);
    }

    // Through the main window.

    void linkCommandOfTheMainWindow_data() {
        QTest::addColumn<QString>("control");
        // The menu entry and the toolbar button are separate actions, and both have to lead to the
        // same dialog and the same result.
        QTest::newRow("menu") << "Link1";
        QTest::newRow("toolbar") << "ToolButtonLink";
    }
    void linkCommandOfTheMainWindow() {
        QFETCH(QString, control);
        ScriptedWindowPrompts p;
        auto window = makeTestWindow(dir.path());
        MainWindow& w = *window;
        QVERIFY(w.action(control)->isEnabled());
        QCOMPARE(w.action(QStringLiteral("Link1"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+L")));
        w.buffer().setText(QStringLiteral("<p>ich@example.com</p>"));
        w.buffer().select(3, 15);
        int language = -1;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            language = link(d).language();
            link(d).okButton()->click();
            return d.result();
        });
        // The language changes after the window has been built, so the dialog has to take it when
        // the command runs; a value remembered from the start would still be 1.
        setUiLanguage(0);
        QVERIFY(w.runCommand(control));
        QCOMPARE(language, 0);
        // Prompts are recorded in the order they appear, and a dialog is listed under its name, so
        // this shows that the link dialog came up last.
        QCOMPARE(p.asked.last().text, QStringLiteral("LinkDialog"));
        // OK was clicked with nothing typed: the dialog recognised the mail address in the
        // selection and used it as both target and text.
        QCOMPARE(w.buffer().text(), QStringLiteral("<p><a href=\"mailto:ich@example.com\">ich@example.com</a></p>"));
    }

    void objectCommandOfTheMainWindow() {
        ScriptedWindowPrompts p;
        auto window = makeTestWindow(dir.path());
        MainWindow& w = *window;
        w.buffer().setText(QStringLiteral("<body>Text</body>"));
        // "<body>" is 6 characters long, so 4 characters from there select "Text".
        w.buffer().select(6, 4);
        p.dialogAnswers.enqueue([](QDialog& d) {
            // No kind has been picked, so the class field keeps its first meaning and comes out as
            // the classid attribute, with the default sizes beside it.
            object(d).classEdit()->setText(QStringLiteral("clip.mp4"));
            object(d).okButton()->click();
            return d.result();
        });
        QVERIFY(w.runCommand(QStringLiteral("Object1")));
        QCOMPARE(w.buffer().text(), "<body>" + crlf + "<object classid=\"clip.mp4\" width=\"300\" height=\"300\">" + crlf +
                                        "</object>" + crlf + "Text</body>");
        // Inserting through the command has to mark the document as changed, the counterpart to
        // cancelInsertsNothing, where the flag stays off.
        QVERIFY(w.buffer().isModified());
    }
};

// Creates the application object the widgets need and runs all the private slots; the moc output
// has to follow because the class is declared in this .cpp.
QTEST_MAIN(TestLinkObjectDialogs)
#include "tst_linkobjectdialogs.moc"
