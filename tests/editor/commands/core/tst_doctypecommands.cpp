// Reading, removing and replacing the document type, and inserting character references.
#include "commands/core/DocTypes.h"
#include "commands/core/DoctypeCommands.h"
#include "commands/core/SpecialCharacters.h"
#include "shell/core/BufferRoutines.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedPrompts.h"

#include <QTest>

namespace {
// The tag that the HTML 5 rows expect behind the opening head tag, and that the HTML 4 row expects
// to disappear. Kept in one place so that input and expected text can't drift apart.
const QString M = QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">");
// The root element of an XHTML page. Changing to XHTML has to turn a plain html tag into this
// text, and leaving XHTML has to turn it back.
const QString X = QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">");
QString crlf(const QStringList& l) {
    return l.join(QStringLiteral("\r\n"));
}
} // namespace

class TestDoctypeCommands : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and data row, so the German test can switch the language
    // without switching it back.
    void init() { setUiLanguage(1); }

    // The declaration is found in either case and behind other text, and comes back in the
    // document's own spelling without what stands before it. One that lacks its closing bracket
    // counts as none and gives an empty string.
    void getDoctype_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("html 5") << "<!DOCTYPE html>\r\n<html>"
                                << "<!DOCTYPE html>";
        QTest::newRow("lower case, not at the start") << "  x <!doctype html public \"a\">\r\n<html>"
                                                      << "<!doctype html public \"a\">";
        QTest::newRow("none") << "<html><head></head></html>"
                              << "";
        QTest::newRow("not closed") << "<!DOCTYPE html"
                                    << "";
    }
    void getDoctype() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        MemoryBuffer doc(text);
        QCOMPARE(doctypeDeclaration(doc, text), expected);
    }

    // Removing a declaration also trims blanks and line ends from both ends of the document.
    // Trimming depends on a declaration having been found: the untouched rows keep their outer
    // blanks, and their buffer must not be marked as modified.
    void removeDoctype_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("modified");
        QTest::newRow("removed and trimmed") << "\r\n  <!doctype html>\r\n<html>\r\n</html>\r\n\r\n"
                                             << "<html>\r\n</html>" << true;
        QTest::newRow("none: untouched") << "  <html></html>\r\n"
                                         << "  <html></html>\r\n"
                                         << false;
        QTest::newRow("not closed: untouched") << " <!DOCTYPE html "
                                               << " <!DOCTYPE html " << false;
    }
    void removeDoctype() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, modified);
        // The call that follows needs its leading colons, because the test method has the same
        // name and would hide the free function inside this class.
        MemoryBuffer doc(text);
        ::removeDoctype(doc);
        QCOMPARE(doc.text(), expected);
        QCOMPARE(doc.isModified(), modified);
    }

    void applyDocumentType_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("documentKind");
        QTest::addColumn<int>("doctypeCode");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("asksForCheck");

        const QString xhtmlPage = crlf(
            {doctypeText(12), X, "<head>", "<title>t</title>", "</head>", "<body></body>", "</html>", ""});
        // The page ends with a line break and the expected text does not, because taking out the
        // old declaration trims the document. The head tag is rewritten as HEAD, with the meta tag
        // and an empty line behind it.
        QTest::newRow("xhtml strict to html 5")
            << xhtmlPage << 2 << 21
            << crlf({"<!DOCTYPE html>", "<html>", "<HEAD>", M, "", "<title>t</title>", "</head>",
                     "<body></body>", "</html>"})
            << false;
        // The insertion does not look for an existing tag, so a second change to HTML 5 leaves two
        // of them.
        QTest::newRow("html 5 again adds the meta tag again")
            << crlf({"<!DOCTYPE html>", "<html>", "<HEAD>", M, "", "<title>t</title>", "</head>"}) << 2 << 23
            << crlf({"<!DOCTYPE html>", "<html>", "<HEAD>", M, "", M, "", "<title>t</title>", "</head>"})
            << false;
        // Nothing is removed here, so nothing is trimmed: the two leading blanks stay in front of
        // the new root element and the final line break is kept. This is the one row that changes
        // to XHTML, and the one that expects the request for a code check.
        QTest::newRow("xhtml transitional, no declaration before")
            << crlf({"  <html>", "<head></head>", "</html>", ""}) << 1 << 11
            << crlf({doctypeText(11), "  " + X, "<head></head>", "</html>", ""}) << true;
        // Just the tag itself is taken out. Its line break stays, which leaves the empty line
        // between the head tags.
        QTest::newRow("html 4 strict drops the meta tag")
            << crlf({doctypeText(1), "<html>", "<head>", M, "</head>", "</html>"}) << 0 << 2
            << crlf({"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                     "\"http://www.w3.org/TR/html4/strict.dtd\">",
                     "<html>", "<head>", "", "</head>", "</html>"})
            << false;
        // The root tag is written in capitals while the namespace address gets its usual spelling
        // back, so the tag has to be recognised in either case. toUpper returns a new string,
        // which leaves the shared constant unchanged for the other rows.
        QTest::newRow("html 4 from xhtml root")
            << crlf({doctypeText(13),
                     X.toUpper().replace(QStringLiteral("HTTP://WWW.W3.ORG/1999/XHTML"),
                                         QString::fromLatin1(XhtmlNamespace)),
                     "</html>"})
            << 0 << 3 << crlf({doctypeText(3), "<html>", "</html>"}) << false;
        // Just a head tag without attributes is a place for the meta tag. The declaration is still
        // added.
        QTest::newRow("head with attributes is left alone")
            << crlf({"<html>", "<head lang=\"de\">", "</html>"}) << 2 << 22
            << crlf({"<!DOCTYPE html>", "<html>", "<head lang=\"de\">", "</html>"}) << false;
    }
    void applyDocumentType() {
        QFETCH(QString, text);
        QFETCH(int, documentKind);
        QFETCH(int, doctypeCode);
        QFETCH(QString, expected);
        QFETCH(bool, asksForCheck);
        ScriptedPrompts p;
        MemoryBuffer doc(text);
        ::applyDocumentType(doc, documentKind, doctypeCode);
        QCOMPARE(doc.text(), expected);
        // Comparing the whole list also catches a message that should not have appeared, since the
        // other rows expect an empty one.
        QCOMPARE(p.messages(), asksForCheck
                                   ? QStringList{QStringLiteral("Run code check (HTML menu) please.")}
                                   : QStringList{});
        // The old declaration going and the new one coming are one step of the undo.
        doc.undo();
        QCOMPARE(doc.text(), text);
    }

    void codeCheckRequestInGerman() {
        ScriptedPrompts p;
        setUiLanguage(0);
        MemoryBuffer doc(QStringLiteral("<html></html>"));
        ::applyDocumentType(doc, 1, 12);
        QCOMPARE(p.messages(),
                 QStringList{QString::fromUtf8("Bitte führen Sie eine Codeprüfung (HTML-Menü) durch.")});
        QCOMPARE(p.asked.first().kind, MsgKind::Information);
    }

    void keyCodeReference_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expected");
        QTest::newRow("c cedilla") << QString::fromUtf8("ç") << "&#231;";
        QTest::newRow("first of several") << "AB"
                                          << "&#65;";
        QTest::newRow("euro") << QString::fromUtf8("€") << "&#8364;";
        // This character takes two UTF-16 units, D83D and DE00, which have to be joined: 65536 +
        // 61 * 1024 + 512 = 128512. Reading just the first unit would give 55357.
        QTest::newRow("outside the BMP") << QString::fromUtf8("😀x") << "&#128512;";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void keyCodeReference() {
        QFETCH(QString, selected);
        QFETCH(QString, expected);
        QCOMPARE(::keyCodeReference(selected), expected);
    }

    void referenceGoesBeforeTheSelection() {
        MemoryBuffer doc(QStringLiteral("abcd"));
        doc.select(1, 2);
        // The selected text is kept and the reference goes in front of it. "&uuml;" has six
        // characters, so the selection start moves from 1 to 7. The second half of the test shows
        // that an empty reference leaves both the text and the modified flag alone.
        insertReferenceAtSelection(doc, QStringLiteral("&uuml;"));
        QCOMPARE(doc.text(), QStringLiteral("a&uuml;bcd"));
        QCOMPARE(doc.selStart(), 7);
        MemoryBuffer untouched(QStringLiteral("abcd"));
        untouched.select(1, 2);
        insertReferenceAtSelection(untouched, QString());
        QCOMPARE(untouched.text(), QStringLiteral("abcd"));
        QVERIFY(!untouched.isModified());
    }

    void twentyFourButtonsInOrder() {
        const auto& list = specialCharacters();
        // Fixes the number of entries and samples the order at the start, the end and two places
        // between. Positions count from 0, so at(15) is the sixteenth entry, and inserting one
        // before it makes this test fail.
        QCOMPARE(list.size(), 24);
        QCOMPARE(list.first().reference, QStringLiteral("&Auml;"));
        QCOMPARE(list.at(15).reference, QStringLiteral("&Agrave;"));
        QCOMPARE(list.at(22).reference, QStringLiteral("&empty;"));
        QCOMPARE(list.last().caption, QStringLiteral("Space"));
        QCOMPARE(list.last().reference, QStringLiteral("&nbsp;"));
    }
};

// The buffers and prompts used here live in memory and need no widgets, so this variant sets up a
// plain QCoreApplication and the tests run without a display.
QTEST_GUILESS_MAIN(TestDoctypeCommands)
#include "tst_doctypecommands.moc"
