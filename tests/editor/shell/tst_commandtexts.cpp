// Every entry of the main window's menus, toolbars and context menu, and every text of the
// find, replace, document-type and special-character dialogs, reads in German and in English
// exactly as recorded in tests/fixtures/command-texts/: caption, tooltip, status tip and key.
#include "commands/ui/DocumentTypeDialog.h"
#include "commands/ui/SearchDialogs.h"
#include "commands/ui/SpecialCharactersDialog.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/CommandTable.h"
#include "support/ScriptedWindowPrompts.h"
#include "support/TestWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Tabs, line breaks and backslashes written so that every text stays on its line.
QString escaped(QString text) {
    // The backslash has to go first: a tab becomes \t in the next step, and doubling backslashes
    // after that would turn it into \\t, the same as a written backslash followed by t.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text;
}

QStringList fixtureLines(const QString& name) {
    QFile f(QStringLiteral(TW_FIXTURES "/command-texts/") + name);
    // A fixture that cannot be opened comes back as one line naming it, too few for the size
    // checks in the tests, so they fail.
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("(no fixture %1)").arg(f.fileName())};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // The line break at the end of the file leaves an empty piece after the split, which is no
    // recorded line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The lines that differ, as "-" for the recorded and "+" for the shown, in order.
QString difference(const QStringList& expected, const QStringList& actual) {
    // Lines are looked up in sets, so this lists what is missing or extra by content. Lines that
    // only changed places or number do not show up, which is why the callers compare the lists
    // themselves and use this text just for the failure message.
    QStringList out;
    const QSet<QString> want(expected.begin(), expected.end());
    const QSet<QString> have(actual.begin(), actual.end());
    for (const QString& line : expected)
        if (!have.contains(line)) out << QStringLiteral("- ") + line;
    for (const QString& line : actual)
        if (!want.contains(line)) out << QStringLiteral("+ ") + line;
    return out.join(QLatin1Char('\n'));
}

// Writes four lines for an action, each made of name, language, kind and text with tabs between
// them. An action the window does not have gives a single "missing" line, so it shows up as a
// difference instead of a crash.
void addAction(QStringList& out, const QString& language, const QString& name, const QAction* a) {
    const QString at = name + u'\t' + language + u'\t';
    if (!a) {
        out << at + QStringLiteral("missing");
        return;
    }
    out << at + QStringLiteral("text\t") + escaped(a->text());
    out << at + QStringLiteral("tip\t") + escaped(a->toolTip());
    out << at + QStringLiteral("status\t") + escaped(a->statusTip());
    // The portable form names keys the same way whatever the language of the system.
    out << at + QStringLiteral("key\t") + a->shortcut().toString(QKeySequence::PortableText);
}

// Every text a dialog shows, with its ampersands, sorted: the window title, labels, buttons,
// group titles and tooltips of its widgets.
QStringList dialogTexts(const QString& language, const QWidget* dialog) {
    QStringList texts;
    texts << QStringLiteral("title\t") + escaped(dialog->windowTitle());
    for (const QWidget* w : dialog->findChildren<QWidget*>()) {
        const QString kind = QString::fromLatin1(w->metaObject()->className());
        // Labels, buttons and group boxes are separate widget classes, so at most one of the three
        // casts succeeds for a widget. Their texts are kept even when empty, unlike the tooltips.
        if (auto* l = qobject_cast<const QLabel*>(w)) texts << kind + u'\t' + escaped(l->text());
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) texts << kind + u'\t' + escaped(b->text());
        if (auto* g = qobject_cast<const QGroupBox*>(w)) texts << kind + u'\t' + escaped(g->title());
        if (!w->toolTip().isEmpty()) texts << kind + QStringLiteral(" tip\t") + escaped(w->toolTip());
    }
    // Sorting frees the result from the order in which the dialog creates its widgets. The
    // language is put in front afterwards and is the same on every line, so the order holds.
    texts.sort();
    for (QString& t : texts)
        t.prepend(language + u'\t');
    return texts;
}

using Opener = std::function<std::unique_ptr<QWidget>(int language)>;

} // namespace

// Collects the shown texts as tab-separated lines, German first and then English, and compares
// them with a fixture that must have the same lines in the same order. The main window is one
// object switched between the languages, while each dialog is built anew for each language by the
// Opener of its data row. initTestCase() has to run before any window exists, because it moves the
// home and configuration folders into a temporary one.
class TestCommandTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindowEntries();
    void dialogs_data();
    void dialogs();

private:
    ScriptedWindowPrompts prompts;
    QTemporaryDir home;
    MemoryBuffer buffer;
    SearchState search;
};

void TestCommandTexts::initTestCase() {
    QVERIFY(home.isValid());
    // Both variables are set so that neither the user's home nor a configuration folder set
    // elsewhere is used by the windows.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
}

void TestCommandTexts::mainWindowEntries() {
    auto w = makeTestWindow(home.path() + QStringLiteral("/main"));
    QStringList shown;
    // The fixture has the German block before the English one, so this order is part of the
    // comparison.
    for (int language : {0, 1}) {
        if (language == 0)
            w->switchToGerman();
        else
            w->switchToEnglish();
        const QString code = language == 0 ? QStringLiteral("de") : QStringLiteral("en");
        for (const CommandRow& row : commandTable()) {
            const QString name = QString::fromLatin1(row.name());
            addAction(shown, code, name, w->action(name));
            // A bookmarks row also stands for its numbered entries, whose names are entryName
            // followed by 0 up to BookmarkCount - 1.
            if (row.menu == CommandMenu::Bookmarks)
                for (int i = 0; i < EditorBuffer::BookmarkCount; ++i) {
                    const QString entry = QLatin1String(row.entryName) + QString::number(i);
                    addAction(shown, code, entry, w->action(entry));
                }
        }
        for (const BrowserChoiceRow& choice : browserChoices()) {
            const QString name = QString::fromLatin1(choice.name);
            addAction(shown, code, name, w->action(name));
        }
    }
    const QStringList recorded = fixtureLines(QStringLiteral("main-window.tsv"));
    // Keeps a missing or cut-off recording from being taken for the real one; a missing file gives
    // only one line.
    QVERIFY(recorded.size() > 800);
    if (shown != recorded) QFAIL(qPrintable(difference(recorded, shown)));
}

void TestCommandTexts::dialogs_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Opener>("open");
    // The opener runs later, in dialogs(), once per language. It reaches buffer and search through
    // this, so they are members that outlive the dialog. The language is set before the dialog is
    // built.
    QTest::newRow("find") << QStringLiteral("find.tsv") << Opener([this](int language) {
        setUiLanguage(language);
        auto d = std::make_unique<FindDialog>(&buffer, &search);
        d->startFind();
        return std::unique_ptr<QWidget>(std::move(d));
    });
    QTest::newRow("replace") << QStringLiteral("replace.tsv") << Opener([this](int language) {
        setUiLanguage(language);
        auto d = std::make_unique<ReplaceDialog>(&buffer);
        d->startReplace();
        return std::unique_ptr<QWidget>(std::move(d));
    });
    QTest::newRow("document type") << QStringLiteral("document-type.tsv") << Opener([](int language) {
        setUiLanguage(language);
        // This dialog and the next are also told the language through setLanguage(), besides the
        // process-wide setting.
        auto d = std::make_unique<DocumentTypeDialog>();
        d->setLanguage(language);
        d->show();
        return std::unique_ptr<QWidget>(std::move(d));
    });
    QTest::newRow("special characters")
        << QStringLiteral("special-characters.tsv") << Opener([](int language) {
               setUiLanguage(language);
               auto d = std::make_unique<SpecialCharactersDialog>();
               d->setLanguage(language);
               d->show();
               return std::unique_ptr<QWidget>(std::move(d));
           });
}

void TestCommandTexts::dialogs() {
    QFETCH(QString, fixture);
    QFETCH(Opener, open);
    QStringList shown;
    for (int language : {0, 1}) {
        const std::unique_ptr<QWidget> d = open(language);
        // Lets events still waiting after show() take effect before the texts are read.
        QCoreApplication::processEvents();
        shown << dialogTexts(language == 0 ? QStringLiteral("de") : QStringLiteral("en"), d.get());
    }
    const QStringList recorded = fixtureLines(fixture);
    QVERIFY(recorded.size() > 10);
    if (shown != recorded) QFAIL(qPrintable(difference(recorded, shown)));
}

QTEST_MAIN(TestCommandTexts)
#include "tst_commandtexts.moc"
