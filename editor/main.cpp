#include "app/EditorCommands.h"
#include "cli/CommandLine.h"
#include "shell/ui/KeyringPasswordStore.h"
#include "shell/ui/MainWindow.h"

#include <QApplication>
#include <QIcon>

#include <vector>

int main(int argc, char** argv) {
    // --help, --version and the sub-commands never need a display. They run in a program of
    // their own that loads none of the window's libraries; only where it is missing, here.
    if (wantsCommandLine(argc, argv)) execCommandLineProgram(argv);
    if (const std::optional<int> status = runCommandLine(argc, argv)) return *status;

    WindowArguments arguments = splitWindowArguments(argc, argv);
    std::vector<char*> qtArgv;
    for (QByteArray& a : arguments.qtArguments)
        qtArgv.push_back(a.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArgv.size()) - 1;

    QApplication app(qtArgc, qtArgv.data());
    // The application's name only: a display name would be appended to every window title
    // ("Tagwright Pro — Tagwright", "DocType — Tagwright").
    app.setApplicationName(QStringLiteral("Tagwright"));
    // The desktop entry the window belongs to: its icon and name in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tagwright.Tagwright"));

    installKeyringPasswordStore();

    MainWindow::Options options;
    options.arguments = arguments.files;
    options.refusedArguments = arguments.refused;
    options.commands = &editorCommands();
    MainWindow w(options);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    w.show();
    return app.exec();
}
