// Key presses in the real main window: a page made of several copies of the Node.js manual
// Debian installs (nine make about 50 MB) against one small page, the same keys typed at the
// end and in the middle of each. A keystroke should cost the same whatever the page's size,
// so the ratio printed should stay near 1. The same holds for the spell check's reading of the
// lines in view after an edit.
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/SpellCheckUi.h"
#include "shell/ui/MainWindow.h"
#include "support/TestWindow.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// Milliseconds for typing `keys` letters with the caret in the middle of the page or at its end.
double typeAt(const QString& page, bool middle, int keys, const QString& folder) {
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/page.html");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return -1;
    f.write(page.toUtf8());
    f.close();
    auto w = makeTestWindow(folder + QStringLiteral("/window"), {path});
    w->show();
    QApplication::processEvents();
    ScintillaBuffer& b = w->buffer();
    // The window may have given the page its own line ends; the caret goes by what it holds.
    const int size = int(b.text().size());
    if (size < page.size()) return -1;
    b.setSelStart(middle ? size / 2 : size);
    w->editorWidget()->setFocus();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < keys; ++i) {
        QTest::keyClick(w->editorWidget(), char('a' + i % 26));
        QApplication::processEvents();
    }
    const double ms = t.nsecsElapsed() / 1e6;
    w->buffer().setModified(false);
    return ms;
}

// Milliseconds for the spell check to read the lines in view `passes` times, the view in the
// middle of the page, once its dictionary is read.
double spellPassesAt(const QString& page, int passes, const QString& folder) {
    QDir().mkpath(folder);
    auto w = makeTestWindow(folder + QStringLiteral("/window"));
    w->show();
    w->buffer().setText(page);
    w->buffer().setSelStart(int(page.size() / 2));
    w->editorWidget()->ensureCursorVisible();
    QApplication::processEvents();
    auto* spell = w->findChild<SpellCheck*>(QStringLiteral("SpellCheck"));
    if (!spell) return -1;
    spell->setEnabled(true);
    QElapsedTimer waited;
    waited.start();
    while (spell->dictionaryName().isEmpty() || spell->isChecking()) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (waited.elapsed() > 60000) return -1;
    }
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < passes; ++i) {
        spell->recheck();
        while (spell->isChecking())
            QApplication::processEvents();
    }
    const double ms = t.nsecsElapsed() / 1e6;
    w->buffer().setModified(false);
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString path = args.value(1, QStringLiteral("/usr/share/doc/nodejs/api/all.html"));
    const int copies = args.value(2, QStringLiteral("9")).toInt();
    const int keys = args.value(3, QStringLiteral("20")).toInt();
    QTextStream out(stdout);

    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out << "cannot read " << path << "\n";
        return 1;
    }
    const QString one = QString::fromUtf8(f.readAll());
    const QString large = one.repeated(copies);
    // The small page: the manual's first lines, a page of ordinary size.
    const QString small = one.left(20000);
    out << "large page: " << large.toUtf8().size() / (1024 * 1024) << " MB, small page: " << small.size()
        << " characters, " << keys << " keys\n";
    out.flush();

    QTemporaryDir dir;
    qputenv("XDG_STATE_HOME", dir.path().toUtf8() + "/state");
    const struct {
        const char* where;
        bool middle;
    } places[] = {{"at the end", false}, {"in the middle", true}};
    for (const auto& p : places) {
        const double smallMs = typeAt(small, p.middle, keys, dir.path() + "/s");
        const double largeMs = typeAt(large, p.middle, keys, dir.path() + "/l");
        if (smallMs <= 0 || largeMs <= 0) {
            out << "the page did not open\n";
            return 1;
        }
        out << "typing " << p.where
            << ": large page / small page = " << QString::number(largeMs / smallMs, 'f', 1) << "\n";
        out.flush();
    }
    const double smallSpell = spellPassesAt(small, keys, dir.path() + "/ss");
    const double largeSpell = spellPassesAt(large, keys, dir.path() + "/ls");
    if (smallSpell <= 0 || largeSpell <= 0) {
        out << "the spell check did not start\n";
        return 1;
    }
    out << "spell check of the lines in view: large page / small page = "
        << QString::number(largeSpell / smallSpell, 'f', 1) << "\n";
    return 0;
}
