// The main window and its dialogs on a 1600 x 1000 screen at a scale factor of 2, where the
// designed sizes are larger than the screen: every window opens on it, frame and all.
#include "checks/ui/SeoCheckWindow.h"
#include "checks/ui/SeoRulesWindow.h"
#include "commands/core/SearchCommands.h"
#include "commands/ui/DocumentTypeDialog.h"
#include "commands/ui/SearchDialogs.h"
#include "commands/ui/SpecialCharactersDialog.h"
#include "dialogs/ui/FormDialog.h"
#include "dialogs/ui/FramesetDialog.h"
#include "dialogs/ui/InlineFrameDialog.h"
#include "dialogs/ui/InputControlDialog.h"
#include "dialogs/ui/ObjectDialog.h"
#include "dialogs/ui/StyleBuilderDialog.h"
#include "dialogs/ui/ImageDialog.h"
#include "dialogs/ui/LinkDialog.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/SetupDialog.h"
#include "shell/ui/StartScreen.h"
#include "shell/ui/MainWindow.h"
#include "sitetools/ui/AddressPickerDialog.h"
#include "sitetools/ui/FindInFilesWindow.h"
#include "sitetools/ui/SitemapChoiceDialog.h"
#include "sitetools/ui/SitemapWindow.h"
#include "sitetools/ui/TextWindow.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"
#include "tables/ui/EnclosingBlockDialog.h"
#include "tables/ui/DivisionDialog.h"
#include "tables/ui/InsertPlaceDialog.h"
#include "tables/ui/TableDialog.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

using DialogMaker = std::function<QDialog*(MainWindow&)>;

// A window that speaks the language it is told, set to the interface's.
template <typename Window> QDialog* languageOf(Window* window) {
    window->setLanguage(uiLanguage());
    return window;
}

// Every dialog of the editor, by class name.
const QList<QPair<const char*, DialogMaker>>& editorDialogs() {
    static SearchState search;
    static const QList<QPair<const char*, DialogMaker>> all = {
        {"SpecialCharactersDialog", [](MainWindow& w) { return new SpecialCharactersDialog(&w); }},
        {"StyleBuilderDialog", [](MainWindow& w) { return new StyleBuilderDialog(&w); }},
        {"ObjectDialog", [](MainWindow& w) { return new ObjectDialog(&w); }},
        {"FramesetDialog", [](MainWindow& w) { return new FramesetDialog(&w); }},
        {"ImageDialog", [](MainWindow& w) { return new ImageDialog(&w); }},
        {"InlineFrameDialog", [](MainWindow& w) { return new InlineFrameDialog(&w); }},
        {"FormDialog", [](MainWindow& w) { return new FormDialog(&w); }},
        {"InputControlDialog", [](MainWindow& w) { return new InputControlDialog(&w); }},
        {"LinkDialog", [](MainWindow& w) { return new LinkDialog(&w); }},
        {"TableDialog", [](MainWindow& w) { return new TableDialog(&w); }},
        {"InsertPlaceDialog", [](MainWindow& w) { return new InsertPlaceDialog(&w); }},
        {"DivisionDialog", [](MainWindow& w) { return new DivisionDialog(&w); }},
        {"EnclosingBlockDialog", [](MainWindow& w) { return new EnclosingBlockDialog(&w); }},
        {"SeoRulesWindow", [](MainWindow& w) { return languageOf(new SeoRulesWindow(&w)); }},
        {"SeoCheckWindow", [](MainWindow& w) { return languageOf(new SeoCheckWindow(&w)); }},
        {"SetupDialog", [](MainWindow& w) { return new SetupDialog(&w); }},
        {"StartScreen", [](MainWindow& w) { return new StartScreen(&w); }},
        {"AboutBox", [](MainWindow& w) { return new AboutBox(&w); }},
        {"HelpWindow", [](MainWindow& w) { return new HelpWindow(&w); }},
        {"SitemapWindow", [](MainWindow& w) { return new SitemapWindow(&w); }},
        {"TextWindow", [](MainWindow& w) { return new TextWindow(&w); }},
        {"AddressPickerDialog", [](MainWindow& w) { return new AddressPickerDialog(&w); }},
        {"FindInFilesWindow", [](MainWindow& w) { return new FindInFilesWindow(&w); }},
        {"SitemapChoiceDialog", [](MainWindow& w) { return new SitemapChoiceDialog(&w); }},
        {"DocumentTypeDialog", [](MainWindow& w) { return new DocumentTypeDialog(&w); }},
        {"FindDialog", [](MainWindow& w) { return new FindDialog(&w.buffer(), &search, &w); }},
        {"ReplaceDialog", [](MainWindow& w) { return new ReplaceDialog(&w.buffer(), &w); }},
    };
    return all;
}

// The part of a widget its window shows: clipped by every parent, a scroll area's viewport
// among them.
QRect shownPart(const QWidget& widget) {
    QRect shown = widget.rect().translated(widget.mapTo(widget.window(), QPoint(0, 0)));
    for (const QWidget* p = &widget; !p->isWindow();) {
        p = p->parentWidget();
        shown &= p->rect().translated(p->mapTo(widget.window(), QPoint(0, 0)));
    }
    return shown;
}

// The buttons that end the dialog: its default button and those that confirm, cancel or
// close it. The windows with a toolbar are closed by its button; the start screen closes
// itself.
QList<QAbstractButton*> closingButtons(QDialog& dialog) {
    static const QHash<QString, QString> toolbarClose = {
        {QStringLiteral("SitemapWindow"), QStringLiteral("quitButton")},
        {QStringLiteral("TextWindow"), QStringLiteral("exitButton")},
    };
    const QString className = QString::fromLatin1(dialog.metaObject()->className());
    if (toolbarClose.contains(className))
        return {dialog.findChild<QAbstractButton*>(toolbarClose.value(className))};
    static const QStringList names = {QStringLiteral("OK"),       QStringLiteral("Ok"),
                                      QStringLiteral("Cancel"),   QStringLiteral("Abbrechen"),
                                      QStringLiteral("Close"),    QStringLiteral("Schliessen"),
                                      QStringLiteral("Schließen")};
    QList<QAbstractButton*> found;
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(&dialog)) continue;
        if (b->isDefault() || names.contains(b->text().remove(QLatin1Char('&')).trimmed())) found.append(b);
    }
    return found;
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
        ScriptedWindowPrompts p;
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
        for (QToolBar* bar : {w->standardToolBar(), w->lowerToolBar()}) {
            QVERIFY(w->rect().contains(bar->geometry()));
            auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY(more);
            QVERIFY(more->isVisible());
        }
    }

    void setupDialogOpensOnTheScreen() {
        ScriptedWindowPrompts p;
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

    void everyDialogOpensOnTheScreen_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("language");
        for (const auto& [name, make] : editorDialogs()) {
            QTest::addRow("%s de", name) << QString::fromLatin1(name) << 0;
            QTest::addRow("%s en", name) << QString::fromLatin1(name) << 1;
        }
    }

    // Every dialog's frame lies inside the available area, and its closing buttons are on
    // it without scrolling, however large its content is.
    void everyDialogOpensOnTheScreen() {
        QFETCH(QString, dialog);
        QFETCH(int, language);
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.path());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        setUiLanguage(language);
        DialogMaker make;
        for (const auto& [name, maker] : editorDialogs())
            if (dialog == QLatin1String(name)) make = maker;
        std::unique_ptr<QDialog> d(make(*w));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // The texts the dialog sets as it opens are laid out before a user sees it.
        QCoreApplication::processEvents();
        QVERIFY2(availableArea().contains(d->frameGeometry()), qPrintable(describe(d->frameGeometry())));
        const QList<QAbstractButton*> buttons = closingButtons(*d);
        QVERIFY(!buttons.isEmpty() || dialog == QLatin1String("StartScreen"));
        for (QAbstractButton* b : buttons) {
            QVERIFY(b);
            const QRect whole = b->rect().translated(b->mapTo(d.get(), QPoint(0, 0)));
            QVERIFY2(shownPart(*b) == whole,
                     qPrintable(QStringLiteral("%1 at %2").arg(b->text(), describe(whole))));
        }
    }

    // A dialog of fixed size keeps its content whole in the scroll area: every character
    // button of the special characters, the widest German one last, shows its whole caption
    // and can be scrolled to.
    void fixedSizeContentScrollsRatherThanSqueezes_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("de") << 0;
        QTest::newRow("en") << 1;
    }

    void fixedSizeContentScrollsRatherThanSqueezes() {
        QFETCH(int, language);
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.path());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        setUiLanguage(language);
        SpecialCharactersDialog d(w.get());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCoreApplication::processEvents();
        auto* scroll = d.findChild<QScrollArea*>();
        QVERIFY(scroll);
        for (QToolButton* b : d.characterButtons()) {
            QVERIFY2(b->isVisible(), qPrintable(b->text()));
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
            const QRect inBar = b->geometry();
            QVERIFY2(d.characterBar()->rect().contains(inBar), qPrintable(b->text()));
            const QRect inContent(b->mapTo(scroll->widget(), QPoint(0, 0)), b->size());
            QVERIFY2(scroll->widget()->rect().contains(inContent), qPrintable(b->text()));
        }
    }

    // A dialog that fits the screen as designed keeps its look: no scroll area, the size it
    // has where no window is fitted to the screen.
    void dialogsThatFitStayAsDesigned() {
        QSize designed;
        {
            AddressPickerDialog alone;
            alone.show();
            QVERIFY(QTest::qWaitForWindowExposed(&alone));
            QCoreApplication::processEvents();
            designed = alone.size();
        }
        ScriptedWindowPrompts p;
        auto w = makeTestWindow(dir.path());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        std::unique_ptr<QDialog> d(new AddressPickerDialog(w.get()));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QCoreApplication::processEvents();
        QVERIFY(!d->findChild<QScrollArea*>());
        QCOMPARE(d->size(), designed);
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
