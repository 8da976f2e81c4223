/*
 * Supplies the fixed table of special characters and turns a selection into a decimal character
 * reference. Reading the table and building a reference leave the document alone;
 * insertReferenceAtSelection is the one step that changes the buffer.
 */
#include "commands/core/SpecialCharacters.h"

#include "shell/core/EditorBuffer.h"

// The table is built on the first call and lives until the process ends, so the returned reference
// stays valid. The last caption is a word because a no-break space would leave a button looking
// blank.
const QList<SpecialCharacter>& specialCharacters() {
    // Each button shows the character its reference stands for: the capital A grave beside
    // the small one, and the empty-set sign rather than the look-alike O with stroke.
    static const QList<SpecialCharacter> list = {
        {QStringLiteral("Ä"), QStringLiteral("&Auml;")},
        {QStringLiteral("Ö"), QStringLiteral("&Ouml;")},
        {QStringLiteral("Ü"), QStringLiteral("&Uuml;")},
        {QStringLiteral("ä"), QStringLiteral("&auml;")},
        {QStringLiteral("ö"), QStringLiteral("&ouml;")},
        {QStringLiteral("ü"), QStringLiteral("&uuml;")},
        {QStringLiteral("ß"), QStringLiteral("&szlig;")},
        {QStringLiteral("È"), QStringLiteral("&Egrave;")},
        {QStringLiteral("Ê"), QStringLiteral("&Ecirc;")},
        {QStringLiteral("É"), QStringLiteral("&Eacute;")},
        {QStringLiteral("è"), QStringLiteral("&egrave;")},
        {QStringLiteral("ê"), QStringLiteral("&ecirc;")},
        {QStringLiteral("é"), QStringLiteral("&eacute;")},
        {QStringLiteral("Å"), QStringLiteral("&Aring;")},
        {QStringLiteral("Â"), QStringLiteral("&Acirc;")},
        {QStringLiteral("À"), QStringLiteral("&Agrave;")},
        {QStringLiteral("å"), QStringLiteral("&aring;")},
        {QStringLiteral("â"), QStringLiteral("&acirc;")},
        {QStringLiteral("à"), QStringLiteral("&agrave;")},
        {QStringLiteral("§"), QStringLiteral("&sect;")},
        {QStringLiteral("&"), QStringLiteral("&amp;")},
        {QStringLiteral("€"), QStringLiteral("&euro;")},
        {QStringLiteral("∅"), QStringLiteral("&empty;")},
        {QStringLiteral("Space"), QStringLiteral("&nbsp;")},
    };
    return list;
}

QString keyCodeReference(const QString& selected) {
    if (selected.isEmpty()) return QString();
    char32_t code = selected.at(0).unicode();
    // U+1F600 is stored as D83D DE00 and gives "&#128512;". A high surrogate without its partner
    // fails this test and keeps its own unit value.
    if (selected.size() > 1 && selected.at(0).isHighSurrogate() && selected.at(1).isLowSurrogate())
        code = QChar::surrogateToUcs4(selected.at(0), selected.at(1));
    return QStringLiteral("&#") + QString::number(uint(code)) + QLatin1Char(';');
}

void insertReferenceAtSelection(EditorBuffer& buf, const QString& reference) {
    // Without collapsing first, replaceSelection would overwrite the selected text.
    buf.setSelLength(0);
    if (!reference.isEmpty()) buf.replaceSelection(reference);
}
