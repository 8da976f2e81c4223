#pragma once
// The search-engine check: measures the document as the start page of a web site (title,
// description and keywords meta tags, first heading, amount of text, links, images) and rates
// it. Everything here is substring search on a lower-cased copy of the text; nothing parses
// the markup.

#include <QString>

// Words of a text: blanks plus one, after runs of two blanks were halved twice over.
int countWords(const QString& text);
// Occurrences of "http://" (not "https://") and of "<img" in the text, letter case ignored.
int countExternalLinks(const QString& text);
int countImages(const QString& text);

struct SeoMeasures {
    QString keyword;
    QString siteAddress;
    bool isOnline = false;
    bool addressHasKeyword = false;
    bool descriptionHasKeyword = false;

    int wordCount = 0;
    bool wordsOk = false;
    bool descriptionPresent = false;
    int descriptionLength = 0;
    bool descriptionLengthOk = false;
    bool keywordsPresent = false;
    bool titleFound = false;
    int titleMeasure = 0; // from "<title>" to "</title>": the title's length plus 7
    bool titleOk = false;
    bool titleHasKeyword = false;
    bool headingHasKeyword = false;
    int linkCount = 0;
    int imageCount = 0;

    // The access row's tick: reachable and the address carries the keyword.
    bool accessOk() const { return addressHasKeyword && isOnline; }
};

// Measures the editor text (CR LF between lines) for the keyword and the site address;
// isOnline is left to the caller, who asks the network.
SeoMeasures measurePage(const QString& editorText, const QString& keyword, const QString& siteAddress);

// How many of the fifteen rated items hold (the user's two check boxes among them); an
// accessible address with the keyword counts three times.
int seoItemCount(const SeoMeasures& m, bool sitemapTicked, bool mobileTicked);

struct SeoRating {
    int score = 0;    // 7 per item, at most 100
    int barClass = 1; // 1 good, 2 partial, 3 poor: picks the bar's colours
    QString text;
};
SeoRating rateSeoScore(int itemCount, int language);

// The question asked before a page not named "index.htm" or "index.html" is rated.
bool isIndexPageName(const QString& name);
QString indexPageQuestion(const QString& name, int language);

// The text with template description and keywords meta tags after the first "</title>"
// (letter case ignored); unchanged when there is none. selectStart gets the 0-based start of
// the first description meta tag of the new text, or -1.
QString insertMetaTemplates(const QString& text, int& selectStart);
constexpr int MetaDescriptionSelectLength = 24;

// Where the check looks for the site: the host and port of the typed address (a bare host
// name is taken as an http address). An empty host means there is nothing to reach.
struct SiteTarget {
    QString host;
    quint16 port = 80;
};
SiteTarget siteTargetOf(const QString& address);
bool isLoopbackHost(const QString& host);

// Asks whether a site address can be reached. The window uses the network; tests install a
// fake so that they never reach outside the machine.
class SiteProbe {
public:
    virtual ~SiteProbe() = default;
    virtual bool canReach(const QString& address) = 0;
};

// A probe installed in place of the network one (null: the network one is used).
SiteProbe* installedSiteProbe();
void setSiteProbe(SiteProbe* probe);
