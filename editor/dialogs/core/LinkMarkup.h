#pragma once
// The markup of the link dialog: a web link, a mail link, an in-page anchor pair or a link to
// an address taken exactly as typed, built from the dialog's field texts.

#include <QString>
#include <QStringList>
#include <optional>

enum class LinkKind { Web, Mail, Anchor, None };

struct LinkFields {
    LinkKind kind = LinkKind::Web;
    QString address; // the web address, mail address or anchor name
    QString text;    // the link text
    QString title;
    QString target;
};

// The dialog's fixed texts, in the language given (GermanLanguage, EnglishLanguage).
enum class LinkText {
    ExternalAnchorQuestion,
    DefaultAnchorText,
    AnchorTargetText,
    MissingText,
    InvalidMail,
    MissingAddress,
};
QString linkText(LinkText which, int language);

struct LinkOutcome {
    QString markup;           // empty when the input was refused
    QString address;          // the address field as the dialog shows it afterwards
    QList<LinkText> refusals; // the messages to show, in order, when refused
};

// True when an anchor name looks like an outside address, which the user is asked about
// before the anchor is built.
bool anchorLooksExternal(const LinkFields& f);

// Builds the link from the fields; the anchor kind's question has been answered by then.
LinkOutcome composeLink(const LinkFields& f, int language);

// What a selection in the document suggests: a web or a mail address, or nothing.
std::optional<LinkKind> classifyLinkSelection(const QString& selected);
