#pragma once
// The style builder's markup: one class or id rule and the optional link rules, either as a
// complete style element or as bare declarations for a style attribute.

#include <QString>

class EditorBuffer;

// The texts of the style builder's controls, as typed.
struct CssFields {
    bool idSelector = false; // "ID" chosen instead of "Class"
    QString selector;        // the selector name
    QString position, top, left, width, margin;
    QString borderWidth, borderColor, borderStyle, padding;
    QString fontFamily, fontSize, fontWeight, fontStyle, color, textDecoration, textAlign;
    QString backgroundImage, backgroundRepeat, backgroundPosition, backgroundAttachment, backgroundColor;
    bool linkStyles = false;
    QString linkRule, visitedRule, focusRule, hoverRule, activeRule;
};

// The style text. With oneLine the frame, selector, braces and line breaks are left out.
// When the selector is normalised, *shownSelector receives it (the dialog shows it); it is
// left alone when a multi-line build has no name to normalise.
QString buildStyle(const CssFields& fields, bool oneLine, QString* shownSelector = nullptr);

// The Style command's insertion: the block goes on its own lines directly before the first
// "</head>" (any letter case); without one, in front of the selected text. Nothing happens for
// an all-blank style. Returns whether it inserted.
bool insertStyleBlock(EditorBuffer& buf, const QString& style);
