#pragma once
// Colours for CSS inside a page: where the CSS is (style elements, style attributes) and which
// colour each byte of it gets, in the style numbers of the editor's CSS highlighter. Works on
// the UTF-8 bytes the editor control holds, so that positions need no conversion; CSS syntax
// is all ASCII, and any other byte counts as part of a name or value.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace CssColoring {

// The numbers of the CSS highlighter's styles.
enum Style : char {
    Default = 0,
    Selector = 1,
    ClassSelector = 2,
    PseudoClass = 3,
    Operator = 5,
    Property = 6,
    Value = 8,
    Comment = 9,
    IdSelector = 10,
    Important = 11,
    AtRule = 12,
    DoubleQuoted = 13,
    SingleQuoted = 14,
    Attribute = 16,
};
constexpr int StyleCount = 17;

// One style byte for each byte of a style sheet (the content of a style element).
QByteArray styleSheetStyles(QByteArrayView css);
// One style byte for each byte of a declaration list (the value of a style attribute).
QByteArray declarationListStyles(QByteArrayView css);

struct Region {
    qsizetype start = 0;       // first byte of the CSS
    qsizetype end = 0;         // one past its last byte (the end of the text when it is not closed)
    bool declarations = false; // a style attribute's value rather than a style sheet
    qsizetype tagStart = 0;    // the "<" of the style element, or the first byte of the attribute name
};

// The CSS regions of a stretch of page text, in order. The caller checks with the markup
// colouring that a region is not inside a comment or script.
QList<Region> cssRegions(QByteArrayView html);

} // namespace CssColoring
