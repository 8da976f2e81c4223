#pragma once
// Binds the HTML check to the main window: the menu entry and the F4 problem navigation.

class TMainForm;

void wireChecks(TMainForm& w);
