#pragma once
// What each command of the main window runs, registered by the subsystem that owns it under
// the command's constant id. The shell's command table (CommandTable.h) says where an entry
// or button stands and what it reads; the registry says what it does. The program's assembly
// (app/) has every subsystem register its commands before the window is built, so the shell
// names none of them.

#include "shell/ui/CommandIds.h"

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

class EditorBuffer;
class EditorDocument;
class EditorView;
class MainWindow;
class WindowPrompts;

// What a command works on: the document and the view of it that has the focus, both at once
// as the buffer the editing routines take, the window that owns them, the seam for every
// question to the user, and the command's argument (or, for an entry of the bookmark
// sub-menus, the bookmark's number).
struct CommandContext {
    MainWindow& window;
    EditorDocument& document;
    EditorView& view;
    EditorBuffer& buffer;
    WindowPrompts& prompts;
    int argument = 0;
};

// The code of a command. No default and no null: a registration has to name what it runs.
class CommandHandler {
public:
    using Function = void (*)(const CommandContext&);
    // The function itself picks the right one of several of that name.
    constexpr CommandHandler(Function f) : m_run(f) {}
    template <class F, class = std::enable_if_t<std::is_convertible_v<F, Function>>>
    constexpr CommandHandler(F f) : m_run(f) {}
    CommandHandler(std::nullptr_t) = delete;
    void operator()(const CommandContext& c) const { m_run(c); }

private:
    Function m_run;
};
static_assert(!std::is_default_constructible_v<CommandHandler>, "a command must name its handler");

// A routine of the editing logic that needs the document in its view and nothing else.
template <void (*Routine)(EditorBuffer&)> void onBuffer(const CommandContext& c) {
    Routine(c.buffer);
}

class CommandRegistry {
public:
    struct Command {
        CommandHandler handler;
        int argument; // what the handler is told (alignment 0..3, list kind, slot ...)
    };
    // What a subsystem makes once per window (its dialogs, its hooks into the window's events),
    // run in the order of registration when the window is built.
    using WindowSetup = void (*)(MainWindow&);

    // Throws std::logic_error naming the command when it has a handler already: two
    // subsystems claiming one entry is a fault of the program, found at its start.
    void registerCommand(CommandId id, CommandHandler handler, int argument = 0);
    void registerWindowSetup(WindowSetup setup);

    // Null while nothing is registered for the id.
    const Command* command(CommandId id) const;
    const std::vector<WindowSetup>& windowSetups() const { return m_setups; }

private:
    std::array<std::optional<Command>, commandIdCount> m_commands;
    std::vector<WindowSetup> m_setups;
};
