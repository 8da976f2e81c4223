#pragma once
// Binds the find-in-files command to the main window and creates its window, once.

class TMainForm;
class TFormFiles;

void wireFindFiles(TMainForm& w);

// The window wired to w, or nullptr before wireFindFiles ran.
TFormFiles* findFilesWindow(TMainForm& w);
