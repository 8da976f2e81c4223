/*
 * Finds the browsers and helper programs around the editor and starts them, or hands web addresses
 * to the desktop, with every start going through launcher(). The find functions return full paths,
 * empty when nothing is found, and the other functions take those paths as plain arguments, so no
 * state is kept here between calls. For a preview, refuseWithoutFile comes first, then
 * openInBrowser, and noBrowserMessage words the failure. markBodyEditable and removeEditableMarker
 * are pure text edits that put a marker into the page and take it out again.
 */
#include "shell/core/ExternalPrograms.h"

#include "Translations.h"

#include "BuildSettings.h"
#include "shell/core/Launcher.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
#include "shell/core/UpdateCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {

// An empty searchPath has to take the one-argument form, which looks through the PATH of this
// process. Empty entries in a given list are dropped, so "/a::/b" searches just /a and /b.
QString onPath(const QString& name, const QString& searchPath) {
    if (searchPath.isEmpty()) return QStandardPaths::findExecutable(name);
    return QStandardPaths::findExecutable(name, searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts));
}

// Folders usually carry the execute bit too, so isFile is needed to keep a folder of that name
// from passing as the program.
QString executableIn(const QString& folder, const QString& name) {
    const QFileInfo fi(QDir(folder).filePath(name));
    return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
}

// Blank input opens nothing. fromUserInput supplies a scheme when the user typed a bare host name,
// which a strict QUrl would read as a relative path.
void openAddress(const QString& address) {
    const QString a = address.trimmed();
    if (a.isEmpty()) return;
    launcher().openUrl(QUrl::fromUserInput(a));
}

} // namespace

BrowserPaths findBrowsers(const QString& searchPath) {
    BrowserPaths b;
    b.firefox = onPath(QStringLiteral("firefox"), searchPath);
    b.chrome = onPath(QStringLiteral("google-chrome"), searchPath);
    // Chromium shares the chrome field and is looked for only when google-chrome is absent.
    // chromeEntryCaption later tells the two apart by the file name.
    if (b.chrome.isEmpty()) b.chrome = onPath(QStringLiteral("chromium"), searchPath);
    b.edge = onPath(QStringLiteral("microsoft-edge"), searchPath);
    return b;
}

// Choosing a browser whose path is empty leaves current untouched, so the result is never emptied
// by a choice.
QString browserAfterChoice(const BrowserPaths& browsers, BrowserEntry choice, const QString& current) {
    switch (choice) {
    case BrowserEntry::Firefox: return browsers.firefox.isEmpty() ? current : browsers.firefox;
    case BrowserEntry::Chrome: return browsers.chrome.isEmpty() ? current : browsers.chrome;
    case BrowserEntry::Edge: return browsers.edge.isEmpty() ? current : browsers.edge;
    case BrowserEntry::Standard: break;
    }
    return current;
}

// The two passes keep place ahead of name: a "chromaset" beside the editor wins over a
// "chromasetc" on the search path. A single loop testing both places per name would reverse that.
QString findColorTool(const QString& programFolder, const QString& searchPath) {
    for (const QString& name : {QStringLiteral("chromasetc"), QStringLiteral("chromaset")}) {
        const QString beside = executableIn(programFolder, name);
        if (!beside.isEmpty()) return beside;
    }
    for (const QString& name : {QStringLiteral("chromasetc"), QStringLiteral("chromaset")}) {
        const QString found = onPath(name, searchPath);
        if (!found.isEmpty()) return found;
    }
    return {};
}

QString findCheckup(const QString& programFolder) { return executableIn(programFolder, QStringLiteral("checkup")); }

// Mere existence counts here; unlike executableIn, nothing asks whether the entry can be run.
bool siblingProgramInstalled(const QString& programFolder) {
    const QDir dir(programFolder);
    return QFileInfo::exists(dir.filePath(QStringLiteral("pellory"))) ||
           QFileInfo::exists(dir.filePath(QStringLiteral("pellory64")));
}

// The whole name is compared, so "Untitled" has no file while "untitled.html" or a path ending in
// "/untitled" counts as one.
bool documentHasNoFile(const QString& fileName) {
    return fileName.isEmpty() || fileName.toLower() == QLatin1String("untitled");
}

bool refuseWithoutFile(const QString& fileName) {
    if (!documentHasNoFile(fileName)) return false;
    prompts().message(MsgKind::Error, translated(uiLanguage(), "ExternalPrograms", QT_TRANSLATE_NOOP("ExternalPrograms", "Error")),
                      uiMessage(20), MsgButtons::Ok);
    return true;
}

QString browserFileUrl(const QString& path) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

// The return value and *started answer different questions. When the desktop's program opens the
// page, *started is true but the function still returns false, so a caller must not take false for
// a failure.
bool openInBrowser(const QString& externalBrowser, const QString& fileName, bool* started) {
    if (!externalBrowser.trimmed().isEmpty()) {
        const bool ok = launcher().startDetached(externalBrowser.trimmed(), {browserFileUrl(fileName)});
        if (started) *started = ok;
        return ok;
    }
    const bool ok = launcher().openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    if (started) *started = ok;
    return false;
}

// The link name on the search path decides, not its target. With no Chrome found the caption is
// "Chrome".
QString chromeEntryCaption(const BrowserPaths& browsers) {
    return QFileInfo(browsers.chrome).fileName() == QLatin1String("chromium") ? QStringLiteral("Chromium")
                                                                              : QStringLiteral("Chrome");
}

QString noBrowserMessage(int language, const QString& externalBrowser, const BrowserPaths& browsers) {
    auto text = [language](const char* source) { return translated(language, "ExternalPrograms", source); };
    QStringList tried;
    if (!externalBrowser.trimmed().isEmpty()) {
        tried << externalBrowser.trimmed();
    } else {
        // The four names are listed only when every search came back empty; if one browser was
        // found, naming them as tried would mislead.
        if (!browsers.any())
            tried << QStringLiteral("firefox") << QStringLiteral("google-chrome")
                  << QStringLiteral("chromium") << QStringLiteral("microsoft-edge");
        tried << text(QT_TRANSLATE_NOOP("ExternalPrograms", "the desktop's program for web pages (xdg-open)"));
    }
    const QString where =
        QStringLiteral("Extra > %1 > %2")
            .arg(uiMessageIn(language, 182), text(QT_TRANSLATE_NOOP("ExternalPrograms", "External browser")));
    // Both values go into one arg call, so a "%2" inside a program path stays as it is instead of
    // being replaced by the menu path.
    return text(QT_TRANSLATE_NOOP("ExternalPrograms",
                                "No browser could show the page.\nTried: %1.\n"
                                "Choose a browser under %2, or install one (Firefox or Chromium, say)."))
        .arg(tried.join(QStringLiteral(", ")), where);
}

// Only the five characters of "<body" are replaced, so existing attributes follow the new one:
// "<BODY class=x>" becomes "<body contenteditable="true" class=x>". Text without a body tag comes
// back unchanged.
QString markBodyEditable(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (at < 0) return text;
    QString r = text;
    r.replace(at, 5, QStringLiteral("<body contenteditable=\"true\""));
    return r;
}

// Just the marker's own characters go; the space before it stays, so "<body
// contenteditable="true">" becomes "<body >".
QString removeEditableMarker(const QString& text) {
    static const QString marker = QStringLiteral("contenteditable=\"true\"");
    const qsizetype at = text.indexOf(marker, 0, Qt::CaseInsensitive);
    if (at < 0) return text;
    QString r = text;
    r.remove(at, marker.size());
    return r;
}

// findColorTool gives an empty path when there is no tool, and then nothing is started.
void startColorTool(const QString& path) {
    if (!path.isEmpty()) launcher().startDetached(path, {QStringLiteral("html")});
}

void openOwnWebsite(const QString& address) { openAddress(address); }

QString htmlReferenceAddress(int language) {
    return byLanguage(language, QStringLiteral(TW_HTMLREF_DE), QStringLiteral(TW_HTMLREF_EN));
}

void openHtmlReference(int language) { openAddress(htmlReferenceAddress(language)); }

void openTutorial(int language) {
    openAddress(byLanguage(language, QStringLiteral(TW_TUTORIAL_URL_DE), QStringLiteral(TW_TUTORIAL_URL_EN)));
}

void openUpdatePage(int language) {
    openAddress(updatePageAddress(language));
}

QString htmlReferenceCaption(int language) {
    return translated(language, "ExternalPrograms", QT_TRANSLATE_NOOP("ExternalPrograms", "HTML reference"));
}

QString defaultBrowserCaption(int language) {
    return translated(language, "ExternalPrograms", QT_TRANSLATE_NOOP("ExternalPrograms", "Default"));
}

// The language is ignored: one address serves them all.
QString makerWebAddress(int) { return QStringLiteral(TW_WEBSITE); }

QString makerWebAddressText(int language) {
    QString s = makerWebAddress(language);
    s.remove(QRegularExpression(QStringLiteral("^[a-zA-Z][a-zA-Z0-9+.-]*://")));
    while (s.endsWith(u'/')) s.chop(1);
    return s;
}
