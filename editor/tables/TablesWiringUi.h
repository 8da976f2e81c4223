#pragma once
// Binds the table commands of the lower tool bar and the Table sub-menu to the main window and
// creates their two dialogs, once.

class TMainForm;

void wireTables(TMainForm& w);
