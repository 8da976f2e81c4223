// The HTML check over any text: the whole command on a document, and its routines one by one.
#include "FuzzSupport.h"
#include "checks/core/HtmlCheck.h"
#include "shell/core/MemoryBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzSetUp();
    const QString text = fuzzText(data, size);
    {
        // This state ends with the scope, so the routines below start from a fresh one.
        HtmlCheckState state;
        MemoryBuffer buf(text);
        runHtmlCheck(buf, scratchFolder() + QStringLiteral("/page.html"), state);
        countProblems(buf, state);
        selectNextProblem(buf, state);
    }
    HtmlCheckState state;
    const QString cleaned = cleanUpMarkup(text, state);
    QString report;
    bool repaired = false;
    checkTagBalance(cleaned, QStringLiteral("<div"), QStringLiteral("</div>"), report, repaired);
    int count = 0;
    removeEmptyElements(cleaned, QStringLiteral("<p"), QStringLiteral("</p>"), count);
    bool marked = false;
    expandOpenMarkers(cleaned, QStringLiteral("<!/div>"), marked);
    for (const ProblemMarker& m : findProblemMarkers(text)) {
        // Positions are 1-based: in a text of 10 characters a marker at 11 passes with length 0
        // but not with length 1.
        FUZZ_CHECK(m.position >= 1 && m.length >= 0 && m.position - 1 + m.length <= text.size());
    }
    normalizeTag(text);
    // An empty text would make the remainder divide by zero; otherwise the position runs from 1 to
    // the text's size, so 3 bytes decoded to 2 characters give 2.
    if (!text.isEmpty()) lineBreakInTag(text, int(size % size_t(text.size())) + 1);
    return 0;
}
