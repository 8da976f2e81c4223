/*
 * Maps topic numbers to help pages and finds those pages on disk for a language. helpPagePath ties
 * the rest together: helpPageName picks the file name, programDataFolder the root and helpFolder
 * the language's folder, and the first candidate that exists wins.
 */
#include "shell/core/HelpPages.h"

#include "BuildSettings.h"
#include "Translations.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Topic {
    int number;
    const char* page;
};

// helpTopics and helpPageName both read this table, so a new topic needs only an entry here and
// its page.
constexpr Topic Topics[] = {
    {0, "index.html"},        {60, "editor.html"}, {90, "settings.html"},
    {140, "elements.html"},   {150, "tables.html"}, {200, "image.html"},
    {210, "frames.html"},     {220, "seo.html"},    {230, "sitemap.html"},
};

} // namespace

QList<int> helpTopics() {
    QList<int> r;
    for (const Topic& t : Topics) r << t.number;
    return r;
}

QString helpPageName(int topic) {
    for (const Topic& t : Topics)
        if (t.number == topic) return QString::fromLatin1(t.page);
    return QStringLiteral("index.html");
}

QString programDataFolder(const QString& programFolder) {
    // The installed layout is accepted only if it really contains a help folder; otherwise the
    // program's own folder serves.
    const QString installed = QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(TW_DATA_FROM_PROGRAM)));
    if (QFileInfo(installed + QStringLiteral("/help")).isDir()) return installed + u'/';
    const QString own = QDir::cleanPath(programFolder);
    // cleanPath strips a trailing slash except from the root "/", where adding another would give
    // "//".
    return own.endsWith(u'/') ? own : own + u'/';
}

QString helpFolder(const QString& programFolder, int language) {
    return QDir(programDataFolder(programFolder))
        .filePath(QStringLiteral("help/%1/").arg(languageCode(language)));
}

QString helpPagePath(const QString& programFolder, int language, int topic) {
    const QString page = helpPageName(topic);
    // A page the language lacks is shown in English, one English lacks in German.
    const int other = languageCode(language) == QLatin1String("en") ? GermanLanguage : EnglishLanguage;
    for (const QString& candidate :
         {helpFolder(programFolder, language) + page, helpFolder(programFolder, other) + page,
          helpFolder(programFolder, language) + QStringLiteral("index.html")})
        if (QFileInfo(candidate).isFile()) return candidate;
    // No candidate exists, so the path first wanted is returned; the result is never empty but may
    // name no file.
    return helpFolder(programFolder, language) + page;
}
