// Search, then replace all, across a folder of generated pages (ANSI, UTF-8 with and without
// mark, LF and CR LF), as the find-in-files window runs them.
#include "sitetools/core/FindInFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

// Writes the pages into a temporary folder, then runs one session over them twice, first searching
// and then replacing. An argument that is not a number becomes 0, which gives no files or empty
// pages.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int files = args.value(1, QStringLiteral("2000")).toInt();
    const int kilobytes = args.value(2, QStringLiteral("20")).toInt();
    QTextStream out(stdout);

    QTemporaryDir dir;
    QStringList paths;
    // The literal is split because the e after \x9F is a hex digit and would be read as part of
    // the escape.
    const QByteArray line = "<p>Gr\xC3\xBC\xC3\x9F"
                            "e, <b>bold</b> and plain text of a page.</p>";
    // Encoding goes by i % 3 and line ends by i % 2, so six files cover each pairing: file 0 has a
    // mark and LF, file 1 no mark and CR LF, file 2 is ANSI with LF.
    for (int i = 0; i < files; ++i) {
        QByteArray bytes = i % 3 == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        const QByteArray eol = i % 2 ? "\r\n" : "\n";
        // Only whole lines are added, so a page may pass the asked size by less than one line.
        while (bytes.size() < kilobytes * 1024)
            bytes += line + eol;
        if (i % 3 == 2) bytes.replace("\xC3\xBC\xC3\x9F", "\xFC\xDF"); // windows-1252
        const QString path = dir.filePath(QStringLiteral("page%1.htm").arg(i));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            out << "cannot write " << path << "\n";
            return 1;
        }
        paths << path;
    }
    FindFilesSession session;
    session.load(paths);

    FindFilesOptions o;
    o.search = QStringLiteral("<b>");
    o.all = true;
    QElapsedTimer t;
    t.start();
    FindFilesSession::Summary s = session.run(o, 1);
    out << files << " files of " << kilobytes << " KB, search only: " << s.totalMatches << " matches, "
        << t.elapsed() << " ms\n";

    // Replacing comes second because it rewrites the "<b>" tags that the search has to find.
    o.replace = true;
    o.replacement = QStringLiteral("<strong>");
    t.restart();
    s = session.run(o, 1);
    out << "replace all:  " << s.totalMatches << " replacements in " << s.written.size() << " files, "
        << t.elapsed() << " ms, " << s.failures.size() << " failures\n";
    return 0;
}
