/*
 * Creates the three builder dialogs once, as children of the main window, and binds commands that
 * reuse them. Each command sets the dialog's inputs, runs it, and passes the resulting text to an
 * insert function without looking at how the dialog was closed.
 */
#include "dialogs/DialogsWiringUi.h"

#include "dialogs/CssBuilder.h"
#include "dialogs/TFormCss.h"
#include "shell/Prompts.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/TMainForm.h"
#include "shell/UiMessages.h"
#include "sitetools/TFormText.h"
#include "tables/TFormDIV.h"
#include "tables/TFormTable.h"
#include "tables/TableBuilder.h"

void wireBuilderDialogs(TMainForm& w) {
    auto* css = new TFormCss(&w);
    auto* table = new TFormTable(&w);
    auto* div = new TFormDIV(&w);
    div->FormCss = css;
    div->Document = &w.buffer();

    auto help = [&w](int topic) {
        // The window's help function may be unset, and calling it then would fail.
        if (w.showHelp) w.showHelp(topic);
    };
    QObject::connect(css, &TFormCss::helpRequested, &w, help);
    QObject::connect(table, &TFormTable::helpRequested, &w, help);
    QObject::connect(div, &TFormDIV::helpRequested, &w, help);

    w.bindHandler(QStringLiteral("Font2Click"), [&w, css](const QString&) {
        css->Sprache = uiLanguage();
        // The division dialog holds this same style dialog, so the mode is set anew before each
        // run.
        css->OneLine = false;
        prompts().execDialog(*css);
        InsertStyleBlock(w.buffer(), css->MyStyle);
    });

    w.bindHandler(QStringLiteral("Table1Click"), [&w, table](const QString&) {
        EditorBuffer& buf = w.buffer();
        buf.setSelLength(0);
        table->TLanguage = uiLanguage();
        table->NewTable = true;
        prompts().execDialog(*table);
        InsertNewTable(buf, table->Tabelle);
    });

    // Serves both commands, with typ 0 for a division and 1 for a span. While no text window is
    // found, FormText stays null and the next command looks again.
    auto divCommand = [&w, div](int typ) {
        // The plain text window of the main window shows a found rule, when there is one.
        if (!div->FormText) div->FormText = w.findChild<TFormText*>();
        div->Sprache = uiLanguage();
        div->Typ = typ;
        div->InfoOnly = false;
        prompts().execDialog(*div);
        WrapInDivision(w.buffer(), div->HtmlCode, typ);
    };
    w.bindHandler(QStringLiteral("Div1Click"), [divCommand](const QString&) { divCommand(0); });
    w.bindHandler(QStringLiteral("Span1Click"), [divCommand](const QString&) { divCommand(1); });
}
