#pragma once
// Markup routines shared by the HTML check, the list and table commands and the whole-text
// rewrites: the first tag of a text, the document type declaration, script and style blocks
// set aside behind placeholders, and colour values written as HTML codes.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// From the first '<' through the first '>', both included; from the start when there is no
// '<'; empty when there is no '>' or the first '>' stands before the first '<'.
QString extractTag(QStringView text);

// The "<!DOCTYPE ...>" declaration of text (found ignoring case), or empty. The search is
// guarded by the length of the whole document, as every case-insensitive lookup is.
QString doctypeDeclaration(qsizetype documentLength, const QString& text);

enum class BlockKind { Script, Style };

// The blocks one protectBlocks call cut out, and the mark its placeholders carry: a character
// that does not occur in the text the blocks were cut from, so no text of the page can read as
// a placeholder, whatever the rewrites in between make of it.
struct ProtectedBlocks {
    QStringList blocks;
    QString mark;
    // The placeholder of entry n, "<!--", the mark, the word ("script", "style"), n and "-->".
    QString placeholder(BlockKind kind, qsizetype n) const;
};

// Cuts every "<script" ... "</script>" (or "<style" ... "</style>") block out of text into
// blocks and leaves their numbered placeholders in their places. An opening without a closing
// ends the pass with an empty last entry and the rest of the text as it was.
QString protectBlocks(const QString& text, BlockKind kind, ProtectedBlocks& blocks);

// Where the blocks that protectBlocks cuts out stand in text, as [from, to) ranges left to
// right: the script blocks, and the style blocks as the style pass finds them in the text with
// its script blocks set aside (a style block may hold script blocks, a script block holds no
// style block). Found in the text itself, with nothing cut out or copied.
struct BlockRange {
    qsizetype from;
    qsizetype to;
};
struct BlockRanges {
    std::vector<BlockRange> scripts;
    std::vector<BlockRange> styles;
};
BlockRanges findBlocks(QStringView text);

// Puts the blocks back in place of the placeholders that protectBlocks left (the word found
// ignoring case); text that only looks like a placeholder stays. With newLineBefore each block
// is preceded by CR LF.
QString restoreBlocks(const QString& text, BlockKind kind, const ProtectedBlocks& blocks,
                      bool newLineBefore = false);
// restoreBlocks within text itself, for pages so large that a second whole copy counts.
void restoreBlocksInPlace(QString& text, BlockKind kind, const ProtectedBlocks& blocks);

// "#RRGGBB" in upper-case hexadecimal for a colour value with red in the low byte.
QString colorToHtml(int colourValue);
