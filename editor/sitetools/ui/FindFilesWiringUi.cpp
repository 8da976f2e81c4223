#include "sitetools/ui/FindFilesWiringUi.h"

#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "sitetools/core/SiteFolder.h"
#include "sitetools/ui/FindInFilesWindow.h"

#include <QFileInfo>

#include <memory>

namespace {

bool hasFile(const QString& name) {
    const QString n = name.trimmed();
    return !n.isEmpty() && n.toLower() != QLatin1String("untitled") && n != uiMessage(0);
}

} // namespace

FindInFilesWindow* findFilesWindow(MainWindow& w) {
    return w.findChild<FindInFilesWindow*>();
}

void attachFindFiles(MainWindow& w) {
    if (findFilesWindow(w)) return; // one window per main window, however often this runs
    auto* dlg = new FindInFilesWindow(&w);
    dlg->documentFileName = [&w] { return hasFile(w.documentPath) ? w.documentPath : QString(); };

    // The text as the run began: what is typed while it goes on must not be lost to the reload.
    auto textAtStart = std::make_shared<QString>();
    dlg->prepareDocumentForReplace = [&w, textAtStart] {
        *textAtStart = w.buffer().text();
        if (w.documentIsBlank() || !w.buffer().isModified()) return true;
        const MsgAnswer a =
            prompts().message(MsgKind::Confirmation, QStringLiteral("Tagwright"),
                              uiMessage(21) + QLatin1Char(' ') + QFileInfo(w.documentPath.trimmed()).fileName(),
                              MsgButtons::YesNoCancel);
        if (a == MsgAnswer::Cancel) return false;
        if (a == MsgAnswer::No) return true; // the file's new content replaces the changes
        w.saveDocument();
        *textAtStart = w.buffer().text();
        return !w.buffer().isModified(); // a failed save keeps the changes and stops the run
    };

    dlg->reloadDocument = [&w, textAtStart](QString* error) {
        ScintillaBuffer& buf = w.buffer();
        // Typed while the run went on in the background: those edits are not thrown away.
        if (buf.isModified() && buf.text() != *textAtStart) return true;
        const int line = buf.caretLine();
        if (!buf.loadLines(w.documentPath, error)) return false;
        buf.setModified(false);
        buf.setCaret(std::min(line, buf.lineCount()), 1);
        return true;
    };

    dlg->filesRewritten = [&w](const QStringList& written) { w.reloadRewrittenDocuments(written); };

    dlg->saveDocument = [&w] {
        if (w.documentIsBlank() || !w.buffer().isModified()) return true;
        w.saveDocument();
        return !w.buffer().isModified();
    };

    dlg->openFile = [&w](const QString& path) { w.openFile(path); };
    dlg->openFileAt = [&w](const QString& path, int line, int column) {
        w.openDocumentAt(path, line, column);
    };

    QObject::connect(dlg, &FindInFilesWindow::helpRequested, &w, [&w](int topic) {
        if (w.showHelp) w.showHelp(topic);
    });
}

void showFindInFiles(const CommandContext& c) {
    if (FindInFilesWindow* dlg = findFilesWindow(c.window))
        dlg->showFor(siteStartPath(c.window.dataFolder(), c.window.documentPath), uiLanguage());
}
