// The markup the link and object dialogs build from their field texts.
#include "dialogs/core/LinkMarkup.h"
#include "dialogs/core/ObjectMarkup.h"

#include <QtTest>

// Feeds field texts to the link and object markup builders and compares the strings that come
// back, without opening a dialog. The table-driven slots come in pairs: the function ending in
// _data fills named columns, and its partner fetches them by those names, runs once per row and
// makes the comparison. composeLink is checked for its markup, the address it hands back and its
// refusals together, because it can change the address even when it refuses. The object tests pass
// one ObjectFields through applyObjectKind and objectMarkup, where the order of the assignments
// matters.
Q_DECLARE_METATYPE(LinkKind)
Q_DECLARE_METATYPE(ObjectKind)

namespace {
// The expected markup breaks its lines with CR LF, so a builder that wrote a bare line feed would
// fail. Being a QString, it also lets the plain literals beside it be joined with +.
const QString crlf = QStringLiteral("\r\n");

// Flattens the refusal list into one string, so that a single text column can state which refusals
// are expected and in which order. No refusals give an empty string, and two give for example
// "address,text".
QString refusalNames(const QList<LinkText>& refusals) {
    QStringList names;
    for (LinkText r : refusals) {
        switch (r) {
        case LinkText::MissingAddress: names << QStringLiteral("address"); break;
        case LinkText::MissingText: names << QStringLiteral("text"); break;
        case LinkText::InvalidMail: names << QStringLiteral("mail"); break;
        // A message that is no refusal shows up as "other", so the comparison fails with a
        // readable word and does not silently drop the entry.
        default: names << QStringLiteral("other"); break;
        }
    }
    return names.join(u',');
}
} // namespace

class TestLinkObjectMarkup : public QObject {
    Q_OBJECT
private slots:
    // The rows supply their values by position, so each must follow the order of these columns.
    // The address is given twice, as typed and as composeLink returns it.
    void link_data() {
        QTest::addColumn<LinkKind>("kind");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("addressAfter");
        QTest::addColumn<QString>("refusals");

        QTest::newRow("web address without scheme gets http")
            << LinkKind::Web << "www.example.com" << "www.example.com" << "" << "_blank" << 1
            << "<a  href=\"http://www.example.com\" target=\"_blank\">www.example.com</a>" << "www.example.com" << "";
        QTest::newRow("web address with https keeps it")
            << LinkKind::Web << "https://example.com/a" << "A" << "" << "" << 1
            << "<a  href=\"https://example.com/a\">A</a>" << "https://example.com/a" << "";
        QTest::newRow("web address containing ftp gets no http")
            << LinkKind::Web << "ftp.example.com/pub" << "Pub" << "" << "" << 1
            << "<a  href=\"ftp.example.com/pub\">Pub</a>" << "ftp.example.com/pub" << "";
        QTest::newRow("scheme test is case sensitive")
            << LinkKind::Web << "HTTP.example.com" << "X" << "" << "" << 1
            << "<a  href=\"http://HTTP.example.com\">X</a>" << "HTTP.example.com" << "";
        // The title fills the gap between the two blanks seen in the rows without one, so "  Home
        // " yields "<a title="Home" href=".
        QTest::newRow("title stands first, trimmed")
            << LinkKind::Web << "example.com" << "Home" << "  Home " << "_self" << 1
            << "<a title=\"Home\" href=\"http://example.com\" target=\"_self\">Home</a>" << "example.com" << "";
        QTest::newRow("web link text is trimmed")
            << LinkKind::Web << "example.com" << "  Start  " << "" << "" << 1
            << "<a  href=\"http://example.com\">Start</a>" << "example.com" << "";
        QTest::newRow("blank target writes no target")
            << LinkKind::Web << "example.com" << "S" << "" << "   " << 1
            << "<a  href=\"http://example.com\">S</a>" << "example.com" << "";
        QTest::newRow("none kind takes the address as typed, with a target")
            << LinkKind::None << "index.html" << "Start" << "" << "_top" << 1
            << "<a  href=\"index.html\" target=\"_top\">Start</a>" << "index.html" << "";
        // Both faults are reported in one pass, address before text. The blank address comes back
        // as its two spaces, and no markup is built.
        QTest::newRow("web kind refuses a blank address and a blank text")
            << LinkKind::Web << "  " << "" << "" << "_blank" << 1 << "" << "  " << "address,text";
        QTest::newRow("none kind refuses a blank text")
            << LinkKind::None << "a.html" << " " << "" << "" << 1 << "" << "a.html" << "text";

        // The hash is taken off the address and written back in the href alone: "#top" returns
        // "top", gives href "#top" and a bare "top" in id and name. The second line is the jump
        // target, which the user moves to its place.
        QTest::newRow("anchor name loses its hash")
            << LinkKind::Anchor << "#top" << "Top" << "" << "" << 1
            << "<a  href=\"#top\">Top</a>" + crlf + "<a id=\"top\" name=\"top\">[place this link anywhere in your page]</a>" + crlf
            << "top" << "";
        // A blank text is no refusal for an anchor. Language 0 supplies the German default
        // sentence instead, and the placeholder inside the target line changes language with it.
        QTest::newRow("anchor with title and default German text")
            << LinkKind::Anchor << "Chapter1" << " " << "Go to Chapter1" << "" << 0
            << "<a title=\"Go to Chapter1\" href=\"#Chapter1\">Dies ist der interner Link:</a>" + crlf +
                   "<a id=\"Chapter1\" name=\"Chapter1\">[plazieren Sie diesen Anchor irgendwo auf Ihrer Seite]</a>" + crlf
            << "Chapter1" << "";
        // Web links trim their text, anchors do not: " A " keeps both spaces.
        QTest::newRow("anchor keeps an untrimmed link text")
            << LinkKind::Anchor << "a" << " A " << "" << "" << 1
            << "<a  href=\"#a\"> A </a>" + crlf + "<a id=\"a\" name=\"a\">[place this link anywhere in your page]</a>" + crlf
            << "a" << "";
        // The hash is removed before the test for an empty address. "#" therefore becomes "" and
        // is refused, and the returned address is already the shortened one.
        QTest::newRow("anchor of a lone hash is refused, hash removed")
            << LinkKind::Anchor << "#" << "T" << "" << "" << 1 << "" << "" << "address";
        QTest::newRow("anchor ignores the target")
            << LinkKind::Anchor << "x" << "X" << "" << "_blank" << 1
            << "<a  href=\"#x\">X</a>" + crlf + "<a id=\"x\" name=\"x\">[place this link anywhere in your page]</a>" + crlf
            << "x" << "";

        // Mail markup has no title slot, hence the single blank after "<a".
        QTest::newRow("mail")
            << LinkKind::Mail << "ich@example.com" << "Schreib mir" << "" << "" << 0
            << "<a href=\"mailto:ich@example.com\">Schreib mir</a>" << "ich@example.com" << "";
        // The typed prefix is recognised in any mixture of case, as "MailTo:" shows, and is cut
        // from the returned address. The markup then writes its own lower-case "mailto:".
        QTest::newRow("typed mailto is not doubled")
            << LinkKind::Mail << "MailTo:ich@example.com" << "me" << "" << "" << 1
            << "<a href=\"mailto:ich@example.com\">me</a>" << "ich@example.com" << "";
        QTest::newRow("mail has no title, no target, untrimmed text")
            << LinkKind::Mail << "a@b.de" << " me " << "T" << "_blank" << 1
            << "<a href=\"mailto:a@b.de\"> me </a>" << "a@b.de" << "";
        // The missing at sign is found before the prefix is cut, so the address comes back with
        // "mailto:" still on it. The next row passes that test, loses the prefix and is refused
        // for its text afterwards.
        QTest::newRow("mail without at is refused")
            << LinkKind::Mail << "mailto:example.com" << "me" << "" << "" << 1 << "" << "mailto:example.com" << "mail";
        QTest::newRow("mail without text is refused after mailto went")
            << LinkKind::Mail << "mailto:a@b.de" << "  " << "" << "" << 1 << "" << "a@b.de" << "text";
    }
    // The braces fill the link fields by position: kind, address, text, title, target. Markup,
    // returned address and refusals are compared separately, so a failure names the part that
    // differs.
    void link() {
        QFETCH(LinkKind, kind);
        QFETCH(QString, address);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, target);
        QFETCH(int, language);
        QFETCH(QString, markup);
        QFETCH(QString, addressAfter);
        QFETCH(QString, refusals);
        const LinkOutcome out = composeLink({kind, address, text, title, target}, language);
        QCOMPARE(out.markup, markup);
        QCOMPARE(out.address, addressAfter);
        QCOMPARE(refusalNames(out.refusals), refusals);
    }

    // The answer needs both the anchor kind and a lower-case "www" in the address. The second case
    // breaks the spelling, the third keeps the spelling and changes the kind.
    void anchorLooksExternalOnlyForAnchors() {
        QVERIFY(anchorLooksExternal({LinkKind::Anchor, QStringLiteral("www.example.com#a"), {}, {}, {}}));
        QVERIFY(!anchorLooksExternal({LinkKind::Anchor, QStringLiteral("WWW.example.com"), {}, {}, {}}));
        QVERIFY(!anchorLooksExternal({LinkKind::Web, QStringLiteral("www.example.com"), {}, {}, {}}));
    }

    // Language 0 is German. The values 1 and 2 both yield English here, so the language is not a
    // plain two-way flag.
    void linkTextsByLanguage() {
        QCOMPARE(linkText(LinkText::InvalidMail, 0), QString::fromUtf8("Bitte geben Sie eine gültige Emailadresse ein."));
        QCOMPARE(linkText(LinkText::InvalidMail, 2), QStringLiteral("Enter a valid email please."));
        QCOMPARE(linkText(LinkText::MissingAddress, 0), QString::fromUtf8("Geben Sie bitte ein Ziel für den Link an!"));
        QCOMPARE(linkText(LinkText::MissingText, 1), QStringLiteral("Enter a description pls."));
    }

    // The result is an optional: empty means that the selection suggests no kind of link.
    void classifySelection_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<std::optional<LinkKind>>("linkKind");
        // A typed empty optional is needed because the value streamed into a row must have exactly
        // the column's type, which std::nullopt does not have.
        const std::optional<LinkKind> nothing;
        QTest::newRow("nothing") << "" << nothing;
        QTest::newRow("plain words") << "Startseite" << nothing;
        QTest::newRow("www address") << "www.example.com" << std::optional(LinkKind::Web);
        QTest::newRow("http address") << "see http://example.com" << std::optional(LinkKind::Web);
        QTest::newRow("upper-case WWW is no address") << "WWW.EXAMPLE.COM" << nothing;
        QTest::newRow("mail address") << "ich@example.com" << std::optional(LinkKind::Mail);
        QTest::newRow("mailto without at") << "mailto:someone" << std::optional(LinkKind::Mail);
        // This text satisfies both tests, "http" and the at sign, so it fixes their order: mail is
        // decided first. Swapping the two would turn the result into a web link.
        QTest::newRow("at sign wins over http")
            << "http://example.com/?to=a@b.de" << std::optional(LinkKind::Mail);
    }
    void classifySelection() {
        QFETCH(QString, selected);
        QFETCH(std::optional<LinkKind>, linkKind);
        QCOMPARE(classifyLinkSelection(selected), linkKind);
    }

    // The kind travels as an int so that -1 can stand for no choice, a case in which
    // applyObjectKind is not called.
    void objectTag_data() {
        QTest::addColumn<int>("kind"); // -1: none chosen
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("border");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("tag");

        // A map of "#" alone counts as no map, so no usemap attribute is written. An empty border
        // is left out in the same way.
        QTest::newRow("only width and height")
            << -1 << "300" << "300" << "" << "#"
            << crlf + "<object width=\"300\" height=\"300\">" + crlf + "</object>" + crlf;
        // Blankness is judged after trimming, for " # " as well, and with nothing left the tag has
        // no attributes.
        QTest::newRow("blank sizes write nothing")
            << -1 << " " << "" << "  " << " # " << crlf + "<object>" + crlf + "</object>" + crlf;
        // Trimming decides only whether an attribute is written, not what is written: " 50% " is
        // not blank and keeps its spaces inside the quotes.
        QTest::newRow("values as typed")
            << -1 << " 50% " << "1" << "0" << ""
            << crlf + "<object width=\" 50% \" height=\"1\" border=\"0\">" + crlf + "</object>" + crlf;
        QTest::newRow("ActiveX defaults")
            << int(ObjectKind::ActiveX) << "300" << "300" << "" << "#"
            << crlf + "<object name=\"Mediaplayer\" classid=\"CLSID:05589FA1-C356-11CE-BF01-00AA0055595A\" width=\"300\" height=\"300\">" +
                   crlf + "<param name=\"filename\" value=\"MyVideo.mpg\">" + crlf + "</object>" + crlf;
        // Shows the full attribute order: those of the kind first, then width, height, border and
        // usemap. The hash of the map name is kept.
        QTest::newRow("data with border and image map")
            << int(ObjectKind::Data) << "300" << "200" << "1" << "#karte"
            << crlf + "<object data=\"MyFile.txt\" type=\"text/plain\" width=\"300\" height=\"200\" border=\"1\" usemap=\"#karte\">" +
                   crlf + "<param name=\"src\" value=\"MyFile.txt\">" + crlf + "</object>" + crlf;
        // The applet element repeats the width and height, so 400 and 200 must be in the fields
        // before the kind is applied.
        QTest::newRow("Java sized before the kind")
            << int(ObjectKind::Java) << "400" << "200" << "" << "#"
            << crlf + "<object codetype=\"application/java-vm\" classid=\"java:myJava.class\" width=\"400\" height=\"200\">" + crlf +
                   "<applet code=\"myJava.class\" width=\"400\" height=\"200\" alt=\"Java-Applet\">" + crlf + "</applet>" + crlf +
                   "</object>" + crlf;
        // The embed element inside carries the sizes a second time, as the applet does. The inner
        // block ends with two line breaks, which leaves an empty line before the closing object
        // tag.
        QTest::newRow("Flash block")
            << int(ObjectKind::Flash) << "640" << "480" << "" << "#"
            << crlf +
                   "<object classid=\"CLSID:D27CDB6E-AE6D-11cf-96B8-444553540000\" "
                   "codebase=\"http://download.macromedia.com/flash2/cabs/swflash.cab#version=4,0,0,0\" width=\"640\" height=\"480\">" +
                   crlf + "<param name=\"movie\" value=\"MyFlash.swf\">" + crlf +
                   "    <param name=\"quality\" value=\"high\">" + crlf +
                   "    <param name=\"scale\" value=\"exactfit\">" + crlf +
                   "    <param name=\"menu\" value=\"true\">" + crlf +
                   "    <param name=\"bgcolor\" value=\"#000000\">" + crlf +
                   "    <embed src=\"MyFlash.swf\" quality=\"high\" scale=\"exactfit\" menu=\"false\"" + crlf +
                   "           bgcolor=\"#000000\" width=\"640\" height=\"480\" swLiveConnect=\"false\"" + crlf +
                   "           type=\"application/x-shockwave-flash\"" + crlf +
                   "           pluginspage=\"http://www.macromedia.com/shockwave/download/download.cgi?P1_Prod_Version=ShockwaveFlash\">" +
                   crlf + "    </embed>" + crlf + crlf + "</object>" + crlf;
    }
    void objectTag() {
        QFETCH(int, kind);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, border);
        QFETCH(QString, map);
        QFETCH(QString, tag);
        ObjectFields f;
        // Sizes go in before the kind, which copies them into its inner element. Border and map
        // must follow it, because applying a kind can reset both; set earlier, the values of the
        // row would be lost.
        f.width = width;
        f.height = height;
        // -1 is not a value of ObjectKind, so the fields keep their defaults and no kind is
        // applied.
        if (kind >= 0) applyObjectKind(f, ObjectKind(kind));
        f.border = border;
        f.map = map;
        QCOMPARE(objectMarkup(f), tag);
    }

    // One ObjectFields goes through three kinds in a row, so each check also covers what the
    // previous kind left behind.
    void kindsRenameTheirAttributes() {
        ObjectFields f;
        applyObjectKind(f, ObjectKind::Java);
        QCOMPARE(f.nameLabel, QStringLiteral("codetype"));
        QVERIFY(!f.mapEnabled);
        applyObjectKind(f, ObjectKind::Data);
        QCOMPARE(QStringList({f.classLabel, f.codeLabel, f.nameLabel}),
                 QStringList({"data", "type", "name"}));
        QVERIFY(f.mapEnabled);
        // Both are filled while Data allows a map, so that the change to Flash has something to
        // reset: the map falls back to "#" and the border to empty.
        f.map = QStringLiteral("#m");
        f.border = QStringLiteral("2");
        applyObjectKind(f, ObjectKind::Flash);
        QCOMPARE(QStringList({f.classLabel, f.codeLabel, f.nameLabel}),
                 QStringList({"classid", "codebase", "name"}));
        QCOMPARE(f.map, QStringLiteral("#"));
        QVERIFY(f.border.isEmpty());
        QVERIFY(!f.mapEnabled);
        // The test never sets the width, so this is the default 300 of a new ObjectFields after
        // three changes of kind.
        QCOMPARE(f.width, QStringLiteral("300")); // sizes survive a change of kind
    }

    // The chosen type lands in a different field for each kind, in line with the labels: for Data
    // the code field is labelled "type", for Java the name field is labelled "codetype".
    void mimeType_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("data sets the type") << int(ObjectKind::Data) << "image/png" << "";
        QTest::newRow("Java sets the codetype") << int(ObjectKind::Java) << "" << "image/png";
        QTest::newRow("Flash ignores it") << int(ObjectKind::Flash) << "" << "";
        QTest::newRow("ActiveX ignores it") << int(ObjectKind::ActiveX) << "" << "";
        QTest::newRow("no kind ignores it") << -1 << "" << "";
    }
    void mimeType() {
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QString, name);
        // The kind is passed as an argument and not applied to the fields first, so code and name
        // start empty and show the effect of this one call.
        ObjectFields f;
        applyMimeType(f, kind, QStringLiteral("image/png"));
        QCOMPARE(f.code, code);
        QCOMPARE(f.name, name);
    }

    // A line break is put between old text and new line only when the old text lacks one: "<x>"
    // and "<x>" with CR LF give the same result. Empty text gets none in front.
    void paramLines_data() {
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("result");
        QTest::newRow("first line") << "" << "autostart" << "true" << "<param name=\"autostart\" value=\"true\">";
        QTest::newRow("on its own line") << "<x>" << "a" << "b" << "<x>" + crlf + "<param name=\"a\" value=\"b\">";
        QTest::newRow("after a closing line break, no blank line")
            << "<x>" + crlf << "a" << "b" << "<x>" + crlf + "<param name=\"a\" value=\"b\">";
        // An empty name or value is not refused; the line is written with empty quotes.
        QTest::newRow("empty fields as typed") << "" << "" << "" << "<param name=\"\" value=\"\">";
    }
    void paramLines() {
        QFETCH(QString, params);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, result);
        QCOMPARE(appendParamLine(params, name, value), result);
    }

    void lists() {
        QCOMPARE(objectKindNames(), QStringList({"Flash", "Data", "Java", "ActiveX"}));
        const QStringList mime = objectMimeTypes();
        // The size is checked first because a failed comparison leaves the function, so the
        // element accesses below do not run on a list that is too short.
        QCOMPARE(mime.size(), 53);
        QCOMPARE(mime.first(), QStringLiteral("application/acad"));
        // A position inside the list is pinned as well, so an entry inserted or removed before it
        // is noticed even if the total still fits.
        QCOMPARE(mime.at(19), QStringLiteral("application/x-shockwave-flash"));
        QCOMPARE(mime.last(), QStringLiteral("video/x-sgi-movie"));
        // A set drops duplicates, so an equal count proves that the 53 entries all differ.
        QCOMPARE(QSet<QString>(mime.begin(), mime.end()).size(), 53);
    }
};

// Runs on a core application without a GUI, so the builders under test must not come to depend on
// widgets or a display.
QTEST_GUILESS_MAIN(TestLinkObjectMarkup)
#include "tst_linkobjectmarkup.moc"
