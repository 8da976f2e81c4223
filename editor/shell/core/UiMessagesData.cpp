// The numbered messages of the user interface. The English texts are written here; the other
// languages come from the translation files (translations/tagwright_<language>.ts), where every
// entry carries its number as its comment, since one English text may stand for two German
// ones. Unused numbers hold empty texts in every language.
#include "Translations.h"
#include "shell/core/UiMessages.h"

#include <QtGlobal>

#include <map>
#include <mutex>

namespace {

// One row of the message table. The member order matters, because QT_TRANSLATE_NOOP3 expands to a
// braced pair of text and comment without the context, which fills text and then number. Swapping
// the two members would still compile, as both are const char*, but every used row would then show
// its number and be looked up the wrong way round.
struct Message {
    // The English text, which also serves as the lookup key for the other languages. When a text
    // is reworded here, the entry in the translation files has to be reworded with it. An unused
    // row holds "" and not a null pointer, because messagesIn() reads the first character without
    // testing the pointer.
    const char* text;
    // The row's number as text, used to tell equal English texts apart: "Find" stands in rows 85
    // and 203, and only "85" and "203" let a translation word them differently. It is null in
    // unused rows, which are never looked up.
    const char* number;
};

// The position in this table is the message number that callers pass to uiMessage(), while the
// quoted number is what the translation lookup sees, so the two must agree in every used row.
// uiMessage(18) takes the nineteenth row, whose number is "18". Removing a row would shift all
// later messages by one, so a message that is no longer wanted becomes an {"", nullptr} row
// instead. Leading and trailing spaces, as in " deleted." or "Bookmark ", belong to the text,
// since such pieces can be joined to others, and also to the lookup key.
constexpr Message kMessages[] = {
    QT_TRANSLATE_NOOP3("UiMessages", "Untitled", "0"),
    {"", nullptr}, // 1
    QT_TRANSLATE_NOOP3("UiMessages", "Row %3d   Col: %3d", "2"),
    {"", nullptr}, // 3
    {"", nullptr}, // 4
    {"", nullptr}, // 5
    {"", nullptr}, // 6
    {"", nullptr}, // 7
    {"", nullptr}, // 8
    {"", nullptr}, // 9
    {"", nullptr}, // 10
    {"", nullptr}, // 11
    QT_TRANSLATE_NOOP3("UiMessages", " closing Tag(s) missing.", "12"),
    QT_TRANSLATE_NOOP3("UiMessages", "For", "13"),
    QT_TRANSLATE_NOOP3("UiMessages", "missing", "14"),
    {"", nullptr}, // 15
    QT_TRANSLATE_NOOP3("UiMessages", " redundant", "16"),
    QT_TRANSLATE_NOOP3("UiMessages", " deleted.", "17"),
    QT_TRANSLATE_NOOP3("UiMessages", "Search string not found.", "18"),
    QT_TRANSLATE_NOOP3("UiMessages", "Set the cursor into a table structure to select a table element.", "19"),
    QT_TRANSLATE_NOOP3("UiMessages", "No file/page loaded!", "20"),
    QT_TRANSLATE_NOOP3("UiMessages", "Save changes to:", "21"),
    QT_TRANSLATE_NOOP3("UiMessages", "Cannot open file:", "22"),
    QT_TRANSLATE_NOOP3("UiMessages", "Creating backup file failed!", "23"),
    QT_TRANSLATE_NOOP3("UiMessages", "Cannot save file:", "24"),
    QT_TRANSLATE_NOOP3("UiMessages", "OK to overwrite", "25"),
    {"", nullptr}, // 26
    {"", nullptr}, // 27
    {"", nullptr}, // 28
    QT_TRANSLATE_NOOP3("UiMessages", "Delete?", "29"),
    QT_TRANSLATE_NOOP3("UiMessages", "Enter line number:", "30"),
    QT_TRANSLATE_NOOP3("UiMessages", "Invalid input!", "31"),
    QT_TRANSLATE_NOOP3("UiMessages", "Code check finished.", "32"),
    {"", nullptr}, // 33
    QT_TRANSLATE_NOOP3("UiMessages", " x hyphenation deleted.", "34"),
    {"", nullptr}, // 35
    {"", nullptr}, // 36
    {"", nullptr}, // 37
    QT_TRANSLATE_NOOP3("UiMessages", "To get the HTML code of a character select it first!", "38"),
    {"", nullptr}, // 39
    QT_TRANSLATE_NOOP3("UiMessages", "Select at least two TDs to merge them!", "40"),
    QT_TRANSLATE_NOOP3("UiMessages", "Merging across several tables not supported!", "41"),
    QT_TRANSLATE_NOOP3("UiMessages", "Merging failed. check your selection.", "42"),
    {"", nullptr}, // 43
    {"", nullptr}, // 44
    {"", nullptr}, // 45
    {"", nullptr}, // 46
    {"", nullptr}, // 47
    {"", nullptr}, // 48
    {"", nullptr}, // 49
    QT_TRANSLATE_NOOP3("UiMessages", "No TD selected!", "50"),
    {"", nullptr}, // 51
    {"", nullptr}, // 52
    {"", nullptr}, // 53
    {"", nullptr}, // 54
    {"", nullptr}, // 55
    QT_TRANSLATE_NOOP3("UiMessages", "New document", "56"),
    QT_TRANSLATE_NOOP3("UiMessages", "Open file", "57"),
    QT_TRANSLATE_NOOP3("UiMessages", "Save file", "58"),
    QT_TRANSLATE_NOOP3("UiMessages", "Print", "59"),
    {"", nullptr}, // 60
    {"", nullptr}, // 61
    {"", nullptr}, // 62
    {"", nullptr}, // 63
    QT_TRANSLATE_NOOP3("UiMessages", "WordWrap on/off", "64"),
    QT_TRANSLATE_NOOP3("UiMessages", "Bold", "65"),
    QT_TRANSLATE_NOOP3("UiMessages", "Italic", "66"),
    QT_TRANSLATE_NOOP3("UiMessages", "Underline", "67"),
    QT_TRANSLATE_NOOP3("UiMessages", "Strike through", "68"),
    QT_TRANSLATE_NOOP3("UiMessages", "Unordered list", "69"),
    QT_TRANSLATE_NOOP3("UiMessages", "Ordered list", "70"),
    QT_TRANSLATE_NOOP3("UiMessages", "Align left", "71"),
    QT_TRANSLATE_NOOP3("UiMessages", "Align center", "72"),
    QT_TRANSLATE_NOOP3("UiMessages", "Align justify", "73"),
    QT_TRANSLATE_NOOP3("UiMessages", "Align right", "74"),
    QT_TRANSLATE_NOOP3("UiMessages", "Indent", "75"),
    {"", nullptr}, // 76
    {"", nullptr}, // 77
    {"", nullptr}, // 78
    {"", nullptr}, // 79
    {"", nullptr}, // 80
    {"", nullptr}, // 81
    {"", nullptr}, // 82
    {"", nullptr}, // 83
    {"", nullptr}, // 84
    QT_TRANSLATE_NOOP3("UiMessages", "Find", "85"),
    QT_TRANSLATE_NOOP3("UiMessages", "Open file in browser", "86"),
    {"", nullptr}, // 87
    {"", nullptr}, // 88
    QT_TRANSLATE_NOOP3("UiMessages", "Insert line feed <BR>", "89"),
    QT_TRANSLATE_NOOP3("UiMessages", "Define style", "90"),
    QT_TRANSLATE_NOOP3("UiMessages", "Superscriptt", "91"),
    QT_TRANSLATE_NOOP3("UiMessages", "Subscript", "92"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert horizontal line", "93"),
    QT_TRANSLATE_NOOP3("UiMessages", "Define HTML color code", "94"),
    QT_TRANSLATE_NOOP3("UiMessages", "Remove all font formatting", "95"),
    QT_TRANSLATE_NOOP3("UiMessages", "Create link", "96"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert image", "97"),
    QT_TRANSLATE_NOOP3("UiMessages", "Select font attributes", "98"),
    QT_TRANSLATE_NOOP3("UiMessages", "Select cell  TD", "99"),
    QT_TRANSLATE_NOOP3("UiMessages", "Select table row", "100"),
    QT_TRANSLATE_NOOP3("UiMessages", "Select tabel (and copy)", "101"),
    QT_TRANSLATE_NOOP3("UiMessages", "Select form", "102"),
    QT_TRANSLATE_NOOP3("UiMessages", "Create new table/Insert copied table", "103"),
    QT_TRANSLATE_NOOP3("UiMessages", "Delete/cut  table", "104"),
    QT_TRANSLATE_NOOP3("UiMessages", "Add table row", "105"),
    QT_TRANSLATE_NOOP3("UiMessages", "Remove tabele row", "106"),
    QT_TRANSLATE_NOOP3("UiMessages", "Add cell TD", "107"),
    QT_TRANSLATE_NOOP3("UiMessages", "Remove cell TD", "108"),
    QT_TRANSLATE_NOOP3("UiMessages", "Select two cells TD in a row to merge them", "109"),
    QT_TRANSLATE_NOOP3("UiMessages", "Select a cell TD to split horizontal (two cells)", "110"),
    {"", nullptr}, // 111
    {"", nullptr}, // 112
    QT_TRANSLATE_NOOP3("UiMessages", "Insert form", "113"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert input", "114"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert input password", "115"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert file upload", "116"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert hidden input", "117"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert textarea", "118"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert selectbox", "119"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert drop down list", "120"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert button", "121"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert radiobutton", "122"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert checkbox", "123"),
    {"", nullptr}, // 124
    {"", nullptr}, // 125
    {"", nullptr}, // 126
    {"", nullptr}, // 127
    {"", nullptr}, // 128
    QT_TRANSLATE_NOOP3("UiMessages", "File", "129"),
    QT_TRANSLATE_NOOP3("UiMessages", "Edit", "130"),
    QT_TRANSLATE_NOOP3("UiMessages", "Help", "131"),
    QT_TRANSLATE_NOOP3("UiMessages", "New", "132"),
    QT_TRANSLATE_NOOP3("UiMessages", "Open", "133"),
    QT_TRANSLATE_NOOP3("UiMessages", "Save", "134"),
    QT_TRANSLATE_NOOP3("UiMessages", "Save as...", "135"),
    QT_TRANSLATE_NOOP3("UiMessages", "Save as Ascii file", "136"),
    QT_TRANSLATE_NOOP3("UiMessages", "Save UTF-8 encoded", "137"),
    QT_TRANSLATE_NOOP3("UiMessages", "Move backup files", "138"),
    {"", nullptr}, // 139
    QT_TRANSLATE_NOOP3("UiMessages", "Print", "140"),
    QT_TRANSLATE_NOOP3("UiMessages", "Quit", "141"),
    QT_TRANSLATE_NOOP3("UiMessages", "Undo                        CTRL+Z", "142"),
    QT_TRANSLATE_NOOP3("UiMessages", "Select all                  CTRL+A", "143"),
    QT_TRANSLATE_NOOP3("UiMessages", "Cut                           CTRL+X", "144"),
    QT_TRANSLATE_NOOP3("UiMessages", "Copy                        CTRL+C", "145"),
    QT_TRANSLATE_NOOP3("UiMessages", "Paste                       CTRL+V", "146"),
    QT_TRANSLATE_NOOP3("UiMessages", "Find...", "147"),
    QT_TRANSLATE_NOOP3("UiMessages", "Find next", "148"),
    QT_TRANSLATE_NOOP3("UiMessages", "Replace...", "149"),
    QT_TRANSLATE_NOOP3("UiMessages", "Multi Search/Replace...", "150"),
    QT_TRANSLATE_NOOP3("UiMessages", "Goto line...", "151"),
    QT_TRANSLATE_NOOP3("UiMessages", "Remove LF", "152"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert LF", "153"),
    QT_TRANSLATE_NOOP3("UiMessages", "Remove hyphenation", "154"),
    QT_TRANSLATE_NOOP3("UiMessages", "Upper- to lowercase", "155"),
    QT_TRANSLATE_NOOP3("UiMessages", "Lower- to uppercase", "156"),
    QT_TRANSLATE_NOOP3("UiMessages", "Create new table", "157"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert TR", "158"),
    QT_TRANSLATE_NOOP3("UiMessages", "Insert TD", "159"),
    QT_TRANSLATE_NOOP3("UiMessages", "Merge cells", "160"),
    QT_TRANSLATE_NOOP3("UiMessages", "Split cells", "161"),
    {"", nullptr}, // 162
    {"", nullptr}, // 163
    QT_TRANSLATE_NOOP3("UiMessages", "Remove font formatting", "164"),
    QT_TRANSLATE_NOOP3("UiMessages", "Replace special chars", "165"),
    QT_TRANSLATE_NOOP3("UiMessages", "Create char code", "166"),
    QT_TRANSLATE_NOOP3("UiMessages", "Check HTML", "167"),
    QT_TRANSLATE_NOOP3("UiMessages", "Create Javascript string variable", "168"),
    {"", nullptr}, // 169
    {"", nullptr}, // 170
    {"", nullptr}, // 171
    {"", nullptr}, // 172
    {"", nullptr}, // 173
    {"", nullptr}, // 174
    {"", nullptr}, // 175
    {"", nullptr}, // 176
    {"", nullptr}, // 177
    {"", nullptr}, // 178
    QT_TRANSLATE_NOOP3("UiMessages", "Language", "179"),
    QT_TRANSLATE_NOOP3("UiMessages", "English", "180"),
    QT_TRANSLATE_NOOP3("UiMessages", "German", "181"),
    QT_TRANSLATE_NOOP3("UiMessages", "Settings", "182"),
    QT_TRANSLATE_NOOP3("UiMessages", "Updates", "183"),
    QT_TRANSLATE_NOOP3("UiMessages", "FTP", "184"),
    QT_TRANSLATE_NOOP3("UiMessages", "Basic editor", "185"),
    QT_TRANSLATE_NOOP3("UiMessages", "Open my website", "186"),
    QT_TRANSLATE_NOOP3("UiMessages", "Content", "187"),
    QT_TRANSLATE_NOOP3("UiMessages", "About...", "188"),
    {"", nullptr}, // 189
    {"", nullptr}, // 190
    {"", nullptr}, // 191
    {"", nullptr}, // 192
    {"", nullptr}, // 193
    {"", nullptr}, // 194
    {"", nullptr}, // 195
    {"", nullptr}, // 196
    {"", nullptr}, // 197
    {"", nullptr}, // 198
    QT_TRANSLATE_NOOP3("UiMessages", "Undo", "199"),
    QT_TRANSLATE_NOOP3("UiMessages", "Copy", "200"),
    QT_TRANSLATE_NOOP3("UiMessages", "Cut", "201"),
    QT_TRANSLATE_NOOP3("UiMessages", "Paste", "202"),
    QT_TRANSLATE_NOOP3("UiMessages", "Find", "203"),
    QT_TRANSLATE_NOOP3("UiMessages", "Find next", "204"),
    QT_TRANSLATE_NOOP3("UiMessages", "Replace", "205"),
    {"", nullptr}, // 206
    QT_TRANSLATE_NOOP3("UiMessages", "Comment", "207"),
    QT_TRANSLATE_NOOP3("UiMessages", "Special character", "208"),
    QT_TRANSLATE_NOOP3("UiMessages", "Redundant code removed", "209"),
    QT_TRANSLATE_NOOP3("UiMessages", "Set Bookmark...", "210"),
    QT_TRANSLATE_NOOP3("UiMessages", "Goto Bookmark...", "211"),
    QT_TRANSLATE_NOOP3("UiMessages", "Delete Bookmarks", "212"),
    QT_TRANSLATE_NOOP3("UiMessages", "Bookmark ", "213"),
    QT_TRANSLATE_NOOP3("UiMessages", "Clear last files...", "214"),
    QT_TRANSLATE_NOOP3("UiMessages", "No FTP connection specified!", "215"),
    QT_TRANSLATE_NOOP3("UiMessages", "Available for HTM files only", "216"),
    QT_TRANSLATE_NOOP3("UiMessages", "Reload file", "217"),
    QT_TRANSLATE_NOOP3("UiMessages", "Edit file in browser", "218"),
    {"", nullptr}, // 219
    QT_TRANSLATE_NOOP3("UiMessages", "Check page in browser", "220"),
    QT_TRANSLATE_NOOP3("UiMessages", "Edit content in browser view", "221"),
};
// Stops the build when rows and UiMessageCount drift apart. To add message 222, append its row at
// the end and raise the constant to 223. Only the count is compared: two rows that changed places,
// or a quoted number that differs from its position, would pass unnoticed.
static_assert(std::size(kMessages) == UiMessageCount);

// Builds the whole list for one language by walking the table in order, so that entry n of the
// result is row n of the table. Unused rows are appended too, as null strings; leaving them out
// would close the gaps and move every later number. It looks up every used text, which is why
// uiMessagesIn() runs it once per language code and keeps the result.
QStringList messagesIn(int language) {
    QStringList list;
    list.reserve(UiMessageCount);
    // The test looks at the first character, so an unused row never reaches translated(). That
    // keeps its null number out of the call and also avoids asking for the translation of an empty
    // source text, for which Qt's translation files hold their header entry.
    for (const Message& m : kMessages)
        list.append(*m.text ? translated(language, "UiMessages", m.text, m.number) : QString());
    return list;
}

} // namespace

// Returns a reference into a store that lasts until the program ends. A request goes first to the
// calling thread's remembered list, then to the shared map under the lock, and only then is a list
// built. The reference stays good because a std::map does not move its elements when others are
// inserted, and nothing here erases or changes an entry. A container that relocates its elements,
// such as a vector or QHash, would break both the callers' references and the pointers remembered
// by each thread.
const QStringList& uiMessagesIn(int language) {
    // Most lookups ask for the language the thread asked for last, and take no lock.
    thread_local int lastLanguage = 0;
    // Null until this thread has made its first request. The pointer has to be tested along with
    // the number, because lastLanguage starts at 0, which is a real language: a first request for
    // language 0 would otherwise match and dereference null.
    thread_local const QStringList* lastList = nullptr;
    if (lastList && language == lastLanguage) return *lastList;
    // Windows in two languages may be open at once, and background runs word their reasons too.
    static std::mutex guard;
    // Shared by all threads and touched only while guard is held. The key is the language code
    // rather than the number, so numbers that give the same code share one list, built with
    // whichever number came first.
    static std::map<QString, QStringList> lists;
    const QString code = languageCode(language);
    // Held until the return, thus also while a list is being built: a second thread asking for the
    // same new language waits and then finds it ready, instead of building it again. The mutex is
    // not recursive, so nothing called from messagesIn() may come back to uiMessagesIn().
    const std::lock_guard<std::mutex> lock(guard);
    auto found = lists.find(code);
    // The search comes first because the arguments of emplace() are evaluated even when the key
    // exists, which would translate the whole table for nothing. emplace() returns an iterator and
    // a flag; the iterator points to the new entry.
    if (found == lists.end()) found = lists.emplace(code, messagesIn(language)).first;
    // Number and pointer are set together, as the shortcut above trusts the pair. A thread that
    // alternates between two languages misses the shortcut each time and takes the lock, but still
    // finds both lists built.
    lastLanguage = language;
    lastList = &found->second;
    return *lastList;
}
