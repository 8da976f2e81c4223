// Pictures for the image dialog's preview: JPEG through libjpeg, the rest through Qt's readers,
// and every damaged, cut-short or mislabelled file refused without a crash.
#include "dialogs/ui/JpegReader.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Four flat quarters, so that JPEG's losses stay far below the tolerance.
QImage quarters(int w, int h) {
    // Format_RGB32 starts with undefined pixels, so the four rectangles have to cover the whole
    // image. The right and lower ones take w - w / 2 and h - h / 2, which leaves no gap at odd
    // sizes: width 33 splits into 16 and 17.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, QColor(255, 0, 0));
    p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(0, 255, 0));
    p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(0, 0, 255));
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(255, 255, 255));
    return img;
}

// Returns an empty array when Qt can't write the format, so a caller that needs real bytes can
// check for that before blaming the reader.
QByteArray encoded(const QImage& img, const char* format, int quality = 95) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, format, quality)) return {};
    return bytes;
}

// Compares channel by channel with a strict limit: a difference of 23 passes, 24 fails. Alpha is
// ignored.
bool near(QRgb a, QColor b) {
    return qAbs(qRed(a) - b.red()) < 24 && qAbs(qGreen(a) - b.green()) < 24 && qAbs(qBlue(a) - b.blue()) < 24;
}

// A 2 x 1 GIF: a red and a blue pixel from a four-entry colour table.
QByteArray tinyGif() {
    return QByteArray::fromHex("47494638396102000100810000" // header, 2 x 1, table of 4
                               "ff00000000ff000000000000"   // red, blue, black, black
                               "2c00000000020001000002"     // image descriptor, LZW size 2
                               "02"
                               "440a"
                               "00" // one sub-block: clear, 0, 1, end
                               "3b");
}
} // namespace

class TestJpegReader : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Gives back the full path, or an empty string if the file can't be opened or the write comes
    // up short. The QFile closes on return, so the bytes are flushed before a reader opens the
    // path. An existing file of that name is replaced.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
        return path;
    }

private slots:
    void decodesColourJpeg() {
        const QByteArray jpeg = encoded(quarters(64, 48), "JPEG");
        QVERIFY(!jpeg.isEmpty());
        QString error;
        const QImage img = readJpegData(jpeg, &error);
        QVERIFY2(!img.isNull(), qPrintable(error));
        // The seams lie at x = 32 and y = 24. The sampled points keep 24 pixels away across and 16
        // down, clear of the blocks where JPEG blends neighbouring colours. Four different colours
        // also expose swapped channels or a flipped picture.
        QCOMPARE(img.size(), QSize(64, 48));
        QVERIFY(near(img.pixel(8, 8), Qt::red));
        QVERIFY(near(img.pixel(56, 8), Qt::green));
        QVERIFY(near(img.pixel(8, 40), Qt::blue));
        QVERIFY(near(img.pixel(56, 40), Qt::white));
    }

    void decodesGreyAndOddSizedJpeg() {
        // Neither 33 nor 17 is a multiple of JPEG's 8-pixel block, and a row of 33 grey bytes is
        // padded to 36 in a QImage, so mixing up width and row length would show.
        QImage grey(33, 17, QImage::Format_Grayscale8);
        grey.fill(90);
        const QImage img = readJpegFile(write(QStringLiteral("grey.jpg"), encoded(grey, "JPEG")));
        QCOMPARE(img.size(), QSize(33, 17));
        QVERIFY(near(img.pixel(16, 8), QColor(90, 90, 90)));

        // With w / 2 and h / 2 both 0, the first three rectangles are empty and the last one
        // paints the single pixel white.
        const QImage one = readJpegData(encoded(quarters(1, 1), "JPEG"));
        QCOMPARE(one.size(), QSize(1, 1));
    }

    void fileWithoutEndMarkerIsStillShown() {
        const QByteArray jpeg = encoded(quarters(64, 48), "JPEG");
        // Makes sure the two bytes cut off next are exactly the end marker, so that all the
        // picture data is still there. Files that lose scan data are refused in
        // refusesDamagedJpeg.
        QVERIFY(jpeg.endsWith("\xff\xd9"));
        const QImage img = readJpegData(jpeg.left(jpeg.size() - 2));
        QCOMPARE(img.size(), QSize(64, 48));
        QVERIFY(near(img.pixel(56, 40), Qt::white));
    }

    void refusesDamagedJpeg_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Quality 100 keeps the scan long, so that both the cut at half and the one 200 bytes
        // before the end fall inside it.
        const QByteArray jpeg = encoded(quarters(160, 120), "JPEG", 100);
        QVERIFY(jpeg.size() > 1000);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("start marker only") << jpeg.left(2);
        QTest::newRow("cut in the header") << jpeg.left(40);
        QTest::newRow("cut in the scan, half") << jpeg.left(jpeg.size() / 2);
        QTest::newRow("cut in the scan, near the end") << jpeg.left(jpeg.size() - 200);
        // The length is given because the text holds a zero byte; without it the array would end
        // after 33 of the 35 bytes.
        QTest::newRow("garbage") << QByteArray("\x13\x37 this is not a picture at all \xff\x00\xfe", 35);
        QByteArray noise(4096, '\0');
        // A fixed formula gives the same bytes on every run: 13, 151, 38 and so on. The remainder
        // is at most 250, so 0xff, which opens every JPEG marker, never occurs.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QTest::newRow("noise") << noise;
        QTest::newRow("jpeg start, then noise") << jpeg.left(2) + noise;
        QTest::newRow("a PNG") << encoded(quarters(8, 8), "PNG");
        // The frame header claims 60000 x 60000 pixels.
        QByteArray huge = jpeg;
        // Counted from the marker, two bytes of length and one of precision come first, then
        // height at +5 and width at +7, high byte first: 0xea60 is 60000. That is still below
        // libjpeg's usual limit of 65500.
        const qsizetype sof = huge.indexOf(QByteArray("\xff\xc0", 2));
        QVERIFY(sof > 0);
        huge[sof + 5] = char(0xea);
        huge[sof + 6] = char(0x60);
        huge[sof + 7] = char(0xea);
        huge[sof + 8] = char(0x60);
        QTest::newRow("absurd dimensions") << huge;
        // Starts again from the intact picture, so the width stays 160 and the height alone is
        // wrong.
        QByteArray zero = jpeg;
        zero[sof + 5] = 0;
        zero[sof + 6] = 0;
        QTest::newRow("zero height") << zero;
    }
    void refusesDamagedJpeg() {
        QFETCH(QByteArray, bytes);
        QString error;
        const QImage img = readJpegData(bytes, &error);
        // A partly decoded picture would not do: the result has to be null and come with a
        // message.
        QVERIFY(img.isNull());
        QVERIFY(!error.isEmpty());
        // The same through a file, as the dialog reads it.
        QVERIFY(readPreviewPicture(write(QStringLiteral("bad.jpg"), bytes)).isNull());
    }

    void missingFileIsRefused() {
        QString error;
        // filePath() just joins the names and creates nothing, so neither file exists. The two
        // calls cover the JPEG reader and the preview's route for other formats.
        QVERIFY(readJpegFile(dir.filePath(QStringLiteral("none.jpg")), &error).isNull());
        QVERIFY(!error.isEmpty());
        QVERIFY(readPreviewPicture(dir.filePath(QStringLiteral("none.png"))).isNull());
    }

    void previewDecodesByExtension() {
        // Upper-case extensions here and in j.JPEG check that case doesn't matter. GIF, PNG and
        // BMP are lossless, so their pixels are compared exactly, with the mask dropping alpha;
        // for JPEG the size is enough.
        const QImage gif = readPreviewPicture(write(QStringLiteral("tiny.GIF"), tinyGif()));
        QCOMPARE(gif.size(), QSize(2, 1));
        QCOMPARE(gif.pixel(0, 0) & 0xffffff, 0xff0000u);
        QCOMPARE(gif.pixel(1, 0) & 0xffffff, 0x0000ffu);

        const QImage png =
            readPreviewPicture(write(QStringLiteral("p.png"), encoded(quarters(20, 10), "PNG")));
        QCOMPARE(png.size(), QSize(20, 10));
        QCOMPARE(png.pixel(15, 2) & 0xffffff, 0x00ff00u);

        const QImage jpeg =
            readPreviewPicture(write(QStringLiteral("j.JPEG"), encoded(quarters(20, 10), "JPEG")));
        QCOMPARE(jpeg.size(), QSize(20, 10));

        // Any other extension is read as a Windows bitmap.
        const QImage bmp =
            readPreviewPicture(write(QStringLiteral("b.pic"), encoded(quarters(12, 6), "BMP")));
        QCOMPARE(bmp.size(), QSize(12, 6));
        // In a 12 x 6 picture, x = 2 and y = 4 lie in the lower left quarter, which is blue. A
        // bitmap read upside down would give red.
        QCOMPARE(bmp.pixel(2, 4) & 0xffffff, 0x0000ffu);
    }

    void extensionDecidesTheDecoder() {
        // The bytes are a valid picture under the wrong name, so a reader that guessed the format
        // from the content would return an image here.
        const QByteArray png = encoded(quarters(8, 8), "PNG");
        QVERIFY(readPreviewPicture(write(QStringLiteral("png-named.gif"), png)).isNull());
        QVERIFY(readPreviewPicture(write(QStringLiteral("png-named.bmp"), png)).isNull());
        QVERIFY(readPreviewPicture(write(QStringLiteral("gif-named.png"), tinyGif())).isNull());
        // Twenty bytes hold the 13-byte header and 7 of the 12 colour table bytes, so no image
        // data is left.
        QVERIFY(readPreviewPicture(write(QStringLiteral("cut.gif"), tinyGif().left(20))).isNull());
    }
};

// The moc output is included below because a class with Q_OBJECT is declared in this .cpp and not
// in a header.
QTEST_MAIN(TestJpegReader)
#include "tst_jpegreader.moc"
