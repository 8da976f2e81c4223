// The image dialog, offscreen: picture in through the scripted file choice, fields and
// buttons worked, markup out; and the main window's Image command around it.
#include "dialogs/ui/ImagePreviewWidget.h"
#include "dialogs/ui/ImageWiringUi.h"
#include "dialogs/ui/TFormImage.h"
#include "shell/MemoryBuffer.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/TMainForm.h"
#include "shell/UiMessages.h"
#include "support/ScriptedPrompts.h"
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
TFormImage& image(QDialog& d) {
    return dynamic_cast<TFormImage&>(d);
}

// An inverted pixel of a white picture is black.
bool marked(const TFormImage& f, int x, int y) {
    return (f.Image->shown().pixel(x, y) & 0xffffff) == 0;
}

QString mapMarkup(const QString& shape, const QString& coords) {
    return QStringLiteral("<img src=\"white.png\"  border=\"0\" alt=\"My Image\" usemap=\"#MapName\">\r\n"
                          "<map name=\"MapName\">\r\n <area shape=\"") +
           shape + QStringLiteral("\" coords=\"") + coords +
           QStringLiteral("\" href=\"http://www.example.com/\" alt=\"Comment\" title=\"Title\"/></map>\r\n");
}

void selectShape(TFormImage& f, const QString& shape) {
    f.ComboBox1->setCurrentText(shape);
}

// The command inserts `picture` chosen for the window's document; returns its src and notes
// the folder the file dialog opened in.
QString insertedSource(TMainForm& w, ScriptedPrompts& p, const QString& picture, QString& startFolder) {
    w.buffer().setText(QString());
    p.asked.clear();
    p.fileAnswers.enqueue(picture);
    p.dialogAnswers.enqueue([](QDialog& d) {
        TFormImage& f = image(d);
        f.BitBtn1->click();
        f.ButtonOnly->click();
        return d.result();
    });
    if (!w.runCommand(QStringLiteral("Image1"))) return QStringLiteral("(not run)");
    for (const ScriptedPrompts::Asked& a : p.asked)
        if (a.what == QLatin1String("open")) startFolder = a.request.folder;
    const QString text = w.buffer().text();
    const qsizetype from = text.indexOf(QStringLiteral("src=\"")) + 5;
    return from < 5 ? QString() : text.mid(from, text.indexOf(QLatin1Char('"'), from) - from);
}
} // namespace

class TestImageDialog : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString white; // 300 x 200, white
    QString photo; // 64 x 40 JPEG
    QString broken;

    QString coords(const TFormImage& f) {
        return f.Left->text() + u',' + f.Top->text() + u',' + f.Right->text() + u',' + f.Bottom->text();
    }

    // Shows the dialog through the prompts, loads `picture` (when given) and runs `work`. The
    // page the picture goes into is saved beside the pictures.
    QString run(TFormImage& dlg, ScriptedPrompts& p, const QString& picture,
                const std::function<void(TFormImage&)>& work) {
        dlg.PagePath = dir.filePath(QStringLiteral("page.html"));
        if (!picture.isEmpty()) p.fileAnswers.enqueue(picture);
        p.dialogAnswers.enqueue([&](QDialog& d) {
            TFormImage& f = image(d);
            if (!picture.isEmpty()) f.BitBtn1->click();
            work(f);
            return d.result();
        });
        prompts().execDialog(dlg);
        return dlg.ImageSrc;
    }

private slots:
    void initTestCase() {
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
        const QByteArray cut = src.readAll().left(300);
        broken = dir.filePath(QStringLiteral("cut.jpg"));
        QFile out(broken);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(cut);
    }
    void init() { setUiLanguage(1); }

    void plainImageOfTheChosenFile() {
        ScriptedPrompts p;
        TFormImage dlg;
        QString size, w, h, complete, only;
        const QString result = run(dlg, p, photo, [&](TFormImage& f) {
            size = f.LabelFSize->text();
            w = f.LabelWidth->text();
            h = f.LabelHeight->text();
            complete = f.EditComplete->text();
            only = f.EditFileonly->text();
            f.ButtonOnly->click();
        });
        QCOMPARE(size, QString::number(QFileInfo(photo).size()) + QStringLiteral(" Bytes"));
        QCOMPARE(w, QStringLiteral("64"));
        QCOMPARE(h, QStringLiteral("40"));
        QCOMPARE(complete, photo);
        QCOMPARE(only, QStringLiteral("photo.jpg"));
        QCOMPARE(result,
                 QStringLiteral("<img src=\"photo.jpg\" alt=\"Comment\" style=\"width:64px; height:40px; "
                                "border: 0; float: left\" title=\"Title\" />"));
        QCOMPARE(dlg.Dateilong, photo);
        const FileRequest asked = p.asked.at(1).request;
        QCOMPARE(p.asked.at(1).what, QStringLiteral("open"));
        QVERIFY(asked.filter.startsWith(QStringLiteral("all(*.gif,*.jpg,*.bmp,*.png)")));
        // Closing empties both file-name fields.
        QVERIFY(dlg.EditComplete->text().isEmpty());
        QVERIFY(dlg.EditFileonly->text().isEmpty());
    }

    void fullPathAndTypedFields() {
        ScriptedPrompts p;
        TFormImage dlg;
        bool opposite = false;
        const QString result = run(dlg, p, white, [&](TFormImage& f) {
            f.CheckComplete->click();
            opposite = f.CheckComplete->isChecked() && !f.CheckFileOnly->isChecked();
            f.Alt->setText(QStringLiteral("Logo"));
            f.Title->setText(QStringLiteral("Our logo"));
            f.ButtonOnly->click();
        });
        QVERIFY(opposite);
        QCOMPARE(result, QStringLiteral("<img src=\"") + white +
                             QStringLiteral("\" alt=\"Logo\" style=\"width:300px; height:200px;  border: 0; "
                                            "float: left\" title=\"Our logo\" />"));
        // The pair keeps its state to the next use; ticking the other one turns it back.
        QVERIFY(dlg.CheckComplete->isChecked());
        dlg.CheckFileOnly->click();
        QVERIFY(!dlg.CheckComplete->isChecked());
    }

    void nothingChosenOrCancelled() {
        ScriptedPrompts p;
        TFormImage dlg;
        QCOMPARE(run(dlg, p, QString(), [](TFormImage& f) { f.ButtonOnly->click(); }), QString());
        // A path typed without loading: no picture, so no size.
        QString typed = run(dlg, p, QString(), [](TFormImage& f) {
            f.CheckComplete->setChecked(true);
            f.EditComplete->setText(QStringLiteral("/srv/www/a.gif"));
            f.ButtonOnly->click();
        });
        QVERIFY(
            typed.startsWith(QStringLiteral("<img src=\"/srv/www/a.gif\" alt=\"Comment\" style=\"width:0px; "
                                            "height:0px;  border")));
        dlg.CheckFileOnly->setChecked(true);
        // Cancel and Escape leave no result, even after a loaded picture.
        QCOMPARE(run(dlg, p, photo, [](TFormImage& f) { f.BitBtn3->click(); }), QString());
        QCOMPARE(run(dlg, p, photo, [](TFormImage& f) { QTest::keyClick(&f, Qt::Key_Escape); }), QString());
        // The file dialog cancelled: nothing changes.
        p.fileAnswers.enqueue(std::nullopt);
        QString name;
        run(dlg, p, QString(), [&](TFormImage& f) {
            f.EditFileonly->setText(QStringLiteral("kept.gif"));
            f.BitBtn1->click();
            name = f.EditFileonly->text();
            f.ButtonOnly->click();
        });
        QCOMPARE(name, QStringLiteral("kept.gif"));
        QCOMPARE(dlg.ImageSrc.left(23), QStringLiteral("<img src=\"kept.gif\" alt"));
    }

    void fileDialogStartsFromTheFields() {
        ScriptedPrompts p;
        TFormImage dlg;
        p.fileAnswers.enqueue(std::nullopt);
        p.fileAnswers.enqueue(std::nullopt);
        run(dlg, p, QString(), [&](TFormImage& f) {
            f.TestPfad = dir.path();
            f.EditFileonly->setText(QStringLiteral("logo.gif"));
            f.BitBtn1->click();
            f.EditComplete->setText(dir.filePath(QStringLiteral("sub.png")));
            f.BitBtn1->click();
            f.BitBtn3->click();
        });
        QCOMPARE(p.asked.at(1).request.folder, dir.path());
        QCOMPARE(p.asked.at(1).request.fileName, QStringLiteral("logo.gif"));
        QCOMPARE(p.asked.at(2).request.folder, dir.path() + u'/');
        QCOMPARE(p.asked.at(2).request.fileName, QStringLiteral("sub.png"));
        QVERIFY(dlg.TestPfad.isEmpty()); // emptied on close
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
        ScriptedPrompts p;
        TFormImage dlg;
        dlg.Sprache = language;
        bool stillOpen = false, emptied = false;
        QString w;
        const QString result = run(dlg, p, broken, [&](TFormImage& f) {
            stillOpen = f.isVisible() && f.result() == 0;
            emptied =
                f.EditComplete->text().isEmpty() && f.EditFileonly->text().isEmpty() && f.Dateilong.isEmpty();
            w = f.LabelWidth->text();
            f.BitBtn2->click(); // Clear has nothing to reload
            f.ButtonOnly->click();
        });
        QCOMPARE(p.messages(), QStringList{text});
        QCOMPARE(p.asked.at(2).kind, MsgKind::Error);
        QVERIFY(stillOpen);
        QVERIFY(emptied);
        QCOMPARE(w, QStringLiteral("000"));
        QVERIFY(dlg.Image->isEmpty());
        QCOMPARE(result, QString());
    }

    void rectangleBySlider() {
        ScriptedPrompts p;
        TFormImage dlg;
        QString atTen, maxRect;
        bool outline = false, inside = false, border = false;
        const QString result = run(dlg, p, white, [&](TFormImage& f) {
            maxRect = QString::number(f.TrackBar1->maximum());
            f.CheckMap->click();
            f.TrackBar1->setValue(10);
            atTen = coords(f);
            outline = marked(f, 10, 10) && marked(f, 289, 189) && marked(f, 150, 10);
            inside = !marked(f, 150, 100) && !marked(f, 9, 9) && !marked(f, 290, 190);
            f.TrackBar1->setValue(0);
            border = marked(f, 0, 0) && marked(f, 299, 199);
            f.TrackBar1->setValue(10);
            f.ButtonOnly->click();
        });
        QCOMPARE(maxRect, QStringLiteral("200"));
        QCOMPARE(atTen, QStringLiteral("10,10,290,190"));
        QVERIFY(outline);
        QVERIFY(inside);
        QVERIFY(border);
        QCOMPARE(result, mapMarkup(QStringLiteral("rect"), QStringLiteral("10,10,290,190")));
    }

    void circleBySlider() {
        ScriptedPrompts p;
        TFormImage dlg;
        QString max, values, radiusLabel;
        bool bottomHidden = false, circleShown = false;
        const QString result = run(dlg, p, white, [&](TFormImage& f) {
            f.CheckMap->click();
            selectShape(f, QStringLiteral("circle"));
            max = QString::number(f.TrackBar1->maximum());
            radiusLabel = f.LabelRadius->text();
            bottomHidden = f.Bottom->isHidden() && f.Label9->isHidden();
            f.TrackBar1->setValue(10);
            values = f.Left->text() + u',' + f.Top->text() + u',' + f.Right->text();
            // The circle of radius 90 around (150, 100), not the ellipse of the whole box.
            circleShown = marked(f, 150, 10) && marked(f, 60, 100) && !marked(f, 10, 100);
            f.ButtonOnly->click();
        });
        QCOMPARE(max, QStringLiteral("100"));
        QCOMPARE(radiusLabel, QStringLiteral("Radius"));
        QVERIFY(bottomHidden);
        QCOMPARE(values, QStringLiteral("150,100,90"));
        QVERIFY(circleShown);
        QCOMPARE(result, mapMarkup(QStringLiteral("circle"), QStringLiteral("150,100,90")));
        // Back to rect for the next test's sake; the label follows the language.
        dlg.CheckMap->click();
        selectShape(dlg, QStringLiteral("rect"));
        QCOMPARE(dlg.LabelRadius->text(), QStringLiteral("Right"));
        QVERIFY(!dlg.Bottom->isHidden());
    }

    void polygonByClicks() {
        ScriptedPrompts p;
        TFormImage dlg;
        bool manualForced = false, line = false;
        QString pos;
        const QString result = run(dlg, p, white, [&](TFormImage& f) {
            f.CheckMap->click();
            selectShape(f, QStringLiteral("poly"));
            manualForced =
                f.RadioButton1->isChecked() && !f.CheckBoxShow->isEnabled() && !f.TrackBar1->isEnabled();
            QTest::mouseClick(f.Image, Qt::LeftButton, {}, QPoint(1, 2));
            f.ImageMouseDown({3, 4});
            f.ImageMouseUp({3, 4});
            f.ImageMouseDown({50, 60});
            f.ImageMouseUp({50, 60});
            pos = f.EditX->text() + u'/' + f.EditY->text();
            line = marked(f, 26, 32) && !marked(f, 100, 100);
            f.ButtonOnly->click();
        });
        QVERIFY(manualForced);
        QCOMPARE(pos, QStringLiteral("50/60"));
        QVERIFY(line);
        QCOMPARE(result, mapMarkup(QStringLiteral("poly"), QStringLiteral("1,2,3,4,50,60")));
        // Cleared, the polygon is gone.
        QString cleared = run(dlg, p, white, [](TFormImage& f) {
            f.CheckMap->click();
            selectShape(f, QStringLiteral("poly"));
            f.ImageMouseDown({5, 6});
            f.BitBtn2->click();
            f.ButtonOnly->click();
        });
        QCOMPARE(cleared, QString());
    }

    void rectangleAndCircleByDragging() {
        ScriptedPrompts p;
        TFormImage dlg;
        QString rect, circle;
        bool band = false, noGhost = false;
        const QString rectResult = run(dlg, p, white, [&](TFormImage& f) {
            f.CheckMap->click();
            f.RadioButton1->click();
            QVERIFY(f.UseText);
            f.ImageMouseDown({20, 30});
            f.ImageMouseMove({40, 50});
            f.ImageMouseMove({60, 70});
            f.ImageMouseUp({60, 70});
            rect = coords(f);
            // The earlier band was taken away again; the last one stays.
            band = marked(f, 20, 30) && marked(f, 59, 69) && marked(f, 40, 30);
            noGhost = !marked(f, 39, 49) && !marked(f, 39, 40);
            f.ButtonOnly->click();
        });
        QCOMPARE(rect, QStringLiteral("20,30,60,70"));
        QVERIFY(band);
        QVERIFY(noGhost);
        QCOMPARE(rectResult, mapMarkup(QStringLiteral("rect"), QStringLiteral("20,30,60,70")));

        const QString circleResult = run(dlg, p, white, [&](TFormImage& f) {
            f.CheckMap->click();
            selectShape(f, QStringLiteral("circle"));
            f.RadioButton1->click();
            QTest::mousePress(f.Image, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseMove(f.Image, QPoint(61, 41));
            QTest::mouseRelease(f.Image, Qt::LeftButton, {}, QPoint(61, 41));
            circle = f.Left->text() + u',' + f.Top->text() + u',' + f.Right->text();
            f.ButtonOnly->click();
        });
        QCOMPARE(circle, QStringLiteral("36,25,16"));
        QCOMPARE(circleResult, mapMarkup(QStringLiteral("circle"), QStringLiteral("36,25,16")));
        selectShape(dlg, QStringLiteral("rect"));
    }

    void mapRefusals() {
        ScriptedPrompts p;
        TFormImage dlg;
        // Right left at 0.
        QCOMPARE(run(dlg, p, white,
                     [](TFormImage& f) {
                         f.CheckMap->click();
                         f.Left->setText(QStringLiteral("5"));
                         f.Top->setText(QStringLiteral("5"));
                         f.ButtonOnly->click();
                     }),
                 QString());
        // Clicks do nothing while the map is off; the fields are typed as they stand.
        QString typed = run(dlg, p, white, [](TFormImage& f) {
            f.ImageMouseDown({7, 8});
            f.CheckMap->click();
            QVERIFY(f.points().isEmpty());
            f.Left->setText(QStringLiteral("a"));
            f.Top->setText(QStringLiteral("1"));
            f.Right->setText(QStringLiteral("2"));
            f.RadioButton1->click(); // a redraw over the text "a" stops quietly
            f.Left->setText(QStringLiteral("a"));
            f.Top->setText(QStringLiteral("1"));
            f.Right->setText(QStringLiteral("2"));
            f.ButtonOnly->click();
        });
        QCOMPARE(typed, mapMarkup(QStringLiteral("rect"), QStringLiteral("a,1,2,0")));
        dlg.CheckBoxShow->setChecked(true);
    }

    void everyShowStartsClean() {
        ScriptedPrompts p;
        TFormImage dlg;
        run(dlg, p, white, [](TFormImage& f) {
            f.CheckMap->click();
            f.MapName->setText(QStringLiteral("karte"));
            f.Href->setText(QStringLiteral("seite.html"));
            f.Alt->setText(QStringLiteral("changed"));
            f.TrackBar1->setValue(5);
            f.resize(900, 700);
            f.ButtonOnly->click();
        });
        QVERIFY(!dlg.ImageSrc.isEmpty());
        bool clean = false;
        QSize size;
        QString w, box;
        run(dlg, p, QString(), [&](TFormImage& f) {
            clean = f.ImageSrc.isEmpty() && f.Dateilong.isEmpty() && !f.CheckMap->isChecked() &&
                    !f.MapName->isEnabled() && !f.TrackBar1->isEnabled() && f.Alt->isEnabled() &&
                    f.Alt->text() == QLatin1String("Comment") && f.Title->text() == QLatin1String("Title") &&
                    f.MapName->text() == QLatin1String("karte") &&
                    f.Href->text() == QLatin1String("seite.html") && f.Image->isEmpty() &&
                    f.TrackBar1->value() == 0 && f.CheckBox1->isEnabled();
            size = f.size();
            w = f.LabelWidth->text() + f.LabelHeight->text() + f.LabelFSize->text();
            box = coords(f);
            f.BitBtn3->click();
        });
        QVERIFY(clean);
        QCOMPARE(size, QSize(780, 580));
        QCOMPARE(w, QStringLiteral("000000000"));
        QCOMPARE(box, QStringLiteral("0,0,0,0"));
    }

    void stretchIsOffWhileDrawingAMap() {
        ScriptedPrompts p;
        TFormImage dlg;
        QSize stretched, natural;
        bool lockedOut = false;
        run(dlg, p, white, [&](TFormImage& f) {
            f.CheckBox1->click();
            stretched = f.Image->size();
            f.CheckMap->click();
            lockedOut = !f.CheckBox1->isChecked() && !f.CheckBox1->isEnabled() && !f.Image->stretched();
            natural = f.Image->size();
            f.BitBtn3->click();
        });
        QCOMPARE(stretched, dlg.ScrollBox1->viewport()->size() - QSize(5, 5));
        QVERIFY(lockedOut);
        QCOMPARE(natural, QSize(300, 200));
    }

    void languages() {
        ScriptedPrompts p;
        TFormImage dlg;
        QStringList german, english;
        auto texts = [](TFormImage& f) {
            return QStringList{f.windowTitle(),        f.Label1->text(),      f.Label2->text(),
                               f.CheckMap->text(),     f.GroupBox2->title(),  f.CheckBoxShow->text(),
                               f.RadioButton1->text(), f.BitBtn1->text(),     f.BitBtn3->text(),
                               f.Label6->text(),       f.LabelRadius->text(), f.Label17->text(),
                               f.BitBtn2->toolTip()};
        };
        dlg.Sprache = 0;
        run(dlg, p, QString(), [&](TFormImage& f) {
            german = texts(f);
            f.BitBtn3->click();
        });
        setUiLanguage(1);
        MemoryBuffer doc;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            english = texts(image(d));
            return int(QDialog::Rejected);
        });
        Image1Click(doc, dlg, QString()); // the command sets the language
        QCOMPARE(german, (QStringList{"Bild", "Pfad einschliessen", "Nur Dateiname", "Image Map erstellen",
                                      "Vorschau Image Map", "Optisch", "Manuell", "Öffnen", "Abbrechen",
                                      "Links", "Rechts", "Dateigrösse", "Image Map entfernen"}));
        QCOMPARE(english, (QStringList{"Image", "Include path", "Filename only", "Create image map",
                                       "Preview image map", "Optical", "Manual", "Open", "Cancel", "Left",
                                       "Right", "File size", "Clear image map"}));
        QCOMPARE(dlg.BitBtn1->shortcut(), QKeySequence(QStringLiteral("Alt+O")));
        QVERIFY(dlg.ButtonOnly->isDefault());
    }

    void f1AsksForHelp() {
        TFormImage dlg;
        QSignalSpy help(&dlg, &TFormImage::helpRequested);
        QTest::keyClick(&dlg, Qt::Key_F1);
        QCOMPARE(help.count(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), 200);
    }

    void imageCommandOfTheMainWindow() {
        ScriptedPrompts p;
        auto w = makeTestWindow(dir.filePath(QStringLiteral("win")));
        attachImage(*w);
        w->FFileName = dir.filePath(QStringLiteral("page.html"));
        QAction* menu = w->action(QStringLiteral("Image1"));
        QVERIFY(menu && menu->isEnabled());
        QCOMPARE(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+M")));
        QVERIFY(w->action(QStringLiteral("ToolButtonImage"))->isEnabled());

        w->buffer().setText(QStringLiteral("<p>old</p>"));
        w->buffer().select(3, 3);
        p.fileAnswers.enqueue(photo);
        p.dialogAnswers.enqueue([](QDialog& d) {
            TFormImage& f = image(d);
            f.BitBtn1->click();
            f.ButtonOnly->click();
            return d.result();
        });
        QVERIFY(w->runCommand(QStringLiteral("Image1")));
        QCOMPARE(w->buffer().text(),
                 QStringLiteral("<p> <img src=\"photo.jpg\" alt=\"Comment\" style=\"width:64px; height:40px; "
                                "border: 0; float: left\" title=\"Title\" /></p>"));

        // Cancelled from the toolbar: the document stays as it was.
        w->buffer().setText(QStringLiteral("abc"));
        w->buffer().select(1, 1);
        p.dialogAnswers.enqueue([](QDialog& d) {
            image(d).BitBtn3->click();
            return d.result();
        });
        QVERIFY(w->runCommand(QStringLiteral("ToolButtonImage")));
        QCOMPARE(w->buffer().text(), QStringLiteral("abc"));
        QCOMPARE(p.asked.last().text, QStringLiteral("TFormImage"));
    }

    void pictureInASubfolderOfThePage() {
        ScriptedPrompts p;
        const QString site = dir.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(site + QStringLiteral("/img")));
        QVERIFY(QDir().mkpath(site + QStringLiteral("/de")));
        const QString logo = site + QStringLiteral("/img/logo.png");
        QVERIFY(QFile::copy(white, logo));
        auto w = makeTestWindow(dir.filePath(QStringLiteral("win2")));
        attachImage(*w);
        QString folder;

        w->FFileName = site + QStringLiteral("/index.html");
        QCOMPARE(insertedSource(*w, p, logo, folder), QStringLiteral("img/logo.png"));
        QCOMPARE(folder, site); // the file dialog starts in the page's folder

        w->FFileName = site + QStringLiteral("/de/index.html");
        QCOMPARE(insertedSource(*w, p, logo, folder), QStringLiteral("../img/logo.png"));
        QCOMPARE(folder, site + QStringLiteral("/de"));
    }

    void pictureForAPageNeverSaved() {
        ScriptedPrompts p;
        const QString folder = dir.filePath(QString::fromUtf8("meine Bilder"));
        QVERIFY(QDir().mkpath(folder));
        const QString picture = folder + QString::fromUtf8("/grün#1.png");
        QVERIFY(QFile::copy(white, picture));
        auto w = makeTestWindow(dir.filePath(QStringLiteral("win3")));
        attachImage(*w);
        QString start;
        QVERIFY(w->FFileName.isEmpty());
        QCOMPARE(insertedSource(*w, p, picture, start),
                 QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded));
        w->FFileName = QStringLiteral("Untitled"); // a new document
        QVERIFY(insertedSource(*w, p, picture, start)
                    .endsWith(QStringLiteral("/meine%20Bilder/gr%C3%BCn%231.png")));
        QVERIFY(insertedSource(*w, p, picture, start).startsWith(QStringLiteral("file:///")));
    }
};

QTEST_MAIN(TestImageDialog)
#include "tst_imagedialog.moc"
