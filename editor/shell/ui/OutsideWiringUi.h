#pragma once
// What reaches outside the editor: recent files, backups, browsers, the colour tool, web
// pages, help, the start screen, the about box and the update check.

struct CommandContext;
class MainWindow;

// Makes the start screen and the about box, and hooks the recent-file list, the browsers,
// the colour tool and the update check into the window's start-up and shutdown.
void attachOutsideWorld(MainWindow& w);

// Argument: the slot 0..3 of the recent-file list.
void openRecentFile(const CommandContext& c);
void clearRecentFiles(const CommandContext& c);
void showPageInBrowser(const CommandContext& c);
void editInBrowser(const CommandContext& c);
void startColorPicker(const CommandContext& c);
void showAbout(const CommandContext& c);
