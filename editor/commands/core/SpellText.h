#pragma once
// What of a page the spell check reads: the text between the tags, never the markup, attribute
// names or values, comments, script or style contents, entities or addresses, nor the computer
// text of code, kbd and samp elements; the words in that text; and the dictionary a page asks for.
//
// The page is handed over as UTF-8 bytes, as the editor control keeps it, and every position
// here is a byte offset into it. The window hands over a bounded stretch before the part to be
// read, so that a large page is read as fast as a small one; a comment, script or style that
// opens before that stretch is not seen.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace SpellText {

// How much of the page before the part to be read the window hands over.
constexpr qsizetype LookBack = 128 * 1024;
// How much of the page's beginning holds its root element and language.
constexpr qsizetype HeadLength = 64 * 1024;

enum class Kind {
    Text,
    Tag,         // start and end tags with their attribute names and values
    Comment,     // <!-- -->
    Declaration, // <!DOCTYPE>, <![CDATA[ ]]>, <? ?>
    Script,      // the contents of a script element
    Style,       // the contents of a style element
    Code,        // the contents of a code, kbd or samp element, tags and all
    Entity,      // &name; &#228; &#xE4;
};

struct Segment {
    qsizetype start = 0;
    qsizetype end = 0;
    Kind kind = Kind::Text;
};

// The page from `from` to `to` (-1: its end) cut into segments, read from the page's first
// byte: what comes before `from` only decides what `from` lies in.
QList<Segment> segments(QByteArrayView page, qsizetype from = 0, qsizetype to = -1);

// The Text segments of the above.
QList<Segment> textRanges(QByteArrayView page, qsizetype from = 0, qsizetype to = -1);

// A word in a piece of plain text, in UTF-16 code units of it.
struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The words of plain text worth a dictionary: runs of letters that may hold apostrophes and
// hyphens between letters. Left out: single letters, words with digits, words in capitals
// (abbreviations), and whole tokens that are addresses, file names or paths.
QList<Span> splitWords(QStringView text);

// The word as the dictionary is asked for it: typographic apostrophes become "'".
QString dictionaryForm(QStringView word);

// A word of the page: its bytes and its letters, with entities that stand for letters
// ("Gr&ouml;&szlig;e") read as those letters.
struct Word {
    qsizetype start = 0;
    qsizetype end = 0;
    QString text;
};

// The words of the page's text from `from` to `to`. A word cut by `from` or `to` is left out,
// so that a stretch handed over in the middle of a long line gives no halves of words.
QList<Word> pageWords(QByteArrayView page, qsizetype from = 0, qsizetype to = -1);

// The value of the lang (or xml:lang) attribute of the page's root element, or an empty string.
QString pageLanguage(QByteArrayView head);

// The dictionary names to try, best first, for a language tag ("de-AT" gives de_AT, de_DE):
// German and English only; any other tag, or none, gives the interface language's.
QStringList dictionaryNames(const QString& languageTag, bool uiGerman);

} // namespace SpellText
