// The markup commands on any text and selection. The first bytes choose the command and the
// selection; the rest is the document.
#include "FuzzSupport.h"
#include "commands/core/MarkupCommands.h"
#include "shell/core/MemoryBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUp();
    if (size < 3) return 0;
    const int command = data[0];
    const QString text = fuzzText(data + 3, size - 3);
    MemoryBuffer buf(text);
    const int n = int(text.size()) + 1;
    buf.select(data[1] * 257 % n, data[2] * 263 % n);
    switch (command % 24) {
    case 0:
        BoldButtonClick(buf);
        break;
    case 1:
        UnderlineButtonClick(buf, command & 0x20);
        break;
    case 2:
        HeadingClick(buf, 1 + command / 24 % 6);
        break;
    case 3:
        Kommentar1Click(buf);
        break;
    case 4:
        ToolButtonIndentClick(buf);
        break;
    case 5:
        Linebreak1Click(buf);
        break;
    case 6:
        BulletsButtonClick(buf, command & 0x20);
        break;
    case 7:
        AlignButtonClick(buf, command / 24 % 4);
        break;
    case 8:
        RemoveFormat1Click(buf);
        break;
    case 9:
        MakeEntitie1Click(buf);
        break;
    case 10:
        NoLineFeed1Click(buf);
        break;
    case 11:
        InsertLineFeeds1Click(buf);
        break;
    case 12:
        RemoveHyphenation1Click(buf);
        break;
    case 13:
        UppertoLower1Click(buf);
        break;
    case 14:
        LowertoUpper1Click(buf);
        break;
    case 15:
        MakeStringVariable1Click(buf);
        break;
    case 16:
        FilterText1Click(buf);
        break;
    case 17:
        ExpandSelectionToElement(buf);
        break;
    case 18:
        RemoveFormatting(buf);
        break;
    case 19:
        ExtractPageText(text);
        break;
    case 20:
        RemoveLineBreaks(text);
        InsertLineBreaks(text);
        break;
    case 21:
        EntitiesForSpecialLetters(text);
        JavaScriptString(text);
        break;
    case 22: {
        int count = 0;
        qsizetype last = -1;
        RemoveHyphens(text, count, &last);
        FUZZ_CHECK(count >= 0);
        break;
    }
    case 23:
        Script1Click(buf);
        Horizontalline1Click(buf);
        Sup1Click(buf);
        break;
    }
    FUZZ_CHECK(buf.selStart() >= 0 && buf.selStart() + buf.selLength() <= buf.text().size());
    return 0;
}
