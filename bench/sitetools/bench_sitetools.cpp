// The site commands over a folder tree, as one process each, for bench/rows/sitetools.sh:
//   bench_sitetools find [--lines] [--match-case] FOLDER TEXT       search only, all matches
//   bench_sitetools replace [--match-case] FOLDER TEXT REPLACEMENT  replace all
//   bench_sitetools sitemap FOLDER ADDRESS OUTPUT     XML, HTML and gzip copy of every folder
// Find and replace run over every file below FOLDER, as the find-in-files window runs over the
// files loaded into it (letter case ignored unless --match-case).
// Each prints what it found or wrote, so that a run can be checked against its peer.
#include "shell/core/SafeWrite.h"
#include "sitetools/core/FindInFiles.h"

#include "sitetools/core/SitemapBuilder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <thread>

namespace {

bool isFolder(const QByteArray& path, unsigned char type) {
    if (type == DT_DIR) return true;
    if (type != DT_UNKNOWN) return false;
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const QByteArray& path, unsigned char type) {
    if (type == DT_REG) return true;
    if (type != DT_UNKNOWN) return false;
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Every regular file below folder (links are not followed), as the file picker would give
// them; folders listed into `folders` when asked, in sorted order.
void walk(const QByteArray& folder, QStringList* files, QStringList* folders) {
    if (folders) *folders << QFile::decodeName(folder);
    DIR* d = ::opendir(folder.constData());
    if (!d) return;
    QList<QByteArray> subfolders;
    while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        const QByteArray path = folder + '/' + e->d_name;
        if (isFolder(path, e->d_type))
            subfolders << path;
        else if (files && isFile(path, e->d_type))
            *files << QFile::decodeName(path);
    }
    ::closedir(d);
    std::sort(subfolders.begin(), subfolders.end());
    for (const QByteArray& s : subfolders)
        walk(s, files, folders);
}

int usage() {
    std::fputs("usage: bench_sitetools find [--lines] [--match-case] FOLDER TEXT | replace [--match-case] FOLDER TEXT "
               "REPLACEMENT | sitemap FOLDER ADDRESS OUTPUT\n",
               stderr);
    return 2;
}

int findOrReplace(const QString& folder, const QString& text, const QString* replacement, bool matchCase,
                  bool withLines) {
    QStringList files;
    walk(QFile::encodeName(QDir::cleanPath(folder)), &files, nullptr);
    FindFilesSession session;
    session.load(files);
    FindFilesOptions o;
    o.search = text;
    o.all = true;
    o.caseSensitive = matchCase;
    o.collectLines = withLines;
    if (replacement) {
        o.replace = true;
        o.replacement = *replacement;
    }
    const FindFilesSession::Summary s = session.run(o, 1);
    std::printf("%lld files, %lld matched, %d matches, %lld written, %lld failures\n",
                static_cast<long long>(files.size()), static_cast<long long>(session.resultList().size()),
                s.totalMatches, static_cast<long long>(s.written.size()),
                static_cast<long long>(s.failures.size()));
    return s.failures.isEmpty() ? 0 : 1;
}

int sitemap(const QString& folder, const QString& address, const QString& output) {
    QStringList folderPaths;
    walk(QFile::encodeName(QDir::cleanPath(folder)), nullptr, &folderPaths);
    QList<SitemapFolder> folders;
    for (const QString& f : folderPaths)
        folders.append({f, {}});
    const QDateTime now = QDateTime::currentDateTime();
    const Sitemaps maps = buildSitemaps(address, folders, now);
    const std::optional<QStringList>& xml = maps.xml;
    if (!xml) {
        std::fputs("no pages\n", stderr);
        return 1;
    }
    QDir().mkpath(output);
    const QString xmlPath = output + QStringLiteral("/sitemap.xml");
    QString error;
    if (!writeFileAtomically(xmlPath, sitemapFileBytes(*xml), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The gzip copy is made from the written XML file while the HTML map is written.
    bool zipped = false;
    QString zipError;
    std::thread zip([&] {
        zipped = gzipSitemap(
            xmlPath, output + QLatin1Char('/') + gzipSitemapName(QStringLiteral("sitemap.xml")), &zipError);
    });
    const bool htmlWritten =
        writeFileAtomically(output + QLatin1Char('/') + htmlSitemapName(QStringLiteral("sitemap.xml")),
                            sitemapFileBytes(maps.html), &error);
    zip.join();
    if (!htmlWritten || !zipped) {
        std::fprintf(stderr, "%s\n", qPrintable(htmlWritten ? zipError : error));
        return 1;
    }
    std::printf("%lld folders, %lld entries\n", static_cast<long long>(folders.size()),
                static_cast<long long>(xml->size() - 2));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList a = app.arguments();
    // --lines: every match with its line, as the window lists them.
    const bool withLines = a.size() > 2 && a[2] == QLatin1String("--lines");
    if (withLines) a.removeAt(2);
    const bool matchCase = a.size() > 2 && a[2] == QLatin1String("--match-case");
    if (matchCase) a.removeAt(2);
    if (a.size() == 4 && a[1] == QLatin1String("find"))
        return findOrReplace(a[2], a[3], nullptr, matchCase, withLines);
    if (a.size() == 5 && a[1] == QLatin1String("replace"))
        return findOrReplace(a[2], a[3], &a[4], matchCase, withLines);
    if (a.size() == 5 && a[1] == QLatin1String("sitemap")) return sitemap(a[2], a[3], a[4]);
    return usage();
}
