// What typing markup offers and adds: the caret's place, the lists, the closing tags, and the
// CSS colours and regions of a page.
#include "commands/core/CssColoring.h"
#include "commands/core/HtmlVocabulary.h"
#include "commands/core/TagTyping.h"
#include "shell/core/TypingSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using TagTyping::Place;
// The data tables store Place in a QVariant through addColumn and read it back through QFETCH, so
// the type is declared to the meta-type system here. The macro must stand at global scope, before
// the first use, with the fully qualified name.
Q_DECLARE_METATYPE(TagTyping::Place)

class TestTagTyping : public QObject {
    Q_OBJECT

private slots:
    // Each row gives only the text left of the caret, so the caret is at the end of "before". The
    // other columns say which kind of place that is, which element and attribute surround it, and
    // what part of a name or value is already typed.
    void placeOfTheCaret_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("after <") << "<p>x <" << Place::ElementName << ""
                                 << ""
                                 << "";
        QTest::newRow("element name begun") << "<p><str" << Place::ElementName << ""
                                            << ""
                                            << "str";
        QTest::newRow("closing name") << "<b>x</b" << Place::ClosingName << ""
                                      << ""
                                      << "b";
        // One blank turns the place from the element's name into an attribute's name: "<input"
        // would still be a prefix, while "<input " has a finished element and an empty prefix.
        QTest::newRow("space after name") << "<input " << Place::AttributeName << "input"
                                          << ""
                                          << "";
        QTest::newRow("attribute begun") << "<a hr" << Place::AttributeName << "a"
                                         << ""
                                         << "hr";
        // The closing quote and the blank end the href attribute, so the attribute column is empty
        // again and a new name can start.
        QTest::newRow("after a quoted value") << "<a href=\"x\" " << Place::AttributeName << "a"
                                              << ""
                                              << "";
        QTest::newRow("value opened") << "<input type=\"" << Place::AttributeValue << "input"
                                      << "type"
                                      << "";
        QTest::newRow("value begun, single quotes") << "<a target='_b" << Place::AttributeValue << "a"
                                                    << "target"
                                                    << "_b";
        // The > inside the quoted title must not end the tag. If it did, rel="n would be read as
        // page text and not as a value with the prefix "n".
        QTest::newRow("value holding >") << "<a title=\"a>b\" rel=\"n" << Place::AttributeValue << "a"
                                         << "rel"
                                         << "n";
        // A value without a quote counts as Text, although the caret is inside a tag. The "td" in
        // this row is not compared, because the test looks at the element only for three of the
        // places.
        QTest::newRow("unquoted value") << "<td align=" << Place::Text << "td"
                                        << ""
                                        << "";
        QTest::newRow("between tags") << "<p>text" << Place::Text << ""
                                      << ""
                                      << "";
        QTest::newRow("in a comment") << "<!-- <p " << Place::Comment << ""
                                      << ""
                                      << "";
        QTest::newRow("after a comment") << "<!-- x --> <" << Place::ElementName << ""
                                         << ""
                                         << "";
        // Inside a script a < is an operator and not the start of a tag, so the place is RawText
        // with the prefix empty, and the element names the block the caret is in.
        QTest::newRow("in a script") << "<script>if (a <" << Place::RawText << "script"
                                     << ""
                                     << "";
        // The element comes back as the author wrote it, here in upper case, while the block is
        // recognised in any letter case.
        QTest::newRow("in a style") << "<STYLE type=\"text/css\">p " << Place::RawText << "STYLE"
                                    << ""
                                    << "";
        // The closing tag ends the raw text, so the next < starts an element again, and the a<b
        // inside the script leaves no trace.
        QTest::newRow("after a script") << "<script>a<b</script><" << Place::ElementName << ""
                                        << ""
                                        << "";
        QTest::newRow("doctype") << "<!DOCTYPE " << Place::Text << ""
                                 << ""
                                 << "";
    }
    void placeOfTheCaret() {
        QFETCH(QString, before);
        QFETCH(Place, place);
        QFETCH(QString, element);
        QFETCH(QString, attribute);
        QFETCH(QString, prefix);
        const TagTyping::Context c = TagTyping::contextAt(before);
        QCOMPARE(c.place, place);
        // The element is compared only where the row's value is binding: in attribute names,
        // attribute values and raw text. For the other places contextAt may report what it likes,
        // while attribute and prefix are checked for each row.
        if (place == Place::AttributeName || place == Place::AttributeValue || place == Place::RawText)
            QCOMPARE(c.element, element);
        QCOMPARE(c.attribute, attribute);
        QCOMPARE(c.prefix, prefix);
    }

    // These rows run contextAt and completions together, so a wrong place shows up here as a wrong
    // or empty list.
    void offeredEntries_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("xhtml");
        QTest::addColumn<QStringList>("expected"); // all of them, or "..." at the end: the first ones
        QTest::newRow("elements with h")
            << "<h" << false
            << QStringList{"h1", "h2", "h3", "h4", "h5", "h6", "head", "header", "hgroup", "hr", "html"};
        // The typed prefix sets the letter case of what is offered: "<TA" gives TABLE. XHTML names
        // are lower case, so with that flag the same prefix gives "table", as the next row shows.
        QTest::newRow("upper-case author") << "<TA" << false << QStringList{"TABLE"};
        QTest::newRow("upper case in xhtml") << "<TA" << true << QStringList{"table"};
        QTest::newRow("old elements too") << "<fra" << false << QStringList{"frame", "frameset"};
        QTest::newRow("attributes of form") << "<form m" << false << QStringList{"method"};
        // An attribute that the tag already has is not offered again. The comparison is by whole
        // name: src is left out, but srcset, which begins the same way, stays.
        QTest::newRow("present attribute left out")
            << "<img src=\"a\" s" << false << QStringList{"sizes", "spellcheck", "srcset", "style"};
        // With no prefix typed there are no letters to take the case from, so the upper-case
        // element name decides. The "..." makes the test compare only the first three entries.
        QTest::newRow("upper-case element's attributes")
            << "<TD " << false << QStringList{"ABBR", "ACCESSKEY", "ALIGN", "..."};
        QTest::newRow("input types") << "<input type=\"" << false
                                     << QStringList{"button", "checkbox", "color", "..."};
        QTest::newRow("button types")
            << "<button type=\"" << false << QStringList{"button", "reset", "submit"};
        // Targets come in the order of their table and not sorted by letters, so _self stands
        // before _parent. The comparison is of whole lists, which makes that order part of the
        // expectation.
        QTest::newRow("targets") << "<a href=\"x\" target=\"" << false
                                 << QStringList{"_blank", "_self", "_parent", "_top"};
        QTest::newRow("methods") << "<form method='p" << false << QStringList{"post"};
        QTest::newRow("table align") << "<table align=\"" << false << QStringList{"left", "center", "right"};
        // The values depend on the element as well as on the attribute: align offers justify for a
        // paragraph, but not for a table in the row above.
        QTest::newRow("paragraph align")
            << "<p align=\"" << false << QStringList{"left", "center", "right", "justify"};
        QTest::newRow("link rel") << "<link rel=\"st" << false << QStringList{"stylesheet"};
        // An address has no fixed set of values, so the list is empty. An empty expected list is
        // compared exactly, which means that nothing at all may be offered.
        QTest::newRow("free value") << "<a href=\"" << false << QStringList{};
        QTest::newRow("nothing in a comment") << "<!-- <" << false << QStringList{};
        QTest::newRow("nothing in a script") << "<script>x = a <" << false << QStringList{};
    }
    void offeredEntries() {
        QFETCH(QString, before);
        QFETCH(bool, xhtml);
        QFETCH(QStringList, expected);
        const QStringList got = TagTyping::completions(TagTyping::contextAt(before), xhtml);
        // The emptiness test must come first, since back() may not be called on an empty list.
        // With the marker removed, mid() cuts the result to the same length; a result that is too
        // short stays short and fails the comparison.
        if (!expected.isEmpty() && expected.back() == "...") {
            expected.removeLast();
            QCOMPARE(got.mid(0, expected.size()), expected);
        } else {
            QCOMPARE(got, expected);
        }
    }

    // The column caretBack counts the characters between the caret and the end of the inserted
    // text, so 0 leaves the caret behind it.
    void chosenEntryInserts_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("xhtml");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretBack");
        QTest::newRow("element") << "<"
                                 << "div" << false << "div" << 0;
        QTest::newRow("void element in html") << "<"
                                              << "br" << false << "br" << 0;
        // XHTML needs the void element closed in itself. Of the five characters in "br />" the
        // last three lie behind the caret, so it ends up right after "br", where an attribute can
        // follow.
        QTest::newRow("void element in xhtml") << "<"
                                               << "br" << true << "br />" << 3;
        // The inserted href="" has seven characters; one step back from its end is the position
        // between the quotes, where the value is typed.
        QTest::newRow("attribute") << "<a "
                                   << "href" << false << "href=\"\"" << 1;
        QTest::newRow("value") << "<a target=\""
                               << "_top" << false << "_top" << 0;
    }
    void chosenEntryInserts() {
        QFETCH(QString, before);
        QFETCH(QString, chosen);
        QFETCH(bool, xhtml);
        QFETCH(QString, text);
        QFETCH(int, caretBack);
        const TagTyping::Insertion ins = TagTyping::insertionFor(TagTyping::contextAt(before), chosen, xhtml);
        QCOMPARE(ins.text, text);
        QCOMPARE(ins.caretBack, caretBack);
    }

    // Here "before" ends with the > just typed and "after" is the text right of the caret. An
    // empty "closing" means that nothing is to be added.
    void closingTag_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("closing");
        QTest::newRow("heading") << "<body><h2>"
                                 << ""
                                 << "</h2>";
        // The > in the class value must not be taken for the end of the tag. A line break alone to
        // the right is no closing tag, so </div> is still added.
        QTest::newRow("with attributes") << "<div class=\"a>b\" id='x'>"
                                         << "\r\n"
                                         << "</div>";
        QTest::newRow("upper case kept") << "<TD>"
                                         << ""
                                         << "</TD>";
        QTest::newRow("void element") << "<p><br>"
                                      << ""
                                      << "";
        QTest::newRow("void element in xhtml") << "<img src=\"a.png\" />"
                                               << ""
                                               << "";
        // A div is no void element, but the slash before the > closes it already, so this row
        // tests the slash and not the list of void names.
        QTest::newRow("empty-element tag") << "<div/>"
                                           << ""
                                           << "";
        QTest::newRow("closing tag typed") << "<b>x</b>"
                                           << ""
                                           << "";
        // Blanks between the caret and an existing closing tag are skipped; otherwise the page
        // would get a second </p>.
        QTest::newRow("already follows") << "<p>"
                                         << "  </p>"
                                         << "";
        // </pre> begins with the same characters as </p. Only a comparison of the whole name shows
        // that the paragraph is still open.
        QTest::newRow("other closing tag follows") << "<p>"
                                                   << "</pre>"
                                                   << "</p>";
        QTest::newRow("inside a comment") << "<!-- <p>"
                                          << ""
                                          << "";
        // The text ends with <b>, which looks like a complete start tag, but inside a script it is
        // part of an expression and gets no closing tag.
        QTest::newRow("inside a script") << "<script>if (a<b>"
                                         << ""
                                         << "";
        QTest::newRow("inside a style") << "<style>a<b>"
                                        << ""
                                        << "";
        // Raw text starts only behind the > of the script's start tag. The tag itself is still
        // markup and is closed like any other element.
        QTest::newRow("the script element itself") << "<p><script type=\"module\">"
                                                   << ""
                                                   << "</script>";
        QTest::newRow("after a closed comment") << "<!-- x --><em>"
                                                << ""
                                                << "</em>";
        QTest::newRow("unknown name") << "<foo>"
                                      << ""
                                      << "";
        // A name outside the vocabulary is normally left alone, as "foo" in the row above. A
        // hyphen marks a custom element, and that gets its closing tag.
        QTest::newRow("custom element") << "<my-card>"
                                        << ""
                                        << "</my-card>";
        QTest::newRow("doctype") << "<!DOCTYPE html>"
                                 << ""
                                 << "";
        // This > ends no tag, since the one before it was finished at <p>. Without that check the
        // paragraph would be closed in the middle of its text.
        QTest::newRow("greater-than in text") << "<p>a > b"
                                              << ""
                                              << "";
    }
    void closingTag() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, closing);
        QCOMPARE(TagTyping::closingTagFor(before, after), closing);
    }

    // The expected value is the element that a closing tag typed at the caret would have to name;
    // it is empty where there is none.
    void innermostOpen_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("element");
        QTest::newRow("nested") << "<html><body><div><p>text"
                                << "p";
        QTest::newRow("inner closed") << "<div><p>a</p>"
                                      << "div";
        // br and img never have content, so they must not stay on the list of open elements; the
        // answer is the li around them.
        QTest::newRow("void between") << "<ul><li>a<br><img src=x>"
                                      << "li";
        // A closing tag without an open partner is ignored. If it simply took away the last open
        // element, the div would be lost.
        QTest::newRow("skips a stray closing tag") << "<div></span>"
                                                   << "div";
        QTest::newRow("closing an outer closes the inner") << "<div><b><i>x</div><em>"
                                                           << "em";
        // Inside the script the unfinished </b closes nothing, and the p around it is not the
        // answer either: the script itself is the innermost open element.
        QTest::newRow("in a script") << "<p><script>if (a</b"
                                     << "script";
        QTest::newRow("comment skipped") << "<div><!-- <span> -->"
                                         << "div";
        // With the caret inside a comment the answer is empty although the div is open. The row
        // before shows that a finished comment does not hide it.
        QTest::newRow("in a comment") << "<div><!-- "
                                      << "";
        QTest::newRow("all closed") << "<p>a</p>"
                                    << "";
    }
    void innermostOpen() {
        QFETCH(QString, before);
        QFETCH(QString, element);
        QCOMPARE(TagTyping::innermostOpenElement(before), element);
    }

    // One sign of XHTML is enough. Each of the first three rows carries only one of them: the
    // doctype, the XML declaration or the namespace.
    void xhtmlDocuments_data() {
        QTest::addColumn<QString>("head");
        QTest::addColumn<bool>("xhtml");
        QTest::newRow("xhtml doctype")
            << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"x\">\r\n<html>" << true;
        // The blanks before the declaration must be tolerated, and no doctype or namespace is
        // there to help.
        QTest::newRow("xml declaration") << "  <?xml version=\"1.0\"?>\n<html>" << true;
        // The doctype here is the plain HTML 5 one, so the namespace on the html element alone
        // decides.
        QTest::newRow("namespace") << "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                                   << true;
        QTest::newRow("html 5") << "<!DOCTYPE html>\n<html lang=\"de\">" << false;
        QTest::newRow("html 4") << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void xhtmlDocuments() {
        QFETCH(QString, head);
        QFETCH(bool, xhtml);
        QCOMPARE(TagTyping::isXhtmlDocument(head), xhtml);
    }

    void vocabularyTable() {
        QVERIFY(HtmlVocabulary::isVoidElement("BR"));
        QVERIFY(!HtmlVocabulary::isVoidElement("p"));
        const QStringList names = HtmlVocabulary::elementNames();
        // Sorted names put equal ones side by side. That is what lets adjacent_find on the next
        // line prove that no name occurs twice: it returns the end when it finds no equal pair.
        QVERIFY(std::is_sorted(names.begin(), names.end()));
        QCOMPARE(std::adjacent_find(names.begin(), names.end()), names.end());
        QVERIFY(names.contains("center") && names.contains("section"));
        QVERIFY(HtmlVocabulary::attributeNames("td").contains("colspan"));
        QVERIFY(!HtmlVocabulary::attributeNames("p").contains("colspan"));
        // An unknown element still gets the attributes that any element can have, so the list is
        // not empty for a name outside the table.
        QVERIFY(HtmlVocabulary::attributeNames("nonsense").contains("class"));
    }

    // A style sheet as the CSS highlighter would colour it, one letter a style.
    void cssStyles_data() {
        // "styles" has one letter for each byte of "css", so the two can be laid under each other.
        // In p.a { color: red; } the first three bytes give s.. and the blank after them gives _.
        QTest::addColumn<QByteArray>("css");
        QTest::addColumn<bool>("declarations");
        QTest::addColumn<QByteArray>("styles");
        // s selector, . class, # id, : pseudo-class, o operator, p property, v value, c comment,
        // i !important, @ at-rule, " string, [ attribute, _ default
        QTest::newRow("rule") << QByteArray("p.a { color: red; }") << false
                              << QByteArray("s.._o_pppppo_vvvo_o");
        QTest::newRow("id and pseudo") << QByteArray("#x:hover{}") << false << QByteArray("##::::::oo");
        QTest::newRow("comment and important") << QByteArray("/*c*/a{b:c !x}") << false
                                               << QByteArray("ccccc"
                                                             "sopov_iio");
        // The words after @media are coloured as values. Inside its block a rule begins again, so
        // "a" is a selector and only "b", one brace deeper, is a property.
        QTest::newRow("at-rule block")
            << QByteArray("@media print{a{b:c}}") << false << QByteArray("@@@@@@_vvvvvosopovoo");
        // The brace inside the quotes belongs to the string. If it closed the block, the last
        // brace would be read outside the rule.
        QTest::newRow("string value")
            << QByteArray("a{content:\"}\"}") << false << QByteArray("sopppppppo\"\"\"o");
        QTest::newRow("attribute selector") << QByteArray("a[href]{}") << false << QByteArray("s[[[[[[oo");
        // A style attribute has no selector and no braces, so colouring starts with a property at
        // once. The last value may end without a semicolon.
        QTest::newRow("style attribute")
            << QByteArray("color: red; margin:0") << true << QByteArray("pppppo_vvvo_ppppppov");
        // Only the first colon separates property and value. The one in a:b is part of the value,
        // while the parentheses around it are operators.
        QTest::newRow("colon in a value")
            << QByteArray("background:url(a:b)") << true << QByteArray("ppppppppppovvvovvvo");
    }
    void cssStyles() {
        QFETCH(QByteArray, css);
        QFETCH(bool, declarations);
        QFETCH(QByteArray, styles);
        const QByteArray got =
            declarations ? CssColoring::declarationListStyles(css) : CssColoring::styleSheetStyles(css);
        QByteArray letters;
        // The result holds a style number in each byte. Turning them into letters makes a failed
        // comparison readable, and a style without a case of its own shows as _.
        for (char s : got) {
            switch (s) {
            case CssColoring::Selector:
                letters += 's';
                break;
            case CssColoring::ClassSelector:
                letters += '.';
                break;
            case CssColoring::IdSelector:
                letters += '#';
                break;
            case CssColoring::PseudoClass:
                letters += ':';
                break;
            case CssColoring::Operator:
                letters += 'o';
                break;
            case CssColoring::Property:
                letters += 'p';
                break;
            case CssColoring::Value:
                letters += 'v';
                break;
            case CssColoring::Comment:
                letters += 'c';
                break;
            case CssColoring::Important:
                letters += 'i';
                break;
            case CssColoring::AtRule:
                letters += '@';
                break;
            case CssColoring::DoubleQuoted:
                letters += '"';
                break;
            case CssColoring::Attribute:
                letters += '[';
                break;
            default:
                letters += '_';
                break;
            }
        }
        QCOMPARE(letters, styles);
    }

    // The page has three real regions and three decoys: a style element inside a comment, style=
    // inside a title value, and a <style> inside a script string. A decoy that slips through
    // changes the count.
    void cssRegionsOfAPage() {
        const QByteArray page =
            "<style>p{}</style><!-- <style>x</style> --><p style=\"color:red\" title='style=\"a\"'>"
            "<script>var s = '<style>';</script><STYLE media=print>b{}";
        const QList<CssColoring::Region> r = CssColoring::cssRegions(page);
        // A failed QCOMPARE leaves the function, so this check also protects the access to r[0] to
        // r[2] below.
        QCOMPARE(r.size(), 3);
        // "end" lies one past the last byte: <style> takes bytes 0 to 6, so the region runs from 7
        // to 10 and holds the three bytes p{}.
        QCOMPARE(page.mid(r[0].start, r[0].end - r[0].start), QByteArray("p{}"));
        QVERIFY(!r[0].declarations);
        QCOMPARE(page.mid(r[1].start, r[1].end - r[1].start), QByteArray("color:red"));
        QVERIFY(r[1].declarations);
        // The last style element has no closing tag, so its region reaches to the end of the page.
        QCOMPARE(page.mid(r[2].start, r[2].end - r[2].start), QByteArray("b{}"));
        // tagStart points at the < of the opening tag and not at the CSS, so the tag's own
        // attributes, here media=print, can be found from it.
        QCOMPARE(page.mid(r[2].tagStart, 6), QByteArray("<STYLE"));
    }

    void settingsFileOfItsOwn() {
        QTemporaryDir dir;
        // The folder is only named here and not created: load has to cope without it, and save has
        // to succeed all the same.
        const QString folder = dir.filePath("data");
        const TypingSettings defaults = TypingSettings::load(folder);
        QVERIFY(defaults.tagCompletion && defaults.autoClose && defaults.colorInPlace && !defaults.folding);
        // Loading must not write anything; the file appears only with the first save.
        QVERIFY(!QFile::exists(TypingSettings::filePath(folder)));
        TypingSettings s = defaults;
        s.autoClose = false;
        s.folding = true;
        QVERIFY(s.save(folder));
        const TypingSettings back = TypingSettings::load(folder);
        // The two changed switches come back changed and the other two keep their defaults, so no
        // switch is stored in the place of another.
        QVERIFY(back.tagCompletion && !back.autoClose && back.colorInPlace && back.folding);
        QCOMPARE(QFileInfo(TypingSettings::filePath(folder)).fileName(), QString("typing.ini"));
    }

    // The spell check's switch: off until it is turned on, then kept under a key of its own.
    void spellCheckSwitch() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("data");
        QVERIFY(!TypingSettings::load(folder).spellCheck);
        TypingSettings s;
        s.spellCheck = true;
        QVERIFY(s.save(folder));
        QVERIFY(TypingSettings::load(folder).spellCheck);
        // Reading the file with QSettings, past TypingSettings, fixes the key's name. A renamed
        // key would still survive save and load, but would lose the choice in files already
        // written.
        const QSettings ini(TypingSettings::filePath(folder), QSettings::IniFormat);
        QCOMPARE(ini.value("Spell/Enabled").toBool(), true);
    }
};

// The macro writes a main() without a GUI application. The .moc file must be included after the
// class, because a Q_OBJECT class in a .cpp file has no header for moc's code.
QTEST_GUILESS_MAIN(TestTagTyping)
#include "tst_tagtyping.moc"
