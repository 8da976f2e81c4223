#pragma once
// The main window's sitemap generator (menu Extra) and FTP command (menu Extra, F5, and the
// tool button).

class TMainForm;

struct CommandContext;

// Makes its dialogs, once.
void attachSitemapAndFtp(TMainForm& w);

void showSitemapGenerator(const CommandContext& c);
