#pragma once
// What only a window asks of its user beside the questions of the logic: the modal show of
// one of our own dialogs and the printer dialog. The logic asks through Prompts, which knows
// no window type, so that it and its tests run on Qt Core alone.

#include "shell/core/Prompts.h"

class QDialog;
class QPrinter;

// Virtual base: the scripted window prompts of the tests are scripted logic prompts as well.
class WindowPrompts : public virtual Prompts {
public:
    virtual bool choosePrinter(QPrinter& printer) = 0;
    // Shows one of our own dialogs modally; returns its QDialog result code.
    virtual int execDialog(QDialog& dialog) = 0;
};

// The window prompts in force; installing them also makes them the prompts of the logic.
WindowPrompts& windowPrompts();
void setWindowPrompts(WindowPrompts* p);
