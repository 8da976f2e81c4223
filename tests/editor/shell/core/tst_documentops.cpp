// Save's rewrites of the text, the backup copy and the bytes of the encoding saves.
#include "shell/core/DocumentOps.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Highlighter)
Q_DECLARE_METATYPE(LineEnds)

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestDocumentOps : public QObject {
    Q_OBJECT

private slots:
    void init() { setUiLanguage(1); }

    void declaresUtf8_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("meta charset, upper case")
            << "<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">" << true;
        QTest::newRow("html5 charset") << "<META CHARSET=utf-8>" << true;
        QTest::newRow("xml declaration") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << true;
        QTest::newRow("unquoted encoding") << "encoding=Utf-8" << true;
        QTest::newRow("quoted charset is not recognised") << "<meta charset=\"utf-8\">" << false;
        QTest::newRow("latin1") << "charset=ISO-8859-1" << false;
        QTest::newRow("utf-16 is not utf-8") << "charset=utf-16" << false;
    }
    void declaresUtf8() {
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        QCOMPARE(::declaresUtf8(text), utf8);
    }

    void updateGeneratorMeta_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Where the check leaves the caret: behind a replaced tag, else nowhere (-1).
        QTest::addColumn<int>("behindTag");
        const QString tag = QString::fromLatin1(GeneratorTag);
        const int n = int(tag.size());
        QTest::newRow("quoted tag replaced")
            << "<head>\r\n<META NAME=\"Generator\" content=\"Penwick\">\r\n</head>"
            << "<head>\r\n" + tag + "\r\n</head>" << 8 + n;
        QTest::newRow("unquoted tag replaced") << "<head><meta name=generator content=x></head>"
                                               << "<head>" + tag + "</head>" << 6 + n;
        QTest::newRow("only the first of two")
            << "<meta name=\"generator\" content=\"a\"><meta name=\"generator\" content=\"b\">"
            << tag + "<meta name=\"generator\" content=\"b\">" << n;
        QTest::newRow("none: inserted before the head end")
            << "<head>\r\n<title>t</title>\r\n</HEAD>\r\n<body></head>"
            << "<head>\r\n<title>t</title>\r\n" + tag + "\r\n</head>\r\n<body></head>" << -1;
        QTest::newRow("single quotes not recognised: a second tag")
            << "<meta name='generator' content='x'></head>"
            << "<meta name='generator' content='x'>" + tag + "\r\n</head>" << -1;
        QTest::newRow("no head end: unchanged") << "<p>no head</p>"
                                                << "<p>no head</p>" << -1;
        QTest::newRow("tag never closed: unchanged") << "<meta name=\"generator\" content="
                                                     << "<meta name=\"generator\" content=" << -1;
        QTest::newRow("umlauts before keep positions")
            << QString::fromUtf8("<title>Ärger 😀</title><meta name=\"generator\" content=\"x\">")
            << QString::fromUtf8("<title>Ärger 😀</title>") + tag << 23 + n;
    }
    void updateGeneratorMeta() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        MemoryBuffer buf(before);
        ::updateGeneratorMeta(buf);
        QCOMPARE(buf.text(), after);
    }
    // The check puts the tag into its text before the editor gets it: the same text, and the
    // caret goes behind a replaced tag.
    void putGeneratorMeta_data() { updateGeneratorMeta_data(); }
    void putGeneratorMeta() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, behindTag);
        QString text = before;
        QCOMPARE(::putGeneratorMeta(text), qsizetype(behindTag));
        QCOMPARE(text, after);
    }

    // Save puts the tag in place: the caret keeps to its text, and a page whose tag is right
    // or that has no head gets no edit (no undo step, not modified).
    void updateGeneratorMetaKeepsTheCaret_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("caretAfter");
        QTest::addColumn<bool>("edited");
        const QString tag = QString::fromLatin1(GeneratorTag);
        const QString body = QStringLiteral("\r\n<body>text</body>");
        QTest::newRow("tag already right") << "<head>" + tag + "</head>" + body << 40 << 40 << false;
        QTest::newRow("no head end") << QStringLiteral("p { color: red }\r\nb {}") << 20 << 20 << false;
        QTest::newRow("tag replaced, caret behind")
            << "<head><meta name=generator content=x></head>" + body << 60
            << 60 + int(tag.size()) - int(qstrlen("<meta name=generator content=x>"))
            << true;
        QTest::newRow("tag inserted, caret behind") << "<head></head>" + body << 20 << 20 + int(tag.size()) + 2
                                                    << true;
        QTest::newRow("tag inserted, caret before") << "<head></head>" + body << 2 << 2 << true;
    }
    void updateGeneratorMetaKeepsTheCaret() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(int, caretAfter);
        QFETCH(bool, edited);
        MemoryBuffer buf(before);
        buf.setModified(false);
        buf.setSelStart(caret);
        ::updateGeneratorMeta(buf);
        QCOMPARE(buf.selStart(), caretAfter);
        QCOMPARE(buf.isModified(), edited);
        QCOMPARE(buf.text() == before, !edited);
    }

    void removeContentEditable() {
        const QString text = QStringLiteral("<body contenteditable=\"true\"><p ContentEditable=\"TRUE\">"
                                            "<i contenteditable=\"false\">");
        QCOMPARE(::removeContentEditable(text, false),
                 QStringLiteral("<body ><p ><i contenteditable=\"false\">"));
        QCOMPARE(::removeContentEditable(text, true),
                 QStringLiteral("<body ><p ContentEditable=\"TRUE\"><i contenteditable=\"false\">"));
    }

    void highlighterForPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Highlighter>("highlighter");
        QTest::newRow("css, upper case") << "/site/Site.CSS" << Highlighter::Css;
        QTest::newRow("php") << "page.PHP" << Highlighter::Php;
        QTest::newRow("javascript") << "/a/app.js" << Highlighter::JavaScript;
        QTest::newRow("xml") << "feed.Xml" << Highlighter::Xml;
        QTest::newRow("html") << "index.html" << Highlighter::Html;
        QTest::newRow("no extension") << "/docs/readme" << Highlighter::Html;
        QTest::newRow("dot in the folder only") << "/styles.css/readme" << Highlighter::Html;
        QTest::newRow("last extension counts") << "/a/x.css.txt" << Highlighter::Html;
    }
    void highlighterForPath() {
        QFETCH(QString, path);
        QFETCH(Highlighter, highlighter);
        QCOMPARE(::highlighterForPath(path), highlighter);
    }

    void backupPathFor_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("backup");
        QTest::newRow("html") << "/w/index.html"
                              << "/w/index.BAK";
        QTest::newRow("htm shares it") << "/w/index.htm"
                                       << "/w/index.BAK";
        QTest::newRow("no extension") << "/w/readme"
                                      << "/w/readme.BAK";
        QTest::newRow("dot in the folder") << "/w.d/readme"
                                           << "/w.d/readme.BAK";
        QTest::newRow("only the last extension") << "/w/site.tar.gz"
                                                 << "/w/site.tar.BAK";
    }
    void backupPathFor() {
        QFETCH(QString, path);
        QFETCH(QString, backup);
        QCOMPARE(::backupPathFor(path), backup);
    }

    void backupIsMadeOnceAndNeverOverwritten() {
        QTemporaryDir dir;
        const QString html = dir.filePath(QStringLiteral("index.html"));
        const QString htm = dir.filePath(QStringLiteral("index.htm"));
        const QString bak = dir.filePath(QStringLiteral("index.BAK"));
        writeAll(html, "first");
        writeAll(htm, "other page");

        QCOMPARE(makeBackupCopy(html), BackupResult::Created);
        QCOMPARE(readAll(bak), QByteArray("first"));

        writeAll(html, "second");
        QCOMPARE(makeBackupCopy(html), BackupResult::AlreadyThere);
        QCOMPARE(makeBackupCopy(htm), BackupResult::AlreadyThere);
        QCOMPARE(readAll(bak), QByteArray("first"));

        // Opening the backup itself must not copy it onto itself.
        QCOMPARE(makeBackupCopy(bak), BackupResult::AlreadyThere);
        QCOMPARE(readAll(bak), QByteArray("first"));
    }

    void backupThroughDanglingLinkIsRefused() {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.html"));
        const QString victim = dir.filePath(QStringLiteral("elsewhere.txt"));
        writeAll(page, "page");
        QVERIFY(QFile::link(victim, dir.filePath(QStringLiteral("page.BAK"))));
        QCOMPARE(makeBackupCopy(page), BackupResult::AlreadyThere);
        QVERIFY(!QFile::exists(victim));
    }

    void backupSkippedOrFailed() {
        QCOMPARE(makeBackupCopy(QString()), BackupResult::Skipped);
        QCOMPARE(makeBackupCopy(QStringLiteral("untitled")), BackupResult::Skipped);
        QTemporaryDir dir;
        // A source that cannot be copied (a folder) fails and leaves no backup behind.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("site.d")));
        QCOMPARE(makeBackupCopy(dir.filePath(QStringLiteral("site.d"))), BackupResult::Failed);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("site.BAK"))));
    }

    void saveAsPlainTextWritesAnsiLines() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        MemoryBuffer buf(QString::fromUtf8("grüß\r\n€\r\n"));
        buf.setModified(true);
        QVERIFY(saveAsPlainText(buf, path));
        // The last line is the empty one after the final break; every line ends in CR LF.
        QCOMPARE(readAll(path), QByteArray("gr\xFC\xDF\r\n\x80\r\n\r\n"));
        QVERIFY(buf.isModified());
        QCOMPARE(buf.text(), QString::fromUtf8("grüß\r\n€\r\n"));
    }

    void saveWithEncoding_data() {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<LineEnds>("lineEnds");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("questions");
        QTest::newRow("utf-8 with mark")
            << "UTF-8" << LineEnds::CrLf << QByteArray("\xEF\xBB\xBF\xC3\xA4\r\n\xE2\x82\xAC\xF0\x9F\x98\x80")
            << 0;
        // The emoji has no place in the code page: "?" only after the user said yes.
        QTest::newRow("ascii is the ansi code page")
            << "ASCII" << LineEnds::CrLf << QByteArray("\xE4\r\n\x80?") << 1;
        QTest::newRow("lf page keeps lf")
            << "UTF-8" << LineEnds::Lf << QByteArray("\xEF\xBB\xBF\xC3\xA4\n\xE2\x82\xAC\xF0\x9F\x98\x80")
            << 0;
    }
    void saveWithEncoding() {
        QFETCH(QString, encoding);
        QFETCH(LineEnds, lineEnds);
        QFETCH(QByteArray, bytes);
        QFETCH(int, questions);
        ScriptedPrompts p;
        p.messageAnswers.enqueue(MsgAnswer::Yes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.html"));
        MemoryBuffer buf(QString::fromUtf8("ä\r\n€😀"));
        buf.setFileFormat({TextEncoding::Ansi, lineEnds});
        buf.setModified(true);
        QVERIFY(::saveWithEncoding(buf, path, encoding));
        QCOMPARE(readAll(path), bytes);
        QVERIFY(!buf.isModified());
        QCOMPARE(p.asked.size(), questions);
    }

    void saveWithEncodingDeclinedWritesNothing() {
        ScriptedPrompts p;
        p.messageAnswers.enqueue(MsgAnswer::No);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.html"));
        MemoryBuffer buf(QString::fromUtf8("ä\r\n€😀"));
        buf.setModified(true);
        QVERIFY(!::saveWithEncoding(buf, path, QStringLiteral("ASCII")));
        QVERIFY(!QFile::exists(path));
        QVERIFY(buf.isModified());
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked.first().buttons, MsgButtons::YesNo);
        QVERIFY(p.asked.first().text.contains(QString::fromUtf8("„😀“ (U+1F600) in line 2")));
    }

    void saveWithEncodingFailureKeepsModified() {
        ScriptedPrompts p;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gone/page.html"));
        MemoryBuffer buf(QStringLiteral("<p>x</p>"));
        buf.setModified(true);
        QVERIFY(!::saveWithEncoding(buf, path, QStringLiteral("UTF-8")));
        QVERIFY(buf.isModified());
        // The message keeps its text and path and names the system's reason below them.
        QCOMPARE(p.messages().size(), 1);
        QVERIFY(p.messages().first().startsWith(QStringLiteral("Cannot save file:") + path + QStringLiteral("\n\n")));
        QVERIFY(p.messages().first().size() > QStringLiteral("Cannot save file:").size() + path.size() + 2);
        QCOMPARE(p.asked.first().kind, MsgKind::Error);
    }

    void saveWithEncodingOfBlankDocumentDoesNothing() {
        ScriptedPrompts p;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.html"));
        MemoryBuffer buf(QStringLiteral(" \r\n\t"));
        buf.setModified(true);
        QVERIFY(!::saveWithEncoding(buf, path, QStringLiteral("ASCII")));
        QVERIFY(!QFile::exists(path));
        QVERIFY(buf.isModified());
        QVERIFY(p.asked.isEmpty());
    }

    void documentIsBlank_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("new document's single space") << " " << true;
        QTest::newRow("breaks, tabs, control characters") << " \r\n\t\x01" << true;
        QTest::newRow("one letter") << "\r\n x \r\n" << false;
        QTest::newRow("no-break space is content") << QString(QChar(0xA0)) << false;
    }
    void documentIsBlank() {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(::documentIsBlank(text), blank);
    }
};

QTEST_GUILESS_MAIN(TestDocumentOps)
#include "tst_documentops.moc"
