#include "dialogs/ui/DialogsWiringUi.h"

#include "dialogs/core/CssBuilder.h"
#include "dialogs/ui/TFormCss.h"
#include "shell/CommandTable.h"
#include "shell/Prompts.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/TMainForm.h"
#include "shell/UiMessages.h"
#include "sitetools/TFormText.h"
#include "tables/core/TableBuilder.h"
#include "tables/ui/TFormDIV.h"
#include "tables/ui/TFormTable.h"

namespace {

struct BuilderPart : QObject {
    explicit BuilderPart(TMainForm* w) : QObject(w) {
        css = new TFormCss(w);
        table = new TFormTable(w);
        div = new TFormDIV(w);
        div->FormCss = css;
        div->Document = &w->buffer();
        auto help = [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        };
        QObject::connect(css, &TFormCss::helpRequested, w, help);
        QObject::connect(table, &TFormTable::helpRequested, w, help);
        QObject::connect(div, &TFormDIV::helpRequested, w, help);
    }
    TFormCss* css = nullptr;
    TFormTable* table = nullptr;
    TFormDIV* div = nullptr;
};

BuilderPart& partOf(const CommandContext& c) {
    return c.window.part<BuilderPart>();
}

} // namespace

void attachBuilderDialogs(TMainForm& w) {
    w.part<BuilderPart>();
}

void insertStyle(const CommandContext& c) {
    TFormCss* css = partOf(c).css;
    css->Sprache = uiLanguage();
    css->OneLine = false;
    c.prompts.execDialog(*css);
    InsertStyleBlock(c.buffer, css->MyStyle);
}

void insertNewTable(const CommandContext& c) {
    TFormTable* table = partOf(c).table;
    c.buffer.setSelLength(0);
    table->TLanguage = uiLanguage();
    table->NewTable = true;
    c.prompts.execDialog(*table);
    InsertNewTable(c.buffer, table->Tabelle);
}

void wrapInDivision(const CommandContext& c) {
    TFormDIV* div = partOf(c).div;
    // The plain text window of the main window shows a found rule, when there is one.
    if (!div->FormText) div->FormText = c.window.findChild<TFormText*>();
    div->Sprache = uiLanguage();
    div->Typ = c.argument;
    div->InfoOnly = false;
    c.prompts.execDialog(*div);
    WrapInDivision(c.buffer, div->HtmlCode, c.argument);
}
