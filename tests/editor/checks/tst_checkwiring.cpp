// The HTML check in the main window: the menu entry, its messages and F4 over the markers.
#include "app/EditorCommands.h"
#include "checks/ui/CheckWiringUi.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedWindowPrompts.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs the HTML check through a main window, once on a file from disk and once on an untitled
// buffer. Each test sets up its scripted prompts, builds its own window, runs the command
// Paragraph1, then compares the messages shown and the text left in the buffer. The first test
// goes on to step through the inserted markers with F4. Both share one temporary folder and rely
// on init() for the starting language.
class TestCheckWiring : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    std::unique_ptr<MainWindow> makeWindow() {
        MainWindow::Options o;
        o.dataFolder = dir.filePath("data");
        o.programFolder = dir.filePath("prog");
        o.realPrompts = false;
        o.commands = &editorCommands();
        auto w = std::make_unique<MainWindow>(o);
        w->startUp();
        attachChecks(*w);
        return w;
    }

    // Looks only at actions added to the window itself and takes the first with F4 as its
    // shortcut. The caller has to test for null before triggering it.
    QAction* f4Action(MainWindow& w) {
        for (QAction* a : w.actions())
            if (a->shortcut() == QKeySequence(Qt::Key_F4)) return a;
        return nullptr;
    }

private slots:
    // Qt Test calls init() before each test function, so the German set in
    // untitledIsRefusedInGerman() cannot leak into another test.
    void init() { setUiLanguage(1); }

    void checkFromTheMenuThenF4() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        QAction* entry = w->action("Paragraph1");
        QVERIFY(entry);
        QVERIFY(entry->isEnabled());
        QCOMPARE(entry->text(), QStringLiteral("Check HTML"));

        const QString path = dir.filePath("page.html");
        {
            // The end of this block closes the file, so the content is on disk before openFile()
            // reads it. Without the Text flag the CR LF pairs are written as they stand.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<html><head><title>t</title></head>\r\n<BODY>\r\n<DIV>a\r\n<TD>b\r\n</body></html>");
        }
        QVERIFY(w->openFile(path));
        p.clear();
        // One answer for each message in order: Ok for the report, Cancel for the offer to step
        // through the problems.
        p.messageAnswers << MsgAnswer::Ok << MsgAnswer::Cancel;
        QVERIFY(w->runCommand("Paragraph1"));
        QCOMPARE(w->buffer().text(),
                 QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>t</title><meta name=\"GENERATOR\" "
                                "content=\"Tagwright\">\r\n</head>\r\n<body>\r\n<div><!/div>a\r\n<td><!/"
                                "td>b\r\n</body></html>"));
        QVERIFY(w->buffer().isModified());
        QCOMPARE(p.messages(), QStringList({"Code check finished.\r\n"
                                            "\r\nFor <div  closing Tag(s) missing.\r\n1</div> missing"
                                            "\r\nFor <td  closing Tag(s) missing.\r\n1</td> missing",
                                            "2 problems found. Press F4 to show next problem."}));

        // The count was cancelled: F4 counts again, and OK shows the first marker.
        QAction* f4 = f4Action(*w);
        QVERIFY(f4);
        p.clear();
        p.messageAnswers << MsgAnswer::Ok;
        f4->trigger();
        QCOMPARE(p.messages(), QStringList{"2 problems found. Press F4 to show next problem."});
        QCOMPARE(w->buffer().selText(), QStringLiteral("<!/div>"));
        f4->trigger();
        QCOMPARE(w->buffer().selText(), QStringLiteral("<!/td>"));
        p.clear();
        f4->trigger();
        QCOMPARE(p.messages(), QStringList{"No further errors found."});
    }

    void untitledIsRefusedInGerman() {
        ScriptedWindowPrompts p;
        auto w = makeWindow();
        // Switched only after the window is built, so the German message shows that the language
        // is looked up when the command runs.
        setUiLanguage(0);
        w->buffer().setText(QStringLiteral("<b>x"));
        // Cleared after setText(), so that a modified flag at the end could only come from the
        // check.
        w->buffer().setModified(false);
        p.clear();
        // The command counts as run even though the check refuses the buffer; the refusal shows
        // only in the message and the untouched text.
        QVERIFY(w->runCommand("Paragraph1"));
        QCOMPARE(p.messages(), QStringList{"Check nur auf HTML-Dateien anwendbar"});
        QCOMPARE(p.asked.first().caption, QStringLiteral("Tagwright"));
        QCOMPARE(w->buffer().text(), QStringLiteral("<b>x"));
        QVERIFY(!w->buffer().isModified());
    }
};

QTEST_MAIN(TestCheckWiring)
#include "tst_checkwiring.moc"
