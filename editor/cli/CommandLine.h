#pragma once
// The editor's command line: --help, --version and the sub-commands that run the editor's own
// checks and rewrites on files, without a window and without a display.

#include <QString>
#include <QStringList>
#include <optional>

// Runs the command line when it asks for something other than the window (--help, --version,
// a sub-command) and returns the exit status; no value when the window is wanted.
std::optional<int> runCommandLine(int argc, char** argv);

// True when the arguments ask for --help, --version or a sub-command rather than the window.
bool wantsCommandLine(int argc, char** argv);

// Hands the command line over to the program of its own (tagwright-cli), which loads none of
// the window's libraries: that program replaces this process, so this returns only when it
// could not be started.
void execCommandLineProgram(char** argv);

// What the window gets from the command line. Qt's own options (-style, -reverse, ...) are
// taken only before "--"; every other argument is a file for the editor.
struct WindowArguments {
    QList<QByteArray> qtArguments; // the program name first
    QStringList files;
    QStringList refused; // arguments that are not valid UTF-8, invalid bytes written as \xNN
};
WindowArguments splitWindowArguments(int argc, char** argv);

// A command-line argument as a file name: the bytes as UTF-8; no value when they are not
// valid UTF-8 (such a name could not be opened again under the name Qt would give it).
std::optional<QString> fileNameFromBytes(const QByteArray& bytes);

// The bytes as a reader can see them: invalid UTF-8 bytes written as \xNN.
QString printableName(const QByteArray& bytes);
