#pragma once
// Prompts for window tests: the scripted questions of the logic, and besides them our own
// dialogs and the printer dialog, recorded as "dialog" and "print" and answered from the queues
// below (unanswered: rejected, not printed).

#include "shell/ui/WindowPrompts.h"
#include "support/ScriptedPrompts.h"

#include <QQueue>
#include <functional>

class ScriptedWindowPrompts : public ScriptedPrompts, public WindowPrompts {
public:
    ScriptedWindowPrompts() { setWindowPrompts(this); }
    ~ScriptedWindowPrompts() override { setWindowPrompts(nullptr); }

    QQueue<bool> printAnswers;
    // When set, answers the print dialog: it may point the printer at a PDF file.
    std::function<bool(QPrinter&)> printerAnswer;
    // Runs against the dialog as if a user worked it; returns the dialog's result code.
    QQueue<std::function<int(QDialog&)>> dialogAnswers;

    bool choosePrinter(QPrinter& printer) override;
    int execDialog(QDialog& dialog) override;
};
