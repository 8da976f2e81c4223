// Times the HTML check on a large page (default: the Node.js API page of Debian's nodejs-doc,
// 8 MB), step by step and as the whole command. Usage: bench_check [page.html]
#include "checks/core/HtmlCheck.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/Prompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdio>

namespace {

// Answers every message with OK and forgets it; the benchmark only times the work.
class SilentPrompts : public Prompts {
public:
    MsgAnswer message(MsgKind, const QString&, const QString& text, MsgButtons) override {
        lastMessage = text;
        return MsgAnswer::Cancel;
    }
    bool inputText(const QString&, const QString&, QString&) override { return false; }
    bool openFileName(const FileRequest&, QString&) override { return false; }
    bool openFileNames(const FileRequest&, QStringList&) override { return false; }
    bool saveFileName(const FileRequest&, QString&) override { return false; }
    bool chooseFolder(const QString&, const QString&, QString&) override { return false; }
    bool chooseColor(int&, const QList<int>&) override { return false; }
    bool chooseFont(FontChoice&) override { return false; }
    QString lastMessage;
};

} // namespace

int main(int argc, char** argv) {
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/share/doc/nodejs/api/all.html");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    QString page = QString::fromUtf8(f.readAll());
    // The editor holds its text with CR LF line ends.
    page.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    std::printf("%s: %lld characters\n", qPrintable(path), static_cast<long long>(page.size()));

    SilentPrompts prompts;
    setPrompts(&prompts);

    QElapsedTimer timer;
    timer.start();
    HtmlCheckState state;
    const QString cleaned = cleanUpMarkup(page, state);
    std::printf("%-28s %6lld ms   %9lld -> %9lld characters\n", "clean up markup",
                static_cast<long long>(timer.elapsed()), static_cast<long long>(page.size()),
                static_cast<long long>(cleaned.size()));

    MemoryBuffer buf(page);
    HtmlCheckState whole;
    // The file name only has to end in .html; nothing is written unless a closing is repaired,
    // and then into the temporary folder.
    const QString target = QDir::temp().filePath(QStringLiteral("bench_check.html"));
    timer.restart();
    runHtmlCheck(buf, target, whole);
    std::printf("%-28s %6lld ms   %9lld -> %9lld characters, %lld problem markers\n", "whole check",
                static_cast<long long>(timer.elapsed()), static_cast<long long>(page.size()),
                static_cast<long long>(buf.text().size()),
                static_cast<long long>(whole.problemMarkers.size()));
    std::printf("report:\n%s\n",
                qPrintable(QString(whole.report).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
    QFile::remove(target);
    setPrompts(nullptr);
    return 0;
}
