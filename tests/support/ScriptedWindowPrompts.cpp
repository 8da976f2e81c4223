#include "support/ScriptedWindowPrompts.h"

#include <QDialog>

bool ScriptedWindowPrompts::choosePrinter(QPrinter& printer) {
    asked.append({QStringLiteral("print"), {}, {}, {}, {}, {}});
    if (printerAnswer) return printerAnswer(printer);
    return !printAnswers.isEmpty() && printAnswers.dequeue();
}

int ScriptedWindowPrompts::execDialog(QDialog& dialog) {
    asked.append({QStringLiteral("dialog"),
                  {},
                  {},
                  dialog.windowTitle(),
                  QString::fromLatin1(dialog.metaObject()->className()),
                  {}});
    if (dialogAnswers.isEmpty()) return QDialog::Rejected;
    // Show it first, as a real modal show would, so that its show handler runs.
    dialog.show();
    const int r = dialogAnswers.dequeue()(dialog);
    dialog.hide();
    return r;
}
