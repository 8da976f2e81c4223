#include "checks/ui/CheckWiringUi.h"

#include "checks/core/HtmlCheck.h"
#include "shell/ui/CommandRegistry.h"
#include "checks/ui/SeoWiringUi.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"

#include <QApplication>
#include <QObject>
#include <QTabWidget>

namespace {

// The check's state lives as long as the window: F4 walks the markers of the last count.
struct CheckState : QObject {
    explicit CheckState(MainWindow* w) : QObject(w) {}
    static CheckState& of(MainWindow& w) { return w.part<CheckState>(); }
    HtmlCheckState html;
};

} // namespace

void attachChecks(MainWindow& w) {
    CheckState* st = &CheckState::of(w);
    w.showNextProblem = [&w, st] { countOrSelectNextProblem(w.buffer(), st->html); };
    // The markers counted are those of one document: in another tab F4 counts afresh.
    QObject::connect(w.documentTabs(), &QTabWidget::currentChanged, st,
                     [st] { st->html.nextProblemIndex = 0; });
}

void runHtmlCheck(const CommandContext& c) {
    runHtmlCheck(c.buffer, c.window.documentPath, CheckState::of(c.window).html, [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

void registerChecksCommands(CommandRegistry& r) {
    r.registerWindowSetup(attachChecks);
    r.registerWindowSetup(attachSeoCheck);
    r.registerCommand(CommandId::CheckHtml, runHtmlCheck);
    r.registerCommand(CommandId::CheckSeo, runSeoCheck);
}
