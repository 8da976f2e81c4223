#pragma once
// The program's assembly, above every subsystem: each one registers its commands and what it
// makes once per window, in an order that lets later ones build on earlier ones.

class CommandRegistry;

// Registers every subsystem's commands into registry; throws when two claim one command.
void registerEditorCommands(CommandRegistry& registry);

// The registry of the program, made on first use; the main window reads it through
// MainWindow::Options::commands.
const CommandRegistry& editorCommands();
