#pragma once
// The sitemap generator's rules: which files of a folder are pages, the addresses of the
// pages of a site made of one root folder and folders below it, the XML sitemap (Sitemaps
// protocol 0.9), the HTML site map, the file names of a save, the gzip copy and the ping
// address for the search engine.

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <future>
#include <optional>

// One listed folder: its full local path and the page files the user took out of the list.
// Taken-out entries stay out while the folder is listed, so that they stay out of the maps.
struct SitemapFolder {
    QString path;
    QSet<QString> removed;
};

// A name of another program's backup copy ("index.bak.htm"): such files are never pages of
// the site.
bool isBackupCopyName(const QString& fileName);

// The page files of a folder ("*.html;*.htm;*.xml;*.phtml", any letter case), sorted by name
// without regard to case; backup copies are left out, and so are the names in `removed`.
QStringList sitemapPageFiles(const QString& folder, const QSet<QString>& removed = {});

// The path of a listed folder relative to the root folder, with "/" between folders; empty
// for the root itself; the root is matched in any letter case. A folder outside the root
// gives its whole path without the leading "/".
QString siteRelativeFolder(const QString& root, const QString& folder);

// A path inside the site as an address: every character that an address cannot carry as it
// is ("%", "#", "?", blanks, letters outside ASCII) percent-encoded; "/" stays.
QString encodeSitePath(const QString& path);

// Texts put into markup: "&", "<", ">" and both quotes as entities.
QString escapeXmlText(const QString& text);
QString escapeHtmlText(const QString& text);

// The XML sitemap as items (each item may hold several lines joined by CR LF), for the
// address typed by the user and the listed folders (the first one is the root). `now` is the
// time of the run; every entry carries it as its last-modified stamp, written in UTC.
// No value when the address is blank or no folder has a page.
std::optional<QStringList> buildXmlSitemap(const QString& typedUrl, const QList<SitemapFolder>& folders,
                                           const QDateTime& now);

// The HTML site map as items; `now` is shown as it is given (the local time).
QStringList buildHtmlSitemap(const QString& typedUrl, const QList<SitemapFolder>& folders,
                             const QDateTime& now);

// The text an edit field shows for the items: one line after the other, "\n" between them.
QString sitemapEditText(const QStringList& items);

// Both maps from one reading of the folders, as the Create button makes them: no HTML map
// when there is no XML map.
struct Sitemaps {
    std::optional<QStringList> xml;
    QStringList html;
};
Sitemaps buildSitemaps(const QString& typedUrl, const QList<SitemapFolder>& folders, const QDateTime& now);

// Both maps as the bytes of their files, as sitemapFileBytes gives them for the items above,
// made without the items; no XML (and no HTML) when there is no XML map. For the command line.
// With a gzipName, also the gzip copy of the XML as gzipSitemapBytes(xml, gzipName, 0) gives
// it; it is still being compressed when the maps are handed over, so that their files can be
// written meanwhile. Empty, with the reason, when compressing fails.
struct GzipCopy {
    QByteArray bytes;
    QString error;
};
struct SitemapFiles {
    std::optional<QByteArray> xml;
    QByteArray html;
    std::future<GzipCopy> gzip; // valid only when asked for and there is an XML map
};
SitemapFiles buildSitemapFiles(const QString& typedUrl, const QList<SitemapFolder>& folders,
                               const QDateTime& now, bool withHtml, const QString& gzipName = {});

// What an edit field holds as file bytes: one line after the other in UTF-8, each ended by CR LF.
// The edit field's text has "\n" between its lines.
QByteArray sitemapFileBytes(const QString& editText);
// The same bytes for the edit field's text of items, without making that text first.
QByteArray sitemapFileBytes(const QStringList& items);

// The HTML map saved beside the XML file: the XML name with its extension replaced by
// ".html" ("sitemap.xml" gives "sitemap.html"). A name that would give the XML name itself
// ("map.html", "map") gets ".html" appended instead, so the HTML never replaces the XML.
QString htmlSitemapName(const QString& xmlName);
// "google_" + name + ".gz".
QString gzipSitemapName(const QString& xmlName);

// Compresses the file at `source` into a gzip file at `gzPath` whose header names the source
// file and carries its modification time. False, with the reason, when anything fails; an
// existing gzPath is replaced only by a complete file.
bool gzipSitemap(const QString& source, const QString& gzPath, QString* error = nullptr);
// The gzip bytes gzipSitemap writes, for data already in memory: the header names fileName and
// carries `modified` (seconds since 1970). Empty, with the reason, when compressing fails.
QByteArray gzipSitemapBytes(const QByteArray& data, const QString& fileName, qint64 modified,
                            QString* error = nullptr);
// Puts another modification time into the header of such bytes, so that they can be made
// before the file they copy is written.
void setGzipModified(QByteArray& gzip, qint64 modified);

// The site address for the ping: typed address trimmed, "http://" in front when it begins
// with "www" (any letter case), and ending in "/". Empty when nothing is typed.
QString pingSiteAddress(const QString& typedUrl);
// The address of the chosen sitemap (0 "google_sitemap.xml.gz", 1 "sitemap.xml") below the
// site address.
QString pingSitemapAddress(const QString& siteAddress, int choice);
// The search engine's ping address for a sitemap; the sitemap address is percent-encoded as
// the value of the query, so that "&" or "#" in it cannot change what is asked.
QString sitemapPingAddress(const QString& searchHost, const QString& sitemapAddress);

// The address list of the address picker: one address per line. Adds `address`, trimmed,
// at the end when the list does not hold it yet; false only when the file cannot be written.
bool rememberSiteAddress(const QString& listFile, const QString& address);
