// The spell check in the real window: misspelt words of the page's text underlined, none in
// the markup; the context menu's offers, "add to dictionary" and "ignore"; the page's language;
// its switch in the Extra menu and in typing.ini; nothing of it while it is off.
#include "commands/core/SpellDictionary.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/SpellCheckUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/TypingSettings.h"
#include "shell/core/UiMessages.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Sci = QsciScintillaBase;

// Reading a dictionary takes up to a second, more on a busy machine.
constexpr int kReadTimeout = 30000;

// Wraps the body in a page whose lang="en" picks the en_US dictionary whatever the interface
// language is. Tests call it again with the corrected body to compare the whole document, line
// ends included.
QString englishPage(const QString& body) {
    return "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head><title>Notes</title></head>\r\n<body>\r\n" + body +
           "\r\n</body>\r\n</html>\r\n";
}

// A missing file and an empty one give the same empty array, so tests for absence use
// QFile::exists() instead.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test builds its own window over the shared temporary folder. Reading a dictionary and
// checking the text happen later than the call that starts them, so results are awaited with QTRY
// macros, and a "not underlined" check counts only after some sign that the check has run.
class TestSpellCheck : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Made anew in init() and dropped in cleanup(). The windows are locals of the tests, so they
    // are gone before their prompts are.
    std::unique_ptr<ScriptedWindowPrompts> prompts;

    std::unique_ptr<MainWindow> window() {
        auto w = makeTestWindow(dir.path());
        // Must be shown: the tests ask for visible menus and for the screen position of words.
        w->show();
        return w;
    }

    // Finds the switch by its place, the sixth action of the menu counting separators, so an entry
    // added before it shifts the result. A missing menu or a shorter one gives null, which most
    // callers here do not check.
    static QAction* spellSwitch(MainWindow& w) {
        auto* menu = w.findChild<QMenu*>("TypingAidsMenu");
        return menu ? menu->actions().value(5) : nullptr;
    }

    static SpellCheck* spell(MainWindow& w) { return w.findChild<SpellCheck*>("SpellCheck"); }

    static void startWith(MainWindow& w, const QString& text) {
        w.buffer().setText(text);
        w.buffer().setSelStart(0);
        w.editorWidget()->setFocus();
    }

    // Scintilla counts bytes while the text counts characters, so the index goes through toPos();
    // plus is in characters and is added before the conversion. The first match decides, with
    // case, so a test word must not occur earlier in the page, not even in markup.
    static long posOf(MainWindow& w, const QString& what, int plus = 0) {
        const qsizetype at = w.buffer().text().indexOf(what);
        return at < 0 ? -1 : w.buffer().toPos(int(at) + plus);
    }

    // Whether the whole of `what` (in the page as it is now) is underlined, and only it.
    static bool underlined(MainWindow& w, const QString& what) {
        const long pos = posOf(w, what);
        if (pos < 0) return false;
        QsciScintilla* ed = w.editorWidget();
        // Asked for first, because the run limits below exist for unmarked text too and would then
        // describe the gap.
        if (!ed->SendScintilla(Sci::SCI_INDICATORVALUEAT, SpellCheck::Indicator, pos)) return false;
        const long end = w.buffer().toPos(int(w.buffer().text().indexOf(what) + what.size()));
        // The run around the word's first position must start and end exactly with the word. An
        // underline that covers half of it, or runs on into the next word, fails here.
        return ed->SendScintilla(Sci::SCI_INDICATORSTART, SpellCheck::Indicator, pos) == pos &&
               ed->SendScintilla(Sci::SCI_INDICATOREND, SpellCheck::Indicator, pos) == end;
    }

    static bool anyUnderline(MainWindow& w) {
        QsciScintilla* ed = w.editorWidget();
        const long length = ed->SendScintilla(Sci::SCI_GETLENGTH);
        // The end of the first run: 0 when the indicator was never set, the page's end when
        // nothing is set now.
        const long firstRunEnd = ed->SendScintilla(Sci::SCI_INDICATOREND, SpellCheck::Indicator, 0L);
        // A run that begins at position 0 is caught by the first half. Otherwise the first run is
        // unmarked text: in a page of 200 bytes with an underline at 120 it ends at 120, which
        // lies between 0 and the length, so something is marked.
        return ed->SendScintilla(Sci::SCI_INDICATORVALUEAT, SpellCheck::Indicator, 0L) != 0 ||
               (firstRunEnd > 0 && firstRunEnd < length);
    }

    // The editor's context menu, asked for with the mouse over the word.
    static QMenu* contextMenuAt(MainWindow& w, const QString& what) {
        QsciScintilla* ed = w.editorWidget();
        // One character into the word, so the point does not fall on the border with the character
        // before it.
        const long pos = posOf(w, what, 1);
        // The position gives the top of the line; half a line height more puts the point inside
        // the text. Both are relative to the viewport, which is why the event is sent there.
        const QPoint p(int(ed->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0L, pos)),
                       int(ed->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0L, pos)) + ed->textHeight(0) / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, p, ed->viewport()->mapToGlobal(p));
        // sendEvent() returns once the event is handled, so the menu has to open without blocking.
        // The caller gets it still open and hides it when done.
        QApplication::sendEvent(ed->viewport(), &event);
        return w.editorContextMenu()->isVisible() ? w.editorContextMenu() : nullptr;
    }

    // The offered words are read from the actions' data, not from their labels. Offers that are
    // not in use stay in the menu hidden and are passed over.
    static QStringList offers(QMenu& menu) {
        QStringList out;
        for (QAction* a : menu.actions())
            if (a->objectName().startsWith("SpellOffer") && a->isVisible()) out << a->data().toString();
        return out;
    }

    // Finds hidden entries as well; null means there is no such entry at all. Tests therefore ask
    // isVisible() of the result.
    static QAction* entry(QMenu& menu, const char* name) {
        for (QAction* a : menu.actions())
            if (a->objectName() == name) return a;
        return nullptr;
    }

    // Triggering toggles the switch, so this helper turns checking on just when it was off, as it
    // is with the emptied data folder. A test that opens a second window with remembered settings
    // must not use it.
    std::unique_ptr<MainWindow> checkingWindow(const QString& page) {
        auto w = window();
        startWith(*w, page);
        spellSwitch(*w)->trigger();
        return w;
    }

private slots:
    void init() {
        // The temporary folder outlives each test; added words left in it would make later pages
        // look right.
        QDir(dir.filePath("data")).removeRecursively();
        // The interface language is global and some tests leave it German, while most expected
        // texts and the dictionary for pages without lang rely on English.
        setUiLanguage(1);
        prompts = std::make_unique<ScriptedWindowPrompts>();
    }
    void cleanup() { prompts.reset(); }

    void misspeltTextUnderlinedMarkupNot() {
        auto w = checkingWindow(
            englishPage("<p class=\"wrnogclass\" title=\"Mispelt\">This sentense is "
                        "wrong.</p>\r\n<!-- a coment -->\r\n<script>var speling = 1;</script>"));
        QVERIFY(spell(*w)->isEnabled());
        // Waits for the one word that must be marked. Only then do the checks below say anything,
        // since nothing is underlined before the dictionary has been read.
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*w, "sentense"), kReadTimeout);
        QCOMPARE(spell(*w)->dictionaryName(), QString("en_US"));
        // Covers a class, a title attribute, a comment and a script, plus right words from the
        // text and the title element.
        for (const char* clean : {"wrnogclass", "Mispelt", "This", "wrong", "coment", "speling", "Notes"})
            QVERIFY2(!w->editorWidget()->SendScintilla(Sci::SCI_INDICATORVALUEAT, SpellCheck::Indicator,
                                                 posOf(*w, clean)),
                     clean);
        QVERIFY(prompts->asked.isEmpty());
    }

    void typedWordIsCheckedAfterAPause() {
        auto w = checkingWindow(englishPage("<p>Good text.</p>"));
        // A clean page never shows an underline to wait for, so the dictionary's name serves as
        // the sign that it is loaded.
        QTRY_VERIFY_WITH_TIMEOUT(!spell(*w)->dictionaryName().isEmpty(), kReadTimeout);
        QVERIFY(!anyUnderline(*w));
        w->buffer().setSelStart(int(w->buffer().text().indexOf("text")));
        // Typed in front of "text", giving "Good qarbled text."; the blank ends the word.
        QTest::keyClicks(w->editorWidget(), "qarbled ");
        // Two characters into "<p>" puts the caret before the ">", so the attribute is typed
        // inside the tag. This also moves the misspelt word further on, and its underline has to
        // be found at the new place.
        w->buffer().setSelStart(int(w->buffer().text().indexOf("<p>") + 2));
        QTest::keyClicks(w->editorWidget(), " title=\"zorbled\"");
        QTRY_VERIFY(underlined(*w, "qarbled"));
        QVERIFY(!w->editorWidget()->SendScintilla(Sci::SCI_INDICATORVALUEAT, SpellCheck::Indicator,
                                            posOf(*w, "zorbled")));
    }

    void suggestionReplacesWordAsOneUndoStep() {
        const QString page = englishPage("<p>This sentense is wrong.</p>");
        auto w = checkingWindow(page);
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*w, "sentense"), kReadTimeout);
        QMenu* menu = contextMenuAt(*w, "sentense");
        QVERIFY(menu);
        const QStringList offered = offers(*menu);
        QVERIFY2(offered.contains("sentence"), qPrintable(offered.join(',')));
        // The menu shows at most six suggestions, however many the dictionary has.
        QVERIFY(offered.size() <= 6);
        QCOMPARE(entry(*menu, "SpellAddWord")->text(), QString("Add to dictionary"));
        QVERIFY(entry(*menu, "SpellIgnoreWord")->isVisible());
        QAction* choice = nullptr;
        for (QAction* a : menu->actions())
            if (a->data().toString() == "sentence" && a->isVisible()) choice = a;
        choice->trigger();
        menu->hide();
        QCOMPARE(w->buffer().text(), englishPage("<p>This sentence is wrong.</p>"));
        QTRY_VERIFY(!anyUnderline(*w));
        // A single undo must bring back the whole page; a replacement made as delete plus insert
        // in two steps would stop halfway.
        w->buffer().undo();
        QCOMPARE(w->buffer().text(), page);
    }

    // The dictionary speaks of "'": a page with typographic apostrophes keeps them.
    void typographicApostropheStays() {
        auto w = checkingWindow(englishPage(QString::fromUtf8("<p>It does’nt fit.</p>")));
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*w, QString::fromUtf8("does’nt")), kReadTimeout);
        QMenu* menu = contextMenuAt(*w, QString::fromUtf8("does’nt"));
        QVERIFY(menu);
        QAction* choice = nullptr;
        // The offer is looked up with the straight apostrophe, as the dictionary spells it; the
        // text compared below must have the typographic one.
        for (QAction* a : menu->actions())
            if (a->data().toString() == "doesn't" && a->isVisible()) choice = a;
        QVERIFY2(choice, qPrintable(offers(*menu).join(',')));
        choice->trigger();
        menu->hide();
        QCOMPARE(w->buffer().text(), englishPage(QString::fromUtf8("<p>It doesn’t fit.</p>")));
        QTRY_VERIFY(!anyUnderline(*w));
    }

    // Over a word that is right, or over markup, the menu is the editor's as ever.
    void noEntriesOverRightWordsOrMarkup() {
        auto w = checkingWindow(englishPage("<p class=\"wrnog\">This sentense is wrong.</p>"));
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*w, "sentense"), kReadTimeout);
        // The first is a right word in the text, the second a misspelt one inside an attribute.
        // The menu must open for both, just without the spelling entries.
        for (const char* where : {"wrong", "wrnog"}) {
            QMenu* menu = contextMenuAt(*w, where);
            QVERIFY(menu);
            QVERIFY2(offers(*menu).isEmpty(), where);
            QVERIFY(!entry(*menu, "SpellAddWord")->isVisible());
            // Hidden before the next round, because contextMenuAt() takes a visible menu as proof
            // that its own event opened one.
            menu->hide();
        }
    }

    // The menu key asks for the menu at the caret.
    void menuKeyOffersForTheWordAtTheCaret() {
        auto w = checkingWindow(englishPage("<p>This sentense is wrong.</p>"));
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*w, "sentense"), kReadTimeout);
        // The caret stands inside the word, three characters in, since a keyboard request has no
        // mouse position to go by.
        w->buffer().setSelStart(int(w->buffer().text().indexOf("sentense") + 3));
        QsciScintilla* ed = w->editorWidget();
        const QPoint caret(int(ed->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0L, posOf(*w, "sentense", 3))),
                           int(ed->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0L, posOf(*w, "sentense", 3))));
        // Keyboard requests go to the widget that has the focus, so this event is sent to the
        // editor itself and not to its viewport as the mouse one is.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, caret, ed->mapToGlobal(caret));
        QApplication::sendEvent(ed, &event);
        QVERIFY(w->editorContextMenu()->isVisible());
        QVERIFY(offers(*w->editorContextMenu()).contains("sentence"));
        w->editorContextMenu()->hide();
    }

    void addToDictionaryRemembersTheWord() {
        const QString page = englishPage("<p>Written with Tagwright today.</p>");
        auto w = checkingWindow(page);
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*w, "Tagwright"), kReadTimeout);
        QMenu* menu = contextMenuAt(*w, "Tagwright");
        QVERIFY(menu);
        entry(*menu, "SpellAddWord")->trigger();
        menu->hide();
        QTRY_VERIFY(!anyUnderline(*w));
        // One word per line with a line feed, written at once and not when the window closes.
        QCOMPARE(readAll(dir.filePath("data/words.txt")), QByteArray("Tagwright\n"));
        QCOMPARE(w->buffer().text(), page);
        // The first window must be gone before the second starts, so that the second can know the
        // word and the switch from the disk alone.
        w.reset();
        // Checking is remembered, and so is the word.
        auto again = window();
        QVERIFY(spellSwitch(*again)->isChecked());
        startWith(*again, englishPage("<p>Written with Tagwright todai.</p>"));
        // A new misspelling in the same page proves that the check has run; without it the missing
        // underline of the added word would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*again, "todai"), kReadTimeout);
        QVERIFY(!again->editorWidget()->SendScintilla(Sci::SCI_INDICATORVALUEAT, SpellCheck::Indicator,
                                                posOf(*again, "Tagwright")));
    }

    void ignoreLastsTheSessionOnly() {
        auto w = checkingWindow(englishPage("<p>Zorbled once, zorbled twice.</p>"));
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*w, "Zorbled"), kReadTimeout);
        QVERIFY(underlined(*w, "zorbled"));
        QMenu* menu = contextMenuAt(*w, "Zorbled");
        entry(*menu, "SpellIgnoreWord")->trigger();
        menu->hide();
        // Ignoring takes effect without another edit, but not necessarily within the call, hence
        // the wait.
        QTRY_VERIFY(!underlined(*w, "Zorbled"));
        // Only that spelling.
        QVERIFY(underlined(*w, "zorbled"));
        // Ignored words are not written to the word list, unlike added ones.
        QVERIFY(!QFile::exists(dir.filePath("data/words.txt")));
    }

    void germanPageIsReadInGerman() {
        // The entities matter here: "Gr&ouml;&szlig;e" has to be read as one word, Größe. Split at
        // the entities, its pieces would be looked up alone and underlined.
        auto w = checkingWindow("<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<body>\r\n"
                                "<p>Die Größe der Strasenbahn, Gr&ouml;&szlig;e und Stra&szlig;e.</p>\r\n"
                                "</body>\r\n</html>\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*w, "Strasenbahn"), kReadTimeout);
        QCOMPARE(spell(*w)->dictionaryName(), QString("de_DE"));
        for (const char* right : {"Größe", "Gr&ouml;", "Stra&szlig;e", "Die"})
            QVERIFY2(!w->editorWidget()->SendScintilla(Sci::SCI_INDICATORVALUEAT, SpellCheck::Indicator,
                                                 posOf(*w, right)),
                     right);
        QMenu* menu = contextMenuAt(*w, "Strasenbahn");
        QVERIFY(menu && offers(*menu).contains(QString::fromUtf8("Straßenbahn")));
        menu->hide();
    }

    // Without a lang the interface language decides; an English page underlines "Größe".
    void interfaceLanguageWithoutLang() {
        const QString page = "<html>\r\n<body>\r\n<p>Die Größe</p>\r\n</body>\r\n</html>\r\n";
        auto w = checkingWindow(page);
        // With the interface in English and no lang in the page, the en_US dictionary is used,
        // which does not know the word.
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*w, "Größe"), kReadTimeout);
        setUiLanguage(0);
        // setUiLanguage() sets the global value; the open window takes it over with this call, and
        // the other dictionary is then read in the background.
        w->applyUiLanguage();
        QTRY_VERIFY_WITH_TIMEOUT(spell(*w)->dictionaryName() == "de_DE", kReadTimeout);
        QTRY_VERIFY(!anyUnderline(*w));
    }

    void offChangesNothing() {
        auto w = window();
        QVERIFY(!spellSwitch(*w)->isChecked());
        startWith(*w, englishPage("<p>This sentense is wrong.</p>"));
        // Nothing can be awaited when nothing should happen, so the test gives a delayed check
        // time to run before it looks.
        QTest::qWait(300);
        QVERIFY(!anyUnderline(*w));
        QVERIFY(spell(*w)->dictionaryName().isEmpty());
        QMenu* menu = contextMenuAt(*w, "sentense");
        QVERIFY(menu);
        QVERIFY(offers(*menu).isEmpty());
        QVERIFY(!entry(*menu, "SpellAddWord")->isVisible());
        menu->hide();
        // The typing settings file is not created by merely starting and using the window; it is
        // the switch that writes it.
        QVERIFY(!QFile::exists(TypingSettings::filePath(w->dataFolder())));

        // On and off again: the underline goes and the dictionary with it.
        const QByteArray iniBefore = readAll(w->settingsFile());
        spellSwitch(*w)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*w, "sentense"), kReadTimeout);
        QVERIFY(TypingSettings::load(w->dataFolder()).spellCheck);
        spellSwitch(*w)->trigger();
        // No waiting here: switching off must clear the underlines and release the dictionary
        // within the call.
        QVERIFY(!anyUnderline(*w));
        QVERIFY(spell(*w)->dictionaryName().isEmpty());
        QVERIFY(!TypingSettings::load(w->dataFolder()).spellCheck);
        // The state of the switch lives in the typing settings, so the main settings file must be
        // the same byte for byte.
        QCOMPARE(readAll(w->settingsFile()), iniBefore);
    }

    void missingDictionaryIsANote() {
        QTemporaryDir empty;
        auto w = window();
        // Set before the switch is triggered, so the first search already looks in the empty
        // folder.
        spell(*w)->setDictionaryFolders({empty.path()});
        startWith(*w, englishPage("<p>This sentense is wrong.</p>"));
        spellSwitch(*w)->trigger();
        auto* note = w->findChild<QLabel*>("SpellNote");
        QVERIFY(note);
        // A missing dictionary is told in a label of the window. No message box may come up, which
        // the empty prompt list below confirms.
        QTRY_VERIFY(note->isVisible());
        QCOMPARE(note->text(), "Spell check: no en_US dictionary in " + empty.path());
        setUiLanguage(0);
        w->applyUiLanguage();
        // The visible note is translated in place. It still names en_US, because the page's lang
        // decides and not the interface language.
        QCOMPARE(note->text(),
                 QString::fromUtf8("Rechtschreibprüfung: kein Wörterbuch en_US in ") + empty.path());
        QVERIFY(prompts->asked.isEmpty());
        QVERIFY(!anyUnderline(*w));
        // Switching off also takes the note away.
        spellSwitch(*w)->trigger();
        QVERIFY(!note->isVisible());
    }

    // Of a large page, the lines in view are read, not those far above them.
    void largePageIsReadWhereItIsShown() {
        QString body = "<p>Farawai at the top.</p>\r\n";
        // Enough lines that the top is far out of view when the end is shown, and all of them
        // spelt right so that the two test words are the only ones to mark.
        for (int i = 0; i < 20000; ++i)
            body += QString("<p class=\"row\">Line %1 of a long page with right words.</p>\r\n").arg(i);
        body += "<p>Misspeld at the end.</p>";
        const QString page = englishPage(body);
        auto w = window();
        startWith(*w, page);
        w->buffer().setSelStart(int(page.size()));
        // Scrolled to the end before checking is switched on; otherwise the first lines would be
        // in view and read at once.
        w->editorWidget()->ensureCursorVisible();
        spellSwitch(*w)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*w, "Misspeld"), kReadTimeout);
        // Seen right after the last line was marked, so the check did not work its way down from
        // the top.
        QVERIFY(!underlined(*w, "Farawai"));
        // Moves the caret and the view to the top, without any change of the text; scrolling alone
        // must cause the newly shown lines to be read.
        w->editorWidget()->SendScintilla(Sci::SCI_DOCUMENTSTART);
        QTRY_VERIFY(underlined(*w, "Farawai"));
    }

    void menuEntryInBothLanguages() {
        auto w = window();
        QCOMPARE(spellSwitch(*w)->text(), QString("Check spelling"));
        QVERIFY(spellSwitch(*w)->isCheckable());
        setUiLanguage(0);
        w->applyUiLanguage();
        QCOMPARE(spellSwitch(*w)->text(), QString::fromUtf8("Rechtschreibung prüfen"));
        // lang="en" keeps the English dictionary under a German interface: the menu texts follow
        // the interface, the words the page.
        startWith(*w, "<html lang=\"en\"><body><p>A sentense.</p></body></html>");
        spellSwitch(*w)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(underlined(*w, "sentense"), kReadTimeout);
        QMenu* menu = contextMenuAt(*w, "sentense");
        QVERIFY(menu);
        QCOMPARE(entry(*menu, "SpellAddWord")->text(), QString::fromUtf8("Zum Wörterbuch hinzufügen"));
        QCOMPARE(entry(*menu, "SpellIgnoreWord")->text(), QString("Ignorieren"));
        menu->hide();
    }
};

QTEST_MAIN(TestSpellCheck)
#include "tst_spellcheck.moc"
