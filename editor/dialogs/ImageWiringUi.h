#pragma once
// Binds the Image command of the main window to the image dialog.

class TMainForm;

void wireImage(TMainForm& w);
