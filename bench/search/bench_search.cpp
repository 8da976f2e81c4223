// Replace All and the searches behind find and find again on a large page. The default page is
// the 8.4 MB single-page Node.js manual that Debian installs; any file can be given instead.
#include "commands/core/SearchCommands.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/TextCodec.h"
#include "text/SearchRoutines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace {

template <typename F> double bestOf(int runs, F&& f) {
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString path = args.value(1, QStringLiteral("/usr/share/doc/nodejs/api/all.html"));
    const QString search = args.value(2, QStringLiteral("class="));
    const QString replacement = args.value(3, QStringLiteral("CLASS="));
    QTextStream out(stdout);

    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out << "cannot read " << path << "\n";
        return 1;
    }
    const QString text = decodeDocument(f.readAll()).text;
    out << path << ": " << text.size() << " characters, \"" << search << "\" -> \"" << replacement << "\"\n";

    int count = 0;
    QString result;
    const double folded =
        bestOf(5, [&] { result = replaceAllInText(text, search, replacement, false, &count); });
    out << "replace all, case ignored:  " << count << " replacements, " << folded << " ms\n";
    const double exact =
        bestOf(5, [&] { result = replaceAllInText(text, search, replacement, true, &count); });
    out << "replace all, match case:    " << count << " replacements, " << exact << " ms\n";

    // The whole command as the document sees it: read the text, replace, set the text.
    MemoryBuffer doc(text);
    const double whole =
        bestOf(3, [&] { doc.setText(replaceAllInText(text, search, replacement, false, &count)); });
    out << "with the document's text:   " << whole << " ms\n";

    // One find-again step near the end of the page: what a user waits for after pressing F3.
    const int last = int(text.lastIndexOf(search)) + 1;
    int found = 0;
    const double findLast = bestOf(
        5, [&] { found = findInText(text, search, qMax(1, last - 10), int(text.size()), false, false); });
    out << "one search from near the end: position " << found << ", " << findLast << " ms\n";
    return 0;
}
