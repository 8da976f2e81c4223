#include "tables/ui/TablesWiringUi.h"

#include "shell/CommandTable.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/TMainForm.h"
#include "tables/core/TableRoutines.h"
#include "tables/ui/TFormBlock.h"
#include "tables/ui/TFormInsTR.h"

namespace {

struct TablesPart : QObject {
    explicit TablesPart(TMainForm* w) : QObject(w) {
        block = new TFormBlock(w);
        place = new TFormInsTR(w);
        QObject::connect(place, &TFormInsTR::helpRequested, w, [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        });
    }
    PlaceChooser chooser() const {
        return [p = place](TableElement kind) { return ChooseInsertPlace(*p, kind); };
    }
    TFormBlock* block = nullptr;
    TFormInsTR* place = nullptr;
};

TablesPart& partOf(const CommandContext& c) {
    return c.window.part<TablesPart>();
}

} // namespace

void attachTables(TMainForm& w) {
    w.part<TablesPart>();
}

void selectDivOrSpan(const CommandContext& c) {
    ToolButtonShowDivClick(c.buffer, *partOf(c).block);
}

void insertTableRow(const CommandContext& c) {
    InsertRowOrCell(c.buffer, TableElement::Row, partOf(c).chooser());
}

void insertTableCell(const CommandContext& c) {
    InsertRowOrCell(c.buffer, TableElement::Cell, partOf(c).chooser());
}

void splitTableCell(const CommandContext& c) {
    ToolButtonSplitClick(c.buffer, partOf(c).chooser());
}
