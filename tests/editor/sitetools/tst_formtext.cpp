// The plain text window: open, save, new, word wrap, select all, exit.
#include "shell/core/UiMessages.h"
#include "sitetools/ui/TFormText.h"
#include "support/ScriptedPrompts.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cerrno>
#include <cstring>

namespace {
// The "<missing>" marker keeps a file that cannot be opened apart from an empty one, so a
// comparison shows which of the two happened.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
// QVERIFY returns from this helper only: a failed open marks the test as failed, but the calling
// test runs on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// Each test drives its own TFormText through the real buttons and keys. Where a dialog is
// expected, its answer is queued in fileAnswers before the click and the request is read back from
// asked afterwards. The prompts are declared before the window, so they are destroyed after it.
class TestFormText : public QObject {
    Q_OBJECT
private slots:
    // Language 1 is English. It is set before each test because the German row of
    // failedSaveNamesTheFile leaves 0 behind.
    void init() { setUiLanguage(1); }

    // Blank text counts as no text: with CurrentFile unset, neither the save button nor save as
    // (ToolButton3) may open a dialog for an empty memo or for "  \n\t ".
    void saveWithoutTextOrFileDoesNothing() {
        ScriptedPrompts p;
        TFormText w;
        w.Buttonspeichern->click();
        w.setText(QStringLiteral("  \n\t "));
        w.ToolButton3->click();
        w.Buttonspeichern->click();
        QVERIFY(p.asked.isEmpty());
    }

    void openNewTypeSaveOverwritesTheOpenedFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        writeAll(path, "first\nline\n");
        ScriptedPrompts p;
        TFormText w;
        p.fileAnswers.enqueue(path);
        w.ToolButton2->click();
        QCOMPARE(w.CurrentFile, path);
        QCOMPARE(w.text(), QStringLiteral("first\nline\n"));
        // New empties the text but leaves CurrentFile alone, which is why the save below writes to
        // notes.txt without asking for a name.
        w.ToolButton1->click();
        QCOMPARE(w.text(), QString());
        QCOMPARE(w.CurrentFile, path);
        QTest::keyClicks(w.Memo, QStringLiteral("new"));
        w.Buttonspeichern->click();
        QCOMPARE(readAll(path), QByteArray("new")); // LF file, ANSI: written back the same way
        QCOMPARE(p.asked.size(), 1);                // only the open dialog
    }

    void saveAsStartsAtTheCurrentFileAndAdoptsTheNewName() {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.txt"));
        const QString second = dir.filePath(QStringLiteral("b.txt"));
        ScriptedPrompts p;
        TFormText w;
        // The file a.txt is never created. Save as only splits the path into the suggested name
        // and the starting folder.
        w.CurrentFile = first;
        // The break goes in as \n and is expected on disk as \r\n, since no opened file has set
        // another line ending.
        w.setText(QString::fromUtf8("Grüße\n€ 😀"));
        p.fileAnswers.enqueue(second);
        w.ToolButton3->click();
        QCOMPARE(p.asked.first().what, QStringLiteral("save"));
        QCOMPARE(p.asked.first().request.fileName, QStringLiteral("a.txt"));
        QCOMPARE(p.asked.first().request.folder, dir.path());
        QCOMPARE(w.CurrentFile, second);
        // The ANSI code page cannot hold the emoji: UTF-8 with its mark rather than a lost character.
        QCOMPARE(readAll(second), QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Grüße\r\n€ 😀").toUtf8());
    }

    void failedOpenKeepsTheCurrentFile() {
        QTemporaryDir dir;
        ScriptedPrompts p;
        TFormText w;
        w.CurrentFile = QStringLiteral("/kept.txt");
        w.setText(QStringLiteral("keep me"));
        // The dialog is answered, but the file behind the answer does not exist. CurrentFile and
        // the text may therefore change only after the read has succeeded.
        p.fileAnswers.enqueue(dir.filePath(QStringLiteral("missing.txt")));
        w.ToolButton2->click();
        QCOMPARE(w.CurrentFile, QStringLiteral("/kept.txt"));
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
        // Saving does not create folders, so the missing parent makes the write fail with ENOENT,
        // whose system text ends the expected message.
        const QString path = dir.filePath(QStringLiteral("no-such-folder/notes.txt"));
        ScriptedPrompts p;
        TFormText w;
        w.CurrentFile = path;
        w.setText(QStringLiteral("text"));
        w.Buttonspeichern->click();
        QCOMPARE(p.messages(),
                 QStringList{message + path + "\n\n" + QString::fromLocal8Bit(std::strerror(ENOENT))});
        QCOMPARE(p.asked.last().kind, MsgKind::Error);
    }

    void ctrlASelectsEverything() {
        TFormText w;
        w.setText(QStringLiteral("one\r\ntwo"));
        w.show();
        QTest::keyClick(w.Memo, Qt::Key_A, Qt::ControlModifier);
        // Qt returns U+2029 in selectedText where a line ends, so "one\r\ntwo" is compared with
        // that character in place of the break.
        QCOMPARE(w.Memo->textCursor().selectedText(), QStringLiteral("one\u2029two"));
        // Moving the caret drops the Ctrl+A selection. The selection found next can then only come
        // from ToolButton14, and ToolButton10 removes it.
        w.Memo->moveCursor(QTextCursor::End);
        w.ToolButton14->click();
        QVERIFY(w.Memo->textCursor().hasSelection());
        w.ToolButton10->click();
        QCOMPARE(w.text(), QString());
    }

    void ctrlSSavesAndCtrlOOpens() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        ScriptedPrompts p;
        TFormText w;
        w.CurrentFile = path;
        w.setText(QStringLiteral("saved by key"));
        w.show();
        // Key shortcuts reach their actions only in an active window, so showing it is not enough.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.Memo, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(readAll(path), QByteArray("saved by key"));
        QVERIFY(p.asked.isEmpty());
        QTest::keyClick(w.Memo, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.first().what, QStringLiteral("open"));
    }

    void wordWrapToggles() {
        TFormText w;
        QVERIFY(w.Memo->lineWrapMode() != QPlainTextEdit::NoWrap);
        // With wrapping on no line runs past the edge, so the horizontal bar is off; it has to
        // come back when wrapping stops.
        QCOMPARE(w.Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        w.ToolButton13->click();
        QCOMPARE(w.Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(w.Memo->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QVERIFY(!w.ToolButton13->isChecked());
        w.ToolButton13->click();
        QCOMPARE(w.Memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(w.ToolButton13->isChecked());
    }

    void showTextAndExit() {
        TFormText w;
        w.CurrentFile = QStringLiteral("/x.txt");
        // The second argument picks the language, 0 here for German tool tips. The call with 1
        // further down reopens the window in English.
        w.showText(QStringLiteral("page text\r\nsecond"), 0);
        QVERIFY(w.isVisible());
        QVERIFY(!w.isModal());
        QCOMPARE(w.text(), QStringLiteral("page text\nsecond"));
        QCOMPARE(w.ToolButton2->toolTip(), QString::fromUtf8("Datei öffen"));
        QCOMPARE(w.ToolButton13->toolTip(), QStringLiteral("Zeilenbegrenzung an/aus"));
        w.close(); // the close box keeps the text
        w.Startsimpletexteditor1Click(1);
        QCOMPARE(w.text(), QStringLiteral("page text\nsecond"));
        QCOMPARE(w.ToolButton11->toolTip(), QStringLiteral("Exit"));
        // Exit differs from the close box: it empties the text as well as hiding the window, yet
        // keeps CurrentFile.
        w.ToolButton11->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.text(), QString());
        QCOMPARE(w.CurrentFile, QStringLiteral("/x.txt"));
    }

    void toolbarStaysNearTheMiddle() {
        TFormText w;
        w.resize(900, 400);
        w.show();
        // The resize has to be processed before the geometry is read. A width of 900 gives an
        // indent of 200, a width of 400 gives none.
        QCoreApplication::processEvents();
        QCOMPARE(w.toolBarIndent(), 200);
        QVERIFY(w.ToolBar1->geometry().left() >= 200);
        w.resize(400, 400);
        QCoreApplication::processEvents();
        QCOMPARE(w.toolBarIndent(), 0);
        QVERIFY(w.ToolBar1->geometry().left() < 20);
    }
};

QTEST_MAIN(TestFormText)
#include "tst_formtext.moc"
