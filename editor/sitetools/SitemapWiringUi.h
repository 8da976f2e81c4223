#pragma once
// The main window's sitemap generator (menu Extra) and FTP command (menu Extra, F5, and the
// tool button).

class TMainForm;

void wireSitemapAndFtp(TMainForm& w);
