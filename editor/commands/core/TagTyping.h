#pragma once
// What the editor offers and adds while markup is typed: the place of the caret (element
// name, attribute name, attribute value, comment, script or style), the names that fit there,
// the closing tag that an opening tag gets, and the innermost element still open.
//
// Every routine reads only the text just before the caret (and, for the closing tag, just
// after it): the window hands over a bounded stretch, so that a large page types as fast as a
// small one. A comment or script that opens before that stretch is not seen.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace TagTyping {

// How much text before the caret the window hands to these routines.
constexpr int ContextWindow = 256 * 1024;

enum class Place {
    Text,           // between tags, or nowhere anything is offered
    ElementName,    // "<di"
    ClosingName,    // "</di"
    AttributeName,  // "<div cl"
    AttributeValue, // "<div dir=\"l"
    Comment,        // inside <!-- -->
    RawText,        // inside script or style
};

struct Context {
    Place place = Place::Text;
    QString element;               // the element of the tag, or the script/style the caret is in
    QString attribute;             // for AttributeValue
    QString prefix;                // what is typed of the name or value so far
    QStringList presentAttributes; // those the tag already carries, lower case
};

Context contextAt(QStringView before);

// A page is XHTML when its document type says so, it starts with an XML declaration or its
// root carries the XHTML namespace. `head` is the page's beginning.
bool isXhtmlDocument(QStringView head);

// The entries offered at that place, starting with the typed prefix (in any case). XHTML gets
// lower case; an HTML page gets upper case where the author writes the element upper case.
QStringList completions(const Context& context, bool xhtml);

// What replaces the typed prefix when an entry is chosen, and how far before the end of it the
// caret stays (inside the quotes of a new attribute, before the " />" of an XHTML void element).
struct Insertion {
    QString text;
    int caretBack = 0;
};
Insertion insertionFor(const Context& context, const QString& chosen, bool xhtml);

// The closing tag for the opening tag whose ">" ends `before`, or an empty string: none for a
// void element, an empty-element tag, a closing tag, an unknown name, inside a comment, script
// or style, and none when `after` already starts with that closing tag.
QString closingTagFor(QStringView before, QStringView after);

// The innermost element open at the end of `before` (the text before a typed "</"); inside a
// script or style that element itself, inside a comment or a tag nothing.
QString innermostOpenElement(QStringView before);

} // namespace TagTyping
