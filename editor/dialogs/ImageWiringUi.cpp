/*
 * Runs the image dialog for the current buffer and tells it where the document is stored, if it
 * has been saved.
 */
#include "dialogs/ImageWiringUi.h"

#include "dialogs/TFormImage.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/TMainForm.h"

#include <QFileInfo>

void wireImage(TMainForm& w) {
    auto* image = new TFormImage(&w);
    QObject::connect(image, &TFormImage::helpRequested, &w, [&w](int topic) {
        if (w.showHelp) w.showHelp(topic);
    });
    w.bindHandler(QStringLiteral("Image1Click"), [&w, image](const QString&) {
        // A new document carries the placeholder name until it is first saved.
        const QString name = w.FFileName.trimmed();
        // An empty name or "untitled" in any letter case counts as unsaved, and an empty path is
        // passed.
        const bool saved =
            !name.isEmpty() && name.compare(QLatin1String("untitled"), Qt::CaseInsensitive) != 0;
        Image1Click(w.buffer(), *image, saved ? QFileInfo(name).absoluteFilePath() : QString());
    });
}
