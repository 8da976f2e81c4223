#pragma once
// Every menu entry, toolbar button and context-menu entry of the main window, as one table.
// The window builds its menus, toolbars and context menu from it and re-captions them from
// it when the language changes; handlers are bound by handler name, and an entry whose
// handler is not bound stays disabled.

#include <QList>
#include <QString>

struct CommandRow {
    const char* name;      // control name, unique ("FileNewItem", "BoldButton")
    const char* handler;   // handler it runs; entries sharing one run the same code
    const char* place;     // "File", "HTML/Forms...", "@Standard", "@Lower", "#Editor", "#Browser"
    const char* caption;   // designed caption (German as the window is designed)
    int captionMsg;        // message number that re-captions it, or -1
    const char* hint;      // designed hint, or nullptr
    int hintMsg;           // message number of its hint, or -1
    const char* shortcut;  // portable key text ("Ctrl+Alt+B"), or nullptr
    const char* icon;      // icon name under :/icons/, or nullptr
    unsigned flags;
};

namespace CommandFlag {
constexpr unsigned Checkable = 1;    // carries a tick or stays pressed
constexpr unsigned Hidden = 2;       // not shown until something makes it visible
constexpr unsigned Separator = 4;    // a separator line before it
} // namespace CommandFlag

const QList<CommandRow>& commandTable();
const CommandRow* findCommand(const QString& name);

// Caption and hint of a row in the current language.
QString commandCaption(const CommandRow& row);
QString commandHint(const CommandRow& row);
