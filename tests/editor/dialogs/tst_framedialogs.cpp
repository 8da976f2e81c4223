// The frameset and inline frame dialogs, offscreen, and the main-window commands that show them.
#include "dialogs/ui/FramesWiringUi.h"
#include "dialogs/ui/FramesetDialog.h"
#include "dialogs/ui/InlineFrameDialog.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The cast to a reference throws std::bad_cast when some other dialog was shown, so a wrong dialog
// fails the test instead of being read as a frameset dialog.
FramesetDialog& frames(QDialog& d) {
    return dynamic_cast<FramesetDialog&>(d);
}
InlineFrameDialog& iframe(QDialog& d) {
    return dynamic_cast<InlineFrameDialog&>(d);
}

// Serves as a ready-made answer for both dialogs, since it reaches the button through their common
// base ElementDialog. click() runs the connected slots before it returns, so result() already
// holds the outcome.
int clickOk(QDialog& d) {
    dynamic_cast<ElementDialog&>(d).okButton()->click();
    return d.result();
}

// Picks the dialog entries out of the recorded prompts, in the order they were asked, so a test
// can compare the whole list and notice an extra dialog.
QStringList dialogsAsked(const ScriptedWindowPrompts& p) {
    QStringList names;
    for (const auto& a : p.asked)
        if (a.what == QLatin1String("dialog")) names << a.text;
    return names;
}

} // namespace

// Answers are queued before the code that brings a dialog up; an answer then runs on the open
// dialog in place of a user and returns its result code. The tests that build a main window give
// it separate subfolders of the shared temporary folder: fs, fc, fq and if.
class TestFrameDialogs : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // Qt Test calls init() before every test function, so a test that switches to language 0 does
    // not pass German texts on to the next one.
    void init() { setUiLanguage(1); }

    // Frameset dialog.

    void framesetComesFromTheControls() {
        ScriptedWindowPrompts p;
        FramesetDialog dlg;
        // With three frames chosen, indexes 0 to 2 are in use. The answer changes a different
        // control in each of them, so a value that lands in the wrong frame shows up in the
        // markup.
        p.dialogAnswers.enqueue([](QDialog& d) {
            FramesetDialog& f = frames(d);
            f.threeFramesRadio()->click();
            f.sourceEdit(0)->setText(QStringLiteral("kopf.htm"));
            // An emptied margin field is written as 0 and not left out: the second frame is
            // expected with marginwidth="0".
            f.widthEdit(1)->clear();
            f.heightEdit(1)->setText(QStringLiteral("8"));
            f.scrollingBox(2)->setCurrentText(QStringLiteral("no"));
            f.noResizeCheck(2)->setChecked(false);
            // Index 3 is the fourth frame, which the three-frame page has no place for; its file
            // name must not reach the markup.
            f.sourceEdit(3)->setText(QStringLiteral("unused.htm"));
            // Turning the borders off has to show in two places: the three zero attributes of the
            // outer frameset and frameborder="0" in the frames.
            f.bordersCheck()->setChecked(false);
            return clickOk(d);
        });
        QCOMPARE(p.execDialog(dlg), int(QDialog::Accepted));
        // The page is compared by line, counted from 0, so an added or dropped line in the page
        // head shifts the indexes 5, 6, 8 and 9 below.
        const QStringList lines = dlg.markup().split(QStringLiteral("\r\n"));
        QCOMPARE(
            lines.at(5),
            QStringLiteral("<frameset rows=\"20%,80%\" frameborder=\"0\" framespacing=\"0\" border=\"0\">"));
        QCOMPARE(lines.at(6),
                 QStringLiteral("<frame src=\"kopf.htm\" name=\"Top\" scrolling=\"auto\" marginwidth=\"5\" "
                                "marginheight=\"5\" frameborder=\"0\" noresize>"));
        QCOMPARE(
            lines.at(8),
            QStringLiteral("<frame src=\"Frame2.htm\" name=\"Left\" scrolling=\"auto\" marginwidth=\"0\" "
                           "marginheight=\"8\" frameborder=\"0\" noresize>"));
        // Without noresize the space in front of the closing bracket stays; the comparison is
        // exact, so it belongs to the expected text.
        QCOMPARE(lines.at(9),
                 QStringLiteral("<frame src=\"Frame3.htm\" name=\"Right\" scrolling=\"no\" marginwidth=\"5\" "
                                "marginheight=\"5\" frameborder=\"0\" >"));
        QVERIFY(!dlg.markup().contains(QStringLiteral("unused.htm")));
        QVERIFY(dlg.markup().endsWith(QStringLiteral("</frameset></html>")));

        // The next show empties only the result; the choices carry over, also after Cancel.
        bool kept = false;
        // The findings go into a bool because QVERIFY by default leaves with a plain return, which
        // does not compile in a lambda that returns int.
        p.dialogAnswers.enqueue([&kept](QDialog& d) {
            FramesetDialog& f = frames(d);
            kept = f.markup().isEmpty() && f.threeFramesRadio()->isChecked() &&
                   f.sourceEdit(0)->text() == QLatin1String("kopf.htm") && !f.bordersCheck()->isChecked() &&
                   !f.noResizeCheck(2)->isChecked();
            f.cancelButton()->click();
            return d.result();
        });
        QCOMPARE(p.execDialog(dlg), int(QDialog::Rejected));
        QVERIFY(kept);
        QVERIFY(dlg.markup().isEmpty());
    }

    void defaultsAndPictures() {
        FramesetDialog dlg;
        QVERIFY(dlg.twoFramesRadio()->isChecked());
        QVERIFY(dlg.bordersCheck()->isChecked());
        // All four frames are checked although two are selected: their boxes stay enabled whatever
        // the layout. The default file names count from 1, so index 0 gives Frame1.htm.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(dlg.noResizeCheck(i)->isChecked());
            QCOMPARE(dlg.heightEdit(i)->text(), QStringLiteral("5"));
            QCOMPARE(dlg.widthEdit(i)->text(), QStringLiteral("5"));
            QCOMPARE(dlg.scrollingBox(i)->currentText(), QStringLiteral("auto"));
            QCOMPARE(dlg.sourceEdit(i)->text(), QStringLiteral("Frame%1.htm").arg(i + 1));
            QVERIFY(dlg.frameBox(i)->isEnabled());
        }
        // The pictures get real mouse events, so the dialog is shown first. A click on a picture
        // must check its radio button, and the button checked before must go off.
        dlg.show();
        QTest::mouseClick(dlg.fourFramesPicture(), Qt::LeftButton);
        QVERIFY(dlg.fourFramesRadio()->isChecked());
        QTest::mouseClick(dlg.threeFramesPicture(), Qt::LeftButton);
        QVERIFY(dlg.threeFramesRadio()->isChecked());
        QVERIFY(!dlg.fourFramesRadio()->isChecked());
    }

    // source1 is the text of the first frame's button and source2 that of the fourth; they differ
    // within one language, so both are columns.
    void framesTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("source1");
        QTest::addColumn<QString>("source2");
        QTest::addColumn<QString>("borders");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("noresizeHint");
        QTest::addColumn<QString>("fallback");
        QTest::newRow("German") << 0 << "Quelle"
                                << "Datei"
                                << "Rahmen anzeigen"
                                << "Abbrechen" << QString::fromUtf8("Grösse kann nicht verändert werden")
                                << "<p>Wird angezeigt, wenn der Browser keine Frames darstellen kann.</p>";
        QTest::newRow("English") << 1 << "Source"
                                 << "File"
                                 << "Show border"
                                 << "Cancel"
                                 << "Not resizeable"
                                 << "<p>Will be displayed if browser is unabled to handle frames.</p>";
    }

    void framesTexts() {
        QFETCH(int, language);
        ScriptedWindowPrompts p;
        FramesetDialog dlg;
        // 1 - language turns 0 into 1 and 1 into 0, so the first show leaves the other language's
        // texts behind for the second show to replace.
        dlg.setLanguage(1 - language); // the show must set every text from the field as it then is
        p.execDialog(dlg);
        dlg.setLanguage(language);
        // This show has to end with OK, because the fallback text is looked up in the markup, and
        // a cancelled dialog has none.
        p.dialogAnswers.enqueue(clickOk);
        p.execDialog(dlg);
        // QTEST compares with the named column of the current data row, so these columns need no
        // QFETCH of their own.
        QTEST(dlg.sourceButton(0)->text(), "source1");
        QTEST(dlg.sourceButton(3)->text(), "source2");
        QTEST(dlg.bordersCheck()->text(), "borders");
        QTEST(dlg.cancelButton()->text(), "cancel");
        QTEST(dlg.noResizeCheck(1)->toolTip(), "noresizeHint");
        QFETCH(QString, fallback);
        QVERIFY(
            dlg.markup().contains(QStringLiteral("<body>\r\n") + fallback + QStringLiteral("\r\n</body>")));
    }

    void sourceButtonsFillTheirOwnFrame() {
        ScriptedWindowPrompts p;
        FramesetDialog dlg;
        // The file is not created; the dialog just has to cut the chosen path down to its last
        // part, menu.html.
        p.fileAnswers.enqueue(dir.path() + QStringLiteral("/site/sub/menu.html"));
        dlg.sourceButton(2)->click();
        QCOMPARE(dlg.sourceEdit(2)->text(), QStringLiteral("menu.html"));
        QCOMPARE(dlg.sourceEdit(0)->text(), QStringLiteral("Frame1.htm"));
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.at(0).what, QStringLiteral("open"));

        // An empty optional stands for a cancelled file choice, after which the field must keep
        // the name chosen before.
        p.fileAnswers.enqueue(std::nullopt);
        dlg.sourceButton(2)->click();
        QCOMPARE(dlg.sourceEdit(2)->text(), QStringLiteral("menu.html"));
    }

    // Both dialogs must send the same help number, 210, once per key press. The local variable
    // frames hides the helper function of that name here.
    void f1AsksForTheFramesHelp() {
        FramesetDialog frames;
        InlineFrameDialog inline_;
        QSignalSpy a(&frames, &FramesetDialog::helpRequested);
        QSignalSpy b(&inline_, &InlineFrameDialog::helpRequested);
        frames.show();
        inline_.show();
        QTest::keyClick(&frames, Qt::Key_F1);
        QTest::keyClick(&inline_, Qt::Key_F1);
        QCOMPARE(a.size(), 1);
        QCOMPARE(a.at(0).at(0).toInt(), 210);
        QCOMPARE(b.size(), 1);
        QCOMPARE(b.at(0).at(0).toInt(), 210);
    }

    // Inline frame dialog.

    void inlineFrameComesFromTheFields() {
        ScriptedWindowPrompts p;
        InlineFrameDialog dlg;
        // The dialog goes by its own language field: the label must be German although init() set
        // the program to language 1.
        dlg.setLanguage(0);
        QString label;
        // This answer is used up inside the dialog answer below, when the browse button is
        // clicked, so it has to be queued before the dialog is shown.
        p.fileAnswers.enqueue(dir.path() + QStringLiteral("/news/aktuell.htm"));
        p.dialogAnswers.enqueue([&label](QDialog& d) {
            InlineFrameDialog& f = iframe(d);
            label = f.sourceLabel()->text();
            f.nameEdit()->setText(QStringLiteral("News"));
            f.widthEdit()->setText(QStringLiteral("300"));
            f.heightEdit()->setText(QStringLiteral("150"));
            f.browseButton()->click();
            return clickOk(d);
        });
        QCOMPARE(p.execDialog(dlg), int(QDialog::Accepted));
        QCOMPARE(label, QStringLiteral("&Quelle/URL"));
        // The file name appears twice, as src and as the link target, and so does the name, as
        // attribute and as link text. The sentence for old browsers is English even though the
        // dialog is set to language 0.
        QCOMPARE(dlg.markup(),
                 QStringLiteral(
                     "<iframe src=\"aktuell.htm\" width=\"300\" height=\"150\" name=\"News\">\r\n"
                     "<p>Your browser is unable to display inline frames:\r\n"
                     "Use a simple link instead:<a href=\"aktuell.htm\">News</a></p>\r\n</iframe>\r\n"));

        dlg.setLanguage(1);
        bool emptied = false;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            InlineFrameDialog& f = iframe(d);
            // The markup is gone at the next show while the typed name stays, the same rule the
            // frameset dialog follows.
            emptied = f.markup().isEmpty() && f.nameEdit()->text() == QLatin1String("News");
            label = f.sourceLabel()->text();
            f.cancelButton()->click();
            return d.result();
        });
        QCOMPARE(p.execDialog(dlg), int(QDialog::Rejected));
        QVERIFY(emptied);
        QCOMPARE(label, QStringLiteral("&Resource/Url"));
        QCOMPARE(dlg.cancelButton()->text(), QStringLiteral("Cancel"));
        QVERIFY(dlg.markup().isEmpty());
    }

    // Through the main window.

    void framesetBecomesANewModifiedUntitledDocument() {
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.path() + QStringLiteral("/fs"));
        attachFrames(*w);
        // The language is switched after the window has been built, so the command has to pass on
        // the language in force when it runs.
        setUiLanguage(0);
        QFile old(dir.path() + QStringLiteral("/alt.htm"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("<p>alt</p>");
        old.close();
        QVERIFY(w->openFile(old.fileName()));
        // Drops what building the window and opening the file recorded, so the list compared below
        // holds the prompts of the command alone.
        p.clear();
        // Starts at -1, which is no language, so the comparison with 0 also fails if the answer
        // was not run.
        int language = -1;
        p.dialogAnswers.enqueue([&language](QDialog& d) {
            language = frames(d).language();
            return clickOk(d);
        });
        QVERIFY(w->runCommand(QStringLiteral("Frameset1")));
        QCOMPARE(dialogsAsked(p), QStringList{QStringLiteral("FramesetDialog")}); // no document-type question
        QCOMPARE(language, 0);
        // The expected page comes from framesetPage() with default fields, so this checks the way
        // from the command to the buffer and not the wording of the page.
        QCOMPARE(w->buffer().text(), framesetPage(FramesetFields{}, 0));
        QVERIFY(w->buffer().isModified());
        QCOMPARE(w->documentPath, uiMessage(0));
        QCOMPARE(w->buffer().selStart(), 0);
    }

    void cancelledFramesetLeavesTheDocument() {
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.path() + QStringLiteral("/fc"));
        attachFrames(*w);
        w->buffer().setText(QStringLiteral("<p>bleibt</p>"));
        // Clears the mark by hand so that an unmodified buffer at the end shows the cancelled
        // command changed nothing.
        w->buffer().setModified(false);
        const QString name = w->documentPath;
        p.dialogAnswers.enqueue([](QDialog& d) {
            frames(d).cancelButton()->click();
            return d.result();
        });
        w->runCommand(QStringLiteral("Frameset1"));
        QCOMPARE(w->buffer().text(), QStringLiteral("<p>bleibt</p>"));
        QVERIFY(!w->buffer().isModified());
        QCOMPARE(w->documentPath, name);
    }

    // The frameset is a new document in a tab of its own: the changed one stays in its tab,
    // unasked and unchanged.
    void framesetKeepsTheChangedDocumentInItsTab() {
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.path() + QStringLiteral("/fq"));
        attachFrames(*w);
        QFile mine(dir.path() + QStringLiteral("/mine.htm"));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("<p>mine</p>");
        mine.close();
        QVERIFY(w->openFile(mine.fileName()));
        w->buffer().setText(QStringLiteral("<p>mine, changed</p>"));
        p.clear();
        p.dialogAnswers.enqueue(clickOk);
        w->runCommand(QStringLiteral("Frameset1"));
        QCOMPARE(p.messages().size(), 0);
        QCOMPARE(w->documentCount(), 2);
        QVERIFY(w->buffer().text().contains(QStringLiteral("<frameset")));
        QCOMPARE(w->documentPath, uiMessage(0));
        // Tab 0 is still mine.htm, since the frameset got the second tab. Switching makes buffer()
        // and documentPath speak for the old document again.
        w->setCurrentDocument(0);
        QCOMPARE(w->buffer().text(), QStringLiteral("<p>mine, changed</p>"));
        QCOMPARE(w->documentPath, mine.fileName());
        QVERIFY(w->buffer().isModified());
    }

    void inlineFrameGoesInFrontOfTheSelection() {
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.path() + QStringLiteral("/if"));
        attachFrames(*w);
        w->buffer().setText(QStringLiteral("<p>vorher</p>\r\n<p>Auswahl</p>\r\nnachher"));
        // The arguments are start and length: the first paragraph with its line break takes 13 + 2
        // = 15 characters, and the second paragraph, the selection, is 14 long.
        w->buffer().select(15, 14);
        p.dialogAnswers.enqueue(clickOk);
        QVERIFY(w->runCommand(QStringLiteral("iFrame1")));
        // The markup goes in at position 15 and the selected paragraph follows it unchanged, so
        // the selection is not replaced.
        QCOMPARE(w->buffer().text(), QStringLiteral("<p>vorher</p>\r\n") + inlineFrameMarkup(IFrameFields{}) +
                                         QStringLiteral("<p>Auswahl</p>\r\nnachher"));
        QVERIFY(w->buffer().isModified());

        // Cancel inserts nothing.
        const QString before = w->buffer().text();
        p.dialogAnswers.enqueue([](QDialog& d) {
            iframe(d).cancelButton()->click();
            return d.result();
        });
        w->runCommand(QStringLiteral("iFrame1"));
        QCOMPARE(w->buffer().text(), before);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without that include the program does not link.
QTEST_MAIN(TestFrameDialogs)
#include "tst_framedialogs.moc"
