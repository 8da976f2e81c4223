// The document-type command in the real main window on a page made of several copies of the
// Node.js manual Debian installs (nine make about 50 MB): each kind of document type applied
// once, as one step of the editor's undo, against reading the page's text out of the editor
// once, the least any routine that looks at the whole page pays. The ratio printed says how
// many such readings the command costs.
#include "commands/core/DoctypeCommands.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "support/ScriptedPrompts.h"
#include "support/TestWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString path = args.value(1, QStringLiteral("/usr/share/doc/nodejs/api/all.html"));
    const int copies = args.value(2, QStringLiteral("9")).toInt();
    QTextStream out(stdout);

    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out << "cannot read " << path << "\n";
        return 1;
    }
    const QByteArray page = f.readAll().repeated(copies);
    QTemporaryDir dir;
    qputenv("XDG_STATE_HOME", dir.path().toUtf8() + "/state");
    const QString pagePath = dir.path() + QStringLiteral("/page.html");
    QFile p(pagePath);
    if (!p.open(QIODevice::WriteOnly) || p.write(page) != page.size()) return 1;
    p.close();
    ScriptedPrompts prompts;
    auto w = makeTestWindow(dir.path() + QStringLiteral("/window"), {pagePath});
    w->show();
    QApplication::processEvents();
    ScintillaBuffer& b = w->buffer();
    out << "page: " << page.size() / (1024 * 1024) << " MB\n";
    out.flush();

    QElapsedTimer t;
    t.start();
    const qsizetype size = b.text().size();
    const double readSeconds = t.nsecsElapsed() / 1e9;
    if (size < page.size() / 2) {
        out << "the page did not open\n";
        return 1;
    }
    const struct {
        const char* name;
        int kind;
        int code;
    } kinds[] = {{"HTML 5", 2, 21}, {"HTML 4.01 Transitional", 0, 1}, {"XHTML 1.0 Strict", 1, 12}};
    for (const auto& k : kinds) {
        t.restart();
        {
            EditTransaction step(b);
            applyDocumentType(b, k.kind, k.code);
        }
        QApplication::processEvents();
        const double seconds = t.nsecsElapsed() / 1e9;
        out << "document type " << k.name << ": apply / one reading of the text = "
            << QString::number(seconds / readSeconds, 'f', 1) << "\n";
        out.flush();
    }
    b.setModified(false);
    return 0;
}
