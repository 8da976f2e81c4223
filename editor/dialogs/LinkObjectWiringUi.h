#pragma once
// Binds the Link and Object commands of the main window to their dialogs.

class TMainForm;

void wireLinkAndObject(TMainForm& w);
