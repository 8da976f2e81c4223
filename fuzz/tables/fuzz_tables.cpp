// The table routines on any text and caret: selecting, inserting, deleting, merging and
// splitting cells and rows.
#include "FuzzSupport.h"
#include "shell/core/MemoryBuffer.h"
#include "tables/core/TableRoutines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUp();
    // The first byte picks the routine and its options, the next two the selection. The text
    // starts at the fourth byte, so exactly three bytes mean an empty text.
    if (size < 3) return 0;
    const int command = data[0];
    const QString text = fuzzText(data + 3, size - 3);
    MemoryBuffer buf(text);
    // One more than the length: the remainders below run from 0 to the place behind the last
    // character, and an empty text does not lead to a division by zero. The factors let a single
    // byte reach beyond 255 in a long text.
    const int n = int(text.size()) + 1;
    buf.select(data[1] * 257 % n, data[2] * 263 % n);
    // The low four bits choose the case, the bits above them its options. Command 54 runs case 6,
    // and 54 / 16 % 4 - 1 gives place 2.
    const int place = command / 16 % 4 - 1; // cancelled, before, behind, at the caret
    const PlaceChooser choose = [place](TableElement) { return place; };
    switch (command % 16) {
    case 0:
        selectTableCell(buf);
        break;
    case 1:
        selectTableRow(buf);
        break;
    case 2:
        selectTable(buf);
        break;
    case 3:
        selectForm(buf);
        break;
    case 4:
        selectBlockByItem(buf, command / 16 % 2);
        break;
    case 5:
        moveCaretToElementEdge(buf, command & 0x10, TableElement(command / 32 % 2));
        break;
    case 6:
        insertRowOrCell(buf, TableElement(command / 64 % 2), choose);
        break;
    case 7:
        deleteTableCell(buf);
        break;
    case 8:
        deleteTableRow(buf);
        break;
    case 9:
        deleteTable(buf);
        break;
    case 10:
        mergeTableCells(buf);
        break;
    case 11:
        splitCell(buf, choose);
        break;
    case 12:
        normalizeWhitespace(text);
        break;
    case 13:
        mergeCells(text);
        break;
    case 14:
        adjustSpan(text);
        break;
    case 15:
        selectEnclosingElement(buf, QStringLiteral("<td"), QStringLiteral("</td>"));
        break;
    }
    FUZZ_CHECK(buf.selStart() >= 0 && buf.selStart() + buf.selLength() <= buf.text().size());
    return 0;
}
