/*
 * Ties the image dialog to the main window: the window's ImagePart holds the dialog and passes on
 * its help requests, and the command runs that dialog on the current buffer and page.
 */
#include "dialogs/ui/ImageWiringUi.h"

#include "dialogs/ui/ImageDialog.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"

#include <QFileInfo>

namespace {

struct ImagePart : QObject {
    explicit ImagePart(MainWindow* w) : QObject(w) {
        image = new ImageDialog(w);
        // showHelp is tested at each request, so it may be set after the dialog is made.
        QObject::connect(image, &ImageDialog::helpRequested, w, [w](int topic) {
            if (w->showHelp) w->showHelp(topic);
        });
    }
    ImageDialog* image = nullptr;
};

ImagePart& partOf(const CommandContext& c) {
    return c.window.part<ImagePart>();
}

} // namespace

void attachImage(MainWindow& w) {
    w.part<ImagePart>();
}

void insertImage(const CommandContext& c) {
    // A new document carries the placeholder name until it is first saved.
    const QString name = c.window.documentPath.trimmed();
    // Letter case is ignored, so "Untitled" also counts as never saved.
    const bool saved = !name.isEmpty() && name.compare(QLatin1String("untitled"), Qt::CaseInsensitive) != 0;
    insertImageFromDialog(c.buffer, *partOf(c).image, saved ? QFileInfo(name).absoluteFilePath() : QString());
}
