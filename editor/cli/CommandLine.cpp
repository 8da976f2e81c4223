/*
 * Runs the sub-commands check, seo, sitemap, find, replace and apply without a window and gives
 * each run an exit status. runCommandLine settles the language, points g_answers at the object
 * that answers prompts, and sets g_command, all before it calls the runner, since the runners read
 * these shared variables. Arguments travel twice, as text for the parser and as raw bytes, so that
 * a name that is not valid UTF-8 can still be reported. A runner parses first, then handles its
 * inputs, sending results to stdout and errors to stderr. The functions at the end also help the
 * window program tell sub-commands from files and start the command line program.
 */
#include "cli/CommandLine.h"

#include "BuildSettings.h"
#include "checks/core/HtmlCheck.h"
#include "checks/core/SeoCheck.h"
#include "checks/ui/SiteReachUi.h"
#include "cli/CliFiles.h"
#include "cli/CliPrompts.h"
#include "cli/CliText.h"
#include "commands/core/DoctypeCommands.h"
#include "commands/core/MarkupCommands.h"
#include "shell/core/EditorSettings.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/UiMessages.h"
#include "shell/core/UpdateCheck.h"
#include "sitetools/core/FindInFiles.h"
#include "sitetools/core/SitemapBuilder.h"
#include "text/SearchRoutines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Exit statuses of every sub-command.
constexpr int StatusClean = 0;
// The three values rise with their weight, 0, 1, 2, because worse() joins them with a plain
// maximum. A new status has to fit into that order.
constexpr int StatusFound = 1; // check: problems marked; find and replace: nothing matched
constexpr int StatusError = 2;

// What the editor's routines ask during a run is answered here.
CliPrompts* g_answers = nullptr;

// The language the window would speak, read as the window reads it: line 15 of the settings,
// the system's language when that line is blank, English when there is no settings file.
int windowLanguage() {
    // The generic configuration folder does not depend on the application name, so the path comes
    // out the same whatever name is set when this is called.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tagwright"_L1;
    EditorSettings s;
    // When the settings cannot be loaded, the choice goes by the system's own name for its
    // language.
    if (!loadEditorSettings(folder + "/tagwright.ini"_L1, s))
        return defaultUiLanguage(QLocale::system().nativeLanguageName());
    return s.uiLanguage;
}

// Qt's own words in the usage texts ("Usage:", "Options:") follow the language too.
void applyQtTranslation() {
    // Reads the language of the run, so it has to be called after the settings and --lang have
    // been applied. English needs no translator, as Qt's built-in texts are English.
    const QString code = languageCode(uiLanguage());
    if (code == "en"_L1) return;
    // Static because the application keeps just a pointer to an installed translator, which must
    // therefore outlive this function.
    static QTranslator translator;
    // For German this looks for qtbase_de in Qt's translation folder. If it is not there, Qt's
    // words stay English and the run goes on.
    if (translator.load(QLocale(code), u"qtbase"_s, u"_"_s,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

// --- Options every sub-command shares -------------------------------------------------------

struct CommonOptions {
    // The descriptions are left empty or provisional here, since the language may not be settled
    // where the object is made; add() fills in the translated ones.
    QCommandLineOption lang{u"lang"_s, u"de | en"_s, u"LANG"_s};
    QCommandLineOption quiet{u"quiet"_s, QString()};
    // The descriptions must be set before addOption(), because the parser stores a copy of each
    // option. The runners later ask the parser with these same objects, so the struct has to live
    // as long as the parsing code uses it.
    void add(QCommandLineParser& p) {
        lang.setDescription(CliText::tx("Language of the output: de or en (else as in the window)"));
        quiet.setDescription(CliText::tx("No progress display"));
        p.addOption(lang);
        p.addOption(quiet);
        // Not addHelpOption(): its --help-all would offer Qt's window options, which no
        // sub-command takes.
        p.addOption(QCommandLineOption({u"h"_s, u"help"_s}, CliText::tx("This help")));
    }
};

// The language option is read before the parser's texts are made, so that --help of a
// sub-command speaks it as well.
void applyLanguageOption(const QStringList& args) {
    // Goes through the whole list, so with several language options the last valid one wins. A
    // value that is neither de nor en changes nothing here; parseOrFail refuses it when it stands
    // among the sub-command's own arguments.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // What follows "--" is a file name, even when it reads like an option.
        if (a == "--"_L1) break;
        QString value;
        // Both spellings are taken: "--lang de" finds its value in the next argument, "--lang=de"
        // after the seven characters of "--lang=". A "--lang" at the very end has no value and is
        // passed over.
        if (a == "--lang"_L1 && i + 1 < args.size())
            value = args.at(i + 1);
        else if (a.startsWith("--lang="_L1))
            value = a.mid(7);
        else
            continue;
        // Language 0 is German and 1 is English, the numbers uiLanguage() hands back elsewhere.
        if (value.compare("de"_L1, Qt::CaseInsensitive) == 0) setUiLanguage(0);
        if (value.compare("en"_L1, Qt::CaseInsensitive) == 0) setUiLanguage(1);
    }
}

// The sub-command's name, for its usage line.
QString g_command;

// Parses the sub-command's arguments; a usage error is told on stderr.
std::optional<int> parseOrFail(QCommandLineParser& p, const QStringList& args, const CommonOptions& common) {
    // parse() reports a failure, where the parser's process() would end the program by itself. A
    // status returned from here means the run is over, 2 after a usage error and 0 after the help;
    // nullopt lets the sub-command go on.
    if (!p.parse(args)) {
        printError(p.errorText());
        return StatusError;
    }
    // Help comes before the runners' own checks, so "check --help" works without a file.
    if (p.isSet(u"help"_s)) {
        // The parser names the program by the path it was started with.
        QString text = p.helpText();
        const QString program = QCoreApplication::arguments().value(0);
        // The path is replaced only when it stands in the first line, the usage line, so that the
        // same characters further down in a description stay as they are. The usage line then
        // names, for example, "tagwright check".
        const qsizetype at = text.indexOf(program);
        if (at >= 0 && at < text.indexOf(u'\n'))
            text.replace(at, program.size(), u"tagwright "_s + g_command);
        writeOut(text);
        return StatusClean;
    }
    // This catches the values applyLanguageOption passed over in silence. Upper case is accepted
    // in both places, so "--lang DE" is valid.
    if (p.isSet(common.lang)) {
        const QString v = p.value(common.lang).toLower();
        if (v != "de"_L1 && v != "en"_L1) {
            printError(CliText::tx("--lang takes de or en"));
            return StatusError;
        }
    }
    return std::nullopt;
}

// Arguments that are not valid UTF-8 travel through the parser as a marker naming their place
// on the command line, so that their bytes are found again and reported as they are.
constexpr char16_t BytesMarker = 0xFDD0;

// Valid names pass unchanged. An argument with broken bytes at place 3 becomes the marker
// character followed by "3"; U+FDD0 is a noncharacter, set aside by Unicode for internal use. The
// index must count in the same list that argumentBytes is given later.
QString argumentText(const QByteArray& bytes, int index) {
    if (const auto s = fileNameFromBytes(bytes)) return *s;
    return QChar(BytesMarker) + QString::number(index);
}

// The way back from argumentText: a marked text gives the bytes at its index in raw, other text
// its UTF-8 form. Both lists must therefore come from the same trimmed command line, as
// runCommandLine arranges.
QByteArray argumentBytes(const QString& text, const QList<QByteArray>& raw) {
    if (text.startsWith(QChar(BytesMarker))) {
        const int index = text.mid(1).toInt();
        if (index >= 0 && index < raw.size()) return raw.at(index);
    }
    return text.toUtf8();
}

// Keeps the order of the command line, which apply relies on when it takes the first entry as its
// command and the rest as files.
QList<QByteArray> positionalBytes(const QCommandLineParser& p, const QList<QByteArray>& raw) {
    QList<QByteArray> out;
    for (const QString& a : p.positionalArguments())
        out << argumentBytes(a, raw);
    return out;
}

// Returns the status so that a runner can tell the error and leave in one statement.
int usageError(const QString& text) {
    printError(text);
    return StatusError;
}

int worse(int a, int b) {
    // An error outweighs a finding, a finding outweighs a clean run.
    return std::max(a, b);
}

// --- check ------------------------------------------------------------------------------------

// The positions of the problem markers as line:column.
QString markerLocation(const EditorBuffer& buf, const ProblemMarker& m) {
    // Marker positions count from 1 and buffer offsets from 0, hence the subtraction here and
    // where the marked text is cut out.
    int line = 0, column = 0;
    buf.lineColumnOf(m.position - 1, line, column);
    return QString::number(line) + u':' + QString::number(column);
}

// Each file goes through reading, the editor's check, the report and, if asked for, the write. A
// file that fails is told and skipped; the others still run, and the worst status of them all is
// returned.
int runCheck(const QStringList& args, const QList<QByteArray>& raw) {
    QCommandLineParser p;
    p.setApplicationDescription(
        CliText::tx("Checks and tidies HTML files as \"Check HTML\" does in the editor."));
    CommonOptions common;
    common.add(p);
    const QCommandLineOption inPlace(u"in-place"_s,
                                     CliText::tx("Write the tidied text into the file itself"));
    const QCommandLineOption output(QStringList{u"o"_s, u"output"_s},
                                    CliText::tx("Write the tidied text to OUT (one file only)"), u"OUT"_s);
    p.addOption(inPlace);
    p.addOption(output);
    p.addPositionalArgument(u"FILE"_s, CliText::tx("HTML files"), u"FILE..."_s);
    if (auto st = parseOrFail(p, args, common)) return *st;
    const QList<QByteArray> files = positionalBytes(p, raw);
    if (files.isEmpty()) return usageError(CliText::tx("No file given"));
    if (p.isSet(inPlace) && p.isSet(output))
        return usageError(CliText::tx("--in-place and -o exclude each other"));
    // With several files, each result would overwrite the one before it in OUT.
    if (p.isSet(output) && files.size() != 1) return usageError(CliText::tx("-o takes exactly one file"));
    QString outputPath;
    if (p.isSet(output)) {
        // The option's value went through the parser as text, perhaps as a marker, so the bytes
        // are fetched back first. A name that does not decode is refused before any file is read.
        const QByteArray bytes = argumentBytes(p.value(output), raw);
        const auto name = fileNameFromBytes(bytes);
        if (!name) return usageError(fileNameNotUtf8Text(printableName(bytes)));
        outputPath = *name;
    }

#ifdef __GLIBC__
    // A page is held as a few whole texts of several megabytes, one after the other. With a
    // fixed threshold each is mapped on its own and given back when freed; the allocator's
    // moving one would carve the later ones out of the heap and keep the earlier ones' pages.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    // The folder and the copies in it are deleted when this object goes out of scope, on every
    // return from here on.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return usageError(CliText::tx("No temporary folder: %1").arg(scratch.errorString()));

    int status = StatusClean;
    Progress progress(int(files.size()), p.isSet(common.quiet));
    CliPrompts& answers = *g_answers;
    for (qsizetype i = 0; i < files.size(); ++i) {
        progress.step(int(i));
        const InputFile in = inputFile(files.at(i));
        MemoryBuffer buf;
        if (!readInputDocument(in, buf, &progress)) {
            status = worse(status, StatusError);
            continue;
        }
        QString error;
        // The window writes a page with a repaired closing tag at once. Here that write goes to
        // a scratch copy of the same name: without -o or --in-place no file of the user's is
        // touched, and with them the result is written once, below.
        const QString scratchPath =
            scratch.filePath(QString::number(i) + u'/' + QFileInfo(in.path).fileName());
        // Each input has a numbered subfolder, so a/index.html and b/index.html become
        // 0/index.html and 1/index.html and do not collide. The folder must exist before the check
        // tries to write there.
        QDir().mkpath(QFileInfo(scratchPath).absolutePath());
        HtmlCheckState state;
        // The answers object is shared by all files. Without this, a message from the previous
        // file would be taken for a refusal of this one.
        answers.clear();
        runHtmlCheck(buf, scratchPath, state);
        progress.clear();

        QString refusal = answers.refusal();
        // Message 216 is not found by refusal(), which looks at error messages alone, so it is
        // searched for among the information messages. It too ends the work on this file, with
        // status 2 and no output written.
        if (answers.told().contains(uiMessage(216))) refusal = uiMessage(216);
        if (!refusal.isEmpty()) {
            printFileError(in.shown, refusal);
            status = worse(status, StatusError);
            continue;
        }
        // The report is brought to single line feeds so that the split below leaves no carriage
        // return at the line ends.
        QString report = state.report;
        report.replace("\r\n"_L1, "\n"_L1);
        writeOut(in.shown + u'\n');
        // Lines are indented by two spaces under the file's name; empty ones stay empty, without
        // trailing blanks.
        if (!report.isEmpty())
            for (const QString& line : report.split(u'\n'))
                writeOut((line.isEmpty() ? QString() : u"  "_s + line) + u'\n');
        // The markers are looked for in the buffer as the check left it, and their positions hold
        // for that text only. When the check reports no marked problems, the text is not searched
        // at all.
        const QList<ProblemMarker> marks =
            state.problemsMarked ? findProblemMarkers(buf.text()) : QList<ProblemMarker>{};
        if (!marks.isEmpty()) {
            writeOut(u"  "_s + CliText::tx("%1 problems found:").arg(marks.size()) + u'\n');
            for (const ProblemMarker& m : marks)
                writeOut(u"  "_s + in.shown + u':' + markerLocation(buf, m) + u": "_s +
                         buf.text().mid(m.position - 1, m.length) + u'\n');
            status = worse(status, StatusFound);
        }

        // The two options exclude each other, so at most one of these assignments takes effect.
        // With neither, the target stays empty and the run only reports. Marked problems do not
        // hold back the write: the file is saved and the status is still 1.
        QString target;
        if (p.isSet(inPlace)) target = in.path;
        if (p.isSet(output)) target = outputPath;
        if (target.isEmpty()) continue;
        if (!writeDocument(buf, target, error)) {
            printFileError(p.isSet(inPlace) ? in.shown : outputPath, error);
            status = worse(status, StatusError);
        }
    }
    progress.clear();
    return status;
}

// --- seo --------------------------------------------------------------------------------------

int runSeo(const QStringList& args, const QList<QByteArray>& raw) {
    // The rating is information, not a verdict: a page with a poor score still ends with status 0.
    // Status 2 is kept for usage errors and a page that cannot be read.
    QCommandLineParser p;
    p.setApplicationDescription(CliText::tx("Rates a start page as the \"SEO Check\" of the editor does."));
    CommonOptions common;
    common.add(p);
    const QCommandLineOption keyword(u"keyword"_s, CliText::tx("The search keyword"), u"WORD"_s);
    const QCommandLineOption url(u"url"_s, CliText::tx("The site's address (checked for being reachable)"),
                                 u"URL"_s);
    const QCommandLineOption sitemap(u"sitemap"_s, CliText::tx("The site has a sitemap"));
    const QCommandLineOption mobile(u"mobile"_s, CliText::tx("The site has a mobile version"));
    for (const auto& o : {keyword, url, sitemap, mobile})
        p.addOption(o);
    p.addPositionalArgument(u"FILE"_s, CliText::tx("The start page"));
    if (auto st = parseOrFail(p, args, common)) return *st;
    const QList<QByteArray> files = positionalBytes(p, raw);
    if (files.size() != 1) return usageError(CliText::tx("seo takes exactly one file"));

    const InputFile in = inputFile(files.first());
    MemoryBuffer buf;
    if (!readInputDocument(in, buf)) return StatusError;
    const QString site = p.value(url);
    SeoMeasures m = measurePage(buf.text(), p.value(keyword), site);
    // The network is asked only when an address was given. A probe that has been installed takes
    // the place of the real one. The result must be in m before the rating below counts its items.
    if (!site.trimmed().isEmpty()) {
        NetworkSiteProbe network;
        SiteProbe* probe = installedSiteProbe();
        m.isOnline = (probe ? *probe : static_cast<SiteProbe&>(network)).canReach(site);
    }
    const SeoRating rating = rateSeoScore(seoItemCount(m, p.isSet(sitemap), p.isSet(mobile)), uiLanguage());

    // The rows of the check's window, each with its tick or cross, its value and its rule.
    struct Row {
        // The value is empty for rows that are a plain yes or no, and the rule is empty where the
        // tick says enough.
        QString label;
        QString value;
        bool ok;
        QString rule;
    };
    // Being reachable is judged first: an address that holds the keyword but cannot be reached
    // still reads "Not accessible".
    const QString access = m.isOnline && m.addressHasKeyword ? CliText::tx("accessible and contains keyword")
                           : m.isOnline ? CliText::tx("accessible but does not contain keyword")
                                        : CliText::tx("Not accessible");
    // The window says the same in English whether the keyword is there or not.
    auto keyRow = [](bool tick) {
        // The second argument sets the two cases apart in the translation file, so that another
        // language can word them differently although the English is the same.
        return tick ? CliText::tx("Contains keyword") : CliText::tx("Contains keyword", "keyword missing");
    };
    const QList<Row> rows{
        {u"Url"_s, site, m.accessOk(), access},
        {CliText::tx("Title Length"), QString::number(m.titleMeasure), m.titleOk,
         CliText::tx("Should have 30 up to 60 chars")},
        {CliText::tx("Text Length"), QString::number(m.wordCount), m.wordsOk,
         CliText::tx("Should have more than 300 words")},
        {u"Meta Tag Description"_s, QString(), m.descriptionPresent, CliText::tx("Should be available")},
        {CliText::tx("Description Length"), QString::number(m.descriptionLength), m.descriptionLengthOk,
         CliText::tx("Should have 100 up to 160 chars")},
        {u"Meta Tag Keywords"_s, QString(), m.keywordsPresent,
         m.descriptionHasKeyword ? CliText::tx("Contains keyword")
                                 : CliText::tx("Exists but does not contains keyword")},
        {u"H1 Tag"_s, QString(), m.headingHasKeyword, keyRow(m.headingHasKeyword)},
        {u"Title Tag"_s, QString(), m.titleHasKeyword, keyRow(m.titleHasKeyword)},
        {u"Description"_s, QString(), m.descriptionHasKeyword, keyRow(m.descriptionHasKeyword)},
        {CliText::tx("External links"), QString::number(m.linkCount), m.linkCount > 0, QString()},
        {CliText::tx("Images"), QString::number(m.imageCount), m.imageCount > 0, QString()},
        {CliText::tx("Sitemap available?"), QString(), p.isSet(sitemap), CliText::tx("Should be available")},
        {u"Mobile Version available?"_s, QString(), p.isSet(mobile), CliText::tx("Should be available")},
    };
    // The column widths come from the longest label and value among the rows, so they follow the
    // language and the address given. Shorter entries are padded and nothing is cut off.
    int labelWidth = 0, valueWidth = 0;
    for (const Row& r : rows) {
        labelWidth = std::max(labelWidth, int(r.label.size()));
        valueWidth = std::max(valueWidth, int(r.value.size()));
    }
    writeOut(CliText::tx("Search Engine Optimization: %1").arg(in.shown) + u'\n');
    for (const Row& r : rows) {
        QString line = (r.ok ? u"[+] "_s : u"[-] "_s) + r.label.leftJustified(labelWidth) + u"  "_s +
                       r.value.leftJustified(valueWidth) + u"  "_s + r.rule;
        // A row without a rule would otherwise end in the blanks that pad its value.
        while (line.endsWith(u' '))
            line.chop(1);
        writeOut(line + u'\n');
    }
    writeOut(CliText::tx("Result: %1% %2").arg(QString::number(rating.score), rating.text) + u'\n');
    return StatusClean;
}

// --- sitemap ----------------------------------------------------------------------------------

// The time of the run, or the one SOURCE_DATE_EPOCH names, so that a site build can be
// repeated byte for byte.
QDateTime runTime() {
    // An unset variable or one that is not a whole number leaves ok false, and the current local
    // time is used. SOURCE_DATE_EPOCH=86400 gives 2 January 1970, 00:00 UTC.
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (ok) return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC);
    return QDateTime::currentDateTime();
}

// The XML map is the main result: without pages, or when it cannot be written, the run ends at
// once. Failures of the HTML map or the gzip copy are told and remembered in the status, and the
// rest goes on.
int runSitemap(const QStringList& args, const QList<QByteArray>& raw) {
    QCommandLineParser p;
    p.setApplicationDescription(
        CliText::tx("Builds the XML sitemap of a folder tree as the Sitemap Generator does."));
    CommonOptions common;
    common.add(p);
    const QCommandLineOption url(u"url"_s, CliText::tx("The site's address"), u"URL"_s);
    const QCommandLineOption output(QStringList{u"o"_s, u"output"_s},
                                    CliText::tx("The XML file (else sitemap.xml in the folder)"), u"FILE"_s);
    const QCommandLineOption html(u"html"_s, CliText::tx("Also write the HTML site map"), u"FILE"_s);
    const QCommandLineOption gzip(u"gzip"_s, CliText::tx("Also write the gzip copy (google_NAME.gz)"));
    const QCommandLineOption exclude(
        u"exclude"_s, CliText::tx("Files and folders to leave out (pattern, repeatable)"), u"PATTERN"_s);
    for (const auto& o : {url, output, html, gzip, exclude})
        p.addOption(o);
    p.addPositionalArgument(u"DIR"_s, CliText::tx("The site's root folder"));
    if (auto st = parseOrFail(p, args, common)) return *st;
    const QList<QByteArray> dirs = positionalBytes(p, raw);
    if (dirs.size() != 1) return usageError(CliText::tx("sitemap takes exactly one folder"));
    if (p.value(url).trimmed().isEmpty()) return usageError(CliText::tx("--url is missing"));

    const InputFile root = inputFile(dirs.first());
    QString error;
    if (!root.folderOk(error)) {
        printFileError(root.shown, error);
        return StatusError;
    }
    // Made absolute because the output files are later matched to the folders of the tree by
    // comparing path texts.
    const QString rootPath = QDir(root.path).absolutePath();
    QString xmlPath = QDir(rootPath).filePath(u"sitemap.xml"_s);
    QString htmlPath;
    // Both file options go through the same steps. An output that is not asked for keeps its
    // default: sitemap.xml in the root for the XML, an empty path for the HTML, which means that
    // none is made.
    for (const auto& [option, path] : {std::pair{&output, &xmlPath}, std::pair{&html, &htmlPath}}) {
        if (!p.isSet(*option)) continue;
        const QByteArray bytes = argumentBytes(p.value(*option), raw);
        const auto name = fileNameFromBytes(bytes);
        if (!name) return usageError(fileNameNotUtf8Text(printableName(bytes)));
        *path = QFileInfo(*name).absoluteFilePath();
    }
    // Worked out after the loop above, since -o may have moved the XML file; the copy goes into
    // the same folder.
    const QString gzPath =
        QFileInfo(xmlPath).absolutePath() + u'/' + gzipSitemapName(QFileInfo(xmlPath).fileName());

    int status = StatusClean;
    // Names that could not be taken are reported and make the status 2, but the map is still built
    // from what was found.
    const TreeWalk tree = walkTree(rootPath, p.values(exclude));
    for (const QString& bad : tree.unreadable) {
        printError(bad);
        status = StatusError;
    }
    QList<SitemapFolder> folders;
    for (const TreeFolder& f : tree.folders) {
        // Starts with the names the walk left out; the run's own outputs are added when they lie
        // in this very folder. The gzip name is added even without --gzip, so a copy left by an
        // earlier run is not listed either.
        SitemapFolder sf{f.path, f.excludedNames};
        // The maps of this run never list themselves.
        for (const QString& own : {xmlPath, htmlPath, gzPath})
            if (!own.isEmpty() && QFileInfo(own).absolutePath() == f.path)
                sf.removed.insert(QFileInfo(own).fileName());
        folders << sf;
    }
    const QDateTime now = runTime();
    // Both maps from one reading of the folders, as the window's Create button makes them.
    SitemapFiles maps = buildSitemapFiles(p.value(url), folders, now, !htmlPath.isEmpty(),
                                          p.isSet(gzip) ? QFileInfo(xmlPath).fileName() : QString());
    // No map means that no page was found. Nothing has been written up to here, so an existing
    // sitemap stays as it is.
    if (!maps.xml) {
        printFileError(root.shown, CliText::tx("No pages found"));
        return StatusError;
    }
    // Tells the reason itself when a write fails, so that callers have only the status to decide.
    auto save = [&](const QString& path, const QByteArray& bytes) {
        QString e;
        if (writeFileAtomically(path, bytes, &e)) return true;
        printFileError(path, e);
        return false;
    };
    const QByteArray& xmlBytes = *maps.xml;
    // Must come before the gzip step, which reads the modification time of the file written here.
    // A path is printed on stdout only after its file has been written.
    if (!save(xmlPath, xmlBytes)) return StatusError;
    writeOut(xmlPath + u'\n');
    if (!htmlPath.isEmpty()) {
        if (save(htmlPath, maps.html))
            writeOut(htmlPath + u'\n');
        else
            status = StatusError;
    }
    if (p.isSet(gzip)) {
        QString e;
        // The copy was made while the files were written; its header takes the XML file's time.
        GzipCopy gz = maps.gzip.get();
        // Empty bytes mean that the copy could not be made; the reason is then in gz.error.
        bool written = !gz.bytes.isEmpty();
        if (written) {
            // The time is put into the finished bytes before they are written. It is read from the
            // disk, so the header agrees with the XML file as it was saved a moment ago.
            setGzipModified(gz.bytes, QFileInfo(xmlPath).lastModified().toSecsSinceEpoch());
            written = writeFileAtomically(gzPath, gz.bytes, &e);
        } else {
            e = gz.error;
        }
        if (written) {
            writeOut(gzPath + u'\n');
        } else {
            // The reason is added after a blank only when there is one.
            printFileError(gzPath, CliText::tx("Error creating GZIP archive!") +
                                       (e.isEmpty() ? QString() : u" "_s + e));
            status = StatusError;
        }
    }
    return status;
}

// --- find, replace ----------------------------------------------------------------------------

struct SearchRun {
    // Filled by parseSearch and then read by runFind and runReplace. The files stand in command
    // line order, those of a folder in the order of the walk.
    FindFilesOptions options;
    QList<InputFile> files;
    bool quiet = false;
    int status = 0; // StatusError when a folder or a name below one could not be taken
};

// Shared by find and replace. A returned status ends the run, while nullopt means that run is
// filled in. The replace flag adds --with and makes it a required option.
std::optional<int> parseSearch(const QStringList& args, const QList<QByteArray>& raw, bool replace,
                               SearchRun& run) {
    QCommandLineParser p;
    p.setApplicationDescription(
        replace ? CliText::tx("Replaces a text in files as \"Multi Search/Replace\" does.")
                : CliText::tx("Searches files for a text as \"Multi Search/Replace\" does."));
    CommonOptions common;
    common.add(p);
    const QCommandLineOption find(u"find"_s, CliText::tx("The text to find"), u"TEXT"_s);
    const QCommandLineOption with(u"with"_s, CliText::tx("The replacement"), u"TEXT"_s);
    const QCommandLineOption matchCase(u"match-case"_s, CliText::tx("Case sensitive"));
    const QCommandLineOption wholeWord(u"whole-word"_s, CliText::tx("Whole word"));
    const QCommandLineOption mask(
        u"mask"_s, CliText::tx("File pattern inside folders, e.g. \"*.html;*.htm\" (default *)"), u"M"_s);
    p.addOption(find);
    if (replace) p.addOption(with);
    for (const auto& o : {matchCase, wholeWord, mask})
        p.addOption(o);
    p.addPositionalArgument(u"PATH"_s, CliText::tx("Files or folders"), u"PATH..."_s);
    if (auto st = parseOrFail(p, args, common)) return st;
    // An option that is missing and one with an empty text are treated alike, as there is nothing
    // to search for.
    if (!p.isSet(find) || p.value(find).isEmpty())
        return usageError(CliText::tx("Please enter a search string."));
    // Only a missing --with is refused. An empty one is allowed and takes the matches out of the
    // text.
    if (replace && !p.isSet(with)) return usageError(CliText::tx("--with is missing"));
    const QList<QByteArray> paths = positionalBytes(p, raw);
    if (paths.isEmpty()) return usageError(CliText::tx("Please load files to start operation."));

    run.options.search = p.value(find);
    if (replace) run.options.replacement = p.value(with);
    run.options.replace = replace;
    run.options.all = true;
    run.options.caseSensitive = p.isSet(matchCase);
    run.options.wholeWord = p.isSet(wholeWord);
    run.quiet = p.isSet(common.quiet);
    // "*.html;*.htm" gives two masks. Without --mask the list is empty, which matchesMask takes as
    // every name.
    const QStringList masks = p.value(mask).split(u';', Qt::SkipEmptyParts);
    int status = StatusClean;
    for (const QByteArray& path : paths) {
        const InputFile in = inputFile(path);
        QString error;
        // The masks apply only to what is found inside folders. A file named directly is searched
        // whatever its name, so "--mask *.html notes.txt" still reads notes.txt.
        if (in.isFolder()) {
            const TreeWalk tree = walkTree(in.path, {});
            for (const QString& bad : tree.unreadable) {
                printError(bad);
                status = StatusError;
            }
            for (const TreeFolder& f : tree.folders)
                for (const QString& name : f.files)
                    if (matchesMask(name, masks)) {
                        // A folder shown as "site/" gives "site/a.html", and one shown as "site"
                        // gives the same, without a double slash. This name is for messages; the
                        // file is opened by the absolute path.
                        const QString shown =
                            f.shownPath.endsWith(u'/') ? f.shownPath + name : f.shownPath + u'/' + name;
                        run.files << inputFile(f.path + u'/' + name, shown);
                    }
        } else {
            // Not checked here: a file that is missing or has an invalid name stays in the list
            // and is reported when its turn comes.
            run.files << in;
        }
    }
    // A folder that could not be read is remembered; the files that were found still run.
    run.status = status;
    return std::nullopt;
}

// Keeps one entry for each file, including the empty path of a name that is not valid UTF-8. The
// index k handed to examine and finished must fit run.files and reports alike, so nothing may be
// dropped here.
QStringList pathsOf(const QList<InputFile>& files) {
    QStringList paths;
    paths.reserve(files.size());
    for (const InputFile& f : files)
        paths << f.path;
    return paths;
}

// The "file:line:text" lines of the matches in a file's text, lines counted by their CR LF
// ends as the editor counts them, one pass for all matches of the file.
QString matchLines(const QString& shownName, const QString& text, const QList<int>& found) {
    // Expects positions that count from 1 in rising order, because the line counter never goes
    // back. For the text "ab", CR LF, "cd" and position 5, the offset is 4; the line end at 2 is
    // passed, the line becomes 2, and "name:2:cd" is written.
    QString lines;
    int line = 1;
    qsizetype lineStart = 0;
    qsizetype nl = text.indexOf("\r\n"_L1);
    for (int m : found) {
        const qsizetype offset = std::clamp<qsizetype>(m - 1, 0, text.size());
        // A line end counts once both its characters lie before the match, so a match right after
        // it is already on the next line.
        while (nl >= 0 && nl + 2 <= offset) {
            ++line;
            lineStart = nl + 2;
            nl = text.indexOf("\r\n"_L1, lineStart);
        }
        // The text shown runs from the line feed before the match to the next one, or to the end
        // of the text on the last line. A match that spans lines shows just the first of them, and
        // two matches in one line give two output lines.
        const qsizetype start = text.lastIndexOf(u'\n', m - 1) + 1;
        qsizetype end = text.indexOf(u'\n', m - 1);
        if (end < 0) end = text.size();
        QStringView shown = QStringView(text).mid(start, end - start);
        // Takes off the carriage return of a CR LF end, which is not part of the line.
        if (shown.endsWith(u'\r')) shown.chop(1);
        lines += shownName;
        lines += u':';
        lines += QString::number(line);
        lines += u':';
        lines += shown;
        lines += u'\n';
    }
    return lines;
}

// What the examination of one file left for the calling thread to tell.
struct FileReport {
    // Filled in examine, read in finished and then emptied. When refused is set, the error is told
    // and the other fields are not looked at.
    QString error; // the reason the file was refused
    QString out;   // the lines for stdout
    bool refused = false;
    bool matched = false;
    // Used by replace; find leaves it at 0 and hands over its lines in out.
    int matches = 0;
};

// The work is split in two: examine fills the report of one file and prints nothing, while
// finished does the printing and changes the status and the progress bar. Keep shared state out of
// examine.
int runFind(const QStringList& args, const QList<QByteArray>& raw) {
    SearchRun run;
    if (auto st = parseSearch(args, raw, false, run)) return *st;
    int status = run.status;
    bool matched = false;
    // One slot for each file, made beforehand. Calls of examine thus touch separate elements, and
    // the vector never grows and moves them.
    std::vector<FileReport> reports(size_t(run.files.size()));
    Progress progress(int(run.files.size()), run.quiet);
    // The files are searched by the window's run; only those whose bytes may match are read.
    auto examine = [&](int k) {
        const InputFile& in = run.files.at(k);
        FileReport& r = reports[size_t(k)];
        MemoryBuffer buf;
        // Whichever of the two checks fails leaves its reason in the report. The order matters, as
        // the file is read only after it has passed the first.
        if (!in.ok(r.error) || !readDocument(in.path, buf, r.error)) {
            r.refused = true;
            return;
        }
        const QString text = buf.text();
        const QList<int> found = matchPositions(text, run.options);
        // The report stays in its initial state, which finished passes over without a word.
        if (found.isEmpty()) return;
        r.matched = true;
        r.out = matchLines(in.shown, text, found);
    };
    auto finished = [&](int k) {
        FileReport& r = reports[size_t(k)];
        if (r.refused) {
            progress.clear();
            printFileError(run.files.at(k).shown, r.error);
            status = worse(status, StatusError);
        } else if (r.matched) {
            matched = true;
            progress.clear();
            writeOut(r.out);
        }
        // Gives back the lines just printed, so that a long run does not keep the output of all
        // its files.
        r = FileReport{};
        progress.step(k + 1);
    };
    runOverFiles(pathsOf(run.files), run.options, true, examine, finished);
    progress.clear();
    // Matches give 0 and none gives 1, but an error outweighs both: if one file could not be read,
    // the status is 2 even when others matched.
    return worse(status, matched ? StatusClean : StatusFound);
}

// Built like runFind, except that examine changes the files on disk. A file refused later in the
// run does not undo the ones already rewritten.
int runReplace(const QStringList& args, const QList<QByteArray>& raw) {
    SearchRun run;
    if (auto st = parseSearch(args, raw, true, run)) return *st;
    int status = run.status;
    int total = 0;
    int changedFiles = 0;
    std::vector<FileReport> reports(size_t(run.files.size()));
    Progress progress(int(run.files.size()), run.quiet);
    const int language = uiLanguage();
    FindFilesOptions options = run.options;
    options.refuseNonText = true; // the check every input gets, made on the one reading
    // Shared by all the rewrites of this run and flushed once after the last of them, before the
    // totals are told.
    FolderSyncBatch folders;
    auto examine = [&](int k) {
        const InputFile& in = run.files.at(k);
        FileReport& r = reports[size_t(k)];
        if (!in.ok(r.error)) {
            r.refused = true;
            return;
        }
        // The rewrite itself is the window's.
        const FileRun done = searchAndReplaceInFile(in.path, options, language, &folders);
        // A file without a match is not reported and not counted.
        if (done.outcome == FileOutcome::NoMatch) return;
        // What remains must be a match that was also written; anything else, such as matches whose
        // write failed, is told as an error with the reason the rewrite gave.
        if (done.outcome != FileOutcome::Matched || !done.written) {
            r.refused = true;
            r.error = done.reason;
            return;
        }
        r.matched = true;
        r.matches = done.matches;
    };
    auto finished = [&](int k) {
        FileReport& r = reports[size_t(k)];
        const InputFile& in = run.files.at(k);
        if (r.refused) {
            progress.clear();
            printFileError(in.shown, r.error);
            status = worse(status, StatusError);
        } else if (r.matched) {
            progress.clear();
            // Counted here and not in examine, and only for files that were written. The totals
            // below therefore tell what is on the disk.
            total += r.matches;
            ++changedFiles;
            writeOut(CliText::tx("%1: %2 replaced").arg(in.shown, QString::number(r.matches)) + u'\n');
        }
        r = FileReport{};
        progress.step(k + 1);
    };
    runOverFiles(pathsOf(run.files), run.options, true, examine, finished);
    // Has to wait until runOverFiles has returned, when no rewrite can add to the batch any more.
    folders.flush();
    progress.clear();
    writeOut(CliText::tx("Total matches: %1, %2 file(s) changed")
                 .arg(QString::number(total), QString::number(changedFiles)) +
             u'\n');
    // Replacements give 0 and none gives 1. With one file changed and another refused the status
    // is 2.
    return worse(status, total > 0 ? StatusClean : StatusFound);
}

// --- apply ------------------------------------------------------------------------------------

struct WholeTextCommand {
    // What the user types as COMMAND, compared exactly, so letter case counts.
    const char* name;
    const char* description; // English, looked up when shown
    // Changes the buffer in place and returns nothing; runApply finds out whether anything
    // happened by comparing the text before and after.
    std::function<void(EditorBuffer&)> run;
    // The same rewrite of a text handed out a piece at a time, where the command has one: the
    // file is then written while it is made, without a second whole text.
    std::function<TextRewriteInPieces(const QString& text)> pieces = nullptr;
};

// A command that has both forms must give the same text from each, because the state of the file
// decides which one runApply uses. The list is static and constant, so a pointer to an entry stays
// valid for the whole run.
const QList<WholeTextCommand>& wholeTextCommands() {
    auto doctype = [](int documentKind, int doctypeCode) {
        // The two numbers are captured by value, as the function made here is kept in the static
        // list long after the call has ended.
        return [documentKind, doctypeCode](EditorBuffer& buf) {
            applyDocumentType(buf, documentKind, doctypeCode);
        };
    };
    static const QList<WholeTextCommand> list{
        {"entities", QT_TRANSLATE_NOOP("CommandLine", "special letters as entities"),
         [](EditorBuffer& b) { replaceSpecialLettersWithEntities(b); }},
        {"remove-line-breaks", QT_TRANSLATE_NOOP("CommandLine", "remove line breaks"),
         [](EditorBuffer& b) { removeLineBreaksInDocument(b); },
         [](const QString& t) -> TextRewriteInPieces {
             // The blocks are found once and shared, because the rewrite runs twice: first to see
             // whether it changes anything, then to write. The text is captured by reference and
             // must outlive the returned function.
             auto blocks = std::make_shared<const BlockRanges>(findBlocks(t));
             return [&t, blocks](const TextPieces& put) { return removeLineBreaksInPieces(t, put, blocks.get()); };
         }},
        {"insert-line-breaks", QT_TRANSLATE_NOOP("CommandLine", "insert line breaks"),
         [](EditorBuffer& b) { insertLineBreaksInDocument(b); },
         [](const QString& t) -> TextRewriteInPieces {
             auto blocks = std::make_shared<const BlockRanges>(findBlocks(t));
             return [&t, blocks](const TextPieces& put) { return insertLineBreaksInPieces(t, put, blocks.get()); };
         }},
        {"remove-hyphenation", QT_TRANSLATE_NOOP("CommandLine", "remove hyphenation"),
         [](EditorBuffer& b) { removeHyphenation(b); }},
        {"lower-case", QT_TRANSLATE_NOOP("CommandLine", "upper to lower case"),
         [](EditorBuffer& b) {
             // The conversion works on the selection, so the whole text is selected first.
             b.selectAll();
             convertUpperToLower(b);
         },
         [](const QString& t) -> TextRewriteInPieces {
             return [&t](const TextPieces& put) { return asciiLowerInPieces(t, put); };
         }},
        {"upper-case", QT_TRANSLATE_NOOP("CommandLine", "lower to upper case"),
         [](EditorBuffer& b) {
             b.selectAll();
             convertLowerToUpper(b);
         },
         [](const QString& t) -> TextRewriteInPieces {
             return [&t](const TextPieces& put) { return asciiUpperInPieces(t, put); };
         }},
        {"remove-formatting", QT_TRANSLATE_NOOP("CommandLine", "remove font formatting in the whole text"),
         [](EditorBuffer& b) { b.setText(removeFontFormatting(b.text())); }},
        {"doctype-html5", QT_TRANSLATE_NOOP("CommandLine", "document type HTML 5"), doctype(2, 21)},
        {"doctype-html4-transitional",
         QT_TRANSLATE_NOOP("CommandLine", "document type HTML 4.01 Transitional"), doctype(0, 1)},
        {"doctype-html4-strict", QT_TRANSLATE_NOOP("CommandLine", "document type HTML 4.01 Strict"),
         doctype(0, 2)},
        {"doctype-html4-frameset", QT_TRANSLATE_NOOP("CommandLine", "document type HTML 4.01 Frameset"),
         doctype(0, 3)},
        {"doctype-xhtml-transitional",
         QT_TRANSLATE_NOOP("CommandLine", "document type XHTML 1.0 Transitional"), doctype(1, 11)},
        {"doctype-xhtml-strict", QT_TRANSLATE_NOOP("CommandLine", "document type XHTML 1.0 Strict"),
         doctype(1, 12)},
        {"doctype-xhtml-frameset", QT_TRANSLATE_NOOP("CommandLine", "document type XHTML 1.0 Frameset"),
         doctype(1, 13)},
    };
    return list;
}

// Whether the rewrite makes another text of this one. It stops at the first piece that differs,
// which on a page to change comes early.
bool rewriteChanges(const TextRewriteInPieces& rewrite, const QString& text) {
    // Follows the pieces along the text, with at as the place the next piece should match. A piece
    // that differs makes the callback return false, which tells the rewrite to stop.
    qsizetype at = 0;
    bool same = true;
    rewrite([&](QStringView piece) {
        // The length is tested first, since sliced() must not reach past the end. With the text
        // "abc", the pieces "ab" and "cd" fail here, because 2 + 2 is more than 3.
        same = at + piece.size() <= text.size() && QStringView(text).sliced(at, piece.size()) == piece;
        at += piece.size();
        return same;
    });
    // The second test catches a result that is merely shorter: for "abc" the single piece "ab"
    // matches, but at ends at 2 instead of 3, so the text counts as changed.
    return !same || at != text.size();
}

int runApply(const QStringList& args, const QList<QByteArray>& raw) {
    QCommandLineParser p;
    QString list;
    // The command list is part of the help and has to be ready before parsing. The longest names
    // have 26 characters, so a width of 28 leaves at least two blanks before the description.
    for (const WholeTextCommand& c : wholeTextCommands())
        list += u"\n  "_s + QString::fromLatin1(c.name).leftJustified(28) + CliText::tx(c.description);
    p.setApplicationDescription(
        CliText::tx("Applies a command to the whole text of files; each file is saved in its own "
                    "encoding. Commands:") +
        list);
    CommonOptions common;
    common.add(p);
    p.addPositionalArgument(u"COMMAND"_s, CliText::tx("The command"));
    p.addPositionalArgument(u"FILE"_s, CliText::tx("The files"), u"FILE..."_s);
    if (auto st = parseOrFail(p, args, common)) return *st;
    QList<QByteArray> pos = positionalBytes(p, raw);
    if (pos.isEmpty()) return usageError(CliText::tx("No command given"));
    // Takes the command off the list, which from here on holds files only.
    const QString name = QString::fromUtf8(pos.takeFirst());
    const WholeTextCommand* command = nullptr;
    for (const WholeTextCommand& c : wholeTextCommands())
        if (name == QLatin1String(c.name)) command = &c;
    if (!command) return usageError(CliText::tx("Unknown command: %1").arg(name));
    if (pos.isEmpty()) return usageError(CliText::tx("No file given"));

    int status = StatusClean;
    Progress progress(int(pos.size()), p.isSet(common.quiet));
    CliPrompts& answers = *g_answers;
    for (qsizetype i = 0; i < pos.size(); ++i) {
        progress.step(int(i));
        const InputFile in = inputFile(pos.at(i));
        // Commands with a piecewise form try that route first. A suitable file is finished inside
        // this block; any other falls through to the buffer below, where commands without that
        // form start.
        if (command->pieces) {
            // Bytes that did not decode and lines that end in several styles need the whole
            // document's save, which keeps them; that path reads the file again.
            DecodedText read;
            if (!readInputText(in, read, &progress)) {
                status = worse(status, StatusError);
                continue;
            }
            if (read.clean && !read.mixedLineEnds) {
                // The rewrite is made twice, the first time only up to where it differs.
                const TextRewriteInPieces rewrite = command->pieces(read.text);
                // An unchanged file is not written at all, so its modification time stays as it
                // was.
                const bool changed = rewriteChanges(rewrite, read.text);
                QString error;
                if (changed && !writeRewrittenText(read, rewrite, in.path, error)) {
                    progress.clear();
                    printFileError(in.shown, error);
                    status = worse(status, StatusError);
                    continue;
                }
                progress.clear();
                writeOut((changed ? CliText::tx("%1: changed") : CliText::tx("%1: unchanged")).arg(in.shown) +
                         u'\n');
                continue;
            }
        }
        MemoryBuffer buf;
        if (!readInputDocument(in, buf, &progress)) {
            status = worse(status, StatusError);
            continue;
        }
        QString error;
        // Kept to see afterwards whether the command changed anything, since the commands
        // themselves do not say.
        const QString before = buf.text();
        // Otherwise the messages of the previous file would be added to this file's line.
        answers.clear();
        command->run(buf);
        progress.clear();
        const bool changed = buf.text() != before;
        QString line = (changed ? CliText::tx("%1: changed") : CliText::tx("%1: unchanged")).arg(in.shown);
        // What the command told as information follows in brackets, as in "page.html: changed
        // (message)".
        for (const QString& said : answers.told())
            line += u" ("_s + said.trimmed() + u')';
        // The line is printed only after the write has succeeded, so that no file is called
        // changed while the disk still holds its old text.
        if (changed && !writeDocument(buf, in.path, error)) {
            printFileError(in.shown, error);
            status = worse(status, StatusError);
            continue;
        }
        writeOut(line + u'\n');
    }
    progress.clear();
    return status;
}

// --- top level --------------------------------------------------------------------------------

QString topUsage() {
    // Written by hand: a new entry in runnerFor, a new option or another exit status has to be
    // added here as well.
    return CliText::tx("Usage: tagwright [FILE]                  opens the editor\n"
                       "       tagwright -- FILE               opens a file whose name looks like an option\n"
                       "       tagwright COMMAND [OPTIONS] ...  without a window\n"
                       "\n"
                       "Commands:\n"
                       "  check [--in-place | -o OUT] FILE...  check and tidy HTML\n"
                       "  seo [--keyword W] [--url URL] FILE   search-engine check\n"
                       "  sitemap DIR --url URL [-o FILE] [--html FILE] [--gzip] [--exclude PATTERN]...\n"
                       "                                       XML sitemap of a folder tree\n"
                       "  find --find TEXT [--match-case] [--whole-word] [--mask M] PATH...\n"
                       "                                       find in files: file:line:text\n"
                       "  replace --find TEXT --with TEXT [...] PATH...   replace in files\n"
                       "  apply COMMAND FILE...                apply a command to the whole text\n"
                       "\n"
                       "Options:\n"
                       "  -h, --help      this help; COMMAND --help shows a command's options\n"
                       "  -v, --version   the version\n"
                       "  --lang de|en    language of the output\n"
                       "  --quiet         no progress display\n"
                       "\n"
                       "Exit status: 0 fine, 1 problems marked (check) or nothing found (find, replace),\n"
                       "2 error.\n");
}

using Runner = int (*)(const QStringList&, const QList<QByteArray>&);

// Null for a name that is no sub-command; wantsCommandLine uses this as its test and
// runCommandLine to branch to the top-level options.
Runner runnerFor(const QByteArray& name) {
    static const std::map<QByteArray, Runner> runners{{"check", runCheck},     {"seo", runSeo},
                                                      {"sitemap", runSitemap}, {"find", runFind},
                                                      {"replace", runReplace}, {"apply", runApply}};
    const auto it = runners.find(name);
    return it == runners.end() ? nullptr : it->second;
}

// The prefix covers both "--lang" and "--lang=de", so that "tagwright --lang de --help" is
// answered here and opens no window.
bool isTopOption(const QByteArray& a) {
    return a == "--help" || a == "-h" || a == "--version" || a == "-v" || a.startsWith("--lang");
}

} // namespace

// Gives nothing when any byte does not decode, where a plain conversion would put in replacement
// characters and so name a different file. An empty argument gives an empty name.
std::optional<QString> fileNameFromBytes(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error; otherwise the decoder would keep it
    // and wait for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding takes place when the result becomes a QString, so hasError() may be asked only
    // after this line.
    QString name = utf8(bytes);
    if (utf8.hasError()) return std::nullopt;
    return name;
}

// The bytes 61 FF C3 A4 become "a", then the four characters \xff, then "ä". The result is meant
// for messages and does not lead back to the file.
QString printableName(const QByteArray& bytes) {
    QString out;
    qsizetype i = 0;
    while (i < bytes.size()) {
        // The longest valid UTF-8 sequence here, else one byte written out.
        qsizetype len = 1;
        const unsigned char c = static_cast<unsigned char>(bytes.at(i));
        // The first byte tells the length: C2 to DF start two bytes, E0 to EF three, F0 to F4
        // four. Other bytes from 80 up cannot start a sequence and are written out one by one.
        if (c >= 0xC2 && c <= 0xDF)
            len = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            len = 3;
        else if (c >= 0xF0 && c <= 0xF4)
            len = 4;
        if (c >= 0x80 && len > 1 && i + len <= bytes.size()) {
            // The first byte is only a hint, so the whole sequence is decoded as a test. If that
            // fails, just one byte is written out and the search goes on with the next, which may
            // start a valid character.
            if (auto s = fileNameFromBytes(bytes.mid(i, len))) {
                out += *s;
                i += len;
                continue;
            }
        }
        // Control characters are written out too: a line feed in a name becomes \x0a and cannot
        // break the message into two lines.
        if (c < 0x80 && c >= 0x20)
            out += QChar(c);
        else
            out += u"\\x"_s + QString::number(c, 16).rightJustified(2, u'0');
        ++i;
    }
    return out;
}

// Without "--" each argument is taken as a file and Qt gets the program name alone. With it,
// "tagwright -style fusion -- -a.html" gives Qt "-style fusion" and opens "-a.html". The first
// "--" is the divider; a later one counts as a file name.
WindowArguments splitWindowArguments(int argc, char** argv) {
    WindowArguments w;
    w.qtArguments << QByteArray(argc > 0 ? argv[0] : "tagwright");
    int first = 1;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--") == 0) {
            for (int q = 1; q < i; ++q)
                w.qtArguments << QByteArray(argv[q]);
            first = i + 1;
            break;
        }
    }
    for (int i = first; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        // Names that do not decode are kept apart in printable form, so that the caller can report
        // them.
        if (const auto name = fileNameFromBytes(bytes))
            w.files << *name;
        else
            w.refused << printableName(bytes);
    }
    return w;
}

namespace {

// Where the sub-command stands: after any language options ("tagwright --lang de check ...").
int commandIndex(int argc, char** argv) {
    // "--lang" takes the next argument with it, "--lang=de" stands alone: in "tagwright --lang de
    // check" the index goes from 1 to 3. After a "--lang" at the very end it lies beyond argc, so
    // callers must compare it before they read argv.
    int at = 1;
    while (at < argc && qstrncmp(argv[at], "--lang", 6) == 0)
        at += qstrcmp(argv[at], "--lang") == 0 ? 2 : 1;
    return at;
}

} // namespace

// True for a known sub-command or when the first argument is a top-level option. "tagwright
// page.html" is neither and belongs to the window, as does a call without arguments.
bool wantsCommandLine(int argc, char** argv) {
    if (argc < 2) return false;
    const int at = commandIndex(argc, argv);
    return runnerFor(QByteArray(at < argc ? argv[at] : "")) || isTopOption(QByteArray(argv[1]));
}

// On success this never returns, since the process becomes the other program. A return means that
// it could not be started, and the caller has to go on by itself.
void execCommandLineProgram(char** argv) {
    char self[PATH_MAX];
    // readlink() adds no closing zero, so one byte is kept free for the one set below.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return;
    self[length] = 0;
    // The folder keeps its slash, so the names can be joined to it directly.
    const QByteArray folder = QByteArray(self).left(QByteArray(self).lastIndexOf('/') + 1);
    // Installed, the program stands in the library folder of its own; in the build tree, beside
    // this one.
    for (const QByteArray& path : {folder + TW_CLI_FROM_PROGRAM "/tagwright-cli", folder + "tagwright-cli"}) {
        // argv is passed on unchanged, with the name the user called. execv() comes back only when
        // it fails, and then the next place is tried.
        if (access(path.constData(), X_OK) == 0) execv(path.constData(), argv);
    }
}

// Nullopt means that the arguments are not for the command line, and nothing has been set up by
// then. Otherwise the order matters: the application object first, then the language, then Qt's
// translation, and last the runner, whose texts depend on all of these.
std::optional<int> runCommandLine(int argc, char** argv) {
    if (!wantsCommandLine(argc, argv)) return std::nullopt;
    const int at = commandIndex(argc, argv);
    const QByteArray command(at < argc ? argv[at] : "");
    Runner runner = runnerFor(command);

    QCoreApplication app(argc, argv);
    CliPrompts answers;
    // Points to a local object, so it may be used only while this call lasts.
    g_answers = &answers;
    QCoreApplication::setApplicationName(u"tagwright"_s);
    QCoreApplication::setApplicationVersion(programVersionText());
    QList<QByteArray> raw;
    for (int i = 0; i < argc; ++i)
        raw << QByteArray(argv[i]);
    // The window's language comes first, so that a --lang found below can replace it.
    setUiLanguage(windowLanguage());
    {
        // Made from the whole command line, so that --lang counts both before and after the
        // sub-command.
        QStringList all;
        for (int i = 0; i < raw.size(); ++i)
            all << argumentText(raw.at(i), i);
        applyLanguageOption(all);
    }
    applyQtTranslation();

    // Without a sub-command the first argument was a top-level option. Whichever of the version
    // and help options comes first is answered; "tagwright --lang de" alone ends with the error
    // below.
    if (!runner) {
        for (const QByteArray& a : raw.mid(1)) {
            if (a == "--version" || a == "-v") {
                writeOut(u"tagwright "_s + programVersionText() + u'\n');
                return StatusClean;
            }
            if (a == "--help" || a == "-h") {
                writeOut(topUsage());
                return StatusClean;
            }
        }
        printError(CliText::tx("A command or --help is missing"));
        return StatusError;
    }
    // The parser sees the program name followed by the sub-command's own arguments; a language
    // given before the sub-command was taken above.
    g_command = QString::fromLatin1(command);
    // Removes the language options and the sub-command itself, places 1 to at. From "tagwright
    // --lang de check a.html" with at = 3, "tagwright a.html" is left.
    raw.remove(1, at);
    QStringList args;
    // The texts are made anew from the shortened list, as the index in a marker has to fit the raw
    // list the runner receives.
    for (int i = 0; i < raw.size(); ++i)
        args << argumentText(raw.at(i), i);
    return runner(args, raw);
}
