// Every window of the colour tool speaks one language: opened in German and in English, each
// shows no text of the other language.
#include "ScriptedChromaPrompts.h"

#include "core/ColorSettings.h"
#include "support/LanguageCheck.h"
#include "ui/AboutBox.h"
#include "ui/ColorWindow.h"
#include "ui/HelpWindow.h"
#include "ui/StartScreen.h"

#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace windowtexts;

// Each test gathers the texts of a window in both languages as keyed entries and hands the pair to
// languageFaults; any fault fails the test with the whole list, one per line.
class TestChromaLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindow();
    void aboutBox();
    void startScreen();
    void quickHelp();
    void messages();

private:
    Texts messagesIn(int language);
    // Takes the place of the user's configuration folder for the whole run.
    QTemporaryDir configHome;
    ScriptedChromaPrompts prompts;
};

void TestChromaLanguage::initTestCase() {
    QVERIFY(configHome.isValid());
    // Must happen before any window or data path is used: messagesIn deletes the data folder,
    // which would otherwise be the user's own.
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    // Nothing listens there: the start-up check finds no update.
    qputenv("TAGWRIGHT_UPDATE_URL", "http://127.0.0.1:9");
}

void TestChromaLanguage::mainWindow() {
    ColorWindow form;
    form.arguments = {QStringLiteral("html")};
    form.systemLanguageName = QStringLiteral("English");
    form.programFileName = QStringLiteral("chromaset");
    // Attached before show, so that it is in place when the start-up check reports its end.
    QSignalSpy done(&form, &ColorWindow::updateCheckFinished);
    form.show();
    QVERIFY(done.wait(15000));
    // Both languages are chosen in the same open window, so a text that is not renewed on
    // switching is found too.
    form.chooseGerman();
    const Texts german = collect(&form);
    form.chooseEnglish();
    const Texts english = collect(&form);
    // Guards against a collection that finds next to nothing, for which the comparison would pass
    // without proving much.
    QVERIFY(german.size() > 20);
    const QStringList faults = languageFaults(german, english);
    if (!faults.isEmpty()) QFAIL(qPrintable(faults.join(u'\n')));
}

void TestChromaLanguage::aboutBox() {
    Texts texts[2];
    // The language number is also the array index: 0 German, 1 English.
    for (int language : {0, 1}) {
        AboutBox box;
        box.setLanguage(language);
        box.show();
        texts[language] = collect(&box);
    }
    const QStringList faults = languageFaults(texts[0], texts[1]);
    if (!faults.isEmpty()) QFAIL(qPrintable(faults.join(u'\n')));
}

void TestChromaLanguage::startScreen() {
    Texts texts[2];
    for (int language : {0, 1}) {
        StartScreen info;
        info.setLanguage(language);
        info.show();
        texts[language] = collect(&info);
    }
    const QStringList faults = languageFaults(texts[0], texts[1]);
    if (!faults.isEmpty()) QFAIL(qPrintable(faults.join(u'\n')));
}

void TestChromaLanguage::quickHelp() {
    // One help window per language.
    HelpWindow german(0);
    HelpWindow english(1);
    german.show();
    english.show();
    const QStringList faults = languageFaults(collect(&german), collect(&english));
    if (!faults.isEmpty()) QFAIL(qPrintable(faults.join(u'\n')));
}

// The messages of the main window, by the order they come in.
Texts TestChromaLanguage::messagesIn(int language) {
    // Starts without saved settings and without the folder that the previous call put in the
    // settings file's place.
    QDir(chroma::dataFolderPath()).removeRecursively();
    ColorWindow form;
    form.arguments = {QStringLiteral("html")};
    form.systemLanguageName = QStringLiteral("English");
    form.programFileName = QStringLiteral("chromaset");
    QSignalSpy done(&form, &ColorWindow::updateCheckFinished);
    form.show();
    // An empty result makes the count in messages fail, so a timeout is not lost.
    if (!done.wait(15000)) return {};
    language == 0 ? form.chooseGerman() : form.chooseEnglish();
    // Drops whatever start-up and the language choice asked, so that numbering begins at 0 in both
    // languages.
    prompts.asked.clear();
    // 300 lies above 255, the most a channel can hold.
    form.redEdit()->setText(QStringLiteral("300"));
    form.greenEdit()->setText(QStringLiteral("0"));
    form.blueEdit()->setText(QStringLiteral("0"));
    form.convertChannels(); // a channel out of range
    // The scripted prompts now report that no address could be opened, which brings up the second
    // message. The switch is set back for the next run.
    prompts.urlsOpen = false;
    form.openUpdatePage();
    prompts.urlsOpen = true;
    // A folder where the settings file should be: saving fails.
    QDir().mkpath(chroma::settingsFilePath(chroma::dataFolderPath()));
    form.saveSettings();
    Texts out;
    for (int i = 0; i < prompts.asked.size(); ++i) {
        // The index counts all recorded prompts, not just messages, so keys may skip numbers, but
        // they skip the same ones in both languages.
        const ScriptedChromaPrompts::Asked& a = prompts.asked.at(i);
        if (a.what != QLatin1String("message")) continue;
        put(out, QStringLiteral("message#%1:caption").arg(i), a.caption);
        put(out, QStringLiteral("message#%1:text").arg(i), a.text);
    }
    QDir(chroma::dataFolderPath()).removeRecursively();
    return out;
}

void TestChromaLanguage::messages() {
    const Texts german = messagesIn(0);
    const Texts english = messagesIn(1);
    // Three messages, each with a caption and a text.
    QCOMPARE(german.size(), 6);
    // Equal keys mean that the same prompts came in the same order, so each German text is
    // compared with its own English one.
    QCOMPARE(german.keys(), english.keys());
    const QStringList faults = languageFaults(german, english);
    if (!faults.isEmpty()) QFAIL(qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestChromaLanguage)
#include "tst_chroma_language.moc"
