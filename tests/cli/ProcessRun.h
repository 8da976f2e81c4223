#pragma once
// Runs a program as a whole process with arguments given byte for byte (names that are not
// valid UTF-8 included), a chosen environment and, when asked, a limit on the size of the files
// it may write, so that a write fails as on a full disk whoever runs the tests.

#include <QByteArray>
#include <QList>

struct ProcessResult {
    int status = -1; // exit status; 128 + signal when killed
    QByteArray out;
    QByteArray err;
};

ProcessResult runProcess(const QList<QByteArray>& argv, const QByteArray& workingFolder,
                         const QList<QByteArray>& environment, long fileSizeLimit = 0);

// The same with stderr on a terminal (a pseudo-terminal the caller reads), stdout a pipe.
ProcessResult runWithTerminalStderr(const QList<QByteArray>& argv, const QByteArray& workingFolder,
                                    const QList<QByteArray>& environment);
