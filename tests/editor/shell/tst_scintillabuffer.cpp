// The editor control behind the document: offsets in UTF-16 units with CR LF as two, whatever
// Scintilla counts inside.
#include "commands/core/DocTypes.h"
#include "commands/core/DoctypeCommands.h"
#include "shell/ui/ScintillaBufferUi.h"

#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Drives a ScintillaBuffer over a real QsciScintilla control and checks that offsets, selections,
// undo, bookmarks and files come out in the document's terms. Each test builds its own control and
// buffer, so no text or undo history passes from one to the next; the constant sample is all they
// share. The control is made before the buffer that is given its address, so the buffer is
// destroyed first. The slots ending in _data fill the tables from which their namesakes fetch one
// row per run.
class TestScintillaBuffer : public QObject {
    Q_OBJECT
    const QString sample = QString::fromUtf8("ä€😀x\r\nzweite Zeile ä\r\n\r\nende");

private slots:
    // A fresh setText counts as a change, so the flag starts out true. The last step sets it again
    // with no edit in between, which QsciScintilla cannot do by itself, as it only lets the state
    // be cleared.
    void textRoundTrips() {
        QsciScintilla ed;
        ScintillaBuffer buf(&ed);
        buf.setText(sample);
        QCOMPARE(buf.text(), sample);
        QVERIFY(buf.isModified());
        buf.setModified(false);
        QVERIFY(!buf.isModified());
        buf.setModified(true);
        QVERIFY(buf.isModified());
    }

    void selectionLandsOnCharacters_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("selected");
        QTest::newRow("umlaut") << 0 << 1 << QString::fromUtf8("ä");
        QTest::newRow("euro") << 1 << 1 << QString::fromUtf8("€");
        QTest::newRow("surrogate pair") << 2 << 2 << QString::fromUtf8("😀");
        QTest::newRow("across line break") << 4 << 4 << QString::fromUtf8("x\r\nz");
        // A length that runs over is cut at the end of the text: 23 + 99 would be 122, the text
        // ends at 29, so six units are selected.
        QTest::newRow("past the end") << 23 << 99 << QString::fromUtf8("\r\nende");
    }
    void selectionLandsOnCharacters() {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, selected);
        QsciScintilla ed;
        ScintillaBuffer buf(&ed);
        buf.setText(sample);
        buf.select(start, length);
        QCOMPARE(buf.selStart(), start);
        QCOMPARE(buf.selText(), selected);
        // The length reported is that of the real selection, not the one asked for: 6 rather than
        // 99 in the last row.
        QCOMPARE(buf.selLength(), int(selected.size()));
    }

    // Everything inside a transaction, nested ones included, is taken back by one Undo; a
    // transaction that changed nothing neither marks the document nor costs an Undo.
    void transactionIsOneUndoStep() {
        QsciScintilla ed;
        ScintillaBuffer buf(&ed);
        buf.setText(QStringLiteral("<p>eins</p>"));
        // The loaded page becomes the starting point: an empty undo history and a cleared flag.
        // Only an undo that comes back exactly here makes isModified false again further down.
        buf.resetUndo();
        buf.setModified(false);
        {
            EditTransaction outer(buf);
            buf.select(3, 4);
            buf.replaceSelection(QStringLiteral("zwei"));
            {
                // The inner transaction ends while the outer one is still open and must not close
                // its undo step. If it did, the x put in afterwards would be a step of its own,
                // and one undo would stop at the document type followed by <p>zwei</p>.
                EditTransaction inner(buf);
                buf.setText(QStringLiteral("<!DOCTYPE html>\r\n") + buf.text());
            }
            buf.select(0, 0);
            buf.replaceSelection(QStringLiteral("x"));
        }
        QCOMPARE(buf.text(), QStringLiteral("x<!DOCTYPE html>\r\n<p>zwei</p>"));
        buf.undo();
        QCOMPARE(buf.text(), QStringLiteral("<p>eins</p>"));
        QVERIFY(!buf.isModified());

        // One ordinary edit gives the next undo something to take back. Were the empty transaction
        // an undo step, that undo would use it up and leave <p>drei</p> standing.
        buf.select(3, 4);
        buf.replaceSelection(QStringLiteral("drei"));
        buf.setModified(false);
        { EditTransaction nothing(buf); }
        QVERIFY(!buf.isModified());
        buf.undo();
        QCOMPARE(buf.text(), QStringLiteral("<p>eins</p>"));
    }

    // The document type is changed where it stands in the control, after characters that take
    // several bytes there: the text comes out as the command writes it, the caret keeps to its
    // character, and one Undo gives the page back unmodified.
    void documentTypeIsEditedInPlace_data() {
        // Both pages have an umlaut and an emoji ahead of the caret's tag, so byte positions and
        // UTF-16 offsets differ there. In the first, ü and ß take one byte more in UTF-8 than they
        // have units and the emoji two more, which puts <body> four further on in bytes.
        const QString meta = compatibilityMetaTag();
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caretAt");
        QTest::addColumn<QString>("expected");
        // The blank line before the old document type and the line break after </html> are gone
        // from the result, while the break that followed <head> stays behind the inserted meta tag
        // as an empty line.
        QTest::newRow("html 4 to html 5")
            << QString::fromUtf8("\r\n%1\r\n<html>\r\n<head>\r\n<title>Grüße 😀</title>\r\n</head>\r\n"
                                 "<body>€</body>\r\n</html>\r\n")
                   .arg(doctypeText(2))
            << 2 << 21 << QStringLiteral("<body>")
            << QString::fromUtf8("<!DOCTYPE html>\r\n<html>\r\n<HEAD>\r\n%1\r\n\r\n<title>Grüße 😀</title>\r\n"
                                 "</head>\r\n<body>€</body>\r\n</html>")
                   .arg(meta);
        // The new document type moves ahead of the comment. The old one and the meta tag are taken
        // out without their line breaks, so an empty line is left in each place.
        QTest::newRow("xhtml to html 4 after a comment")
            << QString::fromUtf8("<!-- ü😀 -->\r\n%1\r\n%2\r\n<head>\r\n%3\r\n</head>\r\n</html>\r\n")
                   .arg(doctypeText(12), xhtmlRootTag(), meta)
            << 0 << 2 << QStringLiteral("</head>")
            << QString::fromUtf8("%1\r\n<!-- ü😀 -->\r\n\r\n<html>\r\n<head>\r\n\r\n</head>\r\n</html>")
                   .arg(doctypeText(2));
    }
    void documentTypeIsEditedInPlace() {
        QFETCH(QString, page);
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, caretAt);
        QFETCH(QString, expected);
        QsciScintilla ed;
        ScintillaBuffer buf(&ed);
        buf.setText(page);
        buf.resetUndo();
        buf.setModified(false);
        // The caret is set by searching for its tag, and the same search in the expected text
        // tells where it must end up, since the text before it changes length. The tag therefore
        // has to occur first at the intended place in both texts.
        buf.setSelStart(int(page.indexOf(caretAt)));
        applyDocumentType(buf, kind, code);
        QCOMPARE(buf.text(), expected);
        QCOMPARE(buf.selStart(), int(expected.indexOf(caretAt)));
        QVERIFY(buf.isModified());
        buf.undo();
        QCOMPARE(buf.text(), page);
        QVERIFY(!buf.isModified());
    }

    // Two views of one document: the text, its undo history, the modified flag, the file
    // format and the bookmarks are the document's; the selection and the look are each view's.
    void twoViewsShareOneDocument() {
        // Bookmark arguments are number, line and column. All of the document's state is set
        // through the first view before the second one shows the document, so whatever the second
        // reports was taken from the document itself.
        QsciScintilla edA, edB;
        ScintillaBuffer a(&edA), b(&edB);
        a.setText(QStringLiteral("<p>eins</p>\r\nzwei"));
        a.resetUndo();
        a.setModified(false);
        a.setFileFormat({TextEncoding::Utf8, LineEnds::Lf});
        a.setBookmark(3, 2, 2);
        // Until showDocument is called the second view has an empty document of its own.
        QVERIFY(b.text().isEmpty());
        b.showDocument(a.document());
        QCOMPARE(b.text(), QStringLiteral("<p>eins</p>\r\nzwei"));
        QVERIFY(!b.isModified());
        QCOMPARE(b.fileFormat(), (FileFormat{TextEncoding::Utf8, LineEnds::Lf}));
        int line = 0, column = 0;
        QVERIFY(b.bookmark(3, line, column));
        QCOMPARE(line, 2);
        QCOMPARE(column, 2);

        // The views hold different selections at the same time: replacing the second's three units
        // at the start leaves its caret at 3. The undo then goes through the first view, though
        // the edit was made in the second, because the history is shared.
        a.select(3, 4);
        b.select(0, 3);
        b.replaceSelection(QStringLiteral("<b>"));
        QCOMPARE(a.text(), QStringLiteral("<b>eins</p>\r\nzwei"));
        QVERIFY(a.isModified());
        QCOMPARE(b.selStart(), 3);
        a.undo();
        QCOMPARE(b.text(), QStringLiteral("<p>eins</p>\r\nzwei"));

        a.setWordWrap(true);
        QVERIFY(!b.wordWrap());
        a.setHighlighter(Highlighter::Css);
        QCOMPARE(b.highlighter(), Highlighter::Html);
    }

    // One view showing one document after another, as the window's tabs do: each keeps its
    // text, undo history, modified flag, file format, bookmarks and the state of a checked save.
    void oneViewShowsDocumentsInTurn() {
        // Held by pointers so that the view can be destroyed before the control at a chosen point
        // of the test.
        auto ed = std::make_unique<QsciScintilla>();
        auto view = std::make_unique<ScintillaBuffer>(ed.get());
        view->setText(QStringLiteral("<p>eins</p>"));
        view->resetUndo();
        view->setModified(false);
        view->setFileFormat({TextEncoding::Utf16LE, LineEnds::Cr});
        view->setBookmark(2, 1, 4);
        view->setUndecodedSave(EditorDocument::UndecodedSave::KeepOriginal);
        view->select(3, 4);
        view->replaceSelection(QStringLiteral("zwei"));
        // This shared pointer keeps the first document alive while the view shows others.
        std::shared_ptr<ScintillaDocument> first = view->document();

        view->showDocument(std::make_shared<ScintillaDocument>());
        QVERIFY(view->text().isEmpty());
        QVERIFY(!view->isModified());
        QCOMPARE(view->fileFormat(), FileFormat{});
        QCOMPARE(view->undecodedSave(), EditorDocument::UndecodedSave::NotAsked);
        int line = 0, column = 0;
        QVERIFY(!view->bookmark(2, line, column));
        view->setText(QStringLiteral("drei \u00e4\r\nvier"));
        // On a new document setText is itself an undoable edit, so one undo empties the text
        // again.
        view->undo();
        QVERIFY(view->text().isEmpty());
        view->setText(QStringLiteral("f\u00fcnf\r\nsechs"));
        QCOMPARE(view->offsetOf(2, 3), 8); // the UTF-16 index of the new document
        const std::shared_ptr<ScintillaDocument> second = view->document();

        view->showDocument(first);
        QCOMPARE(view->text(), QStringLiteral("<p>zwei</p>"));
        QVERIFY(view->isModified());
        QCOMPARE(view->fileFormat(), (FileFormat{TextEncoding::Utf16LE, LineEnds::Cr}));
        QCOMPARE(view->undecodedSave(), EditorDocument::UndecodedSave::KeepOriginal);
        QVERIFY(view->bookmark(2, line, column));
        QCOMPARE(line, 1);
        QCOMPARE(column, 4);
        // The edit made before the switch is still in the first document's history, and undoing it
        // leads back to the state marked unmodified.
        view->undo();
        QCOMPARE(view->text(), QStringLiteral("<p>eins</p>"));
        QVERIFY(!view->isModified());

        view->showDocument(second);
        QCOMPARE(view->text(), QStringLiteral("f\u00fcnf\r\nsechs"));
        // Every hold let go while the control lives, the control last: nothing is freed twice.
        first.reset();
        view->releaseDocument();
        view.reset();
        ed.reset();
    }

    // The inserted text has 8 units, so the caret goes from 2 to 2 + 8 = 10. Columns count from 1,
    // which makes that column 11.
    void replaceSelectionPutsCaretAfter() {
        QsciScintilla ed;
        ScintillaBuffer buf(&ed);
        buf.setText(sample);
        buf.select(2, 2); // the emoji
        buf.replaceSelection(QStringLiteral("<b>ö</b>"));
        QCOMPARE(buf.text(), QString(sample).replace(2, 2, QStringLiteral("<b>ö</b>")));
        QCOMPARE(buf.selStart(), 10);
        QCOMPARE(buf.selLength(), 0);
        QCOMPARE(buf.caretLine(), 1);
        QCOMPARE(buf.caretColumn(), 11);
    }

    void lineAndColumn() {
        QsciScintilla ed;
        ScintillaBuffer buf(&ed);
        buf.setText(sample);
        int l = 0, c = 0;
        buf.lineColumnOf(21, l, c); // the "ä" at the end of line 2
        QCOMPARE(l, 2);
        QCOMPARE(c, 15);
        QCOMPARE(buf.offsetOf(2, 15), 21);
        QCOMPARE(buf.offsetOf(4, 1), 25);
        buf.setCaret(2, 15);
        QCOMPARE(buf.selStart(), 21);
        QCOMPARE(buf.caretColumn(), 15);
        QCOMPARE(buf.lineCount(), 4);
    }

    // Offsets are found from where their line starts; an edit on an earlier line moves them all.
    void offsetsFollowAnEditOnAnEarlierLine() {
        QsciScintilla ed;
        ScintillaBuffer buf(&ed);
        buf.setText(sample);
        buf.select(0, 0);
        buf.replaceSelection(QString::fromUtf8("😀\r\n😀"));
        const QString text = buf.text();
        QCOMPARE(text, QString::fromUtf8("😀\r\n😀") + sample);
        const int umlaut = int(text.lastIndexOf(QString::fromUtf8("ä")));
        int l = 0, c = 0;
        buf.lineColumnOf(umlaut, l, c);
        QCOMPARE(l, 3);
        QCOMPARE(c, 14);
        QCOMPARE(buf.offsetOf(3, 14), umlaut);
        buf.select(umlaut, 1);
        QCOMPARE(buf.selStart(), umlaut);
        QCOMPARE(buf.selText(), QString::fromUtf8("ä"));
        // Starts on the last character and asks for five, so the selection is cut to the one that
        // is left.
        buf.select(int(text.size()) - 1, 5);
        QCOMPARE(buf.selText(), QStringLiteral("e"));
    }

    void bookmarksFollowTheirLine() {
        QsciScintilla ed;
        ScintillaBuffer buf(&ed);
        buf.setText(sample);
        buf.setBookmark(3, 2, 4);
        int l = 0, c = 0;
        QVERIFY(buf.bookmark(3, l, c));
        QCOMPARE(l, 2);
        QCOMPARE(c, 4);
        buf.setSelStart(0);
        // The inserted line break pushes the marked line from 2 to 3, and the bookmark has to move
        // with it.
        buf.replaceSelection(QStringLiteral("neu\r\n"));
        QVERIFY(buf.bookmark(3, l, c));
        QCOMPARE(l, 3);
        buf.clearAllBookmarks();
        QVERIFY(!buf.bookmark(3, l, c));
    }

    void loadKeepsBytes() {
        QTemporaryDir dir;
        const QString in = dir.filePath("a.html"), out = dir.filePath("b.html");
        const QByteArray bytes = QString::fromUtf8("<p>grüß 😀</p>\n<p>x</p>\n").toUtf8();
        QFile f(in);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing writes out what QFile still buffers, so the load below finds the whole file.
        f.close();
        QsciScintilla ed;
        ScintillaBuffer buf(&ed);
        QVERIFY(buf.loadLines(in));
        // The file has bare LF line ends, yet the text shows CR LF. The buffer has to remember the
        // file's own form, as saving must give back the same bytes.
        QCOMPARE(buf.text(), QString::fromUtf8("<p>grüß 😀</p>\r\n<p>x</p>\r\n"));
        QVERIFY(buf.saveLines(out));
        QFile g(out);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), bytes);
    }

    void shortLinesNeedNoHorizontalScrollBar() {
        QsciScintilla ed;
        ScintillaBuffer buf(&ed);
        ed.resize(500, 300);
        // A scroll bar counts as visible only when the widget around it is shown, so without this
        // the first check would prove nothing and the second would fail.
        ed.show();
        buf.setText(QStringLiteral("<p>short</p>"));
        // The control gets a moment of the event loop to update its scroll bars after the text
        // changes.
        QTest::qWait(50);
        QVERIFY(!ed.horizontalScrollBar()->isVisible());
        // 400 characters in a control 500 pixels wide would leave little more than one pixel for
        // each, so this line cannot fit.
        buf.setText(QString(400, u'x'));
        QTest::qWait(50);
        QVERIFY(ed.horizontalScrollBar()->isVisible());
    }

    // A stray NUL byte (pasted binary, a damaged upload) is text like any other: the whole
    // document reads, selects, replaces and saves past it.
    void aNulByteDoesNotEndTheDocument() {
        QTemporaryDir dir;
        const QString in = dir.filePath("nul.html"), out = dir.filePath("out.html");
        // The length is given because a plain C string would end at the NUL: 12 bytes for the
        // first line with its CR LF and 13 for the second make 25.
        const QByteArray bytes("<p>a\0b</p>\r\n<p>tail</p>\r\n", 25);
        QFile f(in);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QsciScintilla ed;
        ScintillaBuffer buf(&ed);
        QVERIFY(buf.loadLines(in));
        QCOMPARE(buf.text(), QString::fromLatin1(bytes));
        // The NUL lies in the middle of the selection, so text cut off there would come back as a
        // alone. The replacement is three units long as well, which puts the caret at 3 + 3 = 6.
        buf.select(3, 3);
        QCOMPARE(buf.selText(), QString::fromLatin1("a\0b", 3));
        buf.replaceSelection(QString::fromLatin1("A\0B", 3));
        QCOMPARE(buf.selStart(), 6);
        QCOMPARE(buf.text(), QString::fromLatin1("<p>A\0B</p>\r\n<p>tail</p>\r\n", 25));
        QVERIFY(buf.saveLines(out));
        QFile g(out);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), QByteArray("<p>A\0B</p>\r\n<p>tail</p>\r\n", 25));
    }
};

// The control is a widget and needs a running QApplication, which this main function creates
// before the tests start.
QTEST_MAIN(TestScintillaBuffer)
#include "tst_scintillabuffer.moc"
