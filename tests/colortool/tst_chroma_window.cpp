/*
 * Drives a real ColorWindow through its fields, sliders, buttons and menu, then checks the codes,
 * swatch, clipboard, messages and saved settings. The tests, except noNoticeWhenCurrent(), open
 * the window with start(), which returns once the start-up update check has finished. Message
 * boxes, dialogs, the palette and the browser go through prompts: answers are queued before the
 * action, and what was asked is read afterwards. init() empties the data folder and the prompt
 * record before each test, and cleanup() destroys the window. Language 0 is German and 1 is
 * English throughout.
 */
#include "ScriptedChromaPrompts.h"
#include "UpdateServer.h"

#include "core/ColorSettings.h"
#include "ui/AboutBox.h"
#include "ui/ColorTrackBar.h"
#include "ui/ColorWindow.h"
#include "ui/StartScreen.h"
#include "ui/SystemColors.h"
#include "ui/WebAddresses.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

using namespace chroma;

// Qt Test finds the tests through the private slots. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row, each time between init() and cleanup().
class TestChromaWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowShape();
    void channelsToCodes_data();
    void channelsToCodes();
    void htmlToChannels_data();
    void htmlToChannels();
    void colorValueToCodes_data();
    void colorValueToCodes();
    void messages_data();
    void messages();
    void outOfRangeTypingIsQuietUntilConverted();
    void badHtmlChangesNothing();
    void conversionWritesAllChannelsFirst_data();
    void conversionWritesAllChannelsFirst();
    void brightnessKeepsProportions();
    void convertingKeepsTheColourExact();
    void brightnessBeforeAnyConversionGivesRed();
    void brightnessSliderByMouse();
    void copies_data();
    void copies();
    void copyOfEmptyFieldDoesNothing();
    void newClearsAll();
    void languageTexts_data();
    void languageTexts();
    void languageDetectedLoadedAndSaved();
    void unreadableSettingsKeepDetectedLanguage();
    void startScreenArgument_data();
    void startScreenArgument();
    void failedSaveStillCloses();
    void fifoInPlaceOfTheSettingsIsSkipped();
    void dataFolderThatCannotBeMade();
    void pickerFollowsPointerAndTakesRelease();
    void pickerClickWithoutMoveUsesLastColour();
    void paletteAndReset();
    void resetBeforePaletteDoesNothing();
    void helpKey_data();
    void helpKey();
    void aboutBox_data();
    void aboutBox();
    void updateNotice_data();
    void updateNotice();
    void noNoticeWhenCurrent();
    void updatesMenuOpensPage();

private:
    // The defaults give an English window without the start screen, since "html" as first argument
    // suppresses it. The result is false if the update check has not ended in time, so callers
    // wrap it in QVERIFY.
    bool start(const QStringList& args = {"html"}, const QString& languageName = "English");
    void setChannels(int r, int g, int b);
    void typeInto(QLineEdit* edit, const QString& text);
    // Reads the colour from the frame's palette, not from painted pixels, so the result does not
    // depend on a repaint.
    QColor swatch() const { return form->swatchFrame()->palette().color(QPalette::Window); }
    // Relies on dataFolderPath() ending in a slash, which initTestCase() confirms.
    QString settingsFile() const { return dataFolderPath() + "color.ini"; }

    // Members are destroyed in reverse order: the window first, then the prompts, and last the
    // temporary folder that holds its settings.
    QTemporaryDir configHome;
    ScriptedChromaPrompts prompts;
    std::unique_ptr<ColorWindow> form;
};

void TestChromaWindow::initTestCase() {
    // A configuration folder of this run's own, so that no other run and no real settings meet it.
    QVERIFY(configHome.isValid());
    // Has to happen before the first window is built, because the data folder is derived from this
    // variable.
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    // This guards more than the path: init() deletes the data folder with everything in it. If the
    // comparison fails, Qt Test runs none of the test functions, so no folder outside the
    // temporary one is removed.
    QCOMPARE(dataFolderPath(), configHome.path() + "/chromadata/");
    // Nothing listens there: the start-up check finds no update unless a test says otherwise.
    qputenv("TAGWRIGHT_UPDATE_URL", "http://127.0.0.1:9");
}

// Runs before every table row too. A settings file left behind would override the language
// detected at start-up, and an answer left in a queue would be given to the wrong prompt in the
// next test.
void TestChromaWindow::init() {
    QDir(dataFolderPath()).removeRecursively();
    prompts.asked.clear();
    prompts.messageAnswers.clear();
    prompts.colorAnswers.clear();
    prompts.dialogAnswers.clear();
    prompts.urlsOpen = true;
}

// Runs after a failed comparison as well, so the server address set by updateNotice() cannot reach
// the window of a later test.
void TestChromaWindow::cleanup() {
    form.reset();
    qputenv("TAGWRIGHT_UPDATE_URL", "http://127.0.0.1:9");
}

bool TestChromaWindow::start(const QStringList& args, const QString& languageName) {
    // A test may call this twice, as languageDetectedLoadedAndSaved() does. The new window is
    // built before the assignment destroys the previous one.
    form = std::make_unique<ColorWindow>();
    // Arguments and language name are set before show(), because start-up decides by them on the
    // start screen and the first language.
    form->arguments = args;
    form->systemLanguageName = languageName;
    // updateNotice() expects this name in the body of the update request.
    form->programFileName = "chromaset";
    QSignalSpy done(form.get(), &ColorWindow::updateCheckFinished);
    form->show();
    // wait() counts only signals that arrive while it is waiting, so this relies on the check
    // ending after show() has returned. Start-up messages and the update notice are on record by
    // the time the tests go on.
    return done.wait(15000);
}

// setText() replaces each number in one step, but the fields still change one after another: from
// zeros, 10, 20, 30 passes through the colours 10,0,0 and 10,20,0.
void TestChromaWindow::setChannels(int r, int g, int b) {
    form->redEdit()->setText(QString::number(r));
    form->greenEdit()->setText(QString::number(g));
    form->blueEdit()->setText(QString::number(b));
}

// Sends real key events, so the field's input rules apply and its change handling runs at every
// stage: "300" arrives as an empty field, then 3, 30 and 300. With an empty text the field is
// simply left empty, which conversionWritesAllChannelsFirst() uses.
void TestChromaWindow::typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void TestChromaWindow::windowShape() {
    QVERIFY(start());
    QCOMPARE(form->windowTitle(), QString("Chromaset free"));
    QCOMPARE(form->centralWidget()->size(), QSize(421, 344));
    // Equal minimum and maximum sizes mean that the window cannot be resized, which fits the
    // absent maximize button.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    const QRegion shape = form->mask();
    QVERIFY(shape.contains(form->rect().center()));
    // The mask cuts off the corners: the point 1,1 lies outside the window shape, while 20,1 on
    // the same row lies inside. Both the top left and the bottom right corner are probed.
    QVERIFY(!shape.contains(QPoint(1, 1)));
    QVERIFY(!shape.contains(QPoint(form->width() - 2, form->height() - 2)));
    QVERIFY(shape.contains(QPoint(20, 1)));
    QCOMPARE(form->redEdit()->toolTip(), QString("0 - 255"));
    QCOMPARE(form->htmlToRgbButton()->text(), QString("Html->RGB/TColor"));
    QCOMPARE(form->htmlToRgbButton()->toolTip(), QString("Convert Html code to RGB/TColor"));
    QCOMPARE(form->tcolorToRgbButton()->text(), QString("TColor->RGB/Html"));
    // The blank at the end belongs to the expected tip; trimming it on one side only makes the
    // comparison fail.
    QCOMPARE(form->tcolorToRgbButton()->toolTip(), QString("Convert TColor code to RGB/Html "));
    QCOMPARE(form->pipetteButton()->toolTipDuration(), 6000);
}

// The colour value holds the channels in the reverse order of the HTML code, blue first and red
// last: 255, 128, 0 gives #FF8000 but $000080FF. Colours with a name come out as that name.
void TestChromaWindow::channelsToCodes_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("value");
    QTest::newRow("orange") << 255 << 128 << 0 << "#FF8000"
                            << "$000080FF";
    QTest::newRow("red") << 255 << 0 << 0 << "#FF0000"
                         << "clRed";
    QTest::newRow("white") << 255 << 255 << 255 << "#FFFFFF"
                           << "clWhite";
    // Three different bytes, none of them zero, so any two channels swapped would show in both
    // codes.
    QTest::newRow("bytes 12 34 56") << 0x12 << 0x34 << 0x56 << "#123456"
                                    << "$00563412";
}

void TestChromaWindow::channelsToCodes() {
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, html);
    QFETCH(QString, value);
    QVERIFY(start());
    typeInto(form->redEdit(), QString::number(r));
    typeInto(form->greenEdit(), QString::number(g));
    typeInto(form->blueEdit(), QString::number(b));
    QCOMPARE(form->htmlEdit()->text(), html);
    QCOMPARE(form->tcolorEdit()->text(), value);
    QCOMPARE(swatch(), QColor(r, g, b));
    QCOMPARE(form->redSlider()->position(), r);
    QCOMPARE(form->greenSlider()->position(), g);
    QCOMPARE(form->blueSlider()->position(), b);
    // Each field was empty for a moment while typeInto() replaced its content, and that must not
    // have raised the message about missing values.
    QVERIFY(prompts.messages().isEmpty());
}

void TestChromaWindow::htmlToChannels_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("value");
    QTest::newRow("hash put in front") << "ff8000"
                                       << "#FF8000" << 255 << 128 << 0 << "$000080FF";
    QTest::newRow("blanks trimmed") << "  #0000ff "
                                    << "#0000FF" << 0 << 0 << 255 << "clBlue";
    // Each digit of the short form is doubled: F, 8, 0 becomes FF, 88, 00, which is 255, 136, 0.
    QTest::newRow("short form") << "#F80"
                                << "#FF8800" << 255 << 136 << 0 << "$000088FF";
    QTest::newRow("black stays as typed") << "#000000"
                                          << "#000000" << 0 << 0 << 0 << "clBlack";
}

void TestChromaWindow::htmlToChannels() {
    QFETCH(QString, typed);
    QFETCH(QString, html);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, value);
    QVERIFY(start());
    typeInto(form->htmlEdit(), typed);
    QTest::mouseClick(form->htmlToRgbButton(), Qt::LeftButton);
    // The conversion also rewrites the code field itself: trimmed, in upper case, with the hash
    // and with all six digits.
    QCOMPARE(form->htmlEdit()->text(), html);
    QCOMPARE(form->redEdit()->text(), QString::number(r));
    QCOMPARE(form->greenEdit()->text(), QString::number(g));
    QCOMPARE(form->blueEdit()->text(), QString::number(b));
    QCOMPARE(form->tcolorEdit()->text(), value);
    QCOMPARE(swatch(), QColor(r, g, b));
    QVERIFY(prompts.messages().isEmpty());
}

// A value may be typed with a dollar sign, as a decimal number or as a colour name. 16711680 is
// FF0000 in hexadecimal, and as blue stands in the highest of the three bytes, it means pure blue.
void TestChromaWindow::colorValueToCodes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("valueAfter");
    // The system colours come from the running palette and differ between themes. The expected
    // codes are therefore calculated from it at run time and not written as literals.
    const QColor face = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    const QColor highlight = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    QTest::newRow("dollar value") << "$00FF0000" << QColor(0, 0, 255) << "clBlue";
    QTest::newRow("decimal value") << "16711680" << QColor(0, 0, 255) << "clBlue";
    QTest::newRow("name in any case") << "clred" << QColor(255, 0, 0) << "clRed";
    QTest::newRow("button face") << "clBtnFace" << face
                                 << colorToText(rgbValue(face.red(), face.green(), face.blue()));
    QTest::newRow("highlight") << "clHighlight" << highlight
                               << colorToText(rgbValue(highlight.red(), highlight.green(), highlight.blue()));
}

void TestChromaWindow::colorValueToCodes() {
    QFETCH(QString, typed);
    QFETCH(QColor, color);
    QFETCH(QString, valueAfter);
    QVERIFY(start());
    typeInto(form->tcolorEdit(), typed);
    // The Return key must start the same conversion as the button beside the field.
    QTest::keyClick(form->tcolorEdit(), Qt::Key_Return);
    QCOMPARE(form->htmlEdit()->text(), color.name().toUpper());
    QCOMPARE(form->redEdit()->text(), QString::number(color.red()));
    QCOMPARE(form->greenEdit()->text(), QString::number(color.green()));
    QCOMPARE(form->blueEdit()->text(), QString::number(color.blue()));
    // The typed name of a system colour is replaced by the text of the colour it stood for, so
    // clBtnFace does not remain in the field unless the conversion itself yields it.
    QCOMPARE(form->tcolorEdit()->text(), valueAfter);
    QVERIFY(prompts.messages().isEmpty());
}

void TestChromaWindow::messages_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("text");
    const char* situations[][3] = {
        {"channel empty", "Bitte RGB Werte angeben!", "Please enter RGB values!"},
        {"channel out of range", "Ungültige RGB Werte! Gültiger Wertebereich: 0 bis 255.",
         "Invalid RGB values! 0 to 255 only!"},
        {"channel unreadable", "Farbkonvertierung fehlgeschlagen!", "Converting color failed!"},
        {"html empty", "Bitte HTML Farbwert angeben", "Please enter html value!"},
        {"html not hex", "Farbconvertierun fehlgeschlagen!", "Converting color failed!"},
        {"colour value unreadable", "Unültiger Farbwert!", "Invalid color value!"},
        {"channel typed not a number", "Unültiger Farbwert!", "Invalid color value!"},
    };
    // Every situation becomes two rows, one per language, with the texts taken from the second and
    // third entry. The first entry must match a branch in messages() letter for letter; otherwise
    // nothing is triggered and no message comes.
    for (const auto& s : situations) {
        QTest::addRow("%s, German", s[0]) << 0 << QString(s[0]) << QString::fromUtf8(s[1]);
        QTest::addRow("%s, English", s[0]) << 1 << QString(s[0]) << QString::fromUtf8(s[2]);
    }
}

void TestChromaWindow::messages() {
    QFETCH(int, language);
    QFETCH(QString, situation);
    QFETCH(QString, text);
    QVERIFY(start());
    form->setLanguage(language);
    if (situation == "channel empty") {
        // Clearing the field is quiet by itself. Moving another channel's slider starts the
        // conversion that reads all three fields and finds green empty.
        form->greenEdit()->clear();
        form->redSlider()->setPosition(10);
    } else if (situation == "channel out of range") {
        // 256 is the first number above the valid range.
        form->blueEdit()->setText("256");
        form->redSlider()->setPosition(10);
    } else if (situation == "channel unreadable") {
        // Only a program can put this there; the field takes digits when typed.
        const QSignalBlocker quiet(form->blueEdit());
        // With its signals blocked, the field cannot report the bad text itself, as "12a" does in
        // the last branch. The message therefore comes from the conversion that the red slider
        // starts.
        form->blueEdit()->setText("1x");
        form->redSlider()->setPosition(10);
    } else if (situation == "html empty") {
        QTest::mouseClick(form->htmlToRgbButton(), Qt::LeftButton);
    } else if (situation == "html not hex") {
        form->htmlEdit()->setText("#GG8000");
        QTest::mouseClick(form->htmlToRgbButton(), Qt::LeftButton);
    } else if (situation == "colour value unreadable") {
        form->tcolorEdit()->setText("clBogus");
        QTest::mouseClick(form->tcolorToRgbButton(), Qt::LeftButton);
    } else if (situation == "channel typed not a number") {
        // Signals are live here, so changing the text is enough to raise the message; no slider or
        // button is needed.
        form->redEdit()->setText("12a");
    }
    // Comparing the whole list also proves that the preparing steps raised nothing and that the
    // situation is reported once, not once per field.
    QCOMPARE(prompts.messages(), QStringList{text});
    QCOMPARE(prompts.asked[0].caption, language == 0 ? QString("Fehler") : QString("Error"));
    QCOMPARE(int(prompts.asked[0].kind), int(MsgKind::Error));
    QCOMPARE(int(prompts.asked[0].buttons), int(MsgButtons::Ok));
}

void TestChromaWindow::outOfRangeTypingIsQuietUntilConverted() {
    QVERIFY(start());
    typeInto(form->greenEdit(), "300");
    QVERIFY(prompts.messages().isEmpty());
    // "30" moved the slider on the way; "300" left it there.
    QCOMPARE(form->greenSlider()->position(), 30);
    // 30 is 1E in hexadecimal. The code still belongs to the last valid number, because 300 was
    // not converted.
    QCOMPARE(form->htmlEdit()->text(), QString("#001E00"));
    form->redSlider()->setPosition(40);
    QCOMPARE(prompts.messages(), QStringList{"Invalid RGB values! 0 to 255 only!"});
    // The refused conversion leaves the code alone, although red was moved to 40.
    QCOMPARE(form->htmlEdit()->text(), QString("#001E00"));
}

void TestChromaWindow::badHtmlChangesNothing() {
    QVERIFY(start());
    setChannels(10, 20, 30);
    form->htmlEdit()->setText("#12345G");
    QTest::mouseClick(form->htmlToRgbButton(), Qt::LeftButton);
    QCOMPARE(prompts.messages(), QStringList{"Converting color failed!"});
    // The codes from before the failed attempt are still there: 10, 20, 30 is 0A, 14, 1E, written
    // with blue first.
    QCOMPARE(form->tcolorEdit()->text(), QString("$001E140A"));
    QCOMPARE(form->redEdit()->text(), QString("10"));
    QCOMPARE(swatch(), QColor(10, 20, 30));
}

void TestChromaWindow::conversionWritesAllChannelsFirst_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("html");
    QTest::newRow("HTML code, green left empty") << "html"
                                                 << "green"
                                                 << ""
                                                 << "#FF8000";
    QTest::newRow("HTML code, blue typed out of range") << "html"
                                                        << "blue"
                                                        << "300"
                                                        << "#FF8000";
    QTest::newRow("colour value, green left empty") << "value"
                                                    << "green"
                                                    << ""
                                                    << "#FF8000";
    // The colour #804020 set beforehand has green at 50 and blue at 25 percent of red. Brightness
    // 200 then gives 200, 100, 50, which is C8, 64, 32, whatever was typed into green.
    QTest::newRow("brightness, green typed out of range") << "brightness"
                                                          << "green"
                                                          << "300"
                                                          << "#C86432";
}

void TestChromaWindow::conversionWritesAllChannelsFirst() {
    // A conversion that writes all three channels replaces what the user left in them; the
    // field it has not written yet must not be reported on the way.
    QFETCH(QString, way);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, html);
    QVERIFY(start());
    // Brightness needs proportions to work with, so a colour with a known ratio is converted
    // before the field is spoiled.
    if (way == "brightness") {
        form->htmlEdit()->setText("#804020");
        QTest::mouseClick(form->htmlToRgbButton(), Qt::LeftButton);
    }
    typeInto(field == "green" ? form->greenEdit() : form->blueEdit(), typed);
    // Only messages raised by the conversion itself are to count, not those from preparing the
    // fields.
    prompts.asked.clear();
    if (way == "html") {
        typeInto(form->htmlEdit(), "ff8000");
        QTest::keyClick(form->htmlEdit(), Qt::Key_Return);
    } else if (way == "value") {
        // The same orange as ff8000 in the HTML rows, with the bytes reversed.
        typeInto(form->tcolorEdit(), "$000080FF");
        QTest::keyClick(form->tcolorEdit(), Qt::Key_Return);
    } else {
        form->brightnessSlider()->setPosition(200);
    }
    QCOMPARE(prompts.messages(), QStringList{});
    QCOMPARE(form->htmlEdit()->text(), html);
    // The result is dereferenced unchecked, so each code in the table has to be a valid one.
    QCOMPARE(form->tcolorEdit()->text(), colorToText(*htmlToColorValue(html)));
    const QColor expected(html);
    QCOMPARE(form->redEdit()->text(), QString::number(expected.red()));
    QCOMPARE(form->greenEdit()->text(), QString::number(expected.green()));
    QCOMPARE(form->blueEdit()->text(), QString::number(expected.blue()));
    QCOMPARE(swatch(), expected);
}

void TestChromaWindow::brightnessKeepsProportions() {
    QVERIFY(start());
    form->htmlEdit()->setText("#804020");
    QTest::mouseClick(form->htmlToRgbButton(), Qt::LeftButton);
    // The ratios are percentages of red: 64 of 128 is 50 and 32 of 128 is 25. The brightness
    // slider takes the value of red, here 128.
    QCOMPARE(form->ratios().green, 50.f);
    QCOMPARE(form->ratios().blue, 25.f);
    QCOMPARE(form->brightnessSlider()->position(), 128);
    // Red becomes the slider position itself, and the others follow by their ratios: 50 percent of
    // 200 is 100, and 25 percent is 50.
    form->brightnessSlider()->setPosition(200);
    QCOMPARE(form->redEdit()->text(), QString("200"));
    QCOMPARE(form->greenEdit()->text(), QString("100"));
    QCOMPARE(form->blueEdit()->text(), QString("50"));
    QCOMPARE(form->htmlEdit()->text(), QString("#C86432"));
    // Red 0 gives no proportions: the last ones stay.
    form->htmlEdit()->setText("#000000");
    QTest::mouseClick(form->htmlToRgbButton(), Qt::LeftButton);
    QCOMPARE(form->ratios().green, 50.f);
    QCOMPARE(form->ratios().blue, 25.f);
    // The slider follows red down to 0 even though the ratios are kept. Moving it up again would
    // therefore bring back the old proportions, not a grey.
    QCOMPARE(form->brightnessSlider()->position(), 0);
}

void TestChromaWindow::convertingKeepsTheColourExact() {
    // Green 1 and blue 2 against red 255 round to ratios 0 and 1; the conversion must not
    // pass the colour through them.
    QVERIFY(start());
    form->htmlEdit()->setText("#FF0102");
    QTest::mouseClick(form->htmlToRgbButton(), Qt::LeftButton);
    // 1 of 255 is about 0.4 percent and rounds to 0. If moving the brightness slider to 255
    // rewrote the channels from the ratios, green would fall from 1 to 0.
    QCOMPARE(form->htmlEdit()->text(), QString("#FF0102"));
    QCOMPARE(form->greenEdit()->text(), QString("1"));
    QCOMPARE(form->blueEdit()->text(), QString("2"));
    QCOMPARE(form->brightnessSlider()->position(), 255);
}

void TestChromaWindow::brightnessBeforeAnyConversionGivesRed() {
    QVERIFY(start());
    // Red 0 allows no ratio to be formed, and no earlier colour has left one, so green and blue
    // count as 0 percent in spite of their 90. The slider position 180 is B4 in hexadecimal and
    // goes to red alone.
    setChannels(0, 90, 90);
    form->brightnessSlider()->setPosition(180);
    QCOMPARE(form->htmlEdit()->text(), QString("#B40000"));
    QCOMPARE(form->tcolorEdit()->text(), QString("$000000B4"));
}

void TestChromaWindow::brightnessSliderByMouse() {
    QVERIFY(start());
    form->htmlEdit()->setText("#804020");
    QTest::mouseClick(form->htmlToRgbButton(), Qt::LeftButton);
    // A click close to the right end must reach the very end of the range, 255, and change the
    // colour as setting the position by program does.
    QTest::mouseClick(form->brightnessSlider(), Qt::LeftButton, {},
                      QPoint(form->brightnessSlider()->width() - 2, 10));
    QCOMPARE(form->brightnessSlider()->position(), 255);
    QCOMPARE(form->redEdit()->text(), QString("255"));
    // 2.55 held in single precision lies just below 2.55: 50 x 2.55 rounds down to 127.
    QCOMPARE(form->greenEdit()->text(), QString("127"));
    // 25 x 2.55 is 63.75 and becomes 64, so the result is rounded to the nearest number and not
    // cut off.
    QCOMPARE(form->blueEdit()->text(), QString("64"));
}

void TestChromaWindow::copies_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("copied");
    QTest::newRow("HTML code") << "copyHtmlButton"
                               << "#FF8000";
    QTest::newRow("colour value") << "copyTColorButton"
                                  << "$000080FF";
    QTest::newRow("rgb notation") << "copyRgbButton"
                                  << "rgb(255,128,0)";
}

// The table names a button by text, which is matched here; a name that is not recognised falls
// through to the RGB button.
void TestChromaWindow::copies() {
    QFETCH(QString, button);
    QFETCH(QString, copied);
    QVERIFY(start());
    setChannels(255, 128, 0);
    QToolButton* b = button == "copyHtmlButton"     ? form->copyHtmlButton()
                     : button == "copyTColorButton" ? form->copyTColorButton()
                                                    : form->copyRgbButton();
    // A known text goes in first, so content left by an earlier row cannot pass for a successful
    // copy.
    QGuiApplication::clipboard()->setText("before");
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(form->statusLine()->text(), QString("Value(s) copied to clipboard"));
    // The status line must be translated at once when the language changes, not only at the next
    // copy.
    form->germanAction()->trigger();
    QCOMPARE(form->statusLine()->text(), QString("Wert(e) in die Zwischenablage kopiert"));
}

void TestChromaWindow::copyOfEmptyFieldDoesNothing() {
    QVERIFY(start());
    QGuiApplication::clipboard()->setText("before");
    // A field holding only blanks counts as empty, just like the colour value field, which has had
    // no content since the start.
    form->htmlEdit()->setText("   ");
    QTest::mouseClick(form->copyHtmlButton(), Qt::LeftButton);
    QTest::mouseClick(form->copyTColorButton(), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    // Checked before the RGB copy below, which always copies something.
    QVERIFY(form->statusLine()->text().isEmpty());
    // The rgb notation is always built from the fields as they stand.
    QTest::mouseClick(form->copyRgbButton(), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("rgb(0,0,0)"));
}

void TestChromaWindow::newClearsAll() {
    QVERIFY(start());
    form->htmlEdit()->setText("#804020");
    QTest::mouseClick(form->htmlToRgbButton(), Qt::LeftButton);
    QTest::mouseClick(form->newButton(), Qt::LeftButton);
    // Channels go back to "0", while the two code fields are emptied.
    for (QLineEdit* e : {form->redEdit(), form->greenEdit(), form->blueEdit()})
        QCOMPARE(e->text(), QString("0"));
    for (ColorTrackBar* bar :
         {form->redSlider(), form->greenSlider(), form->blueSlider(), form->brightnessSlider()})
        QCOMPARE(bar->position(), 0);
    QVERIFY(form->htmlEdit()->text().isEmpty());
    QVERIFY(form->tcolorEdit()->text().isEmpty());
    // The cleared swatch is white although the channels read 0, 0, 0; it is not recalculated from
    // them.
    QCOMPARE(swatch(), QColor(Qt::white));
    // The proportions of #804020 outlive the reset, so the brightness slider still works with
    // green at 50 percent.
    QCOMPARE(form->ratios().green, 50.f);
    QVERIFY(prompts.messages().isEmpty());
}

// The order of the texts is fixed by the list built in languageTexts(): two menu titles, two
// buttons, two menu entries, then the tips. "Beenden" and "Quit" appear twice because both a
// button and a menu entry carry them.
void TestChromaWindow::languageTexts_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("German") << 0
                            << QStringList{"Optionen",
                                           "Sprache",
                                           "Neu",
                                           "Beenden",
                                           "Über..",
                                           "Beenden",
                                           "Halten Sie die linke Maustaste gedrückt und ziehen sie über den "
                                           "gewünschten Bildschirmbereich",
                                           "Farbpalette",
                                           "Html Code in die Zwischenablage kopieren",
                                           "TColor Wert in die Zwischenablage kopieren",
                                           "RGB Werte in die Zwischenablage kopieren"};
    QTest::newRow("English")
        << 1
        << QStringList{"Options",
                       "Language",
                       "New",
                       "Quit",
                       "About...",
                       "Quit",
                       "Hold down left mouse button and drag cursor over the desired desktop area",
                       "Color palette",
                       "Copy Html color to clipboard",
                       "Copy TColor to clipboard",
                       "Copy RGB values to clipboard"};
}

void TestChromaWindow::languageTexts() {
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    // The window starts in the other language, so the menu entry has to bring about a real change.
    QVERIFY(start({"html"}, language == 0 ? "English" : "Deutsch"));
    (language == 0 ? form->germanAction() : form->englishAction())->trigger();
    QCOMPARE(form->language(), language);
    // Must list the controls in the same order as the table, since the two lists are compared as a
    // whole.
    const QStringList got{form->optionsMenu()->title(),      form->languageMenu()->title(),
                          form->newButton()->text(),         form->quitButton()->text(),
                          form->aboutAction()->text(),       form->quitAction()->text(),
                          form->pipetteButton()->toolTip(),  form->paletteButton()->toolTip(),
                          form->copyHtmlButton()->toolTip(), form->copyTColorButton()->toolTip(),
                          form->copyRgbButton()->toolTip()};
    QCOMPARE(got, texts);
    QCOMPARE(form->englishAction()->text(), language == 0 ? QString("Englisch") : QString("English"));
    QCOMPARE(form->germanAction()->text(), language == 0 ? QString("Deutsch") : QString("German"));
    QCOMPARE(form->germanAction()->isChecked(), language == 0);
    QCOMPARE(form->englishAction()->isChecked(), language == 1);
    // Qt's own buttons (the colour dialog's, the message boxes') follow it too.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
             language == 0 ? QString("Abbrechen") : QString("Cancel"));
    // The palette entry stays hidden in both languages; the palette is reached through its button.
    QVERIFY(!form->paletteAction()->isVisible());
    // The invalid-value message follows the language.
    form->tcolorEdit()->setText("nothing");
    QTest::mouseClick(form->tcolorToRgbButton(), Qt::LeftButton);
    // value(0) gives an empty text when no message came, so the test fails with a readable
    // difference instead of reading past the end.
    QCOMPARE(prompts.messages().value(0),
             language == 0 ? QString("Unültiger Farbwert!") : QString("Invalid color value!"));
}

// The first start has no settings file and goes by the system language. Quitting writes the chosen
// language, and the second start must prefer the file: "Deutsch" is passed again, yet English
// comes up. init() does not run between the two starts, so the file survives.
void TestChromaWindow::languageDetectedLoadedAndSaved() {
    QVERIFY(start({"html"}, "Deutsch"));
    QCOMPARE(form->language(), 0);
    QCOMPARE(form->newButton()->text(), QString("Neu"));
    QVERIFY(QDir(dataFolderPath()).exists());
    form->englishAction()->trigger();
    QTest::mouseClick(form->quitButton(), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QFile f(settingsFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file holds just the language number, 1 for English, and a Windows line ending.
    QCOMPARE(f.readAll(), QByteArray("1\r\n"));
    f.close();

    QVERIFY(start({"html"}, "Deutsch"));
    QCOMPARE(form->language(), 1);
    QCOMPARE(form->newButton()->text(), QString("New"));
}

void TestChromaWindow::unreadableSettingsKeepDetectedLanguage() {
    QVERIFY(QDir().mkpath(dataFolderPath()));
    QFile f(settingsFile());
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Text that is no number must not be read as language 0 or 1 by chance; the detected language
    // stays.
    f.write("abc\r\n");
    f.close();
    QVERIFY(start({"html"}, "Deutsch"));
    QCOMPARE(form->language(), 0);
}

// The start screen is left out only when the first argument is exactly "html" in lower case.
// Further arguments do not matter.
void TestChromaWindow::startScreenArgument_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no argument") << QStringList{} << true;
    QTest::newRow("html") << QStringList{"html"} << false;
    QTest::newRow("HTML is not html") << QStringList{"HTML"} << true;
    QTest::newRow("other argument") << QStringList{"page.html"} << true;
    QTest::newRow("html first of two") << QStringList{"html", "x"} << false;
}

void TestChromaWindow::startScreenArgument() {
    QFETCH(QStringList, args);
    QFETCH(bool, shown);
    // -1 is no language, so the last comparison fails if the queued answer was never called.
    int language = -1;
    // Runs inside start(), while the local variable it refers to is still alive. The cast requires
    // the start screen to be the first dialog asked for. In rows without it the answer stays
    // unused and init() drops it.
    prompts.dialogAnswers.enqueue([&language](QDialog& d) {
        language = static_cast<StartScreen&>(d).language();
        return int(QDialog::Accepted);
    });
    QVERIFY(start(args, "Deutsch"));
    // The record holds the class name of each dialog, so this also shows that no other dialog came
    // up.
    QCOMPARE(prompts.texts("dialog"), shown ? QStringList{"StartScreen"} : QStringList{});
    if (shown) QCOMPARE(language, 0);
}

void TestChromaWindow::failedSaveStillCloses() {
    QVERIFY(start());
    // A folder of that name cannot be opened as a file, so writing fails whatever rights the user
    // has.
    QVERIFY(QDir().mkpath(settingsFile())); // a folder where the file should go
    form->quitAction()->trigger();
    // Closing must not depend on a successful save: the error is reported and the window goes away
    // all the same.
    QVERIFY(!form->isVisible());
    QCOMPARE(prompts.messages(), QStringList{"Saving INI file failed!"});
    QCOMPARE(prompts.asked.last().caption, QString("Error"));
    QCOMPARE(int(prompts.asked.last().kind), int(MsgKind::Error));
}

void TestChromaWindow::fifoInPlaceOfTheSettingsIsSkipped() {
    // mkfifo() creates no parent folders, and init() has just removed the data folder.
    QVERIFY(QDir().mkpath(dataFolderPath()));
    QCOMPARE(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    // Reading it used to wait for a writer before the window ever appeared.
    QVERIFY(start({"html"}, "Deutsch"));
    QVERIFY(form->isVisible());
    QCOMPARE(form->language(), 0);
    // The message names the full path and is already in German, so the language was settled before
    // the settings file was looked at.
    QCOMPARE(prompts.messages(),
             QStringList{settingsFile() +
                         QString::fromUtf8(" ist keine gewöhnliche Datei und wird nicht gelesen.")});
    QCOMPARE(prompts.asked.first().caption, QString("Fehler"));
    form->close();
}

void TestChromaWindow::dataFolderThatCannotBeMade() {
    QString folder = dataFolderPath();
    // Without its final slash the path can be used as the name of a file.
    folder.chop(1);
    QFile blocker(folder); // a file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(start({"html"}, "Deutsch"));
    QCOMPARE(prompts.messages().size(), 1);
    // Only the beginning, the path, is compared; the rest of the wording is left open here.
    QVERIFY(prompts.messages()[0].startsWith(dataFolderPath()));
    // The rest of the start-up goes on.
    QCOMPARE(form->language(), 0);
    QCOMPARE(form->newButton()->text(), QString("Neu"));
    form->close();
    // Closing tries to save into the folder that does not exist, which gives a second message
    // after the one from start-up.
    QCOMPARE(prompts.messages().last(), QString("Speichern der INI-Datei fehlgeschlagen!"));
    // The test has to remove the file itself: init() removes a folder and would leave a plain file
    // of that name in the way of the following tests.
    QVERIFY(QFile::remove(folder));
}

// Delivers a mouse event straight to the widget, without moving the real pointer, so positions may
// lie outside the widget or even off the screen. Qt expects a move to name no causing button;
// buttons tells which ones are down after the event, hence none for a release.
static void sendMouse(QWidget* w, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
    const QPoint local = w->mapFromGlobal(global);
    QMouseEvent e(type, local, local, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void TestChromaWindow::pickerFollowsPointerAndTakesRelease() {
    QVERIFY(start());
    QList<QPoint> read;
    // Replaces reading the real screen with a fixed picture: nothing readable left of 0, blue-grey
    // up to 499, white from 500 on. It also notes each position asked for. The list is local, so
    // picking has to be over before the test returns.
    form->screenPixel = [&read](const QPoint& p) -> std::optional<QColor> {
        read << p;
        if (p.x() < 0) return std::nullopt; // a part of the screen that cannot be read
        return p.x() < 500 ? QColor(0x33, 0x66, 0x99) : QColor(Qt::white);
    };
    QWidget* b = form->pipetteButton();
    const QPoint onButton = b->mapToGlobal(b->rect().center());
    sendMouse(b, QEvent::MouseButtonPress, onButton, Qt::LeftButton);
    QVERIFY(form->isPicking());
    QVERIFY(QGuiApplication::overrideCursor());
    // The grab keeps mouse events coming to the button when the pointer leaves the window.
    QCOMPARE(QWidget::mouseGrabber(), b);

    sendMouse(b, QEvent::MouseMove, QPoint(100, 100), Qt::LeftButton);
    QCOMPARE(swatch(), QColor(0x33, 0x66, 0x99));
    QVERIFY(form->htmlEdit()->text().isEmpty()); // only the swatch follows while moving
    sendMouse(b, QEvent::MouseMove, QPoint(900, 700), Qt::LeftButton);
    QCOMPARE(swatch(), QColor(Qt::white));
    // This position cannot be read, so the swatch keeps the white of the previous move.
    sendMouse(b, QEvent::MouseMove, QPoint(-5, 700), Qt::LeftButton);
    QCOMPARE(swatch(), QColor(Qt::white));
    // Three reads for three moves: pressing the button reads no pixel.
    QCOMPARE(read, (QList<QPoint>{{100, 100}, {900, 700}, {-5, 700}}));

    // Released where nothing can be read, the pick still succeeds, because it takes the last
    // colour seen while moving. Only now are the code and channel fields filled.
    sendMouse(b, QEvent::MouseButtonRelease, QPoint(-5, 700), Qt::NoButton);
    QVERIFY(!form->isPicking());
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!QWidget::mouseGrabber());
    QCOMPARE(form->tcolorEdit()->text(), QString("clWhite"));
    QCOMPARE(form->htmlEdit()->text(), QString("#FFFFFF"));
    for (QLineEdit* e : {form->redEdit(), form->greenEdit(), form->blueEdit()})
        QCOMPARE(e->text(), QString("255"));
    QVERIFY(prompts.messages().isEmpty());

    // A second pick over the coloured area gives its value text.
    sendMouse(b, QEvent::MouseButtonPress, onButton, Qt::LeftButton);
    // 10 lies in the coloured part. 33, 66, 99 gives the value $00996633, and blue 99 is 153 in
    // decimal.
    sendMouse(b, QEvent::MouseMove, QPoint(10, 10), Qt::LeftButton);
    sendMouse(b, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::NoButton);
    QCOMPARE(form->tcolorEdit()->text(), QString("$00996633"));
    QCOMPARE(form->htmlEdit()->text(), QString("#336699"));
    QCOMPARE(form->blueEdit()->text(), QString("153"));
}

void TestChromaWindow::pickerClickWithoutMoveUsesLastColour() {
    QVERIFY(start());
    form->screenPixel = [](const QPoint&) -> std::optional<QColor> { return QColor(Qt::white); };
    setChannels(10, 20, 30);
    QWidget* b = form->pipetteButton();
    const QPoint onButton = b->mapToGlobal(b->rect().center());
    sendMouse(b, QEvent::MouseButtonPress, onButton, Qt::LeftButton);
    sendMouse(b, QEvent::MouseButtonRelease, onButton, Qt::NoButton);
    // Neither press nor release reads the screen: the fake would have returned white. No move has
    // set a picked colour yet, so black is taken, and it replaces the 10, 20, 30 in the fields.
    QCOMPARE(form->tcolorEdit()->text(), QString("clBlack"));
    QCOMPARE(form->htmlEdit()->text(), QString("#000000"));
    QCOMPARE(form->redEdit()->text(), QString("0"));
}

void TestChromaWindow::paletteAndReset() {
    QVERIFY(start());
    // Only one answer is queued, so the second use of the palette below finds none and counts as
    // cancelled.
    prompts.colorAnswers.enqueue(QColor(0x12, 0x34, 0x56));
    setChannels(1, 2, 3);
    QTest::mouseClick(form->paletteButton(), Qt::LeftButton);
    QCOMPARE(prompts.texts("color").size(), 1);
    QCOMPARE(form->htmlEdit()->text(), QString("#123456"));
    // 34 in hexadecimal is 52.
    QCOMPARE(form->greenEdit()->text(), QString("52"));
    QCOMPARE(form->rememberedPaletteColor(), QString("#123456"));

    QTest::mouseClick(form->newButton(), Qt::LeftButton);
    QVERIFY(form->htmlEdit()->text().isEmpty());
    // Emptying the fields does not forget the palette colour, so the reset entry can bring it back
    // together with both codes and the channels.
    form->resetAction()->trigger();
    QCOMPARE(form->htmlEdit()->text(), QString("#123456"));
    QCOMPARE(form->tcolorEdit()->text(), QString("$00563412"));
    QCOMPARE(form->blueEdit()->text(), QString("86"));

    // A cancelled palette clears the fields and keeps the remembered colour.
    QTest::mouseClick(form->paletteButton(), Qt::LeftButton);
    // Cancelling does not bring back what the fields showed before the palette was opened.
    QVERIFY(form->htmlEdit()->text().isEmpty());
    QCOMPARE(form->redEdit()->text(), QString("0"));
    QCOMPARE(form->rememberedPaletteColor(), QString("#123456"));
    QVERIFY(prompts.messages().isEmpty());
    // The second use opens at the colour chosen in the first.
    QCOMPARE(prompts.texts("color"), QStringList({"#ffffff", "#123456"}));
}

void TestChromaWindow::resetBeforePaletteDoesNothing() {
    QVERIFY(start());
    setChannels(1, 2, 3);
    // Without a remembered palette colour the entry must leave the fields as they are, neither
    // clearing them nor setting some default.
    form->resetAction()->trigger();
    QCOMPARE(form->htmlEdit()->text(), QString("#010203"));
    QVERIFY(prompts.asked.isEmpty());
}

void TestChromaWindow::helpKey_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::newRow("German") << 0 << "HelpWindow"
                            << "Hilfe";
    QTest::newRow("English") << 1 << "HelpWindow"
                             << "Quick Help";
}

void TestChromaWindow::helpKey() {
    QFETCH(int, language);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QVERIFY(start());
    form->setLanguage(language);
    // The key is pressed while a text field has the focus, so the field must not swallow it.
    form->htmlEdit()->setFocus();
    QTest::keyClick(form->htmlEdit(), Qt::Key_F1);
    // Both languages open the same dialog class; only the caption tells them apart.
    QCOMPARE(prompts.texts("dialog"), QStringList{dialog});
    QCOMPARE(prompts.asked.last().caption, caption);
}

// The version is written out here, so these rows have to change together with the project version.
void TestChromaWindow::aboutBox_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("version");
    QTest::newRow("German") << 0 << "Über..."
                            << "Version 5.9.0.0";
    QTest::newRow("English") << 1 << "About..."
                             << "Release 5.9.0.0";
}

void TestChromaWindow::aboutBox() {
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QString, version);
    QVERIFY(start());
    form->setLanguage(language);
    // The texts are copied out while the box is open, since it is at hand only inside the queued
    // answer.
    QString shownCaption, shownVersion;
    prompts.dialogAnswers.enqueue([&](QDialog& d) {
        d.show();
        shownCaption = d.windowTitle();
        shownVersion = static_cast<AboutBox&>(d).versionLabel()->text();
        d.accept();
        return int(QDialog::Accepted);
    });
    form->aboutAction()->trigger();
    QCOMPARE(prompts.texts("dialog"), QStringList{"AboutBox"});
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownVersion, version);
}

void TestChromaWindow::updateNotice_data() {
    QTest::addColumn<QString>("languageName");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("page");
    QTest::newRow("English, OK") << "English" << int(MsgAnswer::Ok) << "Update available" << updatePage(1);
    QTest::newRow("German, OK") << "Deutsch" << int(MsgAnswer::Ok) << "Update verfügbar" << updatePage(0);
    // An empty page stands for no address opened: the notice still appears, but Cancel must not
    // start the browser.
    QTest::newRow("Cancel opens nothing")
        << "English" << int(MsgAnswer::Cancel) << "Update available" << QString();
}

void TestChromaWindow::updateNotice() {
    QFETCH(QString, languageName);
    QFETCH(int, answer);
    QFETCH(QString, notice);
    QFETCH(QString, page);
    UpdateServer server;
    QVERIFY(server.start("9.0\\r\\n"));
    // Has to be set before start(), because the check runs as the window comes up.
    qputenv("TAGWRIGHT_UPDATE_URL", server.address().toUtf8());
    // Queued before the window exists, since the notice appears during start-up, with no chance to
    // answer it later.
    prompts.messageAnswers.enqueue(MsgAnswer(answer));
    QVERIFY(start({"html"}, languageName));
    QCOMPARE(prompts.messages(), QStringList{notice});
    QCOMPARE(prompts.asked[0].caption, QString("Updates"));
    QCOMPARE(int(prompts.asked[0].kind), int(MsgKind::Information));
    QCOMPARE(int(prompts.asked[0].buttons), int(MsgButtons::OkCancel));
    // The expected address goes through QUrl as well, so that both sides are written in the same
    // form.
    QCOMPARE(prompts.texts("url"), page.isEmpty() ? QStringList{} : QStringList{QUrl(page).toString()});
    const auto got = server.requests();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0]["body"].toString(), QString("AppName=chromaset&MM_SUBMIT=Absenden"));
}

void TestChromaWindow::noNoticeWhenCurrent() {
    UpdateServer server;
    QVERIFY(server.start("5.9.0.0"));
    qputenv("TAGWRIGHT_UPDATE_URL", server.address().toUtf8());
    // Built by hand and not with start(), because the argument of the finished signal is needed
    // and start() keeps its spy to itself.
    form = std::make_unique<ColorWindow>();
    form->arguments = {"html"};
    form->systemLanguageName = "English";
    QSignalSpy done(form.get(), &ColorWindow::updateCheckFinished);
    form->show();
    QVERIFY(done.wait(15000));
    // The signal carries whether an update was found. The server reports the project's own
    // version, which is not newer.
    QCOMPARE(done.first().first().toBool(), false);
    // One request shows that the silence comes from the comparison and not from a check that never
    // took place.
    QCOMPARE(server.requests().size(), 1);
    QVERIFY(prompts.asked.isEmpty());
}

void TestChromaWindow::updatesMenuOpensPage() {
    QVERIFY(start());
    form->updatesAction()->trigger();
    // The window is in English, so the page for language 1 is expected.
    QCOMPARE(prompts.texts("url"), QStringList{QUrl(updatePage(1)).toString()});
    prompts.urlsOpen = false;
    form->updatesAction()->trigger();
    // The list holds this one message only, so the first, successful opening reported nothing.
    QCOMPARE(prompts.messages(), QStringList{"Could not launch page/app!"});
    QCOMPARE(int(prompts.asked.last().kind), int(MsgKind::Warning));
}

// Creates the full application object before the tests run, which widgets, palette and clipboard
// need.
QTEST_MAIN(TestChromaWindow)
#include "tst_chroma_window.moc"
