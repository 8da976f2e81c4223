#pragma once
// The HTML check: rewrites the document towards tidy XHTML-style markup, counts opening and
// closing tags of twenty kinds, deletes closings without partner, marks openings without one,
// and lets the user step through the marks. Every rewrite here builds its result in one pass
// over the text: the check runs on pages of several megabytes.

#include <QList>
#include <QString>
#include <QStringView>
#include <functional>

class EditorBuffer;

// One problem marker in the document: 1-based position and length.
struct ProblemMarker {
    int position = 0;
    int length = 0;
    bool operator==(const ProblemMarker&) const = default;
};

// What the main window keeps between and during checks.
struct HtmlCheckState {
    // What the last check tells the user, CR LF between its lines.
    QString report;
    int emptyElementsRemoved = 0;
    // Set when the last check marked an opening without its closing.
    bool problemsMarked = false;
    // The markers of the last count, and the one to select next; at 0, F4 counts afresh.
    QList<ProblemMarker> problemMarkers;
    int nextProblemIndex = 0;
    // Set when a broken closing tag (" /div>") was repaired during the last check.
    bool closingTagRepaired = false;
};

// The tag at the start of text (from its first '<' to the first '>') with names lower-cased,
// values double-quoted and followed by one blank, blanks around punctuation squeezed.
QString normalizeTag(QStringView text);

// True when the line break at 1-based position stands inside a tag: a '>' follows before any
// '<', or no '>' follows at all.
bool lineBreakInTag(QStringView text, int position);

// Balances one kind of element in text: deletes surplus closings (blanked out), repairs a
// broken closing after an unpaired opening or marks that opening ("<div" -> "<!div"), and
// appends what it did to report. repaired is set when a broken closing was repaired.
QString checkTagBalance(const QString& text, const QString& opening, const QString& closing, QString& report,
                        bool& repaired);

// The whole rewrite of the markup, with the balance checks; the report lines of the balance
// checks are appended to state.report.
QString cleanUpMarkup(const QString& text, HtmlCheckState& state);

// Removes elements whose content is nothing but blanks, "&nbsp;" and line breaks, leaving the
// content; count grows by the number removed.
QString removeEmptyElements(const QString& text, const QString& opening, const QString& closing, int& count);

// Turns each marked opening after "<body" ("<!div class=x>") back into the opening followed by a
// marked closing ("<div class=x><!/div>"). The result is trimmed; marked is set when one was
// found.
QString expandOpenMarkers(const QString& text, const QString& marker, bool& marked);

// Every problem marker ("<!/div>", "<!b>") of text, left to right.
QList<ProblemMarker> findProblemMarkers(const QString& text);

// The command. busy is told when the long part starts and ends (the wait cursor).
void runHtmlCheck(EditorBuffer& buf, const QString& fileName, HtmlCheckState& state,
                  const std::function<void(bool busy)>& busy = {});

// Counts the markers afresh and offers to show the first.
void countProblems(EditorBuffer& buf, HtmlCheckState& state);
// Selects the next marker of the last count, or says that there is none left.
void selectNextProblem(EditorBuffer& buf, HtmlCheckState& state);
// F4: counts when no count is under way, else shows the next marker.
void countOrSelectNextProblem(EditorBuffer& buf, HtmlCheckState& state);
