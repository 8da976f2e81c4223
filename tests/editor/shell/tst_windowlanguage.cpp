// Every window of the editor speaks one language: opened in German and in English, each
// shows no text of the other language.
#include "checks/ui/SeoCheckWindow.h"
#include "checks/ui/SeoRulesWindow.h"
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
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/RecoveryDialog.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/SetupDialog.h"
#include "shell/ui/StartScreen.h"
#include "shell/ui/MainWindow.h"
#include "sitetools/core/FtpLaunch.h"
#include "sitetools/ui/AddressPickerDialog.h"
#include "sitetools/ui/FindInFilesWindow.h"
#include "sitetools/ui/SitemapChoiceDialog.h"
#include "sitetools/ui/SitemapWindow.h"
#include "sitetools/ui/TextWindow.h"
#include "support/LanguageCheck.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"
#include "tables/ui/EnclosingBlockDialog.h"
#include "tables/ui/DivisionDialog.h"
#include "tables/ui/InsertPlaceDialog.h"
#include "tables/ui/TableDialog.h"
#include "text/SearchRoutines.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <type_traits>

using namespace windowtexts;

namespace {

// Opens a window in a language (0 German, 1 English) and returns it shown.
using Opener = std::function<std::unique_ptr<QWidget>(int language)>;

// field: the window's language, a field or its setter.
template <typename Dialog, typename Field> Opener dialog(Field Dialog::*field) {
    return [field](int language) {
        setUiLanguage(language);
        auto d = std::make_unique<Dialog>();
        if constexpr (std::is_member_function_pointer_v<Field Dialog::*>)
            (d.get()->*field)(language);
        else
            d.get()->*field = language;
        d->show();
        QCoreApplication::processEvents();
        return std::unique_ptr<QWidget>(std::move(d));
    };
}

// The same for a window that is told its language through setLanguage().
template <typename Dialog> Opener dialogWithLanguage() {
    return [](int language) {
        // The application-wide language is set before the window is built, so that a text looked
        // up inside the constructor already comes out in the wanted language.
        setUiLanguage(language);
        auto d = std::make_unique<Dialog>();
        // The window's own language is set while it is still hidden, so show() has the right texts
        // from the start.
        d->setLanguage(language);
        d->show();
        // show() posts work to the event loop, and no loop is running here. Handling the pending
        // events now lets that work finish before the caller collects the texts.
        QCoreApplication::processEvents();
        // Ownership moves to the caller as a plain QWidget. Deleting through that base is correct
        // because QObject's destructor is virtual.
        return std::unique_ptr<QWidget>(std::move(d));
    };
}

} // namespace

// The tests collect a window's texts once in German (0) and once in English (1) and let
// languageFaults() compare the two sets. Some build a new window per language, others switch one
// window over, so both ways of getting a language are exercised.
class TestWindowLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogs_data();
    void dialogs();
    void searchEngineInfo();
    void mainWindow();
    void helpWindow();
    void fileDialogsAndMessages();

private:
    Texts askedIn(int language);
    // Holds the questions the windows asked, in the order they came. askedIn() clears the list and
    // then reads it by index.
    ScriptedWindowPrompts prompts;
    QTemporaryDir home;
    // FindDialog and ReplaceDialog are given the address of this buffer. It is a member because
    // the row functions that pass it on run later, in dialogs(), when the locals of dialogs_data()
    // are gone.
    MemoryBuffer buffer;
    SearchState search;
};

// QtTest runs this before the other slots and their data functions, so no window is created with
// the user's own folders in place. Qt looks for settings under XDG_CONFIG_HOME and, without it,
// under HOME; both now lead into the temporary folder, which is deleted with the test object.
void TestWindowLanguage::initTestCase() {
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
}

// A row stores a function and not a window: nothing is built until dialogs() calls it, once per
// language. A window that has a default constructor, setLanguage() and show() needs just one line
// here; one that needs more gets its own lambda.
void TestWindowLanguage::dialogs_data() {
    QTest::addColumn<Opener>("open");
    QTest::newRow("about box") << dialogWithLanguage<AboutBox>();
    QTest::newRow("start screen") << dialogWithLanguage<StartScreen>();
    QTest::newRow("setup") << dialogWithLanguage<SetupDialog>();
    QTest::newRow("document type") << dialogWithLanguage<DocumentTypeDialog>();
    QTest::newRow("special characters") << dialogWithLanguage<SpecialCharactersDialog>();
    QTest::newRow("css") << dialogWithLanguage<StyleBuilderDialog>();
    QTest::newRow("form") << dialogWithLanguage<FormDialog>();
    QTest::newRow("frames") << dialogWithLanguage<FramesetDialog>();
    QTest::newRow("inline frame") << dialogWithLanguage<InlineFrameDialog>();
    QTest::newRow("image") << dialogWithLanguage<ImageDialog>();
    QTest::newRow("input") << dialogWithLanguage<InputControlDialog>();
    QTest::newRow("object") << dialogWithLanguage<ObjectDialog>();
    QTest::newRow("link settings") << dialogWithLanguage<LinkDialog>();
    QTest::newRow("search-engine check") << Opener([](int language) {
        setUiLanguage(language);
        auto d = std::make_unique<SeoCheckWindow>();
        d->setLanguage(language);
        d->show();
        QCoreApplication::processEvents();
        return std::unique_ptr<QWidget>(std::move(d));
    });
    QTest::newRow("find in files") << dialogWithLanguage<FindInFilesWindow>();
    QTest::newRow("sitemap") << dialogWithLanguage<SitemapWindow>();
    QTest::newRow("sitemap selection") << dialogWithLanguage<SitemapChoiceDialog>();
    QTest::newRow("sitemap address") << dialogWithLanguage<AddressPickerDialog>();
    QTest::newRow("text editor") << dialogWithLanguage<TextWindow>();
    QTest::newRow("block") << dialogWithLanguage<EnclosingBlockDialog>();
    QTest::newRow("div") << dialogWithLanguage<DivisionDialog>();
    QTest::newRow("insert row") << dialogWithLanguage<InsertPlaceDialog>();
    QTest::newRow("table") << dialogWithLanguage<TableDialog>();
    // FindDialog needs a buffer and a search state, so the template cannot build it. The lambda
    // captures this to reach both members, and startFind() stands where the other rows call
    // show().
    QTest::newRow("find") << Opener([this](int language) {
        setUiLanguage(language);
        auto d = std::make_unique<FindDialog>(&buffer, &search);
        d->setLanguage(language);
        d->startFind();
        QCoreApplication::processEvents();
        return std::unique_ptr<QWidget>(std::move(d));
    });
    // The list is filled before the window is shown, with one copy that has a name, a size and a
    // time and one that is default-constructed, so the texts for both kinds of entry are
    // collected.
    QTest::newRow("unsaved documents") << Opener([](int language) {
        setUiLanguage(language);
        auto d = std::make_unique<RecoveryDialog>();
        d->setLanguage(language);
        RecoveryCopy page;
        page.fileName = QStringLiteral("/home/u/site/index.html");
        page.size = 2048;
        page.savedAt = QDateTime::currentDateTimeUtc();
        d->setCopies({page, RecoveryCopy{}});
        d->show();
        QCoreApplication::processEvents();
        return std::unique_ptr<QWidget>(std::move(d));
    });
    // This dialog gets its language as the first constructor argument, so there is no
    // setLanguage() call to make.
    QTest::newRow("recovery difference") << Opener([](int language) {
        auto d = std::make_unique<RecoveryDifferenceDialog>(language, QStringLiteral("index.html"), QString());
        d->show();
        QCoreApplication::processEvents();
        return std::unique_ptr<QWidget>(std::move(d));
    });
    QTest::newRow("replace") << Opener([this](int language) {
        auto d = std::make_unique<ReplaceDialog>(&buffer);
        d->setLanguage(language);
        d->show();
        QCoreApplication::processEvents();
        return std::unique_ptr<QWidget>(std::move(d));
    });
}

void TestWindowLanguage::dialogs() {
    QFETCH(Opener, open);
    // The temporary unique_ptr lives until the end of the statement, long enough for collect() to
    // read the window. The German window is therefore destroyed before the English one is opened,
    // and nothing can carry over between them.
    const Texts german = collect(open(0).get());
    const Texts english = collect(open(1).get());
    // Without this, a window from which nothing was collected could pass without a single text
    // having been compared.
    QVERIFY(!german.isEmpty());
    const QStringList faults = languageFaults(german, english);
    // The faults are joined into one message, one per line, because QFAIL leaves the function at
    // once and would otherwise report just the first.
    if (!faults.isEmpty()) QFAIL(qPrintable(faults.join(u'\n')));
}

// Here one window object is switched from German to English, with a hide() and show() around the
// change. A text that is set once in the constructor and not renewed by setLanguage() would show
// up as a leftover of the other language.
void TestWindowLanguage::searchEngineInfo() {
    SeoRulesWindow window;
    window.setLanguage(0);
    window.show();
    const Texts german = collect(&window);
    window.hide();
    window.setLanguage(1);
    window.show();
    const Texts english = collect(&window);
    QVERIFY(!german.isEmpty());
    const QStringList faults = languageFaults(german, english);
    if (!faults.isEmpty()) QFAIL(qPrintable(faults.join(u'\n')));
}

void TestWindowLanguage::mainWindow() {
    auto w = makeTestWindow(home.path() + QStringLiteral("/main"));
    w->switchToGerman();
    const Texts german = collect(w.get());
    w->switchToEnglish();
    const Texts english = collect(w.get());
    // The main window with its menus has to yield more than 100 texts. A far smaller number would
    // mean that the collecting missed most of the window, and the comparison would prove little.
    QVERIFY(german.size() > 100);
    const QStringList faults = languageFaults(german, english);
    if (!faults.isEmpty()) QFAIL(qPrintable(faults.join(u'\n')));
}

void TestWindowLanguage::helpWindow() {
    HelpWindow help;
    // The second argument is the language, the same 0 and 1 as elsewhere. Topic and last argument
    // are equal in both calls, so the two collections differ by language alone.
    help.showTopic(QString(), 0, 0);
    const Texts german = collect(&help);
    help.showTopic(QString(), 1, 0);
    const Texts english = collect(&help);
    const QStringList faults = languageFaults(german, english);
    if (!faults.isEmpty()) QFAIL(qPrintable(faults.join(u'\n')));
}

// The file dialogs and messages the windows ask through the prompts, by who asked.
Texts TestWindowLanguage::askedIn(int language) {
    // Runs parallel to prompts.asked: places[i] names the window that asked question i.
    QStringList places;
    // Gives the name to all questions that came in since the last call, by filling places up to
    // the length of prompts.asked. An action that asked twice gets two equal entries, one that
    // asked nothing gets none. It has to follow its action directly, or the questions would be put
    // down to the next window.
    auto noteAs = [&](const QString& place) {
        while (places.size() < prompts.asked.size())
            places << place;
    };
    // The window takes its language from its settings at start-up; the test's comes after.
    auto w = makeTestWindow(home.path() + QStringLiteral("/asking"));
    setUiLanguage(language);
    // Drops what start-up or an earlier call of this function left behind. Both languages then
    // count from 0, which the equal keys in fileDialogsAndMessages() depend on.
    prompts.asked.clear();
    w->openDocument();
    noteAs(QStringLiteral("main window open"));
    w->buffer().setText(QStringLiteral("<p>x</p>"));
    w->saveDocumentAs();
    noteAs(QStringLiteral("main window save as"));
    FindInFilesWindow files;
    files.setLanguage(language);
    files.show();
    files.loadFiles();
    noteAs(QStringLiteral("find in files"));
    FramesetDialog frames;
    frames.setLanguage(language);
    frames.show();
    // click() calls the directly connected handlers before it returns, so the question is recorded
    // by the time noteAs() counts.
    frames.sourceButton(0)->click();
    noteAs(QStringLiteral("frames"));
    InlineFrameDialog inlineFrame;
    inlineFrame.setLanguage(language);
    inlineFrame.show();
    inlineFrame.chooseSourceFile();
    noteAs(QStringLiteral("inline frame"));
    InputControlDialog input;
    input.setLanguage(language);
    input.show();
    input.chooseImage();
    noteAs(QStringLiteral("input"));
    ImageDialog image;
    image.setLanguage(language);
    image.show();
    image.openPicture();
    noteAs(QStringLiteral("image"));
    uploadSitemap(SitemapUpload{});
    noteAs(QStringLiteral("sitemap upload"));

    Texts out;
    for (int i = 0; i < prompts.asked.size(); ++i) {
        const ScriptedWindowPrompts::Asked& a = prompts.asked.at(i);
        // The running number keeps keys apart when one window asks more than once: the first
        // question gives "main window open#0:caption", followed by ":filter" and ":text" for the
        // same number.
        const QString at = places.value(i) + u'#' + QString::number(i);
        put(out, at + QStringLiteral(":caption"), a.request.caption);
        put(out, at + QStringLiteral(":filter"), a.request.filter);
        // The text is taken for messages alone; for other questions an empty string is passed
        // under the same key.
        put(out, at + QStringLiteral(":text"), a.what == QLatin1String("message") ? a.text : QString());
    }
    return out;
}

void TestWindowLanguage::fileDialogsAndMessages() {
    const Texts german = askedIn(0);
    const Texts english = askedIn(1);
    QVERIFY(german.size() >= 8);
    // Keys hold the asking window and the number of the question, so equal keys mean that both
    // languages asked the same things in the same order. Only then does comparing the texts key by
    // key make sense.
    QCOMPARE(german.keys(), english.keys());
    const QStringList faults = languageFaults(german, english);
    if (!faults.isEmpty()) QFAIL(qPrintable(faults.join(u'\n')));
}

// The windows need a full QApplication, which this macro creates. The moc file is included below
// because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestWindowLanguage)
#include "tst_windowlanguage.moc"
