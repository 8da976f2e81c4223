/*
 * Connects the table commands to the routines that edit the buffer and to the dialogs that some of
 * them need. The dialogs live in one TablesPart per main window and are reused, so the handlers
 * set language or kind again where a run depends on them. A handler fetches its dialog through
 * partOf(), and the buffer and prompts come from the command context. registerTablesCommands()
 * ties the handlers to command ids and has attachTables() run as window setup.
 */
#include "tables/ui/TablesWiringUi.h"

#include "dialogs/ui/DialogsWiringUi.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "sitetools/ui/TextWindow.h"
#include "tables/core/TableBuilder.h"
#include "tables/core/TableRoutines.h"
#include "tables/ui/DivisionDialog.h"
#include "tables/ui/EnclosingBlockDialog.h"
#include "tables/ui/InsertPlaceDialog.h"
#include "tables/ui/TableDialog.h"

namespace {

// Owned by the main window, as are the four dialogs, so nothing here deletes them. The division
// dialog keeps the address of the window's buffer, and the style builder must already exist when
// this is made.
struct TablesPart : QObject {
    explicit TablesPart(MainWindow* w) : QObject(w) {
        table = new TableDialog(w);
        div = new DivisionDialog(w);
        div->setStyleBuilder(styleBuilder(*w));
        div->setDocument(&w->buffer());
        block = new EnclosingBlockDialog(w);
        place = new InsertPlaceDialog(w);
        // showHelp may be unset, and a help request then does nothing.
        auto help = [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        };
        QObject::connect(table, &TableDialog::helpRequested, w, help);
        QObject::connect(div, &DivisionDialog::helpRequested, w, help);
        QObject::connect(place, &InsertPlaceDialog::helpRequested, w, help);
    }
    // Wraps the place dialog in a function, so the table routines can ask for a place without
    // knowing the dialog. It captures the pointer place and not this.
    PlaceChooser chooser() const {
        return [p = place](TableElement kind) { return chooseInsertPlace(*p, kind); };
    }
    TableDialog* table = nullptr;
    DivisionDialog* div = nullptr;
    EnclosingBlockDialog* block = nullptr;
    InsertPlaceDialog* place = nullptr;
};

TablesPart& partOf(const CommandContext& c) {
    return c.window.part<TablesPart>();
}

} // namespace

// The result is dropped on purpose: asking for the part is what makes it.
void attachTables(MainWindow& w) {
    w.part<TablesPart>();
}

// The language must be set before the dialog runs, because its texts are filled in when it is
// shown. The dialog's result is not tested: after Cancel tableMarkup() is empty, and that empty
// text is passed on.
void insertNewTable(const CommandContext& c) {
    TableDialog* table = partOf(c).table;
    // Drops the selection before the dialog opens, so it is gone even if the user cancels.
    c.buffer.setSelLength(0);
    table->setLanguage(uiLanguage());
    c.prompts.execDialog(*table);
    insertTableMarkup(c.buffer, table->tableMarkup());
}

// c.argument serves twice, for the kind the dialog shows and for the block put around the
// selection, so both must get the same value. The text window is looked up until one is found and
// then kept.
void wrapInDivision(const CommandContext& c) {
    DivisionDialog* div = partOf(c).div;
    // The plain text window of the main window shows a found rule, when there is one.
    if (!div->textWindow()) div->setTextWindow(c.window.findChild<TextWindow*>());
    div->setLanguage(uiLanguage());
    div->setKind(c.argument);
    c.prompts.execDialog(*div);
    wrapSelectionInBlock(c.buffer, div->openingTag(), c.argument);
}

void selectDivOrSpan(const CommandContext& c) {
    selectEnclosingBlock(c.buffer, *partOf(c).block);
}

// The chooser is handed over, not called here; insertRowOrCell() decides whether to ask for a
// place.
void insertTableRow(const CommandContext& c) {
    insertRowOrCell(c.buffer, TableElement::Row, partOf(c).chooser());
}

void insertTableCell(const CommandContext& c) {
    insertRowOrCell(c.buffer, TableElement::Cell, partOf(c).chooser());
}

void splitTableCell(const CommandContext& c) {
    splitCell(c.buffer, partOf(c).chooser());
}

// Five actions, inserting a table, row or cell and merging or splitting cells, are registered
// under two ids each. A changed handler must be changed in both places.
void registerTablesCommands(CommandRegistry& r) {
    r.registerWindowSetup(attachTables);
    r.registerCommand(CommandId::InsertDiv, wrapInDivision);
    // The same handler as for a division; the argument 1 makes it a span.
    r.registerCommand(CommandId::InsertSpan, wrapInDivision, 1);
    r.registerCommand(CommandId::InsertTable, insertNewTable);
    r.registerCommand(CommandId::InsertTableRow, insertTableRow);
    r.registerCommand(CommandId::InsertTableCell, insertTableCell);
    r.registerCommand(CommandId::MergeTableCells, onBuffer<mergeTableCells>);
    r.registerCommand(CommandId::SplitTableCell, splitTableCell);
    r.registerCommand(CommandId::SelectTableCellButton, onBuffer<selectTableCell>);
    r.registerCommand(CommandId::SelectTableRowButton, onBuffer<selectTableRow>);
    r.registerCommand(CommandId::SelectTableButton, onBuffer<selectTable>);
    r.registerCommand(CommandId::SelectDivButton, selectDivOrSpan);
    r.registerCommand(CommandId::SelectFormButton, onBuffer<selectForm>);
    r.registerCommand(CommandId::InsertTableButton, insertNewTable);
    r.registerCommand(CommandId::DeleteTableButton, onBuffer<deleteTable>);
    r.registerCommand(CommandId::InsertTableRowButton, insertTableRow);
    r.registerCommand(CommandId::DeleteTableRowButton, onBuffer<deleteTableRow>);
    r.registerCommand(CommandId::InsertTableCellButton, insertTableCell);
    r.registerCommand(CommandId::DeleteTableCellButton, onBuffer<deleteTableCell>);
    r.registerCommand(CommandId::MergeTableCellsButton, onBuffer<mergeTableCells>);
    r.registerCommand(CommandId::SplitTableCellButton, splitTableCell);
}
