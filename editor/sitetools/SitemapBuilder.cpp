/*
 * Builds a site's map as XML and as an HTML page, packs it with gzip, and forms the addresses that
 * announce it. Both builders take the typed address and a list of folders whose first entry is the
 * site's root; they list the page files through sitemapPageFiles, and siteRelativeFolder and
 * encodeSitePath turn later folders into parts of an address. They return blocks of text, whose
 * lines sitemapFileBytes turns into the bytes of a file. GzipSitemap works from a file on disk, so
 * the map must be saved before it is packed.
 */
#include "sitetools/SitemapBuilder.h"

#include "shell/FileAccess.h"
#include "shell/SafeWrite.h"
#include "shell/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <zlib.h>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString SitemapNs = QStringLiteral("http://www.sitemaps.org/schemas/sitemap/0.9");
const QString XsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// Only an address beginning with "www" gets a scheme; anything else, the empty text included,
// comes back as typed.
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

// Works character by character, so the "&" of an inserted entity is not escaped again. The
// apostrophe is left to the caller because XML defines a name for it and HTML 4 does not.
QString escapeMarkup(const QString& text, const QString& apostrophe) {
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

} // namespace

// The mark counts anywhere in the name: "index.bak.html" is a backup copy as well as
// "index.html.BAK".
bool isBackupCopyName(const QString& fileName) {
    return fileName.contains(QLatin1String(".bak"), Qt::CaseInsensitive);
}

QStringList sitemapPageFiles(const QString& folder, const QSet<QString>& removed) {
    // QDir takes an empty path for the current directory, whose pages would otherwise be listed.
    if (folder.trimmed().isEmpty()) return {};
    const QStringList masks{QStringLiteral("*.html"), QStringLiteral("*.htm"), QStringLiteral("*.xml"),
                            QStringLiteral("*.phtml")};
    QStringList pages;
    const QStringList names = QDir(folder).entryList(masks, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The masks match without regard to case, but removed must hold the name exactly as the folder
    // spells it.
    for (const QString& name : names)
        if (!isBackupCopyName(name) && !removed.contains(name)) pages << name;
    return pages;
}

// Gives the folder's path below the root without a leading slash: "/w/site" and "/w/site/img/a"
// give "img/a", and the root itself gives an empty text. Case is ignored.
QString siteRelativeFolder(const QString& root, const QString& folder) {
    const QString r = QDir::cleanPath(root);
    const QString f = QDir::cleanPath(folder);
    if (f.compare(r, Qt::CaseInsensitive) == 0) return {};
    // cleanPath drops a trailing slash except from a bare root such as "/", which must not get a
    // second one.
    const QString inside = r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/');
    if (f.startsWith(inside, Qt::CaseInsensitive)) return f.mid(inside.size());
    // Outside the root: the whole path, never a piece of a folder name that merely starts
    // like the root ("/w/site2" below "/w/site").
    return f.startsWith(QLatin1Char('/')) ? f.mid(1) : f;
}

QString encodeSitePath(const QString& path) {
    // Encodes as UTF-8 and keeps the slashes: "a b/ü.html" becomes "a%20b/%C3%BC.html". "&" and
    // the apostrophe stay too, so the result still has to be escaped for markup.
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/!$&'()*+,;=:@"));
}

QString escapeXmlText(const QString& text) {
    return escapeMarkup(text, QStringLiteral("&apos;"));
}
QString escapeHtmlText(const QString& text) {
    return escapeMarkup(text, QStringLiteral("&#39;"));
}

std::optional<QStringList> BuildXmlSitemap(const QString& typedUrl, const QList<SitemapFolder>& folders,
                                           const QDateTime& now) {
    // One moment in UTC, the time of building, serves as the last change of all pages; the files'
    // own times are not read.
    const QString stamp = now.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + QLatin1Char('Z');
    QString base = withScheme(typedUrl.trimmed());
    // Pages are gathered before any text is made, so that a missing address or a site without
    // pages gives nullopt, not an empty map. Entry i belongs to folder i.
    QList<QStringList> pages;
    qsizetype total = 0;
    for (const SitemapFolder& f : folders) {
        pages << sitemapPageFiles(f.path, f.removed);
        total += pages.last().size();
    }
    if (base.isEmpty() || total == 0) return std::nullopt;

    QStringList items;
    items << QStringList{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?> "),
                         QStringLiteral("<urlset "),
                         QStringLiteral("xmlns=\"") + SitemapNs + QStringLiteral("\" "),
                         QStringLiteral("xmlns:xsi=\"") + XsiNs + QStringLiteral("\" "),
                         QStringLiteral("xsi:schemaLocation=\"") + SitemapNs + QLatin1Char(' '),
                         SitemapNs + QStringLiteral("/sitemap.xsd\">")}
                 .join(CrLf);
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    // total above 0 has shown that there is at least one folder.
    const QString root = folders.first().path;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        QString address = base;
        // The root's pages lie directly below the address. With base ending in "/" and folder
        // "img", later ones get "img/" added; an empty relative path leaves the address as it is.
        if (i > 0) {
            address += encodeSitePath(siteRelativeFolder(root, folders[i].path));
            if (!address.endsWith(QLatin1Char('/'))) address += QLatin1Char('/');
        }
        for (const QString& file : pages[i]) {
            items << QStringList{QStringLiteral("<url>"),
                                 QStringLiteral("<loc>") + escapeXmlText(address + encodeSitePath(file)) +
                                     QStringLiteral("</loc>"),
                                 QStringLiteral("<lastmod>") + stamp + QStringLiteral("</lastmod>"),
                                 QStringLiteral("<priority>0.5000</priority>"), QStringLiteral("</url>")}
                         .join(CrLf);
        }
    }
    items << QStringLiteral("</urlset>");
    return items;
}

QStringList BuildHtmlSitemap(const QString& typedUrl, const QList<SitemapFolder>& folders,
                             const QDateTime& now) {
    const QString typed = typedUrl.trimmed();
    const QString home = withScheme(typed);
    QString name = typed;
    const qsizetype scheme = name.indexOf(QLatin1String("http://"), 0, Qt::CaseInsensitive);
    if (scheme >= 0) name.remove(scheme, 7);
    // Formatted in the time zone now carries, unlike the UTC stamp of the XML map.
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

    // The first block already opens the root folder's table; each later folder opens its own
    // below, and the end of the loop closes one table per folder.
    QStringList items{head + top};
    const QString root = folders.isEmpty() ? QString() : folders.first().path;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        QString prefix = home;
        if (i > 0) {
            const QString rel = siteRelativeFolder(root, folders[i].path);
            if (!rel.isEmpty()) prefix = joinAddress(home, encodeSitePath(rel));
            items << QStringList{QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" width=\"500\" "
                                                "align=\"center\">"),
                                 QStringLiteral("<tbody>"),
                                 QStringLiteral("<tr>"),
                                 QStringLiteral("<td align=\"center\" bgcolor=\"#E5E5E5\"> <br />"),
                                 QStringLiteral("<h4><span style=\"color:#000080\">") + escapeHtmlText(rel) +
                                     QStringLiteral("</span></h4></td></tr>"),
                                 QStringLiteral("<tr><td align=\"left\" valign=\"top\"><br /></td></tr>")}
                         .join(CrLf);
        }
        for (const QString& file : sitemapPageFiles(folders[i].path, folders[i].removed)) {
            items << QStringLiteral("<tr><td class=\"content\"><a href=\"") +
                         escapeHtmlText(joinAddress(prefix, encodeSitePath(file))) + QStringLiteral("\">") +
                         escapeHtmlText(file) + QStringLiteral("</a></td></tr>");
        }
        items << QStringLiteral("</tbody></table>");
    }
    items << QStringLiteral("</body></html>");
    return items;
}

// Evens out the line ends before splitting, so that no stray CR is left in front of the added one.
// The last line gets its CR LF too: "a" LF "b" becomes "a" CR LF "b" CR LF, and an empty text
// becomes a single line end.
QByteArray sitemapFileBytes(const QString& memoText) {
    QString text = memoText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QByteArray bytes;
    for (const QString& line : text.split(QLatin1Char('\n')))
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// "sitemap.xml" gives "sitemap.html" and "sitemap" gives the same.
QString htmlSitemapName(const QString& xmlName) {
    const QFileInfo info(xmlName);
    const QString suffix = info.suffix();
    QString html = suffix.isEmpty() ? xmlName : xmlName.left(xmlName.size() - suffix.size() - 1);
    html += QStringLiteral(".html");
    // A name already ending in ".html" would meet itself, and the page would overwrite the map:
    // "map.html" becomes "map.html.html".
    if (html.compare(xmlName, Qt::CaseInsensitive) == 0) html = xmlName + QStringLiteral(".html");
    return html;
}

QString gzipSitemapName(const QString& xmlName) {
    // The prefix goes in front of the whole text, so xmlName must be a bare file name without a
    // folder. "sitemap.xml" becomes "google_sitemap.xml.gz", the name pingSitemapAddress
    // announces.
    return QStringLiteral("google_") + xmlName + QStringLiteral(".gz");
}

// Packs the source in one deflate call with input and output held in memory. On failure it returns
// false, with a reason if error is given.
bool GzipSitemap(const QString& source, const QString& gzPath, QString* error) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = in.errorString();
        return false;
    }
    const QByteArray data = in.readAll();
    in.close();

    // Zeroed, so zlib uses its own memory functions.
    z_stream zs{};
    // 15 is the largest window, 32 KB; the added 16 asks zlib for a gzip header and trailer
    // instead of its own format.
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        if (error) *error = QStringLiteral("deflateInit2 failed");
        return false;
    }
    // zlib keeps pointers to the header and this name and reads them during deflate, so both must
    // live until then. It reads the name up to the zero byte that QByteArray keeps at its end.
    QByteArray name = QFile::encodeName(QFileInfo(source).fileName());
    gz_header header{};
    header.name = reinterpret_cast<Bytef*>(name.data());
    header.time = static_cast<uLong>(QFileInfo(source).lastModified().toSecsSinceEpoch());
    header.os = 3; // Unix
    deflateSetHeader(&zs, &header);

    QByteArray out;
    // The single call with Z_FINISH needs room for the complete output, so the buffer takes zlib's
    // upper bound plus some space for the header and name.
    out.resize(static_cast<qsizetype>(deflateBound(&zs, static_cast<uLong>(data.size()))) + 64 + name.size());
    // The cast only satisfies the field's type; zlib reads the input and does not write to it.
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    const uLong written = zs.total_out;
    // Released before the result is looked at, so the failing path frees zlib's memory as well.
    deflateEnd(&zs);
    // Z_STREAM_END alone says that the stream is complete; Z_OK would mean output is still
    // pending.
    if (rc != Z_STREAM_END) {
        if (error) *error = QStringLiteral("deflate failed (%1)").arg(rc);
        return false;
    }
    // Cuts the generous buffer down to the bytes really produced.
    out.truncate(static_cast<qsizetype>(written));
    return writeFileAtomically(gzPath, out, error);
}

// Gives the address with a closing slash, as pingSitemapAddress needs it, or an empty text when
// nothing was typed.
QString pingSiteAddress(const QString& typedUrl) {
    QString addr = withScheme(typedUrl.trimmed());
    if (addr.isEmpty()) return {};
    if (!addr.endsWith(QLatin1Char('/'))) addr += QLatin1Char('/');
    return addr;
}

QString pingSitemapAddress(const QString& siteAddress, int choice) {
    // Choice 1 is the plain map and any other value the packed one. The name is appended directly,
    // so siteAddress must end in "/".
    return siteAddress +
           (choice == 1 ? QStringLiteral("sitemap.xml") : QStringLiteral("google_sitemap.xml.gz"));
}

QString sitemapPingAddress(const QString& searchHost, const QString& sitemapAddress) {
    // The address becomes a parameter's value, so its ":" and "/" are encoded as well, unlike in
    // encodeSitePath.
    return QStringLiteral("http://") + searchHost + QStringLiteral("/webmasters/sitemaps/ping?sitemap=") +
           QString::fromLatin1(QUrl::toPercentEncoding(sitemapAddress));
}

// Appends an address to the list unless it is there already, ignoring case and outer blanks. True
// also means that there was nothing to do.
bool rememberSiteAddress(const QString& listFile, const QString& address) {
    const QString a = address.trimmed();
    if (a.isEmpty() || listFile.isEmpty()) return true;
    QString text;
    if (QFileInfo::exists(listFile)) {
        const FileRead list = readRegularFile(listFile, LargeFileLimit);
        // A list that exists but cannot be read is left alone; going on would replace it with the
        // new address only.
        if (list.result != FileRead::Ok) return false;
        text = decodeDocument(list.bytes).text;
        const QStringList lines = text.split(CrLf);
        for (const QString& line : lines)
            if (line.trimmed().compare(a, Qt::CaseInsensitive) == 0) return true;
    }
    text.replace(CrLf, QLatin1String("\n"));
    // A last line without a line end gets one first, or the new address would run on from it.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    text += a + QLatin1Char('\n');
    return writeFileAtomically(listFile, text.toUtf8());
}
