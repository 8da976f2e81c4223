// The small text and file routines that documents, settings and dialogs share.
#include "shell/core/TextFileHelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Checks the shared routines for colours, lists, character filtering, cipher detection and file
// writing, mostly from tables. A function ending in _data fills the rows, and Qt Test runs its
// partner once per row, which fetches the values by column name. WriteEncoding is registered as a
// metatype here because table values are stored as QVariant. Where a slot has the name of the
// routine it tests, the call needs a leading ::, or it would find the slot instead.
Q_DECLARE_METATYPE(WriteEncoding)

class TestTextRoutines : public QObject {
    Q_OBJECT

    static QByteArray readAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

private slots:
    void htmlColorToColor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // Red 0xFF is the low byte and green 0x80 the next one: 255 + 128 * 256 = 33023.
        QTest::newRow("orange, red in the low byte") << "#FF8000" << 33023;
        QTest::newRow("black") << "#000000" << 0;
        QTest::newRow("blue lands in the high byte") << "  #0000ff " << 0xFF0000;
        QTest::newRow("without hash") << "FF0000" << 0xFF;
        // Not the CSS short form: red takes FF, green the single F, blue nothing, so 255 + 15 *
        // 256 = 4095.
        QTest::newRow("short: missing digits contribute nothing") << "#FFF" << 4095;
        QTest::newRow("digits after the sixth are ignored") << "#12345678" << 0x563412;
        QTest::newRow("a colour word") << "red" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("hash alone") << "#" << -1;
        QTest::newRow("not hexadecimal") << "#GG0000" << -1;
        // A plain number conversion would accept a minus sign, so the digits have to be checked
        // themselves.
        QTest::newRow("sign is no digit") << "#-10000" << -1;
        QTest::newRow("only one hash dropped") << "##FF" << -1;
    }
    void htmlColorToColor() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(::htmlColorToColor(text), value);
    }

    void fieldOfList_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("field");
        QTest::newRow("last field") << "0;0;0" << 2 << "0";
        QTest::newRow("trimmed") << " a ; b ;c" << 1 << "b";
        QTest::newRow("long last field") << "1;2;345678" << 2 << "345678";
        // Fields count from 0, so 2 is past the end. The result is the same empty text as for an
        // empty field.
        QTest::newRow("too few fields") << "a;b" << 2 << "";
        QTest::newRow("empty field") << "a;;c" << 1 << "";
        QTest::newRow("empty text") << "" << 0 << "";
    }
    void fieldOfList() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, field);
        QCOMPARE(::fieldOfList(text, n), field);
    }

    void splitDelimited() {
        // The old entry shows that the list is replaced rather than added to.
        QStringList list{QStringLiteral("old")};
        ::splitDelimited(u',', QStringLiteral("a, b,,c d"), list);
        // Unlike fieldOfList, the pieces keep their blanks.
        QCOMPARE(list, QStringList({"a", " b", "", "c d"}));
        ::splitDelimited(u',', QString(), list);
        // Empty text gives no pieces at all, not a single empty one.
        QVERIFY(list.isEmpty());
    }

    void firstCharCode() {
        QCOMPARE(::firstCharCode(QString()), 0);
        QCOMPARE(::firstCharCode(QStringLiteral("Ab")), 65);
        QCOMPARE(::firstCharCode(QString::fromUtf8("€")), 0x20AC);
        QCOMPARE(::firstCharCode(QString::fromUtf8("😀")), 0xD83D); // a UTF-16 unit, not the code point
    }

    void fileSizeOf() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("five.bin"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("12345");
        f.close();
        bool ok = false;
        QCOMPARE(readableFileSize(path, &ok), 5);
        QVERIFY(ok);

        const QString empty = dir.filePath(QStringLiteral("empty"));
        QFile e(empty);
        QVERIFY(e.open(QIODevice::WriteOnly));
        e.close();
        // Size 0 with ok set is an empty file; size 0 with ok cleared means there is no readable
        // file.
        QCOMPARE(readableFileSize(empty, &ok), 0);
        QVERIFY(ok);

        QCOMPARE(readableFileSize(dir.filePath(QStringLiteral("missing")), &ok), 0);
        QVERIFY(!ok);

        // A FIFO or a folder is no picture file: answered at once, never waited on.
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        // Opening a FIFO for reading normally blocks until a writer appears, so a routine that
        // simply opened it would hang the test here.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Preset to true, so the check below proves that the routine itself cleared it.
        ok = true;
        QCOMPARE(readableFileSize(fifo, &ok), 0);
        QVERIFY(!ok);
        ok = true;
        QCOMPARE(readableFileSize(dir.path(), &ok), 0);
        QVERIFY(!ok);
    }

    // The rows pin the order of the steps: CRLF pairs and tabs go first, then kqo, then spaces. So
    // "k\tqo" becomes kqo and vanishes, while "k qo" loses its space too late and stays as kqo.
    void stripBlanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("line breaks, tabs, spaces") << "a\r\nb\tc d"
                                                   << "abcd";
        QTest::newRow("kqo in any case") << "xKqOy kqo"
                                         << "xy";
        QTest::newRow("a tab inside kqo goes first") << "k\tqo"
                                                     << "";
        QTest::newRow("spaces go after kqo") << "k qo"
                                             << "kqo";
        QTest::newRow("lone line feed stays") << "a\nb\rc"
                                              << "a\nb\rc";
    }
    void stripBlanks() {
        QFETCH(QString, text);
        QFETCH(QString, stripped);
        QCOMPARE(::stripBlanks(text), stripped);
    }

    void printableOnly() {
        // Spaces, control characters and letters outside ASCII are dropped. The literal is split
        // because b is a hex digit and would otherwise join the escape before it.
        QCOMPARE(::printableOnly(QString::fromUtf8("a ä\x01"
                                                   "b\r\n~c\x7F")),
                 QStringLiteral("ab~c"));
        QCOMPARE(::printableOnly(QString::fromUtf8("äöü")), QString());
    }

    void looksEnciphered_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enciphered");
        QTest::newRow("ordinary text") << "Courier New\r\n10\r\ntrue\r\nISO-8859-1" << false;
        QTest::newRow("text with a few umlauts")
            << QString::fromUtf8("Grüße aus Köln, schöne Straße") << false;
        // With no characters left to count, the limit is 0 and is not above the printable count of
        // 0, so the text passes for plain.
        QTest::newRow("blank") << " \r\n\t" << false;
        QTest::newRow("nothing printable") << QString::fromUtf8("¤¥¦§¨©") << true;
        // 7 non-blank characters: round(7 / 1.4) = 5 must exceed the printable count.
        QTest::newRow("4 of 7 printable") << QString::fromUtf8("abcdäöü") << true;
        // The limit of 5 does not exceed the 5 printable characters, so one letter more than in
        // the row above tips the answer to plain.
        QTest::newRow("5 of 7 printable") << QString::fromUtf8("abcdeöü") << false;
    }
    void looksEnciphered() {
        QFETCH(QString, text);
        QFETCH(bool, enciphered);
        QCOMPARE(::looksEnciphered(text), enciphered);
    }

    void writeTextFile_data() {
        QTest::addColumn<WriteEncoding>("enc");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("utf8 with mark")
            << WriteEncoding::Utf8 << true << QByteArray("\xEF\xBB\xBF\xC3\xA4\r\n\xE2\x82\xAC");
        QTest::newRow("utf8 without mark")
            << WriteEncoding::Utf8 << false << QByteArray("\xC3\xA4\r\n\xE2\x82\xAC");
        // The mark is requested but must be left out. In the ANSI code page each of the two
        // letters is one byte.
        QTest::newRow("ansi never has a mark") << WriteEncoding::Ansi << true << QByteArray("\xE4\r\n\x80");
    }
    void writeTextFile() {
        QFETCH(WriteEncoding, enc);
        QFETCH(bool, mark);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Longer than the new text, so leftovers would show if the file were not cut to its new
        // length.
        old.write("a much longer old content that must be gone");
        old.close();
        QVERIFY(::writeTextFile(QString::fromUtf8("ä\r\n€"), path, enc, mark));
        QCOMPARE(readAll(path), bytes);
    }

    void ansiReplacesWhatTheCodePageCannotHold() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        // U+001A itself is a byte of the code page and stays; the others become "?".
        QVERIFY(::writeTextFile(QString::fromUtf8("a\x1A"
                                                  "b😀ā€"),
                                path, WriteEncoding::Ansi, false));
        // The emoji is two UTF-16 units but becomes one question mark; the second one stands for
        // the ā. The euro sign has a byte of its own, 0x80.
        QCOMPARE(readAll(path), QByteArray("a\x1A"
                                           "b??\x80"));
    }

    void writeTextFileFailureIsReported() {
        QTemporaryDir dir;
        QString error;
        // Missing folders are not created: the call returns false and explains itself through the
        // error text.
        QVERIFY(!::writeTextFile(QStringLiteral("x"), dir.filePath(QStringLiteral("no/such/dir/f.txt")),
                                 WriteEncoding::Ansi, false, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTextRoutines)
#include "tst_textroutines.moc"
