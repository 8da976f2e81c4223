#include "dialogs/ui/DialogsWiringUi.h"

#include "dialogs/core/CssBuilder.h"
#include "dialogs/ui/StyleBuilderDialog.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/CommandTable.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"

namespace {

struct BuilderPart : QObject {
    explicit BuilderPart(MainWindow* w) : QObject(w) {
        css = new StyleBuilderDialog(w);
        QObject::connect(css, &StyleBuilderDialog::helpRequested, w, [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        });
    }
    StyleBuilderDialog* css = nullptr;
};

BuilderPart& partOf(const CommandContext& c) {
    return c.window.part<BuilderPart>();
}

} // namespace

void attachBuilderDialogs(MainWindow& w) {
    w.part<BuilderPart>();
}

StyleBuilderDialog* styleBuilder(MainWindow& w) {
    return w.part<BuilderPart>().css;
}

void insertStyle(const CommandContext& c) {
    StyleBuilderDialog* css = partOf(c).css;
    css->setLanguage(uiLanguage());
    css->setOneLine(false);
    c.prompts.execDialog(*css);
    insertStyleBlock(c.buffer, css->style());
}
