/*
 * Records program starts and URL openings, then reports success or failure by its flags.
 */
#include "support/RecordingLauncher.h"

bool RecordingLauncher::startDetached(const QString& program, const QStringList& arguments) {
    started.append({program, arguments});
    // Refusal wins over startForReal, yet the attempt stays recorded.
    if (refuse) return false;
    return startForReal ? ProcessLauncher().startDetached(program, arguments) : true;
}

bool RecordingLauncher::openUrl(const QUrl& url) {
    opened.append(url);
    return !refuse;
}
