#pragma once
// Binds what reaches outside the editor: recent files, backups, browsers, the colour tool, web
// pages, help, the start screen, the about box and the update check.

class TMainForm;

void wireOutsideWorld(TMainForm& w);
