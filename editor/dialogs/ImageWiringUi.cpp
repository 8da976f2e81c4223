#include "dialogs/ImageWiringUi.h"

#include "dialogs/TFormImage.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/TMainForm.h"

void wireImage(TMainForm& w) {
    auto* image = new TFormImage(&w);
    QObject::connect(image, &TFormImage::helpRequested, &w, [&w](int topic) {
        if (w.showHelp) w.showHelp(topic);
    });
    w.bindHandler(QStringLiteral("Image1Click"),
                  [&w, image](const QString&) { Image1Click(w.buffer(), *image); });
}
