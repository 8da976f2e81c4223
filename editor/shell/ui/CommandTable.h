#pragma once
// Every menu entry, toolbar button and context-menu entry of the main window, as one table:
// where it stands, in which order, and what it reads. The window builds its menus, toolbars
// and context menu from it and re-captions them from it when the language changes. What a
// row runs, and with which argument, its subsystem registers under the row's id
// (CommandRegistry.h); the table names no subsystem.

#include "shell/core/ExternalPrograms.h"
#include "shell/ui/CommandIds.h"

#include <QList>
#include <QString>

// An entry that opens a menu of its own instead of running at once.
enum class CommandMenu {
    None,
    Bookmarks,     // one entry per bookmark 0..9, ticked while it is set; runs the handler with it
    BrowserChoice, // a menu button offering the browser choice beside its own command
};

// Captions and hints are written in English, marked for the translation tools (context
// "CommandTable"); an entry that a numbered message captions names the number instead.
struct CommandRow {
    CommandId id;           // its control name is commandName(id), unique in the table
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

    const char* name() const { return commandName(id); }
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
