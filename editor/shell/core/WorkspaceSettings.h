#pragma once
// Settings of the workspace (open documents, site folder, watching files, ...), kept in
// workspace.ini in the data folder beside the window's fixed-line settings file. Each feature
// keeps its keys in a group of its own ("Session/", "Site/", "Files/") and writes only keys
// that were changed, so that features can be added without touching each other's keys.

#include <QDir>
#include <QString>

inline QString workspaceSettingsPath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("workspace.ini"));
}
