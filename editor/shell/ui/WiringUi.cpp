/*
 * Connects the search, bookmark, special-character and text-window commands to the dialogs that
 * carry them out. The dialogs and the search state live together in a MarkupPart kept by the main
 * window; attachMarkupCommands creates it, and each command function fetches it through partOf.
 * Signals from the dialogs lead back to the status bar's match count and to the window's help.
 */
#include "shell/ui/WiringUi.h"

#include "Translations.h"
#include "commands/core/MarkupCommands.h"
#include "commands/core/SearchCommands.h"
#include "commands/ui/SearchDialogs.h"
#include "commands/ui/SpecialCharactersDialog.h"
#include "shell/ui/CommandTable.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"
#include "sitetools/ui/TextWindow.h"

#include <QLabel>
#include <QStatusBar>

namespace {

// Everything these commands keep between uses, owned by the main window.
struct MarkupPart : QObject {
    explicit MarkupPart(MainWindow* w) : QObject(w) {
        EditorBuffer& buf = w->buffer();
        find = new FindDialog(&buf, &search, w);
        replace = new ReplaceDialog(&buf, w);
        // The number of matches "highlight all" marked; shown only while there are marks.
        auto* matchCount = new QLabel(w->statusBar());
        matchCount->setObjectName(QStringLiteral("StatusMatchCount"));
        matchCount->setFrameShape(QFrame::StyledPanel);
        matchCount->setFrameShadow(QFrame::Sunken);
        matchCount->hide();
        w->statusBar()->addPermanentWidget(matchCount);
        auto showCount = [matchCount](int n) {
            // A negative count means the marks are gone and hides the label; 0 is still shown, as
            // "0 matches".
            matchCount->setVisible(n >= 0);
            if (n < 0) return;
            const int language = uiLanguage();
            matchCount->setText(
                n == 1 ? translated(language, "MatchCount", QT_TRANSLATE_NOOP("MatchCount", "1 match"))
                       : translated(language, "MatchCount", QT_TRANSLATE_NOOP("MatchCount", "%1 matches")).arg(n));
        };
        QObject::connect(find, &FindDialog::matchesMarked, matchCount, showCount);
        QObject::connect(replace, &ReplaceDialog::matchesMarked, matchCount, showCount);
        special = new SpecialCharactersDialog(w);
        text = new TextWindow(w);
        auto help = [w](int topic) {
            // showHelp is looked up at the moment of the request, so it may be set after the
            // dialogs are made, or not at all.
            if (w->showHelp) w->showHelp(topic);
        };
        QObject::connect(special, &SpecialCharactersDialog::helpRequested, w, help);
        QObject::connect(text, &TextWindow::helpRequested, w, help);
    }
    // Shared by the find dialog, which gets its address, and findAgain, so that repeating
    // continues the dialog's last search.
    SearchState search;
    FindDialog* find = nullptr;
    ReplaceDialog* replace = nullptr;
    SpecialCharactersDialog* special = nullptr;
    TextWindow* text = nullptr;
};

MarkupPart& partOf(const CommandContext& c) {
    return c.window.part<MarkupPart>();
}

} // namespace

void attachMarkupCommands(MainWindow& w) {
    // Asked for only to have the dialogs and the match count made now, not at the first command.
    w.part<MarkupPart>();
    EditorBuffer& buf = w.buffer();
    QObject::connect(&w.buffer(), &ScintillaBuffer::gutterClicked, &w,
                     [&buf](int line) { toggleBookmarkOnLine(buf, line); });
}

void showFindDialog(const CommandContext& c) {
    MarkupPart& p = partOf(c);
    p.find->startFind();
}

void findAgain(const CommandContext& c) {
    repeatSearch(c.buffer, partOf(c).search);
}

void showReplaceDialog(const CommandContext& c) {
    MarkupPart& p = partOf(c);
    p.replace->startReplace();
}

void insertSpecialCharacter(const CommandContext& c) {
    MarkupPart& p = partOf(c);
    // The two arguments select the overload that takes a buffer and the dialog, not this function
    // again.
    insertSpecialCharacter(c.buffer, *p.special);
}

void showPageText(const CommandContext& c) {
    partOf(c).text->showText(filteredPageText(c.buffer), uiLanguage());
}

void showTextWindow(const CommandContext& c) {
    partOf(c).text->showInLanguage(uiLanguage());
}
