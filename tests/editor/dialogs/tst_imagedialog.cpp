// The image dialog, offscreen: picture in through the scripted file choice, fields and
// buttons worked, markup out; and the main window's Image command around it.
#include "dialogs/ui/ImagePreviewWidget.h"
#include "dialogs/ui/ImageWiringUi.h"
#include "dialogs/ui/ImageDialog.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Throws std::bad_cast when the dialog on show is not the image dialog, which ends the test at the
// point of the mistake.
ImageDialog& image(QDialog& d) {
    return dynamic_cast<ImageDialog&>(d);
}

// An inverted pixel of a white picture is black.
bool marked(const ImageDialog& f, int x, int y) {
    // The mask drops the alpha byte, so opaque black compares as 0. This works for the white test
    // picture; on the coloured photo an inverted pixel would not be black.
    return (f.preview()->shown().pixel(x, y) & 0xffffff) == 0;
}

// Only shape and coordinates vary; picture name, map name, link and texts are the dialog's
// defaults. A test that changes one of those fields cannot compare with this text.
QString mapMarkup(const QString& shape, const QString& coords) {
    return QStringLiteral("<img src=\"white.png\"  border=\"0\" alt=\"My Image\" usemap=\"#MapName\">\r\n"
                          "<map name=\"MapName\">\r\n <area shape=\"") +
           shape + QStringLiteral("\" coords=\"") + coords +
           QStringLiteral("\" href=\"http://www.example.com/\" alt=\"Comment\" title=\"Title\"/></map>\r\n");
}

// The box must already hold the entry: on a box that cannot be edited, setCurrentText() with an
// unknown text changes nothing and the old shape stays.
void selectShape(ImageDialog& f, const QString& shape) {
    f.shapeBox()->setCurrentText(shape);
}

// The command inserts `picture` chosen for the window's document; returns its src and notes
// the folder the file dialog opened in.
QString insertedSource(MainWindow& w, ScriptedWindowPrompts& p, const QString& picture, QString& startFolder) {
    // The buffer is emptied so that the first src found below belongs to this insertion, and the
    // prompts are cleared so that the folder is from this run as well.
    w.buffer().setText(QString());
    p.asked.clear();
    p.fileAnswers.enqueue(picture);
    p.dialogAnswers.enqueue([](QDialog& d) {
        ImageDialog& f = image(d);
        f.openButton()->click();
        f.okButton()->click();
        return d.result();
    });
    // The returned text matches no expected source, so a command that did not run fails the
    // caller's comparison. startFolder then keeps its old value.
    if (!w.runCommand(QStringLiteral("Image1"))) return QStringLiteral("(not run)");
    for (const ScriptedWindowPrompts::Asked& a : p.asked)
        if (a.what == QLatin1String("open")) startFolder = a.request.folder;
    const QString text = w.buffer().text();
    // A missing src gives -1 + 5 = 4, which the next line turns into an empty string. If src="
    // stands at 5, the name starts at 10; with the closing quote at 22, mid() takes 12 characters,
    // as in img/logo.png.
    const qsizetype from = text.indexOf(QStringLiteral("src=\"")) + 5;
    return from < 5 ? QString() : text.mid(from, text.indexOf(QLatin1Char('"'), from) - from);
}
} // namespace

// The picture files are made once for all tests, while a test makes its own dialog and prompts.
// Within a test the same dialog is often shown several times through run(), so choices that
// survive closing, such as the shape or the path check boxes, carry over and are put back by hand
// where a later step depends on them.
class TestImageDialog : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString white; // 300 x 200, white
    QString photo; // 64 x 40 JPEG
    QString broken;

    // Joins the fields in the order of the coords attribute for a rectangle. For a circle the
    // right field holds the radius and the bottom one is hidden, so the circle tests join three
    // fields themselves.
    QString coords(const ImageDialog& f) {
        return f.leftEdit()->text() + u',' + f.topEdit()->text() + u',' + f.rightEdit()->text() + u',' +
               f.bottomEdit()->text();
    }

    // Shows the dialog through the prompts, loads `picture` (when given) and runs `work`. The
    // page the picture goes into is saved beside the pictures.
    QString run(ImageDialog& dlg, ScriptedWindowPrompts& p, const QString& picture,
                const std::function<void(ImageDialog&)>& work) {
        // Only the path is set; page.html itself is not written here. A picture in the same folder
        // then comes out as a bare file name.
        dlg.setPagePath(dir.filePath(QStringLiteral("page.html")));
        // With an empty `picture` nothing is queued and Open is not clicked, so a `work` that
        // clicks Open itself needs its own answers queued before run() is called.
        if (!picture.isEmpty()) p.fileAnswers.enqueue(picture);
        // Capturing by reference is possible because the answer runs inside execDialog(), while
        // the arguments and locals of run() still exist.
        p.dialogAnswers.enqueue([&](QDialog& d) {
            ImageDialog& f = image(d);
            if (!picture.isEmpty()) f.openButton()->click();
            // `work` has to end the dialog itself with OK, Cancel or Escape; the result code read
            // next is what the show returns.
            work(f);
            return d.result();
        });
        // The show goes through the program's general access to its prompts, and the answers
        // queued in `p` must arrive there.
        windowPrompts().execDialog(dlg);
        return dlg.markup();
    }

private slots:
    void initTestCase() {
        // White makes the inverted outlines black for marked(), and unequal sides of 300 and 200
        // reveal a mix-up of width and height.
        QImage w(300, 200, QImage::Format_RGB32);
        w.fill(Qt::white);
        white = dir.filePath(QStringLiteral("white.png"));
        QVERIFY(w.save(white));
        QImage j(64, 40, QImage::Format_RGB32);
        j.fill(QColor(20, 120, 200));
        photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(j.save(photo, "JPEG"));
        QFile src(photo);
        QVERIFY(src.open(QIODevice::ReadOnly));
        // The first 300 bytes keep the start of the JPEG but not the complete picture, so the file
        // has a fitting name and beginning and still cannot be loaded.
        const QByteArray cut = src.readAll().left(300);
        broken = dir.filePath(QStringLiteral("cut.jpg"));
        QFile out(broken);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(cut);
    }
    // Puts the language back before every test function, because damagedPictureIsRefused() changes
    // it to German in one of its rows.
    void init() { setUiLanguage(1); }

    void plainImageOfTheChosenFile() {
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        QString size, w, h, complete, only;
        const QString result = run(dlg, p, photo, [&](ImageDialog& f) {
            // The labels and fields are read before OK, because closing empties the file-name
            // fields.
            size = f.fileSizeLabel()->text();
            w = f.pictureWidthLabel()->text();
            h = f.pictureHeightLabel()->text();
            complete = f.fullPathEdit()->text();
            only = f.fileNameEdit()->text();
            f.okButton()->click();
        });
        // The size is taken from the file on disk, since the length of a written JPEG depends on
        // the encoder.
        QCOMPARE(size, QString::number(QFileInfo(photo).size()) + QStringLiteral(" Bytes"));
        QCOMPARE(w, QStringLiteral("64"));
        QCOMPARE(h, QStringLiteral("40"));
        QCOMPARE(complete, photo);
        QCOMPARE(only, QStringLiteral("photo.jpg"));
        QCOMPARE(result,
                 QStringLiteral("<img src=\"photo.jpg\" alt=\"Comment\" style=\"width:64px; height:40px; "
                                "border: 0; float: left\" title=\"Title\" />"));
        QCOMPARE(dlg.picturePath(), photo);
        // Prompt 0 is the image dialog itself, so the file choice made inside it is prompt 1.
        const FileRequest asked = p.asked.at(1).request;
        QCOMPARE(p.asked.at(1).what, QStringLiteral("open"));
        QVERIFY(asked.filter.startsWith(QStringLiteral("all(*.gif,*.jpg,*.bmp,*.png)")));
        // Closing empties both file-name fields.
        QVERIFY(dlg.fullPathEdit()->text().isEmpty());
        QVERIFY(dlg.fileNameEdit()->text().isEmpty());
    }

    void fullPathAndTypedFields() {
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        bool opposite = false;
        const QString result = run(dlg, p, white, [&](ImageDialog& f) {
            // The two check boxes act as a pair: ticking one must untick the other, which is read
            // here while the dialog is open.
            f.fullPathCheck()->click();
            opposite = f.fullPathCheck()->isChecked() && !f.fileNameCheck()->isChecked();
            f.altEdit()->setText(QStringLiteral("Logo"));
            f.titleEdit()->setText(QStringLiteral("Our logo"));
            f.okButton()->click();
        });
        QVERIFY(opposite);
        // The src is the whole path this time. The style has two spaces in front of border, where
        // the bare file name gives one; the comparison is exact, so the two forms must not be
        // evened out.
        QCOMPARE(result, QStringLiteral("<img src=\"") + white +
                             QStringLiteral("\" alt=\"Logo\" style=\"width:300px; height:200px;  border: 0; "
                                            "float: left\" title=\"Our logo\" />"));
        // The pair keeps its state to the next use; ticking the other one turns it back.
        QVERIFY(dlg.fullPathCheck()->isChecked());
        dlg.fileNameCheck()->click();
        QVERIFY(!dlg.fullPathCheck()->isChecked());
    }

    void nothingChosenOrCancelled() {
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        // With both name fields empty, OK gives no markup at all, not an img tag without a source.
        QCOMPARE(run(dlg, p, QString(), [](ImageDialog& f) { f.okButton()->click(); }), QString());
        // A path typed without loading: no picture, so no size.
        QString typed = run(dlg, p, QString(), [](ImageDialog& f) {
            // The full path field is the one used when its box is ticked, even if the picture was
            // not loaded. The size then comes out as 0px on both sides.
            f.fullPathCheck()->setChecked(true);
            f.fullPathEdit()->setText(QStringLiteral("/srv/www/a.gif"));
            f.okButton()->click();
        });
        QVERIFY(
            typed.startsWith(QStringLiteral("<img src=\"/srv/www/a.gif\" alt=\"Comment\" style=\"width:0px; "
                                            "height:0px;  border")));
        // The ticked box would carry over to the next shows, and the last part of this test needs
        // the name from the file name field.
        dlg.fileNameCheck()->setChecked(true);
        // Cancel and Escape leave no result, even after a loaded picture.
        QCOMPARE(run(dlg, p, photo, [](ImageDialog& f) { f.cancelButton()->click(); }), QString());
        QCOMPARE(run(dlg, p, photo, [](ImageDialog& f) { QTest::keyClick(&f, Qt::Key_Escape); }), QString());
        // The file dialog cancelled: nothing changes.
        p.fileAnswers.enqueue(std::nullopt);
        QString name;
        // The cancelled choice was queued by hand, because run() queues nothing for an empty
        // picture. The typed name must survive it.
        run(dlg, p, QString(), [&](ImageDialog& f) {
            f.fileNameEdit()->setText(QStringLiteral("kept.gif"));
            f.openButton()->click();
            name = f.fileNameEdit()->text();
            f.okButton()->click();
        });
        QCOMPARE(name, QStringLiteral("kept.gif"));
        // 23 characters reach just past the name: 10 for the tag up to the opening quote, 8 for
        // kept.gif, 1 for the closing quote and 4 for the blank and alt.
        QCOMPARE(dlg.markup().left(23), QStringLiteral("<img src=\"kept.gif\" alt"));
    }

    void fileDialogStartsFromTheFields() {
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        // Two cancelled choices for the two Open clicks: the test looks at what the file dialog
        // was asked for, and a cancelled choice leaves the typed fields alone.
        p.fileAnswers.enqueue(std::nullopt);
        p.fileAnswers.enqueue(std::nullopt);
        run(dlg, p, QString(), [&](ImageDialog& f) {
            // The folder is set while the dialog is open, since closing empties it again. With
            // just a file name typed, it decides where the file dialog starts.
            f.setStartFolder(dir.path());
            f.fileNameEdit()->setText(QStringLiteral("logo.gif"));
            f.openButton()->click();
            // A full path wins over the start folder and the file name still in the other field.
            // It is split in two: the folder with its trailing slash and sub.png.
            f.fullPathEdit()->setText(dir.filePath(QStringLiteral("sub.png")));
            f.openButton()->click();
            f.cancelButton()->click();
        });
        QCOMPARE(p.asked.at(1).request.folder, dir.path());
        QCOMPARE(p.asked.at(1).request.fileName, QStringLiteral("logo.gif"));
        QCOMPARE(p.asked.at(2).request.folder, dir.path() + u'/');
        QCOMPARE(p.asked.at(2).request.fileName, QStringLiteral("sub.png"));
        QVERIFY(dlg.startFolder().isEmpty()); // emptied on close
    }

    void damagedPictureIsRefused_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << 0 << QStringLiteral("Ungültiges Grafikformat");
        QTest::newRow("English") << 1 << QStringLiteral("Invalid image format");
    }
    void damagedPictureIsRefused() {
        QFETCH(int, language);
        QFETCH(QString, text);
        setUiLanguage(language);
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        // run() shows the dialog without the command that would set its language, so it is set
        // here beside that of the program.
        dlg.setLanguage(language);
        bool stillOpen = false, emptied = false;
        QString w;
        const QString result = run(dlg, p, broken, [&](ImageDialog& f) {
            // A refused picture must not close the dialog. A result of 0 alone would not prove
            // that, since Rejected is 0 too, so the visibility is checked as well.
            stillOpen = f.isVisible() && f.result() == 0;
            // The chosen name must not stay behind, otherwise the OK below would write markup for
            // a file that could not be read.
            emptied = f.fullPathEdit()->text().isEmpty() && f.fileNameEdit()->text().isEmpty() &&
                      f.picturePath().isEmpty();
            w = f.pictureWidthLabel()->text();
            f.clearAreaButton()->click(); // Clear has nothing to reload
            f.okButton()->click();
        });
        QCOMPARE(p.messages(), QStringList{text});
        // Prompts 0 and 1 are the image dialog and the file choice, so the message is prompt 2.
        QCOMPARE(p.asked.at(2).kind, MsgKind::Error);
        QVERIFY(stillOpen);
        QVERIFY(emptied);
        QCOMPARE(w, QStringLiteral("000"));
        QVERIFY(dlg.preview()->isEmpty());
        QCOMPARE(result, QString());
    }

    void rectangleBySlider() {
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        QString atTen, maxRect;
        bool outline = false, inside = false, border = false;
        const QString result = run(dlg, p, white, [&](ImageDialog& f) {
            // For a rectangle on the 300 x 200 picture the slider goes up to 200; circleBySlider()
            // expects half of that.
            maxRect = QString::number(f.sizeSlider()->maximum());
            f.mapCheck()->click();
            // The slider value is the distance from all four edges: 10 gives left 10, top 10,
            // right 300 - 10 = 290 and bottom 200 - 10 = 190.
            f.sizeSlider()->setValue(10);
            atTen = coords(f);
            // Right and bottom are exclusive when drawn: the box 10,10,290,190 has its last marked
            // pixel at 289,189, and 290,190 stays white.
            outline = marked(f, 10, 10) && marked(f, 289, 189) && marked(f, 150, 10);
            inside = !marked(f, 150, 100) && !marked(f, 9, 9) && !marked(f, 290, 190);
            // At 0 the outline runs along the picture's own edge, from 0,0 to 299,199, and must
            // still be visible there.
            f.sizeSlider()->setValue(0);
            border = marked(f, 0, 0) && marked(f, 299, 199);
            // Back to 10, so the markup can be compared with the same coordinates that were read
            // above.
            f.sizeSlider()->setValue(10);
            f.okButton()->click();
        });
        QCOMPARE(maxRect, QStringLiteral("200"));
        QCOMPARE(atTen, QStringLiteral("10,10,290,190"));
        QVERIFY(outline);
        QVERIFY(inside);
        QVERIFY(border);
        QCOMPARE(result, mapMarkup(QStringLiteral("rect"), QStringLiteral("10,10,290,190")));
    }

    void circleBySlider() {
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        QString max, values, radiusLabel;
        bool bottomHidden = false, circleShown = false;
        const QString result = run(dlg, p, white, [&](ImageDialog& f) {
            f.mapCheck()->click();
            // Choosing the shape sets the slider range anew, changes the label of the third field
            // and hides the fourth, so these are read after it.
            selectShape(f, QStringLiteral("circle"));
            max = QString::number(f.sizeSlider()->maximum());
            radiusLabel = f.rightOrRadiusLabel()->text();
            bottomHidden = f.bottomEdit()->isHidden() && f.bottomLabel()->isHidden();
            // The centre is the middle of the picture, 300 / 2 = 150 and 200 / 2 = 100, and the
            // radius is the slider's maximum less its value, 100 - 10 = 90.
            f.sizeSlider()->setValue(10);
            values = f.leftEdit()->text() + u',' + f.topEdit()->text() + u',' + f.rightEdit()->text();
            // The circle of radius 90 around (150, 100), not the ellipse of the whole box.
            circleShown = marked(f, 150, 10) && marked(f, 60, 100) && !marked(f, 10, 100);
            f.okButton()->click();
        });
        QCOMPARE(max, QStringLiteral("100"));
        QCOMPARE(radiusLabel, QStringLiteral("Radius"));
        QVERIFY(bottomHidden);
        QCOMPARE(values, QStringLiteral("150,100,90"));
        QVERIFY(circleShown);
        QCOMPARE(result, mapMarkup(QStringLiteral("circle"), QStringLiteral("150,100,90")));
        // Back to rect for the next test's sake; the label follows the language.
        dlg.mapCheck()->click();
        selectShape(dlg, QStringLiteral("rect"));
        QCOMPARE(dlg.rightOrRadiusLabel()->text(), QStringLiteral("Right"));
        QVERIFY(!dlg.bottomEdit()->isHidden());
    }

    void polygonByClicks() {
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        bool manualForced = false, line = false;
        QString pos;
        const QString result = run(dlg, p, white, [&](ImageDialog& f) {
            f.mapCheck()->click();
            selectShape(f, QStringLiteral("poly"));
            // A polygon has no size a slider could set, so choosing it switches to manual and
            // locks both the optical choice and the slider.
            manualForced = f.manualRadio()->isChecked() && !f.opticalRadio()->isEnabled() &&
                           !f.sizeSlider()->isEnabled();
            // The first point comes in as a real mouse event on the preview, the others through
            // the dialog's handlers; both ways must add a point, in the order of the clicks.
            QTest::mouseClick(f.preview(), Qt::LeftButton, {}, QPoint(1, 2));
            f.previewPressed({3, 4});
            f.previewReleased({3, 4});
            f.previewPressed({50, 60});
            f.previewReleased({50, 60});
            pos = f.posXEdit()->text() + u'/' + f.posYEdit()->text();
            // The middle of the line from 3,4 to 50,60 is 26.5,32, so the pixel 26,32 must be
            // marked, while 100,100 lies away from the polygon.
            line = marked(f, 26, 32) && !marked(f, 100, 100);
            f.okButton()->click();
        });
        QVERIFY(manualForced);
        QCOMPARE(pos, QStringLiteral("50/60"));
        QVERIFY(line);
        QCOMPARE(result, mapMarkup(QStringLiteral("poly"), QStringLiteral("1,2,3,4,50,60")));
        // Cleared, the polygon is gone.
        QString cleared = run(dlg, p, white, [](ImageDialog& f) {
            // The map box is ticked again because a new show starts with the map off.
            f.mapCheck()->click();
            selectShape(f, QStringLiteral("poly"));
            // One point is set and then cleared. With the map on and no points left, OK gives an
            // empty result, although a picture is loaded.
            f.previewPressed({5, 6});
            f.clearAreaButton()->click();
            f.okButton()->click();
        });
        QCOMPARE(cleared, QString());
    }

    void rectangleAndCircleByDragging() {
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        QString rect, circle;
        bool band = false, noGhost = false;
        const QString rectResult = run(dlg, p, white, [&](ImageDialog& f) {
            f.mapCheck()->click();
            f.manualRadio()->click();
            // QVERIFY can be used in this lambda because it returns nothing. A failure leaves just
            // the lambda, so the dialog would stay open without its OK.
            QVERIFY(f.outlineFromFields());
            f.previewPressed({20, 30});
            // The first move draws a band from 20,30 to 40,50 that the second must remove.
            // Inverting the same pixels twice restores them, so the old band has to be taken away
            // over its exact pixels.
            f.previewDragged({40, 50});
            f.previewDragged({60, 70});
            f.previewReleased({60, 70});
            rect = coords(f);
            // The earlier band was taken away again; the last one stays.
            band = marked(f, 20, 30) && marked(f, 59, 69) && marked(f, 40, 30);
            // Both pixels belong to the earlier band: 39,49 was its lower right corner and 39,40
            // lay on its right side.
            noGhost = !marked(f, 39, 49) && !marked(f, 39, 40);
            f.okButton()->click();
        });
        QCOMPARE(rect, QStringLiteral("20,30,60,70"));
        QVERIFY(band);
        QVERIFY(noGhost);
        QCOMPARE(rectResult, mapMarkup(QStringLiteral("rect"), QStringLiteral("20,30,60,70")));

        const QString circleResult = run(dlg, p, white, [&](ImageDialog& f) {
            f.mapCheck()->click();
            selectShape(f, QStringLiteral("circle"));
            f.manualRadio()->click();
            // Real mouse events this time, so the way from the preview widget to the dialog's
            // handlers is covered for a whole drag.
            QTest::mousePress(f.preview(), Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseMove(f.preview(), QPoint(61, 41));
            QTest::mouseRelease(f.preview(), Qt::LeftButton, {}, QPoint(61, 41));
            circle = f.leftEdit()->text() + u',' + f.topEdit()->text() + u',' + f.rightEdit()->text();
            f.okButton()->click();
        });
        // The dragged box is 51 wide and 31 high. Its middle 35.5,25.5 comes out as 36,25 and half
        // its height, 15.5, as radius 16, so the halves are not all rounded the same way.
        QCOMPARE(circle, QStringLiteral("36,25,16"));
        QCOMPARE(circleResult, mapMarkup(QStringLiteral("circle"), QStringLiteral("36,25,16")));
        selectShape(dlg, QStringLiteral("rect"));
    }

    void mapRefusals() {
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        // Right left at 0.
        QCOMPARE(run(dlg, p, white,
                     [](ImageDialog& f) {
                         // Left and top are filled but right stays 0, so there is no usable area
                         // and OK must give no markup.
                         f.mapCheck()->click();
                         f.leftEdit()->setText(QStringLiteral("5"));
                         f.topEdit()->setText(QStringLiteral("5"));
                         f.okButton()->click();
                     }),
                 QString());
        // Clicks do nothing while the map is off; the fields are typed as they stand.
        QString typed = run(dlg, p, white, [](ImageDialog& f) {
            // Pressed before the map is on, so the point must not be kept for later; the empty
            // list after ticking the box shows that.
            f.previewPressed({7, 8});
            f.mapCheck()->click();
            QVERIFY(f.points().isEmpty());
            f.leftEdit()->setText(QStringLiteral("a"));
            f.topEdit()->setText(QStringLiteral("1"));
            f.rightEdit()->setText(QStringLiteral("2"));
            f.manualRadio()->click(); // a redraw over the text "a" stops quietly
            // The fields are typed again after the switch to manual, so the result does not depend
            // on what the redraw left in them.
            f.leftEdit()->setText(QStringLiteral("a"));
            f.topEdit()->setText(QStringLiteral("1"));
            f.rightEdit()->setText(QStringLiteral("2"));
            f.okButton()->click();
        });
        // The text "a" goes into the markup as typed, without a check for a number. The bottom
        // field was not filled and gives 0; that alone does not refuse the map.
        QCOMPARE(typed, mapMarkup(QStringLiteral("rect"), QStringLiteral("a,1,2,0")));
        dlg.opticalRadio()->setChecked(true);
    }

    void everyShowStartsClean() {
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        // The first show changes things of both kinds: those the next show must reset, such as the
        // alt text, slider, window size and map tick, and those it must keep, the map name and the
        // link.
        run(dlg, p, white, [](ImageDialog& f) {
            f.mapCheck()->click();
            f.mapNameEdit()->setText(QStringLiteral("karte"));
            f.hrefEdit()->setText(QStringLiteral("seite.html"));
            f.altEdit()->setText(QStringLiteral("changed"));
            f.sizeSlider()->setValue(5);
            f.resize(900, 700);
            f.okButton()->click();
        });
        // Without a result from the first show, the empty markup found in the second one would
        // prove nothing.
        QVERIFY(!dlg.markup().isEmpty());
        bool clean = false;
        QSize size;
        QString w, box;
        run(dlg, p, QString(), [&](ImageDialog& f) {
            // Read before anything is clicked. With the map off, the map name and slider are
            // locked while the alt text and stretching are available.
            clean = f.markup().isEmpty() && f.picturePath().isEmpty() && !f.mapCheck()->isChecked() &&
                    !f.mapNameEdit()->isEnabled() && !f.sizeSlider()->isEnabled() &&
                    f.altEdit()->isEnabled() && f.altEdit()->text() == QLatin1String("Comment") &&
                    f.titleEdit()->text() == QLatin1String("Title") &&
                    f.mapNameEdit()->text() == QLatin1String("karte") &&
                    f.hrefEdit()->text() == QLatin1String("seite.html") && f.preview()->isEmpty() &&
                    f.sizeSlider()->value() == 0 && f.stretchCheck()->isEnabled();
            size = f.size();
            // The three labels show 000 without a picture, so joined together they make nine
            // zeros.
            w = f.pictureWidthLabel()->text() + f.pictureHeightLabel()->text() + f.fileSizeLabel()->text();
            box = coords(f);
            f.cancelButton()->click();
        });
        QVERIFY(clean);
        QCOMPARE(size, QSize(780, 580));
        QCOMPARE(w, QStringLiteral("000000000"));
        QCOMPARE(box, QStringLiteral("0,0,0,0"));
    }

    void stretchIsOffWhileDrawingAMap() {
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        QSize stretched, natural;
        bool lockedOut = false;
        run(dlg, p, white, [&](ImageDialog& f) {
            // Stretched, the preview takes the visible area less 5 pixels each way, whatever the
            // size of the picture.
            f.stretchCheck()->click();
            stretched = f.preview()->size();
            // Ticking the map must end the stretching and lock its box. At its natural 300 x 200
            // the preview's mouse positions are the picture's own pixels, which is what the map
            // coordinates need.
            f.mapCheck()->click();
            lockedOut =
                !f.stretchCheck()->isChecked() && !f.stretchCheck()->isEnabled() && !f.preview()->stretched();
            natural = f.preview()->size();
            f.cancelButton()->click();
        });
        QCOMPARE(stretched, dlg.previewScroll()->viewport()->size() - QSize(5, 5));
        QVERIFY(lockedOut);
        QCOMPARE(natural, QSize(300, 200));
    }

    void languages() {
        ScriptedWindowPrompts p;
        ImageDialog dlg;
        QStringList german, english;
        // The order of this list is that of the two expected lists below; a text added here needs
        // its counterpart at the same place in both.
        auto texts = [](ImageDialog& f) {
            return QStringList{f.windowTitle(),
                               f.fullPathLabel()->text(),
                               f.fileNameLabel()->text(),
                               f.mapCheck()->text(),
                               f.outlineBox()->title(),
                               f.opticalRadio()->text(),
                               f.manualRadio()->text(),
                               f.openButton()->text(),
                               f.cancelButton()->text(),
                               f.leftLabel()->text(),
                               f.rightOrRadiusLabel()->text(),
                               f.fileSizeCaption()->text(),
                               f.clearAreaButton()->toolTip()};
        };
        // Set on the dialog alone, while the program stays at language 1 from init(), so the
        // German texts must come from the dialog's own field.
        dlg.setLanguage(0);
        run(dlg, p, QString(), [&](ImageDialog& f) {
            german = texts(f);
            f.cancelButton()->click();
        });
        setUiLanguage(1);
        // A plain buffer in memory is enough for the command function, so no main window is needed
        // here.
        MemoryBuffer doc;
        // The answer just reads the texts and reports Rejected without a click, so nothing is
        // meant to be inserted.
        p.dialogAnswers.enqueue([&](QDialog& d) {
            english = texts(image(d));
            return int(QDialog::Rejected);
        });
        insertImageFromDialog(doc, dlg, QString()); // the command sets the language
        QCOMPARE(german, (QStringList{"Bild", "Pfad einschliessen", "Nur Dateiname", "Image Map erstellen",
                                      "Vorschau Image Map", "Optisch", "Manuell", "Öffnen", "Abbrechen",
                                      "Links", "Rechts", "Dateigrösse", "Image Map entfernen"}));
        QCOMPARE(english, (QStringList{"Image", "Include path", "Filename only", "Create image map",
                                       "Preview image map", "Optical", "Manual", "Open", "Cancel", "Left",
                                       "Right", "File size", "Clear image map"}));
        QCOMPARE(dlg.openButton()->shortcut(), QKeySequence(QStringLiteral("Alt+O")));
        QVERIFY(dlg.okButton()->isDefault());
    }

    void f1AsksForHelp() {
        ImageDialog dlg;
        QSignalSpy help(&dlg, &ImageDialog::helpRequested);
        // The dialog has not been shown; the key event is sent to it directly, and the signal must
        // carry the help number 200.
        QTest::keyClick(&dlg, Qt::Key_F1);
        QCOMPARE(help.count(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), 200);
    }

    void imageCommandOfTheMainWindow() {
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.filePath(QStringLiteral("win")));
        attachImage(*w);
        // The path is set by hand, without opening a file. As page.html lies beside photo.jpg, the
        // inserted src is the bare name.
        w->documentPath = dir.filePath(QStringLiteral("page.html"));
        QAction* menu = w->action(QStringLiteral("Image1"));
        QVERIFY(menu && menu->isEnabled());
        QCOMPARE(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+M")));
        // Menu entry and toolbar button are separate actions for the same dialog; the first run
        // below uses the menu's command and the second the toolbar's.
        QVERIFY(w->action(QStringLiteral("ToolButtonImage"))->isEnabled());

        w->buffer().setText(QStringLiteral("<p>old</p>"));
        // Start 3 and length 3 select the word old between the tags. The markup replaces it, with
        // a blank in front of the tag.
        w->buffer().select(3, 3);
        p.fileAnswers.enqueue(photo);
        p.dialogAnswers.enqueue([](QDialog& d) {
            ImageDialog& f = image(d);
            f.openButton()->click();
            f.okButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand(QStringLiteral("Image1")));
        QCOMPARE(w->buffer().text(),
                 QStringLiteral("<p> <img src=\"photo.jpg\" alt=\"Comment\" style=\"width:64px; height:40px; "
                                "border: 0; float: left\" title=\"Title\" /></p>"));

        // Cancelled from the toolbar: the document stays as it was.
        w->buffer().setText(QStringLiteral("abc"));
        // The letter b is selected, so a cancelled command that still replaced the selection would
        // be noticed.
        w->buffer().select(1, 1);
        p.dialogAnswers.enqueue([](QDialog& d) {
            image(d).cancelButton()->click();
            return d.result();
        });
        QVERIFY(w->runCommand(QStringLiteral("ToolButtonImage")));
        QCOMPARE(w->buffer().text(), QStringLiteral("abc"));
        QCOMPARE(p.asked.last().text, QStringLiteral("ImageDialog"));
    }

    void pictureInASubfolderOfThePage() {
        ScriptedWindowPrompts p;
        const QString site = dir.filePath(QStringLiteral("site"));
        // The folders must exist before the copy, because QFile::copy() does not create them; it
        // also returns false if the target file is already there.
        QVERIFY(QDir().mkpath(site + QStringLiteral("/img")));
        QVERIFY(QDir().mkpath(site + QStringLiteral("/de")));
        const QString logo = site + QStringLiteral("/img/logo.png");
        QVERIFY(QFile::copy(white, logo));
        auto w = makeTestWindow(dir.filePath(QStringLiteral("win2")));
        attachImage(*w);
        QString folder;

        // The pages themselves are not written; the source depends on the folder in documentPath
        // alone. From site, the picture lies one level down.
        w->documentPath = site + QStringLiteral("/index.html");
        QCOMPARE(insertedSource(*w, p, logo, folder), QStringLiteral("img/logo.png"));
        QCOMPARE(folder, site); // the file dialog starts in the page's folder

        // From the folder de the way goes up first and then into img. The same picture therefore
        // gets a different src for another page.
        w->documentPath = site + QStringLiteral("/de/index.html");
        QCOMPARE(insertedSource(*w, p, logo, folder), QStringLiteral("../img/logo.png"));
        QCOMPARE(folder, site + QStringLiteral("/de"));
    }

    void pictureForAPageNeverSaved() {
        ScriptedWindowPrompts p;
        // The blank in the folder, the umlaut and the # in the file name are characters that have
        // to be encoded in a URL.
        const QString folder = dir.filePath(QString::fromUtf8("meine Bilder"));
        QVERIFY(QDir().mkpath(folder));
        const QString picture = folder + QString::fromUtf8("/grün#1.png");
        QVERIFY(QFile::copy(white, picture));
        auto w = makeTestWindow(dir.filePath(QStringLiteral("win3")));
        attachImage(*w);
        QString start;
        // Without a page path there is no folder to be relative to, so the source must be the
        // complete file URL.
        QVERIFY(w->documentPath.isEmpty());
        QCOMPARE(insertedSource(*w, p, picture, start),
                 QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded));
        // A name without a folder counts as not saved as well and must give the same kind of URL.
        w->documentPath = QStringLiteral("Untitled"); // a new document
        // The blank becomes %20, the ü its two UTF-8 bytes %C3%BC and the # becomes %23; a bare #
        // would start a fragment and cut the file name short.
        QVERIFY(insertedSource(*w, p, picture, start)
                    .endsWith(QStringLiteral("/meine%20Bilder/gr%C3%BCn%231.png")));
        // This runs the command once more; that is harmless for the check, since insertedSource()
        // empties the buffer first.
        QVERIFY(insertedSource(*w, p, picture, start).startsWith(QStringLiteral("file:///")));
    }
};

// As the class with Q_OBJECT lives in this source file, the moc output has to be included after
// it.
QTEST_MAIN(TestImageDialog)
#include "tst_imagedialog.moc"
