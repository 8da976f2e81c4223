#pragma once
// The typing aids' switches, kept in a file of their own (typing.ini in the data folder) so that
// the settings file of the window keeps its fixed lines. A switch never touched is not written.

#include <QString>

struct TypingSettings {
    bool tagCompletion = true; // offer element, attribute and value names
    bool autoClose = true;     // add the closing tag after ">" and complete "</"
    bool colorInPlace = true;  // CSS in style elements and attributes, script as in their highlighters
    bool folding = false;      // fold elements and CSS/script blocks
    bool spellCheck = false;   // underline misspelt words of the page's text

    static QString filePath(const QString& dataFolder);
    static TypingSettings load(const QString& dataFolder);
    // False when the file cannot be written.
    bool save(const QString& dataFolder) const;
};
