/*
 * Holds the list of control types and writes the HTML of one control. The order of inputTypeNames
 * gives the indexes meaning: inputTypeIndex returns a position in it and inputTypeNeedsHtml5 takes
 * one. inputControlMarkup works without the index; it compares the lower-cased type with literals
 * and returns from the first test that matches. The field texts go into the markup unchanged.
 */
#include "dialogs/core/InputBuilder.h"

#include "text/SearchRoutines.h"

const QStringList& inputTypeNames() {
    // Built on the first call and kept, so the returned reference stays valid. Inserting or moving
    // a name shifts the indexes after it. A new type also needs a test in inputControlMarkup, or
    // its markup is empty, and an entry in the html5 list if it belongs there.
    static const QStringList names = {
        QStringLiteral("button"),   QStringLiteral("checkbox"), QStringLiteral("color"),
        QStringLiteral("date"),     QStringLiteral("datetime"), QStringLiteral("datetime-local"),
        QStringLiteral("email"),    QStringLiteral("file"),     QStringLiteral("hidden"),
        QStringLiteral("image"),    QStringLiteral("month"),    QStringLiteral("number"),
        QStringLiteral("password"), QStringLiteral("radio"),    QStringLiteral("range"),
        QStringLiteral("reset"),    QStringLiteral("search"),   QStringLiteral("submit"),
        QStringLiteral("tel"),      QStringLiteral("text"),     QStringLiteral("textarea"),
        QStringLiteral("time"),     QStringLiteral("url"),      QStringLiteral("week"),
    };
    return names;
}

int inputTypeIndex(const QString& text) {
    // The whole name has to match: "Email" gives 6, "mail" gives -1.
    return inputTypeNames().indexOf(asciiLower(text));
}

bool inputTypeNeedsHtml5(int index) {
    static const QStringList html5 = {
        QStringLiteral("color"),    QStringLiteral("date"),
        QStringLiteral("datetime"), QStringLiteral("datetime-local"),
        QStringLiteral("email"),    QStringLiteral("month"),
        QStringLiteral("number"),   QStringLiteral("range"),
        QStringLiteral("search"),   QStringLiteral("tel"),
        QStringLiteral("time"),     QStringLiteral("url"),
        QStringLiteral("week"),
    };
    // The range is tested first because at() needs a valid index; the -1 of an unknown type simply
    // gives false.
    return index >= 0 && index < inputTypeNames().size() && html5.contains(inputTypeNames().at(index));
}

QString inputControlMarkup(const InputFields& f) {
    // t serves the comparisons and T the output, so "EMail" is handled as "email" but written as
    // typed.
    const QString t = asciiLower(f.type);
    const QString& T = f.type;
    const QString nameType = QStringLiteral("<input name=\"") + f.name + QStringLiteral("\" type=\"") + T;

    // These types share one form: a line "Enter", the type and a colon, then an input with size
    // and maxlength.
    static const QStringList lines = {
        QStringLiteral("text"),
        QStringLiteral("email"),
        QStringLiteral("number"),
        QStringLiteral("date"),
        QStringLiteral("url"),
        QStringLiteral("search"),
        QStringLiteral("color"),
        QStringLiteral("month"),
        QStringLiteral("week"),
        QStringLiteral("datetime"),
        QStringLiteral("datetime-local"),
        QStringLiteral("tel"),
        QStringLiteral("time"),
    };
    // nameType ends inside the open type attribute. sized and valued therefore begin with the
    // quote that closes it, and cannot be put after anything already closed.
    const QString sized = QStringLiteral("\" size=\"") + f.size + QStringLiteral("\" maxlength=\"") +
                          f.maxLength + QStringLiteral("\" />");
    // The value attribute is left open here, so whatever follows must begin with a closing quote.
    const QString valued = QStringLiteral("\" value=\"") + f.value;

    if (lines.contains(t))
        return QStringLiteral("<br>Enter ") + T + QStringLiteral(":<br>") + nameType + sized;
    // There is no label, since a hidden control shows nothing on the page.
    if (t == QLatin1String("hidden"))
        return QStringLiteral("<br>") + nameType + valued + QStringLiteral("\" />");
    if (t == QLatin1String("password")) return QStringLiteral("<br>Enter password:<br>") + nameType + sized;
    // The value is written empty whatever the value field holds.
    if (t == QLatin1String("file"))
        return QStringLiteral("<br>File:<br>") + nameType + QStringLiteral("\" size=\"") + f.size +
               QStringLiteral("\" value=\"\" />");
    // The captions of submit and reset are fixed; the value field is not used for them.
    if (t == QLatin1String("submit"))
        return QStringLiteral("<br>") + nameType + QStringLiteral("\" value=\"Submit\" />");
    if (t == QLatin1String("reset"))
        return QStringLiteral("<br>") + nameType + QStringLiteral("\" value=\"Reset\" />");
    // The value doubles as the visible label after the control.
    if (t == QLatin1String("radio") || t == QLatin1String("checkbox"))
        return QStringLiteral("<br>") + nameType + valued + QStringLiteral("\" />") + f.value +
               QStringLiteral("<br>");
    // This test has to come before the plain button below, which matches the same type and would
    // otherwise take both cases. The value is used twice, as the button's value and as the
    // picture's alt text.
    if (t == QLatin1String("button") && f.asButtonElement)
        return QStringLiteral("<br><button name=\"") + f.name + QStringLiteral("\" type=\"") + T + valued +
               QStringLiteral("\" onclick=\"") + f.onClick + QStringLiteral("\">\r\n<img src=\"") + f.image +
               QStringLiteral("\"  alt=\"") + f.value + QStringLiteral("\"><br>\r\n</button><br>");
    if (t == QLatin1String("button"))
        return QStringLiteral("<br>") + nameType + valued + QStringLiteral("\" onclick=\"") + f.onClick +
               QStringLiteral("\" />");
    // The size and maxLength fields act as columns and rows here, and the value becomes the
    // element's content instead of an attribute.
    if (t == QLatin1String("textarea"))
        return QStringLiteral("<br><textarea name=\"") + f.name + QStringLiteral("\" cols=\"") + f.size +
               QStringLiteral("\" rows=\"") + f.maxLength + QStringLiteral("\" wrap=\"hard\">") + f.value +
               QStringLiteral("</textarea><br>");
    if (t == QLatin1String("image"))
        return QStringLiteral("<br><input type=\"") + T + QStringLiteral("\" src=\"") + f.image +
               QStringLiteral("\" alt=\"Submit\" />");
    // The limits are fixed at 0 and 50, with the start in the middle at 25; size, maxLength and
    // value are not used.
    if (t == QLatin1String("range"))
        return QStringLiteral("<br>") + nameType +
               QStringLiteral("\" min=\"0\" max=\"50\" step=\"1\" value=\"25\" />");
    // Each name in inputTypeNames has a test above, so only a type outside that list ends here.
    return QString();
}
