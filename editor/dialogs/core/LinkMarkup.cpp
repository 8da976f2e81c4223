#include "dialogs/core/LinkMarkup.h"

#include "text/SearchRoutines.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

bool blank(const QString& s) { return trimBlanks(s).isEmpty(); }

// Removes the first occurrence of what, letters A to Z compared without case.
QString removeFirst(const QString& s, const QString& what) {
    const int at = asciiLower(s).indexOf(asciiLower(what));
    if (at < 0) return s;
    QString r = s;
    r.remove(at, what.size());
    return r;
}

QString titlePiece(const LinkFields& f) {
    const QString t = trimBlanks(f.title);
    return t.isEmpty() ? QString() : QStringLiteral("title=\"") + t + u'"';
}

LinkOutcome anchor(const LinkFields& f, int language) {
    LinkOutcome out;
    out.address = removeFirst(f.address, QStringLiteral("#"));
    const QString name = out.address;
    const QString text = blank(f.text) ? linkText(LinkText::DefaultAnchorText, language) : f.text;
    if (blank(name)) {
        out.refusals.append(LinkText::MissingAddress);
        return out;
    }
    out.markup = QStringLiteral("<a ") + titlePiece(f) + QStringLiteral(" href=\"#") + name + QStringLiteral("\">") +
                 text + QStringLiteral("</a>") + crlf + QStringLiteral("<a id=\"") + name + QStringLiteral("\" name=\"") +
                 name + QStringLiteral("\">") + linkText(LinkText::AnchorTargetText, language) +
                 QStringLiteral("</a>") + crlf;
    return out;
}

LinkOutcome mail(const LinkFields& f) {
    LinkOutcome out;
    out.address = f.address;
    if (!f.address.contains(u'@')) {
        out.refusals.append(LinkText::InvalidMail);
        return out;
    }
    out.address = removeFirst(f.address, QStringLiteral("mailto:"));
    if (blank(f.text)) {
        out.refusals.append(LinkText::MissingText);
        return out;
    }
    out.markup = QStringLiteral("<a href=\"mailto:") + out.address + QStringLiteral("\">") + f.text +
                 QStringLiteral("</a>");
    return out;
}

LinkOutcome address(const LinkFields& f) {
    LinkOutcome out;
    out.address = f.address;
    const bool hasScheme = f.kind == LinkKind::Web &&
                           (f.address.contains(QLatin1String("http")) || f.address.contains(QLatin1String("ftp")) ||
                            f.address.contains(QLatin1String("file")));
    const QString target =
        blank(f.target) ? QString() : QStringLiteral(" target=\"") + f.target + u'"';
    if (blank(f.address) || blank(f.text)) {
        if (blank(f.address)) out.refusals.append(LinkText::MissingAddress);
        if (blank(f.text)) out.refusals.append(LinkText::MissingText);
        return out;
    }
    const QString href = f.kind == LinkKind::Web && !hasScheme ? QStringLiteral(" href=\"http://")
                                                                 : QStringLiteral(" href=\"");
    out.markup = QStringLiteral("<a ") + titlePiece(f) + href + f.address + u'"' + target + u'>' +
                 trimBlanks(f.text) + QStringLiteral("</a>");
    return out;
}

} // namespace

QString linkText(LinkText which, int language) {
    const bool de = language == 0;
    switch (which) {
    case LinkText::ExternalAnchorQuestion:
        return de ? QStringLiteral("Es scheint, Sie haben eine externe URL für einen internen Anchor angegeben. "
                                   "Trotzdem fortfahren?")
                  : QStringLiteral("It seems you have entered an external Url for an internal anchor. Continue anyway?");
    case LinkText::DefaultAnchorText:
        return de ? QStringLiteral("Dies ist der interner Link:") : QStringLiteral("This is an anchor:");
    case LinkText::AnchorTargetText:
        return de ? QStringLiteral("[plazieren Sie diesen Anchor irgendwo auf Ihrer Seite]")
                  : QStringLiteral("[place this link anywhere in your page]");
    case LinkText::MissingText:
        return de ? QStringLiteral("Bitte eine Beschreibung eingeben.") : QStringLiteral("Enter a description pls.");
    case LinkText::InvalidMail:
        return de ? QStringLiteral("Bitte geben Sie eine gültige Emailadresse ein.")
                  : QStringLiteral("Enter a valid email please.");
    case LinkText::MissingAddress:
        return de ? QStringLiteral("Geben Sie bitte ein Ziel für den Link an!") : QStringLiteral("Enter a URL pls!");
    }
    return QString();
}

bool anchorLooksExternal(const LinkFields& f) {
    return f.kind == LinkKind::Anchor && f.address.contains(QLatin1String("www."));
}

LinkOutcome ComposeLink(const LinkFields& f, int language) {
    switch (f.kind) {
    case LinkKind::Anchor:
        return anchor(f, language);
    case LinkKind::Mail:
        return mail(f);
    case LinkKind::Web:
    case LinkKind::None:
        break;
    }
    return address(f);
}

int ClassifyLinkSelection(const QString& selected) {
    if (selected.isEmpty()) return 0;
    if (selected.contains(u'@') || selected.contains(QLatin1String("mailto"))) return LinkTypMail;
    if (selected.contains(QLatin1String("http")) || selected.contains(QLatin1String("www."))) return LinkTypWeb;
    return 0;
}
