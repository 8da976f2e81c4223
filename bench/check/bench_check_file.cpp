// The HTML check of one file as a whole process, for timing against another tool on the same
// page: reads FILE (UTF-8), runs the check as the editor does on it, and writes the checked
// text (UTF-8, CR LF line ends as the editor holds them) to OUT, or nowhere when OUT is
// missing, and the messages it showed to REPORT. Usage: bench_check_file FILE [OUT [REPORT]]
#include "checks/core/HtmlCheck.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>

namespace {

// Answers every message with Cancel, so the check does not go on to show the first problem,
// and keeps the messages.
class SilentPrompts : public Prompts {
public:
    MsgAnswer message(MsgKind, const QString&, const QString& text, MsgButtons) override {
        messages += text + u'\n';
        return MsgAnswer::Cancel;
    }
    QString messages;
    bool inputText(const QString&, const QString&, QString&) override { return false; }
    bool openFileName(const FileRequest&, QString&) override { return false; }
    bool openFileNames(const FileRequest&, QStringList&) override { return false; }
    bool saveFileName(const FileRequest&, QString&) override { return false; }
    bool chooseFolder(const QString&, const QString&, QString&) override { return false; }
    bool chooseColor(int&, const QList<int>&) override { return false; }
    bool chooseFont(FontChoice&) override { return false; }
};

// The text with every line end as CR LF, in one pass.
QString withCrLf(const QString& text) {
    QString out;
    out.reserve(text.size() + text.count(u'\n') + 1);
    qsizetype done = 0;
    for (qsizetype i = text.indexOf(u'\n'); i >= 0; i = text.indexOf(u'\n', i + 1)) {
        const bool hasCr = i > 0 && text.at(i - 1) == u'\r';
        out.append(QStringView(text).mid(done, i - done));
        out.append(hasCr ? QStringLiteral("\n") : QStringLiteral("\r\n"));
        done = i + 1;
    }
    out.append(QStringView(text).mid(done));
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_check_file FILE [OUT [REPORT]]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QString page;
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 1;
        }
        page = withCrLf(QString::fromUtf8(f.readAll()));
    }

    SilentPrompts prompts;
    setPrompts(&prompts);
    MemoryBuffer buf(std::move(page));
    HtmlCheckState state;
    // The check writes the document's file when it repairs a closing tag; that file is a
    // scratch one, never the input.
    const QString scratch = QDir::temp().filePath(
        QStringLiteral("bench_check_file-%1.html").arg(QCoreApplication::applicationPid()));
    runHtmlCheck(buf, scratch, state);
    QFile::remove(scratch);
    setPrompts(nullptr);

    const auto write = [](const char* name, const QString& text) {
        QFile out(QString::fromLocal8Bit(name));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text.toUtf8()) >= 0)
            return true;
        std::fprintf(stderr, "cannot write %s\n", name);
        return false;
    };
    if (argc > 2 && !write(argv[2], buf.text())) return 1;
    if (argc > 3 && !write(argv[3], prompts.messages)) return 1;
    return 0;
}
