// The plain text window: open, save, new, word wrap, select all, exit.
#include "shell/core/UiMessages.h"
#include "sitetools/ui/TextWindow.h"
#include "support/ScriptedWindowPrompts.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cerrno>
#include <cstring>

namespace {
// A file that cannot be opened yields "<missing>", so a comparison fails with a visible reason and
// cannot be mistaken for an empty file. Without the Text flag, CR LF pairs and a UTF-8 mark reach
// the comparison unchanged.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
// Writes without the Text flag, so "\n" lands on disk as a single LF on all platforms and the
// window opens a true LF file.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// Tests that reach a dialog create a ScriptedWindowPrompts first. Paths queued in fileAnswers
// stand for the user's choice, and asked records the requests and messages in order, so its size
// also proves that no extra prompt came up.
class TestTextWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so the German row of
    // failedSaveNamesTheFile cannot leave its language to the next test.
    void init() { setUiLanguage(1); }

    // Blanks, line breaks and tabs count as no text: with no current file either, both save
    // buttons return before any dialog is requested.
    void saveWithoutTextOrFileDoesNothing() {
        ScriptedWindowPrompts p;
        TextWindow w;
        w.saveButton()->click();
        w.setText(QStringLiteral("  \n\t "));
        w.saveAsButton()->click();
        w.saveButton()->click();
        QVERIFY(p.asked.isEmpty());
    }

    void openNewTypeSaveOverwritesTheOpenedFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        writeAll(path, "first\nline\n");
        ScriptedWindowPrompts p;
        TextWindow w;
        p.fileAnswers.enqueue(path);
        w.openButton()->click();
        QCOMPARE(w.currentFile, path);
        QCOMPARE(w.text(), QStringLiteral("first\nline\n"));
        // New empties the text but keeps currentFile, which is why the later save goes to
        // notes.txt without asking for a name.
        w.newButton()->click();
        QCOMPARE(w.text(), QString());
        QCOMPARE(w.currentFile, path);
        QTest::keyClicks(w.textEdit(), QStringLiteral("new"));
        w.saveButton()->click();
        QCOMPARE(readAll(path), QByteArray("new")); // LF file, ANSI: written back the same way
        QCOMPARE(p.asked.size(), 1);                // only the open dialog
    }

    void saveAsStartsAtTheCurrentFileAndAdoptsTheNewName() {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.txt"));
        const QString second = dir.filePath(QStringLiteral("b.txt"));
        ScriptedWindowPrompts p;
        TextWindow w;
        // a.txt is never created. Its path only has to be split into the folder and file name that
        // the save dialog starts with.
        w.currentFile = first;
        // This text was set directly and not read from an LF file, so its "\n" is expected on disk
        // as "\r\n".
        w.setText(QString::fromUtf8("Grüße\n€ 😀"));
        p.fileAnswers.enqueue(second);
        w.saveAsButton()->click();
        QCOMPARE(p.asked.first().what, QStringLiteral("save"));
        QCOMPARE(p.asked.first().request.fileName, QStringLiteral("a.txt"));
        QCOMPARE(p.asked.first().request.folder, dir.path());
        QCOMPARE(w.currentFile, second);
        // The ANSI code page cannot hold the emoji: UTF-8 with its mark rather than a lost character.
        QCOMPARE(readAll(second), QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Grüße\r\n€ 😀").toUtf8());
    }

    void failedOpenKeepsTheCurrentFile() {
        QTemporaryDir dir;
        ScriptedWindowPrompts p;
        TextWindow w;
        w.currentFile = QStringLiteral("/kept.txt");
        w.setText(QStringLiteral("keep me"));
        // The temporary folder is empty, so reading the chosen path must fail. Name and text may
        // be replaced only after a successful read, otherwise the two checks on them below break.
        p.fileAnswers.enqueue(dir.filePath(QStringLiteral("missing.txt")));
        w.openButton()->click();
        QCOMPARE(w.currentFile, QStringLiteral("/kept.txt"));
        QCOMPARE(w.text(), QStringLiteral("keep me"));
        QCOMPARE(p.asked.last().kind, MsgKind::Error);
    }

    void failedSaveNamesTheFile_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("english") << 1 << QStringLiteral("Cannot save file: ");
        QTest::newRow("german") << 0 << QStringLiteral("Datei kann nicht gespeichert werden: ");
    }
    void failedSaveNamesTheFile() {
        QFETCH(int, language);
        QFETCH(QString, message);
        setUiLanguage(language);
        QTemporaryDir dir;
        // The missing part is the parent folder. A missing file alone would simply be created by
        // the save.
        const QString path = dir.filePath(QStringLiteral("no-such-folder/notes.txt"));
        ScriptedWindowPrompts p;
        TextWindow w;
        w.currentFile = path;
        w.setText(QStringLiteral("text"));
        w.saveButton()->click();
        // Exactly one message is expected: the translated prefix with the path, a blank line, then
        // the system's own error text. That text is fetched at run time, so the test does not
        // depend on the system's language.
        QCOMPARE(p.messages(),
                 QStringList{message + path + "\n\n" + QString::fromLocal8Bit(std::strerror(ENOENT))});
        QCOMPARE(p.asked.last().kind, MsgKind::Error);
    }

    void ctrlASelectsEverything() {
        TextWindow w;
        w.setText(QStringLiteral("one\r\ntwo"));
        w.show();
        QTest::keyClick(w.textEdit(), Qt::Key_A, Qt::ControlModifier);
        // QTextCursor separates paragraphs with U+2029 in selectedText, and the CR LF pair counts
        // as one break.
        QCOMPARE(w.textEdit()->textCursor().selectedText(), QStringLiteral("one\u2029two"));
        // Moving the caret drops the selection made by the key, so the button has to select again
        // by itself.
        w.textEdit()->moveCursor(QTextCursor::End);
        w.selectAllButton()->click();
        QVERIFY(w.textEdit()->textCursor().hasSelection());
        w.deleteButton()->click();
        QCOMPARE(w.text(), QString());
    }

    void ctrlSSavesAndCtrlOOpens() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        ScriptedWindowPrompts p;
        TextWindow w;
        w.currentFile = path;
        w.setText(QStringLiteral("saved by key"));
        w.show();
        // Window shortcuts need an active window; sending the keys earlier could leave them
        // without effect.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.textEdit(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(readAll(path), QByteArray("saved by key"));
        QVERIFY(p.asked.isEmpty());
        QTest::keyClick(w.textEdit(), Qt::Key_O, Qt::ControlModifier);
        // Saving to the known currentFile asked nothing, so the open request is the first entry.
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.first().what, QStringLiteral("open"));
    }

    // Three things must change together: the wrap mode, the horizontal scroll bar, which is
    // switched off while lines wrap, and the checked state of the button.
    void wordWrapToggles() {
        TextWindow w;
        QVERIFY(w.textEdit()->lineWrapMode() != QPlainTextEdit::NoWrap);
        QCOMPARE(w.textEdit()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        w.wrapButton()->click();
        QCOMPARE(w.textEdit()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(w.textEdit()->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QVERIFY(!w.wrapButton()->isChecked());
        w.wrapButton()->click();
        QCOMPARE(w.textEdit()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(w.wrapButton()->isChecked());
    }

    void showTextAndExit() {
        TextWindow w;
        w.currentFile = QStringLiteral("/x.txt");
        // The second argument is the language: 0 gives the German tool tips checked below, and
        // showInLanguage(1) later changes them to English without touching the text.
        w.showText(QStringLiteral("page text\r\nsecond"), 0);
        QVERIFY(w.isVisible());
        QVERIFY(!w.isModal());
        QCOMPARE(w.text(), QStringLiteral("page text\nsecond"));
        QCOMPARE(w.openButton()->toolTip(), QString::fromUtf8("Datei öffen"));
        QCOMPARE(w.wrapButton()->toolTip(), QStringLiteral("Zeilenbegrenzung an/aus"));
        w.close(); // the close box keeps the text
        w.showInLanguage(1);
        QCOMPARE(w.text(), QStringLiteral("page text\nsecond"));
        QCOMPARE(w.exitButton()->toolTip(), QStringLiteral("Exit"));
        // Unlike the close box, Exit clears the text as well as hiding the window, yet the current
        // file name survives.
        w.exitButton()->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.text(), QString());
        QCOMPARE(w.currentFile, QStringLiteral("/x.txt"));
    }

    void toolbarStaysNearTheMiddle() {
        TextWindow w;
        w.resize(900, 400);
        w.show();
        // The resize takes effect through events, so they must run before the indent and the tool
        // bar's position are read.
        QCoreApplication::processEvents();
        QCOMPARE(w.toolBarIndent(), 200);
        // The position is checked as a bound, since layout margins may add to the indent.
        QVERIFY(w.toolBar()->geometry().left() >= 200);
        w.resize(400, 400);
        QCoreApplication::processEvents();
        QCOMPARE(w.toolBarIndent(), 0);
        QVERIFY(w.toolBar()->geometry().left() < 20);
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestTextWindow)
#include "tst_textwindow.moc"
