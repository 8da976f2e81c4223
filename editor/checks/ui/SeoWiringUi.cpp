/*
 * Runs the start page check from the menu command to the edited document. The command fetches the
 * per-window state, picks a site probe and hands both to rateStartPage, which turns away
 * unsuitable documents before any question about keyword or address. analyzePage then asks, probes
 * the site, measures the text and shows the modal result. The document changes only if that dialog
 * ends with the request for meta templates.
 */
#include "checks/ui/SeoWiringUi.h"

#include "Translations.h"
#include "checks/core/SeoCheck.h"
#include "checks/ui/SeoCheckWindow.h"
#include "checks/ui/SeoRulesWindow.h"
#include "checks/ui/SiteReachUi.h"
#include "shell/core/EditorBuffer.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QObject>

namespace {

// Lives as a child of the main window, as do both dialogs, so Qt's parent ownership deletes them
// and the raw pointer needs no delete.
struct SeoState : QObject {
    explicit SeoState(MainWindow* w) : QObject(w) {
        window = new SeoCheckWindow(w);
        window->setRulesWindow(new SeoRulesWindow(w));
        QObject::connect(window, &SeoCheckWindow::helpRequested, w, [w](int topic) {
            // Tested at each request, so the help handler may be set after this connection is
            // made, or not at all.
            if (w->showHelp) w->showHelp(topic);
        });
    }
    // The fallback that runSeoCheck uses when no other probe is installed.
    NetworkSiteProbe network;
    SeoCheckWindow* window = nullptr;
};

// A cancelled prompt gives a null string, which callers treat like an empty answer.
QString askText(const QString& caption, const QString& prompt) {
    QString value;
    if (!prompts().inputText(caption, prompt, value)) return QString();
    return value;
}

// The reachability test may wait for the network for a few seconds.
bool checkSiteOnline(SiteProbe& probe, const QString& address) {
    // A blank address counts as offline at once, without touching the network.
    if (address.trimmed().isEmpty()) return false;
    // Override cursors stack in Qt, so each set needs its restore; an early return between the two
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = probe.canReach(address);
    QApplication::restoreOverrideCursor();
    return ok;
}

void analyzePage(EditorBuffer& buf, SeoCheckWindow& window, SiteProbe& probe) {
    const int language = uiLanguage();
    const QString keyword =
        askText(QStringLiteral("Google"),
                translated(language, "SeoCheck", QT_TRANSLATE_NOOP("SeoCheck", "Keyword:")));
    const QString site = askText(
        QStringLiteral("Url"), translated(language, "SeoCheck", QT_TRANSLATE_NOOP("SeoCheck", "Honepage:")));
    const bool online = checkSiteOnline(probe, site);

    // The measures come from the text alone as far as reachability goes; the probe's result is
    // added before the window takes its copy of the run.
    SeoMeasures m = measurePage(buf.text(), keyword, site);
    m.isOnline = online;
    window.setLanguage(language);
    window.setMeasures(m);
    window.setWindowTitle(QStringLiteral("SEO Check: ") + site);
    // Only the button asks for the templates; closing the window leaves the page alone.
    if (windowPrompts().execDialog(window) != SeoCheckWindow::ResultCreateMeta) return;

    // Stays negative when there is no position to select.
    int start = -1;
    const QString text = buf.text();
    const QString changed = insertMetaTemplates(text, start);
    // Without a difference the buffer is not written at all, so text and selection stay as they
    // were.
    if (changed == text) return;
    buf.setText(changed);
    // The position counts in the changed text, so the selection must follow setText.
    if (start >= 0) {
        buf.setSelStart(start);
        buf.setSelLength(MetaDescriptionSelectLength);
    }
}

} // namespace

void rateStartPage(EditorBuffer& buf, const QString& fileName, SeoCheckWindow& window, SiteProbe& probe) {
    const QString name = QFileInfo(fileName).fileName();
    // The name is also empty for a path that ends in a slash.
    if (buf.text().trimmed().isEmpty() || name.trimmed().isEmpty()) return;
    // A document that never had a file carries the placeholder name.
    if (name.toLower() == QLatin1String("untitled")) return;
    if (!isIndexPageName(name)) {
        const MsgAnswer a = prompts().message(MsgKind::Confirmation, QStringLiteral("Penwick"),
                                              indexPageQuestion(name, uiLanguage()), MsgButtons::YesNo);
        // Only an explicit No stops the check; any other answer goes on.
        if (a == MsgAnswer::No) return;
    }
    analyzePage(buf, window, probe);
}

void attachSeoCheck(MainWindow& w) {
    // Asking for the part is what creates it, so the result can be dropped.
    w.part<SeoState>();
}

void runSeoCheck(const CommandContext& c) {
    SeoState& st = c.window.part<SeoState>();
    SiteProbe* probe = installedSiteProbe();
    rateStartPage(c.buffer, c.window.documentPath, *st.window, probe ? *probe : st.network);
}
