/*
 * Puts HTML markup around or in front of the selected text of an editor buffer. The commands build
 * a string and hand it to one replaceSelection call. Inline formats go through a helper that trims
 * first, while headings and comments wrap the selection exactly as it is. The line break and the
 * horizontal line keep the selected text, but the script block takes its place.
 */
#include "commands/core/MarkupCommands.h"
#include "shell/core/BufferRoutines.h"
#include "shell/core/EditorBuffer.h"
#include "text/SearchRoutines.h"

namespace {

// Collapses an all-blank selection first, so that blanks are never wrapped.
void wrapTrimmed(EditorBuffer& buf, const QString& open, const QString& close) {
    trimBlankSelection(buf);
    // The selection is read after the trim, so the tags enclose what the trim left and not the
    // original blanks.
    buf.replaceSelection(open + buf.selText() + close);
}

// With nothing selected the result is just the opening and closing parts side by side.
void wrap(EditorBuffer& buf, const QString& open, const QString& close) {
    buf.replaceSelection(open + buf.selText() + close);
}

// The snippet goes in front of the selection, which stays in the text after it.
void insertAtSelectionStart(EditorBuffer& buf, const QString& snippet) {
    // Without this, replaceSelection would overwrite the selected text instead of inserting before
    // it.
    buf.setSelLength(0);
    buf.replaceSelection(snippet);
}

} // namespace

void wrapInBold(EditorBuffer& buf) {
    wrapTrimmed(buf, QStringLiteral("<b>"), QStringLiteral(" </b>"));
}

void wrapInItalic(EditorBuffer& buf) {
    wrapTrimmed(buf, QStringLiteral("<i>"), QStringLiteral(" </i>"));
}

void wrapInUnderline(EditorBuffer& buf, bool strikeThrough) {
    if (strikeThrough)
        wrapTrimmed(buf, QStringLiteral("<strike>"), QStringLiteral(" </strike>"));
    else
        wrapTrimmed(buf, QStringLiteral("<u>"), QStringLiteral(" </u>"));
}

void wrapInSuperscript(EditorBuffer& buf) {
    wrapTrimmed(buf, QStringLiteral("<sup>"), QStringLiteral(" </sup>"));
}

void wrapInSubscript(EditorBuffer& buf) {
    wrapTrimmed(buf, QStringLiteral("<sub>"), QStringLiteral(" </sub>"));
}

void wrapInHeading(EditorBuffer& buf, int level) {
    // A level outside the range still gives a valid heading: 0 becomes 1 and 9 becomes 6.
    level = qBound(1, level, 6);
    const QString n = QString::number(level);
    wrap(buf, QLatin1String("<h") + n + QLatin1Char('>'), QLatin1String("</h") + n + QLatin1Char('>'));
}

void wrapInComment(EditorBuffer& buf) {
    wrap(buf, QStringLiteral("<!-- "), QStringLiteral(" -->"));
}

void indentSelection(EditorBuffer& buf) {
    // Reads before it trims: an all-blank selection is copied into the paragraph and stays
    // behind it as well.
    const QString sel = buf.selText();
    trimBlankSelection(buf);
    buf.replaceSelection(QStringLiteral("<p style=\"text-align:left; margin-left:50px\">") + sel +
                         QStringLiteral(" </p>"));
}

void insertLineBreak(EditorBuffer& buf) {
    insertAtSelectionStart(buf, QStringLiteral(" <br />"));
}

void insertHorizontalLine(EditorBuffer& buf) {
    insertAtSelectionStart(buf, QStringLiteral(" <br /><hr style=\"width:300px; color:gray; "
                                               "background-color:gray; height:2px; text-align:center; "
                                               "border:1px\" />"));
}

// Unlike the two inserts above, this drops whatever was selected. The line ends are always CR LF,
// and two empty lines are left between the comment marks.
void insertScriptBlock(EditorBuffer& buf) {
    buf.replaceSelection(
        QStringLiteral("<script type=\"text/javascript\">\r\n<!--\r\n\r\n\r\n-->\r\n</script>"));
}
