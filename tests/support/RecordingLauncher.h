#pragma once
// A launcher for tests: records every program start and every opened address. Installed
// while it lives. With startForReal it also starts the programs (for stand-in programs).

#include "shell/core/Launcher.h"

#include <QList>

class RecordingLauncher : public Launcher {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    RecordingLauncher() { setLauncher(this); }
    ~RecordingLauncher() override { setLauncher(nullptr); }

    QList<Start> started;
    QList<QUrl> opened;
    bool startForReal = false;
    // Answers every start and every address as failed, as on a machine without the program.
    bool refuse = false;

    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;
};
