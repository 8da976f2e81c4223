#include "checks/CheckWiringUi.h"

#include "checks/HtmlCheck.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/TMainForm.h"

#include <QApplication>
#include <QObject>

namespace {

// The check's state lives as long as the window: F4 walks the markers of the last count.
struct CheckState : QObject {
    explicit CheckState(TMainForm* w) : QObject(w) {}
    HtmlCheckState html;
};

} // namespace

void wireChecks(TMainForm& w) {
    auto* st = new CheckState(&w);
    w.bindHandler(QStringLiteral("Paragraph1Click"), [&w, st](const QString&) {
        Paragraph1Click(w.buffer(), w.FFileName, st->html, [](bool busy) {
            if (busy)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        });
    });
    w.showNextProblem = [&w, st] { NextProblemKey(w.buffer(), st->html); };
}
