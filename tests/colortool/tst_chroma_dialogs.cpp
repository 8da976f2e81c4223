/*
 * Drives the start screen, the about box and the help window as a user would, with ticks, keys and
 * clicks, and checks what they show and when they close. One scripted prompts object is shared by
 * all tests and records the addresses the dialogs ask to open; it is emptied before each test.
 * Languages are passed as numbers, 0 for German and 1 for English.
 */
#include "ScriptedChromaPrompts.h"

#include "ui/AboutBox.h"
#include "ui/ClickLabel.h"
#include "ui/HelpWindow.h"
#include "ui/StartScreen.h"
#include "ui/WebAddresses.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

using namespace chroma;

class TestChromaDialogs : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every table row. Without it the addresses from the German row
    // would still be in the list when the English row compares it.
    void init() { prompts.asked.clear(); }
    void startScreenBarFollowsTicks();
    void startScreenCannotBeClosedEarly();
    void startScreenRunsToItsEnd();
    void startScreenAddress_data();
    void startScreenAddress();
    void aboutBoxTexts_data();
    void aboutBoxTexts();
    void helpPages_data();
    void helpPages();

private:
    ScriptedChromaPrompts prompts;
};

void TestChromaDialogs::startScreenBarFollowsTicks() {
    StartScreen screen;
    // The interval and pause are set before show, so the timer cannot add ticks of its own to the
    // counted ones.
    screen.tickIntervalMs = 100000; // the test ticks by hand
    screen.pauseMs = 0;
    screen.show();
    QCOMPARE(screen.counter(), 0);
    QCOMPARE(screen.bar()->width(), 0);
    const int full = screen.barFrame()->width();
    QVERIFY(full > 100);
    for (int i = 0; i < 37; ++i)
        screen.tick();
    QCOMPARE(screen.counter(), 37);
    // The bar's width is the counter as a percentage of its frame: with a frame of 300, 37 ticks
    // give 111.
    QCOMPARE(screen.bar()->width(), qRound(37.0 * full / 100));
    for (int i = 37; i < 99; ++i)
        screen.tick();
    QCOMPARE(screen.bar()->width(), qRound(99.0 * full / 100));
    QVERIFY(screen.isVisible());
    // The spy must exist before the last tick, which starts the closing.
    QSignalSpy accepted(&screen, &QDialog::accepted);
    screen.tick();
    QVERIFY(screen.finished());
    QVERIFY(!screen.tickTimer().isActive());
    // wait counts signals that arrive while it runs, so the dialog has to accept later from the
    // event loop, not inside tick itself.
    QVERIFY(accepted.wait(5000));
    QVERIFY(!screen.isVisible());
}

void TestChromaDialogs::startScreenCannotBeClosedEarly() {
    StartScreen screen;
    screen.tickIntervalMs = 100000;
    screen.show();
    // These keys go straight to the widget, so its own key handling is tested, not that of a
    // window manager. Escape would reject an ordinary QDialog.
    QTest::keyClick(&screen, Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(&screen, Qt::Key_F4);
    QTest::keyClick(&screen, Qt::Key_Escape);
    QVERIFY(screen.isVisible());
    // close returns false when the dialog refuses the close event.
    QVERIFY(!screen.close());
    QVERIFY(screen.isVisible());
    // Shown again, it starts from the beginning.
    screen.tick();
    // The counter stands at 1 here, so the 0 after the second show proves a reset.
    screen.hide();
    screen.show();
    QCOMPARE(screen.counter(), 0);
}

void TestChromaDialogs::startScreenRunsToItsEnd() {
    StartScreen screen;
    screen.tickIntervalMs = 1;
    screen.pauseMs = 1;
    // exec runs its own event loop, so here the real timer does all 100 ticks and the dialog must
    // end by itself; otherwise the test would hang.
    QCOMPARE(screen.exec(), int(QDialog::Accepted));
    QCOMPARE(screen.counter(), 100);
    QCOMPARE(screen.bar()->width(), screen.barFrame()->width());
}

void TestChromaDialogs::startScreenAddress_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("German") << 0;
    QTest::newRow("English") << 1;
}

void TestChromaDialogs::startScreenAddress() {
    QFETCH(int, language);
    StartScreen screen;
    screen.tickIntervalMs = 100000;
    screen.setLanguage(language);
    screen.show();
    // The label shows a display form of the address, while the logo's tool tip and both clicks use
    // the full one.
    QCOMPARE(screen.addressLabel()->text(), shownAddress(makerPage(language)));
    QCOMPARE(screen.logoLabel()->toolTip(), makerPage(language));
    QCOMPARE(screen.addressLabel()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(screen.logoLabel()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(screen.addressLabel(), Qt::LeftButton);
    QTest::mouseClick(screen.logoLabel(), Qt::LeftButton);
    // One entry per click, in click order.
    QCOMPARE(prompts.texts("url"), (QStringList{makerPage(language), makerPage(language)}));
    // If both languages had the same page, the rows above could not tell whether the language was
    // respected.
    QVERIFY(makerPage(0) != makerPage(1));
}

void TestChromaDialogs::aboutBoxTexts_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::newRow("German") << 0 << "Über...";
    QTest::newRow("English") << 1 << "About...";
}

void TestChromaDialogs::aboutBoxTexts() {
    QFETCH(int, language);
    QFETCH(QString, caption);
    AboutBox box;
    box.setLanguage(language);
    box.show();
    QCOMPARE(box.windowTitle(), caption);
    QCOMPARE(box.productLabel()->text(), QString("Chromaset free"));
    QCOMPARE(box.addressLabel()->text(), shownAddress(makerPage(language)));
    // The Return key below relies on this button being the default one.
    QVERIFY(box.okButton()->isDefault());
    QTest::mouseClick(box.addressLabel(), Qt::LeftButton);
    QCOMPARE(prompts.texts("url"), QStringList{makerPage(language)});
    QSignalSpy accepted(&box, &QDialog::accepted);
    QTest::keyClick(&box, Qt::Key_Return);
    // Exactly one signal: the key must not accept the box twice.
    QCOMPARE(accepted.size(), 1);
}

void TestChromaDialogs::helpPages_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("German") << false << "Hilfe" << QStringList{"Konverter", "HTML-Codes", "Farbwerte",
                                                               "Pipette",   "Neu",        "Palette"};
    // The English page has a seventh heading, so the two lists cannot be compared with each other
    // by position.
    QTest::newRow("English") << true << "Quick Help"
                             << QStringList{"Converter", "HTML codes", "Colour values", "Colour picker",
                                            "New",       "Palette",    "About"};
}

void TestChromaDialogs::helpPages() {
    QFETCH(bool, english);
    QFETCH(QString, caption);
    QFETCH(QStringList, headings);
    // The language is fixed in the constructor, so the window is created once the row is known.
    std::unique_ptr<HelpWindow> help;
    if (english)
        help = std::make_unique<HelpWindow>(1);
    else
        help = std::make_unique<HelpWindow>(0);
    QCOMPARE(help->windowTitle(), caption);
    // Plain text is searched, so markup inside a heading does not matter. A heading also counts
    // when it appears within a longer word.
    const QString text = help->page()->toPlainText();
    for (const QString& h : headings)
        QVERIFY2(text.contains(h), qPrintable(h));
    QCOMPARE(help->okButton()->text(), QString("Ok"));
    help->show();
    QSignalSpy accepted(help.get(), &QDialog::accepted);
    QTest::mouseClick(help->okButton(), Qt::LeftButton);
    QCOMPARE(accepted.size(), 1);
    QVERIFY(!help->isVisible());
}

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestChromaDialogs)
#include "tst_chroma_dialogs.moc"
