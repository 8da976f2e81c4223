// Open and Save of a document file the way the editor does them: the file read into the
// document (decoding, line ends made CR LF) and the plain save writing it back in its own
// encoding and line ends, through the same routines and a MemoryBuffer.
//
//   bench_saveopen open IN            prints the seconds the open took and the peak memory
//   bench_saveopen save IN OUT        opens IN untimed, prints the seconds the save took
//   bench_saveopen opensave IN OUT    opens and saves; the caller times the whole process
#include "shell/core/MemoryBuffer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <sys/resource.h>

namespace {

long peakResidentKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString mode = args.value(1);
    const bool needsOut = mode == QLatin1String("save") || mode == QLatin1String("opensave");
    if ((mode != QLatin1String("open") && !needsOut) || args.size() < (needsOut ? 4 : 3)) {
        err << "usage: bench_saveopen open IN | save IN OUT | opensave IN OUT\n";
        return 2;
    }
    MemoryBuffer doc;
    QString error;
    QElapsedTimer t;
    t.start();
    if (!doc.loadLines(args.at(2), &error)) {
        err << "cannot read " << args.at(2) << ": " << error << "\n";
        return 1;
    }
    const double openSeconds = t.nsecsElapsed() / 1e9;
    if (mode == QLatin1String("open")) {
        out << openSeconds << " " << peakResidentKiB() * 1024 << "\n";
        return 0;
    }
    t.restart();
    if (!doc.saveLines(args.at(3), &error)) {
        err << "cannot write " << args.at(3) << ": " << error << "\n";
        return 1;
    }
    if (mode == QLatin1String("save")) out << t.nsecsElapsed() / 1e9 << "\n";
    return 0;
}
