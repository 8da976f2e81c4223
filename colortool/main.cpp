#include "ui/Artwork.h"
#include "ui/TFormColor.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <curl/curl.h>

int main(int argc, char** argv) {
    // Before any thread exists: the version request runs beside the window.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("chromaset"));

    QApplication::setWindowIcon(QIcon(chroma::logoPixmap(64)));

    TFormColor form;
    form.arguments = QApplication::arguments().mid(1);
    form.programFileName = QFileInfo(QApplication::applicationFilePath()).fileName();
    form.show();
    const int rc = app.exec();
    curl_global_cleanup();
    return rc;
}
