/*
 * Creates the two table dialogs as children of the main window and registers a function under each
 * handler name, so that a command reaches the table routines through bindHandler. The handlers
 * keep a reference to the buffer and pointers to the dialogs, so they must not run after these are
 * gone.
 */
#include "tables/TablesWiringUi.h"

#include "shell/ScintillaBufferUi.h"
#include "shell/TMainForm.h"
#include "tables/TFormBlock.h"
#include "tables/TFormInsTR.h"
#include "tables/TableRoutines.h"

void wireTables(TMainForm& w) {
    EditorBuffer& buf = w.buffer();
    auto* block = new TFormBlock(&w);
    auto* place = new TFormInsTR(&w);
    QObject::connect(place, &TFormInsTR::helpRequested, &w, [&w](int topic) {
        // Tested at each request and not once during the wiring, so showHelp can be set later.
        if (w.showHelp) w.showHelp(topic);
    });
    // The handlers below take copies of choose, since this local one ends with the function.
    const PlaceChooser choose = [place](TableElement kind) { return ChooseInsertPlace(*place, kind); };

    // Suits the routines that need only the buffer; those that need a dialog or the place chooser
    // are bound one by one below.
    auto bind = [&w, &buf](const char* handler, void (*fn)(EditorBuffer&)) {
        w.bindHandler(QString::fromLatin1(handler), [&buf, fn](const QString&) { fn(buf); });
    };
    bind("ToolButton8Click", ToolButton8Click);
    bind("ToolButton11Click", ToolButton11Click);
    bind("ToolButton12Click", ToolButton12Click);
    bind("ToolButton19Click", ToolButton19Click);
    bind("ToolButtonDelTDClick", ToolButtonDelTDClick);
    bind("ToolButtonDelRowClick", ToolButtonDelRowClick);
    bind("ToolButtonDelTableClick", ToolButtonDelTableClick);
    bind("ToolButtonMergeClick", ToolButtonMergeClick);
    w.bindHandler(QStringLiteral("ToolButtonShowDivClick"),
                  [&buf, block](const QString&) { ToolButtonShowDivClick(buf, *block); });

    // The tool buttons run the menu entries' code.
    auto insertRow = [&buf, choose](const QString&) { InsertRowOrCell(buf, TableElement::Row, choose); };
    auto insertCell = [&buf, choose](const QString&) { InsertRowOrCell(buf, TableElement::Cell, choose); };
    w.bindHandler(QStringLiteral("InsertRow1Click"), insertRow);
    w.bindHandler(QStringLiteral("ToolButtonInsRowClick"), insertRow);
    w.bindHandler(QStringLiteral("InsertColumn1Click"), insertCell);
    w.bindHandler(QStringLiteral("ToolButtonInsTDClick"), insertCell);
    w.bindHandler(QStringLiteral("ToolButtonSplitClick"),
                  [&buf, choose](const QString&) { ToolButtonSplitClick(buf, choose); });
}
