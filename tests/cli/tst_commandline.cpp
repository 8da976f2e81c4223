// The command line as a user meets it: the real programs run as whole processes, without a
// display, on fixture files and on trees with hostile names. What the sub-commands write is
// compared byte for byte with what the window's own routines make of the same file in this
// process, so that the command line can never drift from the window.

#include "app/EditorCommands.h"
#include "ProcessRun.h"
#include "ScriptedWindowPrompts.h"
#include "TestWindow.h"

#include "checks/core/HtmlCheck.h"
#include "cli/CliFiles.h"
#include "cli/CommandLine.h"
#include "commands/core/DoctypeCommands.h"
#include "commands/core/MarkupCommands.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/core/TextCodec.h"
#include "shell/core/UiMessages.h"
#include "sitetools/core/SitemapBuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Ends in a slash, so the tests append a bare file name to it.
const QString Fixtures = QStringLiteral(TW_FIXTURES "/cli/");

// A file that cannot be opened reads as empty here. Tests that need to tell a missing file from an
// empty one ask QFile::exists() or check the expected bytes for being non-empty first.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the folders on the way to the file, which lets a test write a whole tree by naming its
// files. A failed QVERIFY marks the test as failed but by default returns from this function
// alone, so the test goes on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// For names that are not valid UTF-8, which a QString could not carry to the file system
// unchanged. The folder must be there already.
void writeRaw(const QByteArray& path, const QByteArray& bytes) {
    FILE* f = std::fopen(path.constData(), "wb");
    QVERIFY(f);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
    std::fclose(f);
}

// The lines that differ, "-" for the recorded and "+" for the shown, each where it stands.
QString lineDifference(const QStringList& recorded, const QStringList& shown) {
    // Lines are compared by place, so one line too many shifts what follows it and shows it as
    // different too. Recorded a, b against shown a, c, d gives "- b", "+ c", "+ d".
    QStringList out;
    for (qsizetype i = 0; i < std::max(recorded.size(), shown.size()); ++i) {
        // value() gives an empty string past the end of the shorter list, so a surplus empty line
        // at the end is not shown.
        if (recorded.value(i) == shown.value(i)) continue;
        if (i < recorded.size()) out << u"- "_s + recorded.at(i);
        if (i < shown.size()) out << u"+ "_s + shown.at(i);
    }
    return out.join(u'\n');
}

// Every file below a folder with its bytes, names as raw bytes: the whole state of a tree.
QMap<QByteArray, QByteArray> treeState(const QString& root) {
    // The keys are full paths, root included, so two states can be compared when they are taken of
    // the same folder. Hidden files are listed as well, which makes a temporary file left behind
    // show up.
    QMap<QByteArray, QByteArray> state;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        state.insert(QFile::encodeName(p), readAll(p));
    }
    return state;
}

// The window's check on a file, in this process: the text it leaves and its report.
struct WindowCheck {
    // The text in the encoding and line ends the file had when it was loaded. It stays empty when
    // the file could not be loaded, and the tests rely on that to notice a fixture that is
    // missing.
    QByteArray bytes;
    QString report;
    bool marked = false;
};
// Takes the same steps as the window: load the file, run the check on the buffer, encode what is
// left in it. The check gets a path in the scratch folder under the file's own name, so that the
// fixture itself is not the file it is given.
WindowCheck windowCheck(const QString& path, const QString& scratchFolder) {
    ScriptedWindowPrompts prompts;
    MemoryBuffer buf;
    WindowCheck w;
    // The result is then still as it was made: no bytes, no report, nothing marked.
    if (!buf.loadLines(path)) return w;
    HtmlCheckState state;
    const QString scratch = scratchFolder + u'/' + QFileInfo(path).fileName();
    runHtmlCheck(buf, scratch, state);
    // The format found while loading is used for writing, so that a byte order mark or a one-byte
    // encoding comes out again and the bytes can be compared with the program's.
    w.bytes = encodeDocument(buf.text(), buf.fileFormat());
    w.report = state.report;
    w.marked = state.problemsMarked;
    return w;
}

} // namespace

// A test usually takes a fresh folder from work(), runs the program in it with tw() and compares
// status, both streams and the files left behind. The expected bytes come from the window's
// routines called in this process, from a table of examples or from a recorded file. The temporary
// folder, the home folder in it and the language of this process are shared by all tests; the
// settings file is not, since init() removes it before each row.
class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // The home folder the programs are shown in place of the user's, so that neither his settings
    // are read nor anything is written among them.
    QString m_home;

    // The whole environment of the program, not an addition to that of the test: a variable
    // missing here is missing there. LC_ALL goes with LANG because it would win over it. The
    // configuration folder is where setSettingsLanguage() writes.
    QList<QByteArray> environment(const QByteArray& lang = "C.UTF-8") const {
        // No display of any kind: a program that made a window here would abort.
        return {"PATH=/usr/bin:/bin",
                "HOME=" + QFile::encodeName(m_home),
                "XDG_CONFIG_HOME=" + QFile::encodeName(m_home) + "/config",
                "LANG=" + lang,
                "LC_ALL=" + lang,
                "TZ=UTC"};
    }

    // An empty list of variables stands for environment(), and an empty folder for the root of the
    // temporary folder. A test that wants one more variable has to take environment() and add to
    // it, or the program would lose its home folder. A limit of 0 sets none.
    ProcessResult tw(const QList<QByteArray>& args, const QString& folder = {},
                     const QList<QByteArray>& env = {}, long limit = 0) const {
        QList<QByteArray> argv{QByteArrayLiteral(TW_TAGWRIGHT_BIN)};
        argv += args;
        return runProcess(argv, QFile::encodeName(folder.isEmpty() ? m_tmp.path() : folder),
                          env.isEmpty() ? environment() : env, limit);
    }

    // A fresh folder with copies of the named fixtures.
    QString work(const QString& name, const QStringList& fixtures) const {
        const QString folder = m_tmp.filePath(name);
        // The rows of a test ask for the same folder name, so what the row before has left must go
        // first.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const QString& f : fixtures)
            QFile::copy(Fixtures + f, folder + u'/' + f);
        return folder;
    }

    void setSettingsLanguage(const QByteArray& line15) const {
        // A settings file written by hand: plain lines, line 15 the language.
        QByteArray text;
        // The lines are counted from 0: fifteen empty ones, numbers 0 to 14, come before the
        // language, and five more follow it, which makes 21. The number 0 stands for German and 1
        // for English.
        for (int i = 0; i < 15; ++i)
            text += "\r\n";
        text += line15 + "\r\n";
        for (int i = 16; i < 21; ++i)
            text += "\r\n";
        writeBytes(m_home + u"/config/tagwright/tagwright.ini"_s, text);
    }

private slots:
    // The home folder must be known before the first environment() is built. English is set for
    // this process because the programs speak English without a settings file, and the reports of
    // both sides are compared.
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_home = m_tmp.filePath(u"home"_s);
        QDir().mkpath(m_home);
        setUiLanguage(1);
    }
    // Runs before every data row, too. A language left by one test would otherwise change the
    // texts the next one compares.
    void init() { QFile::remove(m_home + u"/config/tagwright/tagwright.ini"_s); }

    // --- --help and --version of the three programs ----------------------------------------

    void helpAndVersionNeedNoDisplay_data() {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<QByteArray>("begins");
        QTest::newRow("help") << QByteArray(TW_TAGWRIGHT_BIN) << QList<QByteArray>{"--help"}
                              << QByteArray("Usage: tagwright [FILE]");
        QTest::newRow("-h") << QByteArray(TW_TAGWRIGHT_BIN) << QList<QByteArray>{"-h"}
                            << QByteArray("Usage: tagwright [FILE]");
        QTest::newRow("version") << QByteArray(TW_TAGWRIGHT_BIN) << QList<QByteArray>{"--version"}
                                 << QByteArray("tagwright 5.9.0.0\n");
        QTest::newRow("-v") << QByteArray(TW_TAGWRIGHT_BIN) << QList<QByteArray>{"-v"}
                            << QByteArray("tagwright 5.9.0.0\n");
        // The language option stands before the option it is to act on. The next German row gives
        // it in one word with an equals sign and before a sub-command.
        QTest::newRow("German help") << QByteArray(TW_TAGWRIGHT_BIN)
                                     << QList<QByteArray>{"--lang", "de", "--help"}
                                     << QByteArray("Aufruf: tagwright [DATEI]");
        QTest::newRow("check help") << QByteArray(TW_TAGWRIGHT_BIN) << QList<QByteArray>{"check", "--help"}
                                    << QByteArray("Usage: tagwright check [options] FILE...\n");
        QTest::newRow("German find help")
            << QByteArray(TW_TAGWRIGHT_BIN) << QList<QByteArray>{"--lang=de", "find", "--help"}
            << QByteArray("Aufruf: tagwright find [Optionen] PATH...\n");
        // The sub-command's help is asked for without naming one of its own commands, which would
        // be an error if --help did not come first.
        QTest::newRow("apply help") << QByteArray(TW_TAGWRIGHT_BIN) << QList<QByteArray>{"apply", "--help"}
                                    << QByteArray("Usage: ");
        QTest::newRow("chromaset help")
            << QByteArray(TW_CHROMASET_BIN) << QList<QByteArray>{"--help"} << QByteArray("Usage: chromaset");
        QTest::newRow("chromaset version") << QByteArray(TW_CHROMASET_BIN) << QList<QByteArray>{"--version"}
                                           << QByteArray("chromaset 5.9.0.0\n");
        QTest::newRow("checkup help")
            << QByteArray(TW_CHECKUP_BIN) << QList<QByteArray>{"--help"} << QByteArray("Usage: checkup NAME");
        QTest::newRow("checkup version")
            << QByteArray(TW_CHECKUP_BIN) << QList<QByteArray>{"-v"} << QByteArray("checkup 5.9.0.0\n");
    }
    void helpAndVersionNeedNoDisplay() {
        QFETCH(QByteArray, program);
        QFETCH(QList<QByteArray>, args);
        QFETCH(QByteArray, begins);
        // Not through tw(), which has the editor's path built in. The environment has neither
        // DISPLAY nor WAYLAND_DISPLAY, so a status of 0 means that the text was printed without a
        // window system.
        const ProcessResult r =
            runProcess(QList<QByteArray>{program} + args, QFile::encodeName(m_tmp.path()), environment());
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(begins), r.out.left(200).constData());
        QCOMPARE(r.err, QByteArray());
    }

    void subcommandHelpListsItsOptions_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArrayList>("options");
        // Pieces that must be somewhere in the help, in any order. For apply they are names of
        // commands and not options.
        QTest::newRow("check") << QByteArray("check")
                               << QByteArrayList{"--in-place", "-o, --output <OUT>", "--lang"};
        QTest::newRow("sitemap") << QByteArray("sitemap")
                                 << QByteArrayList{"--url <URL>", "--gzip", "--exclude <PATTERN>"};
        QTest::newRow("replace") << QByteArray("replace")
                                 << QByteArrayList{"--find <TEXT>", "--with <TEXT>", "--mask <M>"};
        QTest::newRow("apply") << QByteArray("apply")
                               << QByteArrayList{"remove-hyphenation", "doctype-xhtml-strict"};
    }
    void subcommandHelpListsItsOptions() {
        QFETCH(QByteArray, command);
        QFETCH(QByteArrayList, options);
        // English, because there is no settings file.
        const ProcessResult r = tw({command, "--help"});
        QCOMPARE(r.status, 0);
        for (const QByteArray& o : options)
            QVERIFY2(r.out.contains(o), o.constData());
    }

    // --- language ------------------------------------------------------------------------------

    void reportSpeaksTheWindowsLanguage_data() {
        QTest::addColumn<QByteArray>("line15"); // empty: no settings file
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QList<QByteArray>>("extra");
        QTest::addColumn<bool>("german");
        QTest::newRow("settings German")
            << QByteArray("0") << QByteArray("C.UTF-8") << QList<QByteArray>{} << true;
        QTest::newRow("settings English, German system")
            << QByteArray("1") << QByteArray("de_DE.UTF-8") << QList<QByteArray>{} << false;
        // The one blank is there to differ from an empty value, which means no settings file at
        // all. It is trimmed before it is written, so the line in the file is empty.
        QTest::newRow("blank line 15, German system")
            << QByteArray(" ") << QByteArray("de_DE.UTF-8") << QList<QByteArray>{} << true;
        QTest::newRow("blank line 15, other system")
            << QByteArray(" ") << QByteArray("C.UTF-8") << QList<QByteArray>{} << false;
        // As the window: without a settings file it speaks English.
        QTest::newRow("no settings, German system")
            << QByteArray() << QByteArray("de_DE.UTF-8") << QList<QByteArray>{} << false;
        QTest::newRow("--lang over settings")
            << QByteArray("0") << QByteArray("C.UTF-8") << QList<QByteArray>{"--lang", "en"} << false;
        // This row brings its own sub-command, to place the option in front of it: the call
        // becomes --lang de check clean.html.
        QTest::newRow("--lang before the command")
            << QByteArray("1") << QByteArray("C.UTF-8") << QList<QByteArray>{"--lang", "de", "check"} << true;
        QTest::newRow("--lang=de") << QByteArray("1") << QByteArray("C.UTF-8")
                                   << QList<QByteArray>{"--lang=de"} << true;
    }
    void reportSpeaksTheWindowsLanguage() {
        QFETCH(QByteArray, line15);
        QFETCH(QByteArray, locale);
        QFETCH(QList<QByteArray>, extra);
        QFETCH(bool, german);
        QFile::remove(m_home + u"/config/tagwright/tagwright.ini"_s);
        if (!line15.isEmpty()) setSettingsLanguage(line15.trimmed());
        const QString folder = work(u"lang"_s, {u"clean.html"_s});
        // The sub-command comes first unless the row names it after a language option.
        const QList<QByteArray> command =
            extra.contains("check") ? QList<QByteArray>{} : QList<QByteArray>{"check"};
        // With the row "--lang over settings" this runs check --lang en clean.html.
        const ProcessResult r =
            tw(command + extra + QList<QByteArray>{"clean.html"}, folder, environment(locale));
        QCOMPARE(r.status, 0);
        // The file name stands alone as a heading, the report below it is indented by two blanks.
        QCOMPARE(r.out, german ? QByteArray("clean.html\n  Codeprüfung abgeschlossen.\n")
                               : QByteArray("clean.html\n  Code check finished.\n"));
    }

    // --- check ---------------------------------------------------------------------------------

    void checkWritesWhatTheWindowsCheckMakes_data() {
        // One row for each fixture, named after it, so that a failure names the file.
        QTest::addColumn<QString>("fixture");
        for (const char* f : {"messy.html", "clean.html", "utf8-bom.html", "ansi.html", "utf16le.html",
                              "lf.html", "rich.html"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void checkWritesWhatTheWindowsCheckMakes() {
        QFETCH(QString, fixture);
        const QString folder = work(u"check"_s, {fixture});
        const QString scratch = m_tmp.filePath(u"scratch"_s);
        QDir().mkpath(scratch);
        // Worked out from the fixture itself, in a folder the program does not use, before the
        // program has run.
        const WindowCheck expected = windowCheck(Fixtures + fixture, scratch);
        // A fixture that could not be loaded would give empty bytes, and a program that wrote
        // nothing would then seem to match them.
        QVERIFY(!expected.bytes.isEmpty());
        const QByteArray original = readAll(folder + u'/' + fixture);

        // The report alone touches nothing.
        ProcessResult r = tw({"check", fixture.toUtf8()}, folder);
        // Status 1 says that problems were marked, as with tools that search; it is not an error,
        // and stderr stays empty.
        QCOMPARE(r.status, expected.marked ? 1 : 0);
        QCOMPARE(r.err, QByteArray());
        // The window's report is brought into the shape of the command line: CR LF becomes LF, the
        // file name goes on top, and each line with text is indented by two blanks. A report of A,
        // an empty line and B is shown as the name, "  A", an empty line and "  B".
        QString report = expected.report;
        report.replace("\r\n"_L1, "\n"_L1);
        QString shown = fixture + u'\n';
        for (const QString& line : report.split(u'\n'))
            shown += (line.isEmpty() ? QString() : u"  "_s + line) + u'\n';
        // The start alone is compared, because a list of the problems found may follow;
        // checkListsEveryProblemMarker() looks at that end.
        QVERIFY2(QString::fromUtf8(r.out).startsWith(shown), r.out.constData());
        // One file in the folder: neither a result nor a temporary file has been left beside the
        // input.
        QCOMPARE(treeState(folder).size(), 1);
        QCOMPARE(readAll(folder + u'/' + fixture), original);

        // -o writes the checked text in the file's own encoding; the input stays.
        r = tw({"check", "-o", "out.html", fixture.toUtf8()}, folder);
        // The status means the same with an output file as without one.
        QCOMPARE(r.status, expected.marked ? 1 : 0);
        QCOMPARE(readAll(folder + u"/out.html"_s), expected.bytes);
        QCOMPARE(readAll(folder + u'/' + fixture), original);

        // --in-place replaces the file with the same bytes.
        r = tw({"check", "--in-place", fixture.toUtf8()}, folder);
        // The folder still holds the untouched input, since the two runs before have not changed
        // it, so this run starts from the same bytes as they did.
        QCOMPARE(r.status, expected.marked ? 1 : 0);
        QCOMPARE(readAll(folder + u'/' + fixture), expected.bytes);
    }

    void checkListsEveryProblemMarker() {
        const QString folder = work(u"markers"_s, {u"messy.html"_s});
        const ProcessResult r = tw({"check", "-o", "out.html", "messy.html"}, folder);
        QCOMPARE(r.status, 1);
        MemoryBuffer checked;
        QVERIFY(checked.loadLines(folder + u"/out.html"_s));
        // The markers are looked for in the text the check has written, with the window's own
        // search. That makes the expected list follow the fixture when it changes.
        const QList<ProblemMarker> marks = findProblemMarkers(checked.text());
        QVERIFY(!marks.isEmpty());
        // The number of problems heads the list, then comes one line for each marker with file,
        // line and column.
        QString expected = u"  "_s + QString::number(marks.size()) + u" problems found:\n"_s;
        for (const ProblemMarker& m : marks) {
            int line = 0, column = 0;
            // A marker's position counts from 1, the buffer's from 0, hence the subtraction here
            // and in the cut below. Line and column are those of the checked text, although the
            // name printed is that of the input.
            checked.lineColumnOf(m.position - 1, line, column);
            expected += u"  messy.html:%1:%2: %3\n"_s.arg(line).arg(column).arg(
                checked.text().mid(m.position - 1, m.length));
        }
        QVERIFY2(QString::fromUtf8(r.out).endsWith(expected), r.out.constData());
    }

    // An empty error means that stderr must be empty, not that it is left unchecked.
    void checkExitStatusAndErrors_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("error"); // a piece of stderr
        QTest::newRow("clean") << QList<QByteArray>{"clean.html"} << 0 << QByteArray();
        QTest::newRow("problems") << QList<QByteArray>{"messy.html"} << 1 << QByteArray();
        QTest::newRow("missing") << QList<QByteArray>{"nope.html"} << 2
                                 << QByteArray("tagwright: nope.html: no such file\n");
        QTest::newRow("not HTML") << QList<QByteArray>{"style.css"} << 2
                                  << QByteArray("tagwright: style.css: Available for HTM files only\n");
        QTest::newRow("binary") << QList<QByteArray>{"binary.html"} << 2
                                << QByteArray("tagwright: binary.html: is not a text file\n");
        QTest::newRow("folder") << QList<QByteArray>{"sub"} << 2
                                << QByteArray("tagwright: sub: is a folder, not a file\n");
        // It has to be refused by its kind before it is opened: opening a FIFO for reading waits
        // for a writer, and there is none in this test.
        QTest::newRow("fifo")
            << QList<QByteArray>{"fifo.html"} << 2
            << QByteArray("tagwright: fifo.html: is not a regular file (device, FIFO or socket)\n");
        // Problems alone would give 1. The missing file raises the status to 2 although messy.html
        // has been checked.
        QTest::newRow("error outweighs problems")
            << QList<QByteArray>{"messy.html", "nope.html"} << 2 << QByteArray("nope.html");
        QTest::newRow("no file") << QList<QByteArray>{} << 2 << QByteArray("No file given");
        // The usage errors from here on are found in the arguments alone, so the files they name,
        // some of which do exist, must stay as they are.
        QTest::newRow("both outputs") << QList<QByteArray>{"--in-place", "-o", "x.html", "clean.html"} << 2
                                      << QByteArray("exclude each other");
        QTest::newRow("-o with two files") << QList<QByteArray>{"-o", "x.html", "clean.html", "messy.html"}
                                           << 2 << QByteArray("exactly one file");
        QTest::newRow("unknown option")
            << QList<QByteArray>{"--frobnicate", "clean.html"} << 2 << QByteArray("frobnicate");
    }
    void checkExitStatusAndErrors() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(int, status);
        QFETCH(QByteArray, error);
        // The folder holds what all rows need together, whichever of it a row names.
        const QString folder =
            work(u"status"_s, {u"clean.html"_s, u"messy.html"_s, u"style.css"_s, u"binary.html"_s});
        QDir().mkpath(folder + u"/sub"_s);
        QCOMPARE(mkfifo(QFile::encodeName(folder + u"/fifo.html"_s).constData(), 0600), 0);
        const auto before = treeState(folder + u"/sub"_s);
        const ProcessResult r = tw(QList<QByteArray>{"check"} + args, folder);
        QCOMPARE(r.status, status);
        if (error.isEmpty())
            QCOMPARE(r.err, QByteArray());
        else
            QVERIFY2(r.err.contains(error), r.err.constData());
        // Compared in every row: a plain check must not write, and a call refused for its options
        // must not have begun to.
        QCOMPARE(readAll(folder + u"/clean.html"_s), readAll(Fixtures + u"clean.html"_s));
        QCOMPARE(readAll(folder + u"/messy.html"_s), readAll(Fixtures + u"messy.html"_s));
    }

    // A write that fails (here: the file would exceed the size the process may write, as on a
    // full disk) leaves that file whole, is named, and the other files are written.
    void unwritableFileAmongWritableOnes() {
        const QString folder = work(u"unwritable"_s, {u"messy.html"_s, u"ansi.html"_s});
        QByteArray big = readAll(Fixtures + u"messy.html"_s);
        // The large paragraph takes the place of an empty one in the fixture, with a stray end tag
        // to give the check something to find. The fixture must go on containing that empty
        // paragraph, or the file stays small and its writing does not fail.
        big.replace("<p></p>", "<p>" + QByteArray(100000, 'x') + "</b></p>");
        writeBytes(folder + u"/big.html"_s, big);
        const QString scratch = m_tmp.filePath(u"scratch-unwritable"_s);
        QDir().mkpath(scratch);

        // The limit is 32768 bytes, well below the 100000 added to big.html; the other two files
        // must stay below it. The large file stands between them, so that one is written before
        // the failure and one after it. Output to a pipe does not count against the limit.
        const ProcessResult r = tw({"check", "--quiet", "--in-place", "ansi.html", "big.html", "messy.html"},
                                   folder, {}, 32 * 1024);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.startsWith("tagwright: big.html: "), r.err.constData());
        // One line for the one file that failed, and none for the others.
        QCOMPARE(r.err.count('\n'), 1);
        QCOMPARE(readAll(folder + u"/big.html"_s), big);
        QCOMPARE(readAll(folder + u"/ansi.html"_s), windowCheck(Fixtures + u"ansi.html"_s, scratch).bytes);
        QCOMPARE(readAll(folder + u"/messy.html"_s), windowCheck(Fixtures + u"messy.html"_s, scratch).bytes);
        // No temporary file stays behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    void readOnlyFolderIsReportedWhenNotRoot() {
        // Permission bits do not hold back root, so the write would succeed and the test would
        // fail for no fault of the program.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders; the size-limit test covers the failure");
        const QString folder = work(u"readonly"_s, {u"messy.html"_s});
        const QString locked = folder + u"/locked"_s;
        QDir().mkpath(locked);
        QFile::copy(Fixtures + u"messy.html"_s, locked + u"/page.html"_s);
        // Without the write permission of the folder no new file can be made in it, and none
        // renamed into it.
        chmod(QFile::encodeName(locked).constData(), 0555);
        const ProcessResult r = tw({"check", "--in-place", "locked/page.html", "messy.html"}, folder);
        // Given back before the checks, since a failed check ends the function and the temporary
        // folder could then not be emptied.
        chmod(QFile::encodeName(locked).constData(), 0755);
        QCOMPARE(r.status, 2);
        QVERIFY(r.err.startsWith("tagwright: locked/page.html: "));
        QCOMPARE(readAll(locked + u"/page.html"_s), readAll(Fixtures + u"messy.html"_s));
        // The file after the one that failed has still been written.
        QVERIFY(readAll(folder + u"/messy.html"_s) != readAll(Fixtures + u"messy.html"_s));
    }

    // --- apply ---------------------------------------------------------------------------------

    void applyWritesWhatTheWindowsCommandMakes_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("fixture");
        // The column holds the window's routine itself, to be called on a buffer. The test runs it
        // beside the program on the same fixture.
        QTest::addColumn<std::function<void(EditorBuffer&)>>("window");
        // The window converts the case of what is selected, the command that of the whole file, so
        // the whole text is selected first.
        const auto all = [](void (*f)(EditorBuffer&)) {
            return std::function<void(EditorBuffer&)>([f](EditorBuffer& b) {
                b.selectAll();
                f(b);
            });
        };
        // Named with one type, because the column takes std::function objects and the routines
        // themselves differ in their signatures. The lambda for the formatting puts the returned
        // text back into the buffer, as that routine works on a string.
        const std::function<void(EditorBuffer&)> entities = replaceSpecialLettersWithEntities;
        const std::function<void(EditorBuffer&)> noBreaks = removeLineBreaksInDocument;
        const std::function<void(EditorBuffer&)> breaks = insertLineBreaksInDocument;
        const std::function<void(EditorBuffer&)> hyphens = [](EditorBuffer& b) { removeHyphenation(b); };
        const std::function<void(EditorBuffer&)> format = [](EditorBuffer& b) {
            b.setText(removeFontFormatting(b.text()));
        };
        // Seven commands on four fixtures make 28 rows, and the seven document types below add one
        // each.
        for (const char* f : {"rich.html", "utf8-bom.html", "utf16le.html", "lf.html"}) {
            const QString fx = QString::fromLatin1(f);
            QTest::addRow("entities %s", f) << QByteArray("entities") << fx << entities;
            QTest::addRow("remove-line-breaks %s", f) << QByteArray("remove-line-breaks") << fx << noBreaks;
            QTest::addRow("insert-line-breaks %s", f) << QByteArray("insert-line-breaks") << fx << breaks;
            QTest::addRow("remove-hyphenation %s", f) << QByteArray("remove-hyphenation") << fx << hyphens;
            QTest::addRow("lower-case %s", f) << QByteArray("lower-case") << fx << all(convertUpperToLower);
            QTest::addRow("upper-case %s", f) << QByteArray("upper-case") << fx << all(convertLowerToUpper);
            QTest::addRow("remove-formatting %s", f) << QByteArray("remove-formatting") << fx << format;
        }
        // The two numbers are passed on to applyDocumentType() as they stand; the name is what the
        // user types.
        const struct {
            const char* name;
            int documentKind, doctypeCode;
        } types[] = {{"doctype-html5", 2, 21},
                     {"doctype-html4-transitional", 0, 1},
                     {"doctype-html4-strict", 0, 2},
                     {"doctype-html4-frameset", 0, 3},
                     {"doctype-xhtml-transitional", 1, 11},
                     {"doctype-xhtml-strict", 1, 12},
                     {"doctype-xhtml-frameset", 1, 13}};
        for (const auto& t : types) {
            // Copied into locals for the lambda to hold by value. It is called in the test
            // function, when this table is long gone.
            const int documentKind = t.documentKind, doctypeCode = t.doctypeCode;
            QTest::addRow("%s", t.name)
                << QByteArray(t.name) << u"rich.html"_s
                << std::function<void(EditorBuffer&)>([documentKind, doctypeCode](EditorBuffer& b) {
                       applyDocumentType(b, documentKind, doctypeCode);
                   });
        }
    }
    void applyWritesWhatTheWindowsCommandMakes() {
        QFETCH(QByteArray, command);
        QFETCH(QString, fixture);
        QFETCH(std::function<void(EditorBuffer&)>, window);
        ScriptedWindowPrompts prompts;
        MemoryBuffer buf;
        QVERIFY(buf.loadLines(Fixtures + fixture));
        const QString before = buf.text();
        window(buf);
        // When the routine changes nothing, the file must keep its bytes. Encoding the text again
        // could give others, with mixed line ends for one, so the fixture itself is then expected.
        const bool changed = buf.text() != before;
        const QByteArray expected =
            changed ? encodeDocument(buf.text(), buf.fileFormat()) : readAll(Fixtures + fixture);

        const QString folder = work(u"apply"_s, {fixture});
        const ProcessResult r = tw({"apply", command, fixture.toUtf8()}, folder);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        // The line may go on after the word, as with the number of hyphenations deleted;
        // applyExamples() compares whole lines.
        QVERIFY2(r.out.startsWith(fixture.toUtf8() + (changed ? ": changed" : ": unchanged")),
                 r.out.constData());
        QCOMPARE(readAll(folder + u'/' + fixture), expected);
    }

    void applyExamples_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("said");
        // Input in Latin-1, one byte for each letter. The result is ASCII, because each of the
        // three special characters has become an entity.
        QTest::newRow("entities, ANSI")
            << QByteArray("entities") << QString(u"Grüße ©"_s).toLatin1()
            << QByteArray("Gr&uuml;&szlig;e &copy;") << QByteArray("x.html: changed\n");
        // One hyphen goes, that of Bei-spiel. The compounds Know-how and state-of-the-art and the
        // single letters A-Z keep theirs, and the message counts 1.
        QTest::newRow("hyphenation") << QByteArray("remove-hyphenation")
                                     << QByteArray("<body><p>Bei-spiel, Know-how, state-of-the-art, A-Z</p>")
                                     << QByteArray("<body><p>Beispiel, Know-how, state-of-the-art, A-Z</p>")
                                     << QByteArray("x.html: changed (1 x hyphenation deleted.)\n");
        // The output has to say unchanged and the file to keep its bytes, with status 0 as for a
        // change.
        QTest::newRow("nothing to do") << QByteArray("entities") << QByteArray("<p>plain</p>")
                                       << QByteArray("<p>plain</p>") << QByteArray("x.html: unchanged\n");
        // The byte E4, a small letter with umlaut in Latin-1, stays small between tag and letter
        // that change.
        QTest::newRow("upper case, ASCII only")
            << QByteArray("upper-case") << QByteArray("<b>\xe4x</b>") << QByteArray("<B>\xe4X</B>")
            << QByteArray("x.html: changed\n");
        // The commands that write the file while they make its text keep what a save keeps.
        QTest::newRow("mixed line ends: an edited line takes the most common style")
            << QByteArray("lower-case") << QByteArray("<p>a</p>\n<P>B</P>\r<p>c</p>\n")
            << QByteArray("<p>a</p>\n<p>b</p>\n<p>c</p>\n") << QByteArray("x.html: changed\n");
        // One CR LF and one LF. Both lines are edited, so both take the style that wins the tie,
        // and the second gets a CR it did not have.
        QTest::newRow("mixed line ends: a tie goes to CR LF")
            << QByteArray("upper-case") << QByteArray("a\r\nb\n") << QByteArray("A\r\nB\r\n")
            << QByteArray("x.html: changed\n");
        // The lone FF cannot be part of UTF-8. The tag on the same line still changes, and the
        // byte order mark and the byte itself come out as they went in.
        QTest::newRow("bytes that do not decode stay as they were")
            << QByteArray("upper-case") << QByteArray("\xEF\xBB\xBF<b>x</b>\r\n<I>\xFF</I>")
            << QByteArray("\xEF\xBB\xBF<B>X</B>\r\n<I>\xFF</I>") << QByteArray("x.html: changed\n");
        // The lengths are given because the bytes hold NULs: 2 for the mark and 14 for seven
        // characters. The literal is split after the mark because the letter a would be read as
        // one more hex digit. The break before two blanks becomes one blank, the break between b
        // and c goes, which leaves 2 + 8 = 10 bytes.
        QTest::newRow("utf-16 with its mark, CR line ends")
            << QByteArray("remove-line-breaks") << QByteArray("\xFF\xFE" "a\0\r\0 \0 \0b\0\r\0c\0", 16)
            << QByteArray("\xFF\xFE" "a\0 \0b\0c\0", 10) << QByteArray("x.html: changed\n");
        // The break and the indentation behind it become a single blank; the break at the end of
        // the page leaves nothing.
        QTest::newRow("line breaks removed from a CR LF page") << QByteArray("remove-line-breaks")
                                                           << QByteArray("<p>a</p>\r\n  <p>b</p>\r\n")
                                                           << QByteArray("<p>a</p> <p>b</p>")
                                                           << QByteArray("x.html: changed\n");
        // A blank within a line is no reason to write the file.
        QTest::newRow("no line break to remove")
            << QByteArray("remove-line-breaks") << QByteArray("<p>a b</p>") << QByteArray("<p>a b</p>")
            << QByteArray("x.html: unchanged\n");
    }
    void applyExamples() {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, said);
        const QString folder = work(u"examples"_s, {});
        writeBytes(folder + u"/x.html"_s, input);
        const ProcessResult r = tw({"apply", command, "x.html"}, folder);
        QCOMPARE(r.status, 0);
        // Compared in full here, message in brackets and line end included.
        QCOMPARE(r.out, said);
        QCOMPARE(readAll(folder + u"/x.html"_s), output);
    }

    void applyUsageErrors_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<QByteArray>("error");
        // The wrong command is named in the message although the file it was given does not exist
        // either.
        QTest::newRow("unknown command")
            << QList<QByteArray>{"frobnicate", "x.html"} << QByteArray("Unknown command: frobnicate");
        QTest::newRow("no file") << QList<QByteArray>{"entities"} << QByteArray("No file given");
        QTest::newRow("nothing") << QList<QByteArray>{} << QByteArray("No command given");
    }
    void applyUsageErrors() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(QByteArray, error);
        // Runs in the root of the temporary folder, since no row gets as far as needing a file.
        const ProcessResult r = tw(QList<QByteArray>{"apply"} + args);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(error), r.err.constData());
        // A usage error belongs on stderr alone, so that a script reading stdout does not take it
        // for a result.
        QCOMPARE(r.out, QByteArray());
    }

    // A large file is read a megabyte at a time: a CR LF, a character of several bytes and a
    // surrogate pair across the seams of those pieces come out as they went in.
    void applyReadsLargeFilesInPieces_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("utf16");
        // One megabyte as a power of two, 1048576 bytes. The texts below are measured to it, so
        // their lengths must change with the size of the pieces.
        constexpr qsizetype Mega = qsizetype(1) << 20;
        // In UTF-8: the CR is the last byte of the first megabyte, the "ä" spans the second seam.
        const QString first = QString(Mega - 4, u'A');
        // The LF and the three bytes of the tag come first in the second megabyte. With Mega - 5
        // letters behind them, Mega - 1 bytes are used, and the first byte of the umlaut is the
        // last one before the seam.
        const QString second = QString(Mega - 5, u'B');
        // The letters with umlauts stay as they are in the expected text, since the case commands
        // change ASCII letters only.
        QTest::newRow("lower case")
            << QByteArray("lower-case") << "<P>" + first + "\r\n<B>" + second + "äÄ</B>\r\n"
            << "<p>" + first.toLower() + "\r\n<b>" + second.toLower() + "äÄ</b>\r\n" << false;
        // With no blank behind it, the break at the seam goes without a trace. A CR and LF taken
        // apart there could leave one of the two behind.
        QTest::newRow("remove line breaks")
            << QByteArray("remove-line-breaks") << "<P>" + first + "\r\n<B>" + second + "äÄ</B>\r\n"
            << "<P>" + first + "<B>" + second + "äÄ</B>" << false;
        // In UTF-16 with its mark: the pair spans the first seam, the CR LF the second.
        const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
        // The mark takes 2 bytes, the tag 6 and the letters Mega - 10, so the pair starts 2 bytes
        // before the first seam. It ends 2 bytes behind it, and Mega - 4 bytes of letters bring
        // the CR to the last 2 bytes before the second seam, with the LF behind it.
        QTest::newRow("upper case, utf-16")
            << QByteArray("upper-case")
            << "<p>" + QString(Mega / 2 - 5, u'a') + pair + QString(Mega / 2 - 2, u'b') + "\r\n</p>"
            << "<P>" + QString(Mega / 2 - 5, u'A') + pair + QString(Mega / 2 - 2, u'B') + "\r\n</P>" << true;
    }
    void applyReadsLargeFilesInPieces() {
        QFETCH(QByteArray, command);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, utf16);
        // Writes the low byte first, after the mark FF FE. The loop goes over 16-bit units, so the
        // two halves of a pair come out one after the other as UTF-16 wants them.
        const auto bytesOf = [utf16](const QString& t) {
            if (!utf16) return t.toUtf8();
            QByteArray b("\xFF\xFE");
            for (QChar c : t)
                b.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
            return b;
        };
        const QString folder = work(u"apply-large"_s, {});
        writeBytes(folder + u"/x.html"_s, bytesOf(text));
        const ProcessResult r = tw({"apply", command, "x.html"}, folder);
        QCOMPARE(r.status, 0);
        // Exactly one line: the pieces do not show in what is printed.
        QCOMPARE(r.out, QByteArray("x.html: changed\n"));
        QVERIFY(readAll(folder + u"/x.html"_s) == bytesOf(expected));
    }

    void applyUnwritableFileAmongWritableOnes() {
        const QString folder = work(u"apply-unwritable"_s, {});
        writeBytes(folder + u"/a.html"_s, "<P>A</P>");
        // 100007 bytes against a limit of 32768. The two small files have 8 bytes each.
        const QByteArray big = "<P>" + QByteArray(100000, 'b') + "</P>";
        writeBytes(folder + u"/big.html"_s, big);
        writeBytes(folder + u"/c.html"_s, "<P>C</P>");
        const ProcessResult r =
            tw({"apply", "lower-case", "a.html", "big.html", "c.html"}, folder, {}, 32 * 1024);
        QCOMPARE(r.status, 2);
        // The file that failed has no line on stdout; its name is on stderr, and the one behind it
        // has been written all the same.
        QCOMPARE(r.out, QByteArray("a.html: changed\nc.html: changed\n"));
        QVERIFY2(r.err.startsWith("tagwright: big.html: "), r.err.constData());
        QCOMPARE(readAll(folder + u"/big.html"_s), big);
        QCOMPARE(readAll(folder + u"/a.html"_s), QByteArray("<p>a</p>"));
        QCOMPARE(readAll(folder + u"/c.html"_s), QByteArray("<p>c</p>"));
    }

    // --- find and replace ----------------------------------------------------------------------

    void findPrintsEveryMatch_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        // One line for each match and not for each line, which is why lines with two matches are
        // printed twice. The files of a folder come before those of the folders in it. The last
        // file has no line end, but its printed line does.
        QTest::newRow("folder, case folded") << QList<QByteArray>{"--find", "tag", "site"} << 0
                                             << QByteArray("site/index.html:1:<p>Tag und TAG</p>\n"
                                                           "site/index.html:1:<p>Tag und TAG</p>\n"
                                                           "site/index.html:3:Tag-Zeile Tag_Zeile\n"
                                                           "site/index.html:3:Tag-Zeile Tag_Zeile\n"
                                                           "site/sub/page.htm:2:ein tag\n"
                                                           "site/sub/style.css:1:/* tag */\n");
        QTest::newRow("match case") << QList<QByteArray>{"--find", "TAG", "--match-case", "site"} << 0
                                    << QByteArray("site/index.html:1:<p>Tag und TAG</p>\n");
        QTest::newRow("whole word") << QList<QByteArray>{"--find", "Tag", "--whole-word", "--match-case",
                                                         "site/index.html"}
                                    << 0
                                    << QByteArray("site/index.html:1:<p>Tag und TAG</p>\n"
                                                  "site/index.html:3:Tag-Zeile Tag_Zeile\n");
        // The slash at the end of the folder must not be doubled in the printed path.
        QTest::newRow("folder with a slash") << QList<QByteArray>{"--find", "ein", "site/sub/"} << 0
                                             << QByteArray("site/sub/page.htm:2:ein tag\n");
        // Masks are parted by a semicolon and compared without regard to case. The one for HTM
        // takes page.htm, but not index.html, whose ending is longer.
        QTest::newRow("mask") << QList<QByteArray>{"--find", "tag", "--mask", "*.css;*.HTM", "site"} << 0
                              << QByteArray("site/sub/page.htm:2:ein tag\nsite/sub/style.css:1:/* tag */\n");
        // The page holds the word in small letters. Case is folded for ASCII letters only, so the
        // capital umlaut does not match the small one, and status 1 says that nothing was found.
        QTest::newRow("umlaut not folded")
            << QList<QByteArray>{"--find", "ÄRGER", "site"} << 1 << QByteArray();
        QTest::newRow("nothing") << QList<QByteArray>{"--find", "absent", "site"} << 1 << QByteArray();
        // Four letters hold the pair twice; counted with overlaps there would be three.
        QTest::newRow("non-overlapping")
            << QList<QByteArray>{"--find", "aa", "site/sub/page.htm"} << 0
            << QByteArray("site/sub/page.htm:1:aaaa\nsite/sub/page.htm:1:aaaa\n");
    }
    void findPrintsEveryMatch() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        const QString folder = work(u"find"_s, {});
        // The three files end their lines in different ways: CR LF, LF and not at all. None of
        // this may show in the output, where a CR would be easy to overlook.
        writeBytes(folder + u"/site/index.html"_s, "<p>Tag und TAG</p>\r\närger\r\nTag-Zeile Tag_Zeile\r\n");
        writeBytes(folder + u"/site/sub/page.htm"_s, "aaaa\nein tag\n");
        writeBytes(folder + u"/site/sub/style.css"_s, "/* tag */");
        const auto before = treeState(folder);
        const ProcessResult r = tw(QList<QByteArray>{"find"} + args, folder);
        QCOMPARE(r.status, status);
        QCOMPARE(r.out, out);
        QCOMPARE(r.err, QByteArray());
        // Names and bytes below the folder are the same as before: find writes nothing.
        QCOMPARE(treeState(folder), before);
    }

    void replaceRewritesAndCounts() {
        const QString folder = work(u"replace"_s, {});
        writeBytes(folder + u"/site/a.html"_s, "<b>x</b> <B>y</B>\r\n");
        writeBytes(folder + u"/site/b.html"_s, "<i>none</i>\n");
        writeBytes(folder + u"/site/c.htm"_s, QByteArray("\xef\xbb\xbf<b>\xc3\xa4</b>\n"));
        // The case is not regarded, so both opening tags of a.html are found. The closing tags
        // have a slash and do not match, and they stay in the file in the case they had.
        const ProcessResult r = tw({"replace", "--find", "<b>", "--with", "<strong>", "site"}, folder);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        // The file without a match is left out of the list and of the count of changed files.
        QCOMPARE(
            r.out,
            QByteArray(
                "site/a.html: 2 replaced\nsite/c.htm: 1 replaced\nTotal matches: 3, 2 file(s) changed\n"));
        QCOMPARE(readAll(folder + u"/site/a.html"_s), QByteArray("<strong>x</b> <strong>y</B>\r\n"));
        QCOMPARE(readAll(folder + u"/site/b.html"_s), QByteArray("<i>none</i>\n"));
        // Byte order mark, umlaut and LF are kept around the replaced tag.
        QCOMPARE(readAll(folder + u"/site/c.htm"_s), QByteArray("\xef\xbb\xbf<strong>\xc3\xa4</b>\n"));

        const ProcessResult none = tw({"replace", "--find", "absent", "--with", "x", "site"}, folder);
        // Nothing replaced gives 1, as nothing found does. The line with the totals is printed
        // nevertheless.
        QCOMPARE(none.status, 1);
        QCOMPARE(none.out, QByteArray("Total matches: 0, 0 file(s) changed\n"));
    }

    // A file with NUL characters is refused as every input of the command line is, also where
    // it holds the text, and stays as it was; the pages beside it are replaced in.
    void replaceRefusesAFileThatIsNotText() {
        const QString folder = work(u"replace-binary"_s, {});
        // The length is given because the bytes hold NULs. The file starts with the text searched
        // for, so it is the refusal that keeps it unchanged, not the lack of a match.
        const QByteArray binary("<b>\0\0\x01<b>", 8);
        writeBytes(folder + u"/site/a.html"_s, "<b>");
        writeBytes(folder + u"/site/binary.html"_s, binary);
        const ProcessResult r = tw({"replace", "--find", "<b>", "--with", "<i>", "site"}, folder);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.err, QByteArray("tagwright: site/binary.html: is not a text file\n"));
        // The total counts the page that was replaced in; the refused file shows in the status and
        // on stderr.
        QCOMPARE(r.out, QByteArray("site/a.html: 1 replaced\nTotal matches: 1, 1 file(s) changed\n"));
        QCOMPARE(readAll(folder + u"/site/binary.html"_s), binary);
    }

    void replaceUnwritableFileAmongWritableOnes() {
        const QString folder = work(u"replace-unwritable"_s, {});
        writeBytes(folder + u"/a.html"_s, "old");
        // The replacement is as long as the text it replaces, so the new file would be as large as
        // the old one, 100003 bytes, and go past the limit.
        const QByteArray big = "old" + QByteArray(100000, '.');
        writeBytes(folder + u"/big.html"_s, big);
        writeBytes(folder + u"/c.html"_s, "old");
        const ProcessResult r =
            tw({"replace", "--find", "old", "--with", "new", "a.html", "big.html", "c.html"}, folder, {},
               32 * 1024);
        QCOMPARE(r.status, 2);
        // The total leaves out the match in the file that could not be written: 2, not 3.
        QCOMPARE(r.out,
                 QByteArray("a.html: 1 replaced\nc.html: 1 replaced\nTotal matches: 2, 2 file(s) changed\n"));
        QVERIFY2(r.err.startsWith("tagwright: big.html: "), r.err.constData());
        QCOMPARE(readAll(folder + u"/big.html"_s), big);
        QCOMPARE(readAll(folder + u"/a.html"_s), QByteArray("new"));
    }

    void searchUsageErrors_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<QByteArray>("error");
        // The text behind find is a path, since the text to search for needs an option of its own.
        QTest::newRow("find without text")
            << QList<QByteArray>{"find", "site"} << QByteArray("Please enter a search string.");
        QTest::newRow("find without path") << QList<QByteArray>{"find", "--find", "x"}
                                           << QByteArray("Please load files to start operation.");
        QTest::newRow("replace without --with")
            << QList<QByteArray>{"replace", "--find", "x", "site"} << QByteArray("--with is missing");
        QTest::newRow("missing file") << QList<QByteArray>{"find", "--find", "x", "nope.html"}
                                      << QByteArray("tagwright: nope.html: no such file");
    }
    void searchUsageErrors() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(QByteArray, error);
        const ProcessResult r = tw(args);
        // Status 2 sets a wrong call apart from a search without a match, which gives 1.
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(error), r.err.constData());
    }

    // --- sitemap -------------------------------------------------------------------------------

    void sitemapWritesWhatTheGeneratorMakes() {
        const QString folder = work(u"sitemap"_s, {});
        const QString site = folder + u"/site"_s;
        writeBytes(site + u"/index.html"_s, "<p>home</p>");
        writeBytes(site + u"/b.htm"_s, "b");
        writeBytes(site + u"/image.png"_s, "png");
        // Draft and old.html are there to be excluded, the first by the name of its folder, the
        // second by a pattern. The image is there as a file that is not a page.
        writeBytes(site + u"/drafts/draft.html"_s, "draft");
        writeBytes(site + u"/news/2026/one.html"_s, "one");
        writeBytes(site + u"/news/old.html"_s, "old");
        QList<QByteArray> env = environment();
        // Fixes the time written into the maps, midnight on 19 December 2025 in UTC. With the real
        // clock the bytes could not be compared with those made here or with a second run.
        env << "SOURCE_DATE_EPOCH=1766102400";
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1766102400, Qt::UTC);

        ProcessResult r = tw({"sitemap", "site", "--url", "www.example.org", "--html", "site/map.html",
                              "--gzip", "--exclude", "drafts", "--exclude", "old.*"},
                             folder, env);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        // The files are named in the order XML, HTML, packed, each with its full path, although
        // the folder was given as a relative one.
        QCOMPARE(r.out,
                 (site + u"/sitemap.xml\n"_s + site + u"/map.html\n"_s + site + u"/google_sitemap.xml.gz\n"_s)
                     .toUtf8());

        // What the command should find on its own walk, written by hand: three folders, with
        // drafts missing and old.html taken out of news.
        QSet<QString> newsRemoved{u"old.html"_s};
        const QList<SitemapFolder> folders{
            {site, {}}, {site + u"/news"_s, newsRemoved}, {site + u"/news/2026"_s, {}}};
        // The generator lists what the folders hold now, the maps of this run included; the
        // command leaves its own outputs out.
        QList<SitemapFolder> withoutOwn = folders;
        withoutOwn[0].removed = {u"sitemap.xml"_s, u"map.html"_s, u"google_sitemap.xml.gz"_s};
        // Made in this process from the same address, folders and time. The site has the maps in
        // it by now, which is why the list without them is used.
        const std::optional<QStringList> xml = buildXmlSitemap(u"www.example.org"_s, withoutOwn, when);
        QVERIFY(xml);
        const QByteArray xmlBytes = sitemapFileBytes(xml->join(u'\n'));
        QCOMPARE(readAll(site + u"/sitemap.xml"_s), xmlBytes);
        QCOMPARE(readAll(site + u"/map.html"_s),
                 sitemapFileBytes(buildHtmlSitemap(u"www.example.org"_s, withoutOwn, when).join(u'\n')));
        QVERIFY(xmlBytes.contains("<loc>http://www.example.org/news/2026/one.html</loc>"));
        QVERIFY(!xmlBytes.contains("draft"));
        QVERIFY(!xmlBytes.contains("old.html"));
        QVERIFY(!xmlBytes.contains("sitemap.xml"));
        QVERIFY(xmlBytes.contains("<lastmod>2025-12-19T00:00:00Z</lastmod>"));

        QProcess gunzip;
        gunzip.start(u"gzip"_s, {u"-dc"_s, site + u"/google_sitemap.xml.gz"_s});
        QVERIFY(gunzip.waitForFinished());
        // Unpacked, it is the XML map byte for byte.
        QCOMPARE(gunzip.readAllStandardOutput(), xmlBytes);

        // A second run over the same tree gives the same bytes: the maps never list themselves.
        r = tw({"sitemap", "site", "--url", "www.example.org", "--html", "site/map.html", "--exclude",
                "drafts", "--exclude", "old.*"},
               folder, env);
        // The maps of the first run lie in the site when this one starts, and the folder has more
        // files than at first.
        QCOMPARE(r.status, 0);
        QCOMPARE(readAll(site + u"/sitemap.xml"_s), xmlBytes);
    }

    void sitemapOutputFileAndErrors_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("error");
        // The path is taken from the working folder and not from the site. The address has its
        // scheme already and must not get a second one.
        QTest::newRow("-o elsewhere")
            << QList<QByteArray>{"site", "--url", "http://example.org", "-o", "out/map.xml"} << 0
            << QByteArray();
        QTest::newRow("no url") << QList<QByteArray>{"site"} << 2 << QByteArray("--url is missing");
        QTest::newRow("no folder") << QList<QByteArray>{"nope", "--url", "x"} << 2
                                   << QByteArray("tagwright: nope: no such folder");
        QTest::newRow("a file") << QList<QByteArray>{"site/a.html", "--url", "x"} << 2
                                << QByteArray("is not a folder");
        // The folder exists but holds no page, which is an error, not an empty map.
        QTest::newRow("no pages") << QList<QByteArray>{"empty", "--url", "x"} << 2
                                  << QByteArray("No pages found");
    }
    void sitemapOutputFileAndErrors() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(int, status);
        QFETCH(QByteArray, error);
        const QString folder = work(u"sitemap-o"_s, {});
        writeBytes(folder + u"/site/a.html"_s, "a");
        // The program is given a folder that is there to write to; the test does not ask it to
        // make one.
        QDir().mkpath(folder + u"/out"_s);
        QDir().mkpath(folder + u"/empty"_s);
        const ProcessResult r = tw(QList<QByteArray>{"sitemap"} + args, folder);
        QCOMPARE(r.status, status);
        if (error.isEmpty()) {
            QCOMPARE(r.err, QByteArray());
            QVERIFY(readAll(folder + u"/out/map.xml"_s).contains("<loc>http://example.org/a.html</loc>"));
            // With an output file named, the map at the usual place must not be written as well.
            QVERIFY(!QFile::exists(folder + u"/site/sitemap.xml"_s));
        } else {
            QVERIFY2(r.err.contains(error), r.err.constData());
        }
    }

    // --- seo -----------------------------------------------------------------------------------

    void seoPrintsTheScoreTable_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<QByteArray>("out");
        // The percentage is not the share of rows with a plus: here 11 of 13 have one, about 85
        // percent, and the result is 77. No address is given, so the first row has a minus.
        QTest::newRow("English")
            << QList<QByteArray>{"--keyword", "Berlin", "--sitemap"}
            << QByteArray("Search Engine Optimization: index.html\n"
                          "[-] Url                             Not accessible\n"
                          "[+] Title Length               46   Should have 30 up to 60 chars\n"
                          "[+] Text Length                321  Should have more than 300 words\n"
                          "[+] Meta Tag Description            Should be available\n"
                          "[+] Description Length         121  Should have 100 up to 160 chars\n"
                          "[+] Meta Tag Keywords               Contains keyword\n"
                          "[+] H1 Tag                          Contains keyword\n"
                          "[+] Title Tag                       Contains keyword\n"
                          "[+] Description                     Contains keyword\n"
                          "[+] External links             1\n"
                          "[+] Images                     1\n"
                          "[+] Sitemap available?              Should be available\n"
                          "[-] Mobile Version available?       Should be available\n"
                          "Result: 77% Website partially optimized\n");
        // Without a keyword the rows for heading, title and description get a minus, while that
        // for the keywords tag keeps its plus with another text. The numbers measured are those of
        // the English row.
        QTest::newRow("German, no keyword")
            << QList<QByteArray>{"--lang", "de"}
            << QByteArray("Suchmaschinen-Optimierung: index.html\n"
                          "[-] Url                             nicht erreichbar\n"
                          "[+] Title Länge                46   Sollten 30 bis 60 Zeichen sein\n"
                          "[+] Text Länge                 321  Sollten mehr als 300 Wörter sein\n"
                          "[+] Meta Tag Description            Sollte vorhanden sein\n"
                          "[+] Description Länge          121  Sollte 100 bis 160 Zeichen umfassen\n"
                          "[+] Meta Tag Keywords               Vorhanden, aber enthält nicht Suchbegriff\n"
                          "[-] H1 Tag                          fehlt oder Suchbegriff nicht enthalten\n"
                          "[-] Title Tag                       fehlt oder Suchbegriff nicht enthalten\n"
                          "[-] Description                     fehlt oder Suchbegriff nicht enthalten\n"
                          "[+] Externe Links              1\n"
                          "[+] Bilder                     1\n"
                          "[-] Sitemap vorhanden?              Sollte vorhanden sein\n"
                          "[-] Mobile Version available?       Sollte vorhanden sein\n"
                          "Ergebnis: 49% Webseite muss noch optimiert werden\n");
    }
    void seoPrintsTheScoreTable() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(QByteArray, out);
        const QString folder = work(u"seo"_s, {u"index.html"_s});
        const ProcessResult r = tw(QList<QByteArray>{"seo"} + args + QList<QByteArray>{"index.html"}, folder);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, out);
        // The page is measured, not rewritten.
        QCOMPARE(readAll(folder + u"/index.html"_s), readAll(Fixtures + u"index.html"_s));
    }

    // The address is tried for real; one on this machine needs no network.
    void seoTriesTheAddress_data() {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("reachable, with keyword") << true << QByteArray("[+] Url  ");
        QTest::newRow("nobody there") << false << QByteArray("[-] Url  ");
    }
    void seoTriesTheAddress() {
        QFETCH(bool, listening);
        QFETCH(QByteArray, row);
        QTcpServer server;
        // The system picks a free port. Closing the server again leaves an address of which it is
        // known that somebody could listen there but now does not.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const quint16 port = server.serverPort();
        if (!listening) server.close();
        const QByteArray url = "http://127.0.0.1:" + QByteArray::number(port) + "/";
        const QString folder = work(u"seo-url"_s, {u"index.html"_s});
        // The program is waited for here and no events are handled meanwhile, so the server does
        // not answer. The connection, which the system completes by itself, is all the program can
        // get and must be enough to count as accessible. The keyword is a part of the address.
        const ProcessResult r = tw({"seo", "--keyword", "127.0", "--url", url, "index.html"}, folder);
        QCOMPARE(r.status, 0);
        const QByteArray line = r.out.split('\n').value(1);
        QVERIFY2(line.startsWith(row), line.constData());
        QVERIFY(line.contains(url));
        // Without a connection the keyword is not mentioned, although the address contains it.
        QVERIFY(line.endsWith(listening ? "accessible and contains keyword" : "Not accessible"));
    }

    // --- hostile names -------------------------------------------------------------------------

    void hostileNamesReachTheCommandsAsTheyAre() {
        const QString folder = work(u"hostile"_s, {});
        const QByteArray site = QFile::encodeName(folder) + "/site";
        // Blanks, both kinds of quotes, two forms of shell substitution and two names that begin
        // like an option. All of them are valid UTF-8.
        const QByteArrayList names{"a b.html", "it's \"quoted\".html", "$(touch PWNED).html",
                                   "-rf.html", "-dir/x.html",          "sp ace/`id`.html"};
        QDir().mkpath(QString::fromUtf8(site + "/-dir"));
        QDir().mkpath(QString::fromUtf8(site + "/sp ace"));
        // A folder with accents in valid UTF-8. It is empty and must not cause a message, unlike
        // the one with the same name in Latin-1 made below.
        QDir().mkpath(QString::fromUtf8(site) + u"/\u00e9t\u00e9"_s);
        for (const QByteArray& n : names)
            writeRaw(site + '/' + n, "<p>needle</b></p>\n");
        ::mkdir(site + "/\xe9t\xe9-latin1", 0755);
        writeRaw(site + "/\xff\xfe.html", "<p>needle</p>\n");
        writeRaw(site + "/\xe9t\xe9-latin1/z.html", "<p>needle</p>\n");

        // find: every valid name, in name order, and a clear word for the two others.
        ProcessResult r = tw({"find", "--find", "needle", "site"}, folder);
        // Two names could not be opened, so the status is 2 although there were matches.
        QCOMPARE(r.status, 2);
        // Byte order within a folder, with $ before - before the letters, and the files of a
        // folder before those of its subfolders.
        QCOMPARE(r.out, QByteArray("site/$(touch PWNED).html:1:<p>needle</b></p>\n"
                                   "site/-rf.html:1:<p>needle</b></p>\n"
                                   "site/a b.html:1:<p>needle</b></p>\n"
                                   "site/it's \"quoted\".html:1:<p>needle</b></p>\n"
                                   "site/-dir/x.html:1:<p>needle</b></p>\n"
                                   "site/sp ace/`id`.html:1:<p>needle</b></p>\n"));
        // The bytes that are not UTF-8 are written out in hex, so the message can be read and is
        // itself valid text. The folder is named once and not each file in it.
        QCOMPARE(
            r.err,
            QByteArray(
                "tagwright: the file name is not valid UTF-8 and cannot be opened: site/\\xe9t\\xe9-latin1\n"
                "tagwright: the file name is not valid UTF-8 and cannot be opened: site/\\xff\\xfe.html\n"));

        // replace: the same files changed, the others untouched.
        r = tw({"replace", "--quiet", "--find", "needle", "--with", "pin", "site"}, folder);
        QCOMPARE(r.status, 2);
        // The total is printed in spite of --quiet. Six names with one match each; the files with
        // unreadable names are not counted.
        QVERIFY(r.out.endsWith("Total matches: 6, 6 file(s) changed\n"));
        for (const QByteArray& n : names)
            QCOMPARE(readAll(QString::fromUtf8(site + '/' + n)), QByteArray("<p>pin</b></p>\n"));

        // sitemap: the valid names percent-encoded, the others reported.
        r = tw({"sitemap", "site", "--url", "http://example.org/"}, folder);
        QCOMPARE(r.status, 2);
        // The map is written although the status is 2.
        const QByteArray xml = readAll(QString::fromUtf8(site + "/sitemap.xml"));
        for (const char* loc :
             {"http://example.org/a%20b.html", "http://example.org/-rf.html",
              "http://example.org/-dir/x.html", "http://example.org/sp%20ace/%60id%60.html"})
            QVERIFY2(xml.contains(loc) || xml.contains(QByteArray(loc).replace("%60", "`")), loc);
        // These three bytes are the replacement character, which would be there if a name that
        // does not decode had been listed with its bad bytes replaced.
        QVERIFY(!xml.contains("\xef\xbf\xbd"));
        QVERIFY(r.err.contains("site/\\xff\\xfe.html"));

        // check: names that look like options after "--", one that is not UTF-8 refused, the
        // others checked.
        r = tw({"check", "--", "-rf.html", "\xff\xfe.html", "a b.html"}, QString::fromUtf8(site));
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.startsWith("-rf.html\n"));
        QVERIFY(r.out.contains("\na b.html\n"));
        QCOMPARE(r.err,
                 QByteArray(
                     "tagwright: \\xff\\xfe.html: the file name is not valid UTF-8 and cannot be opened\n"));

        // Nothing ever reached a shell.
        QDirIterator it(folder, QDirIterator::Subdirectories);
        // Had a shell seen the name with touch in it, a file called PWNED would exist. The page of
        // that name does not match, since it ends in .html.
        while (it.hasNext())
            QVERIFY2(!it.next().endsWith(u"PWNED"_s), qPrintable(it.filePath()));
        // The folder above the one worked in is looked at as well.
        QVERIFY(!QFile::exists(m_tmp.filePath(u"PWNED"_s)));

        // Names Qt cannot spell are taken away by hand, so that the temporary folder goes.
        ::unlink(site + "/\xff\xfe.html");
        ::unlink(site + "/\xe9t\xe9-latin1/z.html");
        ::rmdir(site + "/\xe9t\xe9-latin1");
    }

    // --- the window's arguments ----------------------------------------------------------------

    void windowArguments_data() {
        // The whole command line goes in, the program's name first. Out come the arguments left
        // for Qt, the files to open and the names that cannot be opened.
        QTest::addColumn<QList<QByteArray>>("argv");
        QTest::addColumn<QList<QByteArray>>("qt");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("plain") << QList<QByteArray>{"tw", "a.html"} << QList<QByteArray>{"tw"}
                               << QStringList{u"a.html"_s} << QStringList{};
        // Without a double hyphen nothing is taken for an option of Qt, even where Qt knows one of
        // that name.
        QTest::newRow("-reverse is a file") << QList<QByteArray>{"tw", "-reverse"} << QList<QByteArray>{"tw"}
                                            << QStringList{u"-reverse"_s} << QStringList{};
        QTest::newRow("-style=x.html is a file")
            << QList<QByteArray>{"tw", "-style=x.html"} << QList<QByteArray>{"tw"}
            << QStringList{u"-style=x.html"_s} << QStringList{};
        // What stands before the double hyphen goes to Qt, what stands behind it is a file. The
        // double hyphen itself goes to neither.
        QTest::newRow("Qt options before --")
            << QList<QByteArray>{"tw", "-style=fusion", "--", "-reverse"}
            << QList<QByteArray>{"tw", "-style=fusion"} << QStringList{u"-reverse"_s} << QStringList{};
        // The first one ends the options, so the second can only be a name.
        QTest::newRow("second -- is a file") << QList<QByteArray>{"tw", "--", "--"} << QList<QByteArray>{"tw"}
                                             << QStringList{u"--"_s} << QStringList{};
        QTest::newRow("UTF-8 name") << QList<QByteArray>{"tw", "gr\xc3\xbc\xc3\x9f.html"}
                                    << QList<QByteArray>{"tw"} << QStringList{u"grüß.html"_s}
                                    << QStringList{};
        // Refused and not passed on with replaced characters, which would name another file. The
        // two bad bytes are shown in hex.
        QTest::newRow("not UTF-8") << QList<QByteArray>{"tw", "gr\xfc\xdf.html"} << QList<QByteArray>{"tw"}
                                   << QStringList{} << QStringList{u"gr\\xfc\\xdf.html"_s};
    }
    void windowArguments() {
        QFETCH(QList<QByteArray>, argv);
        QFETCH(QList<QByteArray>, qt);
        QFETCH(QStringList, files);
        QFETCH(QStringList, refused);
        // The pointers lead into the byte arrays fetched above, which must stay as they are until
        // the call below is done.
        std::vector<char*> raw;
        for (QByteArray& a : argv)
            raw.push_back(a.data());
        const WindowArguments w = splitWindowArguments(int(raw.size()), raw.data());
        QCOMPARE(w.qtArguments, qt);
        QCOMPARE(w.files, files);
        QCOMPARE(w.refused, refused);
    }

    void windowOpensAFileNamedLikeAnOption() {
        const QString folder = work(u"window-open"_s, {});
        writeBytes(folder + u"/-reverse"_s, "<p>reversed?</p>");
        ScriptedWindowPrompts prompts;
        const QString cwd = QDir::currentPath();
        // The name is given without a folder, since a path before it would take away the hyphen at
        // the front. The working folder belongs to the whole process and is set back before the
        // checks, so that a failed one does not leave it changed for later tests.
        QDir::setCurrent(folder);
        auto w = makeTestWindow(m_tmp.filePath(u"window1"_s), {u"-reverse"_s});
        QDir::setCurrent(cwd);
        // The relative name has been made a full path.
        QCOMPARE(w->documentPath, folder + u"/-reverse"_s);
        QCOMPARE(w->buffer().text(), u"<p>reversed?</p>"_s);
        QCOMPARE(prompts.messages(), QStringList{});
    }

    void windowTellsWhyAnArgumentWasNotOpened_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        // Not created anywhere, and outside the folder that the test clears.
        const QString missing = m_tmp.filePath(u"nope.html"_s);
        QTest::newRow("missing, English")
            << QStringList{missing} << QStringList{} << 1 << u"The file does not exist: "_s + missing;
        QTest::newRow("missing, German")
            << QStringList{missing} << QStringList{} << 0 << u"Die Datei gibt es nicht: "_s + missing;
        QTest::newRow("a folder") << QStringList{m_tmp.path()} << QStringList{} << 1
                                  << u"This is not a file that can be opened: "_s + m_tmp.path();
        // The name arrives with its bytes already written out in hex, as windowArguments() shows
        // them in its last row.
        QTest::newRow("not UTF-8")
            << QStringList{} << QStringList{u"gr\\xfc\\xdf.html"_s} << 1
            << u"The file name is not valid UTF-8 and cannot be opened: gr\\xfc\\xdf.html"_s;
    }
    void windowTellsWhyAnArgumentWasNotOpened() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, refused);
        QFETCH(int, language);
        QFETCH(QString, message);
        // Built anew for each row, because the settings file in it holds the row's language.
        const QString folder = m_tmp.filePath(u"window2"_s);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + u"/data"_s);
        QDir().mkpath(folder + u"/prog"_s);
        writeBytes(folder + u"/prog/pellory"_s, {});
        QByteArray settings;
        for (int i = 0; i < 15; ++i)
            settings += "\r\n";
        settings += QByteArray::number(language) + "\r\n\r\n\r\n\r\n\r\n\r\n";
        writeBytes(folder + u"/data/tagwright.ini"_s, settings);
        ScriptedWindowPrompts prompts;
        MainWindow::Options o;
        o.dataFolder = folder + u"/data"_s;
        o.programFolder = folder + u"/prog"_s;
        o.arguments = files;
        o.refusedArguments = refused;
        // Messages then reach the scripted prompts, where the test reads them, and no dialog waits
        // for a click.
        o.realPrompts = false;
        o.commands = &editorCommands();
        MainWindow w(o);
        w.startUp();
        // One message for the one argument, and no second one about the document that is left
        // empty.
        QCOMPARE(prompts.messages(), QStringList{message});
        QVERIFY(documentHasNoFile(w.documentPath));
        QCOMPARE(w.buffer().text(), QString());
    }

    // --- quiet runs ----------------------------------------------------------------------------

    void progressBarOnATerminal_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<bool>("bar");
        // The bar needs a terminal on stderr, more than one file and no --quiet. Each of the other
        // rows but the last lacks one of these.
        QTest::newRow("three files") << QList<QByteArray>{"apply", "entities", "clean.html", "lf.html",
                                                          "rich.html"}
                                     << true;
        QTest::newRow("--quiet") << QList<QByteArray>{"apply",      "--quiet", "entities",
                                                      "clean.html", "lf.html", "rich.html"}
                                 << false;
        QTest::newRow("one file") << QList<QByteArray>{"apply", "entities", "clean.html"} << false;
        QTest::newRow("check") << QList<QByteArray>{"check", "clean.html", "lf.html"} << true;
    }
    void progressBarOnATerminal() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(bool, bar);
        const QString folder = work(u"terminal"_s, {u"clean.html"_s, u"lf.html"_s, u"rich.html"_s});
        // stderr is a pseudo-terminal, stdout still a pipe, so the bar and the output can be
        // looked at apart.
        const ProcessResult r = runWithTerminalStderr(QList<QByteArray>{TW_TAGWRIGHT_BIN} + args,
                                                      QFile::encodeName(folder), environment());
        QCOMPARE(r.status, 0);
        if (bar) {
            // The bar begins at the start of its line with a CR and a bracket and counts the files
            // from 1.
            QVERIFY2(r.err.contains("\r[") && r.err.contains("] 1/"), r.err.constData());
        } else {
            QCOMPARE(r.err, QByteArray());
        }
        // The bar never mixes into what the command prints.
        QVERIFY(!r.out.contains('['));
    }

    void noProgressWhenStderrIsNoTerminal() {
        const QString folder = work(u"quiet"_s, {u"clean.html"_s, u"lf.html"_s, u"rich.html"_s});
        // The files and the command of the first row above, with stderr on a pipe: what is missing
        // now is the terminal.
        const ProcessResult r = tw({"apply", "entities", "clean.html", "lf.html", "rich.html"}, folder);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
    }

    // --- texts in both languages ----------------------------------------------------------------

    // What the command line says for usage, help, errors and reports, in German and in English,
    // as recorded in tests/fixtures/command-texts/command-line.tsv: status, stdout and stderr
    // line by line, the work folder written as WORK.
    void textsInBothLanguages_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<QByteArray>("variable"); // one more environment variable, or empty
        // The row's name is also the key of its lines in the recorded file, so a new name needs
        // new lines there, and it must not contain a tab.
        const auto row = [](const char* name, const QList<QByteArray>& args, const QByteArray& env = {}) {
            QTest::newRow(name) << args << env;
        };
        row("usage", {"--help"});
        row("no command", {"--lang", "xx"});
        row("check help", {"check", "--help"});
        row("check report", {"check", "messy.html"});
        row("check clean", {"check", "clean.html"});
        row("check no file", {"check"});
        row("check both outputs", {"check", "--in-place", "-o", "x.html", "clean.html"});
        row("check -o with two files", {"check", "-o", "x.html", "clean.html", "messy.html"});
        row("check -o not UTF-8", {"check", "-o", "\xff.html", "clean.html"});
        row("check unknown option", {"check", "--frobnicate", "clean.html"});
        row("check unknown language", {"check", "--lang", "fr", "clean.html"});
        row("check not HTML", {"check", "style.css"});
        row("check missing", {"check", "nope.html"});
        row("check folder", {"check", "sub"});
        row("check fifo", {"check", "fifo.html"});
        row("check binary", {"check", "binary.html"});
        // The file is made in the test function, like the FIFO and the folders other rows name.
        row("check too large", {"check", "big.html"});
        row("check name not UTF-8", {"check", "\xff.html"});
        // The variable names a file where a folder is needed, so no temporary folder can be made.
        // WORK is replaced by the real path before the run.
        row("check no temporary folder", {"check", "clean.html"}, "TMPDIR=WORK/clean.html");
        row("seo help", {"seo", "--help"});
        row("seo keyword", {"seo", "--keyword", "Berlin", "--sitemap", "index.html"});
        row("seo no keyword", {"seo", "--mobile", "index.html"});
        row("seo two files", {"seo", "index.html", "clean.html"});
        row("sitemap help", {"sitemap", "--help"});
        // The time is fixed as in the sitemap test, so that what is printed and written does not
        // depend on the day.
        row("sitemap written", {"sitemap", "site", "--url", "x", "--gzip", "--html", "map.html"},
            "SOURCE_DATE_EPOCH=1766102400");
        row("sitemap no folder given", {"sitemap", "--url", "x"});
        row("sitemap no url", {"sitemap", "site"});
        row("sitemap folder missing", {"sitemap", "nope", "--url", "x"});
        row("sitemap a file", {"sitemap", "site/a.html", "--url", "x"});
        row("sitemap folder name not UTF-8", {"sitemap", "\xff", "--url", "x"});
        row("sitemap no pages", {"sitemap", "empty", "--url", "x"});
        row("find help", {"find", "--help"});
        row("find", {"find", "--find", "tag", "site"});
        row("find nothing", {"find", "--find", "absent", "site"});
        row("find without text", {"find", "site"});
        row("find without path", {"find", "--find", "x"});
        // The folder holds one file, whose name is a single bad byte and .html.
        row("find name not UTF-8 in a folder", {"find", "--find", "x", "odd"});
        row("replace help", {"replace", "--help"});
        row("replace", {"replace", "--find", "tag", "--with", "page", "site"});
        row("replace without --with", {"replace", "--find", "x", "site"});
        row("replace not text", {"replace", "--find", "x", "--with", "y", "binary.html"});
        row("apply help", {"apply", "--help"});
        row("apply changed", {"apply", "entities", "umlauts.html"});
        row("apply unchanged", {"apply", "entities", "clean.html"});
        row("apply with a message", {"apply", "remove-hyphenation", "hyphens.html"});
        row("apply unknown command", {"apply", "frobnicate", "x.html"});
        row("apply no command", {"apply"});
        row("apply no file", {"apply", "entities"});
    }
    void textsInBothLanguages() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(QByteArray, variable);
        const QString name = QString::fromUtf8(QTest::currentDataTag());
        QStringList shown;
        // German first: the lines are compared with the recorded ones by place, so the file must
        // have the languages in this order too.
        for (const char* language : {"de", "en"}) {
            // Both languages come from the settings file, so a row with --lang in it gives its own
            // language a chance to win.
            setSettingsLanguage(qstrcmp(language, "de") == 0 ? "0" : "1");
            const QString folder = work(u"texts"_s, {u"clean.html"_s, u"messy.html"_s, u"style.css"_s,
                                                     u"binary.html"_s, u"index.html"_s});
            // Hides the method of the same name for the rest of the loop, so the folder must have
            // been made before this line.
            const QByteArray work = QFile::encodeName(folder);
            QDir().mkpath(folder + u"/sub"_s);
            QDir().mkpath(folder + u"/empty"_s);
            QCOMPARE(mkfifo(work + "/fifo.html", 0600), 0);
            // Never read: its size alone refuses it.
            writeBytes(folder + u"/big.html"_s, "");
            // A file of 513 MiB without contents: it has the length but takes up next to no room
            // on the disk.
            QCOMPARE(::truncate(work + "/big.html", 513LL * 1024 * 1024), 0);
            writeBytes(folder + u"/site/a.html"_s, "<p>one tag</p>\r\n<p>two tags</p>\r\n");
            writeBytes(folder + u"/site/b.html"_s, "<p>another tag</p>\r\n");
            // The literal is split because the e of the word would be read as a third hex digit.
            writeBytes(folder + u"/umlauts.html"_s, "<p>Gr\xc3\xbc\xc3\x9f"
                                                    "e</p>");
            writeBytes(folder + u"/hyphens.html"_s, "<body><p>Bei-spiel</p>");
            QDir().mkpath(folder + u"/odd"_s);
            writeRaw(work + "/odd/\xfe.html", "x");

            QList<QByteArray> env = environment();
            if (!variable.isEmpty()) env << QByteArray(variable).replace("WORK", work);
            ProcessResult r = tw(args, folder, env);
            ::unlink(work + "/odd/\xfe.html");

            // Name, language, kind and text are parted by tabs: the row "check clean" has a line
            // with its name, en, status and 0.
            const QString at = name + u'\t' + QLatin1String(language) + u'\t';
            shown << at + u"status\t"_s + QString::number(r.status);
            // The path of the work folder differs from run to run and is written as WORK in the
            // record. Each stream gives at least one line, with no text when nothing was printed,
            // and a line end at the close gives an empty last line; the record has both.
            for (const auto& [stream, bytes] : {std::pair{"out", &r.out}, std::pair{"err", &r.err}})
                for (const QString& line : QString::fromUtf8(bytes->replace(work, "WORK")).split(u'\n'))
                    shown << at + QLatin1String(stream) + u'\t' + line;
        }
        QFile f(QStringLiteral(TW_FIXTURES "/command-texts/command-line.tsv"));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        QStringList recorded;
        // The tab belongs to the comparison: without it the row "find" would also collect the
        // lines of "find nothing".
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (line.startsWith(name + u'\t')) recorded << line;
        // A row without recorded lines is an error of its own, more to the point than a list in
        // which every line differs.
        QVERIFY(!recorded.isEmpty());
        if (shown != recorded) QFAIL(qPrintable(lineDifference(recorded, shown)));
    }

    // The folders of a tree are listed side by side, yet the walk gives them root first, then
    // depth first in name order, and its messages in that order too, however the listings
    // finish: an early folder holds many names, so that later ones are done before it.
    void treeWalkKeepsItsOrder() {
        QTemporaryDir dir;
        const QString root = dir.path();
        QStringList expectedFolders{root};
        QStringList expectedMessages;
        // Opened with the system's own call, because some names are not valid UTF-8. The folder
        // must exist.
        auto makeFile = [](const QString& folder, const QByteArray& name) {
            const QByteArray path = QFile::encodeName(folder) + '/' + name;
            const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY2(fd >= 0, path.constData());
            ::close(fd);
        };
        // The numbers have two digits, so that the order of the names is the order of the loop:
        // without the zero d10 would come before d2. The expected lists are filled in the order
        // the walk should give them.
        for (int i = 0; i < 24; ++i) {
            const QString top = root + u"/d"_s + QString::number(i).rightJustified(2, u'0');
            QVERIFY(QDir().mkpath(top));
            expectedFolders << top;
            // Eight of the 24 folders hold a file whose name cannot be read. The message is looked
            // for up to the byte that is not valid, whose spelling is left open.
            if (i % 3 == 0) {
                makeFile(top, "bad\xFF.html");
                expectedMessages << top + u"/bad"_s;
            }
            // The second folder gets 3000 files, the others 3 each. The listings behind it are
            // done long before, so an order by finishing time would show.
            for (int f = 0; f < (i == 1 ? 3000 : 3); ++f)
                makeFile(top, "p" + QByteArray::number(f) + ".html");
            // No, one, two or three subfolders in turn. Each is expected right after its parent
            // and before the next folder on top, and its message after the parent's.
            for (int k = 0; k < i % 4; ++k) {
                const QString below = top + u"/s"_s + QString::number(k);
                QVERIFY(QDir().mkpath(below));
                expectedFolders << below;
                if (k == 1) {
                    makeFile(below, "bad\xFE.htm");
                    expectedMessages << below + u"/bad"_s;
                }
            }
        }
        // The second argument is empty: nothing is left out of the walk.
        const TreeWalk walk = walkTree(root, {});
        QStringList folders;
        for (const TreeFolder& f : walk.folders)
            folders << f.path;
        QCOMPARE(folders, expectedFolders);
        // The root is number 0 and d00, which has no subfolder, number 1, so number 2 is d01 with
        // the many files. It has no unreadable name, and the count is exact.
        QCOMPARE(walk.folders.at(2).files.size(), 3000);
        QCOMPARE(walk.unreadable.size(), expectedMessages.size());
        // The numbers agree by now, so each message can be compared with the one expected at its
        // place.
        for (qsizetype i = 0; i < expectedMessages.size(); ++i)
            QVERIFY2(walk.unreadable.at(i).contains(expectedMessages.at(i)),
                     qPrintable(walk.unreadable.at(i)));
    }
};

// The tests of the window build it in this process, so the application object with a GUI is needed
// here, unlike in the programs they start with --help. The moc file is included because the class
// is declared in this source.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
