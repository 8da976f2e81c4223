#include "sitetools/core/SitemapBuilder.h"

#include "shell/core/FileAccess.h"
#include "shell/core/SafeWrite.h"
#include "shell/core/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <vector>
#include <zlib.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString SitemapNs = QStringLiteral("http://www.sitemaps.org/schemas/sitemap/0.9");
const QString XsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

QString withScheme(const QString& typed) {
    return typed.startsWith(QLatin1String("www"), Qt::CaseInsensitive) ? QStringLiteral("http://") + typed
                                                                       : typed;
}

// Joins an address and a path below it with exactly one "/" between them, however the
// address was typed.
QString joinAddress(const QString& address, const QString& below) {
    QString a = address;
    if (a.endsWith(QLatin1Char('/'))) a.chop(1);
    return a + QLatin1Char('/') + below;
}

QString escapeMarkup(const QString& text, const QString& apostrophe) {
    const auto special = [](QChar c) {
        const char16_t u = c.unicode();
        return u == '&' || u == '<' || u == '>' || u == '"' || u == '\'';
    };
    if (std::none_of(text.cbegin(), text.cend(), special)) return text;
    QString r;
    r.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            r += QLatin1String("&amp;");
            break;
        case '<':
            r += QLatin1String("&lt;");
            break;
        case '>':
            r += QLatin1String("&gt;");
            break;
        case '"':
            r += QLatin1String("&quot;");
            break;
        case '\'':
            r += apostrophe;
            break;
        default:
            r += c;
        }
    }
    return r;
}

// A page file of a folder: the name as the lists and the map show it, and the bytes the file
// system holds, which its address is made of.
struct PageFile {
    QString name;
    QByteArray bytes;
};

// The name of a file as a text: as it is when it is valid UTF-8; otherwise every byte that
// does not belong to a valid sequence is written as "%" and two hex digits, so that the list
// still shows the file and two such names stay apart.
QString fileNameText(const QByteArray& bytes, bool* valid) {
    QStringDecoder whole(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = whole(bytes);
    *valid = !whole.hasError();
    if (*valid) return text;
    text.clear();
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar lead = uchar(bytes[i]);
        const qsizetype length = lead < 0x80                    ? 1
                                 : lead >= 0xC2 && lead <= 0xDF ? 2
                                 : lead >= 0xE0 && lead <= 0xEF ? 3
                                 : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                : 0;
        if (length > 0 && i + length <= bytes.size()) {
            QStringDecoder one(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString c = one(QByteArrayView(bytes.constData() + i, length));
            if (!one.hasError()) {
                text += c;
                i += length;
                continue;
            }
        }
        text += QLatin1Char('%') + QString::number(lead, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        ++i;
    }
    return text;
}

bool isPageFileName(const QByteArray& name) {
    static const char* const suffixes[] = {".html", ".htm", ".xml", ".phtml"};
    for (const char* suffix : suffixes) {
        const qsizetype n = qsizetype(std::strlen(suffix));
        if (name.size() >= n && qstrnicmp(name.constData() + name.size() - n, suffix, n) == 0) return true;
    }
    return false;
}

// The page files of a folder in the order the folder listing of the file dialogs gives them
// (by name, letters compared in lower case), read straight from the file system so that a
// name that is not valid UTF-8 is listed too instead of being skipped.
bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; });
}

// isBackupCopyName for a name in ASCII, whose text is its bytes.
bool isBackupCopyBytes(const QByteArray& name) {
    for (qsizetype i = name.indexOf('.'); i >= 0 && i + 3 < name.size(); i = name.indexOf('.', i + 1))
        if (qstrnicmp(name.constData() + i, ".bak", 4) == 0) return true;
    return false;
}

// The order of two names in ASCII with their letters in lower case, as QString::compare orders
// their lower-case texts.
int compareLowerAscii(const QByteArray& a, const QByteArray& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : int(c); };
        const int ca = lower(a[i]), cb = lower(b[i]);
        if (ca != cb) return ca - cb;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

QList<PageFile> pageFilesOf(const QString& folder, const QSet<QString>& removed) {
    if (folder.trimmed().isEmpty()) return {};
    const QByteArray dirPath = QFile::encodeName(folder);
    DIR* dir = ::opendir(dirPath.constData());
    if (!dir) return {};
    struct Entry {
        QString key; // the name in lower case, made only when not every name is ASCII
        PageFile file;
        bool ascii;
    };
    std::vector<Entry> entries;
    bool allAscii = true;
    QByteArray path = dirPath;
    if (!path.endsWith('/')) path += '/';
    const qsizetype stem = path.size();
    while (const dirent* e = ::readdir(dir)) {
        // Hidden files (and "." and "..") are no pages of the site.
        if (e->d_name[0] == '.') continue;
        const QByteArray name(e->d_name);
        if (!isPageFileName(name)) continue;
        if (e->d_type != DT_REG) {
            // A link counts as the file it points to; anything but a plain file is left out.
            path.truncate(stem);
            path += name;
            struct stat st;
            if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        }
        // Most names are ASCII: their text is their bytes, without a decoder.
        const bool ascii = isAscii(name);
        bool valid = true;
        const QString text = ascii ? QString::fromLatin1(name) : fileNameText(name, &valid);
        allAscii = allAscii && ascii;
        entries.push_back({QString(), {text, name}, ascii});
    }
    ::closedir(dir);
    // Names that differ in letter case only come in the order this sort has always given
    // them: by place, where the entry the sort holds aside for a moment counts as the last.
    // Asked by place in the list and not by address, that order no longer depends on where
    // the memory of the list and of the thread happen to lie.
    const Entry* const first = entries.data();
    const Entry* const end = first + entries.size();
    const auto place = [first, end](const Entry& e) {
        const std::less<const Entry*> before;
        return !before(&e, first) && before(&e, end) ? &e - first : end - first;
    };
    if (allAscii) {
        std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            const int r = compareLowerAscii(a.file.bytes, b.file.bytes);
            return r != 0 ? r < 0 : place(a) < place(b);
        });
    } else {
        for (Entry& e : entries)
            e.key = e.file.name.toLower();
        std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            const int r = a.key.compare(b.key);
            return r != 0 ? r < 0 : place(a) < place(b);
        });
    }
    QList<PageFile> pages;
    pages.reserve(qsizetype(entries.size()));
    for (Entry& e : entries) {
        const bool backup = e.ascii ? isBackupCopyBytes(e.file.bytes) : isBackupCopyName(e.file.name);
        if (!backup && (removed.isEmpty() || !removed.contains(e.file.name))) pages.append(std::move(e.file));
    }
    return pages;
}

// Ends a line of a file in CR LF where the text has a line break; up to `crs` CRs just before
// it belong to that line end.
void endLine(QByteArray& bytes, int crs) {
    for (int i = 0; i < crs && bytes.endsWith('\r'); ++i)
        bytes.chop(1);
    bytes.append("\r\n", 2);
}

// The address piece of a file name: its bytes percent-encoded as encodeSitePath does.
QString encodeFileName(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toPercentEncoding("/!$&'()*+,;=:@"));
}

} // namespace

bool isBackupCopyName(const QString& fileName) {
    // Most names hold no ".b" at all; only those go through the case-folding comparison.
    const QStringView name(fileName);
    for (qsizetype i = name.indexOf(QLatin1Char('.')); i >= 0 && i + 3 < name.size();
         i = name.indexOf(QLatin1Char('.'), i + 1))
        if (name.mid(i, 4).compare(QLatin1String(".bak"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QStringList sitemapPageFiles(const QString& folder, const QSet<QString>& removed) {
    QStringList names;
    for (const PageFile& f : pageFilesOf(folder, removed))
        names << f.name;
    return names;
}

QString siteRelativeFolder(const QString& root, const QString& folder) {
    const QString r = QDir::cleanPath(root);
    const QString f = QDir::cleanPath(folder);
    if (f.compare(r, Qt::CaseInsensitive) == 0) return {};
    const QString inside = r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/');
    if (f.startsWith(inside, Qt::CaseInsensitive)) return f.mid(inside.size());
    // Outside the root: the whole path, never a piece of a folder name that merely starts
    // like the root ("/w/site2" below "/w/site").
    return f.startsWith(QLatin1Char('/')) ? f.mid(1) : f;
}

QString encodeSitePath(const QString& path) {
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/!$&'()*+,;=:@"));
}

QString escapeXmlText(const QString& text) {
    return escapeMarkup(text, QStringLiteral("&apos;"));
}
QString escapeHtmlText(const QString& text) {
    return escapeMarkup(text, QStringLiteral("&#39;"));
}

namespace {

using FolderPages = std::vector<QList<PageFile>>;

// The folders are read on several threads at once, each taking the next folder not yet taken;
// every folder's pages land in its own place, so the order is that of the list.
FolderPages pagesOf(const QList<SitemapFolder>& folders) {
    FolderPages pages(size_t(folders.size()));
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        for (qsizetype i = next++; i < folders.size(); i = next++)
            pages[size_t(i)] = pageFilesOf(folders[i].path, folders[i].removed);
    };
    const qsizetype threads = std::min<qsizetype>(
        {qsizetype(std::max(1u, std::thread::hardware_concurrency())), 8, folders.size() / 16});
    std::vector<std::thread> helpers;
    for (qsizetype t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread& h : helpers)
        h.join();
    return pages;
}

QString xmlSitemapHead() {
    return QStringList{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?> "),
                       QStringLiteral("<urlset "),
                       QStringLiteral("xmlns=\"") + SitemapNs + QStringLiteral("\" "),
                       QStringLiteral("xmlns:xsi=\"") + XsiNs + QStringLiteral("\" "),
                       QStringLiteral("xsi:schemaLocation=\"") + SitemapNs + QLatin1Char(' '),
                       SitemapNs + QStringLiteral("/sitemap.xsd\">")}
        .join(CrLf);
}

QString xmlStamp(const QDateTime& now) {
    return now.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + QLatin1Char('Z');
}

// What every entry of a folder has before and after its file's address.
struct XmlFolderParts {
    QString loc;
    QString rest;
};
XmlFolderParts xmlFolderParts(const QString& base, const QList<SitemapFolder>& folders, qsizetype i,
                              const QString& stamp) {
    QString address = base;
    if (i > 0) {
        address += encodeSitePath(siteRelativeFolder(folders.first().path, folders[i].path));
        if (!address.endsWith(QLatin1Char('/'))) address += QLatin1Char('/');
    }
    return {QStringLiteral("<url>\r\n<loc>") + escapeXmlText(address),
            QStringLiteral("</loc>\r\n<lastmod>") + stamp +
                QStringLiteral("</lastmod>\r\n<priority>0.5000</priority>\r\n</url>")};
}

std::optional<QStringList> xmlSitemapOf(const QString& typedUrl, const QList<SitemapFolder>& folders,
                                        const FolderPages& pages, const QDateTime& now) {
    const QString stamp = xmlStamp(now);
    QString base = withScheme(typedUrl.trimmed());
    qsizetype total = 0;
    for (const QList<PageFile>& p : pages)
        total += p.size();
    if (base.isEmpty() || total == 0) return std::nullopt;

    QStringList items;
    items.reserve(total + 2);
    items << xmlSitemapHead();
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const XmlFolderParts parts = xmlFolderParts(base, folders, i, stamp);
        for (const PageFile& file : pages[size_t(i)])
            items << parts.loc + escapeXmlText(encodeFileName(file.bytes)) + parts.rest;
    }
    items << QStringLiteral("</urlset>");
    return items;
}

// The HTML map's first item, and the site's address its links start with.
struct HtmlMapTop {
    QString item;
    QString home;
};
HtmlMapTop htmlMapTop(const QString& typedUrl, const QDateTime& now) {
    const QString typed = typedUrl.trimmed();
    const QString home = withScheme(typed);
    QString name = typed;
    const qsizetype scheme = name.indexOf(QLatin1String("http://"), 0, Qt::CaseInsensitive);
    if (scheme >= 0) name.remove(scheme, 7);
    const QString when = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));

    const QString head =
        QStringList{QStringLiteral("<!doctype html public -//w3c//dtd html 4.01 transitional//en>"),
                    QStringLiteral("<html><head><title>Site Map  ") + escapeHtmlText(name) +
                        QStringLiteral("</title>"),
                    QStringLiteral("<meta content=\"text/html; charset=utf-8\" http-equiv=\"Content-type\">"),
                    QStringLiteral("<STYLE type=text/css>"),
                    QStringLiteral("<!--"),
                    QStringLiteral(".content{"),
                    QStringLiteral("  font-family: Arial, Verdana, sans-serif;"),
                    QStringLiteral("  font-style: normal;"),
                    QStringLiteral("  font-size: 12px;"),
                    QStringLiteral("  font-weight: normal;"),
                    QStringLiteral("  text-decoration: none;"),
                    QStringLiteral("}"),
                    QStringLiteral("-->"),
                    QStringLiteral("</STYLE>"),
                    QStringLiteral("<meta name=\"GENERATOR\" content=\"Tagwright\"></head>"),
                    QStringLiteral("<body>")}
            .join(CrLf);
    const QString top =
        QStringList{
            QStringLiteral(
                "<table cellspacing=\"0\" cellpadding=\"0\" width=\"500\" align=\"center\" border=\"0\">"),
            QStringLiteral("<tbody>"),
            QStringLiteral("<tr>"),
            QStringLiteral("<td align=\"center\"  bgcolor=\"#E5E5E5\" class=\"content\"><br />"),
            QStringLiteral("<h1><span style=\"color:#800000\">Site Map</span></h1>"),
            QStringLiteral("</td></tr>"),
            QStringLiteral("<tr><td align=\"left\" valign=\"top\" class=\"content\">"),
            QStringLiteral("<h3><a href=\"") + escapeHtmlText(home) + QStringLiteral("\">") +
                escapeHtmlText(name) + QStringLiteral("</a></h3>"),
            QStringLiteral("Last modified: ") + when + QStringLiteral(" <br />"),
            QStringLiteral("<br /></td></tr>")}
            .join(CrLf);

    return {head + top, home};
}

// What a listed folder puts into the HTML map: the item above its pages (none for the root)
// and what every page's item has before its file's address.
struct HtmlFolderParts {
    std::optional<QString> heading;
    QString link;
};
HtmlFolderParts htmlFolderParts(const QString& home, const QList<SitemapFolder>& folders, qsizetype i) {
    HtmlFolderParts parts;
    QString prefix = home;
    if (i > 0) {
        const QString rel = siteRelativeFolder(folders.first().path, folders[i].path);
        if (!rel.isEmpty()) prefix = joinAddress(home, encodeSitePath(rel));
        parts.heading = QStringList{QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" width=\"500\" "
                                                   "align=\"center\">"),
                                    QStringLiteral("<tbody>"),
                                    QStringLiteral("<tr>"),
                                    QStringLiteral("<td align=\"center\" bgcolor=\"#E5E5E5\"> <br />"),
                                    QStringLiteral("<h4><span style=\"color:#000080\">") +
                                        escapeHtmlText(rel) + QStringLiteral("</span></h4></td></tr>"),
                                    QStringLiteral("<tr><td align=\"left\" valign=\"top\"><br /></td></tr>")}
                            .join(CrLf);
    }
    parts.link = QStringLiteral("<tr><td class=\"content\"><a href=\"") +
                 escapeHtmlText(joinAddress(prefix, QString()));
    return parts;
}

QStringList htmlSitemapOf(const QString& typedUrl, const QList<SitemapFolder>& folders,
                          const FolderPages& pages, const QDateTime& now) {
    const HtmlMapTop top = htmlMapTop(typedUrl, now);
    QStringList items{top.item};
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const HtmlFolderParts parts = htmlFolderParts(top.home, folders, i);
        if (parts.heading) items << *parts.heading;
        for (const PageFile& file : pages[size_t(i)]) {
            items << parts.link + escapeHtmlText(encodeFileName(file.bytes)) + QStringLiteral("\">") +
                         escapeHtmlText(file.name) + QStringLiteral("</a></td></tr>");
        }
        items << QStringLiteral("</tbody></table>");
    }
    items << QStringLiteral("</body></html>");
    return items;
}

// Appends the address piece of a file name, escaped for the markup, as bytes: what
// escapeXmlText(encodeFileName(name)) gives (escapeHtmlText with the HTML apostrophe), without
// a string between. Of the characters the percent-encoding leaves, only "&" and "'" need an
// entity.
void appendFileAddress(QByteArray& out, const QByteArray& name, QByteArrayView apostrophe) {
    static constexpr auto plain = [] {
        std::array<bool, 256> table{};
        for (int c = 'a'; c <= 'z'; ++c)
            table[size_t(c)] = table[size_t(c - 'a' + 'A')] = true;
        for (int c = '0'; c <= '9'; ++c)
            table[size_t(c)] = true;
        for (const char c : std::string_view("-._~/!$()*+,;=:@"))
            table[uchar(c)] = true;
        return table;
    }();
    static const char hex[] = "0123456789ABCDEF";
    const char* p = name.constData();
    const char* const end = p + name.size();
    while (p < end) {
        // Most names are plain all through; such a run goes in at once.
        const char* run = p;
        while (p < end && plain[uchar(*p)])
            ++p;
        out.append(run, p - run);
        if (p == end) break;
        const uchar c = uchar(*p++);
        if (c == '&') {
            out.append("&amp;", 5);
        } else if (c == '\'') {
            out.append(apostrophe);
        } else {
            const char esc[3] = {'%', hex[c >> 4], hex[c & 15]};
            out.append(esc, 3);
        }
    }
}

} // namespace

std::optional<QStringList> buildXmlSitemap(const QString& typedUrl, const QList<SitemapFolder>& folders,
                                           const QDateTime& now) {
    return xmlSitemapOf(typedUrl, folders, pagesOf(folders), now);
}

QStringList buildHtmlSitemap(const QString& typedUrl, const QList<SitemapFolder>& folders,
                             const QDateTime& now) {
    return htmlSitemapOf(typedUrl, folders, pagesOf(folders), now);
}

Sitemaps buildSitemaps(const QString& typedUrl, const QList<SitemapFolder>& folders, const QDateTime& now) {
    const FolderPages pages = pagesOf(folders);
    Sitemaps maps;
    // The two maps are made side by side from the same pages.
    auto html = std::async(std::launch::async, [&] { return htmlSitemapOf(typedUrl, folders, pages, now); });
    maps.xml = xmlSitemapOf(typedUrl, folders, pages, now);
    QStringList htmlItems = html.get();
    if (maps.xml) maps.html = std::move(htmlItems);
    return maps;
}

QString sitemapEditText(const QStringList& items) {
    QString t = items.join(QLatin1Char('\n'));
    // CR LF becomes LF in one pass over the text, read from left to right.
    qsizetype cr = t.indexOf(QLatin1String("\r\n"));
    if (cr < 0) return t;
    QChar* base = t.data();
    qsizetype out = cr;
    qsizetype in = cr + 1; // the LF stays, the CR before it goes
    while (in < t.size()) {
        qsizetype next = t.indexOf(QLatin1String("\r\n"), in);
        if (next < 0) next = t.size();
        std::memmove(base + out, base + in, size_t(next - in) * sizeof(QChar));
        out += next - in;
        in = next + 1;
    }
    t.truncate(out);
    return t;
}

namespace {

// Appends text to bytes with every line break made CR LF, each taking up to `crs` CRs before
// it. A CR at the very end is kept: the next line break may still take it.
void appendCrLfLines(QByteArray& bytes, const QByteArray& utf8, int crs) {
    const char* p = utf8.constData();
    const char* const end = p + utf8.size();
    while (p < end) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!lf) {
            bytes.append(p, end - p);
            return;
        }
        bytes.append(p, lf - p);
        endLine(bytes, crs);
        p = lf + 1;
    }
}

} // namespace

QByteArray sitemapFileBytes(const QString& editText) {
    QByteArray bytes;
    const QByteArray utf8 = editText.toUtf8();
    bytes.reserve(utf8.size() + utf8.size() / 16 + 2);
    // A CR LF of the text is one line end.
    appendCrLfLines(bytes, utf8, 1);
    bytes.append("\r\n", 2);
    return bytes;
}

QByteArray sitemapFileBytes(const QStringList& items) {
    qsizetype size = 2;
    for (const QString& item : items)
        size += item.size() + 2;
    QByteArray bytes;
    bytes.reserve(size + size / 8);
    // The edit field's text takes one CR before each line break, and its file bytes one more.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0) endLine(bytes, 2);
        appendCrLfLines(bytes, items[i].toUtf8(), 2);
    }
    bytes.append("\r\n", 2);
    return bytes;
}

namespace {

// The bytes sitemapFileBytes(*xmlSitemapOf(...)) gives, made straight from the pages: the parts
// every entry of a folder shares are converted once, and each page puts its address bytes
// between them. The items are joined as that routine joins them.
// With handOver, the text is handed over in pieces as it is made, so that it can be
// compressed meanwhile.
std::optional<QByteArray> xmlSitemapBytesOf(const QString& typedUrl, const QList<SitemapFolder>& folders,
                                            const FolderPages& pages, const QDateTime& now,
                                            const std::function<void(QByteArray)>& handOver = {}) {
    QString base = withScheme(typedUrl.trimmed());
    qsizetype total = 0;
    for (const QList<PageFile>& p : pages)
        total += p.size();
    if (base.isEmpty() || total == 0) return std::nullopt;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    const QString stamp = xmlStamp(now);
    QByteArray out;
    // Room for every entry at once, so that the text is never moved while it grows.
    qsizetype size = 1024;
    for (const QList<PageFile>& p : pages)
        for (const PageFile& file : p)
            size += 3 * file.bytes.size() + 160;
    out.reserve(size);
    qsizetype handedOver = 0;
    constexpr qsizetype Piece = 256 * 1024;
    appendCrLfLines(out, xmlSitemapHead().toUtf8(), 2);
    for (qsizetype i = 0; i < folders.size(); ++i) {
        if (pages[size_t(i)].isEmpty()) continue;
        const XmlFolderParts parts = xmlFolderParts(base, folders, i, stamp);
        QByteArray loc, rest;
        appendCrLfLines(loc, parts.loc.toUtf8(), 2);
        appendCrLfLines(rest, parts.rest.toUtf8(), 2);
        for (const PageFile& file : pages[size_t(i)]) {
            endLine(out, 2);
            out.append(loc);
            appendFileAddress(out, file.bytes, "&apos;");
            out.append(rest);
            // An entry ends in "</url>", never in a CR that the next line end could take back.
            if (handOver && out.size() - handedOver >= Piece) {
                handOver(out.mid(handedOver));
                handedOver = out.size();
            }
        }
    }
    endLine(out, 2);
    out.append("</urlset>\r\n");
    if (handOver) handOver(out.mid(handedOver));
    return out;
}

// A name that the HTML map shows as the file system holds it: ASCII without line breaks and
// without a character that needs an entity. Its text is its bytes, so no string is needed.
bool showsAsItsBytes(const QByteArray& name) {
    for (const char ch : name) {
        const uchar c = uchar(ch);
        if (c >= 0x80 || c == '\r' || c == '\n' || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'')
            return false;
    }
    return true;
}

// The bytes sitemapFileBytes(htmlSitemapOf(...)) gives, made straight from the pages as
// xmlSitemapBytesOf makes the XML. A name may hold line breaks, which become CR LF in the file
// as they do in the items, so a name that is not plain goes through the same line ending.
QByteArray htmlSitemapBytesOf(const QString& typedUrl, const QList<SitemapFolder>& folders,
                              const FolderPages& pages, const QDateTime& now) {
    qsizetype total = 0;
    for (const QList<PageFile>& p : pages)
        total += p.size();
    const HtmlMapTop top = htmlMapTop(typedUrl, now);
    QByteArray out;
    out.reserve(total * 200 + 4096);
    appendCrLfLines(out, top.item.toUtf8(), 2);
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const HtmlFolderParts parts = htmlFolderParts(top.home, folders, i);
        if (parts.heading) {
            endLine(out, 2);
            appendCrLfLines(out, parts.heading->toUtf8(), 2);
        }
        QByteArray link;
        appendCrLfLines(link, parts.link.toUtf8(), 2);
        for (const PageFile& file : pages[size_t(i)]) {
            endLine(out, 2);
            out.append(link);
            appendFileAddress(out, file.bytes, "&#39;");
            out.append("\">", 2);
            if (showsAsItsBytes(file.bytes))
                out.append(file.bytes);
            else
                appendCrLfLines(out, escapeHtmlText(file.name).toUtf8(), 2);
            out.append("</a></td></tr>");
        }
        endLine(out, 2);
        out.append("</tbody></table>");
    }
    endLine(out, 2);
    out.append("</body></html>\r\n");
    return out;
}

// Compresses pieces handed over one after the other on a thread of its own, into the bytes
// gzipSitemapBytes gives for all of them at once: deflate's output does not depend on how its
// input is split, so the copy can be made while the XML is still being made.
class GzipStream {
public:
    explicit GzipStream(const QString& fileName) : m_name(QFile::encodeName(fileName)) {
        m_thread = std::thread([this] { run(); });
    }
    ~GzipStream() {
        if (m_thread.joinable()) finish();
    }
    void add(QByteArray piece) {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_pieces.push_back(std::move(piece));
        m_changed.notify_one();
    }
    GzipCopy finish() {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_done = true;
            m_changed.notify_one();
        }
        m_thread.join();
        return std::move(m_copy);
    }

private:
    void run() {
        z_stream zs{};
        if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            m_copy.error = QStringLiteral("deflateInit2 failed");
            return;
        }
        gz_header header{};
        header.name = reinterpret_cast<Bytef*>(m_name.data());
        header.os = 3; // Unix
        deflateSetHeader(&zs, &header);
        QByteArray out(1 << 20, Qt::Uninitialized);
        int rc = Z_OK;
        for (bool last = false; !last && rc != Z_STREAM_ERROR;) {
            QByteArray piece;
            {
                std::unique_lock<std::mutex> guard(m_lock);
                m_changed.wait(guard, [this] { return !m_pieces.empty() || m_done; });
                if (!m_pieces.empty()) {
                    piece = std::move(m_pieces.front());
                    m_pieces.pop_front();
                }
                last = m_done && m_pieces.empty();
            }
            zs.next_in = reinterpret_cast<Bytef*>(piece.data());
            zs.avail_in = static_cast<uInt>(piece.size());
            const int flush = last ? Z_FINISH : Z_NO_FLUSH;
            do {
                if (qsizetype(zs.total_out) == out.size()) out.resize(out.size() * 2);
                zs.next_out = reinterpret_cast<Bytef*>(out.data()) + zs.total_out;
                zs.avail_out = static_cast<uInt>(out.size() - qsizetype(zs.total_out));
                rc = deflate(&zs, flush);
            } while (rc != Z_STREAM_ERROR && rc != Z_STREAM_END && (zs.avail_in > 0 || zs.avail_out == 0));
        }
        out.truncate(qsizetype(zs.total_out));
        deflateEnd(&zs);
        if (rc != Z_STREAM_END)
            m_copy.error = QStringLiteral("deflate failed (%1)").arg(rc);
        else
            m_copy.bytes = std::move(out);
    }

    QByteArray m_name;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_pieces;
    bool m_done = false;
    GzipCopy m_copy;
    std::thread m_thread;
};

} // namespace

SitemapFiles buildSitemapFiles(const QString& typedUrl, const QList<SitemapFolder>& folders,
                               const QDateTime& now, bool withHtml, const QString& gzipName) {
    const FolderPages pages = pagesOf(folders);
    SitemapFiles files;
    std::future<QByteArray> html;
    if (withHtml)
        html =
            std::async(std::launch::async, [&] { return htmlSitemapBytesOf(typedUrl, folders, pages, now); });
    if (gzipName.isEmpty()) {
        files.xml = xmlSitemapBytesOf(typedUrl, folders, pages, now);
    } else {
        auto gzip = std::make_shared<GzipStream>(gzipName);
        files.xml = xmlSitemapBytesOf(typedUrl, folders, pages, now,
                                      [&gzip](QByteArray piece) { gzip->add(std::move(piece)); });
        if (files.xml) files.gzip = std::async(std::launch::deferred, [gzip] { return gzip->finish(); });
    }
    if (withHtml) {
        QByteArray h = html.get();
        if (files.xml) files.html = std::move(h);
    }
    return files;
}

QString htmlSitemapName(const QString& xmlName) {
    const QFileInfo info(xmlName);
    const QString suffix = info.suffix();
    QString html = suffix.isEmpty() ? xmlName : xmlName.left(xmlName.size() - suffix.size() - 1);
    html += QStringLiteral(".html");
    if (html.compare(xmlName, Qt::CaseInsensitive) == 0) html = xmlName + QStringLiteral(".html");
    return html;
}

QString gzipSitemapName(const QString& xmlName) {
    return QStringLiteral("google_") + xmlName + QStringLiteral(".gz");
}

QByteArray gzipSitemapBytes(const QByteArray& data, const QString& fileName, qint64 modified,
                            QString* error) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        if (error) *error = QStringLiteral("deflateInit2 failed");
        return {};
    }
    QByteArray name = QFile::encodeName(fileName);
    gz_header header{};
    header.name = reinterpret_cast<Bytef*>(name.data());
    header.time = static_cast<uLong>(modified);
    header.os = 3; // Unix
    deflateSetHeader(&zs, &header);

    QByteArray out;
    out.resize(static_cast<qsizetype>(deflateBound(&zs, static_cast<uLong>(data.size()))) + 64 + name.size());
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    const uLong written = zs.total_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        if (error) *error = QStringLiteral("deflate failed (%1)").arg(rc);
        return {};
    }
    out.truncate(static_cast<qsizetype>(written));
    return out;
}

void setGzipModified(QByteArray& gzip, qint64 modified) {
    // The time stands in bytes 4 to 7 of the header, least significant first; no checksum
    // covers it.
    if (gzip.size() < 8) return;
    const quint32 t = static_cast<quint32>(modified);
    for (int i = 0; i < 4; ++i)
        gzip[4 + i] = char((t >> (8 * i)) & 0xFF);
}

bool gzipSitemap(const QString& source, const QString& gzPath, QString* error) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = in.errorString();
        return false;
    }
    const QByteArray data = in.readAll();
    in.close();
    const QFileInfo info(source);
    const QByteArray out =
        gzipSitemapBytes(data, info.fileName(), info.lastModified().toSecsSinceEpoch(), error);
    if (out.isEmpty()) return false;
    return writeFileAtomically(gzPath, out, error);
}

QString pingSiteAddress(const QString& typedUrl) {
    QString addr = withScheme(typedUrl.trimmed());
    if (addr.isEmpty()) return {};
    if (!addr.endsWith(QLatin1Char('/'))) addr += QLatin1Char('/');
    return addr;
}

QString pingSitemapAddress(const QString& siteAddress, int choice) {
    return siteAddress +
           (choice == 1 ? QStringLiteral("sitemap.xml") : QStringLiteral("google_sitemap.xml.gz"));
}

QString sitemapPingAddress(const QString& searchHost, const QString& sitemapAddress) {
    return QStringLiteral("http://") + searchHost + QStringLiteral("/webmasters/sitemaps/ping?sitemap=") +
           QString::fromLatin1(QUrl::toPercentEncoding(sitemapAddress));
}

bool rememberSiteAddress(const QString& listFile, const QString& address) {
    const QString a = address.trimmed();
    if (a.isEmpty() || listFile.isEmpty()) return true;
    QString text;
    if (QFileInfo::exists(listFile)) {
        const FileRead list = readRegularFile(listFile, LargeFileLimit);
        if (list.result != FileRead::Ok) return false;
        text = decodeDocument(list.bytes).text;
        const QStringList lines = text.split(CrLf);
        for (const QString& line : lines)
            if (line.trimmed().compare(a, Qt::CaseInsensitive) == 0) return true;
    }
    text.replace(CrLf, QLatin1String("\n"));
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    text += a + QLatin1Char('\n');
    return writeFileAtomically(listFile, text.toUtf8());
}
