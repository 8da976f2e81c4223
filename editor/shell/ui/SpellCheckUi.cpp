/*
 * Underlines the misspelt words of HTML and PHP pages and offers corrections in the editor's
 * context menu. startPass picks a dictionary by the page's language, collects the words in and
 * around the view and lets runSlice check them in short slices on the interface's own thread. Only
 * reading a dictionary happens in another thread; dictionaryRead then starts the pass that had to
 * do without it. m_done records what the last finished pass covered, and painted starts a new one
 * when view, document, text or dictionary differ; emptying m_done forces that. wireSpellCheck ties
 * the check to the window's menu, status bar and language switch.
 */
#include "shell/ui/SpellCheckUi.h"

#include "Translations.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QThread>

namespace {

using Sci = QsciScintillaBase;

// Where the system's dictionary packages (hunspell-de-de, hunspell-en-us, ...) put them.
const QString kSystemDictionaries = QStringLiteral("/usr/share/hunspell");
// Lines read beyond those in view, so that a short scroll finds them read already.
constexpr long kMarginLines = 20;
// On a long line, how far beyond what is in view the check reads.
constexpr long kAround = 32 * 1024;
// And never more than this at once, however long the lines in view are.
constexpr long kMostRead = 256 * 1024;
// How long one slice of the check may take before other events have their turn.
constexpr qint64 kSliceNanoseconds = 4'000'000;
// While typing goes on the words are half typed: the check waits for this pause.
constexpr int kEditPauseMs = 300;
// How far either side of a clicked word the context menu reads on a long line.
constexpr long kWordReach = 4096;

} // namespace

SpellCheck::SpellCheck(ScintillaBuffer& buffer, const QString& dataFolder, QObject* parent)
    : QObject(parent), m_buffer(buffer), m_ed(buffer.editor()),
      m_dataFolder(dataFolder), m_folders{kSystemDictionaries} {
    m_editPause.setSingleShot(true);
    m_editPause.setInterval(kEditPauseMs);
    connect(&m_editPause, &QTimer::timeout, this, &SpellCheck::startPass);
    // An interval of zero lets the next slice run once the events already waiting have been
    // handled.
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, &SpellCheck::runSlice);
    // Runs inside Scintilla's notification, where the text must not be changed; pageChanged
    // touches only the edit counter, the pass and the timers.
    connect(m_ed, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int, int) { pageChanged(type); });
    // After the paint: what is in view is known then, and a scroll or another document shows.
    connect(m_ed, &QsciScintillaBase::SCN_PAINTED, this, &SpellCheck::painted, Qt::QueuedConnection);
    // Another lexer can make a page markup or plain text without an edit, so m_done could still
    // match and has to be emptied.
    connect(&m_buffer, &ScintillaBuffer::lexerApplied, this, [this] {
        m_done = {};
        if (m_enabled) painted();
    });
    defineIndicator();
}

// A QThread must not be destroyed while it runs, so closing waits for dictionaries still being
// read. Those that dictionaryRead has dealt with are no longer in m_reading and are not deleted
// twice.
SpellCheck::~SpellCheck() {
    for (QThread* thread : std::as_const(m_reading)) {
        thread->wait();
        delete thread;
    }
}

void SpellCheck::defineIndicator() {
    m_ed->SendScintilla(Sci::SCI_INDICSETSTYLE, Indicator, Sci::INDIC_SQUIGGLE);
    m_ed->SendScintilla(Sci::SCI_INDICSETFORE, Indicator, 0x0000E0); // red, BGR
    m_ed->SendScintilla(Sci::SCI_INDICSETUNDER, Indicator, 1);
}

// The dictionaries already read can stay in m_dictionaries: their keys contain the folder, so one
// from a folder no longer listed is not found again.
void SpellCheck::setDictionaryFolders(const QStringList& folders) {
    m_folders = folders;
    m_current.reset();
    m_done = {};
    if (m_enabled) startPass();
}

// Also empty while the page's dictionary is still being read, since m_current is null until then.
QString SpellCheck::dictionaryName() const {
    return m_current ? m_current->name() : QString();
}

void SpellCheck::setEnabled(bool on) {
    if (on == m_enabled) return;
    m_enabled = on;
    m_done = {};
    if (on) {
        m_userWords.load(m_dataFolder);
        defineIndicator();
        // Not at once: at start-up the interface language, which may choose the dictionary,
        // is not read yet.
        QTimer::singleShot(0, this, [this] {
            // A paint may have started a pass in the meantime, which a second start would throw
            // away, or the check may be off again.
            if (m_enabled && !m_pass.active) startPass();
        });
        return;
    }
    m_pass = {};
    m_slice.stop();
    m_editPause.stop();
    clearAll();
    // A dictionary takes tens of megabytes; one still being read is dropped when it arrives.
    m_current.reset();
    // Switching on again therefore reads the dictionary from disk anew.
    m_dictionaries.clear();
    setNote({});
}

bool SpellCheck::isMarkupDocument() const {
    return m_buffer.highlighter() == Highlighter::Html || m_buffer.highlighter() == Highlighter::Php;
}

// The view points into Scintilla's own buffer without copying, so it holds only until the next
// change of the text and must not be stored. An empty or reversed range gives an empty view.
QByteArrayView SpellCheck::bytes(long from, long to) const {
    if (to <= from) return {};
    const auto* p =
        reinterpret_cast<const char*>(m_ed->SendScintilla(Sci::SCI_GETRANGEPOINTER, from, to - from));
    return p ? QByteArrayView(p, to - from) : QByteArrayView();
}

// Clearing and filling act on the current indicator, so it is set first; other indicators keep
// their ranges.
void SpellCheck::clearAll() {
    m_ed->SendScintilla(Sci::SCI_SETINDICATORCURRENT, Indicator);
    m_ed->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0, m_ed->SendScintilla(Sci::SCI_GETLENGTH));
}

// Scintilla reports changes of styles and indicators through the same signal. Without the test for
// inserted or deleted text, the check's own underlines would cancel the pass that draws them.
void SpellCheck::pageChanged(int type) {
    if (!m_enabled || !(type & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT))) return;
    ++m_edits;
    // The positions of a pass under way are no longer those of the page.
    m_pass.active = false;
    m_slice.stop();
    // Starting a running timer begins its wait again: with keys at 0 and 200 ms the pass starts at
    // 500 ms.
    m_editPause.start();
}

void SpellCheck::visibleStretch(long& from, long& to) const {
    const long lastLine = m_ed->SendScintilla(Sci::SCI_GETLINECOUNT) - 1;
    const long firstShown = m_ed->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const long shownLines = m_ed->SendScintilla(Sci::SCI_LINESONSCREEN);
    const long firstLine =
        qMax(0L, m_ed->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, firstShown) - kMarginLines);
    const long endLine = qMin(
        lastLine, m_ed->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, firstShown + shownLines) + kMarginLines);
    from = m_ed->SendScintilla(Sci::SCI_POSITIONFROMLINE, firstLine);
    to = m_ed->SendScintilla(Sci::SCI_GETLINEENDPOSITION, endLine);
    // A long line is read only as far as it is in view.
    const QRect view = m_ed->viewport()->rect();
    const long shownFrom = m_ed->SendScintilla(Sci::SCI_POSITIONFROMPOINT, 0L, 0L);
    const long shownTo =
        m_ed->SendScintilla(Sci::SCI_POSITIONFROMPOINT, long(view.width()), long(view.height()));
    // On a single line of 1,000,000 bytes with 500,000 to 504,000 in view, the range becomes
    // 467,232 to 536,768. The inner qMax keeps the end from falling before the start.
    from = qMax(from, shownFrom - kAround);
    to = qMax(from, qMin(to, shownTo + kAround));
    to = qMin(to, from + kMostRead);
}

// Nothing is lost by returning early: the edit pause ends in startPass, and a finished pass queues
// this method again.
void SpellCheck::painted() {
    if (!m_enabled || m_editPause.isActive() || m_pass.active) return;
    long from = 0, to = 0;
    visibleStretch(from, to);
    void* document = reinterpret_cast<void*>(m_ed->SendScintilla(Sci::SCI_GETDOCPOINTER));
    // A null dictionary in m_done means that no finished pass counts, so the page is tried again
    // at this paint even if everything else matches.
    if (m_done.document == document && m_done.from == from && m_done.to == to && m_done.edits == m_edits &&
        m_done.dictionary && m_done.dictionary == m_current.get())
        return;
    startPass();
}

// Returns at once, with null while the dictionary is still being read or when none is found. Each
// name is looked for in every folder before the next name has its turn, so the order of names
// outweighs that of folders.
std::shared_ptr<SpellDictionary> SpellCheck::dictionaryForPage() {
    const long length = m_ed->SendScintilla(Sci::SCI_GETLENGTH);
    const QByteArrayView head = bytes(0, qMin<long>(length, SpellText::HeadLength));
    const QStringList names = SpellText::dictionaryNames(SpellText::pageLanguage(head), uiGerman());
    for (const QString& name : names) {
        for (const QString& folder : std::as_const(m_folders)) {
            // Folder and name without extension; .aff and .dic must both exist beside each other
            // for the name to count.
            const QString key = QDir(folder).filePath(name);
            if (const auto found = m_dictionaries.constFind(key); found != m_dictionaries.cend()) {
                if (m_note.kind == Note::NoDictionary) setNote({});
                return *found;
            }
            // Waits for the preferred dictionary instead of falling back on a later name, and
            // keeps a second thread from reading the same files.
            if (m_reading.contains(key)) return nullptr;
            if (!QFileInfo(key + QStringLiteral(".aff")).isFile() ||
                !QFileInfo(key + QStringLiteral(".dic")).isFile())
                continue;
            // The holder is shared by the thread, which fills it, and the handler of finished,
            // which reads it afterwards, so it needs no lock. The user's words go in as a copy, so
            // the thread touches no member.
            auto result = std::make_shared<std::shared_ptr<SpellDictionary>>();
            QThread* thread = QThread::create([folder, name, words = m_userWords.words(), result] {
                std::shared_ptr<SpellDictionary> dictionary = SpellDictionary::open(folder, name);
                if (dictionary)
                    for (const QString& w : words)
                        dictionary->addWord(w);
                *result = std::move(dictionary);
            });
            m_reading.insert(key, thread);
            connect(thread, &QThread::finished, this,
                    [this, thread, key, result] { dictionaryRead(thread, key, *result); });
            thread->start(QThread::LowPriority);
            return nullptr;
        }
    }
    // Reached only when no name was found in any folder. The note names the last one tried, so the
    // list of names must not be empty.
    setNote({Note::NoDictionary, names.last()});
    return nullptr;
}

// Runs in this object's thread once the reading thread has finished. The entry leaves m_reading
// before the thread is deleted, so the destructor cannot meet a deleted one.
void SpellCheck::dictionaryRead(QThread* thread, const QString& key,
                                std::shared_ptr<SpellDictionary> dictionary) {
    m_reading.remove(key);
    thread->deleteLater();
    if (!m_enabled) return;
    if (!dictionary) {
        setNote({Note::NoDictionary, QFileInfo(key).fileName()});
        return;
    }
    // Words added while it was read.
    for (const QString& w : m_userWords.words())
        dictionary->addWord(w);
    m_dictionaries.insert(key, dictionary);
    m_done = {};
    // The page in view may be another by now, so the dictionary only goes into the store and
    // startPass chooses afresh.
    startPass();
}

// Ignored words and the user's own are asked for first and so count as correct in every language.
// Ignored words are kept in memory only.
bool SpellCheck::isMisspelt(SpellDictionary& dictionary, const QString& word) {
    if (m_ignored.contains(word) || m_userWords.contains(word)) return false;
    return !dictionary.isCorrect(word);
}

// Drops a pass under way and begins a new one; each way out before the words are collected leaves
// no pass active.
void SpellCheck::startPass() {
    m_pass.active = false;
    m_slice.stop();
    if (!m_enabled) return;
    if (!isMarkupDocument()) {
        clearAll();
        return;
    }
    const std::shared_ptr<SpellDictionary> dictionary = dictionaryForPage();
    // Underlines made with another dictionary no longer hold and go from the whole page. With the
    // same dictionary they stay until a slice replaces them, so the page does not flicker.
    if (dictionary != m_current) clearAll();
    m_current = dictionary;
    if (!dictionary) return;
    long from = 0, to = 0;
    visibleStretch(from, to);
    // The reading starts LookBack bytes early so that pageWords sees what comes before the
    // stretch; from and to are given relative to this window.
    const long windowStart = qMax(0L, long(from - SpellText::LookBack));
    QList<SpellText::Word> words =
        SpellText::pageWords(bytes(windowStart, to), from - windowStart, to - windowStart);
    // Back to positions in the page: with a window starting at 1000, a word at 520 in it starts at
    // 1520.
    for (SpellText::Word& w : words) {
        w.start += windowStart;
        w.end += windowStart;
    }
    m_pass.active = true;
    m_pass.words = std::move(words);
    m_pass.next = 0;
    m_pass.from = m_pass.clearFrom = from;
    m_pass.to = to;
    m_pass.document = reinterpret_cast<void*>(m_ed->SendScintilla(Sci::SCI_GETDOCPOINTER));
    m_pass.edits = m_edits;
    runSlice();
}

// Checks words until the time is used up, then renews the underlines of just the part covered and
// leaves the rest to the next slice.
void SpellCheck::runSlice() {
    if (!m_pass.active || !m_enabled || !m_current) return;
    // Switching documents need not change the edit counter, so both are compared. Stale positions
    // would underline the wrong text, so the pass is dropped and painted decides anew.
    if (m_pass.document != reinterpret_cast<void*>(m_ed->SendScintilla(Sci::SCI_GETDOCPOINTER)) ||
        m_pass.edits != m_edits) {
        m_pass.active = false;
        QMetaObject::invokeMethod(this, &SpellCheck::painted, Qt::QueuedConnection);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    QList<std::pair<long, long>> misspelt;
    SpellDictionary& dictionary = *m_current;
    while (m_pass.next < m_pass.words.size()) {
        const SpellText::Word& w = m_pass.words[m_pass.next++];
        if (isMisspelt(dictionary, w.text)) misspelt.append({long(w.start), long(w.end)});
        // The clock is read after a word has been checked, so each slice gets at least one word
        // further, however slow the dictionary is.
        if (clock.nsecsElapsed() >= kSliceNanoseconds) break;
    }
    const bool done = m_pass.next >= m_pass.words.size();
    // The slice ends where the next unchecked word starts, which relies on the words being in page
    // order. Starting at 100 with the next word at 125, it clears 100 to 125 and leaves older
    // underlines beyond that alone. The clearing must come before the filling, or it would wipe
    // out the new underlines.
    const long sliceEnd = done ? m_pass.to : long(m_pass.words[m_pass.next].start);
    m_ed->SendScintilla(Sci::SCI_SETINDICATORCURRENT, Indicator);
    if (sliceEnd > m_pass.clearFrom)
        m_ed->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, m_pass.clearFrom, sliceEnd - m_pass.clearFrom);
    for (const auto& [start, end] : misspelt)
        m_ed->SendScintilla(Sci::SCI_INDICATORFILLRANGE, start, end - start);
    m_pass.clearFrom = sliceEnd;
    if (!done) {
        m_slice.start();
        return;
    }
    m_pass.active = false;
    m_done = {m_pass.document, m_pass.from, m_pass.to, m_pass.edits, m_current.get()};
    // The view may have moved on while the pass went.
    QMetaObject::invokeMethod(this, &SpellCheck::painted, Qt::QueuedConnection);
}

// Reads the surroundings of the position afresh instead of looking for an underline, so it also
// works where the pass has not arrived yet. The result is empty over a correct word, between words
// or without a dictionary.
SpellCheck::Found SpellCheck::misspeltWordAt(long pos) {
    if (!m_enabled || !isMarkupDocument()) return {};
    const std::shared_ptr<SpellDictionary> dictionary = dictionaryForPage();
    if (!dictionary) return {};
    const long line = m_ed->SendScintilla(Sci::SCI_LINEFROMPOSITION, pos);
    const long from = qMax(m_ed->SendScintilla(Sci::SCI_POSITIONFROMLINE, line), pos - kWordReach);
    const long to = qMin(m_ed->SendScintilla(Sci::SCI_GETLINEENDPOSITION, line), pos + kWordReach);
    const long windowStart = qMax(0L, long(from - SpellText::LookBack));
    for (const SpellText::Word& w :
         SpellText::pageWords(bytes(windowStart, to), from - windowStart, to - windowStart)) {
        const long start = windowStart + long(w.start), end = windowStart + long(w.end);
        // The end counts as part of the word: for one from 100 to 105, a caret at 105, just behind
        // it, still finds it.
        if (pos < start || pos > end) continue;
        if (!isMisspelt(*dictionary, w.text)) return {};
        return {start, end, w.text};
    }
    return {};
}

// Asks the dictionary startPass chose last; without one the list is empty.
QStringList SpellCheck::suggestions(const QString& word, int count) {
    return m_current ? m_current->suggestions(word, count) : QStringList();
}

// The positions date from when the menu opened; a range that now reaches beyond the end of the
// page is refused.
void SpellCheck::replaceWord(const Found& found, const QString& with) {
    if (!found.isValid() || found.end > m_ed->SendScintilla(Sci::SCI_GETLENGTH)) return;
    QString replacement = with;
    // The dictionary knows only "'": a page written with typographic apostrophes keeps them.
    if (bytes(found.start, found.end).contains("\xE2\x80\x99"))
        replacement.replace(QLatin1Char('\''), QChar(0x2019));
    const QByteArray text = replacement.toUtf8();
    // Groups the steps so that one undo brings the old word back.
    m_ed->SendScintilla(Sci::SCI_BEGINUNDOACTION);
    m_ed->SendScintilla(Sci::SCI_SETTARGETRANGE, found.start, found.end);
    m_ed->SendScintilla(Sci::SCI_REPLACETARGET, text.size(), text.constData());
    // Positions count bytes, not characters: "für" put in at 100 takes four bytes, and the caret
    // lands at 104.
    m_ed->SendScintilla(Sci::SCI_GOTOPOS, long(found.start + text.size()));
    m_ed->SendScintilla(Sci::SCI_ENDUNDOACTION);
}

// A failed save sets a note, but the word still goes into the dictionaries already read. One still
// being read gets it in dictionaryRead. A successful save clears only the note about saving, not
// one about a missing dictionary.
void SpellCheck::addToDictionary(const QString& word) {
    QString error;
    if (m_userWords.add(m_dataFolder, word, &error)) {
        if (m_note.kind == Note::NotSaved) setNote({});
    } else {
        setNote({Note::NotSaved, error});
    }
    for (const std::shared_ptr<SpellDictionary>& d : std::as_const(m_dictionaries))
        d->addWord(word);
    m_done = {};
    startPass();
}

void SpellCheck::ignore(const QString& word) {
    m_ignored.insert(word);
    recheck();
}

void SpellCheck::recheck() {
    m_done = {};
    if (m_enabled) startPass();
}

// An unchanged note sends no signal, so repeated passes without a dictionary do not refresh the
// status bar each time.
void SpellCheck::setNote(Note note) {
    if (note.kind == m_note.kind && note.detail == m_note.detail) return;
    m_note = std::move(note);
    emit noteChanged();
}

// The text is built at each call from the kind and the detail, so the same note appears in the new
// language after a switch.
QString SpellCheck::note() const {
    auto shown = [](const char* source) { return translated(uiLanguage(), "SpellCheck", source); };
    switch (m_note.kind) {
    case Note::NoDictionary: {
        const QString folders = m_folders.join(QStringLiteral(", "));
        return shown(QT_TRANSLATE_NOOP("SpellCheck", "Spell check: no %1 dictionary in %2")).arg(m_note.detail, folders);
    }
    case Note::NotSaved:
        return shown(QT_TRANSLATE_NOOP("SpellCheck", "Spell check: words.txt not saved (%1)")).arg(m_note.detail);
    case Note::None:
        break;
    }
    return {};
}

// ---------------------------------------------------------------- the window's part

namespace {

constexpr int kOffered = 6;

// The entries of the spell check at the top of the editor's context menu, shown only over a
// misspelt word. Where the menu was asked for is taken from the event that asks for it.
class SpellMenu : public QObject {
public:
    SpellMenu(MainWindow& w, SpellCheck* spell) : QObject(spell), m_spell(spell), m_ed(w.editorWidget()) {
        QMenu* menu = w.editorContextMenu();
        // Null for an empty menu, in which case insertAction appends. Each entry goes in before
        // this same action, so the order of the add calls is the order in the menu.
        QAction* first = menu->actions().value(0);
        auto add = [menu, first] {
            auto* a = new QAction(menu);
            menu->insertAction(first, a);
            a->setVisible(false);
            return a;
        };
        for (int i = 0; i < kOffered; ++i) {
            QAction* a = add();
            a->setObjectName(QStringLiteral("SpellOffer%1").arg(i));
            connect(a, &QAction::triggered, this,
                    [this, a] { m_spell->replaceWord(m_found, a->data().toString()); });
            m_offers << a;
        }
        m_none = add();
        m_none->setObjectName(QStringLiteral("SpellNoOffer"));
        m_none->setEnabled(false);
        m_offersEnd = add();
        m_offersEnd->setSeparator(true);
        m_add = add();
        m_add->setObjectName(QStringLiteral("SpellAddWord"));
        connect(m_add, &QAction::triggered, this, [this] { m_spell->addToDictionary(m_found.word); });
        m_ignore = add();
        m_ignore->setObjectName(QStringLiteral("SpellIgnoreWord"));
        connect(m_ignore, &QAction::triggered, this, [this] { m_spell->ignore(m_found.word); });
        m_separator = add();
        m_separator->setSeparator(true);
        connect(menu, &QMenu::aboutToShow, this, &SpellMenu::prepare);
        // The event may reach the editor or its viewport, so both are watched. The filter only
        // notes the position and lets the event go on.
        m_ed->installEventFilter(this);
        m_ed->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::ContextMenu) {
            auto* menuEvent = static_cast<QContextMenuEvent*>(e);
            if (menuEvent->reason() == QContextMenuEvent::Mouse) {
                QPoint p = menuEvent->pos();
                // The event's position is relative to the widget that received it, while Scintilla
                // expects viewport coordinates.
                if (watched == m_ed) p = m_ed->viewport()->mapFrom(m_ed, p);
                m_asked = m_ed->SendScintilla(Sci::SCI_POSITIONFROMPOINT, long(p.x()), long(p.y()));
            } else {
                // Asked for by keyboard, the menu is about the word at the caret.
                m_asked = m_ed->SendScintilla(Sci::SCI_GETCURRENTPOS);
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    // Runs just before the menu shows. The noted position is used once and reset, so a menu opened
    // without a context menu event falls back on the caret. All entries are hidden first, which
    // leaves the menu unchanged over a correct word.
    void prepare() {
        const long pos = m_asked >= 0 ? m_asked : m_ed->SendScintilla(Sci::SCI_GETCURRENTPOS);
        m_asked = -1;
        for (QAction* a : std::as_const(m_offers))
            a->setVisible(false);
        for (QAction* a : {m_none, m_offersEnd, m_add, m_ignore, m_separator})
            a->setVisible(false);
        m_found = m_spell->misspeltWordAt(pos);
        if (!m_found.isValid()) return;
        auto shown = [](const char* source) { return translated(uiLanguage(), "SpellCheck", source); };
        const QStringList offers = m_spell->suggestions(m_found.word, kOffered);
        for (int i = 0; i < offers.size(); ++i) {
            // A single "&" would mark a shortcut letter in the menu and vanish, so it is doubled
            // for display; the data keeps the suggestion as it is for replaceWord.
            m_offers[i]->setText(QString(offers[i]).replace(QLatin1Char('&'), QLatin1String("&&")));
            m_offers[i]->setData(offers[i]);
            m_offers[i]->setVisible(true);
        }
        m_none->setText(shown(QT_TRANSLATE_NOOP("SpellCheck", "(no suggestions)")));
        m_none->setVisible(offers.isEmpty());
        m_add->setText(shown(QT_TRANSLATE_NOOP("SpellCheck", "Add to dictionary")));
        m_ignore->setText(shown(QT_TRANSLATE_NOOP("SpellCheck", "Ignore")));
        for (QAction* a : {m_offersEnd, m_add, m_ignore, m_separator})
            a->setVisible(true);
    }

    SpellCheck* m_spell;
    QsciScintilla* m_ed;
    QList<QAction*> m_offers;
    QAction* m_none = nullptr;
    QAction* m_offersEnd = nullptr;
    QAction* m_add = nullptr;
    QAction* m_ignore = nullptr;
    QAction* m_separator = nullptr;
    long m_asked = -1;
    SpellCheck::Found m_found;
};

} // namespace

void wireSpellCheck(MainWindow& w, SpellCheck* spell) {
    // Owned by the spell check, its parent, and deleted with it.
    new SpellMenu(w, spell);
    auto* note = new QLabel(w.statusBar());
    note->setObjectName(QStringLiteral("SpellNote"));
    note->setStyleSheet(QStringLiteral("QLabel { color: #a02000; padding: 0 6px; }"));
    note->hide();
    w.statusBar()->addPermanentWidget(note);
    auto show = [note, spell] {
        const QString text = spell->note();
        note->setText(text);
        note->setVisible(!text.isEmpty());
    };
    QObject::connect(spell, &SpellCheck::noteChanged, note, show);
    // The handler set before is kept and called first, so wiring the spell check replaces no one
    // else's. The recheck follows because the interface language can decide the dictionary, and
    // show comes last to pick up a note that changed with it.
    auto earlier = std::move(w.onLanguageApplied);
    w.onLanguageApplied = [earlier = std::move(earlier), show, spell] {
        if (earlier) earlier();
        spell->recheck();
        show();
    };
}
