// The main window's markup, search, special-character, document-type and text-window commands,
// run the way a user runs them: through their menu entries, toolbar buttons and keys, on the
// real editor control, in both languages.
#include "app/EditorCommands.h"
#include "commands/ui/DocumentTypeDialog.h"
#include "commands/ui/SearchDialogs.h"
#include "commands/ui/SpecialCharactersDialog.h"
#include "dialogs/ui/ImageDialog.h"
#include "dialogs/ui/LinkDialog.h"
#include "shell/ui/CommandTable.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"
#include "sitetools/ui/TextWindow.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedWindowPrompts.h"
#include "tables/ui/InsertPlaceDialog.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// A page with something for every command to work on: a document type, a table around the
// selection, a form, umlauts and a hyphenated word.
const QString undoPage = QString::fromUtf8(
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"  "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n<title>Seite</title>\r\n</head>\r\n"
    "<body>\r\n<p style=\"color:red\">Grüße, Bei-spiel <b>fett</b></p>\r\n"
    "<table border=\"1\">\r\n<tr><td>eins</td><td>zwei</td></tr>\r\n"
    "<tr><td>drei</td><td>vier</td></tr>\r\n</table>\r\n"
    "<form action=\"x\"><input type=\"text\" name=\"a\"></form>\r\n</body>\r\n</html>\r\n");

// Answers whichever dialog a command shows as a user who takes what it offers and presses
// OK; the document type becomes HTML 4.01 Transitional, a new row or cell goes behind, a link
// goes to www.example.org and a picture is named bild.png.
int acceptDialog(QDialog& d) {
    // Each cast picks out one kind of dialog and fills in what it needs before OK is pressed
    // further down. A dialog of another kind passes through unchanged and just has its OK button
    // clicked.
    if (auto* t = qobject_cast<DocumentTypeDialog*>(&d)) {
        t->documentButtons()->button(0)->click();
        t->variantButtons()->button(0)->click();
    } else if (auto* s = qobject_cast<SpecialCharactersDialog*>(&d)) {
        s->characterButtons().at(5)->click();
    } else if (auto* l = qobject_cast<LinkDialog*>(&d)) {
        l->addressEdit()->setText(QStringLiteral("www.example.org"));
    } else if (auto* i = qobject_cast<ImageDialog*>(&d)) {
        i->fileNameEdit()->setText(QStringLiteral("bild.png"));
    }
    // This dialog is answered by the button itself, so its result is returned without looking for
    // an OK button.
    if (auto* p = qobject_cast<InsertPlaceDialog*>(&d)) {
        p->behindButton()->click();
        return d.result();
    }
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        // The button is found by its caption without the ampersand and in lower case, so "&OK" and
        // "Ok" both match. text() returns a copy, so removing the ampersand does not touch the
        // button.
        if (b->text().remove(QLatin1Char('&')).toLower() == QLatin1String("ok")) {
            b->click();
            break;
        }
    }
    // The click has already closed the dialog and set its result. A dialog without an OK button
    // was never closed and gives 0, which is Rejected.
    return d.result();
}

const QString crlf = QStringLiteral("\r\n");

// Builds the select element the commands insert. The name goes into the name attribute and twice
// into the script, so both must agree; the size is "3" for the list box and "1" for the drop-down
// list. Both values are filled in by one arg() call, so a percent sign in the first is not taken
// for a place mark.
QString fixedSelect(const QString& name, const QString& size) {
    return QStringLiteral(
               "<select name=\"%1\" size=\"%2\" onchange=\"alert(this.form.%1.options[this.form.%1."
               "selectedIndex].value)\">\r\n"
               "<option value=\"Option1\">This is Caption1</option>\r\n"
               "<option value=\"Option2\">This is Caption2</option>\r\n"
               "<option value=\"Option3\">This is Caption3</option>\r\n"
               "</select>\r\n")
        .arg(name, size);
}

// The snippet begins with a blank of its own. Inserted after "x " it therefore leaves two blanks
// before the break, which the expected texts below spell out.
const QString hrSnippet = QStringLiteral(" <br /><hr style=\"width:300px; color:gray; background-color:gray; "
                                         "height:2px; text-align:center; border:1px\" />");
// Two empty lines lie between the comment marks, with the line ends written as CR LF like the rest
// of the markup.
const QString scriptSnippet =
    QStringLiteral("<script type=\"text/javascript\">\r\n<!--\r\n\r\n\r\n-->\r\n</script>");
// Made from the lines "a" and "b": only the last item has a blank before its closing tag. The text
// is the expected result of making a list and also the input of the row that removes one.
const QString bulletList = QStringLiteral("<ul type=\"disc\">\r\n<li>a</li>\r\n<li>b </li>\r\n</ul>");

} // namespace

// Runs commands on a real MainWindow and checks the text, selection and prompts they leave behind.
// init() builds a new window with the program's full command set for every test and every data
// row, and cleanup() takes it down and sets the language back to English. Tests put a page in with
// setDocument(), queue answers in m_prompts, and then trigger an action or send keys after
// focusEditor(). Answers must be queued before the trigger, since the command asks while it runs.
// The language is process-wide, so a switch takes setUiLanguage() followed by applyUiLanguage() on
// the window.
class TestCommandWiring : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared before the window so that it is destroyed after it, the same order cleanup() keeps.
    std::unique_ptr<ScriptedWindowPrompts> m_prompts;
    std::unique_ptr<MainWindow> m_window;

    // This and buf() follow m_window without a check, so they may be used only between init() and
    // cleanup().
    MainWindow& w() { return *m_window; }
    ScintillaBuffer& buf() { return m_window->buffer(); }

    // Start and length count characters of the new text, so the text goes in first. A line end
    // counts as two: the whole of "a\r\nb" is 4 long.
    void setDocument(const QString& text, int start, int length) {
        buf().setText(text);
        buf().select(start, length);
    }

    // Makes the window the active one with the focus in the editor, as a user working in it.
    bool focusEditor() {
        w().show();
        w().activateWindow();
        // Focus can only be given reliably once the window is active, so that is waited for first,
        // then up to two seconds for the focus itself. Callers wrap the result in QVERIFY, because
        // keys sent without the focus would prove nothing.
        if (!QTest::qWaitForWindowActive(&w())) return false;
        w().editorWidget()->setFocus();
        return QTest::qWaitFor([this] { return w().editorWidget()->hasFocus(); }, 2000);
    }

    // Entry n of the "Set Bookmark..." (first) or "Goto Bookmark..." (second) sub-menu of the
    // editor's context menu, found by its place rather than its name.
    QAction* bookmarkEntry(const char* subMenu, int n) {
        // Counts only the entries that have a sub-menu and takes the first or the second of them.
        // Any name other than "Bookmark1" means the second.
        const int which = qstrcmp(subMenu, "Bookmark1") == 0 ? 0 : 1;
        int seen = 0;
        for (QAction* a : w().editorContextMenu()->actions()) {
            if (!a->menu()) continue;
            if (seen++ != which) continue;
            const QList<QAction*> entries = a->menu()->actions();
            // Anything but ten entries gives null, so one entry that is found proves the sub-menu
            // is complete.
            return entries.size() == 10 ? entries.at(n) : nullptr;
        }
        return nullptr;
    }

    // Keys go to whatever holds the focus, as they would from a keyboard; the editor is the
    // fallback when nothing has it.
    QWidget* keyTarget() {
        QWidget* f = QApplication::focusWidget();
        return f ? f : w().editorWidget();
    }

private slots:
    void initTestCase() {
        // The icons live in the widget library, as the program itself loads them.
        Q_INIT_RESOURCE(icons);
    }

    void init() {
        QVERIFY(m_dir.isValid());
        // The prompts have to be in place before the window exists, since starting up may already
        // ask something.
        m_prompts = std::make_unique<ScriptedWindowPrompts>();
        MainWindow::Options o;
        o.dataFolder = m_dir.filePath(QStringLiteral("data"));
        o.programFolder = m_dir.path();
        o.realPrompts = false;
        o.commands = &editorCommands();
        m_window = std::make_unique<MainWindow>(o);
        w().startUp();
        // The data folder is the same for all tests, so this also notices a settings file left
        // behind by an earlier one.
        QCOMPARE(uiLanguage(), 1); // no settings file: English
        // Drops whatever was recorded while starting up, so that a test sees only its own
        // messages.
        m_prompts->clear();
    }

    void cleanup() {
        // The window goes first, while the prompts it may still use are there.
        m_window.reset();
        m_prompts.reset();
        setUiLanguage(1);
    }

    // Every entry, button and key of the commands below, with its text before and after.
    void commandsRewriteTheDocument_data() {
        // The columns are the action's name, the page before, the selection as start and length,
        // and the page after. Rows are named after their control, with a short remark where one
        // control has several.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");

        const QString ab = QStringLiteral("x ab y");
        // In "x ab y" the selection 2, 2 is "ab". For BoldButton the expected text is "x " + "<b>"
        // + "ab" + " </b>" + " y". The blank before the closing tag belongs to the tag text given
        // here; the headings and the comment have a closing text of their own without it or with
        // their own blank.
        auto wrapRow = [&](const char* control, const QString& open, const QString& close) {
            QTest::newRow(control) << QString::fromLatin1(control) << ab << 2 << 2
                                   << QStringLiteral("x ") + open + QStringLiteral("ab") + close +
                                          QStringLiteral(" y");
        };
        wrapRow("BoldButton", "<b>", " </b>");
        wrapRow("bold1", "<b>", " </b>");
        wrapRow("ItalicButton", "<i>", " </i>");
        wrapRow("italic1", "<i>", " </i>");
        wrapRow("UnderlineButton", "<u>", " </u>");
        wrapRow("underline1", "<u>", " </u>");
        wrapRow("ToolButton7", "<strike>", " </strike>");
        wrapRow("ToolButtonSup", "<sup>", " </sup>");
        wrapRow("Sup1", "<sup>", " </sup>");
        wrapRow("ToolButtonSub", "<sub>", " </sub>");
        wrapRow("Sub1", "<sub>", " </sub>");
        wrapRow("h11", "<h1>", "</h1>");
        wrapRow("h21", "<h2>", "</h2>");
        wrapRow("h31", "<h3>", "</h3>");
        wrapRow("h41", "<h4>", "</h4>");
        wrapRow("h51", "<h5>", "</h5>");
        wrapRow("h61", "<h6>", "</h6>");
        wrapRow("Kommentar1", "<!-- ", " -->");
        wrapRow("ToolButtonIndent", "<p style=\"text-align:left; margin-left:50px\">", " </p>");
        wrapRow("LeftAlign", "<div align=\"left\">", " </div>");
        wrapRow("CenterAlign", "<div align=\"center\">", " </div>");
        wrapRow("ButtonJustify", "<div align=\"justify\">", " </div>");
        wrapRow("RightAlign", "<div align=\"right\">", " </div>");
        // The selection is three blanks and the line end, 5 characters from position 1. The tags
        // are put in before it with one blank between them, and the selected blanks and the line
        // end stay.
        QTest::newRow("bold of blanks only") << QStringLiteral("BoldButton") << QStringLiteral("x   \r\ny")
                                             << 1 << 5 << QStringLiteral("x<b> </b>   \r\ny");

        // The break goes in before the selection and leaves "ab" in place. The two blanks are the
        // one after x and the one the command writes itself.
        QTest::newRow("Linebreak1") << QStringLiteral("Linebreak1") << ab << 2 << 2
                                    << QStringLiteral("x  <br />ab y");
        QTest::newRow("ToolButtonMulti")
            << QStringLiteral("ToolButtonMulti") << ab << 2 << 2 << QStringLiteral("x  <br />ab y");
        QTest::newRow("Horizontalline1") << QStringLiteral("Horizontalline1") << ab << 2 << 2
                                         << QStringLiteral("x ") + hrSnippet + QStringLiteral("ab y");
        QTest::newRow("ToolButtonLine") << QStringLiteral("ToolButtonLine") << ab << 2 << 2
                                        << QStringLiteral("x ") + hrSnippet + QStringLiteral("ab y");
        // Unlike the break and the line, the script block replaces the selection, so "ab" is gone
        // from the expected text.
        QTest::newRow("Script1") << QStringLiteral("Script1") << ab << 2 << 2
                                 << QStringLiteral("x ") + scriptSnippet + QStringLiteral(" y");

        // Two lines, selected whole; each becomes an item of the list.
        const QString lines = QStringLiteral("a\r\nb");
        QTest::newRow("BulletsButton") << QStringLiteral("BulletsButton") << lines << 0 << 4 << bulletList;
        QTest::newRow("bulletlist1") << QStringLiteral("bulletlist1") << lines << 0 << 4 << bulletList;
        QTest::newRow("ToolButton4") << QStringLiteral("ToolButton4") << lines << 0 << 4
                                     << QStringLiteral(
                                            "<ol type=\"1\">\r\n<li>a</li>\r\n<li>b </li>\r\n</ol>");
        QTest::newRow("OrderedList1")
            << QStringLiteral("OrderedList1") << lines << 0 << 4
            << QStringLiteral("<ol type=\"1\">\r\n<li>a</li>\r\n<li>b </li>\r\n</ol>");
        // The numbered-list command also takes away a bulleted list. The line breaks inside the
        // list stay, so a break is left before "a" and after "b".
        QTest::newRow("OrderedList1 removes a list")
            << QStringLiteral("OrderedList1") << bulletList << 0 << int(bulletList.size())
            << QStringLiteral("\r\na\r\nb\r\n");
        // With nothing selected the command writes a list with one empty item at the caret,
        // between x and y.
        QTest::newRow("empty bulleted list")
            << QStringLiteral("bulletlist1") << QStringLiteral("xy") << 1 << 0
            << QStringLiteral("x<ul type=\"disc\">\r\n<li></li>\r\n</ul>y");

        // The list box is inserted before the selected "ab", which stays.
        QTest::newRow("ToolButtonList")
            << QStringLiteral("ToolButtonList") << ab << 2 << 2
            << QStringLiteral("x ") + fixedSelect(QStringLiteral("Selectbox1"), "3") + QStringLiteral("ab y");
        QTest::newRow("Selectbox1") << QStringLiteral("Selectbox1") << ab << 2 << 2
                                    << QStringLiteral("x ") + fixedSelect(QStringLiteral("Selectbox1"), "3") +
                                           QStringLiteral("ab y");
        QTest::newRow("ToolButtonDropdown")
            << QStringLiteral("ToolButtonDropdown") << ab << 2 << 2
            << QStringLiteral("x ") + fixedSelect(QStringLiteral("Dropbox1"), "1") + QStringLiteral("ab y");
        QTest::newRow("Dropdownlist1")
            << QStringLiteral("Dropdownlist1") << ab << 2 << 2
            << QStringLiteral("x ") + fixedSelect(QStringLiteral("Dropbox1"), "1") + QStringLiteral("ab y");

        // Position 22 is the opening bracket of the b tag: x is 0 and the p tag fills 1 to 21.
        // From there the command removes both opening tags and the closing b tag and leaves one
        // blank after x, while the closing p tag stays.
        const QString styled = QStringLiteral("x<p style=\"color:red\"><b>Hallo</b> Welt</p>");
        QTest::newRow("RemoveFormat1")
            << QStringLiteral("RemoveFormat1") << styled << 22 << 0 << QStringLiteral("x Hallo Welt</p>");
        QTest::newRow("ToolButtonRemoveF")
            << QStringLiteral("ToolButtonRemoveF") << styled << 22 << 0 << QStringLiteral("x Hallo Welt</p>");
        // Nothing is selected, yet the whole page is converted, both lines of it, to named
        // entities.
        QTest::newRow("Replace3") << QStringLiteral("Replace3") << QString::fromUtf8("Grüße © € ®\r\nÄÖÜ äöü")
                                  << 0 << 0
                                  << QStringLiteral("Gr&uuml;&szlig;e &copy; &euro; &reg;\r\n"
                                                    "&Auml;&Ouml;&Uuml; &auml;&ouml;&uuml;");
        // The selection is "äbc". Only its first letter is turned into a code, 228 for ä, and that
        // code takes the place of all three letters.
        QTest::newRow("MakeEntitie1") << QStringLiteral("MakeEntitie1") << QString::fromUtf8("-äbc-") << 1
                                      << 3 << QStringLiteral("-&#228;-");
        // The breaks before and inside the script element stay, because joining script lines could
        // change what they mean. The one after its closing tag goes, and the blanks around the
        // last break shrink to one, giving "b c".
        QTest::newRow("NoLineFeed1") << QStringLiteral("NoLineFeed1")
                                     << QStringLiteral("a\r\n<script>\r\nx=1;\r\n</script>\r\nb  \r\n c") << 0
                                     << 0 << QStringLiteral("a\r\n<script>\r\nx=1;\r\n</script>b c");
        // A break is put after each tag, the closing one included, and none after plain text.
        QTest::newRow("InsertLineFeeds1") << QStringLiteral("InsertLineFeeds1") << QStringLiteral("<p>x</p>y")
                                          << 0 << 0 << QStringLiteral("<p>\r\nx</p>\r\ny");
        // Only "Bei-spiel" loses its hyphen. Words that are written with one, such as "Know-how"
        // and "A-Z", have to survive.
        QTest::newRow("RemoveHyphenation1")
            << QStringLiteral("RemoveHyphenation1")
            << QStringLiteral("<body><p>Bei-spiel, Know-how, state-of-the-art, A-Z</p>") << 0 << 0
            << QStringLiteral("<body><p>Beispiel, Know-how, state-of-the-art, A-Z</p>");
        // The selection is the first three characters, and the Ä in it stays as it is: the change
        // of case covers A to Z only. The next row shows the same for ä in the other direction.
        QTest::newRow("UppertoLower1") << QStringLiteral("UppertoLower1") << QString::fromUtf8("AbÄ XY") << 0
                                       << 3 << QString::fromUtf8("abÄ XY");
        QTest::newRow("LowertoUpper1") << QStringLiteral("LowertoUpper1") << QString::fromUtf8("abä xy") << 0
                                       << 3 << QString::fromUtf8("ABä xy");
        // Each selected line becomes a quoted string, joined to the next by a plus sign before the
        // line break, with a semicolon after the last.
        QTest::newRow("MakeStringVariable1")
            << QStringLiteral("MakeStringVariable1") << QStringLiteral("ab\r\ncd") << 0 << 6
            << QStringLiteral("'ab'+\r\n'cd';");
    }

    void commandsRewriteTheDocument() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, expected);
        QAction* a = w().action(control);
        QVERIFY2(a, qPrintable(control));
        // Triggering a disabled action does nothing, so without this check a missing binding would
        // show up only as an unchanged page.
        QVERIFY2(a->isEnabled(), qPrintable(control + QStringLiteral(" is disabled")));
        setDocument(text, start, length);
        a->trigger();
        QCOMPARE(buf().text(), expected);
        QVERIFY(buf().isModified());
    }

    void messagesOfTheTransformationsFollowTheLanguage() {
        // The text has two divided words. The first run joins both and reports 2 in English; the
        // second, after the switch to German, finds none left and reports 0. The last command has
        // no selection and answers with message 38.
        setDocument(QStringLiteral("<body>Bei-spiel und Wort-trennung"), 0, 0);
        w().action(QStringLiteral("RemoveHyphenation1"))->trigger();
        setUiLanguage(0);
        w().applyUiLanguage();
        w().action(QStringLiteral("RemoveHyphenation1"))->trigger();
        w().action(QStringLiteral("MakeEntitie1"))->trigger(); // nothing selected
        QCOMPARE(m_prompts->messages(),
                 QStringList({QStringLiteral("2 x hyphenation deleted."),
                              QStringLiteral("0 x Silbentrennung gelöscht"), uiMessage(38)}));
        QCOMPARE(uiMessage(38),
                 QStringLiteral("Bitte einen Buchstaben markieren, dessen HTMLcode Sie erhalten wollen!"));
    }

    void fontAndColourCommandsUseTheirDialogs() {
        setDocument(QStringLiteral("x ab y"), 2, 2);
        FontChoice arial;
        arial.family = QStringLiteral("Arial");
        arial.pointSize = 12;
        arial.color = 0;
        // The font dialog takes this answer from the queue. Colour 0 is written as #000000, and
        // the points go out as "12pt".
        m_prompts->fontAnswers.enqueue(arial);
        w().action(QStringLiteral("ToolButtonFont"))->trigger();
        QCOMPARE(buf().text(),
                 QStringLiteral("x <span style=\" font-family:Arial; font-size:12pt; color:#000000;\">ab "
                                "</span> y"));
        setDocument(QStringLiteral("x ab y"), 2, 2);
        // No answer is queued this time, which counts as Cancel, so the page has to stay as it
        // was.
        w().action(QStringLiteral("Font3"))->trigger(); // cancelled
        QCOMPARE(buf().text(), QStringLiteral("x ab y"));

        // The selection is "#ff8000" without the semicolon. The dialog starts with that colour,
        // its bytes in reverse order, so FF for red becomes the lowest byte: 0x0080FF.
        setDocument(QStringLiteral("c=#ff8000;"), 2, 7);
        m_prompts->colorAnswers.enqueue(std::nullopt);
        w().action(QStringLiteral("ToolButtonColor"))->trigger();
        QCOMPARE(m_prompts->asked.last().what, QStringLiteral("color"));
        QCOMPARE(m_prompts->asked.last().text, QString::number(0x0080FF)); // preset: red in the low byte
        QCOMPARE(buf().text(), QStringLiteral("c=#ff8000;"));
        // The way back: 0x0080FF has FF in the low byte, 80 in the middle and 00 on top, and is
        // written as red, green, blue in capitals, #FF8000.
        m_prompts->colorAnswers.enqueue(0x0080FF);
        w().action(QStringLiteral("Color1"))->trigger();
        QCOMPARE(buf().text(), QStringLiteral("c=#FF8000;"));
    }

    void checkStyleButtonsNeverStayPressed() {
        for (const char* name : {"BoldButton", "ItalicButton", "UnderlineButton", "ToolButton7"}) {
            setDocument(QStringLiteral("ab"), 0, 2);
            // The real toolbar button is clicked rather than the action triggered, because a
            // checkable button changes its pressed state on a click.
            auto* button = qobject_cast<QToolButton*>(
                w().standardToolBar()->widgetForAction(w().action(QLatin1String(name))));
            QVERIFY(button);
            button->click();
            QVERIFY2(buf().text().startsWith(QLatin1Char('<')), name);
            QVERIFY2(!button->isChecked(), name);
            QVERIFY2(!w().action(QStringLiteral("UnderlineButton"))->isChecked(), name);
        }
        // Shows that the checks above mean something: an action that cannot be checked would never
        // look pressed.
        QVERIFY(w().action(QStringLiteral("BoldButton"))->isCheckable());
    }

    void everyBoundEntryIsEnabled() {
        const QStringList controls = {"BoldButton",
                                      "bold1",
                                      "ItalicButton",
                                      "italic1",
                                      "UnderlineButton",
                                      "underline1",
                                      "ToolButton7",
                                      "ToolButtonSup",
                                      "Sup1",
                                      "ToolButtonSub",
                                      "Sub1",
                                      "h11",
                                      "h61",
                                      "Kommentar1",
                                      "ToolButtonIndent",
                                      "Linebreak1",
                                      "ToolButtonMulti",
                                      "Horizontalline1",
                                      "ToolButtonLine",
                                      "Script1",
                                      "BulletsButton",
                                      "bulletlist1",
                                      "ToolButton4",
                                      "OrderedList1",
                                      "LeftAlign",
                                      "CenterAlign",
                                      "ButtonJustify",
                                      "RightAlign",
                                      "ToolButtonFont",
                                      "Font3",
                                      "ToolButtonColor",
                                      "Color1",
                                      "ToolButtonList",
                                      "Selectbox1",
                                      "ToolButtonDropdown",
                                      "Dropdownlist1",
                                      "RemoveFormat1",
                                      "ToolButtonRemoveF",
                                      "Replace3",
                                      "MakeEntitie1",
                                      "NoLineFeed1",
                                      "InsertLineFeeds1",
                                      "RemoveHyphenation1",
                                      "UppertoLower1",
                                      "LowertoUpper1",
                                      "MakeStringVariable1",
                                      "FilterText1",
                                      "Find1",
                                      "Suchen1",
                                      "ToolButtonFind",
                                      "Findnext1",
                                      "Weitersuchen1",
                                      "Replace1",
                                      "Ersetzen1",
                                      "GoToLine1",
                                      "DeleteBookmark1",
                                      "Bookmark1",
                                      "GotoBookmark1",
                                      "Sonderzeichen1",
                                      "Doctype1",
                                      "Startsimpletexteditor1"};
        // Existence is tested before the state, so a name the window does not know is reported
        // instead of being followed as a null pointer.
        for (const QString& c : controls) {
            QAction* a = w().action(c);
            QVERIFY2(a, qPrintable(c));
            QVERIFY2(a->isEnabled(), qPrintable(c));
        }
        for (int n = 0; n < 10; ++n) {
            // The && looks at the entry first and asks for its state only when there is one.
            QVERIFY(bookmarkEntry("Bookmark1", n) && bookmarkEntry("Bookmark1", n)->isEnabled());
            QVERIFY(bookmarkEntry("GotoBookmark1", n) && bookmarkEntry("GotoBookmark1", n)->isEnabled());
        }
        // A name that is no row of the table runs nothing.
        QVERIFY(!w().runCommand(QStringLiteral("NoSuchControl")));
    }

    void findDialogAndFindAgain() {
        setDocument(QStringLiteral("ab ab"), 0, 0);
        w().action(QStringLiteral("ToolButtonFind"))->trigger();
        auto* find = w().findChild<FindDialog*>();
        QVERIFY(find);
        QVERIFY(find->isVisible());
        // Opening the dialog leaves the position at 1 although the caret was put at 0. The first
        // search must still find the match at 0.
        QCOMPARE(buf().selStart(), 1);
        QCOMPARE(find->windowTitle(), QStringLiteral("Find"));
        find->findEdit()->setText(QStringLiteral("ab"));
        find->findNextButton()->click();
        QCOMPARE(buf().selStart(), 0); // nothing selected: from the beginning
        QCOMPARE(buf().selLength(), 2);
        // Matches lie at 0 and 3. The search goes on from the last match, so it moves from 0 to 3
        // and then round to 0 again.
        w().action(QStringLiteral("Findnext1"))->trigger();
        QCOMPARE(buf().selStart(), 3);
        w().action(QStringLiteral("Weitersuchen1"))->trigger();
        QCOMPARE(buf().selStart(), 0); // past the end: again from the beginning
        buf().setSelStart(4);          // find again does not look at the caret
        w().action(QStringLiteral("Findnext1"))->trigger();
        QCOMPARE(buf().selStart(), 3);
        find->hide();

        setUiLanguage(0);
        w().applyUiLanguage();
        // The dialog opened before is used again, so the pointer stays good and its texts have to
        // change with the language.
        w().action(QStringLiteral("Find1"))->trigger();
        QCOMPARE(find->windowTitle(), QStringLiteral("Suchen"));
        QCOMPARE(find->findNextButton()->text(), QStringLiteral("&Weitersuchen"));
        find->findEdit()->setText(QStringLiteral("zz"));
        find->findNextButton()->click();
        QCOMPARE(m_prompts->messages().last(), QStringLiteral("Suchbegriff nicht gefunden."));
        QCOMPARE(buf().selStart(), 1);
        find->hide();
    }

    void replaceDialog() {
        setDocument(QStringLiteral("Aa xa"), 0, 0);
        // Cleared so that the check after opening the dialog shows who set the mark.
        buf().setModified(false);
        w().action(QStringLiteral("Ersetzen1"))->trigger();
        auto* rep = w().findChild<ReplaceDialog*>();
        QVERIFY(rep);
        QVERIFY(rep->isVisible());
        QVERIFY(buf().isModified()); // marked when the dialog opens
        QCOMPARE(rep->windowTitle(), QStringLiteral("Replace"));
        QVERIFY(rep->replaceEdit()->text().isEmpty());
        rep->findEdit()->setText(QStringLiteral("a"));
        rep->replaceEdit()->setText(QStringLiteral("b"));
        // The search ignores case: "a" finds the capital A at 0. Replacing it gives "ba xa", which
        // leaves two matches for Replace All.
        rep->findNextButton()->click();
        QCOMPARE(buf().selStart(), 0);
        QCOMPARE(buf().selLength(), 1);
        rep->replaceButton()->click();
        QCOMPARE(buf().text(), QStringLiteral("ba xa"));
        rep->replaceAllButton()->click();
        QCOMPARE(buf().text(), QStringLiteral("bb xb"));
        QCOMPARE(m_prompts->messages().last(), QStringLiteral("2 matches replaced."));
        rep->hide();

        setUiLanguage(0);
        w().applyUiLanguage();
        w().action(QStringLiteral("Replace1"))->trigger();
        QCOMPARE(rep->windowTitle(), QStringLiteral("Ersetzen"));
        QCOMPARE(rep->replaceAllButton()->text(), QStringLiteral("&Alle ersetzen"));
        // The capital B matches the three small letters of "bb xb", so the count in the message is
        // 3.
        rep->findEdit()->setText(QStringLiteral("B"));
        rep->replaceEdit()->setText(QStringLiteral("c"));
        rep->replaceAllButton()->click();
        QCOMPARE(buf().text(), QStringLiteral("cc xc"));
        QCOMPARE(m_prompts->messages().last(), QStringLiteral("3 Treffer ersetzt."));
        rep->hide();
    }

    void goToLineAndBookmarks() {
        setDocument(QStringLiteral("one\r\ntwo\r\nthree\r\nfour"), 0, 0);
        // The answer is queued before the command runs, because the question is asked and answered
        // during trigger().
        m_prompts->inputAnswers.enqueue(QStringLiteral("3"));
        w().action(QStringLiteral("GoToLine1"))->trigger();
        QCOMPARE(m_prompts->asked.last().caption, QStringLiteral("GoTo"));
        QCOMPARE(m_prompts->asked.last().text, QStringLiteral("Enter line number:"));
        QCOMPARE(buf().caretLine(), 3);
        QCOMPARE(buf().caretColumn(), 1);
        // Text that is not a number brings a message instead of a jump.
        m_prompts->inputAnswers.enqueue(QStringLiteral("x"));
        w().action(QStringLiteral("GoToLine1"))->trigger();
        QCOMPARE(m_prompts->messages().last(), QStringLiteral("Invalid input!"));

        // Every number of both sub-menus: set on its own line, then jumped to from elsewhere.
        setDocument(QStringLiteral("0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nend"), 0, 0);
        // One look at the last entry is enough for the loops below, as bookmarkEntry() gives null
        // unless all ten are there.
        QVERIFY(bookmarkEntry("Bookmark1", 9) && bookmarkEntry("GotoBookmark1", 9));
        for (int n = 0; n < 10; ++n) {
            // Bookmark n goes on line n + 1, a different line for each number, so a mix-up of two
            // numbers would show.
            buf().setCaret(n + 1, 1);
            bookmarkEntry("Bookmark1", n)->trigger();
        }
        int line = 0, column = 0;
        for (int n = 0; n < 10; ++n) {
            QVERIFY(buf().bookmark(n, line, column));
            QCOMPARE(line, n + 1);
            // The caret goes to the last line before each jump, otherwise a jump that did nothing
            // could pass.
            buf().setCaret(11, 2);
            bookmarkEntry("GotoBookmark1", n)->trigger();
            QCOMPARE(buf().caretLine(), n + 1);
        }
        w().action(QStringLiteral("DeleteBookmark1"))->trigger();
        for (int n = 0; n < 10; ++n)
            QVERIFY(!buf().bookmark(n, line, column));
        buf().setCaret(2, 2);
        bookmarkEntry("GotoBookmark1", 5)->trigger(); // not set: the caret stays
        QCOMPARE(buf().caretLine(), 2);

        // A gutter click toggles a bookmark on the clicked line, taking the lowest free number.
        bookmarkEntry("Bookmark1", 0)->trigger();
        emit buf().gutterClicked(4);
        QVERIFY(buf().bookmark(1, line, column));
        QCOMPARE(line, 4);
        emit buf().gutterClicked(4);
        QVERIFY(!buf().bookmark(1, line, column));
        QVERIFY(buf().bookmark(0, line, column));
    }

    void specialCharacterDialog() {
        setDocument(QStringLiteral("x ab y"), 2, 2);
        // The function is handed the dialog the command shows and plays the user. The cast relies
        // on this command showing no other kind of dialog. With a wrong title nothing is clicked,
        // and the comparison of the text below fails.
        m_prompts->dialogAnswers.enqueue([](QDialog& d) {
            auto& s = static_cast<SpecialCharactersDialog&>(d);
            if (s.windowTitle() != QStringLiteral("Special character")) return int(QDialog::Rejected);
            s.characterButtons().at(5)->click(); // ü
            s.okButton()->click();
            return s.result();
        });
        w().action(QStringLiteral("Sonderzeichen1"))->trigger();
        // The entity goes in before the selected text and does not replace it.
        QCOMPARE(buf().text(), QStringLiteral("x &uuml;ab y"));

        setUiLanguage(0);
        w().applyUiLanguage();
        setDocument(QStringLiteral("x"), 1, 0);
        m_prompts->dialogAnswers.enqueue([](QDialog& d) {
            auto& s = static_cast<SpecialCharactersDialog&>(d);
            if (s.windowTitle() != QStringLiteral("Sonderzeichen") ||
                s.closeButton()->text() != QStringLiteral("Schliessen"))
                return int(QDialog::Accepted);
            s.characterEdit()->setPlainText(QString::fromUtf8("ç"));
            s.characterEdit()->selectAll();
            // This button writes the numeric code of the selected character, 231 for ç. The dialog
            // is then left with Close, not OK, and the code must be in the page all the same.
            s.keyCodeButton()->click();
            s.closeButton()->click();
            return s.result();
        });
        w().action(QStringLiteral("Sonderzeichen1"))->trigger();
        QCOMPARE(buf().text(), QStringLiteral("x&#231;"));
    }

    void documentTypeDialog() {
        const QString page =
            QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"  "
                           "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n"
                           "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n</head>\r\n</html>");
        setDocument(page, 0, 0);
        m_prompts->dialogAnswers.enqueue([](QDialog& d) {
            auto& t = static_cast<DocumentTypeDialog&>(d);
            // The change reaches further than the first line: the old document type and the xmlns
            // attribute go, and the head tag is written anew with a meta line and an empty line
            // behind it.
            t.documentButtons()->buttons().at(2)->click(); // HTML 5
            t.okButton()->click();
            return t.result();
        });
        w().action(QStringLiteral("Doctype1"))->trigger();
        QCOMPARE(buf().text(),
                 QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<HEAD>\r\n<meta http-equiv=\"X-UA-Compatible\" "
                                "content=\"IE=edge\">\r\n\r\n</head>\r\n</html>"));
        // The queue is empty again, so the dialog is refused and the page must keep the HTML 5
        // form.
        w().action(QStringLiteral("Doctype1"))->trigger(); // cancelled: nothing changes
        QVERIFY(buf().text().startsWith(QStringLiteral("<!DOCTYPE html>\r\n<html>")));
        QCOMPARE(m_prompts->asked.last().text, QStringLiteral("DocumentTypeDialog"));
    }

    void plainTextWindow() {
        w().action(QStringLiteral("Startsimpletexteditor1"))->trigger();
        auto* text = w().findChild<TextWindow*>();
        QVERIFY(text);
        QVERIFY(text->isVisible());
        QCOMPARE(text->language(), 1);
        QCOMPARE(text->openButton()->toolTip(), QStringLiteral("Open file"));
        setUiLanguage(0);
        w().applyUiLanguage();
        // The window is still open from the first call. The same object is brought forward again
        // and its hints must change to German, so the pointer from above stays in use.
        w().action(QStringLiteral("Startsimpletexteditor1"))->trigger(); // still open
        QCOMPARE(text->openButton()->toolTip(), QStringLiteral("Datei öffen"));
        text->hide();
        setUiLanguage(1);
        w().applyUiLanguage();
        w().action(QStringLiteral("Startsimpletexteditor1"))->trigger();
        QCOMPARE(text->openButton()->toolTip(), QStringLiteral("Open file"));
        text->hide();

        setUiLanguage(0);
        w().applyUiLanguage();
        // The sample has a title, a run of three blanks and two paragraphs. Filtering keeps only
        // the body's text, shrinks the blanks to one and puts a single line break between the
        // paragraphs.
        setDocument(QStringLiteral("<html><head><title>T</title></head><body><p>Hallo   "
                                   "Welt</p>\r\n\r\n<p>zwei</p></body></html>"),
                    0, 0);
        w().action(QStringLiteral("FilterText1"))->trigger();
        QVERIFY(text->isVisible());
        QCOMPARE(text->language(), 0);
        QCOMPARE(text->openButton()->toolTip(), QStringLiteral("Datei öffen"));
        QCOMPARE(text->text(), QStringLiteral("Hallo Welt\nzwei"));
        QCOMPARE(buf().text().left(6), QStringLiteral("<html>")); // the document itself is untouched
        text->hide();
    }

    // The window's keys reach it while the editor has the focus: the editor control's own
    // bindings of the same keys are gone.
    void shortcutsReachTheWindowFromTheEditor_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected"); // empty: only that the entry ran
        // All rows start from "AB CD" with "AB" selected. For Ctrl+U that gives "ab CD", as only
        // the selection is changed.
        QTest::newRow("Ctrl+U") << "Ctrl+U"
                                << "UppertoLower1"
                                << "ab CD";
        QTest::newRow("Ctrl+L") << "Ctrl+L"
                                << "LowertoUpper1"
                                << "AB CD";
        QTest::newRow("Ctrl+Alt+B") << "Ctrl+Alt+B"
                                    << "bold1"
                                    << "<b>AB </b> CD";
        QTest::newRow("Ctrl+Alt+I") << "Ctrl+Alt+I"
                                    << "italic1"
                                    << "<i>AB </i> CD";
        QTest::newRow("Ctrl+Alt+U") << "Ctrl+Alt+U"
                                    << "underline1"
                                    << "<u>AB </u> CD";
        QTest::newRow("Ctrl+Alt+P") << "Ctrl+Alt+P"
                                    << "Sup1"
                                    << "<sup>AB </sup> CD";
        QTest::newRow("Ctrl+Alt+S") << "Ctrl+Alt+S"
                                    << "Sub1"
                                    << "<sub>AB </sub> CD";
        QTest::newRow("Ctrl+Alt+N") << "Ctrl+Alt+N"
                                    << "bulletlist1"
                                    << "<ul type=\"disc\">\r\n<li>AB </li>\r\n</ul> CD";
        QTest::newRow("Ctrl+Alt+O") << "Ctrl+Alt+O"
                                    << "OrderedList1"
                                    << "<ol type=\"1\">\r\n<li>AB </li>\r\n</ol> CD";
        QTest::newRow("Ctrl+Alt+K") << "Ctrl+Alt+K"
                                    << "Linebreak1"
                                    << " <br />AB CD";
        QTest::newRow("Ctrl+Alt+H") << "Ctrl+Alt+H"
                                    << "Horizontalline1" << hrSnippet + QStringLiteral("AB CD");
        QTest::newRow("Ctrl+Alt+C") << "Ctrl+Alt+C"
                                    << "Script1" << scriptSnippet + QStringLiteral(" CD");
        QTest::newRow("Ctrl+Alt+F") << "Ctrl+Alt+F"
                                    << "Font3"
                                    << "";
        QTest::newRow("Ctrl+Alt+T") << "Ctrl+Alt+T"
                                    << "Doctype1"
                                    << "";
        QTest::newRow("Ctrl+G") << "Ctrl+G"
                                << "GoToLine1"
                                << "";
        QTest::newRow("F3") << "F3"
                            << "Findnext1"
                            << "";
        QTest::newRow("Ctrl+F") << "Ctrl+F"
                                << "Find1"
                                << "";
        QTest::newRow("Ctrl+R") << "Ctrl+R"
                                << "Replace1"
                                << "";
        QTest::newRow("F6") << "F6"
                            << "Startsimpletexteditor1"
                            << "";
    }

    void shortcutsReachTheWindowFromTheEditor() {
        QFETCH(QString, keys);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        QAction* a = w().action(control);
        QVERIFY(a);
        // Checked first, so that a wrong key assignment is told apart from a key press that did
        // not arrive.
        QCOMPARE(a->shortcut(), QKeySequence(keys, QKeySequence::PortableText));
        // The focus is needed before the key is sent, and the text is set after it so that the
        // selection is fresh.
        QVERIFY(focusEditor());
        setDocument(QStringLiteral("AB CD"), 0, 2);
        QSignalSpy ran(a, &QAction::triggered);
        QTest::keySequence(keyTarget(), QKeySequence(keys, QKeySequence::PortableText));
        // Exactly one run is wanted. Two actions sharing the same keys would make the shortcut
        // ambiguous, and Qt then triggers neither, which gives 0 here.
        QCOMPARE(ran.count(), 1);
        if (!expected.isEmpty()) QCOMPARE(buf().text(), expected);
        // Some of these keys open a window that stays, such as Find or the text editor. It is
        // hidden so that it cannot keep the focus from the next row.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &w()) top->hide();
    }

    void bookmarkEntriesReadTheirNumber() {
        for (const char* sub : {"Bookmark1", "GotoBookmark1"}) {
            for (int n = 0; n < 10; ++n) {
                // The entry is looked up again for each check, so the test does not depend on the
                // same action object surviving a language switch.
                QVERIFY(bookmarkEntry(sub, n));
                QCOMPARE(bookmarkEntry(sub, n)->text(), QStringLiteral("Bookmark %1").arg(n));
                setUiLanguage(0);
                w().applyUiLanguage();
                QCOMPARE(bookmarkEntry(sub, n)->text(), QStringLiteral("Lesezeichen %1").arg(n));
                setUiLanguage(1);
                w().applyUiLanguage();
            }
        }
    }

    // A page opened from disk, worked on with keys and menu entries, and saved: the file holds
    // exactly the markup the commands wrote, in the file's own encoding and line ends.
    void commandsOnAnOpenedFileSaveByteForByte() {
        const QString path = m_dir.filePath(QStringLiteral("page.html"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file has single LF line ends and one byte each for ü and ß. The literal is split
            // after the second byte because the "e" that follows would be read as part of the hex
            // escape.
            f.write("<html>\n<body>\nGr\xFC\xDF"
                    "e Welt\nzwei\n</body>\n</html>\n");
        }
        QVERIFY(w().openFile(path));
        QVERIFY(focusEditor());
        // "Welt" on line 3, selected from the keyboard's point of view: the commands see a selection.
        const int wordAt = int(buf().text().indexOf(QStringLiteral("Welt")));
        buf().select(wordAt, 4);
        QTest::keySequence(keyTarget(), QKeySequence(QStringLiteral("Ctrl+Alt+B")));
        // Each command shifts the text behind it, so positions are searched anew before every step
        // instead of being worked out once.
        buf().select(int(buf().text().indexOf(QStringLiteral("zwei"))), 4);
        QTest::keySequence(keyTarget(), QKeySequence(QStringLiteral("Ctrl+L")));
        w().action(QStringLiteral("Replace3"))->trigger();
        // The word is looked for in capitals because Ctrl+L has changed it by now. Nothing is
        // selected, so the break goes in right before it.
        buf().select(int(buf().text().indexOf(QStringLiteral("ZWEI"))), 0);
        w().action(QStringLiteral("Linebreak1"))->trigger();
        QVERIFY(buf().isModified());
        w().action(QStringLiteral("FileSaveItem"))->trigger();
        QVERIFY(!buf().isModified());
        QFile f(path);
        // The result is read from disk, not from the buffer, so the line ends and the encoding of
        // the saved file are part of the comparison.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(
            f.readAll(),
            QByteArray("<html>\n<body>\nGr&uuml;&szlig;e <b>Welt </b>\n <br />ZWEI\n</body>\n</html>\n"));
    }

    // Every entry of the table that changes the text, run on a page opened from a file, is
    // taken back whole by one Undo. A command that opens a new document starts a new history.
    void everyTextChangeIsOneUndoStep() {
        // Program starts are recorded by this object while the loop runs through commands that may
        // ask for them.
        RecordingLauncher launcher;
        // Answers the choice of a browser with none, so that no menu opens and waits for a click.
        w().browserChoice = [](QMenu&) { return nullptr; };
        const QString path = m_dir.filePath(QStringLiteral("undo.html"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(undoPage.toUtf8());
        }
        QVERIFY(w().openFile(path));
        // New documents start a history of their own; Exit would end the test's window.
        const QStringList notHere = {"FileNewItem",  "ToolButton1", "FileOpenItem", "OpenButton",
                                     "ButtonReload", "Frameset1",   "FileExitItem"};
        // Entries that must change this page; without them the check below proves little.
        const QStringList mustChange = {"Doctype1",
                                        "BoldButton",
                                        "Table1",
                                        "ToolButtonInsTable",
                                        "InsertRow1",
                                        "ToolButtonInsTD",
                                        "ToolButtonDelRow",
                                        "ToolButtonDelTD",
                                        "ToolButtonDelTable",
                                        "Replace3",
                                        "RemoveHyphenation1",
                                        "RemoveFormat1",
                                        "NoLineFeed1",
                                        "InsertLineFeeds1",
                                        "Sonderzeichen1",
                                        "Font2",
                                        "ToolButtonFont",
                                        "ToolButtonEditb",
                                        "EditPasteItem",
                                        "EditCutItem",
                                        "Paragraph1",
                                        "UppertoLower1",
                                        "Mergecells1",
                                        "ToolButtonMerge",
                                        "Link1",
                                        "ToolButtonLink",
                                        "Image1",
                                        "ToolButtonImage"};
        // Names are collected instead of stopping at the first, so one run reports every command
        // that fails.
        QStringList changed, notOneStep;
        for (const CommandRow& row : commandTable()) {
            const QString name = QString::fromLatin1(row.name());
            QAction* a = w().action(name);
            QVERIFY2(a, qPrintable(name));
            // Entries a user cannot run are left out: hidden and disabled ones, and those that
            // only open a sub-menu.
            if (!a->isVisible() || !a->isEnabled() || a->menu() || notHere.contains(name)) continue;
            // The Undo entries are the tool of this check and cannot be its subject; right after
            // the reset they would have nothing to take back.
            if (name == QLatin1String("EditUndoItem") || name == QLatin1String("Rckgngig1")) continue;
            // Set anew for every command, since Cut and Copy overwrite the clipboard and Paste
            // needs something to insert.
            QApplication::clipboard()->setText(QStringLiteral("<i>geklebt</i>"));
            buf().setText(undoPage);
            // The reset has to follow setText(), so that the history starts with undoPage and the
            // one Undo below can reach nothing older.
            buf().resetUndo();
            // The formatting remover works on the tag at the caret, the others on a word in a cell;
            // the case command on a word with a capital, the merge on the cells of a row.
            if (name == QLatin1String("RemoveFormat1") || name == QLatin1String("ToolButtonRemoveF")) {
                buf().select(int(undoPage.indexOf(QStringLiteral("<b>fett"))), 0);
            } else if (name == QLatin1String("UppertoLower1")) {
                buf().select(int(undoPage.indexOf(QStringLiteral("Grüße"))), 5);
            } else if (name == QLatin1String("Mergecells1") || name == QLatin1String("ToolButtonMerge")) {
                // The selection runs from the cell "eins" up to, but not including, the end tag of
                // its row, which covers both cells.
                const int cells = int(undoPage.indexOf(QStringLiteral("<td>eins")));
                buf().select(cells, int(undoPage.indexOf(QStringLiteral("</tr>"), cells)) - cells);
            } else {
                buf().select(int(undoPage.indexOf(QStringLiteral("eins"))), 4);
            }
            // Yes to the question before a deletion, and to any question after it.
            for (int i = 0; i < 3; ++i)
                m_prompts->messageAnswers.enqueue(MsgAnswer::Yes);
            // More answers are queued than many commands ask for, so that a second dialog or
            // question does not end in a cancel.
            for (int i = 0; i < 4; ++i)
                m_prompts->dialogAnswers.enqueue(acceptDialog);
            FontChoice arial;
            arial.family = QStringLiteral("Arial");
            arial.pointSize = 12;
            arial.color = 0;
            m_prompts->fontAnswers.enqueue(arial);
            m_prompts->colorAnswers.enqueue(0x0080FF);
            a->trigger();
            // Answers that were not used must go, or the next command would be given them in place
            // of its own.
            m_prompts->dialogAnswers.clear();
            m_prompts->messageAnswers.clear();
            m_prompts->fontAnswers.clear();
            m_prompts->colorAnswers.clear();
            // A window left open by this command could take the focus or cover the next one.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != &w() && top->isVisible()) top->hide();
            // A command that left the page alone has no step to undo, so it is neither counted as
            // changed nor checked.
            if (buf().text() == undoPage) continue;
            changed << name;
            // Undo runs once only. A command that made its change in two steps would leave the
            // page half restored and is noted by name.
            w().action(QStringLiteral("EditUndoItem"))->trigger();
            if (buf().text() != undoPage) notOneStep << name;
        }
        QVERIFY2(notOneStep.isEmpty(), qPrintable(notOneStep.join(QStringLiteral(", "))));
        // The settings dialog's OK wrote a settings file; the next test starts without one.
        QFile::remove(w().settingsFile());
        // Without this, a command that silently did nothing would pass, because an unchanged page
        // skips the Undo check.
        for (const QString& name : std::as_const(mustChange))
            QVERIFY2(changed.contains(name), qPrintable(name + QStringLiteral(" left the page as it was")));
    }

    // Captions of menu entries and hints of buttons, German and English.
    void captionsAndHintsInBothLanguages_data() {
        QTest::addColumn<QString>("control");
        // True compares the tooltip of a toolbar button, false the caption of a menu entry.
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        // The comparison is exact, so the blanks at the end of the German caption are part of the
        // text.
        QTest::newRow("Find1") << "Find1" << false << QStringLiteral("Suchen...                ")
                               << QStringLiteral("Find...");
        QTest::newRow("Findnext1") << "Findnext1" << false << "Weitersuchen"
                                   << "Find next";
        QTest::newRow("Replace1") << "Replace1" << false << "Ersetzen..."
                                  << "Replace...";
        QTest::newRow("GoToLine1") << "GoToLine1" << false << "Gehe zu Zeile..."
                                   << "Goto line...";
        QTest::newRow("NoLineFeed1") << "NoLineFeed1" << false << QStringLiteral("Zeilenumbrüche entfernen")
                                     << "Remove LF";
        QTest::newRow("UppertoLower1") << "UppertoLower1" << false
                                       << QStringLiteral("Groß- zu Kleinschreibung") << "Upper- to lowercase";
        QTest::newRow("RemoveFormat1") << "RemoveFormat1" << false << "Schriftformatierung entfernen"
                                       << "Remove font formatting";
        QTest::newRow("Replace3") << "Replace3" << false << "Ersetze Umlaute"
                                  << "Replace special chars";
        QTest::newRow("MakeStringVariable1")
            << "MakeStringVariable1" << false << "Erstelle Javascript String Variable"
            << "Create Javascript string variable";
        QTest::newRow("Kommentar1") << "Kommentar1" << false << "Kommentar"
                                    << "Comment";
        QTest::newRow("Sonderzeichen1") << "Sonderzeichen1" << false << "Sonderzeichen"
                                        << "Special character";
        QTest::newRow("FilterText1") << "FilterText1" << false << "Text filtern"
                                     << "Filter Text";
        QTest::newRow("h31") << "h31" << false << "h3"
                             << "h3";
        QTest::newRow("bold1") << "bold1" << false << "Fett"
                               << "Bold";
        QTest::newRow("Startsimpletexteditor1") << "Startsimpletexteditor1" << false << "Texteditor starten"
                                                << "Basic editor";
        QTest::newRow("Suchen1") << "Suchen1" << false << "Suchen"
                                 << "Find";
        QTest::newRow("Ersetzen1") << "Ersetzen1" << false << "Ersetzen"
                                   << "Replace";
        QTest::newRow("DeleteBookmark1")
            << "DeleteBookmark1" << false << QStringLiteral("Alle Lesezeichen löschen") << "Delete Bookmarks";
        QTest::newRow("Bookmark1") << "Bookmark1" << false << "Lesezeichen setzen..."
                                   << "Set Bookmark...";
        QTest::newRow("GotoBookmark1") << "GotoBookmark1" << false << "Gehe zu Lesezeichen..."
                                       << "Goto Bookmark...";
        QTest::newRow("BoldButton") << "BoldButton" << true << "Schrift fett setzen (Bold)"
                                    << "Bold";
        QTest::newRow("ToolButton7") << "ToolButton7" << true << "Schrift durchgestrichen"
                                     << "Strike through";
        QTest::newRow("ToolButton4") << "ToolButton4" << true << "Nummerierte Liste"
                                     << "Ordered list";
        QTest::newRow("ButtonJustify") << "ButtonJustify" << true << "Blocksatz"
                                       << "Align justify";
        QTest::newRow("ToolButtonIndent")
            << "ToolButtonIndent" << true << QStringLiteral("Einrücken") << "Indent";
        QTest::newRow("ToolButtonMulti") << "ToolButtonMulti" << true << "Zeilenumbruch (BR) einfügen"
                                         << "Insert line feed <BR>";
        QTest::newRow("ToolButtonSup") << "ToolButtonSup" << true << "Hochgestellt"
                                       << "Superscriptt";
        QTest::newRow("ToolButtonColor") << "ToolButtonColor" << true << "HTML Farbcode definieren"
                                         << "Define HTML color code";
        QTest::newRow("ToolButtonRemoveF") << "ToolButtonRemoveF" << true << "Textformatierung entfernen"
                                           << "Remove all font formatting";
        QTest::newRow("ToolButtonFont")
            << "ToolButtonFont" << true << QStringLiteral("Schriftattribute auswählen")
            << "Select font attributes";
        QTest::newRow("ToolButtonList")
            << "ToolButtonList" << true << QStringLiteral("Auswahlliste einfügen") << "Insert selectbox";
        QTest::newRow("ToolButtonDropdown")
            << "ToolButtonDropdown" << true << QStringLiteral("Aufklappliste einfügen")
            << "Insert drop down list";
        QTest::newRow("ToolButtonFind") << "ToolButtonFind" << true << "Suchen"
                                        << "Find";
    }

    void captionsAndHintsInBothLanguages() {
        QFETCH(QString, control);
        QFETCH(bool, hint);
        QFETCH(QString, german);
        QFETCH(QString, english);
        QAction* a = w().action(control);
        QVERIFY(a);
        // Reads the action anew on each call, so the same expression serves before and after every
        // switch.
        auto shown = [&] { return hint ? a->toolTip() : a->text(); };
        QCOMPARE(shown(), english);
        setUiLanguage(0);
        w().applyUiLanguage();
        QCOMPARE(shown(), german);
        // Going back to English shows that the switch works in both directions and leaves no
        // German text behind.
        setUiLanguage(1);
        w().applyUiLanguage();
        QCOMPARE(shown(), english);
    }

    // Alt and the menu's letter open a top-level menu from the editor, in either language,
    // and the letter does not reach the page.
    void altAndLetterOpensItsMenu_data() {
        // A menu keeps one name in both languages, so the third column is not its caption. The
        // same letter can mean different menus: Alt+E opens Edit in English and Extra in German.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("en Alt+F") << 1 << int(Qt::Key_F) << "File";
        QTest::newRow("en Alt+E") << 1 << int(Qt::Key_E) << "Edit";
        QTest::newRow("en Alt+T") << 1 << int(Qt::Key_T) << "HTML";
        QTest::newRow("en Alt+R") << 1 << int(Qt::Key_R) << "Extra";
        QTest::newRow("en Alt+H") << 1 << int(Qt::Key_H) << "Help";
        QTest::newRow("de Alt+D") << 0 << int(Qt::Key_D) << "File";
        QTest::newRow("de Alt+B") << 0 << int(Qt::Key_B) << "Edit";
        QTest::newRow("de Alt+T") << 0 << int(Qt::Key_T) << "HTML";
        QTest::newRow("de Alt+E") << 0 << int(Qt::Key_E) << "Extra";
        QTest::newRow("de Alt+H") << 0 << int(Qt::Key_H) << "Help";
    }

    void altAndLetterOpensItsMenu() {
        QFETCH(int, language);
        QFETCH(int, key);
        QFETCH(QString, menu);
        setUiLanguage(language);
        w().applyUiLanguage();
        QVERIFY(focusEditor());
        // The caret stands behind "AB", so a letter that got through to the page would show as a
        // third character.
        setDocument(QStringLiteral("AB"), 2, 0);
        QTest::keyClick(keyTarget(), Qt::Key(key), Qt::AltModifier);
        // The menu may open only after further events have run, so this keeps trying for a while
        // instead of looking once.
        QTRY_VERIFY(w().menu(menu)->isVisible());
        // The other four menus must stay closed, which catches a letter that two menus share.
        for (const char* other : {"File", "Edit", "HTML", "Extra", "Help"})
            if (menu != QLatin1String(other))
                QVERIFY2(!w().menu(QString::fromLatin1(other))->isVisible(), other);
        // An open menu takes the keyboard for itself and would keep later keys from the editor.
        w().menu(menu)->hide();
        QCOMPARE(buf().text(), QStringLiteral("AB"));
    }

    // No chord with Alt, Ctrl or Meta types its letter, bound or not; plain keys and AltGr
    // (a layout's third level, not a chord) still type.
    void chordsNeverTypeIntoThePage_data() {
        // The text a key would type is given apart from the key code, so a row can hold a small or
        // a capital letter for the same key.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Alt+Q") << int(Qt::Key_Q) << "q" << int(Qt::AltModifier) << "AB";
        QTest::newRow("Alt+Shift+Q") << int(Qt::Key_Q) << "Q" << int(Qt::AltModifier | Qt::ShiftModifier)
                                     << "AB";
        QTest::newRow("Ctrl+Alt+Q") << int(Qt::Key_Q) << "q" << int(Qt::ControlModifier | Qt::AltModifier)
                                    << "AB";
        QTest::newRow("Ctrl+Alt+7") << int(Qt::Key_7) << "7" << int(Qt::ControlModifier | Qt::AltModifier)
                                    << "AB";
        QTest::newRow("Meta+X") << int(Qt::Key_X) << "x" << int(Qt::MetaModifier) << "AB";
        QTest::newRow("Ctrl+Meta+W") << int(Qt::Key_W) << "w" << int(Qt::ControlModifier | Qt::MetaModifier)
                                     << "AB";
        QTest::newRow("plain q types") << int(Qt::Key_Q) << "q" << int(Qt::NoModifier) << "ABq";
        QTest::newRow("shifted Q types") << int(Qt::Key_Q) << "Q" << int(Qt::ShiftModifier) << "ABQ";
        // AltGr arrives as the group switch modifier with the finished character, not as Ctrl and
        // Alt, and so has to type.
        QTest::newRow("AltGr+Q types @") << int(Qt::Key_At) << "@" << int(Qt::GroupSwitchModifier) << "AB@";
    }

    void chordsNeverTypeIntoThePage() {
        QFETCH(int, key);
        QFETCH(QString, keyText);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        QVERIFY(focusEditor());
        setDocument(QStringLiteral("AB"), 2, 0);
        // The event carries the letter as its text even with a modifier held. An editor that typed
        // whatever text arrives would give "ABq" for Alt+Q, where the row expects "AB".
        QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key(key), keyText,
                            Qt::KeyboardModifiers(modifiers));
        QCOMPARE(buf().text(), expected);
        // A chord that is bound may have opened a window, which must not be in the way of the next
        // row.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &w()) top->hide();
    }
};

QTEST_MAIN(TestCommandWiring)
#include "tst_commandwiring.moc"
