#pragma once
// The HTML elements and attributes the editor knows while typing: those of the current HTML
// standard and of the older HTML 4 and XHTML 1.0 pages the dialogs still write, with the values
// of the attributes that take only a few.

#include <QString>
#include <QStringList>

namespace HtmlVocabulary {

// Every known element name, lower case, sorted.
QStringList elementNames();
bool isKnownElement(const QString& name);
// An element that never has content or an end tag (br, img, input, ...).
bool isVoidElement(const QString& name);
// Elements whose content is raw text (script, style): no markup inside them.
bool isRawTextElement(const QString& name);
// The attributes of an element, its own and the global ones, lower case, sorted; empty for an
// unknown element apart from the global ones.
QStringList attributeNames(const QString& element);
// The values an attribute of that element takes when they are few; empty otherwise.
QStringList attributeValues(const QString& element, const QString& attribute);

} // namespace HtmlVocabulary
