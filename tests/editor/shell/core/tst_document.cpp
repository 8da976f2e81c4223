// The document's bytes: decoding, line ends, byte-identical round trips, atomic saves.
#include "shell/core/CheckedSave.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/TextCodec.h"
#include "shell/core/UiMessages.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// addColumn and QFETCH carry values in a QVariant, which needs these enums to be known as
// metatypes.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(LineEnds)

class TestDocument : public QObject {
    Q_OBJECT

    static QByteArray readFile(const QString& path) {
        // An unreadable file gives empty bytes, which fails a comparison with any content the
        // tests expect.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QByteArray allAnsiBytes() {
        // Every byte value once; CR and LF appear together as one line break.
        QByteArray b;
        // Taken in numeric order, LF (10) and CR (13) would stand apart as two lone breaks of
        // different styles. Left out here and added as one CR LF, they keep the file in a single
        // style. With 254 bytes from the loop and 5 from the tail the length is 259, which is odd
        // and so cannot pass for UTF-16.
        for (int i = 0; i < 256; ++i)
            if (i != '\r' && i != '\n') b.append(char(i));
        b.append("\r\nend");
        return b;
    }

private slots:
    // The rows give the bytes of a file, the format that loading must detect and the text the
    // buffer must hold. A null text means that the text is not compared and the row relies on the
    // bytes coming back.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<LineEnds>("lineEnds");
        QTest::addColumn<QString>("text");

        const QString uni = QString::fromUtf8("ä€😀");
        // Pure ASCII would be valid UTF-8 too; it is reported as ANSI, and either reading gives
        // the same bytes.
        QTest::newRow("ascii crlf") << QByteArray("<p>a</p>\r\n<p>b</p>\r\n") << TextEncoding::Ansi
                                    << LineEnds::CrLf << QStringLiteral("<p>a</p>\r\n<p>b</p>\r\n");
        // The buffer holds CR LF whatever the file has, so these three LF become three CR LF in
        // the text and turn back into LF on saving.
        QTest::newRow("ascii lf") << QByteArray("a\nb\n\nc") << TextEncoding::Ansi << LineEnds::Lf
                                  << QStringLiteral("a\r\nb\r\n\r\nc");
        QTest::newRow("old mac cr") << QByteArray("a\rb") << TextEncoding::Ansi << LineEnds::Cr
                                    << QStringLiteral("a\r\nb");
        QTest::newRow("all ansi bytes")
            << allAnsiBytes() << TextEncoding::Ansi << LineEnds::CrLf << QString();
        // In windows-1252 FC, DF and 80 are ü, ß and €. Since FC cannot occur in UTF-8, the bytes
        // settle the encoding. Without a line break the style is CR LF.
        QTest::newRow("cp1252 umlaut") << QByteArray("gr\xFC\xDF \x80") << TextEncoding::Ansi
                                       << LineEnds::CrLf << QString::fromUtf8("grüß €");
        QTest::newRow("utf8 bom") << (QByteArray("\xEF\xBB\xBF") + uni.toUtf8() + "\r\nx")
                                  << TextEncoding::Utf8 << LineEnds::CrLf << uni + QStringLiteral("\r\nx");
        QTest::newRow("utf8 without bom, lf") << (uni.toUtf8() + "\nx") << TextEncoding::Utf8NoBom
                                              << LineEnds::Lf << uni + QStringLiteral("\r\nx");
        // C3 opens a two-byte character, but 28 is no continuation byte. One such error makes a
        // file without a mark ANSI as a whole.
        QTest::newRow("invalid utf8 is ansi")
            << QByteArray("\xC3\x28") << TextEncoding::Ansi << LineEnds::CrLf << QString::fromUtf8("Ã(");
        QByteArray le("\xFF\xFE");
        // Five units of two bytes: ä, CR, LF and the two halves of the emoji. They are taken as
        // they lie in memory, so the row presumes a little-endian machine.
        le.append(reinterpret_cast<const char*>(QStringLiteral("ä\r\n😀").utf16()), 5 * 2);
        QTest::newRow("utf16 le") << le << TextEncoding::Utf16LE << LineEnds::CrLf
                                  << QString::fromUtf8("ä\r\n😀");
        // The length is passed because the literal holds NUL bytes, at which the plain constructor
        // would stop.
        QTest::newRow("utf16 be") << QByteArray("\xFE\xFF\x00\xE4\x00\x0A\x00\x62", 8)
                                  << TextEncoding::Utf16BE << LineEnds::Lf << QString::fromUtf8("ä\r\nb");

        // A second mark is a character of the text (U+FEFF), not part of the first one.
        QTest::newRow("doubled utf8 mark") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << TextEncoding::Utf8
                                           << LineEnds::CrLf << QChar(char16_t(0xFEFF)) + QStringLiteral("x");
        // The mark is FF FE, the next FF FE is the character U+FEFF and the last two bytes are x.
        // Dropping both marks would make the saved file two bytes shorter.
        QTest::newRow("doubled utf16 mark")
            << QByteArray("\xFF\xFE\xFF\xFEx\x00", 6) << TextEncoding::Utf16LE << LineEnds::CrLf
            << QChar(char16_t(0xFEFF)) + QStringLiteral("x");
        // UTF-16 without mark, told by its NUL bytes, goes back without mark.
        QTest::newRow("utf16 le without bom")
            << QByteArray("<\0p\0>\0\xE4\0\r\0\n\0", 12) << TextEncoding::Utf16LENoBom << LineEnds::CrLf
            << QString::fromUtf8("<p>ä\r\n");
        QTest::newRow("utf16 be without bom") << QByteArray("\0<\0p\0\n\0x", 8) << TextEncoding::Utf16BENoBom
                                              << LineEnds::Lf << QStringLiteral("<p\r\nx");
        QTest::newRow("cr at the end")
            << QByteArray("a\rb\r") << TextEncoding::Ansi << LineEnds::Cr << QStringLiteral("a\r\nb\r\n");
        // A single CR is a whole break: the text is one CR LF, that is two empty lines, and one
        // byte goes back.
        QTest::newRow("lone cr only")
            << QByteArray("\r") << TextEncoding::Ansi << LineEnds::Cr << QStringLiteral("\r\n");
        QTest::newRow("lf at the end")
            << QByteArray("a\n") << TextEncoding::Ansi << LineEnds::Lf << QStringLiteral("a\r\n");

        // The file is read and written in pieces of 64 KiB: breaks and characters across the
        // seam between two pieces.
        const QByteArray fill(65535, 'a');
        // The 65,535 letters put CR at byte 65,536, the last of the first piece, and LF at the
        // start of the second. Decided too early, the CR would count as a lone one and the LF as a
        // second break.
        QTest::newRow("cr lf across a piece") << fill + "\r\nb" << TextEncoding::Ansi << LineEnds::CrLf
                                              << QString::fromLatin1(fill) + QStringLiteral("\r\nb");
        QTest::newRow("cr lf across a piece, lf file") << QByteArray(65534, 'a') + "\n\nb\n"
                                                       << TextEncoding::Ansi << LineEnds::Lf << QString();
        // Here the CR again ends the first piece, but a letter follows. The decoder can settle
        // that it is a lone CR when it sees the next piece, and for the last CR when the file
        // ends.
        QTest::newRow("cr file, cr last in a piece")
            << fill + "\rb\r" << TextEncoding::Ansi << LineEnds::Cr
            << QString::fromLatin1(fill) + QStringLiteral("\r\nb\r\n");
        // E2 and 82 are bytes 65,535 and 65,536 and AC opens the second piece, so the unfinished
        // character has to be carried over.
        QTest::newRow("utf8 character across a piece")
            << QByteArray(65534, 'a') + "\xE2\x82\xAC\n"
            << TextEncoding::Utf8NoBom << LineEnds::Lf
            << QString::fromLatin1(QByteArray(65534, 'a')) + QString::fromUtf8("€\r\n");
        QByteArray pairAcross("\xFF\xFE");
        for (int i = 0; i < 65535; ++i)
            pairAcross.append("a\0", 2);
        // After the mark come 65,535 letters, so D83D is unit 65,536 and DE00 unit 65,537. A cut
        // after 65,536 characters falls between the two halves.
        pairAcross.append("\x3D\xD8\x00\xDE\r\0\n\0", 8);
        QTest::newRow("utf16 surrogate pair across a piece")
            << pairAcross << TextEncoding::Utf16LE << LineEnds::CrLf << QString();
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
        f.close();

        MemoryBuffer buf;
        QVERIFY(buf.loadLines(in));
        QCOMPARE(buf.fileFormat().encoding, encoding);
        QCOMPARE(buf.fileFormat().lineEnds, lineEnds);
        // A null text marks the rows that give none. An empty but non-null string would still be
        // compared.
        if (!text.isNull()) QCOMPARE(buf.text(), text);
        // The pattern finds a CR without LF after it or an LF without CR before it. The rest of
        // the editor code tested here relies on the text holding CR LF pairs alone, whatever the
        // file's style was.
        QVERIFY(!buf.text().contains(QRegularExpression("\r(?!\n)|(?<!\r)\n")));

        QVERIFY(buf.saveLines(out));
        QFile g(out);
        QVERIFY(g.open(QIODevice::ReadOnly));
        // Detection and text may both look right while a byte is lost, so the saved bytes are
        // compared with the loaded ones in full.
        QCOMPARE(g.readAll(), bytes);
    }

    // Saving converts in pieces as well: a CR LF of the text whose CR ends one piece.
    void encodeAcrossPieces_data() {
        QTest::addColumn<LineEnds>("lineEnds");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("lf") << LineEnds::Lf << QByteArray("\nb");
        QTest::newRow("cr") << LineEnds::Cr << QByteArray("\rb");
        QTest::newRow("cr lf") << LineEnds::CrLf << QByteArray("\r\nb");
    }
    void encodeAcrossPieces() {
        QFETCH(LineEnds, lineEnds);
        QFETCH(QByteArray, tail);
        // With 65,534 letters CR and LF are the last two characters of the first piece, with
        // 65,535 the CR ends it and the LF opens the next, and with 65,536 both stand in the
        // second piece.
        for (qsizetype before : {65534, 65535, 65536}) {
            const QString text = QString(before, u'a') + QStringLiteral("\r\nb");
            QCOMPARE(encodeDocument(text, {TextEncoding::Utf8NoBom, lineEnds}),
                     QByteArray(before, 'a') + tail);
            QCOMPARE(encodeDocument(text, {TextEncoding::Ansi, lineEnds}), QByteArray(before, 'a') + tail);
        }
    }

    // ASCII goes eight characters at a time: a break or a wider character at every place of
    // such a block.
    void encodeBreakAtEveryPlace() {
        // The positions 0 to 16 cover two whole blocks of eight and the first place of a third.
        // The letters after the inserted part bring their number to 20, so there is also plain
        // text to go on with after the interruption.
        for (int at = 0; at < 17; ++at) {
            for (const QString& inner :
                 {QStringLiteral("\r\n"), QString::fromUtf8("é\r\n€"), QString::fromUtf8("😀")}) {
                const QString text = QString(at, u'x') + inner + QString(20 - at, u'y');
                // The expected bytes come from Qt's own conversion and a plain replace, not from
                // the encoder under test.
                QByteArray lf = text.toUtf8();
                lf.replace("\r\n", "\n");
                QCOMPARE(encodeDocument(text, {TextEncoding::Utf8NoBom, LineEnds::Lf}), lf);
                QCOMPARE(encodeDocument(text, {TextEncoding::Utf8NoBom, LineEnds::CrLf}), text.toUtf8());
            }
        }
    }

    // Files whose bytes do not all decode: decoding says so, and a save can keep their bytes.
    void undecodedBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("afterEdit");    // the first line changed to "new"
        QTest::addColumn<QByteArray>("replacements"); // what saving the replacements writes
        // The mark settles the encoding as UTF-8, so E9 does not turn the file into ANSI as it
        // would without a mark. It is decoded to U+FFFD, which written out is EF BF BD.
        QTest::newRow("invalid byte in utf8 with mark")
            << QByteArray("\xEF\xBB\xBFold\r\ncaf\xE9\r\nend")
            << QByteArray("\xEF\xBB\xBFnew\r\ncaf\xE9\r\nend")
            << QByteArray("\xEF\xBB\xBFold\r\ncaf\xEF\xBF\xBD\r\nend");
        // The lone half D83D counts as undecoded, but UTF-16 can write the unit as it stands. The
        // third column therefore equals the first.
        QTest::newRow("half surrogate pair in utf16") << QByteArray("\xFF\xFEo\0\n\0\x3D\xD8\n\0", 10)
                                                      << QByteArray("\xFF\xFEn\0e\0w\0\n\0\x3D\xD8\n\0", 14)
                                                      << QByteArray("\xFF\xFEo\0\n\0\x3D\xD8\n\0", 10);
        // The last byte has no partner and becomes U+FFFD, FD FF in little-endian order. Keeping
        // the original has to bring back the single byte, so the file stays odd in length.
        QTest::newRow("odd last byte in utf16")
            << QByteArray("\xFF\xFEo\0\n\0x", 7) << QByteArray("\xFF\xFEn\0e\0w\0\n\0x", 11)
            << QByteArray("\xFF\xFEo\0\n\0\xFD\xFF", 8);
    }
    void undecodedBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, afterEdit);
        QFETCH(QByteArray, replacements);
        const DecodedText d = decodeDocument(bytes);
        QVERIFY(!d.clean);
        // With the text unchanged the original bytes must come back whole, undecoded ones
        // included.
        QCOMPARE(encodeKeepingOriginal(d.text, d.format, bytes, d.text), bytes);
        QString edited = d.text;
        // Just the first line is replaced, up to its break. The undecoded byte stands in a later
        // line and has to survive the edit next to it.
        edited.replace(0, edited.indexOf(QLatin1String("\r\n")), QStringLiteral("new"));
        QCOMPARE(encodeKeepingOriginal(edited, d.format, bytes, d.text), afterEdit);

        QTemporaryDir dir;
        const QString path = dir.filePath("page.html");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        MemoryBuffer buf;
        QVERIFY(buf.loadLines(path));
        QVERIFY(!buf.decodedCleanly());
        // Not asked (a save from the HTML check, say): nothing is lost.
        QVERIFY(buf.saveLines(path));
        QCOMPARE(readFile(path), bytes);
        // From here on the buffer may write what it shows instead of the bytes it was loaded from.
        buf.setUndecodedSave(EditorBuffer::UndecodedSave::WriteReplacements);
        QVERIFY(buf.saveLines(path));
        QCOMPARE(readFile(path).left(replacements.size()), replacements.left(replacements.size()));
        // After that save the buffer reports a clean decoding and has no original bytes left to
        // protect. This holds for the row with half a pair too, where the expected bytes are the
        // same as before.
        QVERIFY(buf.decodedCleanly());
    }

    // Keeping the bytes works line by line: inserted, removed and changed lines between kept
    // ones, and a file whose line ends differ from line to line.
    void keepOriginalAroundChanges_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QByteArray>("expected");
        // One LF and one CR LF make a tie, which goes to CR LF; new and changed lines therefore
        // end in CR LF in the rows below. The E9 in the first and last line cannot be decoded and
        // shows which lines were taken over as bytes.
        const QByteArray file("\xEF\xBB\xBF\xE9one\nmid\r\nlast\xE9");
        QTest::newRow("line inserted") << file << QStringLiteral("mid") << QStringLiteral("mid\r\nnew")
                                       << QByteArray("\xEF\xBB\xBF\xE9one\nmid\r\nnew\r\nlast\xE9");
        QTest::newRow("line removed")
            << file << QStringLiteral("mid\r\n") << QString() << QByteArray("\xEF\xBB\xBF\xE9one\nlast\xE9");
        // The changed line loses both its undecoded byte and its own LF, and ends in CR LF as a
        // new line would.
        QTest::newRow("first line changed") << file << QString::fromUtf8("\uFFFDone") << QStringLiteral("one")
                                            << QByteArray("\xEF\xBB\xBFone\r\nmid\r\nlast\xE9");
        // No line is kept, but the mark belongs to the format and is still written.
        QTest::newRow("all changed") << file << QString::fromUtf8("\uFFFDone\r\nmid\r\nlast\uFFFD")
                                     << QStringLiteral("x") << QByteArray("\xEF\xBB\xBFx");
        QTest::newRow("line added at the start")
            << file << QString::fromUtf8("\uFFFDone") << QString::fromUtf8("new\r\n\uFFFDone")
            << QByteArray("\xEF\xBB\xBFnew\r\n\xE9one\nmid\r\nlast\xE9");
        // Bytes are kept for whole lines. The edit touches the last line, so its E9 can no longer
        // be restored and goes out as EF BF BD, while the E9 of the first line stays.
        QTest::newRow("text added at the end")
            << file << QString::fromUtf8("last\uFFFD") << QString::fromUtf8("last\uFFFD!")
            << QByteArray("\xEF\xBB\xBF\xE9one\nmid\r\nlast\xEF\xBF\xBD!");
    }
    void keepOriginalAroundChanges() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QByteArray, expected);
        const DecodedText d = decodeDocument(bytes);
        QVERIFY(!d.clean);
        QString edited = d.text;
        // The check comes first because indexOf would give -1 for a missing text, and replace()
        // would then work at a wrong place.
        QVERIFY(edited.contains(from));
        edited.replace(edited.indexOf(from), from.size(), to);
        QCOMPARE(encodeKeepingOriginal(edited, d.format, bytes, d.text), expected);
    }

    // NUL bytes hint at UTF-16 without a mark, but a wrong guess would garble an ANSI file. The
    // first three rows each lack something: an even length, enough NULs (one in ten bytes) or
    // complete surrogate pairs.
    void utf16NulPatternNeedsEvidence_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::newRow("odd length") << QByteArray("a\0b\0c", 5) << TextEncoding::Ansi;
        QTest::newRow("few nuls") << QByteArray("abcdefgh\0x", 10) << TextEncoding::Ansi;
        // D83D is followed by the letter b and not by a low half, so the bytes are no valid UTF-16
        // despite their NULs. The literal is split because \xD8 would otherwise take the b as a
        // further hex digit.
        QTest::newRow("half pair is no utf16") << QByteArray("a\0\x3D\xD8"
                                                             "b\0c\0",
                                                             8)
                                               << TextEncoding::Ansi;
        QTest::newRow("le") << QByteArray("a\0b\0", 4) << TextEncoding::Utf16LENoBom;
    }
    void utf16NulPatternNeedsEvidence() {
        QFETCH(QByteArray, bytes);
        QFETCH(TextEncoding, encoding);
        const DecodedText d = decodeDocument(bytes);
        QCOMPARE(d.format.encoding, encoding);
        // ANSI has a character for these bytes, NUL included, so falling back to it still counts
        // as a clean decoding and loses nothing.
        QVERIFY(d.clean);
        QCOMPARE(encodeDocument(d.text, d.format), bytes);
    }

    // Found by fuzzing: evening out mixed line ends moved the NUL bytes of an ANSI file so
    // that half of them fell on high bytes, and the saved file opened as UTF-16.
    void mixedBreaksWithNulsStayAnsi() {
        const DecodedText d = decodeDocument(QByteArray("\xFF\r\0\n\xC0\0", 6));
        QCOMPARE(d.format.encoding, TextEncoding::Ansi);
        // What was written has to be recognised again as ANSI with the same text. The bytes
        // themselves are not compared: the encoder writes one style of break, while the input has
        // a lone CR and a lone LF.
        const DecodedText again = decodeDocument(encodeDocument(d.text, d.format));
        QCOMPARE(again.format.encoding, TextEncoding::Ansi);
        QCOMPARE(again.text, d.text);
    }

    void unencodableCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        // The position counts UTF-16 units from 0, and -1 means that the encoding holds the whole
        // text.
        QTest::addColumn<int>("first");
        const QString half = QStringLiteral("ok\r\n") + QChar(char16_t(0xD83D)) + QStringLiteral("x");
        // U+0081 has no printable character in windows-1252 but is stored as byte 81, so it must
        // not raise a question.
        QTest::newRow("ansi holds the euro") << QString::fromUtf8("grüß €\u0081") << TextEncoding::Ansi << -1;
        QTest::newRow("ansi lacks cyrillic") << QString::fromUtf8("ab\r\nжx") << TextEncoding::Ansi << 4;
        QTest::newRow("ansi lacks emoji") << QString::fromUtf8("a😀") << TextEncoding::Ansi << 1;
        QTest::newRow("utf8 holds everything") << QString::fromUtf8("жx😀\uFEFF") << TextEncoding::Utf8 << -1;
        // The four units of "ok" and CR LF come first, so the lone half is at 4. It cannot be
        // stored even in the Unicode encodings, because it is no character without its partner.
        QTest::newRow("half pair in utf8") << half << TextEncoding::Utf8NoBom << 4;
        QTest::newRow("half pair in utf16") << half << TextEncoding::Utf16LE << 4;
        QTest::newRow("lone low half") << QString(QChar(char16_t(0xDE00))) << TextEncoding::Utf16BE << 0;
    }
    void unencodableCharacters() {
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        QFETCH(int, first);
        QCOMPARE(firstUnencodable(text, encoding), qsizetype(first));
    }

    void unencodableQuestionNamesCharacterAndLine() {
        const QString text = QString::fromUtf8("<p>\r\nab\r\nc жx");
        setUiLanguage(1);
        QCOMPARE(
            lossyEncodingQuestion(text, TextEncoding::Ansi),
            QString::fromUtf8("The text holds characters that ANSI (windows-1252) cannot store, the first "
                              "is „ж“ (U+0436) in line 3. They would be saved as \"?\".\n\nSave anyway?"));
        setUiLanguage(0);
        QCOMPARE(lossyEncodingQuestion(text, TextEncoding::Ansi),
                 QString::fromUtf8("Der Text enthält Zeichen, die ANSI (windows-1252) nicht darstellen kann, "
                                   "zuerst „ж“ (U+0436) in Zeile 3. Sie würden als \"?\" gespeichert.\n\n"
                                   "Trotzdem speichern?"));
        setUiLanguage(1);
        // An empty question is the answer for "nothing would be lost", and the caller has no
        // reason to ask.
        QVERIFY(lossyEncodingQuestion(text, TextEncoding::Utf8).isEmpty());
    }

    // Encoded a megabyte at a time, the pieces join to the bytes of the whole text, whatever
    // stands at their seams; a save writes those bytes.
    void savedInPiecesAsEncodedWhole_data() {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<LineEnds>("lineEnds");
        QTest::newRow("utf-8, LF") << TextEncoding::Utf8 << LineEnds::Lf;
        QTest::newRow("utf-8 without mark, CR LF") << TextEncoding::Utf8NoBom << LineEnds::CrLf;
        QTest::newRow("utf-16 BE, CR") << TextEncoding::Utf16BE << LineEnds::Cr;
        QTest::newRow("ansi, LF") << TextEncoding::Ansi << LineEnds::Lf;
    }
    void savedInPiecesAsEncodedWhole() {
        QFETCH(TextEncoding, encoding);
        QFETCH(LineEnds, lineEnds);
        QString text;
        // Lines of odd lengths with two- and three-byte characters and a pair, over 3 MB.
        for (int i = 0; text.size() < 3'500'000; ++i)
            text += QString::fromUtf8("<p>Zeile %1 – äöü € \xF0\x9F\x98\x80</p>").arg(i).repeated(1 + i % 3) +
                    QStringLiteral("\r\n");
        MemoryBuffer buf(text);
        buf.setFileFormat({encoding, lineEnds});
        QTemporaryDir dir;
        const QString path = dir.filePath("big.html");
        QVERIFY(buf.saveLines(path));
        QCOMPARE(readFile(path), encodeDocument(text, {encoding, lineEnds}));
        QByteArray joined;
        int pieces = 0;
        // The callback receives a view of the bytes, so they are appended to a buffer of the
        // test's own before it returns. Returning true asks for the next piece.
        QVERIFY(encodeDocumentInPieces(text, {encoding, lineEnds}, [&](QByteArrayView piece) {
            joined.append(piece);
            ++pieces;
            return true;
        }));
        // If the whole text were handed on at once the bytes would match too, so the number of
        // pieces is checked as well.
        QVERIFY(pieces > 2);
        QCOMPARE(joined, encodeDocument(text, {encoding, lineEnds}));
    }

    // The text is cut every 65,536 characters, and its bytes handed on about every megabyte: a
    // CR LF, a surrogate pair or a character of several bytes at or next to a cut is written
    // as the text converted whole gives it.
    void seamsOfThePiecesKeepTheBytes_data() {
        QTest::addColumn<QString>("atSeam");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<LineEnds>("lineEnds");
        const QString crLf = QStringLiteral("\r\n"), pair = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("CR LF, utf-8, LF") << crLf << TextEncoding::Utf8 << LineEnds::Lf;
        QTest::newRow("CR LF, utf-8 without mark, CR") << crLf << TextEncoding::Utf8NoBom << LineEnds::Cr;
        QTest::newRow("CR LF, utf-16 LE, LF") << crLf << TextEncoding::Utf16LE << LineEnds::Lf;
        QTest::newRow("CR LF, ansi, CR") << crLf << TextEncoding::Ansi << LineEnds::Cr;
        QTest::newRow("pair, utf-8, LF") << pair << TextEncoding::Utf8 << LineEnds::Lf;
        QTest::newRow("pair, utf-16 BE, CR LF") << pair << TextEncoding::Utf16BE << LineEnds::CrLf;
        QTest::newRow("euro sign, utf-8, LF") << QString::fromUtf8("€") << TextEncoding::Utf8 << LineEnds::Lf;
    }
    void seamsOfThePiecesKeepTheBytes() {
        QFETCH(QString, atSeam);
        QFETCH(TextEncoding, encoding);
        QFETCH(LineEnds, lineEnds);
        // A cut that falls between the two halves moves one character back, and with it every
        // later cut: the characters stand at the nominal cut and up to two places around it.
        QString text;
        const QString line = QStringLiteral("<p>line ä</p>\r\n");
        for (int cut = 1; cut <= 56; ++cut) {
            // The term cut % 4 shifts the start by 1, 2, 3 or 0 characters before the nominal cut:
            // cut 1 gives 65,535, cut 2 gives 131,070, cut 3 gives 196,605 and cut 4 gives
            // 262,144. With a two-unit sequence the cut thus falls inside it, right behind it, one
            // place further on, or in front of it.
            const qsizetype at = qsizetype(cut) * 65536 - 1 - (cut % 4 - 1);
            // Whole lines fill most of the gap and single letters the rest, so that atSeam starts
            // exactly at index at. Stopping at least 8 characters early leaves room for the
            // letters.
            while (text.size() + line.size() < at - 8)
                text += line;
            while (text.size() < at)
                text += u'x';
            text += atSeam;
        }
        // The expected bytes are built from the whole text without the piecewise encoder, so an
        // error at a seam cannot appear on both sides.
        QString converted = text;
        if (lineEnds != LineEnds::CrLf)
            converted.replace(QLatin1String("\r\n"),
                              lineEnds == LineEnds::Lf ? QLatin1String("\n") : QLatin1String("\r"));
        QByteArray expected;
        switch (encoding) {
        case TextEncoding::Utf8:
            expected = "\xEF\xBB\xBF" + converted.toUtf8();
            break;
        case TextEncoding::Utf8NoBom:
            expected = converted.toUtf8();
            break;
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE: {
            const bool big = encoding == TextEncoding::Utf16BE;
            expected = big ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
            // The bytes are put in order by hand, which makes the expectation independent of the
            // machine's byte order.
            for (QChar c : std::as_const(converted)) {
                const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
                expected += big ? hi : lo;
                expected += big ? lo : hi;
            }
            break;
        }
        // ANSI is the one encoding in the table that gets here.
        default:
            expected = textToAnsi(converted);
        }
        QByteArray joined;
        QVERIFY(encodeDocumentInPieces(text, {encoding, lineEnds}, [&](QByteArrayView piece) {
            joined.append(piece);
            return true;
        }));
        // The sizes are compared first, so a lost or doubled byte shows as two numbers. The
        // contents go through QVERIFY, which does not print megabytes on a mismatch.
        QCOMPARE(joined.size(), expected.size());
        QVERIFY(joined == expected);
        MemoryBuffer buf(text);
        buf.setFileFormat({encoding, lineEnds});
        QTemporaryDir dir;
        const QString path = dir.filePath("seams.html");
        QVERIFY(buf.saveLines(path));
        // The save has to meet the same seams on its way to the disk, so the file is checked
        // against the same independent bytes.
        QVERIFY(readFile(path) == expected);
    }

    // Bytes read a piece at a time decode as the whole bytes do, wherever a piece ends: cut at
    // every place in two and into single bytes, inside a character of several bytes, a CR LF
    // and a surrogate pair too. Files the pieces cannot tell give up, for a decoding of the whole.
    void bytesInPiecesDecodeAsTheWhole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("decodes");
        // The first 4,096 bytes tell the encoding; what follows them is decoded piece by piece.
        const QByteArray pad(4100, 'a');
        // 2,050 units of two bytes are again 4,100 bytes, just past the 4,096 that decide the
        // encoding. What the rows append is therefore met by a decoder that has already made its
        // choice.
        const QByteArray padLE = QByteArray("a\0", 2).repeated(2050), padBE = QByteArray("\0a", 2).repeated(2050);
        const QByteArray utf8 = QString::fromUtf8("<p>ä€\xF0\x9F\x98\x80</p>").toUtf8();
        QTest::newRow("utf-8 with mark, CR LF") << "\xEF\xBB\xBF" + pad + utf8 + "\r\nx\r\n" << true;
        QTest::newRow("utf-8 without mark, LF") << pad + utf8 + "\nx\n" << true;
        // This file ends before 4,096 bytes are reached, so the encoding has to be settled from
        // what there is.
        QTest::newRow("short utf-8") << utf8 + "\r\n" << true;
        QTest::newRow("ascii, read as ansi") << pad + "<p>a</p>\r<p>b</p>\r" << true;
        // The mixture of CR LF, LF and CR must be noticed across pieces too; mixedLineEnds is
        // compared below.
        QTest::newRow("lines in several styles") << pad + utf8 + "\r\na\nb\rc" << true;
        QTest::newRow("utf-16 LE with mark")
            << "\xFF\xFE" + padLE + QByteArray("<\0\xE4\0=\xD8\0\xDE\r\0\n\0x\0", 14) << true;
        // The units are <, ä, D83D, DE00, CR and x; the "=" in the literal is the byte 3D. The CR
        // stands alone and has to become a full break.
        QTest::newRow("utf-16 BE with mark")
            << "\xFE\xFF" + padBE + QByteArray("\0<\0\xE4\xD8=\xDE\0\0\r\0x", 12) << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("utf-16 without mark") << padLE + QByteArray("<\0p\0>\0", 6) << false;
        // By the time E4 arrives the earlier bytes have been decoded as UTF-8, while the whole
        // file is ANSI because of it. The pieces cannot take that back, so finish() has to give
        // up.
        QTest::newRow("not utf-8 after utf-8") << pad + utf8 + "\n\xE4x" << false;
        QTest::newRow("utf-8 ending inside a character") << pad + utf8 + "\xE2\x82" << false;
        // The mark leaves no other encoding to fall back on. Undecoded bytes need the original for
        // a later save, so the piecewise way gives no result here either.
        QTest::newRow("utf-8 with mark, a byte that does not decode")
            << "\xEF\xBB\xBF" + pad + utf8 + "\xFF" << false;
        QTest::newRow("utf-16 with an odd last byte") << "\xFF\xFE" + padLE + "b" << false;
        QTest::newRow("utf-16 with half a pair") << "\xFF\xFE" + padLE + QByteArray("=\xD8\n\0", 4) << false;
    }
    void bytesInPiecesDecodeAsTheWhole() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, decodes);
        const DecodedText whole = decodeDocument(bytes);
        const auto check = [&](const QList<QByteArrayView>& pieces) {
            PieceDecoder decoder(bytes.size());
            bool taken = true;
            // add() is called before the earlier result is looked at, so the decoder gets the
            // remaining pieces even after it has refused one; finish() must then still give no
            // text.
            for (QByteArrayView piece : pieces)
                taken = decoder.add(piece) && taken;
            const std::optional<DecodedText> d = decoder.finish();
            QCOMPARE(d.has_value(), decodes);
            if (!d) return;
            QVERIFY(taken);
            // A piecewise result may exist only where the whole decodes cleanly, since it has no
            // way to say that bytes were lost.
            QVERIFY(whole.clean);
            QCOMPARE(d->text, whole.text);
            QCOMPARE(d->format, whole.format);
            QCOMPARE(d->mixedLineEnds, whole.mixedLineEnds);
        };
        // Both ends are included, so an empty first piece and an empty last piece are tried as
        // well.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            check({QByteArrayView(bytes).first(cut), QByteArrayView(bytes).sliced(cut)});
            // A failed check returns from the lambda and not from the test. Without this line each
            // further cut would report the same failure again.
            if (QTest::currentTestFailed()) return;
        }
        // Single bytes take every multi-byte character, CR LF and unit apart at once. For the
        // empty file the list is empty, and finish() has to give an empty text without a call of
        // add().
        QList<QByteArrayView> single;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            single.append(QByteArrayView(bytes).sliced(i, 1));
        check(single);
    }

    // A text that a rewrite hands on in pieces of its own choosing is encoded as the whole
    // text is, wherever a piece ends: cut at every place in two, and cut into single
    // characters, between the halves of a CR LF and of a surrogate pair too.
    void textInPiecesEncodesAsTheWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<LineEnds>("lineEnds");
        // The text ends in a CR that no LF follows. The encoder has to hold back a CR at the end
        // of a piece, since an LF may come next, and so learns in finish() that this one stands
        // alone.
        const QString mixed = QString::fromUtf8("<p>ä\r\n€\r\n\xF0\x9F\x98\x80</p>\r\nx\r");
        QTest::newRow("utf-8, LF") << mixed << TextEncoding::Utf8 << LineEnds::Lf;
        QTest::newRow("utf-8 without mark, CR") << mixed << TextEncoding::Utf8NoBom << LineEnds::Cr;
        QTest::newRow("utf-8 without mark, CR LF") << mixed << TextEncoding::Utf8NoBom << LineEnds::CrLf;
        QTest::newRow("utf-16 LE, LF") << mixed << TextEncoding::Utf16LE << LineEnds::Lf;
        QTest::newRow("utf-16 BE without mark, CR") << mixed << TextEncoding::Utf16BENoBom << LineEnds::Cr;
        QTest::newRow("ansi, LF") << QString::fromUtf8("<p>ä\r\n©\r\nx</p>\r") << TextEncoding::Ansi
                                  << LineEnds::Lf;
        // The halves stand before a break, between letters and at the very end. A high half at the
        // end of a piece may still find its partner in the next one, so it is held back as well.
        // The literal is split because c would be read as another hex digit of DE00.
        QTest::newRow("half pairs, utf-8")
            << QStringView(u"a\xD83D\r\nb\xDE00"
                           u"c\xD83D")
                   .toString()
            << TextEncoding::Utf8 << LineEnds::Lf;
        // There may be no piece at all here, yet the result must equal that of encodeDocument()
        // for an empty text, so whatever belongs to the start of a file cannot hang on the first
        // piece.
        QTest::newRow("empty, utf-8") << QString() << TextEncoding::Utf8 << LineEnds::Lf;
    }
    void textInPiecesEncodesAsTheWhole() {
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        QFETCH(LineEnds, lineEnds);
        const FileFormat format{encoding, lineEnds};
        const QByteArray expected = encodeDocument(text, format);
        // The words "refused" and "failed" match none of the expected results, so a stop in the
        // encoder shows up in the comparison.
        const auto encoded = [&](const QList<QStringView>& pieces) {
            QByteArray joined;
            PieceEncoder encoder(format, [&](QByteArrayView bytes) {
                joined.append(bytes);
                return true;
            });
            for (QStringView piece : pieces)
                if (!encoder.add(piece)) return QByteArray("refused");
            return encoder.finish() ? joined : QByteArray("failed");
        };
        for (qsizetype cut = 0; cut <= text.size(); ++cut)
            QCOMPARE(encoded({QStringView(text).left(cut), QStringView(text).mid(cut)}), expected);
        QList<QStringView> single;
        for (qsizetype i = 0; i < text.size(); ++i)
            single.append(QStringView(text).mid(i, 1));
        QCOMPARE(encoded(single), expected);
    }

    // Asked to refuse, an encoder for the ANSI code page stops at a character the code page
    // cannot hold, as a plain save refuses to write it; other encodings hold every character.
    void pieceEncoderRefusesWhatAnsiCannotHold() {
        QByteArray handed;
        const auto put = [&](QByteArrayView bytes) {
            handed.append(bytes);
            return true;
        };
        // The last argument asks the encoder to refuse what the code page lacks instead of writing
        // a substitute.
        PieceEncoder ansi({TextEncoding::Ansi, LineEnds::CrLf}, put, true);
        // ü and ß are in windows-1252, so this piece is accepted. Its bytes stay in the encoder
        // for now, which the check of handed below depends on.
        QVERIFY(ansi.add(u"<p>Grüße</p>"));
        QVERIFY(!ansi.refused());
        QVERIFY(!ansi.add(QString::fromUtf8("<p>\xD0\xB6</p>")));
        QVERIFY(ansi.refused());
        QVERIFY(!ansi.finish());
        // The refusal came before enough bytes for a first delivery were gathered, and a refused
        // encoder hands on none in finish(). The buffer is thus still empty for the UTF-8 encoder,
        // which uses the same callback.
        QCOMPARE(handed, QByteArray());
        const QString cyrillic = QString::fromUtf8("<p>\xD0\xB6</p>");
        PieceEncoder utf8({TextEncoding::Utf8, LineEnds::CrLf}, put, true);
        QVERIFY(utf8.add(cyrillic));
        QVERIFY(utf8.finish());
        QVERIFY(!utf8.refused());
        QCOMPARE(handed, encodeDocument(cyrillic, {TextEncoding::Utf8, LineEnds::CrLf}));
    }

    // The text holds CR LF throughout; the format names the style most lines have.
    void mixedLineEndsAreNoted_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LineEnds>("dominant");
        QTest::addColumn<bool>("mixed");
        // One break of each style is a tie, and CR LF wins it.
        QTest::newRow("one of each CR LF and LF") << QByteArray("a\r\nb\nc") << LineEnds::CrLf << true;
        QTest::newRow("mostly LF") << QByteArray("a\nb\r\nc\nd\n") << LineEnds::Lf << true;
        // Two CR against one LF. The CR at the very end counts as a break like the others.
        QTest::newRow("mostly CR, CR at the end") << QByteArray("a\rb\nc\r") << LineEnds::Cr << true;
        QTest::newRow("lone CR among CR LF") << QByteArray("a\r\nb\rc\r\n") << LineEnds::CrLf << true;
        QTest::newRow("LF only") << QByteArray("a\nb\n") << LineEnds::Lf << false;
        // With no break to go by the style is CR LF, and a file without breaks is not mixed.
        QTest::newRow("no line break") << QByteArray("abc") << LineEnds::CrLf << false;
        QTest::newRow("utf16 mixed") << QByteArray("\xFF\xFE"
                                                   "a\0\n\0b\0\n\0c\0\r\0\n\0",
                                                   16)
                                     << LineEnds::Lf << true;
    }
    void mixedLineEndsAreNoted() {
        QFETCH(QByteArray, bytes);
        QFETCH(LineEnds, dominant);
        QFETCH(bool, mixed);
        const DecodedText d = decodeDocument(bytes);
        QCOMPARE(d.format.lineEnds, dominant);
        QCOMPARE(d.mixedLineEnds, mixed);
        QVERIFY(!d.text.contains(QRegularExpression("\r(?!\n)|(?<!\r)\n")));
    }

    // A file whose lines end in several styles comes back byte for byte when nothing was
    // changed; an edited line gets the style most lines have, the others keep their own.
    void mixedLineEndsRoundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Lines count from 1, and 0 means that the file is saved without an edit.
        QTest::addColumn<int>("editLine");
        QTest::addColumn<QByteArray>("afterEdit");
        // The breaks are CR LF, LF, CR, LF, LF, so LF leads with three of five and is what an
        // edited line gets.
        const QByteArray mixed("<p>one</p>\r\n<p>two</p>\n<p>three</p>\r<p>four</p>\n<p>five</p>\n");
        QTest::newRow("untouched") << mixed << 0 << mixed;
        QTest::newRow("first line edited")
            << mixed << 1 << QByteArray("<p>one</p>x\n<p>two</p>\n<p>three</p>\r<p>four</p>\n<p>five</p>\n");
        // The x goes in before the break, so the break itself is not edited. It still changes from
        // CR to LF, because the line is no longer the one the file had.
        QTest::newRow("lone CR line edited")
            << mixed << 3
            << QByteArray("<p>one</p>\r\n<p>two</p>\n<p>three</p>x\n<p>four</p>\n<p>five</p>\n");
        const QByteArray bom("\xEF\xBB\xBF<p>\xC3\xA4</p>\r\n<p>b</p>\r\n<p>c</p>\n");
        QTest::newRow("utf8 with mark, untouched") << bom << 0 << bom;
        // Two CR LF against one LF: here the edited last line goes from LF to CR LF.
        QTest::newRow("utf8 with mark, last line edited")
            << bom << 3 << QByteArray("\xEF\xBB\xBF<p>\xC3\xA4</p>\r\n<p>b</p>\r\n<p>c</p>x\r\n");
        const QByteArray utf16("\xFF\xFE"
                               "a\0\n\0b\0\r\0\n\0c\0\n\0",
                               16);
        QTest::newRow("utf16 untouched") << utf16 << 0 << utf16;
    }
    void mixedLineEndsRoundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, editLine);
        QFETCH(QByteArray, afterEdit);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.html");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        MemoryBuffer buf;
        QVERIFY(buf.loadLines(path));
        // Mixed breaks and undecoded bytes are separate matters: this file decodes cleanly, so
        // what keeps its breaks is not the path for undecoded bytes.
        QVERIFY(buf.mixedLineEnds());
        QVERIFY(buf.decodedCleanly());
        if (editLine > 0) {
            buf.setCaret(editLine, 1);
            const QString t = buf.text();
            // The search starts at the caret and finds the end of that line; -1 means the last
            // line without a break, whose end is the end of the text.
            qsizetype end = t.indexOf(QLatin1String("\r\n"), buf.selStart());
            buf.setSelStart(int(end < 0 ? t.size() : end));
            buf.replaceSelection(QStringLiteral("x"));
        }
        QVERIFY(buf.saveLines(path));
        QCOMPARE(readFile(path), afterEdit);
        // The next save compares with what this one wrote.
        QVERIFY(buf.saveLines(path));
        QCOMPARE(readFile(path), afterEdit);
    }

    // Line by line, not only around one change: lines between two edits, and lines moved by
    // an inserted or removed one, keep their line ends; new and changed lines get the style
    // given.
    void mixedLineEndsKeptBetweenEdits_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("edited"); // the text after the edit, "|" for each CR LF
        QTest::addColumn<QByteArray>("expected");
        // Each style occurs twice, so no style leads. The test passes LF to withMappedLineEnds()
        // itself and does not depend on how such a tie is decided.
        const QByteArray file("a\r\nb\nc\rd\r\ne\nf\rg");
        QTest::newRow("nothing changed") << file << QByteArray("a|b|c|d|e|f|g") << file;
        // A had CR LF and gets LF as a changed line. G is the last line and has no break, so
        // nothing but its letter changes.
        QTest::newRow("first and last line changed")
            << file << QByteArray("A|b|c|d|e|f|G") << QByteArray("A\nb\nc\rd\r\ne\nf\rG");
        // B and E had LF before and get LF again; what the row shows is that c and d between them
        // keep CR and CR LF.
        QTest::newRow("two lines apart changed")
            << file << QByteArray("a|B|c|d|E|f|g") << QByteArray("a\r\nB\nc\rd\r\nE\nf\rg");
        QTest::newRow("a line inserted")
            << file << QByteArray("a|b|new|c|d|e|f|g") << QByteArray("a\r\nb\nnew\nc\rd\r\ne\nf\rg");
        // The CR goes together with line c. A map applied by line number would give that CR to d.
        QTest::newRow("a line removed")
            << file << QByteArray("a|b|d|e|f|g") << QByteArray("a\r\nb\nd\r\ne\nf\rg");
        // The joined line "bc" matches neither b nor c, so it gets LF and the CR that c had is
        // gone.
        QTest::newRow("a line joined to the next")
            << file << QByteArray("a|bc|d|e|f|g") << QByteArray("a\r\nbc\nd\r\ne\nf\rg");
        QTest::newRow("every line changed") << file << QByteArray("1|2|3") << QByteArray("1\n2\n3");
    }
    void mixedLineEndsKeptBetweenEdits() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, edited);
        QFETCH(QByteArray, expected);
        const DecodedText d = decodeDocument(file);
        QVERIFY(d.mixedLineEnds);
        // The map is made from the decoded text and the bytes it came from. Both have to belong
        // together, because the map ties each line of the text to the break found in the bytes.
        const LineEndMap map = lineEndMapOf(d.text, file, d.format.encoding);
        const QString text = QString::fromLatin1(edited).replace(u'|', QLatin1String("\r\n"));
        QCOMPARE(withMappedLineEnds(text, map, LineEnds::Lf).toLatin1(), expected);
    }

    // A save notes the line ends of its bytes as it writes them, a piece at a time: a CR LF or a
    // UTF-16 unit cut by a seam is noted as in the bytes read whole. Expected: D for CR LF, L for
    // LF, C for a lone CR.
    void lineEndsNotedInPieces_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextEncoding>("encoding");
        // Says whether the bytes begin with a mark, which the scanner is told and does not find
        // out for itself.
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QByteArray>("expected");
        // Line by line: a CR LF is D, b LF is L, c CR is C, d CR is C, then an empty line with CR
        // LF is D, and e CR is C. In the run CR CR LF the first CR is a break of its own.
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                       "a\r\nb\nc\rd\r\r\ne\r")
                                         << TextEncoding::Utf8 << true << QByteArray("DLCCDC");
        // LF followed by CR is no pair but two breaks, so this begins with L and C.
        QTest::newRow("ansi, lone CR last")
            << QByteArray("a\n\rb\r\n\r") << TextEncoding::Ansi << false << QByteArray("LCDC");
        QTest::newRow("utf-16 LE") << QByteArray("\xFF\xFE"
                                                 "a\0\r\0\n\0b\0\r\0c\0\n\0",
                                                 16)
                                   << TextEncoding::Utf16LE << true << QByteArray("DCL");
        // The units are a, CR, CR, LF, b and LF. Looking at single bytes would not do, since a NUL
        // stands between the CR and the LF.
        QTest::newRow("utf-16 BE without mark") << QByteArray("\0a\0\r\0\r\0\n\0b\0\n", 12)
                                                << TextEncoding::Utf16BENoBom << false << QByteArray("CDL");
    }
    void lineEndsNotedInPieces() {
        QFETCH(QByteArray, bytes);
        QFETCH(TextEncoding, encoding);
        QFETCH(bool, marked);
        QFETCH(QByteArray, expected);
        const DecodedText d = decodeDocument(bytes);
        QCOMPARE(d.format.encoding, encoding);
        // The piece length runs from one byte to the whole, so breaks and units are cut at many
        // places and the last round is the uncut case.
        for (qsizetype piece = 1; piece <= bytes.size(); ++piece) {
            LineEndScanner scanner(encoding, marked);
            for (qsizetype at = 0; at < bytes.size(); at += piece)
                scanner.add(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
            const LineEndMap map = scanner.mapOf(d.text);
            QByteArray ends;
            for (const LineEnds e : map.ends)
                ends += e == LineEnds::CrLf ? 'D' : e == LineEnds::Lf ? 'L' : 'C';
            QCOMPARE(ends, expected);
            // There is one more line than there are breaks. Six breaks give seven hashes, the last
            // for the text after the final break, even if it is empty.
            QCOMPARE(map.lineHashes.size(), size_t(expected.size() + 1));
        }
    }

    // A lone CR written before an empty line that ends in LF would read as one CR LF and lose
    // the empty line: that break is written as CR LF, in the mapped text and in a file whose
    // bytes did not all decode.
    void loneCrBeforeAnEmptyLfLine() {
        const QByteArray file("a\rb\r\n\nc\rd");
        const DecodedText d = decodeDocument(file);
        // The decoded lines are a, b, an empty one, c and d; b becomes B. As a changed line B gets
        // the given CR, and the empty line that follows had LF in the file.
        const QString edited = QStringLiteral("a\r\nB\r\n\r\nc\r\nd");
        const QString mapped =
            withMappedLineEnds(edited, lineEndMapOf(d.text, file, d.format.encoding), LineEnds::Cr);
        // B ends in CR and the empty line in CR LF instead of its LF. With the LF kept, the bytes
        // would run "B", CR, LF, c, which is one break where the text has two.
        QCOMPARE(mapped.toLatin1(), QByteArray("a\rB\r\r\nc\rd"));
        QCOMPARE(decodeDocument(mapped.toLatin1()).text, edited);

        const QByteArray undecodable("\xEF\xBB\xBF\xFF\ra\rb\n\nc\rd");
        const DecodedText u = decodeDocument(undecodable);
        QVERIFY(!u.clean);
        // Three CR against two LF, so a changed line gets CR and meets the LF of the empty line
        // after it.
        QCOMPARE(u.format.lineEnds, LineEnds::Cr);
        QString changed = u.text;
        changed.replace(QLatin1String("\r\nb\r\n"), QLatin1String("\r\nx\r\n"));
        QVERIFY(changed != u.text);
        const QByteArray kept = encodeKeepingOriginal(changed, u.format, undecodable, u.text);
        QCOMPARE(decodeDocument(kept).text, changed);
        // The first two lines were not touched, so the undecoded FF and both CR must come through
        // as bytes.
        QVERIFY(kept.startsWith("\xEF\xBB\xBF\xFF\ra\r"));
    }

    // A page of many lines with edits far apart: the lines between keep their own ends.
    void mixedLineEndsOfALargePage() {
        QByteArray file;
        for (int i = 0; i < 100000; ++i)
            file += "<p>line " + QByteArray::number(i) + "</p>" + (i % 7 == 3 ? "\r\n" : "\n");
        const DecodedText d = decodeDocument(file);
        QCOMPARE(d.format.lineEnds, LineEnds::Lf);
        QString text = d.text;
        text.replace(QLatin1String("<p>line 10</p>"), QLatin1String("<p>ten</p>"));
        text.replace(QLatin1String("<p>line 99990</p>"), QLatin1String("<p>almost the end</p>"));
        QByteArray expected = file;
        expected.replace("<p>line 10</p>\r\n", "<p>ten</p>\n");
        expected.replace("<p>line 99990</p>", "<p>almost the end</p>");
        // CR LF as the target leaves the breaks of the mapped text as they are. With LF here the
        // encoder would turn the kept CR LF into LF and undo the mapping.
        QCOMPARE(encodeDocument(
                     withMappedLineEnds(text, lineEndMapOf(d.text, file, d.format.encoding), LineEnds::Lf),
                     {d.format.encoding, LineEnds::CrLf}),
                 expected);
    }

    // Saved as UTF-8 with mark from a file without one, the text's bytes and line ends stay.
    void mixedLineEndsKeptWhenTheMarkIsAdded() {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.html");
        // LF, CR LF and LF are mixed, so a save that went by the leading style alone would change
        // the second break.
        const QByteArray bytes("<meta charset=utf-8>\n<p>\xC3\xA4</p>\r\n<p>b</p>\n");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        MemoryBuffer buf;
        QVERIFY(buf.loadLines(path));
        QCOMPARE(buf.fileFormat().encoding, TextEncoding::Utf8NoBom);
        // The encoding changes, but the text's bytes do not: UTF-8 with and without a mark differ
        // by the three bytes at the start. The map of the loaded file therefore still fits.
        QVERIFY(buf.saveLinesAs(path, {TextEncoding::Utf8, buf.fileFormat().lineEnds}));
        QCOMPARE(readFile(path), QByteArray("\xEF\xBB\xBF") + bytes);
    }

    void failedLoadKeepsBuffer() {
        MemoryBuffer buf(QStringLiteral("keep me"));
        // Clears the flag so that the last check speaks of the failed load and not of how the
        // buffer was made.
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
        // Without write permission on the folder no new file can be made in it, which stops a save
        // that writes a new file beside the old one and then renames it.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        MemoryBuffer buf(QStringLiteral("new"));
        // The result is kept until the permissions are back, since QSKIP and a failed check leave
        // the test at once and the temporary folder could then not be removed.
        const bool wrote = buf.saveLines(path);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // An account such as root may write regardless of the mode, and the failure cannot be
        // brought about.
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
        // A save that puts a new file in place of the old one has to copy these over, or the
        // script would lose its execute bit.
        const auto perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup;
        QFile::setPermissions(path, perms);
        MemoryBuffer buf(QStringLiteral("y"));
        QVERIFY(buf.saveLines(path));
        // Besides the owner's rights Qt reports those of the current user in bits of their own.
        // They were not part of perms and are masked out.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), perms);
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
        // Columns count UTF-16 units from 1, so the emoji takes columns 1 and 2 and the place
        // after it is column 3.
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
        int l = 0, c = 0;
        buf.lineColumnOf(offset, l, c);
        QCOMPARE(l, line);
        QCOMPARE(c, column);
        // The way back must give the same offset, so the two conversions have to agree on how
        // breaks and pairs are counted.
        QCOMPARE(buf.offsetOf(line, column), offset);
    }

    void transactionIsOneUndoStep() {
        MemoryBuffer buf(QStringLiteral("<p>eins</p>"));
        {
            EditTransaction outer(buf);
            buf.select(3, 4);
            buf.replaceSelection(QStringLiteral("zwei"));
            {
                // The end of the inner transaction must not close the outer one, or the x inserted
                // after it would become an undo step of its own.
                EditTransaction inner(buf);
                buf.setText(QStringLiteral("<!DOCTYPE html>\r\n") + buf.text());
            }
            buf.select(0, 0);
            buf.replaceSelection(QStringLiteral("x"));
        }
        QCOMPARE(buf.text(), QStringLiteral("x<!DOCTYPE html>\r\n<p>zwei</p>"));
        // One undo takes back three changes: the replaced word, the new first line and the x.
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
        // The selection started at 6 and the new text has 12 characters, so the caret stands at
        // 18, the end of the text.
        QCOMPARE(buf.selStart(), 18);
        QCOMPARE(buf.selLength(), 0);
        QVERIFY(buf.isModified());
        buf.select(3, 100);
        // Asking for 100 characters from position 3 is cut to what is there: 18 minus 3 leaves 15.
        QCOMPARE(buf.selLength(), 15);
    }
};

// Runs with a core application and no GUI, so the buffer and codec under test must get by without
// widgets.
QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
