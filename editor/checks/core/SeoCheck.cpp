/*
 * Turns a page's text into numbers and yes/no marks, counts the marks that hold, and turns that
 * count into a percentage with a rating text. measurePage does the searching, seoItemCount adds
 * the user's two ticks, and rateSeoScore gives 7 points per item; none of them changes the
 * document. Positions inside measurePage are 1-based with 0 for absent, so a missing closing tag
 * shows up as a negative length. Beside this stand the insertion of template meta tags, the
 * splitting of an address into host and port, and one process-wide probe pointer.
 */
#include "checks/core/SeoCheck.h"

#include "Translations.h"
#include "text/SearchRoutines.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// 1-based position of sub in s at or after from (1-based), 0 when absent.
int posFrom(const QString& sub, const QString& s, int from = 1) {
    if (from < 1) from = 1;
    // indexOf gives -1 for a miss, so adding 1 yields both the 1-based position and the 0 for
    // absent.
    return s.indexOf(sub, from - 1) + 1;
}

// count characters at the 1-based position; nothing for a negative count, which a missing
// closing tag gives.
QString copyAt(const QString& s, int pos, int count) {
    if (pos < 1 || count <= 0) return QString();
    return s.mid(pos - 1, count);
}

// The text is lower-cased but what is not, so callers must pass what in lower case. Matches do not
// overlap, as each search resumes behind the previous hit.
int countOccurrences(const QString& text, const QString& what) {
    if (text.isEmpty()) return 0;
    const QString lower = asciiLower(text);
    int n = 0;
    for (int at = lower.indexOf(what); at >= 0; at = lower.indexOf(what, at + what.size()))
        ++n;
    return n;
}

// Blanks and control characters off both ends, as the word count has always trimmed.
QString trimControls(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 32)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

// Borrowed, not owned: nothing here deletes the probe, so whoever installs one keeps it alive
// until it is replaced or set back to null.
SiteProbe* g_probe = nullptr;

// A text of the check in language; its English source is marked with QT_TRANSLATE_NOOP for
// lupdate.
QString checkText(int language, const char* source) {
    // The context name must match the one in the QT_TRANSLATE_NOOP marks, or the lookup misses the
    // entries lupdate collected.
    return translated(language, "SeoCheck", source);
}

} // namespace

int countWords(const QString& text) {
    QString t = trimControls(text);
    if (t.isEmpty()) return 0;
    // Two passes shrink a run of four blanks to two and then to one, so two words with four blanks
    // between them still count as 2.
    t.replace(QStringLiteral("  "), QStringLiteral(" "));
    t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return int(t.count(QLatin1Char(' '))) + 1;
}

int countExternalLinks(const QString& text) {
    return countOccurrences(text, QStringLiteral("http://"));
}

int countImages(const QString& text) {
    if (text.trimmed().isEmpty()) return 0;
    return countOccurrences(text, QStringLiteral("<img"));
}

SeoMeasures measurePage(const QString& editorText, const QString& keyword, const QString& siteAddress) {
    SeoMeasures m;
    m.keyword = keyword;
    m.siteAddress = siteAddress;
    m.linkCount = countExternalLinks(editorText);
    m.imageCount = countImages(editorText);

    const QString key = asciiLower(keyword);
    // A string contains the empty string, so without this guard an empty keyword would tick the
    // keyword items.
    const bool haveKey = !key.isEmpty();
    m.addressHasKeyword = haveKey && asciiLower(siteAddress).contains(key);

    QString page = asciiLower(editorText);
    page.remove(QStringLiteral("\r\n"));

    const int body = posFrom(QStringLiteral("<body"), page);
    // A page without a body tag is counted whole; otherwise the head, with its title text, stays
    // out of the word count.
    QString bodyText = body > 0 ? page.mid(body - 1) : page;
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    bodyText.remove(tag);
    m.wordCount = countWords(bodyText);
    m.wordsOk = m.wordCount > 300;

    int d = posFrom(QStringLiteral("<meta name=\"description\""), page);
    if (d == 0) d = posFrom(QStringLiteral("<meta name=description"), page);
    if (d > 0) {
        m.descriptionPresent = true;
        const int c = posFrom(QStringLiteral("content="), page, d);
        // Skips the 8 characters of "content=", so v stands on the opening quote. With the value
        // "abc" in quotes, then a blank, a slash and '>', the '>' lies 7 further on and the length
        // becomes 4: the quote and three letters.
        const int v = c > 0 ? c + 8 : d;
        const int g = posFrom(QStringLiteral(">"), page, v);
        // The closing quote and " /" are taken off by the fixed 3; a tag without a closing
        // '>' gives a negative length and no text.
        m.descriptionLength = g - v - 3;
        m.descriptionHasKeyword = haveKey && copyAt(page, v, m.descriptionLength).contains(key);
        m.descriptionLengthOk = m.descriptionLength >= 100 && m.descriptionLength <= 160;
    }

    m.keywordsPresent = page.contains(QStringLiteral("<meta name=\"keywords\"")) ||
                        page.contains(QStringLiteral("<meta name=keywords"));

    const int t = posFrom(QStringLiteral("<title>"), page);
    if (t > 0) {
        m.titleFound = true;
        const int e = posFrom(QStringLiteral("</title>"), page, t);
        // Measured from the start of the opening tag: the title "Home" gives 7 + 4 = 11. Without a
        // closing tag e is 0, the measure turns negative and titleOk stays false.
        m.titleMeasure = e - t;
        m.titleOk = m.titleMeasure >= 30 && m.titleMeasure <= 66;
        const QString title = copyAt(page, t + 7, e - t - 7);
        m.titleHasKeyword = haveKey && title.contains(key);
    }

    const int h = posFrom(QStringLiteral("<h1"), page);
    if (h > 0) {
        const int e = posFrom(QStringLiteral("</h1>"), page, h + 1);
        // The copy starts behind the '<' of the heading and ends with the '<' of its closing tag,
        // so the heading's attributes are searched as well. A missing closing tag makes the count
        // negative and the copy empty.
        m.headingHasKeyword = haveKey && copyAt(page, h + 1, e - h).contains(key);
    }
    return m;
}

int seoItemCount(const SeoMeasures& m, bool sitemapTicked, bool mobileTicked) {
    const bool items[] = {m.isOnline,         m.titleOk,
                          m.wordsOk,          m.descriptionPresent,
                          m.keywordsPresent,  m.descriptionLengthOk,
                          sitemapTicked,      mobileTicked,
                          m.linkCount > 0,    m.imageCount > 0,
                          m.accessOk(),       m.headingHasKeyword,
                          m.titleHasKeyword,  m.descriptionHasKeyword,
                          m.addressHasKeyword};
    int n = 0;
    for (bool b : items)
        n += b ? 1 : 0;
    return n;
}

// The limits fall between whole items: 7 items give 49 (poor), 8 give 56 and 12 give 84 (partial),
// 13 give 91 (good), 14 give 98 (fully optimized). Fifteen would make 105, which the bound cuts to
// 100.
SeoRating rateSeoScore(int itemCount, int language) {
    SeoRating r;
    r.score = qBound(0, 7 * itemCount, 100);
    if (r.score < 50) {
        r.barClass = 3;
        r.text = checkText(language, QT_TRANSLATE_NOOP("SeoCheck", "Website needs optimization"));
    } else if (r.score <= 84) {
        r.barClass = 2;
        r.text = checkText(language, QT_TRANSLATE_NOOP("SeoCheck", "Website partially optimized"));
    } else if (r.score <= 97) {
        r.barClass = 1;
        r.text = checkText(language, QT_TRANSLATE_NOOP("SeoCheck", "Website optimized"));
    } else {
        r.barClass = 1;
        r.text = checkText(language, QT_TRANSLATE_NOOP("SeoCheck", "Website fully optimized"));
    }
    return r;
}

// Compares the bare name exactly, letter case included: "Index.htm" or a name with its path does
// not match.
bool isIndexPageName(const QString& name) {
    return name == QLatin1String("index.htm") || name == QLatin1String("index.html");
}

QString indexPageQuestion(const QString& name, int language) {
    return checkText(language, QT_TRANSLATE_NOOP("SeoCheck", "Is %1 the index page of our web site?"))
        .arg(name);
}

QString insertMetaTemplates(const QString& text, int& selectStart) {
    selectStart = -1;
    const QString lower = asciiLower(text);
    const QString close = QStringLiteral("</title>");
    // The position found in the lower-cased copy is used on the original text, so asciiLower must
    // keep the length unchanged.
    const int at = lower.indexOf(close);
    if (at < 0) return text;
    const QString templates =
        QStringLiteral("</title>\r\n"
                       "<meta name=\"description\" content=\"Enter a description here\" />\r\n"
                       "<meta name=\"keywords\" content=\"Enter keywords here\" />\r\n");
    QString out = text;
    out.replace(at, close.size(), templates);
    // The pattern searched here is 24 characters long, the span MetaDescriptionSelectLength covers
    // from this start.
    selectStart = asciiLower(out).indexOf(QStringLiteral("<meta name=\"description\""));
    return out;
}

SiteTarget siteTargetOf(const QString& address) {
    QString a = address.trimmed();
    if (a.isEmpty()) return {};
    // Without a scheme QUrl would take a bare host name for a path and leave the host empty.
    if (!a.contains(QLatin1String("://"))) a.prepend(QStringLiteral("http://"));
    const QUrl url(a, QUrl::TolerantMode);
    if (!url.isValid()) return {};
    SiteTarget t;
    t.host = url.host();
    const QString scheme = url.scheme().toLower();
    // Used when the address names no port: one with :8080 keeps 8080, a plain https address gets
    // 443, and schemes other than https and ftp get 80.
    const int fallback = scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("ftp") ? 21 : 80;
    t.port = quint16(url.port(fallback));
    return t;
}

bool isLoopbackHost(const QString& host) {
    // The IPv6 form is compared without brackets, as QUrl::host() returns it.
    const QString h = host.toLower();
    return h == QLatin1String("localhost") || h.startsWith(QLatin1String("127.")) ||
           h == QLatin1String("::1");
}

SiteProbe* installedSiteProbe() {
    return g_probe;
}
void setSiteProbe(SiteProbe* probe) {
    g_probe = probe;
}
