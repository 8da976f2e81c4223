/*
 * Carries out formatting commands on the editor's selection: lists, alignment, fonts, colours and
 * select boxes. Each command builds the new markup as a string and puts it in place with one
 * replaceSelection call. The font and colour commands ask the user first and replace nothing when
 * the dialog is cancelled; a confirmed choice is kept in lastFontChoice or lastColorChoice and
 * offered again at the next call.
 */
#include "text/MarkupRoutines.h"
#include "commands/core/MarkupCommands.h"
#include "shell/core/BufferRoutines.h"
#include "shell/core/EditorBuffer.h"
#include "text/SearchRoutines.h"
#include "text/TextRewrite.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

QString makeList(const QString& sel, const QString& open, const QString& close) {
    // Returned early because the clean-up below would delete this empty item.
    if (sel.isEmpty()) return open + crlf + QStringLiteral("<li></li>") + crlf + close;
    QString items = sel;
    // Each CR LF starts a new item. A blank line between "a" and "b" gives an empty item, which
    // the second clean-up removes; a line break at the end gives an item holding just the blank
    // added below, which the first one removes.
    items.replace(crlf, QStringLiteral("</li>\r\n<li>"));
    QString r = open + crlf + QStringLiteral("<li>") + items + QStringLiteral(" </li>") + crlf + close;
    // Blank lines of the selection would leave empty items behind.
    r = replaceAllAscii(r, u"<li> </li>\r\n", u"", true);
    r = replaceAllAscii(r, u"<li></li>\r\n", u"", true);
    return collapseSpaces(r, -1);
}

QString removeList(const QString& sel) {
    QString r = replaceAllAscii(sel, u"<li>", u"", true);
    // Must come before the plain end tag: makeList puts a blank before its last one, which would
    // otherwise stay in the text.
    r = replaceAllAscii(r, u" </li>", u"", true);
    r = replaceAllAscii(r, u"</li>", u"", true);
    const QString tag = extractTag(r);
    const QString head = asciiLower(tag.left(3));
    // When the extracted tag does not open a list, only the item tags are removed.
    if (head == QLatin1String("<ul") || head == QLatin1String("<ol")) {
        r = replaceAllAscii(r, tag, u"", true);
        r = replaceAllAscii(r, head == QLatin1String("<ul") ? u"</ul>" : u"</ol>", u"", true);
    }
    return r;
}

bool isHexDigit(QChar c) {
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// A colour code "#RRGGBB" (or the six digits alone) as a colour value, red in the low byte.
bool colorFromCode(QString s, int& color) {
    if (!s.startsWith(QLatin1Char('#'))) s.prepend(QLatin1Char('#'));
    const QString digits = s.mid(1, 6);
    if (digits.size() != 6) return false;
    for (QChar c : digits)
        if (!isHexDigit(c)) return false;
    const uint rgb = digits.toUInt(nullptr, 16);
    // Swaps red and blue: #FF9966 becomes 0x6699FF. The middle byte, green, stays where it is.
    color = int(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    return true;
}

// name also ends up in the script, after "this.form.", so it has to be a valid JavaScript
// identifier. size sets the number of visible rows: 1 makes a drop-down, 3 a list box.
QString fixedSelectList(const QString& name, const QString& size) {
    return QStringLiteral("<select name=\"") + name + QStringLiteral("\" size=\"") + size +
           QStringLiteral("\" onchange=\"alert(this.form.") + name + QStringLiteral(".options[this.form.") +
           name +
           QStringLiteral(".selectedIndex].value)\">\r\n"
                          "<option value=\"Option1\">This is Caption1</option>\r\n"
                          "<option value=\"Option2\">This is Caption2</option>\r\n"
                          "<option value=\"Option3\">This is Caption3</option>\r\n"
                          "</select>\r\n");
}

} // namespace

FontChoice& lastFontChoice() {
    static FontChoice f;
    return f;
}

int& lastColorChoice() {
    static int c = 0;
    return c;
}

void toggleList(EditorBuffer& buf, bool numbered) {
    trimBlankSelection(buf);
    const QString open = numbered ? QStringLiteral("<ol type=\"1\">") : QStringLiteral("<ul type=\"disc\">");
    const QString close = numbered ? QStringLiteral("</ol>") : QStringLiteral("</ul>");
    const QString sel = buf.selText();
    // One list item anywhere in the selection decides for removal, and numbered then has no
    // effect.
    buf.replaceSelection(containsAscii(sel, u"<li>") ? removeList(sel) : makeList(sel, open, close));
}

void alignSelection(EditorBuffer& buf, int alignment) {
    trimBlankSelection(buf);
    QString open;
    switch (alignment) {
    case 0:
        open = QStringLiteral("<div align=\"left\">");
        break;
    case 1:
        open = QStringLiteral("<div align=\"right\">");
        break;
    case 2:
        open = QStringLiteral("<div align=\"justify\">");
        break;
    default:
        open = QStringLiteral("<div align=\"center\">");
        break;
    }
    buf.replaceSelection(open + buf.selText() + QStringLiteral(" </div>"));
}

void wrapInChosenFont(EditorBuffer& buf) {
    trimBlankSelection(buf);
    // A copy, so that a cancelled dialog leaves the remembered choice as it was.
    FontChoice f = lastFontChoice();
    if (!prompts().chooseFont(f)) return;
    lastFontChoice() = f;
    buf.replaceSelection(QStringLiteral("<span style=\"") + QStringLiteral(" font-family:") + f.family +
                         QLatin1Char(';') + QStringLiteral(" font-size:") + QString::number(f.pointSize) +
                         QStringLiteral("pt;") + QStringLiteral(" color:") + colorToHtml(f.color) +
                         QLatin1Char(';') + QStringLiteral("\">") + buf.selText() +
                         QStringLiteral(" </span>"));
}

void insertChosenColor(EditorBuffer& buf) {
    const QString s = trimBlanks(buf.selText());
    int preset = 0;
    // Makes a selected colour code the dialog's starting colour. More than five characters admits
    // six bare digits as well as the form with "#". The preset is remembered even if the dialog is
    // then cancelled.
    if (s.size() > 5 && colorFromCode(s, preset)) lastColorChoice() = preset;
    int color = lastColorChoice();
    if (!prompts().chooseColor(color)) return;
    lastColorChoice() = color;
    buf.replaceSelection(colorToHtml(color));
}

void insertSelectList(EditorBuffer& buf) {
    // With an empty selection the replacement is an insertion, so text that was selected is not
    // overwritten.
    buf.setSelLength(0);
    buf.replaceSelection(fixedSelectList(QStringLiteral("Selectbox1"), QStringLiteral("3")));
}

void insertDropDownList(EditorBuffer& buf) {
    buf.setSelLength(0);
    buf.replaceSelection(fixedSelectList(QStringLiteral("Dropbox1"), QStringLiteral("1")));
}
