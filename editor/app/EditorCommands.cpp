#include "app/EditorCommands.h"

#include "checks/ui/CheckWiringUi.h"
#include "commands/ui/CommandsWiringUi.h"
#include "dialogs/ui/DialogsWiringUi.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/ShellWiringUi.h"
#include "sitetools/ui/SiteToolsWiringUi.h"
#include "tables/ui/TablesWiringUi.h"

void registerEditorCommands(CommandRegistry& registry) {
    // The shell first: its start-up sets the window's hooks that the others add to. The
    // dialogs before the tables, whose division dialog opens the style builder.
    registerShellCommands(registry);
    registerTextCommands(registry);
    registerDialogsCommands(registry);
    registerTablesCommands(registry);
    registerSiteToolsCommands(registry);
    registerChecksCommands(registry);
}

const CommandRegistry& editorCommands() {
    static const CommandRegistry registry = [] {
        CommandRegistry r;
        registerEditorCommands(r);
        return r;
    }();
    return registry;
}
