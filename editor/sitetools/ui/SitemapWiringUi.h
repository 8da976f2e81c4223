#pragma once
// The main window's sitemap generator (menu Extra) and FTP command (menu Extra, F5, and the
// tool button).

class MainWindow;

struct CommandContext;

// Makes its dialogs, once.
void attachSitemapAndFtp(MainWindow& w);

void showSitemapGenerator(const CommandContext& c);
