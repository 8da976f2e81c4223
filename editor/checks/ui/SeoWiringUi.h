#pragma once
// The search-engine check in the main window: the hidden "SEO Check" entry of the HTML menu.

class EditorBuffer;
class QString;
class SeoCheckWindow;
class SiteProbe;
class MainWindow;

struct CommandContext;

// Makes the result and info windows once (children of w).
void attachSeoCheck(MainWindow& w);
// The menu entry: the check of the current document with the window made once.
void runSeoCheck(const CommandContext& c);

// The command: asks whether the file is the site's start page (unless it is named so), then
// for the keyword and the site address, rates the page in window, and inserts the meta tag
// templates when the window asks for them. Nothing happens without text or without a file.
void rateStartPage(EditorBuffer& buf, const QString& fileName, SeoCheckWindow& window, SiteProbe& probe);
