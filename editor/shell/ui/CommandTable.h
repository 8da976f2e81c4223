#pragma once
// Every menu entry, toolbar button and context-menu entry of the main window, as one table.
// The window builds its menus, toolbars and context menu from it and re-captions them from
// it when the language changes. Each row carries the code it runs and the argument it runs
// it with; a row without its handler does not compile.

#include "shell/core/ExternalPrograms.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <type_traits>

class EditorBuffer;
class EditorDocument;
class EditorView;
class MainWindow;
class WindowPrompts;

// What a command works on: the document and the view of it that has the focus, both at once
// as the buffer the editing routines take, the window that owns them, the seam for every
// question to the user, and the row's argument (or, for an entry of the bookmark sub-menus,
// the bookmark's number).
struct CommandContext {
    MainWindow& window;
    EditorDocument& document;
    EditorView& view;
    EditorBuffer& buffer;
    WindowPrompts& prompts;
    int argument = 0;
};

// The code of a row. No default and no null: a row has to name what it runs.
class CommandHandler {
public:
    using Function = void (*)(const CommandContext&);
    template <class F, class = std::enable_if_t<std::is_convertible_v<F, Function>>>
    constexpr CommandHandler(F f) : m_run(f) {}
    CommandHandler(std::nullptr_t) = delete;
    void operator()(const CommandContext& c) const { m_run(c); }

private:
    Function m_run;
};
static_assert(!std::is_default_constructible_v<CommandHandler>, "a row must name its handler");

// An entry that opens a menu of its own instead of running at once.
enum class CommandMenu {
    None,
    Bookmarks,     // one entry per bookmark 0..9, ticked while it is set; runs the handler with it
    BrowserChoice, // a menu button offering the browser choice beside its own command
};

// Captions and hints are written in English, marked for the translation tools (context
// "CommandTable"); an entry that a numbered message captions names the number instead.
struct CommandRow {
    const char* name;       // control name, unique ("FileNewItem", "BoldButton")
    CommandHandler handler; // the code it runs
    int argument;           // what the handler is told (alignment 0..3, list kind, slot ...)
    const char* place;      // "File", "HTML/Forms...", "@Standard", "@Lower", "#Editor"
    const char* caption;    // English caption, or nullptr
    int captionMsg;         // message number of its caption, or -1
    const char* hint;       // English hint of a toolbar button, or nullptr
    int hintMsg;            // message number of its hint, or -1
    const char* shortcut;   // portable key text ("Ctrl+Alt+B"), or nullptr
    const char* icon;       // icon name under :/icons/, or nullptr
    unsigned flags;
    CommandMenu menu = CommandMenu::None;
    const char* entryName = nullptr; // Bookmarks: the entries are named this and their number
};

namespace CommandFlag {
constexpr unsigned Checkable = 1;    // carries a tick or stays pressed
constexpr unsigned Hidden = 2;       // not shown until something makes it visible
constexpr unsigned Separator = 4;    // a separator line before it
constexpr unsigned OwnCaption = 8;   // its owner writes its text (the recent-file slots)
constexpr unsigned NoUndoStep = 16;  // Undo itself: no edit transaction around it
} // namespace CommandFlag

// The entries of the browser choice menu: which browser the preview goes to.

struct BrowserChoiceRow {
    const char* name;
    const char* caption; // English, or the browser's name
    BrowserEntry entry;
    bool hidden; // shown only when that browser was found
    bool translatable = false;
};

const QList<CommandRow>& commandTable();
const QList<BrowserChoiceRow>& browserChoices();

// Caption and hint of a row in the current language.
QString commandCaption(const CommandRow& row);
QString commandHint(const CommandRow& row);
QString browserChoiceCaption(const BrowserChoiceRow& choice);
