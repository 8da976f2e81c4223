#pragma once
// The style builder of the main window.

struct CommandContext;
class StyleBuilderDialog;
class TMainForm;

// Makes the style builder, once.
void attachBuilderDialogs(TMainForm& w);

// The window's style builder, which the division dialog opens as well.
StyleBuilderDialog* styleBuilder(TMainForm& w);

void insertStyle(const CommandContext& c);
