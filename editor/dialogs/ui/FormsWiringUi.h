#pragma once
// The form commands of the main window: the form dialog, the input dialog behind the text
// line, password, upload, hidden field, button, radio button, check box and text area.

#include <optional>

class EditorBuffer;
class FormDialog;
class InputControlDialog;
class MainWindow;

struct CommandContext;

// Makes the two dialogs, once.
void attachForms(MainWindow& w);

void insertForm(const CommandContext& c);
// Argument: text line 0, password 1, upload 2, hidden field 3, input box 4 (the type of its
// last use), radio button 5, check box 6, button 7, text area 8.
void insertInputControl(const CommandContext& c);

// The Form command: the new form goes in front of the selection. False when cancelled.
bool insertFormFromDialog(EditorBuffer& buf, FormDialog& dialog);

// The input-control commands: the dialog opens on the given type (none: the type of its last
// use) making a button element of a "button" when asButtonElement says so (none: as at its
// last use); the control goes in front of the selection. With warnHtml5, a type that needs an
// HTML 5 document is pointed out after the insertion. False when cancelled.
bool insertInputControlFromDialog(EditorBuffer& buf, InputControlDialog& dialog, std::optional<int> type,
                                  std::optional<bool> asButtonElement, bool warnHtml5);
