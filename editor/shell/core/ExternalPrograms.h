#pragma once
// Programs and pages outside the editor: the browsers for the preview, the colour tool, the
// maker's pages and the online HTML reference. Everything starts through launcher().

#include <QString>

// The browsers the browser menu offers; a path is empty when that browser is not installed.
struct BrowserPaths {
    QString firefox;
    QString chrome; // google-chrome, else chromium
    QString edge;
    bool any() const { return !firefox.isEmpty() || !chrome.isEmpty() || !edge.isEmpty(); }
};

// The entries of the browser menu after "Standard" / "Default".
enum class BrowserEntry { Standard, Firefox, Chrome, Edge };

// The external browser after a choice in the browser menu: a named browser replaces it for
// the rest of the run; "Standard" keeps whatever was in force (so an earlier Firefox stays).
QString browserAfterChoice(const BrowserPaths& browsers, BrowserEntry choice, const QString& current);

// searchPath: a PATH-style list of folders; empty means the PATH of this process.
BrowserPaths findBrowsers(const QString& searchPath = {});

// The colour tool: "chromasetc", else "chromaset", beside the editor; else the same on PATH.
// Empty when there is none (the "ColorPicker" entry then stays hidden).
QString findColorTool(const QString& programFolder, const QString& searchPath = {});

// The update checker beside the editor ("checkup"); empty when it is missing.
QString findCheckup(const QString& programFolder);

// The maker's sibling program ("pellory" or "pellory64") beside the editor: when it is there
// the start screen is not shown.
bool siblingProgramInstalled(const QString& programFolder);

// True for a document without a file: an empty name or, in lower case, "untitled". Both
// browser commands then refuse with message 20.
bool documentHasNoFile(const QString& fileName);

// Shows message 20 in an error box when the document has no file; true when it did.
bool refuseWithoutFile(const QString& fileName);

// The address the browser is given: the file URL with every character that needs it
// percent-encoded (spaces, "#", "%" and the rest), so the browser opens exactly this file.
QString browserFileUrl(const QString& path);

// The preview once the document is saved: the external browser when one is set, else the
// desktop's program for the file type. True when the external browser was started, which is
// when editing in the browser waits for the editor's next activation. *started tells whether
// anything could be started at all.
bool openInBrowser(const QString& externalBrowser, const QString& fileName, bool* started = nullptr);

// The name the browser menu gives the found Chrome: "Chromium" when that is what was found.
QString chromeEntryCaption(const BrowserPaths& browsers);

// The message when no browser could be started: what was tried (the external browser, else
// the browsers looked for when none was found, and the desktop's program) and where to
// choose one.
QString noBrowserMessage(int language, const QString& externalBrowser, const BrowserPaths& browsers);

// Edit in browser: the first "<body" (any letter case) becomes
// "<body contenteditable=\"true\""; the reverse removes the first contenteditable="true".
QString markBodyEditable(const QString& text);
QString removeEditableMarker(const QString& text);

// The colour tool, told by "html" that it was started from the editor.
void startColorTool(const QString& path);

// The user's own web site (settings line 19); an empty setting opens nothing.
void openOwnWebsite(const QString& address);
// The online HTML reference, the maker's tutorial and update pages, of the language.
void openHtmlReference(int language);
void openTutorial(int language);
void openUpdatePage(int language);
QString htmlReferenceAddress(int language);

// Fixed captions of the language switch.
QString htmlReferenceCaption(int language); // "HTML Referenz" / "HTML reference"
QString defaultBrowserCaption(int language); // "Standard" / "Default"

// The maker's web address as the start screen and the about box show it ("www.…/"), and the
// address a click on it opens.
QString makerWebAddressText(int language);
QString makerWebAddress(int language);
