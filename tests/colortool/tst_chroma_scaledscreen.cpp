// Chromaset on a 1600 x 1000 screen at a scale factor of 2: the window and every dialog open
// on the screen, frame and all, their buttons in view.
#include "ScriptedChromaPrompts.h"

#include "ui/AboutBox.h"
#include "ui/ColorWindow.h"
#include "ui/HelpWindow.h"
#include "ui/StartScreen.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The space left for windows, in logical pixels, that is after scaling.
QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

using DialogMaker = std::function<QDialog*(QWidget*)>;

// The list holds makers, not dialogs, because each row needs a fresh one with the current window
// as parent. The caller owns what a maker returns. A new dialog added here is tested without
// further changes.
const QList<QPair<const char*, DialogMaker>>& chromaDialogs() {
    static const QList<QPair<const char*, DialogMaker>> all = {
        {"AboutBox", [](QWidget* w) { return new AboutBox(w); }},
        {"HelpWindow(English)", [](QWidget* w) { return new HelpWindow(1, w); }},
        {"HelpWindow(German)", [](QWidget* w) { return new HelpWindow(0, w); }},
        {"StartScreen", [](QWidget* w) { return new StartScreen(w); }},
    };
    return all;
}

// The part of a widget its window shows: clipped by every parent.
QRect shownPart(const QWidget& widget) {
    // All rectangles are moved into the window's coordinates, so they can be intersected directly.
    QRect shown = widget.rect().translated(widget.mapTo(widget.window(), QPoint(0, 0)));
    // The parent is taken before clipping, so the window's own rectangle is applied last and then
    // ends the loop. A button from x 90 with width 40 in a parent 100 wide keeps a width of 10.
    for (const QWidget* p = &widget; !p->isWindow();) {
        p = p->parentWidget();
        shown &= p->rect().translated(p->mapTo(widget.window(), QPoint(0, 0)));
    }
    return shown;
}

} // namespace

class TestChromaScaledScreen : public QObject {
    Q_OBJECT

    QTemporaryDir configHome;
    // Declared before the window, so it is destroyed after it.
    ScriptedChromaPrompts prompts;
    std::unique_ptr<ColorWindow> form;

    // Opens the main window and waits until the update check is over and the window is exposed;
    // false means that one of them timed out.
    bool start() {
        form = std::make_unique<ColorWindow>();
        form->arguments = {QStringLiteral("html")};
        form->programFileName = QStringLiteral("chromaset");
        QSignalSpy done(form.get(), &ColorWindow::updateCheckFinished);
        form->show();
        return done.wait(15000) && QTest::qWaitForWindowExposed(form.get());
    }

private slots:
    void initTestCase() {
        // 1600 x 1000 divided by the factor 2. If the screen file or the factor were not applied,
        // the other tests would measure the wrong screen, so this is checked first.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 500));
        QVERIFY(configHome.isValid());
        qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
        // Nothing listens there: the start-up check finds no update.
        qputenv("TAGWRIGHT_UPDATE_URL", "http://127.0.0.1:9");
    }

    // Each row gets a new main window, even after a failed check.
    void cleanup() { form.reset(); }

    void windowOpensOnTheScreen() {
        QVERIFY(start());
        // frameGeometry includes the title bar and borders, unlike geometry.
        QVERIFY2(availableArea().contains(form->frameGeometry()),
                 qPrintable(describe(form->frameGeometry())));
    }

    void everyDialogOpensOnTheScreen_data() {
        QTest::addColumn<QString>("dialog");
        for (const auto& [name, make] : chromaDialogs())
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // The frame lies inside the available area, and every button is in view.
    void everyDialogOpensOnTheScreen() {
        QFETCH(QString, dialog);
        QVERIFY(start());
        DialogMaker make;
        for (const auto& [name, maker] : chromaDialogs())
            if (dialog == QLatin1String(name)) make = maker;
        // The dialog is also a child of the main window. It is deleted at the end of this
        // function, before cleanup deletes its parent, so it is not deleted twice.
        std::unique_ptr<QDialog> d(make(form.get()));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // Lets pending layout and move events take effect before anything is measured.
        QCoreApplication::processEvents();
        QVERIFY2(availableArea().contains(d->frameGeometry()), qPrintable(describe(d->frameGeometry())));
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            // Buttons hidden on purpose have no place to check.
            if (!b->isVisibleTo(d.get())) continue;
            const QRect whole = b->rect().translated(b->mapTo(d.get(), QPoint(0, 0)));
            // Equal rectangles mean that no parent cuts off any part of the button.
            QVERIFY2(shownPart(*b) == whole,
                     qPrintable(QStringLiteral("%1 at %2").arg(b->text(), describe(whole))));
        }
    }
};

// Written by hand instead of using QTEST_MAIN, since the environment must be ready before
// QApplication reads it.
int main(int argc, char** argv) {
    // The offscreen screen is set up before the application starts.
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("screen.json"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1600, "height": 1000,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing flushes the text to disk, where the platform plugin reads it when the application is
    // created.
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(path));
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestChromaScaledScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chroma_scaledscreen.moc"
