#pragma once
// The shell's own commands of the main window: files, editing, the language, the settings,
// the browsers, the recent files and help.

class CommandRegistry;

// Registers them, and the start-up of what reaches outside the editor, which every other
// subsystem's hooks build on: the first registration of the program.
void registerShellCommands(CommandRegistry& registry);
