/*
 * Turns the style builder's fields into CSS text and puts a finished style block into the
 * document. buildStyle works on strings alone and leaves the editor untouched; insertStyleBlock
 * takes any style text and finds the place for it. Blank fields produce no output in either mode.
 */
#include "dialogs/core/CssBuilder.h"

#include "shell/core/EditorBuffer.h"
#include "text/SearchRoutines.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

bool blank(const QString& s) {
    return trimBlanks(s).isEmpty();
}

} // namespace

QString buildStyle(const CssFields& f, bool oneLine, QString* shownSelector) {
    const QString nl = oneLine ? QString() : CrLf;
    QString out;
    if (!oneLine) out = QStringLiteral("<style type=\"text/css\">") + nl + QStringLiteral("<!--") + nl;

    QString name = trimBlanks(f.selector);
    // A one-line build needs no name because it writes no selector. A full build without a name
    // skips the link rules too and yields just the empty frame.
    if (!name.isEmpty() || oneLine) {
        // One typed mark is dropped and the idSelector choice supplies the right one: "#box" with
        // the class choice becomes ".box".
        if (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('#'))) name.remove(0, 1);
        const QString selector = (f.idSelector ? QStringLiteral("#") : QStringLiteral(".")) + name;
        if (shownSelector) *shownSelector = selector;
        if (!oneLine) out += selector + QStringLiteral("{") + nl;

        // The value goes in as typed: a leading blank the user typed is kept.
        const struct {
            const char* name;
            const QString& value;
            // The closing text completes the value, so a.png as the background image gives
            // background-image:url(a.png); with its bracket closed.
            const char* close;
        } declarations[] = {
            {"position:", f.position, ";"},
            {"top:", f.top, ";"},
            {"left:", f.left, ";"},
            {"width:", f.width, ";"},
            {"margin:", f.margin, ";"},
            {"border-width:", f.borderWidth, ";"},
            {"border-color:", f.borderColor, ";"},
            {"border-style:", f.borderStyle, ";"},
            {"padding:", f.padding, ";"},
            {"font-family:", f.fontFamily, ";"},
            {"font-size:", f.fontSize, ";"},
            {"font-weight:", f.fontWeight, ";"},
            {"font-style:", f.fontStyle, ";"},
            {"color:", f.color, ";"},
            {"text-decoration:", f.textDecoration, ";"},
            {"text-align:", f.textAlign, ";"},
            {"background-image:url(", f.backgroundImage, ");"},
            {"background-repeat:", f.backgroundRepeat, ";"},
            {"background-position:", f.backgroundPosition, ";"},
            {"background-attachment:", f.backgroundAttachment, ";"},
            {"background-color:", f.backgroundColor, ";"},
        };
        for (const auto& d : declarations) {
            if (blank(d.value)) continue;
            out += QLatin1String(d.name) + d.value + QLatin1String(d.close) + nl;
        }
        if (!oneLine) out += QStringLiteral("}") + nl + nl;

        if (f.linkStyles) {
            const struct {
                const char* selector;
                const QString& value;
            } links[] = {
                {"a:link {", f.linkRule},   {"a:visited {", f.visitedRule}, {"a:focus {", f.focusRule},
                {"a:hover {", f.hoverRule}, {"a:active {", f.activeRule},
            };
            for (const auto& l : links) {
                if (blank(l.value)) continue;
                out += QLatin1String(l.selector) + l.value + QStringLiteral("}") + nl;
            }
        }
    }

    if (!oneLine) out += QStringLiteral("-->") + nl + QStringLiteral("</style>");
    return out;
}

bool insertStyleBlock(EditorBuffer& buf, const QString& style) {
    if (blank(style)) return false;
    const QString text = buf.text();
    const int pos = findInText(text, QStringLiteral("</head>"), 1, text.length(), false, false);
    // Positions found count from 1 and the caret from 0: a match at 7 puts the caret at 6,
    // directly before the tag.
    if (pos > 0) buf.setSelStart(pos - 1);
    // Read after the caret has moved, and written back behind the block, because replaceSelection
    // would otherwise remove it.
    const QString selected = buf.selText();
    buf.replaceSelection(CrLf + style + CrLf + selected);
    return true;
}
