// The document's bytes: decoding, line ends, byte-identical round trips, atomic saves.
#include "shell/MemoryBuffer.h"
#include "shell/TextCodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks how MemoryBuffer and decodeDocument carry a page between its bytes on disk and the text
// in memory, where line breaks are CR LF whatever the file used. The load and save tests write raw
// bytes to a temporary folder, load or save through a buffer, and compare with what then lies on
// disk. The others build a buffer from a string and exercise positions, undo grouping and
// selection without files. Each test makes its own buffer and folder, so none depends on another.
// The two declarations let the enums travel through QTest columns to QFETCH.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(LineEnds)

class TestDocument : public QObject {
    Q_OBJECT

    static QByteArray allAnsiBytes() {
        // Every byte value once; CR and LF appear together as one line break.
        QByteArray b;
        // Starts with byte 0, which append(char) keeps. A lone CR or LF among these would mix line
        // ends, and a mixed file cannot come back byte for byte.
        for (int i = 0; i < 256; ++i)
            if (i != '\r' && i != '\n') b.append(char(i));
        b.append("\r\nend");
        return b;
    }

private slots:
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<LineEnds>("lineEnds");
        QTest::addColumn<QString>("text");

        const QString uni = QString::fromUtf8("ä€😀");
        QTest::newRow("ascii crlf") << QByteArray("<p>a</p>\r\n<p>b</p>\r\n") << TextEncoding::Ansi
                                    << LineEnds::CrLf << QStringLiteral("<p>a</p>\r\n<p>b</p>\r\n");
        QTest::newRow("ascii lf") << QByteArray("a\nb\n\nc") << TextEncoding::Ansi << LineEnds::Lf
                                  << QStringLiteral("a\r\nb\r\n\r\nc");
        QTest::newRow("old mac cr") << QByteArray("a\rb") << TextEncoding::Ansi << LineEnds::Cr
                                    << QStringLiteral("a\r\nb");
        // The null text tells roundTrip to skip the text comparison; only format and bytes count
        // here.
        QTest::newRow("all ansi bytes") << allAnsiBytes() << TextEncoding::Ansi << LineEnds::CrLf
                                        << QString();
        // 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this row
        // tells the two apart. Without any line break, CrLf is the expected default.
        QTest::newRow("cp1252 umlaut") << QByteArray("gr\xFC\xDF \x80") << TextEncoding::Ansi
                                       << LineEnds::CrLf << QString::fromUtf8("grüß €");
        // The mark is absent from the expected text, yet the save must put it back for the bytes
        // to match.
        QTest::newRow("utf8 bom") << (QByteArray("\xEF\xBB\xBF") + uni.toUtf8() + "\r\nx")
                                  << TextEncoding::Utf8 << LineEnds::CrLf << uni + QStringLiteral("\r\nx");
        QTest::newRow("utf8 without bom, lf") << (uni.toUtf8() + "\nx") << TextEncoding::Utf8NoBom
                                              << LineEnds::Lf << uni + QStringLiteral("\r\nx");
        // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is no continuation byte, so the whole
        // file is read as ANSI.
        QTest::newRow("invalid utf8 is ansi") << QByteArray("\xC3\x28") << TextEncoding::Ansi
                                              << LineEnds::CrLf << QString::fromUtf8("Ã(");
        QByteArray le("\xFF\xFE");
        // Five UTF-16 units of two bytes each: one for the umlaut, CR, LF, and a surrogate pair
        // for the emoji.
        le.append(reinterpret_cast<const char*>(QStringLiteral("ä\r\n😀").utf16()), 5 * 2);
        QTest::newRow("utf16 le") << le << TextEncoding::Utf16LE << LineEnds::CrLf
                                  << QString::fromUtf8("ä\r\n😀");
        // The length is given because the literal holds zero bytes; without it the array would end
        // after the two-byte mark.
        QTest::newRow("utf16 be") << QByteArray("\xFE\xFF\x00\xE4\x00\x0A\x00\x62", 8) << TextEncoding::Utf16BE
                                  << LineEnds::Lf << QString::fromUtf8("ä\r\nb");
    }
    void roundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(TextEncoding, encoding);
        QFETCH(LineEnds, lineEnds);
        QFETCH(QString, text);

        QTemporaryDir dir;
        const QString in = dir.filePath("in.html"), out = dir.filePath("out.html");
        QFile f(in);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing flushes the bytes before the buffer reads the file by its path.
        f.close();

        MemoryBuffer buf;
        QVERIFY(buf.loadLines(in));
        QCOMPARE(buf.fileFormat().encoding, encoding);
        QCOMPARE(buf.fileFormat().lineEnds, lineEnds);
        if (!text.isNull()) QCOMPARE(buf.text(), text);
        // Matches a CR without a following LF, or an LF without a preceding CR; this also covers
        // the row that has no expected text.
        QVERIFY(!buf.text().contains(QRegularExpression("\r(?!\n)|(?<!\r)\n")));

        // Saved under a second name, so the comparison cannot pass merely because the input was
        // left untouched.
        QVERIFY(buf.saveLines(out));
        QFile g(out);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), bytes);
    }

    // One CR LF and one bare LF: the text keeps no trace of which break was which, so such input
    // has no row in roundTrip.
    void mixedLineEndsBecomeCrLf() {
        const DecodedText d = decodeDocument("a\r\nb\nc");
        QCOMPARE(d.format.lineEnds, LineEnds::CrLf);
        QCOMPARE(d.text, QStringLiteral("a\r\nb\r\nc"));
    }

    void failedLoadKeepsBuffer() {
        MemoryBuffer buf(QStringLiteral("keep me"));
        // Puts the flag in a known state, so that the last check shows the failed load did not
        // touch it.
        buf.setModified(false);
        QString error;
        QVERIFY(!buf.loadLines("/nonexistent/dir/file.html", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(buf.text(), QStringLiteral("keep me"));
        QVERIFY(!buf.isModified());
    }

    void failedSaveLeavesOldFileWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.html");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        // The folder loses its write permission, not the file: no entry can be created or renamed
        // in it, which stops a save that goes through a new file.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        MemoryBuffer buf(QStringLiteral("new"));
        const bool wrote = buf.saveLines(path);
        // Restored before any check can return from the test, since the temporary folder must be
        // able to delete its contents.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (wrote) QSKIP("running with rights that ignore folder permissions");
        QFile g(path);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), QByteArray("old"));
    }

    void saveKeepsPermissions() {
        QTemporaryDir dir;
        const QString path = dir.filePath("script.php");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        const auto perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup;
        QFile::setPermissions(path, perms);
        MemoryBuffer buf(QStringLiteral("y"));
        QVERIFY(buf.saveLines(path));
        // Qt also reports the current user's rights as separate User flags; they are masked out
        // because perms names only owner and group.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 perms);
    }

    void offsetsAndLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        const QString t = QString::fromUtf8("ä€\r\n😀x\r\n\r\nend");
        QTest::newRow("start") << t << 0 << 1 << 1;
        QTest::newRow("after euro") << t << 2 << 1 << 3;
        QTest::newRow("second line start") << t << 4 << 2 << 1;
        QTest::newRow("after surrogate pair") << t << 6 << 2 << 3;
        QTest::newRow("empty line") << t << 9 << 3 << 1;
        QTest::newRow("last line") << t << 12 << 4 << 2;
    }
    void offsetsAndLines() {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, line);
        QFETCH(int, column);
        MemoryBuffer buf(text);
        // Zero is no valid line or column, so results left unset would fail.
        int l = 0, c = 0;
        buf.lineColumnOf(offset, l, c);
        QCOMPARE(l, line);
        QCOMPARE(c, column);
        QCOMPARE(buf.offsetOf(line, column), offset);
    }

    void transactionIsOneUndoStep() {
        MemoryBuffer buf(QStringLiteral("<p>eins</p>"));
        {
            EditTransaction outer(buf);
            buf.select(3, 4);
            buf.replaceSelection(QStringLiteral("zwei"));
            {
                // Ending the inner transaction must not close the outer step; otherwise the later
                // insertion of x would be undone alone.
                EditTransaction inner(buf);
                buf.setText(QStringLiteral("<!DOCTYPE html>\r\n") + buf.text());
            }
            buf.select(0, 0);
            buf.replaceSelection(QStringLiteral("x"));
        }
        QCOMPARE(buf.text(), QStringLiteral("x<!DOCTYPE html>\r\n<p>zwei</p>"));
        // Runs after the outer scope has ended, and one undo takes back all three changes.
        buf.undo();
        QCOMPARE(buf.text(), QStringLiteral("<p>eins</p>"));
        // Outside a transaction every change is its own step again.
        buf.setText(QStringLiteral("a"));
        buf.setText(QStringLiteral("b"));
        buf.undo();
        QCOMPARE(buf.text(), QStringLiteral("a"));
    }

    void replaceSelectionPutsCaretAfter() {
        MemoryBuffer buf(QStringLiteral("hello world"));
        buf.setModified(false);
        buf.select(6, 5);
        QCOMPARE(buf.selText(), QStringLiteral("world"));
        buf.replaceSelection(QStringLiteral("<b>there</b>"));
        QCOMPARE(buf.text(), QStringLiteral("hello <b>there</b>"));
        // The selection began at 6 and the replacement is 12 characters long, so the caret lands
        // at 18.
        QCOMPARE(buf.selStart(), 18);
        QCOMPARE(buf.selLength(), 0);
        QVERIFY(buf.isModified());
        // A length past the end is cut to what remains: 18 characters less the start at 3 gives
        // 15.
        buf.select(3, 100);
        QCOMPARE(buf.selLength(), 15);
    }
};

// These tests open no window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
