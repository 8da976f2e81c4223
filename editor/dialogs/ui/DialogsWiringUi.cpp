#include "dialogs/ui/DialogsWiringUi.h"

#include "dialogs/core/CssBuilder.h"
#include "dialogs/ui/TFormCss.h"
#include "shell/ui/CommandTable.h"
#include "shell/core/Prompts.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/TMainForm.h"
#include "shell/core/UiMessages.h"

namespace {

struct BuilderPart : QObject {
    explicit BuilderPart(TMainForm* w) : QObject(w) {
        css = new TFormCss(w);
        QObject::connect(css, &TFormCss::helpRequested, w, [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        });
    }
    TFormCss* css = nullptr;
};

BuilderPart& partOf(const CommandContext& c) {
    return c.window.part<BuilderPart>();
}

} // namespace

void attachBuilderDialogs(TMainForm& w) {
    w.part<BuilderPart>();
}

TFormCss* styleBuilder(TMainForm& w) {
    return w.part<BuilderPart>().css;
}

void insertStyle(const CommandContext& c) {
    TFormCss* css = partOf(c).css;
    css->Sprache = uiLanguage();
    css->OneLine = false;
    c.prompts.execDialog(*css);
    InsertStyleBlock(c.buffer, css->MyStyle);
}
