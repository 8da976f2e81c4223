/*
 * Checks the link dialog's fields and writes an a element, or for an anchor a link and its target.
 * composeLink chooses by kind among three builders, each returning a LinkOutcome with either
 * markup or a list of refusals, and with the address for the field in both cases. Refusals are
 * only identifiers; linkText turns them, and the default texts, into the wanted language.
 * anchorLooksExternal and classifyLinkSelection merely inspect text and build nothing.
 */
#include "dialogs/core/LinkMarkup.h"

#include "Translations.h"
#include "text/SearchRoutines.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

bool blank(const QString& s) { return trimBlanks(s).isEmpty(); }

// Removes the first occurrence of what, letters A to Z compared without case.
QString removeFirst(const QString& s, const QString& what) {
    // The search runs on lower-cased copies and the removal on the original, which keeps its
    // letter case. This relies on lower-casing leaving every position unchanged.
    const int at = asciiLower(s).indexOf(asciiLower(what));
    if (at < 0) return s;
    QString r = s;
    r.remove(at, what.size());
    return r;
}

QString titlePiece(const LinkFields& f) {
    const QString t = trimBlanks(f.title);
    // The piece has no blank of its own: callers write one before it and begin the href piece with
    // another.
    return t.isEmpty() ? QString() : QStringLiteral("title=\"") + t + u'"';
}

LinkOutcome anchor(const LinkFields& f, int language) {
    LinkOutcome out;
    // "#top" and "top" both become "top", because the "#" is added again in the href and must not
    // be part of the target's id.
    out.address = removeFirst(f.address, QStringLiteral("#"));
    const QString name = out.address;
    // A blank text is replaced by a default here, whereas mail and address refuse it.
    const QString text = blank(f.text) ? linkText(LinkText::DefaultAnchorText, language) : f.text;
    // Tested after the removal, so a lone "#" is refused as well.
    if (blank(name)) {
        out.refusals.append(LinkText::MissingAddress);
        return out;
    }
    // For "top" the first element links to "#top" and the second carries "top" as id and name. All
    // three must hold the same name for the jump to work.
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
    // The prefix is removed in any letter case, since the markup adds its own and would otherwise
    // hold it twice. A refusal for missing text below already returns the shortened address.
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
    // Only a web link is examined for a scheme; "http" also covers https. With the kind None the
    // address is used as typed.
    const bool hasScheme = f.kind == LinkKind::Web &&
                           (f.address.contains(QLatin1String("http")) || f.address.contains(QLatin1String("ftp")) ||
                            f.address.contains(QLatin1String("file")));
    const QString target =
        blank(f.target) ? QString() : QStringLiteral(" target=\"") + f.target + u'"';
    // Both fields are checked before returning, so one attempt can report both messages, address
    // first.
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
    // Stays null for a value without a case, which then gives an empty string. QT_TRANSLATE_NOOP
    // only marks a literal for Qt's translation tools, so its context must equal the one passed to
    // translated below.
    const char* source = nullptr;
    switch (which) {
    case LinkText::ExternalAnchorQuestion:
        source = QT_TRANSLATE_NOOP("LinkMarkup", "It seems you have entered an external Url for an internal "
                                                 "anchor. Continue anyway?");
        break;
    case LinkText::DefaultAnchorText:
        source = QT_TRANSLATE_NOOP("LinkMarkup", "This is an anchor:");
        break;
    case LinkText::AnchorTargetText:
        source = QT_TRANSLATE_NOOP("LinkMarkup", "[place this link anywhere in your page]");
        break;
    case LinkText::MissingText:
        source = QT_TRANSLATE_NOOP("LinkMarkup", "Enter a description pls.");
        break;
    case LinkText::InvalidMail:
        source = QT_TRANSLATE_NOOP("LinkMarkup", "Enter a valid email please.");
        break;
    case LinkText::MissingAddress:
        source = QT_TRANSLATE_NOOP("LinkMarkup", "Enter a URL pls!");
        break;
    }
    return source ? translated(language, "LinkMarkup", source) : QString();
}

bool anchorLooksExternal(const LinkFields& f) {
    return f.kind == LinkKind::Anchor && f.address.contains(QLatin1String("www."));
}

LinkOutcome composeLink(const LinkFields& f, int language) {
    switch (f.kind) {
    case LinkKind::Anchor:
        return anchor(f, language);
    case LinkKind::Mail:
        return mail(f);
    // Web and None share one builder, which tells them apart by the kind itself.
    case LinkKind::Web:
    case LinkKind::None:
        break;
    }
    return address(f);
}

std::optional<LinkKind> classifyLinkSelection(const QString& selected) {
    if (selected.isEmpty()) return std::nullopt;
    // Mail is tested first, so a selection holding both "@" and "http" counts as a mail address.
    if (selected.contains(u'@') || selected.contains(QLatin1String("mailto"))) return LinkKind::Mail;
    if (selected.contains(QLatin1String("http")) || selected.contains(QLatin1String("www.")))
        return LinkKind::Web;
    return std::nullopt;
}
