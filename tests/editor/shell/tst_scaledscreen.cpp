// The main window and its dialogs on a 1600 x 1000 screen at a scale factor of 2, where the
// designed sizes are larger than the screen: every window opens on it, frame and all.
#include "shell/TFormSetup.h"
#include "shell/TMainForm.h"
#include "support/ScriptedPrompts.h"
#include "support/TestWindow.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class TestScaledScreen : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() {
        // The screen this test is about: 1600 x 1000 pixels are 800 x 500 at scale 2.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 500));
    }

    void mainWindowOpensOnTheScreen() {
        ScriptedPrompts p;
        auto w = makeTestWindow(dir.path());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY2(availableArea().contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())));
        // Menu and status bar are inside the window, and so on the screen.
        QVERIFY(w->rect().contains(w->statusBar()->geometry()));
        QVERIFY(w->menuWidget()->geometry().top() >= 0);
        // The toolbars keep to the window's width; what does not fit is behind their
        // extension button, which unfolds them into more rows.
        for (QToolBar* bar : {w->StandardToolBar, w->ToolBar2}) {
            QVERIFY(w->rect().contains(bar->geometry()));
            auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY(more);
            QVERIFY(more->isVisible());
        }
    }

    void setupDialogOpensOnTheScreen() {
        ScriptedPrompts p;
        auto w = makeTestWindow(dir.path());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QRect frame;
        p.dialogAnswers.enqueue([&](QDialog& d) {
            frame = d.frameGeometry();
            return int(QDialog::Rejected);
        });
        QVERIFY(w->runCommand(QStringLiteral("Settings2")));
        QVERIFY(!frame.isEmpty());
        QVERIFY(availableArea().contains(frame));
    }
};

int main(int argc, char** argv) {
    // The offscreen screen is set up before the application starts.
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("screen.json"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1600, "height": 1000,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(path));
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScaledScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaledscreen.moc"
