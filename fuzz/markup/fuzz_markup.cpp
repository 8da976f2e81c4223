// The markup commands on any text and selection. The first bytes choose the command and the
// selection; the rest is the document.
#include "FuzzSupport.h"
#include "commands/core/MarkupCommands.h"
#include "shell/core/MemoryBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUp();
    // The three bytes read below must exist; exactly three leave an empty document.
    if (size < 3) return 0;
    const int command = data[0];
    const QString text = fuzzText(data + 3, size - 3);
    MemoryBuffer buf(text);
    // One more than the size, so that the remainders below can reach the end of the text and an
    // empty text does not divide by zero.
    const int n = int(text.size()) + 1;
    // The factors spread a byte over texts longer than 255 characters: with 100 characters, a
    // first byte of 2 gives 514 % 101 = 9.
    buf.select(data[1] * 257 % n, data[2] * 263 % n);
    switch (command % 24) {
    case 0:
        wrapInBold(buf);
        break;
    case 1:
        // The bit varies apart from the remainder: 1 and 49 both come here, but only 49 has it
        // set.
        wrapInUnderline(buf, command & 0x20);
        break;
    case 2:
        // The quotient picks a level from 1 to 6: 50 comes here and gives 1 + 2 % 6 = 3.
        wrapInHeading(buf, 1 + command / 24 % 6);
        break;
    case 3:
        wrapInComment(buf);
        break;
    case 4:
        indentSelection(buf);
        break;
    case 5:
        insertLineBreak(buf);
        break;
    case 6:
        toggleList(buf, command & 0x20);
        break;
    case 7:
        alignSelection(buf, command / 24 % 4);
        break;
    case 8:
        removeFormattingAtCaret(buf);
        break;
    case 9:
        makeCharacterReference(buf);
        break;
    case 10:
        removeLineBreaksInDocument(buf);
        break;
    case 11:
        insertLineBreaksInDocument(buf);
        break;
    case 12:
        removeHyphenation(buf);
        break;
    case 13:
        convertUpperToLower(buf);
        break;
    case 14:
        convertLowerToUpper(buf);
        break;
    case 15:
        makeJavaScriptStringVariable(buf);
        break;
    case 16:
        filteredPageText(buf);
        break;
    case 17:
        expandSelectionToElement(buf);
        break;
    case 18:
        removeFormatting(buf);
        break;
    case 19:
        // Works on the text alone, so buf keeps the selection made above.
        extractPageText(text);
        break;
    case 20:
        removeLineBreaks(text);
        insertLineBreaks(text);
        break;
    case 21:
        entitiesForSpecialLetters(text);
        javaScriptString(text);
        break;
    case 22: {
        int count = 0;
        qsizetype last = -1;
        removeHyphens(text, count, &last);
        FUZZ_CHECK(count >= 0);
        break;
    }
    case 23:
        // Each call works on the document and selection that the one before left.
        insertScriptBlock(buf);
        insertHorizontalLine(buf);
        wrapInSuperscript(buf);
        break;
    }
    // The size is read again here because a command may have changed the text's length.
    FUZZ_CHECK(buf.selStart() >= 0 && buf.selStart() + buf.selLength() <= buf.text().size());
    return 0;
}
