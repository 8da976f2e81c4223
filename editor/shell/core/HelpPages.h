#pragma once
// The help: HTML pages per language in the data folder (help/de/, help/en/), one page for each
// topic number that a window opens.

#include <QList>
#include <QString>

// The topics windows open: 0 contents, 60 main window, 90 settings, 140 markup dialogs,
// 150 tables, forms and text tools, 200 image, 210 frames, 220 search-engine check,
// 230 sitemap.
QList<int> helpTopics();

// The page of a topic; an unknown topic gives the contents page.
QString helpPageName(int topic);

// Where the help and the other data live: share/tagwright/ beside the bin/ folder of an
// installed program (the relative path is the build's), else the program's own folder, as in
// the build tree. Ends in "/".
QString programDataFolder(const QString& programFolder);

// The data folder + "help/de/" or "help/en/".
QString helpFolder(const QString& programFolder, int language);

// The page's full path. When the language has no such page the other language's is used,
// and when the topic has none the contents page.
QString helpPagePath(const QString& programFolder, int language, int topic);
