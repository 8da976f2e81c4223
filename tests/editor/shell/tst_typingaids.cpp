// The typing aids in the real window: closing tags, completion lists, CSS and script coloured
// in place, folding, and their switches in the Extra menu and in typing.ini.
#include "shell/ui/InPlaceColoringUi.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/TypingSettings.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Sci = QsciScintillaBase;

const QString kHtml5 = "<!DOCTYPE html>\r\n<html>\r\n<body>\r\n";
// The doctype and the namespace make the page XHTML, where a void element is closed with " />".
const QString kXhtml = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n"
                       "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<body>\r\n";

// A missing file and an empty one both give an empty array, so a settings file that was not there
// before and is still not there counts as unchanged.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The entries of the completion list on screen (the control leaves emptied lists behind).
QStringList listEntries() {
    // Looks through the widgets of the whole application and takes the first visible list that has
    // entries. The class is checked by name, and with no such list on screen the result is empty.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* list = qobject_cast<QListWidget*>(widget);
        if (!list || !list->isVisible() || list->count() == 0 || !list->inherits("QsciSciListBox")) continue;
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        return entries;
    }
    return {};
}

} // namespace

// Puts a page into a shown window with startWith(), types the rest with key clicks as a user
// would, and then reads the text, the completion list or the style numbers of the control. The
// aids react to typing, so the characters under test go in as keys and not through setText.
class TestTypingAids : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Made anew for each test. The windows are locals of the tests, so they are gone before
    // cleanup() releases this.
    std::unique_ptr<ScriptedWindowPrompts> prompts;

    // Shown, because the completion list is looked for among visible widgets. Every window uses
    // the same folder, so a second one in a test reads the switches that the first one saved.
    std::unique_ptr<MainWindow> window() {
        auto w = makeTestWindow(dir.path());
        w->show();
        return w;
    }

    // The page, the caret at its end, the editor focused.
    static void startWith(MainWindow& w, const QString& text) {
        w.buffer().setText(text);
        // Offsets count from 0, so the length of the text is the place behind its last character.
        w.buffer().setSelStart(int(text.size()));
        w.editorWidget()->setFocus();
    }

    static QString textAfterCaret(MainWindow& w) { return w.buffer().text().mid(w.buffer().selStart()); }

    // The entries are found by position: 0 completion, 1 closing tags, 2 colouring in place, 3
    // folding. Without the menu, or with an index past its end, the result is null.
    static QAction* aidAction(MainWindow& w, int index) {
        auto* menu = w.findChild<QMenu*>("TypingAidsMenu");
        return menu ? menu->actions().value(index) : nullptr;
    }

    // Style number at the first place where "what" occurs, moved on by "plus" characters. The text
    // passed in has to be what the buffer holds now, or the offset points elsewhere. toPos turns
    // it into a position of the control, and the mask keeps the number within 0 to 255.
    static int styleAt(MainWindow& w, const QString& text, const QString& what, int plus = 0) {
        const int offset = int(text.indexOf(what)) + plus;
        return int(w.editorWidget()->SendScintilla(Sci::SCI_GETSTYLEAT, w.buffer().toPos(offset)) & 0xff);
    }

private slots:
    void init() {
        // The switches are saved here, so without this a test that turns one off would change the
        // start of the next.
        QDir(dir.filePath("data")).removeRecursively();
        setUiLanguage(1);
        prompts = std::make_unique<ScriptedWindowPrompts>();
    }
    void cleanup() { prompts.reset(); }

    void closingTagAfterTyping_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after"); // the text after the caret once typed
        QTest::newRow("html heading") << kHtml5 << "<h2>"
                                      << "</h2>";
        QTest::newRow("xhtml paragraph") << kXhtml << "<p class=\"x\">"
                                         << "</p>";
        QTest::newRow("html void element") << kHtml5 << "<br>"
                                           << "";
        QTest::newRow("xhtml void element") << kXhtml << "<hr />"
                                            << "";
        // In "if (a<b>" the "<b>" is script and not markup, so it gets no closing tag. Comments
        // and style sheets follow the same rule.
        QTest::newRow("inside a script") << kHtml5 + "<script>\r\nif (a"
                                         << "<b>"
                                         << "";
        QTest::newRow("inside a comment") << kHtml5 + "<!-- "
                                          << "<p>"
                                          << "";
        QTest::newRow("inside a style") << kHtml5 + "<style>\r\n"
                                        << "<b>"
                                        << "";
        QTest::newRow("the script element") << kHtml5 << "<script>"
                                            << "</script>";
        // Here the typed "</" is completed at once and the caret ends behind the tag, so nothing
        // follows it.
        QTest::newRow("innermost element on </") << kHtml5 + "<div><p>text"
                                                 << "</"
                                                 << "";
        QTest::newRow("xhtml innermost element") << kXhtml + "<ul><li>one</li><li>two"
                                                 << "</"
                                                 << "";
    }
    void closingTagAfterTyping() {
        QFETCH(QString, page);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        auto w = window();
        startWith(*w, page);
        QTest::keyClicks(w->editorWidget(), typed);
        // Typing may have left a completion list open; it is dismissed before the text is read.
        w->editorWidget()->cancelList();
        QCOMPARE(textAfterCaret(*w), after);
        // The innermost rows gain the rest of the end tag before the caret:
        // "<ul><li>one</li><li>two" with "</" becomes "</li>", the other page "</p>". In the other
        // rows the added text is what stands behind the caret.
        const QString expected = QString(QTest::currentDataTag()).contains("innermost")
                                     ? page + typed + (page.endsWith("two") ? "li>" : "p>")
                                     : page + typed + after;
        QCOMPARE(w->buffer().text(), expected);
    }

    void closingTagNotTypedTwice() {
        auto w = window();
        startWith(*w, kHtml5 + "</h2>");
        // Puts the caret right before the "</h2>" already there, which has to serve as the closing
        // tag of the typed "<h2>".
        w->buffer().setSelStart(int(kHtml5.size()));
        QTest::keyClicks(w->editorWidget(), "<h2>");
        QCOMPARE(w->buffer().text(), kHtml5 + "<h2></h2>");
    }

    void completionLists_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("contains");
        // The two columns name samples, not the whole list: entries that must be offered and
        // entries that belong to another element or another place.
        QTest::addColumn<QStringList>("lacks");
        QTest::newRow("element names")
            << kHtml5 << "<" << QStringList{"div", "h2", "table", "center"} << QStringList{"href"};
        QTest::newRow("attributes of input")
            << kHtml5 << "<input " << QStringList{"type", "name", "class"} << QStringList{"href", "colspan"};
        QTest::newRow("values of type")
            << kHtml5 << "<input type=\"" << QStringList{"checkbox", "radio", "submit"} << QStringList{"div"};
        QTest::newRow("values of target")
            << kHtml5 << "<a href=\"x\" target=\"" << QStringList{"_blank", "_top"} << QStringList{"_new"};
        QTest::newRow("values of method")
            << kHtml5 << "<form method=\"" << QStringList{"get", "post"} << QStringList{};
    }
    void completionLists() {
        QFETCH(QString, page);
        QFETCH(QString, typed);
        QFETCH(QStringList, contains);
        QFETCH(QStringList, lacks);
        auto w = window();
        startWith(*w, page);
        QTest::keyClicks(w->editorWidget(), typed);
        // Checked first, because without a list the entries would be empty and a row would pass
        // its "lacks" part for the wrong reason.
        QVERIFY(w->editorWidget()->isListActive());
        const QStringList entries = listEntries();
        for (const QString& e : contains)
            QVERIFY2(entries.contains(e), qPrintable(e + " missing"));
        for (const QString& e : lacks)
            QVERIFY2(!entries.contains(e), qPrintable(e + " offered"));
        w->editorWidget()->cancelList();
    }

    void noListInAScriptOrComment_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("script") << kHtml5 + "<script>\r\nif (a ";
        QTest::newRow("comment") << kHtml5 + "<!-- a ";
    }
    void noListInAScriptOrComment() {
        QFETCH(QString, page);
        auto w = window();
        startWith(*w, page);
        // The same key opens the list of element names in ordinary markup, so it is the place in
        // the page that has to suppress it.
        QTest::keyClicks(w->editorWidget(), "<");
        QVERIFY(!w->editorWidget()->isListActive());
    }

    void chosenEntryIsInserted_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("before"); // text before the caret after Return
        QTest::addColumn<QString>("after");
        QTest::newRow("xhtml void element") << kXhtml << "<br"
                                            << "<br"
                                            << " />";
        QTest::newRow("html void element") << kHtml5 << "<br"
                                           << "<br"
                                           << "";
        // Choosing "target" also writes the equals sign and a pair of quotes and leaves the caret
        // between them, ready for the value.
        QTest::newRow("attribute, then its values") << kHtml5 << "<a targ"
                                                    << "<a target=\""
                                                    << "\"";
    }
    void chosenEntryIsInserted() {
        QFETCH(QString, page);
        QFETCH(QString, typed);
        QFETCH(QString, before);
        QFETCH(QString, after);
        auto w = window();
        startWith(*w, page);
        QTest::keyClicks(w->editorWidget(), typed);
        QVERIFY(w->editorWidget()->isListActive());
        // With the list open, Return takes the selected entry and does not start a new line.
        QTest::keyClick(w->editorWidget(), Qt::Key_Return);
        QCOMPARE(w->buffer().text().left(w->buffer().selStart()), page + before);
        QCOMPARE(textAfterCaret(*w), after);
        if (QString(QTest::currentDataTag()).startsWith("attribute")) {
            // The list of values may open only after the key has been handled, so this waits for
            // it.
            QTRY_VERIFY(w->editorWidget()->isListActive());
            QVERIFY(listEntries().contains("_blank"));
            w->editorWidget()->cancelList();
        }
        // The choice is one step of the undo: what was typed before it comes back.
        w->buffer().undo();
        QCOMPARE(w->buffer().text(), page + typed);
    }

    void switchesInTheirOwnFile() {
        auto w = window();
        const QString ini = w->settingsFile();
        // Kept to show that the switches go to a file of their own and leave the window's settings
        // file unchanged byte for byte.
        const QByteArray iniBefore = readAll(ini);
        QAction* autoClose = aidAction(*w, 1);
        QVERIFY(autoClose && autoClose->isChecked());
        // Turns the switch off. The "<h2>" typed next must then stay alone.
        autoClose->trigger();
        startWith(*w, kHtml5);
        QTest::keyClicks(w->editorWidget(), "<h2>");
        w->editorWidget()->cancelList();
        QCOMPARE(w->buffer().text(), kHtml5 + "<h2>");
        QAction* completion = aidAction(*w, 0);
        completion->trigger();
        QTest::keyClicks(w->editorWidget(), "<");
        QVERIFY(!w->editorWidget()->isListActive());
        // Read back from disk while the window is still open, so a switch is saved when it is
        // used. The other two still have their defaults: colouring on, folding off.
        const TypingSettings saved = TypingSettings::load(w->dataFolder());
        QVERIFY(!saved.autoClose && !saved.tagCompletion && saved.colorInPlace && !saved.folding);
        QCOMPARE(readAll(ini), iniBefore);
        // The first window has to be gone, so that the next one can know the switch from the file
        // alone.
        w.reset();
        auto again = window();
        QVERIFY(!aidAction(*again, 1)->isChecked());
    }

    void menuInBothLanguages() {
        auto w = window();
        auto* menu = w->findChild<QMenu*>("TypingAidsMenu");
        QVERIFY(menu);
        QCOMPARE(menu->title(), QString("Typing aids"));
        QCOMPARE(aidAction(*w, 3)->text(), QString("Code folding"));
        setUiLanguage(0);
        // The menu fetched before is checked again: its texts change in place and the menu itself
        // stays the same object.
        w->applyUiLanguage();
        QCOMPARE(menu->title(), QString("Schreibhilfen"));
        QCOMPARE(aidAction(*w, 1)->text(), QString::fromUtf8("End-Tags automatisch schließen"));
    }

    void cssAndScriptColouredInPlace() {
        auto w = window();
        const QString page = kHtml5 + "<style>\r\nbody { color: red; }\r\n</style>\r\n"
                                      "<p style=\"margin: 0\">x</p>\r\n<!-- <style>p{}</style> -->\r\n"
                                      "<script>\r\nvar a = 1;\r\n</script>\r\n</body>\r\n</html>\r\n";
        startWith(*w, page);
        // From 0 to -1 means the whole document, including what is not on screen.
        w->editorWidget()->SendScintilla(Sci::SCI_COLOURISE, 0, -1);
        QTest::qWait(50);
        // The CSS styles are numbered from this base upwards, which keeps them apart from the
        // markup styles in the same control.
        const int base = InPlaceColoring::CssStyleBase;
        // The colouring may come after the call that asked for it, so the first check waits; the
        // ones after it read the finished result.
        QTRY_COMPARE(styleAt(*w, page, "body {"), base + QsciLexerCSS::Tag);
        QCOMPARE(styleAt(*w, page, "color:"), base + QsciLexerCSS::CSS1Property);
        QCOMPARE(styleAt(*w, page, "red;"), base + QsciLexerCSS::Value);
        // The value of a style attribute is coloured as CSS too, not just the style element.
        QCOMPARE(styleAt(*w, page, "margin"), base + QsciLexerCSS::CSS1Property);
        QCOMPARE(styleAt(*w, page, ": 0"), base + QsciLexerCSS::Operator);
        // The commented-out style element stays a comment; the markup keeps its colours.
        QCOMPARE(styleAt(*w, page, "p{}"), int(QsciLexerHTML::HTMLComment));
        QCOMPARE(styleAt(*w, page, "<style>"), int(QsciLexerHTML::Tag));
        // The first "style=" is the attribute of the paragraph; one character on is well inside
        // its name.
        QCOMPARE(styleAt(*w, page, "style=", 1), int(QsciLexerHTML::Attribute));
        // The line end inside the style sheet keeps the markup's style.
        QCOMPARE(styleAt(*w, page, "}\r\n</style>", 1), int(QsciLexerHTML::Default));
        const int keyword = styleAt(*w, page, "var");
        QCOMPARE(keyword, int(QsciLexerHTML::JavaScriptKeyword));
        const QsciLexerJavaScript js;
        const QsciLexerCSS css;
        // The control gives a colour as one number with red in the lowest byte: 0x0000ff comes
        // apart as red 255, green 0, blue 0.
        auto fore = [&w](int style) {
            const long v = w->editorWidget()->SendScintilla(Sci::SCI_STYLEGETFORE, style);
            return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
        };
        // The script keeps the style number of the HTML lexer; its colour is what is taken from
        // the JavaScript lexer.
        QCOMPARE(fore(keyword), js.color(QsciLexerJavaScript::Keyword));
        QCOMPARE(fore(base + QsciLexerCSS::CSS1Property), css.color(QsciLexerCSS::CSS1Property));

        // Typed into the style sheet, the new text is coloured as well.
        w->buffer().setSelStart(int(page.indexOf("red;")));
        QTest::keyClicks(w->editorWidget(), "dark");
        const QString now = w->buffer().text();
        QTRY_COMPARE(styleAt(*w, now, "darkred"), base + QsciLexerCSS::Value);
        QCOMPARE(styleAt(*w, now, "</style>"), int(QsciLexerHTML::Tag));

        // Switched off, the page has the markup colours of before.
        aidAction(*w, 2)->trigger();
        // Switching off alone need not restyle text already coloured, so the whole page is styled
        // again before it is read.
        w->editorWidget()->SendScintilla(Sci::SCI_COLOURISE, 0, -1);
        QCOMPARE(styleAt(*w, now, "body {"), int(QsciLexerHTML::Default));
        QCOMPARE(styleAt(*w, now, "margin"), int(QsciLexerHTML::HTMLDoubleQuotedString));
        // The number of the keyword style is the same as before, so the return to the old look
        // shows in its colour.
        QCOMPARE(fore(keyword), QsciLexerHTML().defaultColor(QsciLexerHTML::JavaScriptKeyword));
    }

    // A page opened from a file is coloured as it is painted, without anything typed.
    void openedPageColouredWhenShown() {
        const QString path = dir.filePath("styled.html");
        {
            // The block closes the file, so its bytes are on disk before openFile reads it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<html>\n<head>\n<style>\nbody { color: red; }\n</style>\n</head>\n"
                    "<body><p style=\"margin: 0\">x</p></body>\n</html>\n");
        }
        auto w = window();
        QVERIFY(w->openFile(path));
        const QString text = w->buffer().text();
        const int base = InPlaceColoring::CssStyleBase;
        // Nothing asks for colouring here, in contrast to the test above; the check waits until
        // painting has brought it about.
        QTRY_COMPARE(styleAt(*w, text, "color:"), base + QsciLexerCSS::CSS1Property);
        QCOMPARE(styleAt(*w, text, "margin"), base + QsciLexerCSS::CSS1Property);
    }

    void foldingSwitch() {
        auto w = window();
        QCOMPARE(w->editorWidget()->folding(), QsciScintilla::NoFoldStyle);
        const QString page =
            kHtml5 + "<div>\r\n<p>x</p>\r\n</div>\r\n<script>\r\nif (a) {\r\n b();\r\n}\r\n</script>\r\n";
        startWith(*w, page);
        aidAction(*w, 3)->trigger();
        QVERIFY(TypingSettings::load(w->dataFolder()).folding);
        // Margin 2 holds the fold marks and has a width only while folding is on.
        QVERIFY(w->editorWidget()->marginWidth(2) > 0);
        // The fold levels come from the lexer, so the whole page must be styled before they can be
        // read.
        w->editorWidget()->SendScintilla(Sci::SCI_COLOURISE, 0, -1);
        // A fold level holds a depth and flags in one number; the mask leaves the flag of a line
        // that can be folded.
        auto isHeader = [&w](int line) {
            return (w->editorWidget()->SendScintilla(Sci::SCI_GETFOLDLEVEL, line) & Sci::SC_FOLDLEVELHEADERFLAG) !=
                   0;
        };
        QVERIFY(isHeader(3));  // <div>
        QVERIFY(!isHeader(4)); // <p>x</p>
        QVERIFY(isHeader(7));  // if (a) {
        w->editorWidget()->foldLine(3);
        QVERIFY(!w->editorWidget()->SendScintilla(Sci::SCI_GETLINEVISIBLE, 4));
        // Switching folding off has to open what is folded. The lines would otherwise stay hidden
        // with no fold mark left to bring them back.
        aidAction(*w, 3)->trigger();
        QCOMPARE(w->editorWidget()->folding(), QsciScintilla::NoFoldStyle);
        QVERIFY(w->editorWidget()->SendScintilla(Sci::SCI_GETLINEVISIBLE, 4));
    }
};

QTEST_MAIN(TestTypingAids)
#include "tst_typingaids.moc"
