#pragma once
// A main window for tests: its settings in a folder of the test's, the sibling program beside
// it so that no start screen waits, start-up run. Install ScriptedWindowPrompts before calling.

#include "app/EditorCommands.h"
#include "shell/ui/MainWindow.h"

#include <QDir>
#include <QFile>
#include <memory>

inline std::unique_ptr<MainWindow> makeTestWindow(const QString& folder, const QStringList& args = {}) {
    QDir().mkpath(folder + QStringLiteral("/prog"));
    QFile sibling(folder + QStringLiteral("/prog/pellory"));
    if (sibling.open(QIODevice::WriteOnly)) sibling.close();
    MainWindow::Options o;
    o.dataFolder = folder + QStringLiteral("/data");
    o.programFolder = folder + QStringLiteral("/prog");
    o.arguments = args;
    o.realPrompts = false;
    o.commands = &editorCommands();
    auto w = std::make_unique<MainWindow>(o);
    w->startUp();
    return w;
}
