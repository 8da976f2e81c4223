#pragma once
// Binds the commands of every part of the editor to the main window's command table, and
// creates the dialogs they use, once.

class TMainForm;

void wireMainWindow(TMainForm& w);
