// Times the commands that rewrite a whole document, on a large page (default: the Node.js API
// page of Debian's nodejs-doc, 8 MB). Usage: bench_markup [page.html]
#include "commands/core/MarkupCommands.h"
#include "shell/core/MemoryBuffer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

// Each call copies the page into its own MemoryBuffer before the clock starts, so every command
// begins from the same text and setup costs nothing in its row. The row gives the text length
// before and after the command.
void timeIt(const char* name, const QString& page, const std::function<void(EditorBuffer&)>& command) {
    MemoryBuffer buf(page);
    QElapsedTimer timer;
    timer.start();
    command(buf);
    // The time is taken before buf.text() is read for the report, so that reading is not counted.
    const qint64 ms = timer.elapsed();
    std::printf("%-28s %6lld ms   %9lld -> %9lld characters\n", name, static_cast<long long>(ms),
                static_cast<long long>(page.size()), static_cast<long long>(buf.text().size()));
}

} // namespace

int main(int argc, char** argv) {
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/share/doc/nodejs/api/all.html");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    // CR LF is first narrowed to LF and then each LF widened, so mixed ends come out alike:
    // "a\r\nb\nc" becomes "a\r\nb\r\nc". Widening at once would turn an existing CR LF into CR CR
    // LF.
    QString page = QString::fromUtf8(f.readAll());
    // The editor holds its text with CR LF line ends.
    page.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    std::printf("%s: %lld characters\n", qPrintable(path), static_cast<long long>(page.size()));

    timeIt("remove line breaks", page, removeLineBreaksInDocument);
    timeIt("insert line breaks", page, insertLineBreaksInDocument);
    timeIt("entities", page, replaceSpecialLettersWithEntities);
    timeIt("lower case (all selected)", page, [](EditorBuffer& b) {
        b.selectAll();
        convertUpperToLower(b);
    });
    timeIt("upper case (all selected)", page, [](EditorBuffer& b) {
        b.selectAll();
        convertLowerToUpper(b);
    });
    // The timing covers reading the text, removing the hyphens and setting the result. The count
    // is printed inside the command, so it appears above its timing row.
    timeIt("remove hyphens (no message)", page, [](EditorBuffer& b) {
        int count = 0;
        b.setText(removeHyphens(b.text(), count));
        std::printf("  (%d hyphens removed)\n", count);
    });
    timeIt("extract page text", page, [](EditorBuffer& b) { (void)filteredPageText(b); });
    return 0;
}
