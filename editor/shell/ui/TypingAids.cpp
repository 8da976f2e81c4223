/*
 * Reacts to characters typed in the editor: adds closing tags and opens a completion list in HTML
 * and PHP pages, and switches in-place colouring, folding and spell check. A typed character
 * reaches charAdded, which reads the text around the caret, lets TagTyping decide and inserts the
 * result or opens the list; a choice from the list comes back through listChosen. Both ends of a
 * completion share m_listStart, the byte position where the list opened. wireTypingAids makes the
 * objects, hands over the spell check before the settings are applied, and builds the menu whose
 * switches apply and save them.
 */
#include "shell/ui/TypingAids.h"

#include "Translations.h"
#include "commands/core/TagTyping.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/InPlaceColoringUi.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/SpellCheckUi.h"
#include "shell/ui/MainWindow.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMenu>

namespace {

using Sci = QsciScintillaBase;

// Scintilla wants a user list's number above zero. The constructor passes on choices for this
// number alone, so a list shown under another one is ignored here.
constexpr int kCompletionList = 1;
// Enough of the page's beginning to hold its document type and root element.
constexpr int kHeadLength = 4096;
// How far after the caret a closing tag that is already there is looked for.
constexpr int kLookAhead = 1024;

} // namespace

TypingAids::TypingAids(ScintillaBuffer& buffer, QObject* parent)
    : QObject(parent), m_buffer(buffer), m_ed(buffer.editor()),
      m_coloring(new InPlaceColoring(buffer, this)) {
    connect(m_ed, &QsciScintillaBase::SCN_CHARADDED, this, &TypingAids::charAdded);
    connect(m_ed, &QsciScintilla::userListActivated, this, [this](int id, const QString& entry) {
        if (id == kCompletionList) listChosen(entry);
    });
    // The settings' defaults are not today's editor until they are applied.
    TypingSettings off;
    // With these flags off, charAdded inserts and offers nothing until apply has run.
    off.tagCompletion = off.autoClose = off.colorInPlace = off.folding = false;
    m_settings = off;
}

// Takes the complete settings, not a single change: it runs at start and again after each menu
// switch.
void TypingAids::apply(const TypingSettings& settings) {
    m_settings = settings;
    m_coloring->setEnabled(settings.colorInPlace);
    if (settings.folding) {
        m_ed->setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);
    } else if (m_ed->folding() != QsciScintilla::NoFoldStyle) {
        // Nothing may stay hidden once the fold margin is gone.
        m_ed->SendScintilla(Sci::SCI_FOLDALL, Sci::SC_FOLDACTION_EXPAND);
        m_ed->setFolding(QsciScintilla::NoFoldStyle, 2);
    }
    // A list still open would insert its choice even now, since listChosen does not ask for the
    // switch before replacing.
    if (!settings.tagCompletion && m_ed->isListActive()) m_ed->cancelList();
    if (m_spell) m_spell->setEnabled(settings.spellCheck);
}

bool TypingAids::isMarkupDocument() const {
    return m_buffer.highlighter() == Highlighter::Html || m_buffer.highlighter() == Highlighter::Php;
}

// pos and length count UTF-8 bytes, as Scintilla does, so the result may hold fewer characters
// than length. Near the start the range shrinks: pos 10 with length 50 reads bytes 0 to 9.
QString TypingAids::textBefore(long pos, int length) const {
    const long start = qMax(0L, pos - length);
    const auto* bytes =
        reinterpret_cast<const char*>(m_ed->SendScintilla(Sci::SCI_GETRANGEPOINTER, start, pos - start));
    return bytes ? QString::fromUtf8(bytes, pos - start) : QString();
}

QString TypingAids::textAfter(long pos, int length) const {
    // Clipped to the document: with 100 bytes in it, pos 90 and length 1024 give end 100, so ten
    // bytes are read. A pos at the very end gives an empty text.
    const long end = qMin<long>(m_ed->SendScintilla(Sci::SCI_GETLENGTH), pos + length);
    if (end <= pos) return {};
    const auto* bytes =
        reinterpret_cast<const char*>(m_ed->SendScintilla(Sci::SCI_GETRANGEPOINTER, pos, end - pos));
    return bytes ? QString::fromUtf8(bytes, end - pos) : QString();
}

bool TypingAids::isXhtml() const {
    return TagTyping::isXhtmlDocument(textAfter(0, kHeadLength));
}

// Scintilla moves the caret along only when it stands after the insertion point. With pos at the
// caret, as in charAdded, the text therefore lands behind it and typing goes on in front.
void TypingAids::insertAt(long pos, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    m_ed->SendScintilla(Sci::SCI_INSERTTEXT, pos, utf8.constData());
}

void TypingAids::charAdded(int ch) {
    // With several carets, the one position read below would not stand for the others, so nothing
    // is added.
    if (!isMarkupDocument() || m_ed->SendScintilla(Sci::SCI_GETSELECTIONS) > 1) return;
    const long pos = m_ed->SendScintilla(Sci::SCI_GETCURRENTPOS);
    if (ch == '>' && m_settings.autoClose) {
        const QString closing =
            TagTyping::closingTagFor(textBefore(pos, TagTyping::ContextWindow), textAfter(pos, kLookAhead));
        if (!closing.isEmpty()) insertAt(pos, closing);
        return;
    }
    if (ch == '/' && m_settings.autoClose) {
        const QString before = textBefore(pos, TagTyping::ContextWindow);
        // A slash counts only directly after "<"; one in a path or at the end of an empty element
        // stops here.
        if (!before.endsWith(QLatin1String("</"))) return;
        if (m_ed->isListActive()) m_ed->cancelList();
        // The "</" just typed is cut off before the open element is looked for; without one there
        // is nothing to close.
        const QString name = TagTyping::innermostOpenElement(QStringView(before).chopped(2));
        if (name.isEmpty()) return;
        const QByteArray text = (name + QLatin1Char('>')).toUtf8();
        m_ed->SendScintilla(Sci::SCI_INSERTTEXT, pos, text.constData());
        // The element is finished here, so the caret goes behind the tag: from 20, with "div>"
        // inserted, to 24.
        m_ed->SendScintilla(Sci::SCI_GOTOPOS, long(pos + text.size()));
        return;
    }
    if (m_settings.tagCompletion && (ch == '<' || ch == ' ' || ch == '"' || ch == '\'')) showCompletions();
}

void TypingAids::showCompletions() {
    const long pos = m_ed->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const TagTyping::Context context = TagTyping::contextAt(textBefore(pos, TagTyping::ContextWindow));
    // A list opens only where nothing of an entry is typed yet, so that m_listStart marks the
    // beginning of what listChosen replaces.
    if (!context.prefix.isEmpty()) return;
    const QStringList entries = TagTyping::completions(context, isXhtml());
    if (entries.isEmpty()) return;
    m_listStart = pos;
    m_ed->SendScintilla(Sci::SCI_AUTOCSETIGNORECASE, 1);
    // Scintilla sorts the entries itself, so the order in which completions returns them does not
    // matter.
    m_ed->SendScintilla(Sci::SCI_AUTOCSETORDER, Sci::SC_ORDER_PERFORMSORT);
    m_ed->showUserList(kCompletionList, entries);
}

void TypingAids::listChosen(const QString& entry) {
    const long pos = m_ed->SendScintilla(Sci::SCI_GETCURRENTPOS);
    // -1 means no list is pending; a caret in front of the list's start leaves no range to
    // replace.
    if (m_listStart < 0 || m_listStart > pos) return;
    // The context is read as it was when the list opened. Letters typed since then to narrow the
    // list do not count; they are overwritten below.
    const TagTyping::Context context =
        TagTyping::contextAt(textBefore(m_listStart, TagTyping::ContextWindow));
    const TagTyping::Insertion insertion = TagTyping::insertionFor(context, entry, isXhtml());
    const QByteArray text = insertion.text.toUtf8();
    // caretBack counts characters but positions count bytes, so the tail is measured in UTF-8.
    // With m_listStart 100, a text of 7 bytes and a tail of one byte, the caret goes to 106, just
    // before the last character.
    const int back = insertion.text.right(insertion.caretBack).toUtf8().size();
    m_ed->SendScintilla(Sci::SCI_BEGINUNDOACTION);
    m_ed->SendScintilla(Sci::SCI_SETTARGETRANGE, m_listStart, pos);
    m_ed->SendScintilla(Sci::SCI_REPLACETARGET, text.size(), text.constData());
    m_ed->SendScintilla(Sci::SCI_GOTOPOS, long(m_listStart + text.size() - back));
    m_ed->SendScintilla(Sci::SCI_ENDUNDOACTION);
    m_listStart = -1;
    // A new attribute goes on to its values where there are few.
    // The control closes its list once this returns, so the next one waits for that.
    if (context.place == TagTyping::Place::AttributeName && m_settings.tagCompletion)
        QMetaObject::invokeMethod(this, &TypingAids::showCompletions, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- the window's part

namespace {

// The member pointer lets one loop and one toggle handler serve the different switches.
struct AidEntry {
    bool TypingSettings::*flag;
    const char* caption; // English, marked for the translation tools
};

constexpr AidEntry kAidEntries[] = {
    {&TypingSettings::tagCompletion, QT_TRANSLATE_NOOP("TypingAids", "Suggest element and attribute names")},
    {&TypingSettings::autoClose, QT_TRANSLATE_NOOP("TypingAids", "Close tags automatically")},
    {&TypingSettings::colorInPlace, QT_TRANSLATE_NOOP("TypingAids", "Colour CSS and JavaScript in the page")},
    {&TypingSettings::folding, QT_TRANSLATE_NOOP("TypingAids", "Code folding")},
    // After a separator: it reads the page's words, not its markup.
    {&TypingSettings::spellCheck, QT_TRANSLATE_NOOP("TypingAids", "Check spelling")},
};

} // namespace

void wireTypingAids(MainWindow& w) {
    auto* aids = new TypingAids(w.buffer(), &w);
    aids->setObjectName(QStringLiteral("TypingAids"));
    auto* spell = new SpellCheck(w.buffer(), w.dataFolder(), aids);
    spell->setObjectName(QStringLiteral("SpellCheck"));
    wireSpellCheck(w, spell);
    aids->setSpellCheck(spell);
    aids->apply(TypingSettings::load(w.dataFolder()));

    QMenu* extra = w.menu(QStringLiteral("Extra"));
    // Without an Extra menu the aids still run with the loaded settings; just the switches are
    // left out.
    if (!extra) return;
    auto* menu = new QMenu(extra);
    menu->setObjectName(QStringLiteral("TypingAidsMenu"));
    extra->addSeparator();
    extra->addMenu(menu);
    QList<QAction*> actions;
    for (const AidEntry& entry : kAidEntries) {
        if (entry.flag == &TypingSettings::spellCheck) menu->addSeparator();
        auto* a = menu->addAction(QString());
        a->setCheckable(true);
        a->setChecked(aids->settings().*entry.flag);
        QObject::connect(a, &QAction::toggled, aids, [&w, aids, flag = entry.flag](bool on) {
            // The change is made on a copy of the current settings, so the other switches keep
            // their state. An unchanged flag returns early and spares an apply and a save.
            TypingSettings s = aids->settings();
            if (s.*flag == on) return;
            s.*flag = on;
            aids->apply(s);
            s.save(w.dataFolder());
        });
        actions << a;
    }
    auto caption = [menu, actions] {
        auto shown = [](const char* source) { return translated(uiLanguage(), "TypingAids", source); };
        menu->setTitle(shown(QT_TRANSLATE_NOOP("TypingAids", "Typing aids")));
        // actions was filled in the order of kAidEntries, so one index fits both.
        for (int i = 0; i < actions.size(); ++i)
            actions[i]->setText(shown(kAidEntries[i].caption));
    };
    caption();
    // The hook holds a single function, so the one set before is kept inside the new one and runs
    // first; plain assignment would drop it.
    auto earlier = std::move(w.onLanguageApplied);
    w.onLanguageApplied = [earlier = std::move(earlier), caption] {
        if (earlier) earlier();
        caption();
    };
}
