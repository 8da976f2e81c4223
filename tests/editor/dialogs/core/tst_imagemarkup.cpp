// The image dialog's markup and map geometry, without a window.
#include "dialogs/core/ImageMarkup.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(ImageFields)

namespace {
// Fills both the full path and the bare file name, so a row shows which one fullPath selects. The
// paths are only text; this helper opens no picture.
ImageFields picture(bool fullPath) {
    ImageFields f;
    f.fullPath = fullPath;
    f.complete = QStringLiteral("/home/anna/site/img/logo.png");
    f.fileOnly = QStringLiteral("logo.png");
    f.width = 300;
    f.height = 200;
    f.alt = QStringLiteral("Comment");
    f.title = QStringLiteral("Title");
    return f;
}

// The four numbers differ from one another, so a swapped coordinate shows up in the markup. For a
// circle, right holds the radius and bottom has no use.
ImageFields mapOf(const QString& shape) {
    ImageFields f = picture(false);
    f.map = true;
    f.mapName = QStringLiteral("MapName");
    f.shape = shape;
    f.left = QStringLiteral("10");
    f.top = QStringLiteral("20");
    f.right = QStringLiteral("90");
    f.bottom = QStringLiteral("80");
    f.href = QStringLiteral("http://www.example.com/");
    return f;
}

// In a map the picture itself gets a fixed alt text and no size. The alt and title from the fields
// move to the area instead. Only source, shape and coordinates vary between the rows.
QString mapMarkup(const QString& src, const QString& shape, const QString& coords) {
    return QStringLiteral("<img src=\"") + src +
           QStringLiteral(
               "\"  border=\"0\" alt=\"My Image\" usemap=\"#MapName\">\r\n<map name=\"MapName\">\r\n"
               " <area shape=\"") +
           shape + QStringLiteral("\" coords=\"") + coords +
           QStringLiteral("\" href=\"http://www.example.com/\" alt=\"Comment\" title=\"Title\"/></map>\r\n");
}
} // namespace

class TestImageMarkup : public QObject {
    Q_OBJECT

private slots:
    // Rows that expect QString() are the refusals: the fields do not suffice, so no markup may
    // come back.
    void compose_data() {
        QTest::addColumn<ImageFields>("fields");
        QTest::addColumn<QString>("expected");

        QTest::newRow("file name only: one blank after px;")
            << picture(false)
            << QStringLiteral(
                   "<img src=\"logo.png\" alt=\"Comment\" style=\"width:300px; height:200px; border: 0; "
                   "float: left\" title=\"Title\" />");
        QTest::newRow("full path: two blanks after px;")
            << picture(true)
            << QStringLiteral(
                   "<img src=\"/home/anna/site/img/logo.png\" alt=\"Comment\" style=\"width:300px; "
                   "height:200px;  border: 0; float: left\" title=\"Title\" />");
        {
            ImageFields f = picture(true);
            f.complete = QStringLiteral("C:\\Bilder\\a b.gif");
            // A size of 0 is no reason to refuse a plain picture, and an empty alt is still
            // written as alt="".
            f.width = 0;
            f.height = 0;
            f.alt = QString();
            f.title = QStringLiteral("\"x\" & <y>");
            QTest::newRow("typed path without a picture: 0 x 0, values as typed")
                << f
                << QStringLiteral("<img src=\"C:\\Bilder\\a b.gif\" alt=\"\" style=\"width:0px; height:0px;  "
                                  "border: 0; float: left\" title=\"\"x\" & <y>\" />");
        }
        {
            ImageFields f = picture(false);
            // A name made only of blanks counts as missing, just like an empty one.
            f.fileOnly = QStringLiteral("   ");
            QTest::newRow("blank file name: nothing") << f << QString();
        }
        {
            ImageFields f = picture(true);
            // The file name "logo.png" is still set, but there is no falling back to it: the
            // chosen kind of source alone decides.
            f.complete.clear();
            QTest::newRow("full path chosen but empty, file name present: nothing") << f << QString();
        }
        QTest::newRow("map rect") << mapOf(QStringLiteral("rect"))
                                  << mapMarkup(QStringLiteral("logo.png"), QStringLiteral("rect"),
                                               QStringLiteral("10,20,90,80"));
        {
            // Only bottom may be blank. It leaves its comma behind, giving "10,20,90,", while a
            // blank top in a later row yields nothing at all.
            ImageFields f = mapOf(QStringLiteral("rect"));
            f.fullPath = true;
            f.bottom = QString();
            QTest::newRow("map rect, full path, blank bottom written as it stands")
                << f
                << mapMarkup(QStringLiteral("/home/anna/site/img/logo.png"), QStringLiteral("rect"),
                             QStringLiteral("10,20,90,"));
        }
        // Left and top are read as the centre and right as the radius, so 10, 20, 90 are written
        // and bottom's 80 is dropped.
        QTest::newRow("map circle: centre and radius, bottom left out")
            << mapOf(QStringLiteral("circle"))
            << mapMarkup(QStringLiteral("logo.png"), QStringLiteral("circle"), QStringLiteral("10,20,90"));
        {
            ImageFields f = mapOf(QStringLiteral("circle"));
            // The blanks around 7 reach the markup, so texts are checked for content but not
            // trimmed on output.
            f.left = QStringLiteral(" 7 ");
            QTest::newRow("map circle: field texts as they stand")
                << f
                << mapMarkup(QStringLiteral("logo.png"), QStringLiteral("circle"),
                             QStringLiteral(" 7 ,20,90"));
        }
        {
            ImageFields f = mapOf(QStringLiteral("poly"));
            f.points = {{1, 2}, {3, 4}, {5, 6}};
            // A right of 0 stops a rectangle or a circle, but a polygon takes its coordinates from
            // the points alone and must not be held back by it.
            f.right = QStringLiteral("0");
            QTest::newRow("map poly: the clicked points, right may be 0")
                << f
                << mapMarkup(QStringLiteral("logo.png"), QStringLiteral("poly"),
                             QStringLiteral("1,2,3,4,5,6"));
        }
        {
            // A shape other than the known ones is handled like a polygon. The points 8,9 and
            // 10,11 become "8,9,10,11" and the four field texts are ignored.
            ImageFields f = mapOf(QStringLiteral("Polygon"));
            f.points = {{8, 9}, {10, 11}};
            QTest::newRow("map of a typed shape: the points, shape as typed")
                << f
                << mapMarkup(QStringLiteral("logo.png"), QStringLiteral("Polygon"),
                             QStringLiteral("8,9,10,11"));
        }
        {
            ImageFields f = mapOf(QStringLiteral("Polygon"));
            QTest::newRow("map of a typed shape without points: nothing") << f << QString();
        }
        {
            // Without points there is nothing to write, even though all four texts are filled.
            // They do not serve as a substitute.
            ImageFields f = mapOf(QStringLiteral("poly"));
            QTest::newRow("map poly without points: nothing") << f << QString();
        }
        {
            ImageFields f = mapOf(QStringLiteral("rect"));
            f.right = QStringLiteral("0");
            QTest::newRow("map rect with right 0: nothing") << f << QString();
        }
        {
            ImageFields f = mapOf(QStringLiteral("circle"));
            // The test for zero looks past surrounding blanks, although the output would keep
            // them.
            f.right = QStringLiteral(" 0 ");
            QTest::newRow("map circle with radius 0 among blanks: nothing") << f << QString();
        }
        {
            ImageFields f = mapOf(QStringLiteral("rect"));
            f.top = QStringLiteral("  ");
            QTest::newRow("map rect with blank top: nothing") << f << QString();
        }
        {
            ImageFields f = mapOf(QStringLiteral("rect"));
            f.fileOnly.clear();
            QTest::newRow("map without a source: nothing") << f << QString();
        }
    }

    void compose() {
        QFETCH(ImageFields, fields);
        QFETCH(QString, expected);
        QCOMPARE(composeImage(fields), expected);
    }

    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and negative values mirror
    // this. Rounding halves away from zero would give 3 and -3 for the 2.5 rows. The .5 values are
    // exact in binary, so these are true ties.
    void roundsHalvesToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("15.5") << 15.5 << 16;
        QTest::newRow("25.5") << 25.5 << 26;
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-3.5") << -3.5 << -4;
        QTest::newRow("1.4") << 1.4 << 1;
        QTest::newRow("1.6") << 1.6 << 2;
        QTest::newRow("100") << 100.0 << 100;
    }
    void roundsHalvesToEven() {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(roundHalfEven(value), rounded);
    }

    void sliderOfAPicture() {
        // For a rectangle the maximum is the shorter side, for a circle half of it: 300 by 200
        // gives 200 and 100. Polygons share the circle's limit.
        QCOMPARE(sliderMaximum(QStringLiteral("rect"), 300, 200), 200);
        QCOMPARE(sliderMaximum(QStringLiteral("circle"), 300, 200), 100);
        QCOMPARE(sliderMaximum(QStringLiteral("rect"), 120, 300), 120);
        QCOMPARE(sliderMaximum(QStringLiteral("circle"), 101, 301), 50); // 50.5 to even
        QCOMPARE(sliderMaximum(QStringLiteral("circle"), 103, 301), 52); // 51.5 to even
        QCOMPARE(sliderMaximum(QStringLiteral("poly"), 300, 200), 100);

        // The slider works as a margin on all four sides: 10, 10, then 300 - 10 = 290 and 200 - 10
        // = 190.
        SliderCoords rect = coordsFromSlider(QStringLiteral("rect"), 10, 300, 200);
        QVERIFY(rect.changed);
        QCOMPARE((QList<int>{rect.coords.left, rect.coords.top, rect.coords.right, rect.coords.bottom}),
                 (QList<int>{10, 10, 290, 190}));
        // The centre is that of the picture, 150 and 100. The radius is half the shorter side less
        // the slider, 100 - 10 = 90, so a higher slider means a smaller circle.
        SliderCoords circle = coordsFromSlider(QStringLiteral("circle"), 10, 300, 200);
        QVERIFY(circle.changed);
        QCOMPARE((QList<int>{circle.coords.left, circle.coords.top, circle.coords.right}),
                 (QList<int>{150, 100, 90}));
        // Odd sizes bring in the rounding: 150.5 becomes 150 and 50.5 becomes 50. With the slider
        // at 0 the radius is the full 50.
        SliderCoords odd = coordsFromSlider(QStringLiteral("circle"), 0, 301, 101);
        QCOMPARE((QList<int>{odd.coords.left, odd.coords.top, odd.coords.right}), (QList<int>{150, 50, 50}));
        // Polygons have no slider geometry. The shape name is compared with its case here, so
        // "Rect" counts as unknown too.
        QVERIFY(!coordsFromSlider(QStringLiteral("poly"), 10, 300, 200).changed);
        QVERIFY(!coordsFromSlider(QStringLiteral("Rect"), 10, 300, 200).changed);
    }

    // The box is given as two corners, x1, y1, x2, y2. Whether something was drawn depends on the
    // second corner alone: only when x2 and y2 are both 0 is nothing changed.
    void circleOfABox_data() {
        QTest::addColumn<QList<int>>("box");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<int>>("circle"); // x, y, radius
        // The box is 51 wide and 31 high, so the radius is half of 31, 15.5, rounded to 16. The
        // exact centre is 35.5, 25.5, but 36 and 25 are expected: the two halves go different
        // ways, which a simpler formula would not reproduce.
        QTest::newRow("wide box 10,10,61,41") << QList<int>{10, 10, 61, 41} << true << QList<int>{36, 25, 16};
        QTest::newRow("tall box") << QList<int>{0, 0, 40, 100} << true << QList<int>{20, 50, 20};
        QTest::newRow("square") << QList<int>{10, 20, 30, 40} << true << QList<int>{20, 30, 10};
        QTest::newRow("nothing drawn yet") << QList<int>{0, 0, 0, 0} << false << QList<int>{0, 0, 0};
        // The first corner is set, but the far one is 0,0, so the box counts as not drawn and the
        // circle stays all zero.
        QTest::newRow("far corner at the origin") << QList<int>{5, 5, 0, 0} << false << QList<int>{0, 0, 0};
        // One zero in the far corner is not enough to refuse. The width of 0 gives radius 0, and
        // the centre lies halfway down at 0,5.
        QTest::newRow("only x2 zero still counts") << QList<int>{0, 0, 0, 10} << true << QList<int>{0, 5, 0};
    }
    void circleOfABox() {
        QFETCH(QList<int>, box);
        QFETCH(bool, changed);
        QFETCH(QList<int>, circle);
        const CircleOfBox c = boxToCircle(box[0], box[1], box[2], box[3]);
        QCOMPARE(c.changed, changed);
        QCOMPARE((QList<int>{c.x, c.y, c.radius}), circle);
    }

    // The kind travels as an int because PictureKind is not declared as a metatype here.
    void decoderByExtension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::newRow("gif") << "/a/b.gif" << int(PictureKind::Gif);
        QTest::newRow("GIF upper case") << "/a/B.GIF" << int(PictureKind::Gif);
        QTest::newRow("jpg") << "x.jpg" << int(PictureKind::Jpeg);
        QTest::newRow("jpeg mixed case") << "x.JpEg" << int(PictureKind::Jpeg);
        QTest::newRow("png") << "x.png" << int(PictureKind::Png);
        QTest::newRow("bmp") << "x.bmp" << int(PictureKind::Bitmap);
        QTest::newRow("no extension") << "/pics/photo" << int(PictureKind::Bitmap);
        // Only the file name's own last extension counts, not a dot in a folder name. Whatever is
        // not recognised ends up as Bitmap, including "x.jpg.bak".
        QTest::newRow("folder named like a picture") << "/pics.gif/photo" << int(PictureKind::Bitmap);
        QTest::newRow("jpg inside the name") << "x.jpg.bak" << int(PictureKind::Bitmap);
    }
    void decoderByExtension() {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QCOMPARE(int(pictureKindOf(path)), kind);
    }

    void fileDialogPreset() {
        // Supplies a folder that really exists, which the preset checks for. It is deleted when
        // the function ends.
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");

        // Not created by this test, and still expected back unchanged, so the page's folder is
        // taken as given.
        const QString page = QStringLiteral("/srv/site");

        // A full path beats both the separate file name and the folder passed third. The picture
        // a.png is not created, so only its folder has to exist. The result keeps the trailing
        // slash.
        FileRequest full = pictureFileRequest(folder + QStringLiteral("a.png"), QStringLiteral("b.png"),
                                              QStringLiteral("/elsewhere"), page, 1);
        QCOMPARE(full.folder, folder);
        QCOMPARE(full.fileName, QStringLiteral("a.png"));
        QCOMPARE(full.filter, pictureFileFilter(1));

        // The folder does not exist and no page folder is given, so the folder stays empty. The
        // file name survives all the same.
        FileRequest gone =
            pictureFileRequest(QStringLiteral("/no/such/folder/c.gif"), QString(), QString(), QString(), 1);
        QVERIFY(gone.folder.isEmpty());
        QCOMPARE(gone.fileName, QStringLiteral("c.gif"));
        // A folder that does not exist gives way to the page's.
        QCOMPARE(
            pictureFileRequest(QStringLiteral("/no/such/folder/c.gif"), QString(), QString(), page, 1).folder,
            page);

        // Without a full path, the file name is paired with the third argument, which comes before
        // the page's folder.
        FileRequest bare = pictureFileRequest(QString(), QStringLiteral("d.jpg"), dir.path(), page, 1);
        QCOMPARE(bare.folder, dir.path());
        QCOMPARE(bare.fileName, QStringLiteral("d.jpg"));

        FileRequest noTest =
            pictureFileRequest(QString(), QStringLiteral("d.jpg"), QStringLiteral("  "), QString(), 1);
        QVERIFY(noTest.folder.isEmpty());
        QCOMPARE(noTest.fileName, QStringLiteral("d.jpg"));

        // A blank file name makes the third argument irrelevant although that folder exists; the
        // page's folder is used instead.
        FileRequest none = pictureFileRequest(QString(), QStringLiteral("  "), dir.path(), page, 1);
        QCOMPARE(none.folder, page);
        QVERIFY(none.fileName.isEmpty());

        // Nothing chosen yet: the dialog opens in the page's folder.
        FileRequest first = pictureFileRequest(QString(), QString(), QString(), page, 0);
        QCOMPARE(first.folder, page);
        QVERIFY(first.fileName.isEmpty());

        QCOMPARE(pictureFileFilter(1),
                 QStringLiteral(
                     "all(*.gif,*.jpg,*.bmp,*.png) (*.gif *.jpg *.jpeg *.bmp *.png);;JPG (*.jpg *.jpeg);;"
                     "GIF (*.gif);;PNG (*.png)"));
        // This request was made with language 0. Only the first word of the filter differs from
        // language 1.
        QCOMPARE(first.filter,
                 QStringLiteral(
                     "alle(*.gif,*.jpg,*.bmp,*.png) (*.gif *.jpg *.jpeg *.bmp *.png);;JPG (*.jpg *.jpeg);;"
                     "GIF (*.gif);;PNG (*.png)"));
    }

    // The page column names the page file, not its folder. References start from the folder
    // holding it.
    void referenceFromThePage_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("reference");
        QTest::newRow("beside the page") << "/srv/site/logo.png"
                                         << "/srv/site/index.html"
                                         << "logo.png";
        QTest::newRow("in a subfolder") << "/srv/site/img/logo.png"
                                        << "/srv/site/index.html"
                                        << "img/logo.png";
        QTest::newRow("two folders down") << "/srv/site/img/icons/a.gif"
                                          << "/srv/site/index.html"
                                          << "img/icons/a.gif";
        QTest::newRow("beside the page's folder") << "/srv/pics/logo.png"
                                                  << "/srv/site/index.html"
                                                  << "../pics/logo.png";
        // The page's folder is /srv/site/de, so one step up is needed before img.
        QTest::newRow("page in a subfolder") << "/srv/site/img/logo.png"
                                             << "/srv/site/de/index.html"
                                             << "../img/logo.png";
        QTest::newRow("blank and umlaut encoded")
            << QString::fromUtf8("/srv/site/my pics/grün.png") << "/srv/site/index.html"
            << "my%20pics/gr%C3%BCn.png";
        // Left bare, "#" would start a fragment, "?" a query and "%" an escape, and the address
        // would no longer name the file. The slash between folder and file stays.
        QTest::newRow("marks of an address encoded") << "/srv/site/img/a#1?b%.png"
                                                     << "/srv/site/index.html"
                                                     << "img/a%231%3Fb%25.png";
        // With no page path there is nothing to be relative to, so the absolute path is written as
        // a file URL, with the same encoding.
        QTest::newRow("unsaved page: file URL") << "/srv/site/img/logo.png"
                                                << ""
                                                << "file:///srv/site/img/logo.png";
        QTest::newRow("unsaved page: file URL encoded")
            << QString::fromUtf8("/home/ute/Bilder/mein bild#1.png") << ""
            << "file:///home/ute/Bilder/mein%20bild%231.png";
    }
    void referenceFromThePage() {
        QFETCH(QString, picture);
        QFETCH(QString, page);
        QFETCH(QString, reference);
        QCOMPARE(pictureReference(picture, page), reference);
    }
};

// Starts without a GUI application, so the functions tested here must keep working without windows
// or pixmaps.
QTEST_GUILESS_MAIN(TestImageMarkup)
#include "tst_imagemarkup.moc"
