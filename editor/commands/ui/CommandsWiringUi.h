#pragma once
// The commands on the text of the page in the main window: formatting, wrapping, transforms,
// search, bookmarks, document types, special characters and the page's plain text, with the
// dialogs they use, made once per window.

class CommandRegistry;

void registerTextCommands(CommandRegistry& registry);
