#pragma once
// The site tools of the main window: find in files, the sitemap generator, the FTP program,
// the site folder and the site dock.

class CommandRegistry;

void registerSiteToolsCommands(CommandRegistry& registry);
