/*
 * Stores each command's handler in the slot its id numbers, refusing a second claim, and keeps the
 * window setups in order of arrival.
 */
#include "shell/ui/CommandRegistry.h"

#include <stdexcept>
#include <string>

void CommandRegistry::registerCommand(CommandId id, CommandHandler handler, int argument) {
    std::optional<Command>& slot = m_commands[static_cast<std::size_t>(id)];
    if (slot) throw std::logic_error(std::string("the command ") + commandName(id) + " is registered twice");
    slot.emplace(Command{handler, argument});
}

void CommandRegistry::registerWindowSetup(WindowSetup setup) {
    m_setups.push_back(setup);
}

const CommandRegistry::Command* CommandRegistry::command(CommandId id) const {
    const std::optional<Command>& slot = m_commands[static_cast<std::size_t>(id)];
    // The pointer leads into the registry's own array, so it lives no longer than the registry.
    return slot ? &*slot : nullptr;
}
