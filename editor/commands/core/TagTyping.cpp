/*
 * Reads markup up to the caret and works out what can be typed there. One forward pass over the
 * text finds the state at its end, the elements still open and the last complete tag; the place of
 * the caret, the automatic closing tag and the innermost open element are all taken from that
 * result. A tag left unfinished at the end is walked a second time, attribute by attribute, to
 * tell names from values. Completions and insertions then need only the resulting context, the
 * vocabulary and the caller's XHTML flag. Nothing is kept between calls, so each call scans its
 * text afresh.
 */
#include "commands/core/TagTyping.h"

#include "commands/core/DocTypes.h"
#include "commands/core/HtmlVocabulary.h"

namespace TagTyping {
namespace {

enum class ScanState { Text, Comment, RawText, Tag };

// Set for start and end tags only: comments, declarations and processing instructions leave the
// previous tag in place. That is why a user of it must compare end with the position it is
// interested in.
struct LastTag {
    qsizetype end = -1; // index of its ">"
    QString name;
    bool closing = false;
    bool emptyElement = false;
};

struct Scan {
    ScanState state = ScanState::Text;
    qsizetype tagStart = -1; // for Tag
    QString rawElement;      // for RawText
    // Void and empty-element tags never enter this list. No closing tag is implied: after
    // "<ul><li>a<li>b" it holds ul, li, li.
    QStringList open;        // the elements still open, outermost first
    LastTag last;
};

bool isNameStart(QChar c) {
    return c.isLetter();
}
bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':') ||
           c == QLatin1Char('.');
}

// Gives the index just behind the name, or from itself when no name character stands there, so
// callers get an empty name and not an error.
qsizetype readName(QStringView text, qsizetype from) {
    qsizetype i = from;
    while (i < text.size() && isNameChar(text[i]))
        ++i;
    return i;
}

// The ">" that ends the tag whose attributes start at `from`, skipping quoted values; -1 when
// the tag is still open at the end of the text.
qsizetype tagEnd(QStringView text, qsizetype from) {
    // A null quote means outside a value. The other kind of quotation mark inside a value is plain
    // text, and so is a ">", as in title="a > b".
    QChar quote;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i;
        }
    }
    return -1;
}

// Searches from the innermost element outwards and drops the match with everything inside it: with
// div, p, b open, "</p>" leaves div. A closing tag that matches nothing changes nothing.
void closeElement(QStringList& open, const QString& name) {
    for (qsizetype k = open.size() - 1; k >= 0; --k) {
        if (open[k].compare(name, Qt::CaseInsensitive) == 0) {
            open.erase(open.begin() + k, open.end());
            return;
        }
    }
}

// Stops at the first comment, raw text or tag that has no end, since that construct then reaches
// to the end of the text; getting through the loop means Text. A "<" inside a tag has no meaning
// of its own, the tag runs on to the next unquoted ">".
Scan scan(QStringView text) {
    Scan s;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (text[i] != QLatin1Char('<')) {
            ++i;
            continue;
        }
        const QStringView rest = text.mid(i);
        if (rest.startsWith(QLatin1String("<!--"))) {
            const qsizetype close = text.indexOf(QLatin1String("-->"), i + 4);
            if (close < 0) {
                s.state = ScanState::Comment;
                return s;
            }
            i = close + 3;
            continue;
        }
        // A lone "<" at the very end counts as a tag just begun, so that element names can be
        // offered at once.
        if (rest.size() < 2) {
            s.state = ScanState::Tag;
            s.tagStart = i;
            return s;
        }
        const QChar next = rest[1];
        if (next == QLatin1Char('/') || next == QLatin1Char('!') || next == QLatin1Char('?')) {
            const qsizetype nameEnd = readName(text, i + 2);
            const qsizetype gt = tagEnd(text, nameEnd);
            if (gt < 0) {
                s.state = ScanState::Tag;
                s.tagStart = i;
                return s;
            }
            if (next == QLatin1Char('/')) {
                const QString name = text.mid(i + 2, nameEnd - i - 2).toString();
                closeElement(s.open, name);
                s.last = {gt, name, true, false};
            }
            i = gt + 1;
            continue;
        }
        // A "<" before anything but a letter is text, as in "a < b".
        if (!isNameStart(next)) {
            ++i;
            continue;
        }
        const qsizetype nameEnd = readName(text, i + 1);
        const QString name = text.mid(i + 1, nameEnd - i - 1).toString();
        const qsizetype gt = tagEnd(text, nameEnd);
        if (gt < 0) {
            s.state = ScanState::Tag;
            s.tagStart = i;
            return s;
        }
        const bool emptyElement = text[gt - 1] == QLatin1Char('/');
        // Recorded before void elements are skipped, so that closingTagFor sees such a tag as the
        // last one and refuses it.
        s.last = {gt, name, false, emptyElement};
        i = gt + 1;
        if (emptyElement || HtmlVocabulary::isVoidElement(name)) continue;
        s.open << name;
        if (HtmlVocabulary::isRawTextElement(name)) {
            const QString closing = QLatin1String("</") + name;
            const qsizetype close = text.indexOf(closing, i, Qt::CaseInsensitive);
            if (close < 0) {
                s.state = ScanState::RawText;
                s.rawElement = name;
                return s;
            }
            // Stays on the "</" so that the next round reads it as an ordinary closing tag, which
            // takes the raw text element off the open list.
            i = close;
        }
    }
    return s;
}

// The place inside a tag that is still open at the end of `tag` ("<div class=\"a\" ti").
Context contextInTag(QStringView tag) {
    Context c;
    if (tag.startsWith(QLatin1String("</"))) {
        const qsizetype nameEnd = readName(tag, 2);
        // With anything behind the name, even a blank, the place stays Text and nothing is
        // offered.
        if (nameEnd == tag.size()) {
            c.place = Place::ClosingName;
            c.prefix = tag.mid(2).toString();
        }
        return c;
    }
    if (tag.size() < 2 || !isNameStart(tag[1])) {
        if (tag.size() == 1) c.place = Place::ElementName;
        return c;
    }
    const qsizetype nameEnd = readName(tag, 1);
    c.element = tag.mid(1, nameEnd - 1).toString();
    if (nameEnd == tag.size()) {
        c.place = Place::ElementName;
        c.prefix = c.element;
        // The name is still being typed, so it is the prefix and not yet the element.
        c.element.clear();
        return c;
    }
    // Walk the attributes: name, "=", value; what is left at the end is the place.
    enum { Between, InName, AfterName, AfterEquals, InQuoted, InBare } state = Between;
    // For "<div class=\"a\" ti" the walk records class at the "=", passes through the quoted value
    // back to Between, and ends InName at "ti": an attribute name with prefix "ti", and class
    // among those present.
    qsizetype nameStart = -1, valueStart = -1;
    QString attribute;
    QChar quote;
    for (qsizetype i = nameEnd; i < tag.size(); ++i) {
        const QChar ch = tag[i];
        switch (state) {
        case Between:
        case AfterName:
            if (ch.isSpace()) break;
            // An "=" starts a value only after a name, with or without blanks between them.
            if (ch == QLatin1Char('=') && state == AfterName) {
                state = AfterEquals;
            } else if (isNameChar(ch) || ch == QLatin1Char('@')) {
                state = InName;
                nameStart = i;
            } else {
                state = Between;
            }
            break;
        case InName:
            if (isNameChar(ch)) break;
            attribute = tag.mid(nameStart, i - nameStart).toString();
            // Reached only once the name has ended, so a name still being typed does not exclude
            // itself from the completions.
            c.presentAttributes << attribute.toLower();
            if (ch == QLatin1Char('=')) {
                state = AfterEquals;
            } else {
                state = ch.isSpace() ? AfterName : Between;
            }
            break;
        case AfterEquals:
            if (ch.isSpace()) break;
            if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
                state = InQuoted;
                quote = ch;
                valueStart = i + 1;
            } else {
                state = InBare;
            }
            break;
        case InQuoted:
            if (ch == quote) state = Between;
            break;
        case InBare:
            if (ch.isSpace()) state = Between;
            break;
        }
    }
    switch (state) {
    case Between:
    case AfterName:
        // A new name needs a blank before it: directly behind a closing quote nothing is offered.
        if (tag.back().isSpace()) c.place = Place::AttributeName;
        break;
    case InName:
        c.place = Place::AttributeName;
        c.prefix = tag.mid(nameStart).toString();
        break;
    case InQuoted:
        c.place = Place::AttributeValue;
        c.attribute = attribute;
        c.prefix = tag.mid(valueStart).toString();
        break;
    // Unquoted values get no completions, and neither does the spot right after the "=".
    case AfterEquals:
    case InBare:
        break;
    }
    return c;
}

// Digits and signs do not count against upper case, so "H1" passes, but at least one letter is
// needed: an empty string is not upper case.
bool isUpperCase(const QString& s) {
    bool anyLetter = false;
    for (QChar ch : s) {
        if (ch.isLower()) return false;
        anyLetter = anyLetter || ch.isLetter();
    }
    return anyLetter;
}

// An empty prefix matches every name. The prefix ignores case but leaveOut is compared exactly,
// which is why the attributes present are collected in lower case.
QStringList startingWith(const QStringList& names, const QString& prefix, const QStringList& leaveOut = {}) {
    QStringList out;
    for (const QString& n : names)
        if (n.startsWith(prefix, Qt::CaseInsensitive) && !leaveOut.contains(n)) out << n;
    return out;
}

QStringList toUpper(QStringList names) {
    for (QString& n : names)
        n = n.toUpper();
    return names;
}

} // namespace

Context contextAt(QStringView before) {
    const Scan s = scan(before);
    Context c;
    switch (s.state) {
    case ScanState::Text:
        break;
    case ScanState::Comment:
        c.place = Place::Comment;
        break;
    case ScanState::RawText:
        c.place = Place::RawText;
        c.element = s.rawElement;
        break;
    case ScanState::Tag:
        c = contextInTag(before.mid(s.tagStart));
        break;
    }
    return c;
}

bool isXhtmlDocument(QStringView head) {
    const QStringView start = head.trimmed();
    if (start.startsWith(QLatin1String("<?xml"), Qt::CaseInsensitive)) return true;
    const qsizetype doctype = head.indexOf(QLatin1String("<!doctype"), 0, Qt::CaseInsensitive);
    if (doctype >= 0) {
        const qsizetype end = head.indexOf(QLatin1Char('>'), doctype);
        // A declaration without its ">" is read to the end of head.
        const QStringView decl = head.mid(doctype, end < 0 ? -1 : end - doctype);
        if (decl.contains(QLatin1String("xhtml"), Qt::CaseInsensitive)) return true;
    }
    return head.contains(QLatin1String(XhtmlNamespace), Qt::CaseInsensitive);
}

QStringList completions(const Context& context, bool xhtml) {
    switch (context.place) {
    case Place::ElementName: {
        const QStringList names = startingWith(HtmlVocabulary::elementNames(), context.prefix);
        return !xhtml && isUpperCase(context.prefix) ? toUpper(names) : names;
    }
    case Place::AttributeName: {
        const QStringList names = startingWith(HtmlVocabulary::attributeNames(context.element),
                                               context.prefix, context.presentAttributes);
        // The typed prefix decides the case; only while it is empty does the element's name
        // decide. After "<DIV " the names come in upper case, after "<DIV cl" in lower case.
        return !xhtml && (isUpperCase(context.prefix) ||
                          (context.prefix.isEmpty() && isUpperCase(context.element)))
                   ? toUpper(names)
                   : names;
    }
    case Place::AttributeValue:
        // Values keep the vocabulary's spelling, whatever the case of the prefix.
        return startingWith(HtmlVocabulary::attributeValues(context.element, context.attribute),
                            context.prefix);
    case Place::Text:
    case Place::ClosingName:
    case Place::Comment:
    case Place::RawText:
        break;
    }
    return {};
}

Insertion insertionFor(const Context& context, const QString& chosen, bool xhtml) {
    switch (context.place) {
    case Place::ElementName:
        // Three back from the end of "br />" is right behind "br", where attributes can still be
        // typed.
        if (xhtml && HtmlVocabulary::isVoidElement(chosen)) return {chosen + QLatin1String(" />"), 3};
        return {chosen, 0};
    case Place::AttributeName:
        return {chosen + QLatin1String("=\"\""), 1};
    case Place::ClosingName:
        return {chosen + QLatin1Char('>'), 0};
    default:
        return {chosen, 0};
    }
}

QString closingTagFor(QStringView before, QStringView after) {
    if (!before.endsWith(QLatin1Char('>'))) return {};
    const Scan s = scan(before);
    // RawText is let through on purpose: right after "<script>" the scan is already in that state,
    // and the tag still needs its closing tag. A later ">" inside the script fails the position
    // test below.
    if (s.state == ScanState::Tag || s.state == ScanState::Comment) return {};
    const LastTag& t = s.last;
    if (t.end != before.size() - 1 || t.closing || t.emptyElement) return {};
    if (HtmlVocabulary::isVoidElement(t.name)) return {};
    // Names with a hyphen are accepted though the vocabulary lacks them, as custom elements are
    // named that way.
    if (!HtmlVocabulary::isKnownElement(t.name) && !t.name.contains(QLatin1Char('-'))) return {};
    const QString closing = QLatin1String("</") + t.name;
    const QStringView following = after.trimmed();
    if (following.startsWith(closing, Qt::CaseInsensitive)) {
        const QStringView behind = following.mid(closing.size());
        // The character behind must end the name: for a typed "<b>", a following "</body>" begins
        // with "</b" but does not count as its closing tag.
        if (behind.isEmpty() || behind[0] == QLatin1Char('>') || behind[0].isSpace()) return {};
    }
    return closing + QLatin1Char('>');
}

QString innermostOpenElement(QStringView before) {
    const Scan s = scan(before);
    switch (s.state) {
    case ScanState::Text:
        return s.open.isEmpty() ? QString() : s.open.back();
    case ScanState::RawText:
        return s.rawElement;
    case ScanState::Comment:
    case ScanState::Tag:
        break;
    }
    return {};
}

} // namespace TagTyping
