#pragma once
// Binds the style builder, the new-table dialog and the division/span dialog to the main
// window's commands.

class TMainForm;

void wireBuilderDialogs(TMainForm& w);
