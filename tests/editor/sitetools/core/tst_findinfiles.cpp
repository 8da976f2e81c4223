// Search and replace across files: the match rule, the one-pass replacement, the bytes of the
// files written back, and how a run sorts the files into the two lists.
#include "sitetools/core/FindInFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <mutex>
#include <sys/stat.h>

namespace {

// A file that cannot be opened gives "<missing>" and not an empty array, so it cannot be mistaken
// for an empty file in a comparison.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The file is closed when f goes out of scope, so the bytes are on disk for the next reader. A
// failing QVERIFY or QCOMPARE in here leaves this helper alone; the calling test is marked as
// failed but runs on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Case and whole-word settings stay at their defaults, which are off: A-Z is folded and matches
// inside longer words count. Tests that need something else change the returned options.
FindFilesOptions replaceAll(const QString& search, const QString& replacement) {
    FindFilesOptions o;
    o.search = search;
    o.replacement = replacement;
    o.replace = true;
    o.all = true;
    return o;
}

// Puts the mark FF FE in front and copies the string's 16-bit units as they lie in memory, so "a"
// becomes FF FE 61 00.
QByteArray utf16le(const QString& s) {
    return QByteArray("\xFF\xFE") +
           QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2); // little-endian host
}

// Writes the high byte of each unit before the low one, whatever the byte order of the host: after
// the mark FE FF, "ä" (U+00E4) becomes 00 E4. Characters beyond U+FFFF come out as their two
// surrogate units in order.
QByteArray utf16be(const QString& s) {
    QByteArray b("\xFE\xFF");
    for (QChar c : s)
        b += char(c.unicode() >> 8), b += char(c.unicode() & 0xFF);
    return b;
}

// Options for a run that counts and lists but leaves the files alone: replace is not touched and
// stays off.
FindFilesOptions searchFor(const QString& search, bool caseSensitive = false, bool wholeWord = false) {
    FindFilesOptions o;
    o.search = search;
    o.all = true;
    o.caseSensitive = caseSensitive;
    o.wholeWord = wholeWord;
    return o;
}

} // namespace

// The slots cover the pure text functions, the work on a single file, the byte search that goes
// before decoding, and whole runs through FindFilesSession and runOverFiles(). Files they write
// lie in a QTemporaryDir local to the slot, so no test sees another's files. Where a language
// number is passed, 0 is German and 1 is English.
class TestFindInFiles : public QObject {
    Q_OBJECT
private slots:
    // Positions count from 1, both in start and in the result, and -1 means no match. In the first
    // row the search from 1 in "xaaaa" finds "aa" at 2.
    void findMatch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::newRow("first occurrence") << "xaaaa"
                                          << "aa" << false << false << 1 << 2;
        // A match may begin exactly at start, even in the middle of a run of equal letters: from
        // 3, "aaaa" still holds "aa" at 3.
        QTest::newRow("at or after start") << "aaaa"
                                           << "aa" << false << false << 3 << 3;
        QTest::newRow("start below one counts as one") << "ab"
                                                       << "a" << false << false << -4 << 1;
        QTest::newRow("none") << "abc"
                              << "x" << false << false << 1 << -1;
        // An empty search text would fit at any position, and a loop that moves on by the length
        // of the match would never advance. It has to count as not found.
        QTest::newRow("empty search finds nothing") << "abc"
                                                    << "" << false << false << 1 << -1;
        QTest::newRow("case off folds A-Z") << "xABc"
                                            << "ab" << false << false << 1 << 2;
        QTest::newRow("case on keeps letters apart") << "xABc"
                                                     << "ab" << true << false << 1 << -1;
        // Folding covers A-Z and nothing more. "rger" would match "RGER", but "ä" and "Ä" stay
        // different, so the whole search fails.
        QTest::newRow("case off leaves umlauts apart")
            << QString::fromUtf8("ärger") << QString::fromUtf8("ÄRGER") << false << false << 1 << -1;
        QTest::newRow("whole word, hyphen is no word character") << "Tag-Zeile"
                                                                 << "Tag" << false << true << 1 << 1;
        QTest::newRow("whole word, underscore is one") << "Tag_Zeile"
                                                       << "Tag" << false << true << 1 << -1;
        QTest::newRow("whole word at the end of the text") << "ein Tag"
                                                           << "tag" << false << true << 1 << 5;
        // The "Tag" at 1 has an "s" behind it and is refused. The search must go on from there and
        // not give up, which brings it to 6.
        QTest::newRow("whole word skips a longer word") << "Tags Tag"
                                                        << "Tag" << false << true << 1 << 6;
        // Square brackets count as word characters and round ones do not: the x at 2 is refused,
        // the x at 6 stands alone.
        QTest::newRow("whole word, bracket is a word character") << "[x] (x)"
                                                                 << "x" << false << true << 1 << 6;
        QTest::newRow("whole word, digit is a word character") << "x1 x"
                                                               << "x" << false << true << 1 << 4;
        // Only the plain letter set counts for the word test, so "é" is a boundary and the "a"
        // behind it is a whole word at 2.
        QTest::newRow("whole word, accented letter is not")
            << QString::fromUtf8("éa") << "a" << false << true << 1 << 2;
        // The candidate at 2 follows an "x" and is refused. The one at 4 has a full stop before it
        // and the end of the text behind it, so it is the answer.
        QTest::newRow("whole word candidate inside a rejected one") << "xa.a."
                                                                    << "a." << false << true << 1 << 4;
    }
    void findMatch() {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QFETCH(int, start);
        QFETCH(int, expected);
        QCOMPARE(findMatchFrom(text, search, caseSensitive, wholeWord, start), expected);
    }

    // matches is the number the function returns, expected the text it leaves behind. With replace
    // off the text has to come back unchanged whatever the replacement says.
    void searchReplaceText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<int>("matches");
        QTest::addColumn<QString>("expected");
        QTest::newRow("search only counts, changes nothing") << "a b a"
                                                             << "a"
                                                             << "x" << false << true << false << 2 << "a b a";
        QTest::newRow("all off: first match only") << "a b a"
                                                   << "a"
                                                   << "x" << true << false << false << 1 << "x b a";
        QTest::newRow("all off counts one") << "a a a"
                                            << "a"
                                            << "" << false << false << false << 1 << "a a a";
        // The scan goes on directly behind a match, so "aaaa" holds two matches of "aa" and not
        // three overlapping ones.
        QTest::newRow("adjacent matches are all found") << "aaaa"
                                                        << "aa"
                                                        << "b" << true << true << false << 2 << "bb";
        QTest::newRow("tags side by side") << "<b><b>x"
                                           << "<b>"
                                           << "<strong>" << true << true << false << 2 << "<strong><strong>x";
        QTest::newRow("match one apart") << "a,a"
                                         << "a"
                                         << "bb" << true << true << false << 2 << "bb,bb";
        // The last possible start is the last character itself; a loop bound one too short would
        // miss the "y".
        QTest::newRow("single character at the very end") << "xy"
                                                          << "y"
                                                          << "z" << true << true << false << 1 << "xz";
        // The scan goes on behind the inserted text. If it looked at the new "aa" again it would
        // find "a" in it each time and never finish.
        QTest::newRow("replacement holding the search text is not searched again")
            << "a a"
            << "a"
            << "aa" << true << true << false << 2 << "aa aa";
        QTest::newRow("replacement by nothing") << "<b>x</b>"
                                                << "<b>"
                                                << "" << true << true << false << 1 << "x</b>";
        // The "cat" inside "concat" has a letter before it and stays. The last one is followed by
        // a full stop, which is no word character, so two are replaced.
        QTest::newRow("whole word leaves longer words")
            << "cat concat cat."
            << "cat"
            << "dog" << true << true << true << 2 << "dog concat dog.";
        QTest::newRow("case off, the replacement as typed")
            << "Foo FOO"
            << "foo"
            << "Bar" << true << true << false << 2 << "Bar Bar";
    }
    void searchReplaceText() {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(bool, replace);
        QFETCH(bool, all);
        QFETCH(bool, wholeWord);
        QFETCH(int, matches);
        QFETCH(QString, expected);
        FindFilesOptions o;
        o.search = search;
        o.replacement = replacement;
        o.replace = replace;
        o.all = all;
        o.wholeWord = wholeWord;
        // text is changed in place, so the count has to be checked together with what the call
        // left in it. caseSensitive is not set here; the row with "Foo FOO" relies on its default
        // being off.
        QCOMPARE(searchAndReplaceText(text, o), matches);
        QCOMPARE(text, expected);
    }

    // Everything outside the replaced text comes back byte for byte: encoding, mark, line ends.
    void fileBytesKept_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QByteArray>("after");
        // In windows-1252 the euro sign is the single byte 80, so the inserted "€" must come out
        // as that byte and not as UTF-8. The literal is split after \xDF because a hex escape
        // swallows following hex digits, and "e" is one.
        QTest::newRow("windows-1252, CR LF") << QByteArray("Gr\xFC\xDF"
                                                           "e <b>\r\n\x80 <b>\r\n")
                                             << "<b>" << QString::fromUtf8("<i>€")
                                             << QByteArray("Gr\xFC\xDF"
                                                           "e <i>\x80\r\n\x80 <i>\x80\r\n");
        QTest::newRow("windows-1252, LF")
            << QByteArray("\xE4 x\nx\n") << "x" << QString::fromUtf8("ö") << QByteArray("\xE4 \xF6\n\xF6\n");
        // The smiley takes four bytes in UTF-8 and two units in a QString. A match behind it goes
        // wrong if positions in bytes, units and characters are mixed up.
        QTest::newRow("UTF-8 with mark, CR LF")
            << QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("ä <b>\r\n😀<b>").toUtf8() << "<b>"
            << "<em>" << QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("ä <em>\r\n😀<em>").toUtf8();
        // With no mark the encoding has to be told from the bytes. Taken for windows-1252, the "ü"
        // of the file would be two characters, and "für" would not be found.
        QTest::newRow("UTF-8 without mark, LF")
            << QString::fromUtf8("für\nfür x\n").toUtf8() << QString::fromUtf8("für") << "for"
            << QString::fromUtf8("for\nfor x\n").toUtf8();
        QTest::newRow("ASCII, no line end after the last line") << QByteArray("a\r\nb a") << "a"
                                                                << "c" << QByteArray("c\r\nb c");
        // Three kinds of line end in one file: settling on one kind for the whole file when
        // writing would change bytes that nobody asked to change.
        QTest::newRow("mixed line ends stay mixed") << QByteArray("a\r\nb\na\rc") << "a"
                                                    << "x" << QByteArray("x\r\nb\nx\rc");
        QTest::newRow("lone CR line ends") << QByteArray("a\ra\r") << "a"
                                           << "b" << QByteArray("b\rb\r");
        QTest::newRow("UTF-16 LE with mark") << utf16le(QString::fromUtf8("ä a\r\n")) << "a"
                                             << "b" << utf16le(QString::fromUtf8("ä b\r\n"));
        // The length is passed because a QByteArray made from the literal alone would end at the
        // first NUL. Seven takes in the six bytes written out and the closing NUL of the literal,
        // so the file also ends in a NUL.
        QTest::newRow("control bytes and NUL") << QByteArray("a\0\x01\x1A a", 7) << "a"
                                               << "b" << QByteArray("b\0\x01\x1A b", 7);
    }
    void fileBytesKept() {
        QFETCH(QByteArray, before);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        writeAll(path, before);
        // The outcome and the written flag are checked before the bytes, so a file that was not
        // recognised or not saved fails with that cause and not as a byte difference.
        const FileRun r = searchAndReplaceInFile(path, replaceAll(search, replacement), 1);
        QCOMPARE(r.outcome, FileOutcome::Matched);
        QVERIFY(r.written);
        QCOMPARE(readAll(path), after);
    }

    // The file holds the values 0 to 255 once each. It cannot be UTF-8, since 80 follows 7F with
    // no lead byte, so it goes through the ANSI path. The values windows-1252 leaves undefined,
    // such as 81 and 8D, have to survive decoding and encoding too, as do the single CR and LF.
    void everyAnsiByteSurvivesAReplacement() {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes += char(b);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("all.bin"));
        writeAll(path, bytes);
        FindFilesOptions o = replaceAll(QStringLiteral("A"), QStringLiteral("@"));
        // With case folded, the "a" at 97 would match as well and there would be two replacements.
        o.caseSensitive = true;
        const FileRun r = searchAndReplaceInFile(path, o, 1);
        QCOMPARE(r.outcome, FileOutcome::Matched);
        QCOMPARE(r.matches, 1);
        QByteArray expected = bytes;
        // A byte's value is also its index here, so position 65 is the "A" itself.
        expected['A'] = '@';
        QCOMPARE(readAll(path), expected);
    }

    void searchOnlyNeverWrites() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.htm"));
        writeAll(path, "x\nx\r\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        FindFilesOptions o = replaceAll(QStringLiteral("x"), QStringLiteral("y"));
        // The replacement text stays set while replacing is off, which shows that the flag alone
        // decides whether the file is written.
        o.replace = false;
        const FileRun r = searchAndReplaceInFile(path, o, 1);
        QCOMPARE(r.outcome, FileOutcome::Matched);
        QCOMPARE(r.matches, 2);
        QVERIFY(!r.written);
        QCOMPARE(readAll(path), QByteArray("x\nx\r\n"));
        // The listing makes sure that no second file, such as a temporary copy, was left beside
        // the page.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.htm")});
    }

    void permissionsKept() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("run.php"));
        writeAll(path, "a");
        // The set is unusual on purpose: execute for the owner and read for the group would be
        // lost if the page were saved as a new file with default rights.
        const auto perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup;
        QFile::setPermissions(path, perms);
        QVERIFY(
            searchAndReplaceInFile(path, replaceAll(QStringLiteral("a"), QStringLiteral("b")), 1).written);
        QCOMPARE(readAll(path), QByteArray("b"));
        // The mask drops the 0x0700 bits, in which Qt reports the rights of the user running the
        // test. They are not part of perms and would make the comparison fail.
        QCOMPARE(QFile::permissions(path) & 0x7077, perms); // owner, group, others
    }

    // A page reached through a link is changed where it lives; the link stays a link.
    void linkedFileIsWrittenThroughTheLink() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.htm"));
        const QString link = dir.filePath(QStringLiteral("link.htm"));
        writeAll(target, "a");
        QVERIFY(QFile::link(target, link));
        QVERIFY(
            searchAndReplaceInFile(link, replaceAll(QStringLiteral("a"), QStringLiteral("b")), 1).written);
        // Saving by renaming a new file over the given path would put a plain file where the link
        // was and leave the target old. This check and the next one catch both halves of that.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(target), QByteArray("b"));
    }

    // A character the code page cannot hold would become "?" in the user's file.
    void replacementOutsideTheCodePageLeavesTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ansi.htm"));
        // The byte E9 followed by a blank is not valid UTF-8, so the file counts as windows-1252,
        // which has no code for the smiley.
        writeAll(path, "caf\xE9 smile");
        const FileRun r =
            searchAndReplaceInFile(path, replaceAll(QStringLiteral("smile"), QString::fromUtf8("😀")), 0);
        QCOMPARE(r.outcome, FileOutcome::Unencodable);
        QVERIFY(!r.written);
        // "smile" does occur in the file, but nothing was replaced, so the count is 0 and does not
        // add to a run's total.
        QCOMPARE(r.matches, 0);
        QVERIFY(r.reason.contains(QStringLiteral("Kodierung")));
        QCOMPARE(readAll(path), QByteArray("caf\xE9 smile"));
        // The same replacement fits a UTF-8 file.
        writeAll(path, "\xEF\xBB\xBFsmile");
        QVERIFY(searchAndReplaceInFile(path, replaceAll(QStringLiteral("smile"), QString::fromUtf8("😀")), 0)
                    .written);
        QCOMPARE(readAll(path), QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("😀").toUtf8());
    }

    // A UTF-16 file with an odd byte at its end cannot be decoded and encoded back exactly.
    void fileThatCannotBeWrittenBackExactlyIsLeft() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("odd.txt"));
        // Eight bytes make up the mark and three units; the ninth is half a unit. Decoding has no
        // character for it, so encoding the text again could not give it back.
        const QByteArray bytes = utf16le(QStringLiteral("a b")) + QByteArray("\x00", 1);
        writeAll(path, bytes);
        const FileRun r =
            searchAndReplaceInFile(path, replaceAll(QStringLiteral("a"), QStringLiteral("c")), 1);
        QCOMPARE(r.outcome, FileOutcome::Unencodable);
        QCOMPARE(readAll(path), bytes);
    }

    void unreadableAndUnwritableFiles() {
        QTemporaryDir dir;
        const FileRun missing =
            searchAndReplaceInFile(dir.filePath(QStringLiteral("gone.htm")), replaceAll("a", "b"), 1);
        QCOMPARE(missing.outcome, FileOutcome::ReadFailed);
        QVERIFY(!missing.reason.isEmpty());
        // The process file system lets even the superuser read this file but create nothing
        // beside it.
        if (!QFile::exists(QStringLiteral("/proc/version"))) QSKIP("no /proc/version");
        const QByteArray before = readAll(QStringLiteral("/proc/version"));
        // The kernel's version line contains "Linux", so there is a match and the run really gets
        // as far as trying to write. Without one it would end earlier and WriteFailed would not be
        // reached.
        const FileRun r =
            searchAndReplaceInFile(QStringLiteral("/proc/version"), replaceAll("Linux", "X"), 1);
        QCOMPARE(r.outcome, FileOutcome::WriteFailed);
        QVERIFY(!r.written);
        QVERIFY(!r.reason.isEmpty());
        QCOMPARE(readAll(QStringLiteral("/proc/version")), before);
    }

    // The bytes are read in pieces; a match, and the neighbours the word test looks at, may
    // lie on both sides of a piece's end. Every piece size from 1 byte up must give the same.
    void bytesSearchedAcrossPieces_data() {
        // mayMatch is the answer expected at each piece size. The word rows matter most at small
        // sizes, where the character before or behind a candidate lies in another piece.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<bool>("mayMatch");
        QTest::newRow("in the middle") << QByteArray("abc unsafe fn xyz") << "unsafe fn" << false << true;
        QTest::newRow("at the start") << QByteArray("unsafe fn;") << "unsafe fn" << false << true;
        QTest::newRow("at the end") << QByteArray("x unsafe fn") << "unsafe fn" << false << true;
        // A match that has begun when the file ends is no match; what was carried over from
        // earlier pieces must not be taken for a complete one.
        QTest::newRow("only a part at the end") << QByteArray("x unsafe f") << "unsafe fn" << false << false;
        QTest::newRow("upper case found") << QByteArray("x UNSAFE Fn") << "unsafe fn" << false << true;
        QTest::newRow("word: alone") << QByteArray("ab cd ab") << "cd" << true << true;
        QTest::newRow("word: letter before") << QByteArray("ab xcd ab") << "cd" << true << false;
        QTest::newRow("word: letter after") << QByteArray("ab cdx ab") << "cd" << true << false;
        // The start and the end of the file count as word boundaries, so a file that consists of
        // nothing but the word matches.
        QTest::newRow("word: first and last bytes") << QByteArray("cd") << "cd" << true << true;
        QTest::newRow("word: later one alone") << QByteArray("xcd cdx cd.") << "cd" << true << true;
        QTest::newRow("word: overlapping candidates") << QByteArray("xa.a.") << "a." << true << true;
        // The byte before "c" is BF, the last of the mark, and must not pass for a letter. The
        // literal is split because "c" and "d" are hex digits and would be drawn into the escape.
        QTest::newRow("word: UTF-8 mark is no letter") << QByteArray("\xEF\xBB\xBF"
                                                                     "cd")
                                                       << "cd" << true << true;
    }
    void bytesSearchedAcrossPieces() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, search);
        QFETCH(bool, wholeWord);
        QFETCH(bool, mayMatch);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.htm"));
        writeAll(path, bytes);
        // One byte per piece puts a border between any two bytes, and size + 1 reads the whole
        // file in one piece with room to spare. For "ab xcd ab", 9 bytes long, that gives ten runs
        // with sizes 1 to 10.
        for (qsizetype piece = 1; piece <= bytes.size() + 1; ++piece)
            QVERIFY2(fileBytesMayMatch(path, searchFor(search, false, wholeWord), piece) == mayMatch,
                     qPrintable(QStringLiteral("piece of %1 bytes").arg(piece)));
        // The decoding gives the same answer.
        FindFilesOptions o = searchFor(search, false, wholeWord);
        // The byte search decides whether a file is decoded at all, so a "no" from it on a file
        // that does match would lose that file without notice.
        QCOMPARE(searchAndReplaceInFile(path, o, 1).outcome == FileOutcome::Matched, mayMatch);
    }

    // The search text is looked for in each file's own encoding, with A-Z folded and nothing
    // else: in UTF-16 a letter is two bytes, in windows-1252 "Ä" is one byte and no letter of
    // A-Z.
    void everyEncodingSearchedInItsBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("matches");
        // The upper-case tag and the capital "H" are there for the folding rows, the umlauts for
        // the rows where nothing may be folded.
        const QString words = QString::fromUtf8("Ärger über <B>Hello</B> wörld");
        QTest::newRow("UTF-16 LE") << utf16le(words) << "<b>hello" << false << 1;
        QTest::newRow("UTF-16 BE") << utf16be(words) << "<b>hello" << false << 1;
        QTest::newRow("UTF-16 LE, case counts") << utf16le(words) << "<b>hello" << true << 0;
        QTest::newRow("UTF-16 LE, accented letter")
            << utf16le(words) << QString::fromUtf8("wörld") << false << 1;
        // Searched as "ärger", the text holds "Ärger". The other four letters agree, yet the first
        // differs and is outside A-Z, so the count is 0.
        QTest::newRow("UTF-16 BE, Ä not folded")
            << utf16be(words) << QString::fromUtf8("ärger") << false << 0;
        // The counterpart to the row above: "Ä" is the same on both sides and "RGER" folds to
        // "rger", so this one matches.
        QTest::newRow("UTF-16 LE, only A-Z folded")
            << utf16le(words) << QString::fromUtf8("ÄRGER") << false << 1;
        QTest::newRow("windows-1252 text") << QByteArray("\xC4rger \xFC"
                                                         "ber")
                                           << QString::fromUtf8("über") << false << 1;
        QTest::newRow("windows-1252, Ä not folded")
            << QByteArray("\xC4RGER") << QString::fromUtf8("ärger") << false << 0;
        QTest::newRow("windows-1252, A-Z folded")
            << QByteArray("\xC4RGER") << QString::fromUtf8("Ärger") << false << 1;
        // Just the first word counts. The second begins with "ä", which differs from "Ä" in its
        // second UTF-8 byte.
        QTest::newRow("UTF-8, Ä not folded")
            << QString::fromUtf8("ÄRGER ärger").toUtf8() << QString::fromUtf8("ÄRGER") << false << 1;
        QTest::newRow("UTF-8 with mark")
            << QByteArray("\xEF\xBB\xBF") + words.toUtf8() << QString::fromUtf8("über") << false << 1;
        // The CR LF in the search text stands for a line break of the file's own kind. The file
        // uses LF, so both pairs of lines are found.
        QTest::newRow("line break in the search text, LF file")
            << QByteArray("a\nb\na\nb") << "a\r\nb" << false << 2;
    }
    void everyEncodingSearchedInItsBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, search);
        QFETCH(bool, caseSensitive);
        QFETCH(int, matches);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.htm"));
        writeAll(path, bytes);
        FindFilesSession s;
        s.load({path});
        const FindFilesSession::Summary sum = s.run(searchFor(search, caseSensitive), 1);
        QCOMPARE(sum.totalMatches, matches);
        QCOMPARE(s.resultList().size(), matches > 0 ? 1 : 0);
        // fileBytesMayMatch() may say yes to a file without a match, so it is asked only where one
        // exists and the answer has to be yes. Pieces of 3 bytes cut through the two-byte units of
        // UTF-16.
        if (matches > 0) QVERIFY(fileBytesMayMatch(path, searchFor(search, caseSensitive), 3));
    }

    // Search only counts the matches in the bytes where they are those of the text; over
    // files larger than a read piece (256 KB) the count is the one the decoded text gives.
    void countInBytesIsCountInText_data() {
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        // Seven letters hold three matches of "aa" with one letter left over. Counting overlapping
        // ones would give six per line.
        QTest::newRow("runs of one letter") << QByteArray("aaaaaaa\n") << "aa" << true << false << false;
        QTest::newRow("upper and lower case")
            << QByteArray("Unsafe FN unsafe fn\r\n") << "unsafe fn" << true << false << false;
        QTest::newRow("case counts") << QByteArray("Unsafe FN unsafe fn\r\n") << "unsafe fn" << true << true
                                     << false;
        // Three per line count: the second "ab" and both sides of the full stop. "xab", "abx" and
        // "ab_" have a word character next to them.
        QTest::newRow("whole words") << QByteArray("xab ab abx ab_ ab.ab\n") << "ab" << true << false << true;
        QTest::newRow("whole words, overlapping") << QByteArray("xa.a.a. ") << "a." << true << false << true;
        QTest::newRow("first match only") << QByteArray("no yes yes\n") << "yes" << false << false << false;
        // The bytes E4 and FC are umlauts in windows-1252, and umlauts are no word characters.
        // Both "ab" therefore stand alone, in the bytes as in the text.
        QTest::newRow("windows-1252 around") << QByteArray("\xE4"
                                                           "ab\xE4 ab\xFC\n")
                                             << "ab" << true << false << true;
        QTest::newRow("UTF-8 around") << QByteArray("\xC3\xA4"
                                                    "ab \xE2\x82\xAC"
                                                    "ab\n")
                                      << "ab" << true << false << true;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                       "ab ab\n")
                                         << "ab" << true << false << true;
    }
    void countInBytesIsCountInText() {
        QFETCH(QByteArray, unit);
        QFETCH(QString, search);
        QFETCH(bool, all);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QByteArray bytes;
        // The unit is repeated past 614400 bytes, which puts two borders of 256 KB pieces inside
        // the file. A mark belongs at the start of a file only, so for later repeats its three
        // bytes are cut off.
        while (bytes.size() < 600 * 1024)
            bytes += unit.startsWith("\xEF\xBB\xBF") && !bytes.isEmpty() ? unit.mid(3) : unit;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.htm"));
        writeAll(path, bytes);
        FindFilesOptions o = searchFor(search, caseSensitive, wholeWord);
        o.all = all;
        const FileRun decoded = searchAndReplaceInFile(path, o, 1);
        // The decoded count is the reference. It must not be zero, or two searches that both find
        // nothing would agree.
        QVERIFY(decoded.matches > 0);
        FindFilesSession s;
        s.load({path});
        QCOMPARE(s.run(o, 1).totalMatches, decoded.matches);
    }

    // Many files at once: each file's count and list stay what one file after the other gives,
    // and progress still counts every file once, in order.
    void runOverManyFilesKeepsOrderAndCounts() {
        QTemporaryDir dir;
        QStringList paths, expectedResult, expectedSearch;
        int expectedMatches = 0;
        for (int i = 0; i < 120; ++i) {
            const QString path = dir.filePath(QStringLiteral("p%1.htm").arg(i));
            // The number of matches cycles through 0, 1 and 2. Over 120 files that makes 40 of
            // each kind, so 80 files belong in the result list, 40 in the search list, and the
            // total is 120.
            const int hits = i % 3;
            QByteArray bytes = "<p>text</p>\r\n";
            for (int h = 0; h < hits; ++h)
                bytes += "<b>x</b>\n";
            writeAll(path, bytes);
            paths << path;
            (hits ? expectedResult : expectedSearch) << path;
            expectedMatches += hits;
        }
        FindFilesSession s;
        s.load(paths);
        QList<int> progress;
        FindFilesOptions o = searchFor(QStringLiteral("<B>"));
        // progress is an ordinary list without a lock, so the test relies on run() not calling
        // this function from two threads at once.
        const FindFilesSession::Summary sum = s.run(o, 1, [&](int done) { progress << done; });
        QCOMPARE(sum.totalMatches, expectedMatches);
        QCOMPARE(s.resultList(), expectedResult);
        QCOMPARE(s.searchList(), expectedSearch);
        QCOMPARE(progress.size(), 120);
        for (int i = 0; i < progress.size(); ++i)
            QCOMPARE(progress[i], i + 1);
    }

    // One file loaded under two paths is replaced in once, as one path after the other does:
    // the second path finds the text already replaced.
    void fileUnderTwoPathsReplacedOnce() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("page.htm"));
        const QString link = dir.filePath(QStringLiteral("link.htm"));
        writeAll(file, "a <b> b <b>");
        QVERIFY(QFile::link(file, link));
        FindFilesSession s;
        // Both paths lead to the same file. If they were worked on at the same time, both could
        // read the old text and report two matches each; in turn, the link finds nothing left,
        // stays in the search list and the total remains 2.
        s.load({file, link});
        const FindFilesSession::Summary sum =
            s.run(replaceAll(QStringLiteral("<b>"), QStringLiteral("<i>")), 1);
        QCOMPARE(readAll(file), QByteArray("a <i> b <i>"));
        QCOMPARE(sum.written, QStringList{file});
        QCOMPARE(s.searchList(), QStringList{link});
        QCOMPARE(sum.totalMatches, 2);
    }

    void runSortsEveryLoadedFileIntoOneList() {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.htm"), b = dir.filePath("b.htm"), c = dir.filePath("c.htm");
        writeAll(a, "<b>1</b><b>2</b>");
        writeAll(b, "nothing");
        writeAll(c, "<B>3</B>");
        FindFilesSession s;
        // The first file is given twice. load() keeps the first mention and drops the repeat, so
        // three files are searched and the progress ends at 3.
        s.load({a, b, c, a});
        QCOMPARE(s.loadedPaths(), (QStringList{a, b, c}));
        FindFilesOptions o = replaceAll(QStringLiteral("<b>"), QStringLiteral("<strong>"));
        o.replace = false;
        QList<int> progress;
        FindFilesSession::Summary sum = s.run(o, 1, [&](int done) { progress << done; });
        QCOMPARE(progress, (QList<int>{1, 2, 3}));
        // Two matches come from the first file and one from the third, whose "<B>" is found
        // because case is folded.
        QCOMPARE(sum.totalMatches, 3);
        QVERIFY(sum.written.isEmpty());
        QCOMPARE(s.resultList(), (QStringList{a, c}));
        QCOMPARE(s.searchList(), QStringList{b});

        // A second run searches all loaded files again: a file that no longer matches goes
        // back to the search list instead of vanishing from both.
        o.search = QStringLiteral("nothing");
        // The options still have replace switched off, so this run moves files between the lists
        // without changing them. Both lists keep the order of loading.
        sum = s.run(o, 1);
        QCOMPARE(sum.totalMatches, 1);
        QCOMPARE(s.resultList(), QStringList{b});
        QCOMPARE(s.searchList(), (QStringList{a, c}));

        o = replaceAll(QStringLiteral("<b>"), QStringLiteral("<strong>"));
        // With all off the limit is one match per file and not one per run: a.htm and c.htm each
        // lose their first tag, which makes 2.
        o.all = false;
        sum = s.run(o, 1);
        QCOMPARE(sum.totalMatches, 2);
        QCOMPARE(sum.written, (QStringList{a, c}));
        QCOMPARE(readAll(a), QByteArray("<strong>1</b><b>2</b>"));
        QCOMPARE(readAll(c), QByteArray("<strong>3</B>"));
        QCOMPARE(readAll(b), QByteArray("nothing"));
    }

    void runGoesOnPastFailuresAndReportsThem() {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.htm"), gone = dir.filePath("gone.htm"), c = dir.filePath("c.htm");
        writeAll(a, "x");
        writeAll(gone, "x");
        writeAll(c, "x x");
        FindFilesSession s;
        s.load({a, gone, c});
        // The file is removed after loading, so the session still has its path and meets the
        // failure in the middle of the run, with another file to follow.
        QVERIFY(QFile::remove(gone));
        const FindFilesSession::Summary sum = s.run(replaceAll("x", "y"), 1);
        // One match from the first file and two from the third. The missing file adds none, and it
        // goes back to the search list so that it can be tried again.
        QCOMPARE(sum.totalMatches, 3);
        QCOMPARE(sum.written, (QStringList{a, c}));
        QCOMPARE(sum.failures.size(), 1);
        QCOMPARE(sum.failures.first().path, gone);
        QCOMPARE(s.searchList(), QStringList{gone});
        QCOMPARE(readAll(c), QByteArray("y y"));
        const QString report = failureReport(sum.failures, 1);
        QVERIFY(report.startsWith(QStringLiteral("These files could not be read or written")));
        // In the report each path is followed by a colon and the reason.
        QVERIFY(report.contains(gone + QStringLiteral(": ")));
        QVERIFY(failureReport(sum.failures, 0).startsWith(QStringLiteral("Diese Dateien")));
    }

    // A FIFO among the loaded files is reported as unreadable; the run does not wait for a
    // writer on it.
    void fifoAmongTheFilesIsReportedNotWaitedFor() {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.htm"), fifo = dir.filePath("fifo.htm");
        writeAll(a, "x");
        // Opening a FIFO for reading normally blocks until something opens it for writing, and
        // here nothing does. It is loaded first, so the run has to get past it to reach the real
        // file.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        FindFilesSession s;
        s.load({fifo, a});
        const FindFilesSession::Summary sum = s.run(searchFor("x"), 1);
        QCOMPARE(sum.totalMatches, 1);
        QCOMPARE(s.resultList(), QStringList{a});
        QCOMPARE(sum.failures.size(), 1);
        QCOMPARE(sum.failures.first().path, fifo);
    }

    // Which files a run over files for the command line hands on to its caller: those whose
    // bytes may match, and with keepNonText also those the editor would refuse as text.
    void runOverFilesExaminesWhatMayMatch_data() {
        // examined tells whether the first callback of runOverFiles() is expected for the file.
        // keepNonText adds files to that set; it does not take away files that match.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("keepNonText");
        QTest::addColumn<bool>("examined");
        QTest::newRow("match") << QByteArray("a <b> b") << false << true;
        QTest::newRow("no match") << QByteArray("a b") << false << false;
        QTest::newRow("no match, kept") << QByteArray("a b") << true << false;
        QTest::newRow("NUL, no match") << QByteArray("a\0b", 3) << false << false;
        QTest::newRow("NUL, no match, kept") << QByteArray("a\0b", 3) << true << true;
        // The NUL lies behind 300 KB of letters, beyond the first read piece of 256 KB. Looking at
        // the start of the file alone would take it for text.
        QTest::newRow("NUL far behind the start, kept")
            << QByteArray(300 * 1024, 'a') + QByteArray("\0", 1) << true << true;
        // In UTF-16 the ASCII characters carry a zero byte each, as in 61 00 for "a". Without a
        // match the file is handed on only when non-text files are kept.
        QTest::newRow("UTF-16, no match") << utf16le("a b") << false << false;
        QTest::newRow("UTF-16, no match, kept") << utf16le("a b") << true << true;
    }
    void runOverFilesExaminesWhatMayMatch() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, keepNonText);
        QFETCH(bool, examined);
        QTemporaryDir dir;
        // The neighbours always match, so a middle file that is skipped shows that the numbers
        // passed to the callbacks still fit the list and do not move up.
        const QString before = dir.filePath("before.htm"), file = dir.filePath("file.htm"),
                      after = dir.filePath("after.htm");
        writeAll(before, "<b>");
        writeAll(file, bytes);
        writeAll(after, "<b>");
        // The first callback may run on several threads at once, so the counters are atomic.
        std::atomic<int> seen[3] = {0, 0, 0};
        QList<int> finished;
        runOverFiles(
            {before, file, after}, searchFor("<B>"), keepNonText, [&](int k) { ++seen[k]; },
            [&](int k) {
                // When a file is reported as finished, its examination must already have taken
                // place, or have been left out for good. A failure in here leaves only the lambda;
                // k is then missing from finished and the comparison below fails too.
                QCOMPARE(seen[k].load(), k == 1 ? int(examined) : 1);
                finished << k;
            });
        QCOMPARE(finished, (QList<int>{0, 1, 2}));
    }

    // In replace mode the caller's work on a file under a second path waits for the first.
    void runOverFilesReplacesUnderTwoPathsOneAfterTheOther() {
        QTemporaryDir dir;
        const QString file = dir.filePath("page.htm"), link = dir.filePath("link.htm"),
                      other = dir.filePath("other.htm");
        writeAll(file, "<b>");
        writeAll(other, "<b>");
        QVERIFY(QFile::link(file, link));
        QStringList order;
        // Guards order, which the work callback fills and which several threads may want to append
        // to. The finishing callback does without a lock.
        std::mutex lock;
        QList<int> finished;
        // Indexes 0 and 2 are the same file. The work under the second path has to come last of
        // all, while the finishing calls still arrive as 0, 1, 2.
        const QStringList paths{link, other, file};
        runOverFiles(
            paths, replaceAll("<b>", "<i>"), true,
            [&](int k) {
                const std::lock_guard<std::mutex> g(lock);
                order << paths.at(k);
            },
            [&](int k) { finished << k; });
        QCOMPARE(order.size(), 3);
        QCOMPARE(order.last(), file);
        QCOMPARE(finished, (QList<int>{0, 1, 2}));
    }

    // Entries are paths: removing a.htm drops a.htm, not data.htm that merely ends the same.
    void removeDropsExactlyTheChosenFiles() {
        FindFilesSession s;
        const QString data = QStringLiteral("/site/data.htm"), a = QStringLiteral("/site/a.htm"),
                      a2 = QStringLiteral("/site/sub/a.htm"), b = QStringLiteral("/site/b.htm");
        s.load({data, a, a2, b});
        // The rows come unsorted and with a repeat, and all mean the list as it was before the
        // call. Removing them one by one would take b, then a, and at the second 1 the sub/a.htm
        // that had moved up.
        s.removeFromSearchList({3, 1, 1});
        QCOMPARE(s.searchList(), (QStringList{data, a2}));
        QCOMPARE(s.loadedPaths(), (QStringList{data, a2}));
        // Rows outside the list, above or below, are ignored. The paths of this test need not
        // exist, since nothing is read.
        s.removeFromSearchList({7, -1});
        QCOMPARE(s.loadedPaths().size(), 2);
        QCOMPARE(listNameOf(a2), QStringLiteral("a.htm"));
    }

    void backToSearchListAppendsTheResults() {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.htm"), b = dir.filePath("b.htm"), c = dir.filePath("c.htm");
        writeAll(a, "hit");
        writeAll(b, "miss");
        writeAll(c, "miss");
        FindFilesSession s;
        s.load({a, b, c});
        FindFilesOptions o;
        o.search = QStringLiteral("hit");
        s.run(o, 1);
        s.backToSearchList();
        // The result goes to the end of the search list and not back to its old place at the
        // front.
        QCOMPARE(s.searchList(), (QStringList{b, c, a}));
        QVERIFY(s.resultList().isEmpty());
        s.clear();
        QVERIFY(s.loadedPaths().isEmpty() && s.searchList().isEmpty());
    }

    // Lines and columns count from 1. Columns refer to the full line of the text, while shown is
    // the shortened form for display.
    void linesOfTheMatches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QStringList>("shown");
        const QString pair = QString::fromUtf8("😀");
        QTest::newRow("first line") << "abc needle"
                                    << "needle" << QList<int>{1} << QList<int>{5}
                                    << QStringList{"abc needle"};
        QTest::newRow("CR LF, LF and a lone CR each end a line")
            << "a\r\nb\nc\rd needle"
            << "needle" << QList<int>{4} << QList<int>{3} << QStringList{"d needle"};
        QTest::newRow("two on a line, one further down")
            << "needle, needle\r\n\r\nend needle"
            << "needle" << QList<int>{1, 1, 3} << QList<int>{1, 9, 5}
            << QStringList{"needle, needle", "needle, needle", "end needle"};
        // Two tabs, two blanks and "<td>" come before the match, so its column is 9 although the
        // shown text starts at the tag.
        QTest::newRow("blanks and tabs at the ends dropped")
            << "\t\t  <td>needle</td>  \r\n"
            << "needle" << QList<int>{1} << QList<int>{9} << QStringList{"<td>needle</td>"};
        // 40 characters before the match, its own 6 and 74 behind it make 120, with an ellipsis at
        // each cut. In the shown text the match therefore starts at index 41, while its column
        // stays 201.
        QTest::newRow("a long line cut on both sides")
            << QString(200, u'x') + "needle" + QString(200, u'y') << "needle" << QList<int>{1}
            << QList<int>{201}
            << QStringList{QChar(0x2026) + QString(40, u'x') + "needle" + QString(74, u'y') + QChar(0x2026)};
        // The match starts at index 62, so a cut 40 units earlier falls on 22, the second half of
        // the smiley that begins at 21. The cut moves on to 23, which leaves 19 whole smileys and
        // the "x".
        QTest::newRow("a cut does not split a character")
            << "a" + pair.repeated(30) + "xneedle"
            << "needle" << QList<int>{1} << QList<int>{63}
            << QStringList{QChar(0x2026) + pair.repeated(19) + "xneedle"};
    }
    void linesOfTheMatches() {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(QList<int>, lines);
        QFETCH(QList<int>, columns);
        QFETCH(QStringList, shown);
        QList<qsizetype> starts;
        FindFilesOptions o = searchFor(needle, true);
        // The search function takes a text it may change. The copy goes to it, and the untouched
        // original is used to work out the lines.
        QString copy = text;
        QCOMPARE(searchAndReplaceText(copy, o, &starts), int(lines.size()));
        const QList<FoundLine> found = ::foundLinesOf(text, starts);
        QCOMPARE(found.size(), lines.size());
        for (int i = 0; i < found.size(); ++i) {
            QCOMPARE(found[i].line, lines[i]);
            QCOMPARE(found[i].column, columns[i]);
            QCOMPARE(found[i].text, shown[i]);
            // The window sets off the match where the shown line holds it.
            QVERIFY2(found[i].text.mid(found[i].shownAt).startsWith(needle),
                     qPrintable(found[i].text.mid(found[i].shownAt)));
        }
    }

    // The folder's files by mask; linked folders are not entered, so a link back up the tree
    // cannot make the walk go round.
    void filesInFolderLeavesLinkedFoldersOut() {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(QDir().mkpath(root + "/sub"));
        writeAll(root + "/b.html", "x");
        writeAll(root + "/sub/a.htm", "x");
        writeAll(root + "/sub/c.txt", "x");
        // This link in sub leads back to the root. A walk that entered it would find sub again
        // inside it, and so on.
        QVERIFY(QFile::link(root, root + "/sub/up"));
        // A link to a file is treated differently from a link to a folder: it is listed under its
        // own path. The dangling one below fits the mask too but is left out, as there is no file
        // behind it.
        QVERIFY(QFile::link(root + "/b.html", root + "/sub/b-link.html"));
        QVERIFY(QFile::link(root + "/gone.html", root + "/dangling.html"));
        const FolderFiles f = filesInFolder(root, true, "*.html;*.htm");
        QCOMPARE(f.files, (QStringList{root + "/b.html", root + "/sub/a.htm", root + "/sub/b-link.html"}));
        QVERIFY(f.unreadable.isEmpty());
        // A folder that does not exist is not a silent empty result; its path comes back in
        // unreadable, with a colon and the reason.
        const FolderFiles missing = filesInFolder(root + "/none", true, "*");
        QVERIFY(missing.files.isEmpty());
        QCOMPARE(missing.unreadable.size(), 1);
        QVERIFY(missing.unreadable.first().startsWith(root + "/none: "));
    }

    // Replace all tells per file how many it replaced, and the lines are those of the new text.
    void replaceCountsPerFileAndListsTheNewLines() {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.htm"), b = dir.filePath("b.htm"), c = dir.filePath("c.htm");
        writeAll(a, "x\r\nfoo foo\r\nfoo");
        writeAll(b, "none");
        writeAll(c, "\xEF\xBB\xBF\xC3\xA4 foo\n");
        FindFilesSession s;
        s.load({a, b, c});
        FindFilesOptions o = replaceAll("foo", "longer");
        o.collectLines = true;
        const FindFilesSession::Summary sum = s.run(o, 1);
        // matched has entries for the files with a match alone, in loading order. b.htm has none,
        // so c.htm is at index 1.
        QCOMPARE(sum.matched.size(), 2);
        QCOMPARE(sum.matched[0].path, a);
        QCOMPARE(sum.matched[0].matches, 3);
        QVERIFY(sum.matched[0].written);
        QCOMPARE(sum.matched[1].path, c);
        QCOMPARE(sum.matched[1].matches, 1);
        const QList<FoundLine>& lines = sum.matched[0].lines;
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1].line, 2);
        // "longer " takes seven characters, so the second match begins at 8. In the old text it
        // was at 5, which would point into the middle of a word now.
        QCOMPARE(lines[1].column, 8); // behind the first replacement
        QCOMPARE(lines[1].text, QStringLiteral("longer longer"));
        QCOMPARE(lines[2].line, 3);
        // The mark at the start of the file is not part of the first line's text, but it is still
        // there in the bytes checked next.
        QCOMPARE(sum.matched[1].lines.first().text, QString::fromUtf8("ä longer"));
        QCOMPARE(readAll(c), QByteArray("\xEF\xBB\xBF\xC3\xA4 longer\n"));
    }

    // A cancel between files: every file is old or new, and those written are the new ones.
    void cancelHalfWayLeavesEveryFileWhole() {
        QTemporaryDir dir;
        QStringList paths;
        // 600 files spread over seven folders are enough for the run to be still under way when
        // the cancel comes.
        for (int i = 0; i < 600; ++i) {
            QVERIFY(QDir().mkpath(dir.filePath(QString::number(i % 7))));
            paths << dir.filePath(QStringLiteral("%1/p%2.htm").arg(i % 7).arg(i));
            writeAll(paths.last(), QByteArray(3000, '.') + "old old\n");
        }
        FindFilesSession s;
        s.load(paths);
        std::atomic<bool> cancel{false};
        const FindFilesSession::Summary sum = s.run(
            replaceAll("old", "new"), 1,
            [&](int done) {
                // The flag is set from inside the run, once 200 files are reported as done. It is
                // atomic because threads working on other files may read it at the same moment.
                if (done == 200) cancel = true;
            },
            &cancel);
        QVERIFY(sum.cancelled);
        // More than 200 may have been examined, since files already begun are finished. All 600
        // would mean that the cancel had no effect.
        QVERIFY(sum.examined >= 200 && sum.examined < 600);
        QStringList changed;
        for (const QString& p : std::as_const(paths)) {
            const QByteArray now = readAll(p);
            // The 3000 dots and both words have to be there. A file cut short, or with just one of
            // the two words replaced, equals neither form.
            QVERIFY(now == QByteArray(3000, '.') + "old old\n" || now == QByteArray(3000, '.') + "new new\n");
            if (now.endsWith("new new\n")) changed << p;
        }
        // changed was gathered from the disk in loading order. The summary and the result list
        // have to name exactly these files, so the user can rely on them after a cancel.
        QCOMPARE(sum.written, changed);
        QCOMPARE(s.resultList(), changed);
        QCOMPARE(sum.totalMatches, 2 * int(changed.size()));
        // Files the run did not get to remain in the search list, so no file drops out of both.
        QCOMPARE(s.searchList().size() + s.resultList().size(), paths.size());

        // Cancelled before the start, nothing is looked at.
        FindFilesSession again;
        again.load(paths);
        // The flag is still set from the first run. The empty braces pass no progress function,
        // which run() has to accept.
        const FindFilesSession::Summary none = again.run(replaceAll("old", "new"), 1, {}, &cancel);
        QVERIFY(none.cancelled);
        QCOMPARE(none.examined, 0);
        QCOMPARE(again.searchList(), paths);
    }

    // A run finds the lines of an ASCII search text in the bytes; they must be those the
    // decoded text gives.
    void linesFromTheBytesAreThoseOfTheText_data() {
        // The rows hold no expected lines; the decoded search of the same file provides them. They
        // pick the cases where counting in bytes could go wrong.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<bool>("all");
        QTest::newRow("CR LF") << QByteArray("a\r\nb fn\r\n\r\n  fn fn\r\n") << "fn" << true << false << true;
        QTest::newRow("LF and a lone CR") << QByteArray("fn\nx\ry fn\r") << "fn" << true << false << true;
        // The three bytes of the mark come before the first match but are no characters of the
        // line, so they must not be counted in its column.
        QTest::newRow("mark first") << QByteArray("\xEF\xBB\xBF"
                                                  "fn\nfn")
                                    << "fn" << true << false << true;
        QTest::newRow("case folded") << QByteArray("FN\nFn fN") << "fn" << false << false << true;
        QTest::newRow("whole word") << QByteArray("xfn fn_ fn.\nfn") << "fn" << true << true << true;
        QTest::newRow("first only") << QByteArray("a\nfn\nfn") << "fn" << true << false << false;
        // "ä" is two bytes and one character. The match on the first line is at column 3 of the
        // text, though it is the fourth byte.
        QTest::newRow("a line beyond ASCII")
            << QByteArray("\xC3\xA4 fn\nfn \xE2\x82\xAC") << "fn" << true << false << true;
        QTest::newRow("ANSI") << QByteArray("\xE4\xE4 fn\r\nfn") << "fn" << true << false << true;
        // 300 blanks in front and 300 dashes behind bring dropping blanks and cutting the line
        // together in one case.
        QTest::newRow("a long line") << QByteArray(300, ' ') + "fn" + QByteArray(300, '-') << "fn" << true
                                     << false << true;
    }
    void linesFromTheBytesAreThoseOfTheText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, search);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QFETCH(bool, all);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.htm");
        writeAll(path, bytes);
        FindFilesOptions o = searchFor(search, caseSensitive, wholeWord);
        o.all = all;
        o.collectLines = true;
        const FileRun decoded = searchAndReplaceInFile(path, o, 1);
        // Makes sure that there is something to compare; without a match both sides would be empty
        // and agree.
        QVERIFY(decoded.matches > 0);
        FindFilesSession s;
        s.load({path});
        const FindFilesSession::Summary sum = s.run(o, 1);
        QCOMPARE(sum.matched.size(), 1);
        QCOMPARE(sum.matched[0].matches, decoded.matches);
        const QList<FoundLine>& lines = sum.matched[0].lines;
        // The loop reads both lists with one index, so the sizes are compared first. QCOMPARE
        // leaves the function on a difference, before an index could run past the shorter list.
        QCOMPARE(lines.size(), decoded.lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].line, decoded.lines[i].line);
            QCOMPARE(lines[i].column, decoded.lines[i].column);
            QCOMPARE(lines[i].text, decoded.lines[i].text);
        }
    }
};

// No window is opened here, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestFindInFiles)
#include "tst_findinfiles.moc"
