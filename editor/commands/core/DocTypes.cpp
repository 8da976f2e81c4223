/*
 * Supplies the document type declaration for a numeric code and builds a new page around it.
 * newDocumentTemplate passes its type to doctypeText for the first line, then uses ranges of the
 * same number to choose the root tag and the compatibility tag. The lines are collected in a list
 * and joined at the end.
 */
#include "commands/core/DocTypes.h"

#include <QStringList>

QString doctypeText(int code) {
    switch (code) {
    case 1:
        return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                              "\"http://www.w3.org/TR/html4/loose.dtd\">");
    case 2:
        return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                              "\"http://www.w3.org/TR/html4/strict.dtd\">");
    case 3:
        return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" "
                              "\"http://www.w3.org/TR/html4/frameset.dtd\">");
    case 11:
        return QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
    case 12:
        // Two blanks here, as the page has always been written.
        return QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"  "
                              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">");
    case 13:
        return QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" "
                              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd\">");
    // Codes without a case of their own land here, so an unknown code still gives a usable
    // declaration.
    default:
        return QStringLiteral("<!DOCTYPE html>");
    }
}

// docCharset goes into the page as it is, without escaping, so it has to be a plain charset name.
QString newDocumentTemplate(int type, const QString& docCharset) {
    QStringList lines;
    lines << doctypeText(type);
    if (type > 10 && type < 20)
        lines << QStringLiteral("<html xmlns=\"") + QLatin1String(XhtmlNamespace) + QStringLiteral("\">");
    else
        lines << QStringLiteral("<html>");
    lines << QStringLiteral("<head>");
    // Type 21 gets this tag and type 0 does not, though doctypeText gives both the same
    // declaration.
    if (type >= 21) lines << QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">");
    lines << QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=") + docCharset +
                 QStringLiteral("\">");
    lines << QStringLiteral("<meta name=\"generator\" content=\"Penwick\">");
    lines << QStringLiteral("<title>Untitled</title>");
    lines << QStringLiteral("</head>");
    lines << QStringLiteral("<body background=\"background.jpg\" bgcolor=\"#FFFFFF\" text=\"#000000\" "
                            "link=\"#FF9966\" vlink=\"#FF9900\" alink=\"#800080\">");
    lines << QString();
    lines << QStringLiteral("</body>");
    lines << QStringLiteral("</html>");
    // The separator goes between lines only, so the text ends right after the closing html tag.
    return lines.join(QLatin1String("\r\n"));
}
