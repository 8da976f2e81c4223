#pragma once
// The site folder: the one folder a web site lives in, chosen once and remembered in the
// workspace settings ("Site/" keys), shown as a file tree beside the editor. What the tree
// needs without a window lives here: which files it shows, whether a name may be given to a
// new or renamed entry, and where an open document goes when its file or folder is renamed.

#include <QString>
#include <QStringList>

// The files the tree shows unless all files are asked for: pages, styles, scripts, images.
const QStringList& sitePageFilters();
bool isSitePageFile(const QString& fileName);

// What the workspace settings remember of the site; a key that was never written reads as
// its default. Each setter writes its own key only.
struct SiteSettings {
    QString folder;            // "Site/Folder"; empty: none chosen
    bool dockVisible = false;  // "Site/DockVisible"; shown once a folder is chosen
    int dockWidth = 0;         // "Site/DockWidth"; 0: the dock's own width
    bool showAllFiles = false; // "Site/ShowAllFiles"

    static SiteSettings load(const QString& dataFolder);
    static bool saveFolder(const QString& dataFolder, const QString& folder);
    static bool saveDockVisible(const QString& dataFolder, bool visible);
    static bool saveDockWidth(const QString& dataFolder, int width);
    static bool saveShowAllFiles(const QString& dataFolder, bool all);
};

// The remembered site folder while it is still a folder; empty otherwise.
QString rememberedSiteFolder(const QString& dataFolder);

// The path a folder-taking dialog of the site tools is started from: the site folder, given as
// the folder itself with a trailing "/" (its folder part is the site folder), while one is
// remembered; else the document's own path.
QString siteStartPath(const QString& dataFolder, const QString& documentPath);

// Why a name cannot be given to a new or renamed entry of a folder.
enum class EntryNameProblem {
    None,
    Empty,       // nothing but blanks
    DotName,     // "." or ".."
    Separator,   // holds a "/"
    ControlChar, // holds a control character (a line break, a tab, NUL)
    TooLong,     // more than 255 bytes, the longest name a Linux file system takes
    Exists,      // the folder already holds an entry of that name
};

// The name as the user meant it: surrounding blanks dropped.
QString cleanEntryName(const QString& typed);
// Checks a cleaned name for an entry of folder. `renaming` names the entry being renamed: a
// name that only differs from it in case is no clash on a file system that tells them apart.
EntryNameProblem checkEntryName(const QString& folder, const QString& name, const QString& renaming = {});
QString entryNameProblemText(EntryNameProblem problem, const QString& name, int language);

// Where a path is after the file or folder `from` became `to` (empty `to`: it went away): the
// path itself, a new path, or empty when it went with `from`. Paths are compared as given,
// after cleaning.
QString pathAfterMove(const QString& path, const QString& from, const QString& to);
bool isSameOrInside(const QString& path, const QString& folderOrFile);

// Makes an empty file; fails when the name is taken, without touching what is there.
bool createEmptyFile(const QString& path, QString* error);
bool createFolder(const QString& path, QString* error);
// Renames a file or folder; fails when the new name is taken, without touching what is there.
bool renameEntry(const QString& from, const QString& to, QString* error);
// Moves a file or folder to the user's trash.
bool moveEntryToTrash(const QString& path, QString* error);
