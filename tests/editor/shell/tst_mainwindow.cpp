// The main window's document flows, answered through scripted prompts.
#include "app/EditorCommands.h"
#include "commands/ui/DocumentTypeDialog.h"
#include "shell/ui/CommandTable.h"
#include "shell/core/DocumentOps.h"
#include "shell/core/EditorSettings.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/SetupDialog.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedWindowPrompts.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

// QTest::addColumn and QFETCH carry their values in a QVariant, so the enum has to be declared as
// a metatype before undecodedFileAsksAtTheFirstSave can use it as a column.
Q_DECLARE_METATYPE(MsgAnswer)

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file. Comparing with
// non-empty expected bytes therefore also proves that the file is there.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bytes go out without text translation, so CR LF and LF reach the disk as written in the
// test. The file is closed on return, before a window reads it. When the open fails, QVERIFY
// records the failure and leaves this helper, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The system's words for a missing file, in the language the test runs in.
static QString noSuchFile() {
    // The C library is asked for the wording because it depends on platform and locale; the
    // expected messages append it after a blank line.
    return QString::fromLocal8Bit(std::strerror(ENOENT));
}

// Each test sets up scripted prompts, builds a window with makeWindow, drives it through commands
// or direct calls, and then compares the buffer, the bytes on disk and the list of what was asked.
// The prompts object comes before the window because start-up can already ask something, and an
// answer has to be queued before the call that raises its question. The temporary folder is shared
// by all tests, while init clears the settings below it and puts the interface language back to
// English.
class TestMainWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The sibling program beside the editor keeps the start screen away.
    std::unique_ptr<MainWindow> makeWindow(const QStringList& args = {}, bool startScreen = false) {
        // Both branches below set the state of the marker file anew, because the folder outlives a
        // single test.
        QDir().mkpath(dir.filePath("prog"));
        if (startScreen)
            QFile::remove(dir.filePath("prog/pellory"));
        else
            writeFile(dir.filePath("prog/pellory"), "");
        MainWindow::Options o;
        // All windows use the same data folder, so a second window built within one test starts
        // with the settings the first one stored. The restart tests depend on this.
        o.dataFolder = dir.filePath("data");
        o.programFolder = dir.filePath("prog");
        o.arguments = args;
        o.realPrompts = false;
        o.commands = &editorCommands();
        auto w = std::make_unique<MainWindow>(o);
        // Start-up runs before the window is handed out, so the files named as arguments are open
        // by then, and the start screen or a message about a missing file is already in the
        // prompts' list.
        w->startUp();
        return w;
    }

private slots:
    // Runs before each test function and each data row. Without it, settings or a language left by
    // one row would reach the next. Files outside the data folder stay, which is why some tests
    // remove their target first.
    void init() {
        QDir(dir.filePath("data")).removeRecursively();
        setUiLanguage(1);
    }

    // The first two columns are button ids in the dialog's two groups, and the other two are the
    // expected opening lines of the new document.
    void newDocumentFromTheChosenType_data() {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("secondLine");
        QTest::newRow("html 4 transitional")
            << 0 << 0 << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">"
            << "<html>";
        // The two spaces before the address are part of the expected line, which is compared
        // exactly.
        QTest::newRow("xhtml strict")
            << 1 << 1 << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"  \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"
            << "<html xmlns=\"http://www.w3.org/1999/xhtml\">";
        QTest::newRow("html 5") << 2 << 0 << "<!DOCTYPE html>" << "<html>";
    }
    // The queued function plays the user: it runs while the dialog is up, ticks the two buttons by
    // id, accepts, and returns the dialog's result to the command.
    void newDocumentFromTheChosenType() {
        QFETCH(int, document);
        QFETCH(int, variant);
        QFETCH(QString, firstLine);
        QFETCH(QString, secondLine);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        p.dialogAnswers.enqueue([=](QDialog& d) {
            // The cast is to a reference, so a different dialog at this point throws instead of
            // being answered by mistake.
            auto& dt = dynamic_cast<DocumentTypeDialog&>(d);
            dt.documentButtons()->button(document)->setChecked(true);
            dt.variantButtons()->button(variant)->setChecked(true);
            dt.acceptChoice();
            return d.result();
        });
        QVERIFY(w->runCommand("FileNewItem"));
        // Splitting at CR LF also checks the line ends: with bare LF the whole text would be one
        // line. value() gives an empty string past the end, so a short document fails the
        // comparison without an index out of range.
        const QStringList lines = w->buffer().text().split("\r\n");
        QCOMPARE(lines.value(0), firstLine);
        QCOMPARE(lines.value(1), secondLine);
        // The fourth line separates the types: the compatibility tag has to be there for document
        // 2 and missing for 0 and 1.
        QCOMPARE(lines.value(3).startsWith("<meta http-equiv=\"X-UA-Compatible\""), document == 2);
        // A document made from a template counts as changed although nothing was typed, and the
        // caret waits at its start.
        QVERIFY(w->buffer().isModified());
        QCOMPARE(w->documentPath, QString("Untitled"));
        QCOMPARE(w->buffer().selStart(), 0);
    }

    // New opens a tab of its own: the changed document stays as it is in its tab, unasked.
    void newKeepsTheChangedDocumentInItsTab() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        w->buffer().setText("<p>unsaved</p>");
        // The function leaves the dialog untouched, so its result is still 0, which is
        // QDialog::Rejected. The new tab therefore holds the single space of a cancelled choice.
        p.dialogAnswers.enqueue([](QDialog& d) { return int(d.result()); });
        QVERIFY(w->runCommand("FileNewItem"));
        QCOMPARE(p.messages().size(), 0);
        // Tabs count from 0: the changed document keeps index 0 and the new one comes to the front
        // as 1.
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(w->currentDocument(), 1);
        QCOMPARE(w->buffer().text(), QString(" "));
        // Going back to the first tab shows that its text and its modified mark were kept with it.
        w->setCurrentDocument(0);
        QCOMPARE(w->buffer().text(), QString("<p>unsaved</p>"));
        QVERIFY(w->buffer().isModified());
    }

    // No dialog answer is queued here, and the unanswered dialog acts as a cancelled one. The
    // result is a document of one space that is not marked as changed, unlike one made from a
    // template.
    void newCancelledLeavesASingleSpace() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        w->buffer().setText("old");
        w->buffer().setModified(false);
        QVERIFY(w->runCommand("ToolButton1"));
        // For a dialog the recorded text is its class name, which shows that this button leads to
        // the same dialog as the menu entry.
        QCOMPARE(p.asked.last().text, QString("DocumentTypeDialog"));
        QCOMPARE(w->buffer().text(), QString(" "));
        QVERIFY(!w->buffer().isModified());
    }

    // Follows one page from open to save. It has LF line ends, no byte order mark and two
    // characters beyond ASCII, so a change of encoding or line ends would show in the saved bytes.
    void openSaveKeepsEncodingAndWritesGenerator() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        const QString path = dir.filePath("page.html");
        const QByteArray page = QString::fromUtf8("<html>\n<head>\n<title>ä</title>\n</head>\n<body>€</body>\n</html>\n").toUtf8();
        writeFile(path, page);
        // The open dialog can return several files, so its answer is a list, unlike the single
        // path that Save As takes.
        p.filesAnswers.enqueue(QStringList{path});
        QVERIFY(w->runCommand("FileOpenItem"));
        QCOMPARE(w->documentPath, path);
        QCOMPARE(w->statusPanelText(3), path);
        // The backup exists right after opening, before anything is saved.
        QVERIFY(QFile::exists(dir.filePath("page.BAK")));
        QVERIFY(!w->buffer().isModified());
        QCOMPARE(w->buffer().highlighter(), Highlighter::Html);

        // Lines and columns count from 1. "<title>" fills columns 1 to 7 and "ä" column 8, so
        // column 9 lies just behind it and the "x" typed below gives "äx".
        w->buffer().setCaret(3, 9);
        w->updateCaretStatus();
        QCOMPARE(w->statusPanelText(0), QString("Row   3   Col:   9"));
        w->buffer().replaceSelection("x");
        QVERIFY(w->runCommand("FileSaveItem"));
        QVERIFY(!w->buffer().isModified());
        // Apart from the typed "x", the one difference is the generator line before "</head>". It
        // ends in LF like the rest of the page, and no byte order mark is added.
        QCOMPARE(readAll(path),
                 QString::fromUtf8("<html>\n<head>\n<title>äx</title>\n<meta name=\"GENERATOR\" content=\"Tagwright\">\n"
                                   "</head>\n<body>€</body>\n</html>\n")
                     .toUtf8());
        // Saving leaves the backup alone: it still holds the page as it was opened.
        QCOMPARE(readAll(dir.filePath("page.BAK")), page);
        QVERIFY(p.messages().isEmpty());
    }

    // A file whose bytes do not all decode: the status bar says so, and the first Save asks.
    void undecodedFileAsksAtTheFirstSave_data() {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<bool>("modified");
        // The byte order mark marks the file as UTF-8, but the lone E9 byte is not valid there
        // because the continuation bytes it calls for do not follow.
        const QByteArray page("\xEF\xBB\xBF<p>caf\xE9</p>\r\n<p>two</p>\r\n<p>end</p>");
        QTest::newRow("yes keeps the bytes of the untouched lines")
            << MsgAnswer::Yes << QByteArray("\xEF\xBB\xBF<p>caf\xE9</p>\r\n<p>twox</p>\r\n<p>end</p>") << false;
        QTest::newRow("no writes the replacement")
            << MsgAnswer::No << QByteArray("\xEF\xBB\xBF<p>caf\xEF\xBF\xBD</p>\r\n<p>twox</p>\r\n<p>end</p>") << false;
        // The file has to be the opened page byte for byte, and the edit stays in the editor as
        // unsaved.
        QTest::newRow("cancel writes nothing") << MsgAnswer::Cancel << page << true;
    }
    void undecodedFileAsksAtTheFirstSave() {
        QFETCH(MsgAnswer, answer);
        QFETCH(QByteArray, onDisk);
        QFETCH(bool, modified);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        const QString path = dir.filePath("cafe.html");
        // These bytes have to stay the same as the page in the data function, since the Cancel row
        // compares the file with that copy.
        writeFile(path, "\xEF\xBB\xBF<p>caf\xE9</p>\r\n<p>two</p>\r\n<p>end</p>");
        QVERIFY(w->openFile(path));
        QCOMPARE(w->decodeNoteText(), QString::fromUtf8("Not every byte could be read as UTF-8 (\uFFFD)"));
        // The note is worded again when the language changes while the document is open, and it
        // changes back below.
        QVERIFY(w->runCommand("Deutsch1"));
        QCOMPARE(w->decodeNoteText(), QString::fromUtf8("Nicht alle Bytes ließen sich als UTF-8 lesen (\uFFFD)"));
        QVERIFY(w->runCommand("Englisch1"));
        w->buffer().setCaret(2, 7);
        w->buffer().replaceSelection("x");
        p.messageAnswers.enqueue(answer);
        w->saveDocument();
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.first().buttons, MsgButtons::YesNoCancel);
        QVERIFY(p.asked.first().text.startsWith("Some bytes of cafe.html could not be read as UTF-8"));
        QCOMPARE(readAll(path), onDisk);
        QCOMPARE(w->buffer().isModified(), modified);
        // The choice holds for the later saves of the document: nothing more is asked.
        if (answer == MsgAnswer::Cancel) return;
        // After No the file holds valid UTF-8 and the note goes. After Yes the odd byte is still
        // in the file, so the note stays.
        QCOMPARE(w->decodeNoteText().isEmpty(), answer == MsgAnswer::No);
        w->buffer().setCaret(3, 7);
        w->buffer().replaceSelection("y");
        w->saveDocument();
        QCOMPARE(p.asked.size(), 1);
        QVERIFY(readAll(path).endsWith("<p>endy</p>"));
        // The answer Yes also covers the second save: the E9 byte is still in front of "</p>".
        // After No the byte there is BD, the last one of the replacement character.
        QCOMPARE(readAll(path).contains("\xE9</p>"), answer == MsgAnswer::Yes);
    }

    // A file whose lines end in several styles: the status bar says so, and Save without an
    // edit writes it back byte for byte, through either way Save takes (a page that declares
    // UTF-8, and one that gets the generator tag).
    void mixedLineEndsSurviveOpenAndSave_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("style");
        // Four lines end in LF, one in CR LF and one in a bare CR, so LF is the style for edited
        // lines.
        QTest::newRow("utf-8 page") << QByteArray("\xEF\xBB\xBF<html>\r\n<head><meta charset=utf-8></head>\n"
                                                  "<body>\xC3\xA4\r<p>x</p>\n</body>\n</html>\n")
                                    << "LF";
        // Four lines end in CR LF and one in LF, so CR LF wins. The E4 byte keeps the page from
        // being read as UTF-8, and the generator tag is already right, so saving has nothing to
        // insert.
        QTest::newRow("ansi page with the generator tag")
            << QByteArray("<html>\r\n<head>\r\n<meta name=\"GENERATOR\" content=\"Tagwright\">\n</head>\r\n"
                          "<body>\xE4</body>\r\n</html>")
            << "CR LF";
    }
    void mixedLineEndsSurviveOpenAndSave() {
        QFETCH(QByteArray, page);
        QFETCH(QString, style);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        const QString path = dir.filePath("mixed.html");
        writeFile(path, page);
        QVERIFY(w->openFile(path));
        // The note names the style that edited lines will take, and it follows the language just
        // as the note about undecoded bytes does.
        QCOMPARE(w->decodeNoteText(), "Mixed line ends: kept as they are, edited lines get " + style);
        QVERIFY(w->runCommand("Deutsch1"));
        QCOMPARE(w->decodeNoteText(),
                 "Gemischte Zeilenenden: bleiben erhalten, geänderte Zeilen bekommen " + style);
        QVERIFY(w->runCommand("Englisch1"));
        // Marks the document as changed without touching its text, so the save has no edited line
        // and must give back the page as it was.
        w->buffer().setModified(true);
        QVERIFY(w->saveDocument());
        QCOMPARE(readAll(path), page);
        QVERIFY(p.messages().isEmpty());
        // An edited line takes the style most lines have; the others stay as they were.
        w->buffer().setCaret(1, 1);
        w->buffer().replaceSelection("<!-- -->");
        QVERIFY(w->saveDocument());
        const QByteArray eol = style == "LF" ? QByteArray("\n") : QByteArray("\r\n");
        const qsizetype firstBreak = page.indexOf('\r');
        QByteArray expected = page;
        expected.replace(firstBreak, 2, eol);
        // The editor's first column comes after the byte order mark, so with a mark the comment
        // starts at byte 3.
        expected.insert(page.startsWith("\xEF\xBB\xBF") ? 3 : 0, "<!-- -->");
        QCOMPARE(readAll(path), expected);
    }

    // Line ends chosen for the document in the File menu hold for every line, also in a file
    // that mixed them; the note in the status bar goes.
    void chosenLineEndsReplaceMixedOnes() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        const QString path = dir.filePath("mixed.html");
        // All three styles occur: CR LF, LF, a bare CR and LF again.
        writeFile(path, "<p>a</p>\r\n<p>b</p>\n<p>c</p>\r<p>d</p>\n");
        QVERIFY(w->openFile(path));
        QVERIFY(!w->decodeNoteText().isEmpty());
        w->action(QStringLiteral("LineEndsCrLf"))->trigger();
        // The note goes as soon as the style is chosen, before anything is saved.
        QVERIFY(w->decodeNoteText().isEmpty());
        QVERIFY(w->saveDocument());
        QVERIFY(readAll(path).startsWith("<p>a</p>\r\n<p>b</p>\r\n<p>c</p>\r\n<p>d</p>\r\n"));
    }

    void unencodableCharacterAsksBeforeQuestionMarks() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // The language is set after the window is built because start-up can replace it with the
        // one from the settings file.
        setUiLanguage(0);
        const QString path = dir.filePath("ansi.html");
        // FC and DF are "ü" and "ß" in windows-1252 but do not form valid UTF-8, so the file opens
        // as ANSI. All its bytes can be read that way, and the status bar shows no note.
        writeFile(path, "<p>gr\xFC\xDF</p>\r\n<p></p>");
        QVERIFY(w->openFile(path));
        QVERIFY(w->decodeNoteText().isEmpty());
        // Column 4 lies between "<p>" and "</p>". Of the three characters typed there, the
        // Cyrillic one is missing from windows-1252, while "a" and "r" can be stored.
        w->buffer().setCaret(2, 4);
        w->buffer().replaceSelection(QString::fromUtf8("жar"));
        p.messageAnswers.enqueue(MsgAnswer::No);
        // No stops the save as a whole: the call returns false, the file keeps its old bytes and
        // the document stays modified. The message counts lines from 1.
        QVERIFY(!w->saveDocument());
        QCOMPARE(p.messages(),
                 QStringList{QString::fromUtf8(
                     "Der Text enthält Zeichen, die ANSI (windows-1252) nicht darstellen kann, zuerst „ж“ (U+0436) "
                     "in Zeile 2. Sie würden als \"?\" gespeichert.\n\nTrotzdem speichern?")});
        QCOMPARE(readAll(path), QByteArray("<p>gr\xFC\xDF</p>\r\n<p></p>"));
        QVERIFY(w->buffer().isModified());
        // With Yes the same document is written, and "?" stands in for the one character that
        // cannot be stored while its neighbours are kept.
        p.messageAnswers.enqueue(MsgAnswer::Yes);
        QVERIFY(w->saveDocument());
        QCOMPARE(readAll(path), QByteArray("<p>gr\xFC\xDF</p>\r\n<p>?ar</p>"));
    }

    void failedOpenKeepsTheDocument() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        const QString path = dir.filePath("keep.html");
        writeFile(path, "<p>keep</p>");
        QVERIFY(w->openFile(path));
        // The text goes in at the caret, which is at the start after opening, so the buffer reads
        // "edited <p>keep</p>".
        w->buffer().replaceSelection("edited ");
        QVERIFY(!w->openFile(dir.filePath("missing.html")));
        // The message of the file commands, and below it the system's reason.
        QCOMPARE(p.messages().value(0),
                 "Cannot open file:" + dir.filePath("missing.html") + "\n\n" + noSuchFile());
        // The failed open must leave path, text and modified mark as they were, or the unsaved
        // edit would be lost or saved under the wrong name.
        QCOMPARE(w->documentPath, path);
        QCOMPARE(w->buffer().text(), QString("edited <p>keep</p>"));
        QVERIFY(w->buffer().isModified());
    }

    // Reload asks before it throws away edits; an unchanged document reloads unasked.
    void reloadOfAModifiedDocumentAsksFirst_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("text");
        const QString en = "reload.html has been changed. Reload the file and discard the changes?";
        const QString de =
            QString::fromUtf8("reload.html wurde geändert. Datei neu laden und die Änderungen verwerfen?");
        QTest::newRow("edited, Yes reloads")
            << 1 << true << int(MsgAnswer::Yes) << en << "<p>changed on disk</p>";
        QTest::newRow("edited, No keeps the edits")
            << 1 << true << int(MsgAnswer::No) << en << "<p>edited</p>";
        QTest::newRow("german, No keeps the edits")
            << 0 << true << int(MsgAnswer::No) << de << "<p>edited</p>";
        // The queued No is a trap: if the reload did ask, it would keep "<p>on disk</p>" and the
        // row would fail on the text as well.
        QTest::newRow("unchanged, unasked")
            << 1 << false << int(MsgAnswer::No) << QString() << "<p>changed on disk</p>";
    }

    void reloadOfAModifiedDocumentAsksFirst() {
        QFETCH(int, language);
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QString, text);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        setUiLanguage(language);
        // setUiLanguage changes the language for messages, and this call brings the window's own
        // captions into line with it.
        w->applyUiLanguage();
        const QString path = dir.filePath("reload.html");
        writeFile(path, "<p>on disk</p>");
        QVERIFY(w->openFile(path));
        if (edited) w->buffer().setText("<p>edited</p>");
        // The file changes after it was opened, so three different texts are in play: the opened
        // one, the edited one and the one on disk now. The final comparison can tell which of them
        // won.
        writeFile(path, "<p>changed on disk</p>");
        p.messageAnswers.enqueue(MsgAnswer(answer));
        QVERIFY(w->runCommand("ButtonReload"));
        QCOMPARE(p.messages(), question.isEmpty() ? QStringList() : QStringList{question});
        if (!question.isEmpty()) {
            QCOMPARE(p.asked.first().kind, MsgKind::Confirmation);
            QCOMPARE(p.asked.first().buttons, MsgButtons::YesNo);
        }
        // After Yes, or with no edits, this is the file's new text; after No it is the edited one.
        QCOMPARE(w->buffer().text(), text);
        // Reloaded, the text is the file's again: closing need not ask about it.
        QCOMPARE(w->buffer().isModified(), text == QLatin1String("<p>edited</p>"));
    }

    void failedReloadKeepsTheDocument() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // A new document has no file to read: its text must not be thrown away.
        w->setDocumentPath(uiMessage(0));
        w->buffer().setText("<p>unsaved work</p>");
        // The command returns true although the reload fails: the result tells that the name is
        // bound, not that the work succeeded.
        QVERIFY(w->runCommand("ButtonReload"));
        // The error is the sole message. No question about discarding the edits comes before it,
        // although the text is modified.
        QCOMPARE(p.messages(), QStringList{"Cannot open file:Untitled"});
        QCOMPARE(p.asked.first().kind, MsgKind::Error);
        QCOMPARE(w->buffer().text(), QString("<p>unsaved work</p>"));
        QVERIFY(w->buffer().isModified());
    }

    void saveOfUntitledRunsSaveAs() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        w->setDocumentPath(uiMessage(0));
        w->buffer().setText("<p>new</p>");
        const QString target = dir.filePath("fresh.htm");
        // A target left from before would bring up the overwrite question, so it is removed first.
        QFile::remove(target);
        p.fileAnswers.enqueue(target);
        // The placeholder name sends the save to the file dialog, whose queued answer then becomes
        // the document's path. The page has no head, and its text is written without a generator
        // tag.
        w->saveDocument();
        QCOMPARE(p.asked.value(0).what, QString("save"));
        QCOMPARE(readAll(target), QByteArray("<p>new</p>"));
        QCOMPARE(w->documentPath, target);
        QVERIFY(!w->buffer().isModified());
    }

    // Saving under a .txt name writes a copy. The document keeps its own path and stays modified,
    // because its HTML file still lacks the edit.
    void saveAsTextKeepsTheName() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        const QString path = dir.filePath("doc.html");
        writeFile(path, "a\r\nb");
        QVERIFY(w->openFile(path));
        w->buffer().setText(QString::fromUtf8("a\r\nbä"));
        const QString txt = dir.filePath("notes.txt");
        QFile::remove(txt);
        p.fileAnswers.enqueue(txt);
        w->saveDocumentAs();
        // The copy is in windows-1252, where "ä" is the single byte E4, and a line end follows the
        // last line although the text has none there.
        QCOMPARE(readAll(txt), QByteArray("a\r\nb\xE4\r\n"));
        QCOMPARE(w->documentPath, path);
        QVERIFY(w->buffer().isModified());

        // An existing target is only replaced after OK.
        p.fileAnswers.enqueue(txt);
        // The two answers are used in turn: the file dialog gives the name, then the question
        // about the existing file gets Cancel. The copy from the first round must survive.
        p.messageAnswers.enqueue(MsgAnswer::Cancel);
        w->buffer().setText("changed");
        w->saveDocumentAs();
        QCOMPARE(p.messages().last(), QString("OK to overwrite notes.txt"));
        QCOMPARE(readAll(txt), QByteArray("a\r\nb\xE4\r\n"));
    }

    // Ctrl+S in the middle of work: the caret stays on its text and the view where it is, and
    // a page that needs no generator tag (a style sheet, a page whose tag is right) gets no
    // undo step from it.
    void saveLeavesTheCaretWhereItWas_data() {
        // The shift column is the number of characters that saving puts in front of the caret.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("undoAfter");
        QTest::addColumn<int>("shift");
        const QByteArray tag = GeneratorTag;
        QTest::newRow("style sheet") << QByteArray("p { color: red }\r\nb { margin: 0 }\r\n") << false << 0;
        QTest::newRow("tag right") << "<head>" + tag + "</head>\r\n<body>some text here</body>" << false << 0;
        // The tag and its CR LF go in before "</head>", ahead of the caret, so the caret moves by
        // the tag's length plus 2. This insertion is also the one undo step the row expects.
        QTest::newRow("tag inserted") << QByteArray("<head></head>\r\n<body>some text here</body>") << true
                                      << int(tag.size()) + 2;
    }
    void saveLeavesTheCaretWhereItWas() {
        QFETCH(QByteArray, file);
        QFETCH(bool, undoAfter);
        QFETCH(int, shift);
        ScriptedPrompts p;
        auto w = makeWindow();
        const QString path = dir.filePath("caret.html");
        writeFile(path, file);
        QVERIFY(w->openFile(path));
        // The files are plain ASCII, so a byte count serves as a caret position. Five from the end
        // lies behind the head, where an inserted tag has to move it.
        const int caret = int(file.size()) - 5;
        w->buffer().setSelStart(caret);
        // Typing and undoing leaves the text as it is on disk with no undo step. A step available
        // after the save must then come from the save itself.
        w->buffer().replaceSelection("x");
        w->buffer().undo();
        // The caret is set again because the insertion and its undo may have moved it.
        w->buffer().setSelStart(caret);
        QVERIFY(!w->editorWidget()->isUndoAvailable());
        QVERIFY(w->saveDocument());
        // For the style sheet of 35 bytes the caret is at 30 before and after the save; with an
        // inserted tag it is further on by the shift.
        QCOMPARE(w->buffer().selStart(), caret + shift);
        QCOMPARE(w->editorWidget()->isUndoAvailable(), undoAfter);
        QVERIFY(!w->buffer().isModified());
    }

    // Save reads the page once and writes what the editor holds after its own edits (the
    // generator tag, contenteditable): the bytes of a page with CR LF and characters beyond
    // ASCII, and the question about characters the file's encoding cannot store, which names
    // the line as it is after those edits.
    void saveWritesTheEditedPage_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QStringList>("asked");
        const QByteArray tag = GeneratorTag;
        // The old tag is recognised without quotes around its name and is replaced where it
        // stands. The emoji before it takes two UTF-16 units but four UTF-8 bytes, so positions
        // mixed up between the two would damage the page.
        QTest::newRow("old generator tag replaced after characters beyond ASCII")
            << QString::fromUtf8(
                   "<html>\r\n<head>\r\n<title>Grüße 😀</title>\r\n<meta name=generator content=\"old\">"
                   "\r\n</head>\r\n<body>€</body>\r\n</html>\r\n")
                   .toUtf8()
            << QString::fromUtf8("ü")
            << QString::fromUtf8(
                   "<html>\r\n<head>\r\n<title>Grüße 😀</title>\r\n%1\r\n</head>\r\n<body>€ü</body>\r\n"
                   "</html>\r\n")
                   .arg(QString::fromLatin1(tag))
                   .toUtf8()
            << QStringList{};
        // A page that declares UTF-8 itself gains a byte order mark and gets no generator tag,
        // unlike the undeclared UTF-8 pages in the rows around it.
        QTest::newRow("page that declares utf-8")
            << QString::fromUtf8("<html>\r\n<head><meta charset=utf-8>\r\n<title>Grüße 😀</title></head>\r\n"
                                 "<body>€</body>\r\n</html>\r\n")
                   .toUtf8()
            << QString::fromUtf8("ü")
            << "\xEF\xBB\xBF" +
                   QString::fromUtf8(
                       "<html>\r\n<head><meta charset=utf-8>\r\n<title>Grüße 😀</title></head>\r\n"
                       "<body>€ü</body>\r\n</html>\r\n")
                       .toUtf8()
            << QStringList{};
        // The attribute goes but the space before it stays, hence "<body >". This save also
        // inserts the tag, so two edits of its own come together.
        QTest::newRow("contenteditable taken out")
            << QString::fromUtf8(
                   "<html>\r\n<head>\r\n</head>\r\n<body contenteditable=\"true\">Grüße 😀</body>\r\n</html>")
                   .toUtf8()
            << QString::fromUtf8("ü")
            << QString::fromUtf8("<html>\r\n<head>\r\n%1\r\n</head>\r\n<body >Grüße 😀ü</body>\r\n</html>")
                   .arg(QString::fromLatin1(tag))
                   .toUtf8()
            << QStringList{};
        QTest::newRow("ansi page, a character it cannot store")
            << QByteArray("<html>\r\n<head>\r\n</head>\r\n<body>\xE4</body>\r\n</html>")
            << QString::fromUtf8("😀")
            << "<html>\r\n<head>\r\n" + tag + "\r\n</head>\r\n<body>\xE4?</body>\r\n</html>"
            << QStringList{
                   QString::fromUtf8("The text holds characters that ANSI (windows-1252) cannot store, the "
                                     "first is „😀“ (U+1F600) in line 5. They would be saved as \"?\".\n\n"
                                     "Save anyway?")};
    }
    void saveWritesTheEditedPage() {
        QFETCH(QByteArray, file);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        QFETCH(QStringList, asked);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        const QString path = dir.filePath("edited.html");
        writeFile(path, file);
        QVERIFY(w->openFile(path));
        // The typed text goes in right before "</body>", so in all rows it follows the characters
        // beyond ASCII.
        w->buffer().setSelStart(int(w->buffer().text().indexOf(QStringLiteral("</body>"))));
        w->buffer().replaceSelection(typed);
        // Yes is queued for all rows, but the last one alone should use it. The comparison of the
        // messages below shows that the others ask nothing.
        p.messageAnswers.enqueue(MsgAnswer::Yes);
        QVERIFY(w->saveDocument());
        QCOMPARE(readAll(path), saved);
        QCOMPARE(p.messages(), asked);
        QVERIFY(!w->buffer().isModified());
    }

    void failedSaveKeepsTheDocumentModified() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // The folder "gone" is never created, so the file cannot be opened for writing and the
        // system reports a missing file. Setting the path alone does not touch the disk.
        const QString path = dir.filePath("gone/page.html");
        w->setDocumentPath(path);
        w->buffer().setText("<p>work</p>");
        w->saveDocument();
        QCOMPARE(p.messages().value(0), "Cannot save file:" + path + "\n\n" + noSuchFile());
        // Still modified, so a later close goes on asking about the text.
        QVERIFY(w->buffer().isModified());
    }

    void savePromptInBothLanguages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("question");
        // The German text has two spaces after the colon and the English one has one; the
        // comparison is exact.
        QTest::newRow("german, two spaces") << 0 << QString::fromUtf8("Änderungen speichern in:  a b.html");
        QTest::newRow("english") << 1 << QString("Save changes to: a b.html");
    }
    void savePromptInBothLanguages() {
        QFETCH(int, language);
        QFETCH(QString, question);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        setUiLanguage(language);
        w->applyUiLanguage();
        w->setDocumentPath(dir.filePath("a b.html"));
        w->buffer().setText("<p>x</p>");
        p.messageAnswers.enqueue(MsgAnswer::No);
        // No lets the document go without writing it. saveCancelled has to stay false, because it
        // marks a Cancel, which is the answer that stops the closing.
        w->confirmSaveChanges();
        QCOMPARE(p.messages(), QStringList{question});
        QCOMPARE(p.asked.value(0).buttons, MsgButtons::YesNoCancel);
        QVERIFY(!w->saveCancelled);
    }

    void closing() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // Spaces and line breaks alone count as nothing to save, even though the text was set and
        // never stored.
        w->buffer().setText("  \r\n ");
        QVERIFY(w->mayClose()); // blank: no question
        QVERIFY(p.asked.isEmpty());

        w->buffer().setText("<p>x</p>");
        // Cancel holds the window and sets the flag. The flag must not decide the next attempt:
        // that one asks afresh, and No then lets the window close, which makes two questions in
        // all.
        p.messageAnswers.enqueue(MsgAnswer::Cancel);
        QVERIFY(!w->mayClose());
        QVERIFY(w->saveCancelled);
        p.messageAnswers.enqueue(MsgAnswer::No);
        QVERIFY(w->mayClose()); // asked again
        QCOMPARE(p.messages().size(), 2);
    }

    // Yes to the question is not enough to close. The save has to succeed as well, or the text
    // would go with the window.
    void aSaveThatFailsKeepsTheWindowOpen() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        w->setDocumentPath(dir.filePath("gone/page.html"));
        w->buffer().setText("<p>work</p>");
        p.messageAnswers.enqueue(MsgAnswer::Yes); // save changes?
        QVERIFY(!w->mayClose());
        // Message 0 is the question about saving, and message 1 is the error from the save it led
        // to.
        QCOMPARE(p.messages().value(1),
                 "Cannot save file:" + dir.filePath("gone/page.html") + "\n\n" + noSuchFile());

        // Save As abandoned in the file dialog: the same.
        w->setDocumentPath(uiMessage(0));
        p.messageAnswers.enqueue(MsgAnswer::Yes);
        QVERIFY(!w->mayClose());
        QVERIFY(w->buffer().isModified());
    }

    // No to the save prompt lets the edits go: the window closes without a second question,
    // whether Exit or the window's close button asked.
    void closingWithNoAsksOnce_data() {
        QTest::addColumn<bool>("viaExit");
        QTest::newRow("Exit") << true;
        QTest::newRow("close button") << false;
    }

    void closingWithNoAsksOnce() {
        QFETCH(bool, viaExit);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // The window has to be shown first, or the visibility check at the end would prove
        // nothing.
        w->show();
        w->buffer().setText("<p>x</p>");
        p.messageAnswers.enqueue(MsgAnswer::No);
        // The Cancel is there to catch a second question: it would keep the window open and add a
        // message. With one question it stays unused.
        p.messageAnswers.enqueue(MsgAnswer::Cancel);
        if (viaExit)
            QVERIFY(w->runCommand("FileExitItem"));
        else
            QVERIFY(w->close());
        // A document without a path is called "untitled.html" in this question.
        QCOMPARE(p.messages(), QStringList{"Save changes to: untitled.html"});
        QVERIFY(!w->isVisible());
    }

    // Cancel in Exit's prompt keeps the window, and a later close request asks again.
    void exitCancelledAsksAgainOnClose() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        w->show();
        w->buffer().setText("<p>x</p>");
        p.messageAnswers.enqueue(MsgAnswer::Cancel);
        // The command counts as run even though the user cancels; what tells the outcome is that
        // the window is still visible.
        QVERIFY(w->runCommand("FileExitItem"));
        QVERIFY(w->isVisible());
        p.messageAnswers.enqueue(MsgAnswer::Cancel);
        // close() returns false when the window refuses the close event. The second message shows
        // that the earlier Cancel was not taken as a lasting answer.
        QVERIFY(!w->close());
        QCOMPARE(p.messages().size(), 2);
        QVERIFY(w->isVisible());
    }

    void droppingTwoFilesOpensTheFirst() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        writeFile(dir.filePath("one.css"), "a{}");
        writeFile(dir.filePath("two.html"), "<b>");
        // The handler is called directly with the paths, so no drag and drop has to be played. The
        // highlighter checked below follows the .css ending of the first file.
        w->droppedFiles({dir.filePath("one.css"), dir.filePath("two.html")});
        QCOMPARE(w->documentPath, dir.filePath("one.css"));
        QCOMPARE(w->buffer().text(), QString("a{}"));
        QCOMPARE(w->buffer().highlighter(), Highlighter::Css);
    }

    // Every existing file named opens in a tab, the first one in front; one that is missing is said.
    void commandLineOpensEveryExistingArgument() {
        ScriptedWindowPrompts p;
        writeFile(dir.filePath("arg.html"), "<i>");
        writeFile(dir.filePath("third.html"), "<u>");
        {
            // "other.html" is not created, and it stands in the middle on purpose: it must neither
            // stop the third file from opening nor take up a tab, so "third.html" is tab 1.
            auto w = makeWindow({dir.filePath("arg.html"), dir.filePath("other.html"), dir.filePath("third.html")});
            QCOMPARE(w->documentCount(), 2);
            QCOMPARE(w->documentPath, dir.filePath("arg.html"));
            QCOMPARE(p.messages(), QStringList{"The file does not exist: " + dir.filePath("other.html")});
            w->setCurrentDocument(1);
            QCOMPARE(w->buffer().text(), QString("<u>"));
        }
        // The list is emptied between the two windows so that messages of the first are not
        // carried into the second part.
        p.clear();
        auto w = makeWindow({dir.filePath("nothing.html")});
        // With no existing file among the arguments the window starts with an empty document that
        // has no path.
        QVERIFY(w->documentPath.isEmpty());
        QCOMPARE(w->buffer().text(), QString());
    }

    void languageSwitchRecaptions() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        QVERIFY(w->runCommand("Deutsch1"));
        QCOMPARE(w->menu("File")->title(), QString("&Datei"));
        QCOMPARE(w->action("FileExitItem")->text(), QString("Beenden"));
        QCOMPARE(w->action("BoldButton")->toolTip(), QString("Schrift fett setzen (Bold)"));
        QCOMPARE(w->action("GotoBookmarkN7")->text(), QString("Lesezeichen 7"));
        QVERIFY(w->action("Deutsch1")->isChecked());
        QVERIFY(!w->action("Englisch1")->isChecked());
        // Qt's own button texts have to change too, or its standard dialogs would stay English.
        // Without a matching translation translate() returns the source text, which is why
        // "Cancel" is expected again after the switch back.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
        QVERIFY(w->runCommand("Englisch1"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
        QCOMPARE(w->menu("File")->title(), QString("&File"));
        QCOMPARE(w->action("SetBookmark0")->text(), QString("Bookmark 0"));
        // Actions are found by control name, not by caption. If the caption did find one, the
        // empty string would make the comparison fail.
        QCOMPARE(w->action("Sitemap Generator") ? QString() : w->action("SitemapGenerator1")->text(),
                 QString("Sitemap Generator"));
        // The caret panel is worded again along with the menus, with its numbers padded by spaces.
        QCOMPARE(w->statusPanelText(0), QString("Row   1   Col:   1"));
    }

    // Every menu's title in both languages, "&" before the letter Alt opens it with; the
    // top-level letters of a language differ from each other and from Alt+X, which quits.
    void menuTitlesCarryTheirLetters_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("File") << QString("File") << QString("&Datei") << QString("&File");
        QTest::newRow("Edit") << QString("Edit") << QString("&Bearbeiten") << QString("&Edit");
        QTest::newRow("HTML") << QString("HTML") << QString("H&TML") << QString("H&TML");
        // In English "E" belongs to Edit and "x" to Alt+X, so Extra takes "r". In German Edit is
        // "Bearbeiten", which leaves "E" free.
        QTest::newRow("Extra") << QString("Extra") << QString("&Extra") << QString("Ext&ra");
        QTest::newRow("Help") << QString("Help") << QString("&Hilfe") << QString("&Help");
        // A path with a slash names a submenu. These titles carry no "&", so the letter check
        // below leaves them out.
        QTest::newRow("Language") << QString("Extra/Sprache") << QString("Sprache") << QString("Language");
        QTest::newRow("Forms") << QString("HTML/Forms...") << QString("Formulare...") << QString("Forms...");
        QTest::newRow("Headline") << QString("HTML/Format/Headline") << QString("Überschrift")
                                  << QString("Headline");
    }
    void menuTitlesCarryTheirLetters() {
        QFETCH(QString, path);
        QFETCH(QString, german);
        QFETCH(QString, english);
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        for (const auto& [language, title] :
             {std::pair{"Deutsch1", german}, std::pair{"Englisch1", english}}) {
            QVERIFY(w->runCommand(language));
            QVERIFY(w->menu(path));
            QCOMPARE(w->menu(path)->title(), title);
            // The action that opens the menu has to show the same title as the menu itself.
            QCOMPARE(w->menu(path)->menuAction()->text(), title);
            if (path.contains(u'/')) continue;
            // The set starts with "x", so a menu that took Alt+X would fail in the same way as two
            // menus sharing a letter.
            QSet<QChar> letters{u'x'};
            for (QAction* top : w->menuBar()->actions()) {
                const qsizetype at = top->text().indexOf(u'&');
                QVERIFY2(at >= 0 && at + 1 < top->text().size(), qPrintable(top->text()));
                // The letter is the one after the "&": in "H&TML" that is "t". Lower case is used
                // because Alt shortcuts ignore case.
                const QChar letter = top->text().at(at + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(top->text()));
                letters.insert(letter);
            }
        }
    }

    void settingsSurviveARestart() {
        ScriptedWindowPrompts p;
        {
            auto w = makeWindow();
            // Fills in the setup dialog as a user would and saves. Font size and line numbers have
            // to reach the open window at once, as the checks after the command show.
            p.dialogAnswers.enqueue([](QDialog& d) {
                auto& s = dynamic_cast<SetupDialog&>(d);
                s.fontSizeBox()->setCurrentText("14");
                s.lineNumbersOnRadio()->setChecked(true);
                s.saveAndClose();
                return d.result();
            });
            QVERIFY(w->runCommand("Settings2"));
            QCOMPARE(w->buffer().fontPointSize(), 14);
            QVERIFY(w->lineNumbers);
            // The language is changed outside the setup dialog, so storing it is left to
            // finishClosing. The block then destroys the window before the next one reads the
            // settings.
            w->switchToGerman();
            w->finishClosing();
        }
        // The language is shared by the whole program and would still be German here. Setting
        // English first proves that the German found below was read from the settings.
        setUiLanguage(1);
        auto w = makeWindow();
        QCOMPARE(uiLanguage(), 0);
        QCOMPARE(w->buffer().fontPointSize(), 14);
        QVERIFY(w->lineNumbers);
        QCOMPARE(w->menu("File")->title(), QString("&Datei"));
    }

    // The setup dialog shows the line numbers the editor shows, with a settings file or
    // without one, and after the dialog the editor still does what it showed.
    void lineNumbersAsTheSetupDialogShowsThem_data() {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<bool>("on");
        QTest::newRow("no settings file") << false << QString() << true;
        QTest::newRow("true") << true << "true" << true;
        QTest::newRow("false") << true << "false" << false;
        // Line numbers go off for the exact text "false" alone. Another spelling, a blank line or
        // a missing file leaves them on.
        QTest::newRow("False is not false") << true << "False" << true;
        QTest::newRow("blank") << true << "" << true;
    }

    void lineNumbersAsTheSetupDialogShowsThem() {
        QFETCH(bool, withFile);
        QFETCH(QString, line2);
        QFETCH(bool, on);
        // init has removed the folder, and writing the file does not create it.
        QDir().mkpath(dir.filePath("data"));
        if (withFile) {
            QStringList lines(21, QString());
            // Indices count from 0, so this is the third line of the file, the one that holds the
            // line number setting.
            lines[2] = line2;
            lines[15] = "1";
            writeFile(dir.filePath("data/tagwright.ini"), lines.join("\r\n").toLatin1());
        }
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // Both conditions are needed: a margin can be set up for line numbers and still show
        // nothing because its width is 0.
        auto editorShowsNumbers = [&] {
            return w->editorWidget()->marginLineNumbers(0) && w->editorWidget()->marginWidth(0) > 0;
        };
        QCOMPARE(editorShowsNumbers(), on);
        // Both start with the opposite of what is expected. If the dialog never came up, they
        // would keep these values and the comparisons would fail.
        bool dialogSaysOn = !on;
        bool dialogSaysOff = on;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            auto& s = dynamic_cast<SetupDialog&>(d);
            dialogSaysOn = s.lineNumbersOnRadio()->isChecked();
            dialogSaysOff = s.lineNumbersOffRadio()->isChecked();
            // The dialog is left without saving, so neither the file nor the editor may change
            // through having looked at it.
            return int(QDialog::Rejected);
        });
        QVERIFY(w->runCommand("Settings2"));
        QCOMPARE(dialogSaysOn, on);
        QCOMPARE(dialogSaysOff, !on);
        QCOMPARE(editorShowsNumbers(), on);
    }

    void setupDialogLanguageReachesTheWindow() {
        // After the setup dialog the language is the file's again; the window's captions and
        // ticks follow it, so that menus and messages speak one language.
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // This switches the running window to German, while no settings file says so. Closing the
        // dialog goes back to the stored language, here English (1), even though the dialog was
        // rejected.
        QVERIFY(w->runCommand("Deutsch1"));
        p.dialogAnswers.enqueue([](QDialog& d) {
            d.reject();
            return d.result();
        });
        QVERIFY(w->runCommand("Settings2"));
        QCOMPARE(uiLanguage(), 1);
        QCOMPARE(w->menu("File")->title(), QString("&File"));
        QCOMPARE(w->action("FileExitItem")->text(), QString("Quit"));
        // The tick in the language menu has to move back too, or the menu would show German while
        // the texts are English.
        QVERIFY(w->action("Englisch1")->isChecked());
        QVERIFY(!w->action("Deutsch1")->isChecked());
    }

    void wordWrapToggles() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // The panel stays empty until wrapping is first switched; after that it shows "on" or
        // "off".
        QCOMPARE(w->statusPanelText(2), QString());
        QVERIFY(w->runCommand("ToolButton3"));
        QCOMPARE(w->statusPanelText(2), QString("WW=on"));
        QVERIFY(w->buffer().wordWrap());
        QVERIFY(w->runCommand("ToolButton3"));
        QCOMPARE(w->statusPanelText(2), QString("WW=off"));
    }

    void printsToPdf() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        QStringList lines;
        for (int i = 0; i < 200; ++i) lines << QStringLiteral("<p>line %1 äöü</p>").arg(i);
        w->buffer().setText(lines.join("\r\n"));
        const QString pdf = dir.filePath("out.pdf");
        // Stands in for the print dialog: it directs the printer to a PDF file, and returning true
        // lets the printing go ahead.
        p.printerAnswer = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        QVERIFY(w->runCommand("PrintButton"));
        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        // "/Type /Page" also matches the start of "/Type /Pages", the entries that group pages, so
        // those are taken off. With 3 matches of which 1 is a group, 2 pages remain.
        QVERIFY(bytes.count("/Type /Page") - bytes.count("/Type /Pages") >= 2);
    }

    void aPageOfLinesFitsOnOnePage() {
        // The page keeps margins of 1 cm on the left and 0.5 cm elsewhere, and nothing more:
        // a page of lines of the print font fills one A4 page.
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // A second printer of the same kind is used to measure the font, so the line height comes
        // from the metrics of the PDF device and not of the screen.
        QPrinter probe(QPrinter::HighResolution);
        probe.setOutputFormat(QPrinter::PdfFormat);
        QFont font(QStringLiteral("Arial"));
        // 11 pixels at 96 to the inch are 8.25 points.
        font.setPointSizeF(11 * 72.0 / 96.0);
        // The metrics are in device dots; dividing by the resolution and multiplying by 72 turns
        // them into points.
        const double lineHeight = QFontMetricsF(font, &probe).lineSpacing() * 72.0 / probe.resolution();
        // A4 is 297 mm high. Less 0.5 cm at the top and at the bottom, 287 mm remain, about 813.5
        // points.
        const double printable = (297.0 - 10.0) / 25.4 * 72.0;
        // 7 percent is left free so that rounding cannot push the last line over. With a line
        // height of 9.5 points this gives int(756.6 / 9.5) = 79 lines, while clearly larger
        // margins would need a second page.
        const int count = int(0.93 * printable / lineHeight);
        QStringList lines;
        for (int i = 0; i < count; ++i) lines << QStringLiteral("line %1").arg(i);
        w->buffer().setText(lines.join("\r\n"));
        const QString pdf = dir.filePath("page.pdf");
        p.printerAnswer = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // The paper is set explicitly because a printer's default size can differ from system
            // to system, and the line count above holds for A4.
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
        QVERIFY(w->runCommand("PrintButton"));
        const QByteArray bytes = readAll(pdf);
        QCOMPARE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
    }

    void startScreenUnlessTheSiblingIsInstalled() {
        ScriptedWindowPrompts p;
        // This window finds no sibling program and asks with the start screen. The next one is
        // built with the marker file back in place and must ask nothing.
        auto w = makeWindow({}, true);
        QCOMPARE(p.asked.value(0).text, QString("StartScreen"));
        p.clear();
        auto w2 = makeWindow();
        QVERIFY(p.asked.isEmpty());
    }

    void recentFilesReopenFromTheFileMenu() {
        ScriptedWindowPrompts p;
        QStringList paths;
        for (int i = 0; i < 5; ++i) {
            paths << dir.filePath(QStringLiteral("r%1.html").arg(i));
            writeFile(paths.last(), "x");
        }
        {
            auto w = makeWindow();
            for (const QString& path : paths) QVERIFY(w->openFile(path));
            // The latest file comes first: r0 to r4 were opened in turn, so entry 1 is r4 and
            // entry 4 is r1.
            QCOMPARE(w->action("file11")->text(), QString("r4.html"));
            QCOMPARE(w->action("file41")->text(), QString("r1.html"));
            QVERIFY(w->action("DelLast")->isVisible());
            // The list is stored on closing; the second window then reads it from the same data
            // folder.
            w->finishClosing();
        }
        auto w = makeWindow();
        QCOMPARE(w->action("file21")->text(), QString("r3.html"));
        QVERIFY(w->action("file21")->isVisible());
        // Entry 2 holds r3, so choosing it must open paths[3], the full path behind the short name
        // shown in the menu.
        QVERIFY(w->runCommand("file21"));
        QCOMPARE(w->documentPath, paths[3]);
        // Clearing the list hides its entries and also the command that clears it, since nothing
        // is left to clear.
        QVERIFY(w->runCommand("DelLast"));
        QVERIFY(!w->action("file11")->isVisible());
        QVERIFY(!w->action("DelLast")->isVisible());
    }

    void browserNeedsAFile() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // The placeholder name stands for no file on disk, so the browser command reports that
        // instead of starting something.
        w->setDocumentPath(uiMessage(0));
        QVERIFY(w->runCommand("ToolButtonBrowser"));
        QCOMPARE(p.messages(), QStringList{"No file/page loaded!"});
    }

    // Walks the command table and looks up an action for each row. An action that is visible and
    // opens no submenu must be enabled; hidden ones, such as unused entries for recent files, are
    // exempt.
    void everyEntryIsBound() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        for (const CommandRow& row : commandTable()) {
            QAction* a = w->action(QString::fromLatin1(row.name()));
            QVERIFY2(a, row.name());
            if (a->isVisible() && !a->menu()) QVERIFY2(a->isEnabled(), row.name());
        }
        // An unknown name returns false. This is what gives the checks on runCommand in the other
        // tests their meaning.
        QVERIFY(!w->runCommand("NoSuchControl"));
    }
};

// The tests build real widgets, so this main creates a full QApplication, unlike the one without a
// GUI that serves the help page test.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
