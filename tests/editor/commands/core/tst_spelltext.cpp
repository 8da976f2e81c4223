// What the spell check reads of a page: its text ranges, its words, the dictionary it asks
// for; the dictionaries in their own encodings; the user's word list.
#include "commands/core/SpellDictionary.h"
#include "commands/core/SpellText.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the path from the bytes of a page to a spelling verdict. SpellText::textRanges finds the
// stretches of visible text, pageWords cuts them into words with their byte positions, and
// pageLanguage with dictionaryNames picks the dictionaries to try, which SpellDictionary opens and
// asks. UserWordList keeps added words in a file that other writers may change as well. Small
// helpers reduce ranges and words to string lists for comparing. The German and English dictionary
// tests need de_DE and en_US installed in this folder.
const QString kSystemDictionaries = QStringLiteral("/usr/share/hunspell");

// Cuts each range out of the page by its byte offsets, with end being the first byte behind it,
// and only then decodes UTF-8. The defaults hand over the whole page.
QStringList textsOf(const QByteArray& page, qsizetype from = 0, qsizetype to = -1) {
    QStringList texts;
    for (const SpellText::Segment& s : SpellText::textRanges(page, from, to))
        texts << QString::fromUtf8(page.mid(s.start, s.end - s.start));
    return texts;
}

// Takes the decoded text of each word, which can differ from the bytes in the page when entities
// or soft hyphens are involved.
QStringList wordsOf(const QByteArray& page, qsizetype from = 0, qsizetype to = -1) {
    QStringList words;
    for (const SpellText::Word& w : SpellText::pageWords(page, from, to))
        words << w.text;
    return words;
}

// A file that cannot be opened reads as empty, so the comparisons with expected contents fail
// instead of stopping here.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSpellText : public QObject {
    Q_OBJECT

private slots:
    void textRanges_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("paragraph") << QByteArray("<p>Hallo Welt</p>") << QStringList{"Hallo Welt"};
        // The greater-than sign inside the quoted value must not end the tag, or the rest of the
        // title would be read as text.
        QTest::newRow("attribute names and values")
            << QByteArray("<p class=\"note\" title='Wort > mit Pfeil'>Text</p>") << QStringList{"Text"};
        QTest::newRow("unquoted value") << QByteArray("<p title=Wort>Text</p>") << QStringList{"Text"};
        QTest::newRow("comment") << QByteArray("Vor<!-- Kommentar <b>fett</b> -->nach")
                                 << QStringList{"Vor", "nach"};
        // A comment that is never closed runs to the end of the page and hides everything behind
        // it.
        QTest::newRow("unclosed comment")
            << QByteArray("Text<!-- never closed <p>more") << QStringList{"Text"};
        QTest::newRow("script") << QByteArray("<script>var s = \"<p>Text</p>\";</script>Danach")
                                << QStringList{"Danach"};
        // The less-than sign in the script must not open a tag, and the end tag is recognised in
        // capitals and with a blank before its bracket.
        QTest::newRow("script in capitals, a < in it")
            << QByteArray("<SCRIPT type=\"text/javascript\">if (a<b) x();</SCRIPT >Ende")
            << QStringList{"Ende"};
        QTest::newRow("style") << QByteArray("<style>\np { content: \"Wort\" }\n</style>Ende")
                               << QStringList{"Ende"};
        // The contents of code, kbd and samp are left out, nested tags included; four ranges of
        // ordinary text remain around them.
        QTest::newRow("computer text")
            << QByteArray("Use <code>getElmntById(<b>x</b>)</code>, <kbd>Strg</kbd> and <samp>Eror</samp>.")
            << QStringList{"Use ", ", ", " and ", "."};
        // Unlike an open comment, a code element without an end tag hides nothing: its contents
        // count as text.
        QTest::newRow("code never closed")
            << QByteArray("Use <code>x() and more") << QStringList{"Use ", "x() and more"};
        // The slash closes the script at once, so the search for an end tag must not swallow the
        // text behind it.
        QTest::newRow("empty-element script")
            << QByteArray("<script src=\"a.js\"/>Text") << QStringList{"Text"};
        // An entity splits the text and belongs to no range. The two neighbouring ones before the
        // full stop leave no empty range between them.
        QTest::newRow("entities") << QByteArray("Tom &amp; Jerry&nbsp;zwei &#228;&#xE4;.")
                                  << QStringList{"Tom ", " Jerry", "zwei ", "."};
        // Known names work without a semicolon, even with a letter directly behind: in the last
        // one only the x is left as text.
        QTest::newRow("names taken without their semicolon")
            << QByteArray("eins&nbsp zwei &amp drei &nbspx") << QStringList{"eins", " zwei ", " drei ", "x"};
        // An ampersand before a blank or an unknown name does not split the range.
        QTest::newRow("a lone ampersand is text") << QByteArray("A & B &x C") << QStringList{"A & B &x C"};
        // A less-than sign followed by a blank or a digit opens no tag.
        QTest::newRow("a lone less-than is text") << QByteArray("a < b <3") << QStringList{"a < b <3"};
        // The doctype, the processing instruction and the CDATA section are all passed over, so
        // only what stands between and behind them is left.
        QTest::newRow("declarations and processing")
            << QByteArray("<!DOCTYPE html><?php echo \"Wort\"; ?>Text<![CDATA[ Wort ]]>!")
            << QStringList{"Text", "!"};
        QTest::newRow("end tag with a blank") << QByteArray("Text</p >mehr") << QStringList{"Text", "mehr"};
    }
    void textRanges() {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, texts);
        QCOMPARE(textsOf(page), texts);
    }

    // What lies before the part handed over decides what that part is.
    void textRangesOfAStretch_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("from"); // the part starts here
        QTest::addColumn<QStringList>("texts");
        // The part begins inside the script, where a<b looks like markup. Only the script tag
        // before it shows that the code has to be skipped up to its end tag.
        QTest::newRow("inside a script")
            << QByteArray("<script>\nvar a = \"x\";\nif (a<b) c();\n</script>\nWort") << QByteArray("if (a")
            << QStringList{"\nWort"};
        QTest::newRow("inside a comment")
            << QByteArray("<!--\nalt <b>x</b>\nnoch -->neu") << QByteArray("noch") << QStringList{"neu"};
        // The range starts at the given offset and not at the beginning of the text it lies in.
        QTest::newRow("inside a text") << QByteArray("<p>erste Zeile\nzweite Zeile</p>")
                                       << QByteArray("zweite") << QStringList{"zweite Zeile"};
    }
    void textRangesOfAStretch() {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, from);
        QFETCH(QStringList, texts);
        // The whole page goes in together with a byte offset, so the code can see what stands
        // before the part.
        QCOMPARE(textsOf(page, page.indexOf(from)), texts);
    }

    void words_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("words");
        // ÄRGER is missing from the result: words wholly in capitals are not checked, umlauts
        // included.
        QTest::newRow("umlauts and sharp s") << QByteArray("<p>Größe über Fuß, ÄRGER Ärger</p>")
                                             << QStringList{"Größe", "über", "Fuß", "Ärger"};
        // The typographic apostrophe is turned into the plain one. Apostrophes at either end of a
        // word are dropped, those inside it stay.
        QTest::newRow("apostrophes") << QByteArray("don't it’s Hans' 'Auto'")
                                     << QStringList{"don't", "it's", "Hans", "Auto"};
        // A hyphen counts only between letters, so Ein- and -Wort lose theirs.
        QTest::newRow("hyphens") << QByteArray("E-Mail well-known Ein- und Ausgang -Wort")
                                 << QStringList{"E-Mail", "well-known", "Ein", "und", "Ausgang", "Wort"};
        // Words with digits, words all in capitals and single letters are left out. CSS-Datei
        // stays because its second half is not in capitals.
        QTest::newRow("digits, capitals, single letters")
            << QByteArray("mp3 2nd HTML CSS-Datei a b Ok") << QStringList{"CSS-Datei", "Ok"};
        // Addresses, file names, paths and names with an underscore are dropped whole instead of
        // being cut into pieces; and/or is still read as two words.
        QTest::newRow("addresses and paths")
            << QByteArray("see https://example.org/x, www.example.org. info@example.org index.html "
                          "/usr/share a_b C:\\x and/or")
            << QStringList{"see", "and", "or"};
        QTest::newRow("entities for letters") << QByteArray("Gr&ouml;&szlig;e &amp; Stra&#223;e &Auml;rger")
                                              << QStringList{"Größe", "Straße", "Ärger"};
        // A soft hyphen only marks a possible break, so both its entity and its raw bytes vanish
        // and the halves form one word.
        QTest::newRow("soft hyphen") << QByteArray("Silben&shy;trennung Silben\xc2\xadtrennung")
                                     << QStringList{"Silbentrennung", "Silbentrennung"};
        // The name ends where a known entity ends: ouml is followed by sse, which gives Grösse,
        // while nbsp separates two words.
        QTest::newRow("entity without its semicolon")
            << QByteArray("Gr&oumlsse und&nbspmehr") << QStringList{"Grösse", "und", "mehr"};
        QTest::newRow("no-break space") << QByteArray("Hallo&nbsp;Welt Hallo\xc2\xa0Welt")
                                        << QStringList{"Hallo", "Welt", "Hallo", "Welt"};
        // Tags end a word even without a blank, so fett and Wort are not joined.
        QTest::newRow("markup between words")
            << QByteArray("<b>fett</b>Wort<br>Zeile") << QStringList{"fett", "Wort", "Zeile"};
        QTest::newRow("nothing of attributes, comments, scripts")
            << QByteArray(
                   "<img alt=\"Bildtext\"><!-- Notiz --><script>Skript</script><style>Stil</style>Wort")
            << QStringList{"Wort"};
        // Bytes that are not valid UTF-8 end the word before them and do not disturb the next one.
        QTest::newRow("broken UTF-8") << QByteArray("Wort\xff\xfe Haus") << QStringList{"Wort", "Haus"};
    }
    void words() {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, words);
        QCOMPARE(wordsOf(page), words);
    }

    void wordsCarryTheirBytes() {
        const QByteArray page("<p>Größe und Gr&ouml;&szlig;e</p>");
        const QList<SpellText::Word> words = SpellText::pageWords(page);
        QCOMPARE(words.size(), 3);
        QCOMPARE(page.mid(words[0].start, words[0].end - words[0].start), QByteArray("Größe"));
        // The range covers the entities as they stand in the page, so replacing those bytes
        // replaces the whole word and leaves no piece of an entity behind.
        QCOMPARE(page.mid(words[2].start, words[2].end - words[2].start), QByteArray("Gr&ouml;&szlig;e"));
    }

    // A stretch that starts or ends inside a word leaves that word to the stretch holding it.
    void cutWordsAreLeftOut() {
        const QByteArray page("<p>eins zwei drei vier</p>");
        // The start lies behind the z of zwei and the end behind the v of vier, so both words are
        // cut and only drei is whole.
        const qsizetype from = page.indexOf("wei"), to = page.indexOf("ier");
        QCOMPARE(wordsOf(page, from, to), (QStringList{"drei"}));
        // Ends that fall exactly on word borders cut nothing: zwei starts at the first offset and
        // drei ends at the last.
        QCOMPARE(wordsOf(page, page.indexOf("zwei"), page.indexOf(" vier")), (QStringList{"zwei", "drei"}));
        const QByteArray entity("<p>Gr&ouml;&szlig;e Haus</p>");
        // The start lies inside an entity in the middle of the word; the remainder must not be
        // reported as a word of its own.
        QCOMPARE(wordsOf(entity, entity.indexOf("ouml")), (QStringList{"Haus"}));
    }

    void pageLanguage_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("uiGerman");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("German") << QByteArray("<!DOCTYPE html>\n<html lang=\"de\">") << false << "de"
                                << QStringList{"de_DE"};
        // The root element in the comment does not count. For de-AT the regional dictionary is
        // named first and de_DE follows as the fallback.
        QTest::newRow("region, capitals, comment before")
            << QByteArray("<!-- <html lang=\"en\"> -->\n<HTML LANG='de-AT'><head>") << false << "de-AT"
            << QStringList{"de_AT", "de_DE"};
        // The page's own language wins over the German interface; en_US comes second to the
        // British dictionary.
        QTest::newRow("xml:lang")
            << QByteArray("<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                          "xml:lang=\"en-GB\">")
            << true << "en-GB" << QStringList{"en_GB", "en_US"};
        // The plain attribute is preferred although the other one stands first in the tag.
        QTest::newRow("lang before xml:lang")
            << QByteArray("<html xml:lang=\"en\" lang=\"de\">") << false << "de" << QStringList{"de_DE"};
        // No dictionary is named for French, so the interface language decides, here and in the
        // next row.
        QTest::newRow("other language, German interface")
            << QByteArray("<html lang=\"fr\">") << true << "fr" << QStringList{"de_DE"};
        QTest::newRow("other language, English interface")
            << QByteArray("<html lang=\"fr\">") << false << "fr" << QStringList{"en_US"};
        // Only the root element is asked; the attribute on the paragraph is ignored and the
        // interface language decides again.
        QTest::newRow("no root element")
            << QByteArray("<p lang=\"de\">Text") << false << "" << QStringList{"en_US"};
        // The tag name has to match as a whole, or the search would stop at the first tag and
        // return de.
        QTest::newRow("a longer name is no root")
            << QByteArray("<htmlx lang=\"de\"><html lang=\"en\">") << true << "en" << QStringList{"en_US"};
    }
    void pageLanguage() {
        QFETCH(QByteArray, head);
        QFETCH(bool, uiGerman);
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        QCOMPARE(SpellText::pageLanguage(head), language);
        // This takes the expected language, not the result above, so each function is tested on
        // its own.
        QCOMPARE(SpellText::dictionaryNames(language, uiGerman), names);
    }

    void germanDictionary() {
        auto de = SpellDictionary::open(kSystemDictionaries, "de_DE");
        // A failed check leaves the test here, before a missing dictionary could be used through
        // an empty pointer.
        QVERIFY(de);
        QVERIFY(de->isCorrect("Größe"));
        QVERIFY(de->isCorrect("Straße"));
        QVERIFY(!de->isCorrect("Grösse"));
        QVERIFY(!de->isCorrect("Strasenbahn"));
        QVERIFY(de->isCorrect("CSS-Datei"));
        // The number is the upper limit for the offers, as the English test confirms.
        QVERIFY(de->suggestions("Strasenbahn", 6).contains("Straßenbahn"));
    }

    void englishDictionary() {
        auto en = SpellDictionary::open(kSystemDictionaries, "en_US");
        QVERIFY(en);
        QVERIFY(en->isCorrect("don't"));
        QVERIFY(!en->isCorrect("recieve"));
        const QStringList offers = en->suggestions("recieve", 6);
        QVERIFY(offers.contains("receive"));
        QVERIFY(offers.size() <= 6);
        // The word has to be unknown first, or the check after addWord would prove nothing.
        QVERIFY(!en->isCorrect("Tagwright"));
        en->addWord("Tagwright");
        QVERIFY(en->isCorrect("Tagwright"));
    }

    // A dictionary in ISO-8859-1 is asked in its own bytes, and its offers come back as text.
    void dictionaryInItsOwnEncoding() {
        // The macro has to be a string literal, because the compiler joins it with the text behind
        // it.
        auto latin1 = SpellDictionary::open(TW_FIXTURES "/spell", "latin1");
        QVERIFY(latin1);
        QCOMPARE(latin1->encodingName(), QString("ISO8859-1"));
        QVERIFY(latin1->isCorrect("Größe"));
        QVERIFY(latin1->isCorrect("Tür"));
        QVERIFY(!latin1->isCorrect("Grösse"));
        // If the dictionary's bytes were handed back without conversion, the offer would not equal
        // the word written here.
        QVERIFY(latin1->suggestions("Gröse", 6).contains("Größe"));
        // Not a word the encoding can hold.
        QVERIFY(!latin1->isCorrect("Größeж"));
    }

    void missingDictionary() {
        QTemporaryDir dir;
        QVERIFY(!SpellDictionary::open(dir.path(), "de_DE"));
        // An affix file without its word list is not enough to open a dictionary; the file is
        // closed so that it exists on disk, though empty.
        QFile aff(dir.filePath("xx.aff"));
        QVERIFY(aff.open(QIODevice::WriteOnly));
        aff.close();
        QVERIFY(!SpellDictionary::open(dir.path(), "xx"));
    }

    void userWordList() {
        QTemporaryDir dir;
        // This folder does not exist yet. Loading from it gives an empty list, and the first add
        // has to create it.
        const QString folder = dir.filePath("data");
        UserWordList list;
        list.load(folder);
        QVERIFY(list.words().isEmpty());
        QVERIFY(list.add(folder, "Tagwright"));
        QVERIFY(list.add(folder, "Größenwahn"));
        // Adding a known word again succeeds, but the file below holds it only once.
        QVERIFY(list.add(folder, "Tagwright"));
        QCOMPARE(readAll(UserWordList::filePath(folder)), QByteArray("Tagwright\nGrößenwahn\n"));
        QCOMPARE(QFileInfo(UserWordList::filePath(folder)).fileName(), QString("words.txt"));

        // Written by hand or by another window: blank lines, CR LF and blanks count for nothing.
        QFile f(UserWordList::filePath(folder));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("eins\r\n\r\n  zwei \r\neins\r\n");
        f.close();
        UserWordList other;
        other.load(folder);
        // The second eins is dropped, and the order of the file is kept.
        QCOMPARE(other.words(), (QStringList{"eins", "zwei"}));
        // The list still holds its two earlier words, which the file has lost. Adding reads the
        // file anew and puts its words first, then the remembered ones, then the new one, so
        // neither side loses anything.
        QVERIFY(list.add(folder, "drei"));
        QCOMPARE(readAll(UserWordList::filePath(folder)),
                 QByteArray("eins\nzwei\nTagwright\nGrößenwahn\ndrei\n"));
    }

    void userWordListNotWritable() {
        QTemporaryDir dir;
        // A plain file stands where a folder would be needed, so no data folder can be created
        // below it.
        const QString blocker = dir.filePath("file");
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        UserWordList list;
        QString error;
        QVERIFY(!list.add(blocker + "/data", "Wort", &error));
        QVERIFY(!error.isEmpty());
        // The word stays in the list in memory even though it could not be saved.
        QVERIFY(list.contains("Wort"));
    }
};

QTEST_MAIN(TestSpellText)
#include "tst_spelltext.moc"
