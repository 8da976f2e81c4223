#include "ScriptedChromaPrompts.h"

#include "ui/ClickLabel.h"
#include "ui/AboutBox.h"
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
    TFormShareInfo screen;
    screen.tickIntervalMs = 100000; // the test ticks by hand
    screen.pauseMs = 0;
    screen.show();
    QCOMPARE(screen.counter(), 0);
    QCOMPARE(screen.Balken->width(), 0);
    const int full = screen.Panel1->width();
    QVERIFY(full > 100);
    for (int i = 0; i < 37; ++i)
        screen.Timer1Timer();
    QCOMPARE(screen.counter(), 37);
    QCOMPARE(screen.Balken->width(), qRound(37.0 * full / 100));
    for (int i = 37; i < 99; ++i)
        screen.Timer1Timer();
    QCOMPARE(screen.Balken->width(), qRound(99.0 * full / 100));
    QVERIFY(screen.isVisible());
    QSignalSpy accepted(&screen, &QDialog::accepted);
    screen.Timer1Timer();
    QVERIFY(screen.finished());
    QVERIFY(!screen.Timer1.isActive());
    QVERIFY(accepted.wait(5000));
    QVERIFY(!screen.isVisible());
}

void TestChromaDialogs::startScreenCannotBeClosedEarly() {
    TFormShareInfo screen;
    screen.tickIntervalMs = 100000;
    screen.show();
    QTest::keyClick(&screen, Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(&screen, Qt::Key_F4);
    QTest::keyClick(&screen, Qt::Key_Escape);
    QVERIFY(screen.isVisible());
    QVERIFY(!screen.close());
    QVERIFY(screen.isVisible());
    // Shown again, it starts from the beginning.
    screen.Timer1Timer();
    screen.hide();
    screen.show();
    QCOMPARE(screen.counter(), 0);
}

void TestChromaDialogs::startScreenRunsToItsEnd() {
    TFormShareInfo screen;
    screen.tickIntervalMs = 1;
    screen.pauseMs = 1;
    QCOMPARE(screen.exec(), int(QDialog::Accepted));
    QCOMPARE(screen.counter(), 100);
    QCOMPARE(screen.Balken->width(), screen.Panel1->width());
}

void TestChromaDialogs::startScreenAddress_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("German") << 0;
    QTest::newRow("English") << 1;
}

void TestChromaDialogs::startScreenAddress() {
    QFETCH(int, language);
    TFormShareInfo screen;
    screen.tickIntervalMs = 100000;
    screen.SLanguage = language;
    screen.show();
    QCOMPARE(screen.LabelAddress->text(), shownAddress(makerPage(language)));
    QCOMPARE(screen.Image1->toolTip(), makerPage(language));
    QCOMPARE(screen.LabelAddress->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(screen.Image1->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(screen.LabelAddress, Qt::LeftButton);
    QTest::mouseClick(screen.Image1, Qt::LeftButton);
    QCOMPARE(prompts.texts("url"), (QStringList{makerPage(language), makerPage(language)}));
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
    TAboutBox box;
    box.ALanguage = language;
    box.show();
    QCOMPARE(box.windowTitle(), caption);
    QCOMPARE(box.ProductName->text(), QString("Chromaset free"));
    QCOMPARE(box.LabelAddress->text(), shownAddress(makerPage(language)));
    QVERIFY(box.OKButton->isDefault());
    QTest::mouseClick(box.LabelAddress, Qt::LeftButton);
    QCOMPARE(prompts.texts("url"), QStringList{makerPage(language)});
    QSignalSpy accepted(&box, &QDialog::accepted);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(accepted.size(), 1);
}

void TestChromaDialogs::helpPages_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("German") << false << "Hilfe" << QStringList{"Konverter", "HTML-Codes", "Farbwerte",
                                                               "Pipette",   "Neu",        "Palette"};
    QTest::newRow("English") << true << "Quick Help"
                             << QStringList{"Converter", "HTML codes", "Colour values", "Colour picker",
                                            "New",       "Palette",    "About"};
}

void TestChromaDialogs::helpPages() {
    QFETCH(bool, english);
    QFETCH(QString, caption);
    QFETCH(QStringList, headings);
    std::unique_ptr<HelpWindow> help;
    if (english)
        help = std::make_unique<TFormHelp>();
    else
        help = std::make_unique<TFormHilfe>();
    QCOMPARE(help->windowTitle(), caption);
    const QString text = help->Text->toPlainText();
    for (const QString& h : headings)
        QVERIFY2(text.contains(h), qPrintable(h));
    QCOMPARE(help->ButtonOk->text(), QString("Ok"));
    help->show();
    QSignalSpy accepted(help.get(), &QDialog::accepted);
    QTest::mouseClick(help->ButtonOk, Qt::LeftButton);
    QCOMPARE(accepted.size(), 1);
    QVERIFY(!help->isVisible());
}

QTEST_MAIN(TestChromaDialogs)
#include "tst_chroma_dialogs.moc"
