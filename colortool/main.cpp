/*
 * Starts the colour window, unless the first argument asks for help or the version, which are
 * printed to the console instead. The order in main matters: the application object comes before
 * the painted icon, and the window gets its arguments before it is shown.
 */
#include "ui/Artwork.h"
#include "ui/ColorWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <curl/curl.h>

#include "BuildSettings.h"

namespace {

// --help and --version are answered before any window exists, so they need no display.
bool printedUsage(int argc, char** argv) {
    // No argument means a normal start. Just argv[1] is looked at, so "html" followed by "--help"
    // still opens the window.
    if (argc < 2) return false;
    const char* a = argv[1];
    if (std::strcmp(a, "--version") == 0 || std::strcmp(a, "-v") == 0) {
        std::printf("chromaset %s\n", TW_VERSION_TEXT);
        return true;
    }
    if (std::strcmp(a, "--help") != 0 && std::strcmp(a, "-h") != 0) return false;
    std::printf("Usage: chromaset [html]\n"
                "\n"
                "Chromaset converts colours between RGB values, HTML colour codes (#RRGGBB) and\n"
                "Windows colour values, picks colours from the screen and copies them to the\n"
                "clipboard. The argument \"html\" (given by the editor) skips the start screen.\n"
                "Settings: ~/.config/chromadata/color.ini\n"
                "\n"
                "  -h, --help     this help\n"
                "  -v, --version  the version\n");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (printedUsage(argc, argv)) return 0;
    // Before any thread exists: the version request runs beside the window.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("chromaset"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tagwright.Chromaset"));

    // logoPixmap paints on a QPixmap, which needs the application object to exist.
    QApplication::setWindowIcon(QIcon(chroma::logoPixmap(64)));

    ColorWindow form;
    // mid(1) drops the program name, so "html" ends up at index 0, where the window looks for it.
    // Both fields are filled before show(), because the first show runs the window's start-up.
    form.arguments = QApplication::arguments().mid(1);
    form.programFileName = QFileInfo(QApplication::applicationFilePath()).fileName();
    form.show();
    const int rc = app.exec();
    curl_global_cleanup();
    return rc;
}
