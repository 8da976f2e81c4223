/*
 * collect() walks a window's widget tree depth first and returns a map of the texts found, which
 * put() cleans and files under a path built from nameOf() and a suffix for the kind of text.
 * Widgets lead to actions, actions to menus, and menus back to actions; one set of seen menus is
 * passed through the whole walk so that no menu's entries are gathered twice. Paths hold object
 * names, class names and indexes rather than shown texts, which keeps them comparable between
 * languages. wordsOf() stands apart from the walk and splits a text into lower-case words.
 */
#pragma once
// Every text a user can read in a window: captions, labels, buttons, group titles, tabs, list
// and table headers, list entries, menus and tool bars with their entries, tooltips and
// placeholders. Each text is keyed by where it sits, so that the same place can be compared
// between the German and the English window.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

namespace windowtexts {

using Texts = QMap<QString, QString>; // place -> text

// The text as shown: mnemonic ampersands dropped, markup of rich text reduced to its words.
inline QString shown(QString text) {
    // A doubled ampersand stands for a real one, so it is parked as character 1 while the single
    // ones are removed: "Save && &Close" becomes "Save & Close". Removing first would lose both.
    text.replace(QLatin1String("&&"), QChar(0x1));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    // Only a text with one of these four openings counts as markup, so a plain "a < b > c" keeps
    // its signs.
    if (text.contains(QLatin1String("<br")) || text.contains(QLatin1String("<b>")) ||
        text.contains(QLatin1String("<a ")) || text.contains(QLatin1String("<p")))
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // Trims the ends and turns each run of white space, line breaks included, into one space.
    return text.simplified();
}

// A text that is empty after cleaning gets no entry, so a missing place means nothing to read
// there. A second text for the same place replaces the first.
inline void put(Texts& out, const QString& place, const QString& text) {
    const QString s = shown(text);
    if (!s.isEmpty()) out.insert(place, s);
}

// Uses the object name unless it is empty or one of Qt's internal "qt_" names. Otherwise it takes
// the class name and the position among siblings of exactly that class: the third QLabel of a
// parent is "QLabel#2". Named siblings count too, so adding or reordering children changes the
// keys.
inline QString nameOf(const QObject* o) {
    if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
        return o->objectName();
    int index = 0;
    if (const QObject* parent = o->parent()) {
        for (const QObject* sibling : parent->children()) {
            if (sibling == o) break;
            if (qstrcmp(sibling->metaObject()->className(), o->metaObject()->className()) == 0) ++index;
        }
    }
    return QString::fromLatin1(o->metaObject()->className()) + u'#' + QString::number(index);
}

// Declared ahead because collectMenu and collectActions call each other.
inline void collectActions(Texts& out, const QString& place, const QList<QAction*>& actions,
                           QSet<const QMenu*>& seen);

// Accepts null, as most actions have no submenu. The menu is marked before its actions are
// followed, so one reachable by several ways is kept under the first place only, and a loop of
// menus ends.
inline void collectMenu(Texts& out, const QString& place, const QMenu* menu, QSet<const QMenu*>& seen) {
    if (!menu || seen.contains(menu)) return;
    seen.insert(menu);
    put(out, place + QStringLiteral("/title"), menu->title());
    collectActions(out, place, menu->actions(), seen);
}

inline void collectActions(Texts& out, const QString& place, const QList<QAction*>& actions,
                           QSet<const QMenu*>& seen) {
    int index = 0;
    for (const QAction* a : actions) {
        // The number goes up before separators are skipped, so they use one as well: in Open,
        // separator, Quit, the last is "action#2".
        const QString at = place + QStringLiteral("/action#") + QString::number(index++);
        if (a->isSeparator()) continue;
        put(out, at + QStringLiteral(":text"), a->text());
        // Qt shows the text as tooltip when none is set; only a tooltip of its own counts.
        if (a->toolTip() != shown(a->text()) && a->toolTip() != a->text().remove(QLatin1Char('&')))
            put(out, at + QStringLiteral(":tip"), a->toolTip());
        collectMenu(out, at, a->menu(), seen);
    }
}

// The type checks are independent of each other, and each adds what its widget class shows.
// Visibility is not checked, so texts on hidden widgets and unselected tab pages are gathered too.
inline void collectWidget(Texts& out, const QString& place, const QWidget* w, QSet<const QMenu*>& seen) {
    if (w->isWindow()) put(out, place + QStringLiteral(":title"), w->windowTitle());
    put(out, place + QStringLiteral(":tip"), w->toolTip());
    if (auto* label = qobject_cast<const QLabel*>(w))
        put(out, place + QStringLiteral(":text"), label->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        put(out, place + QStringLiteral(":text"), button->text());
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        put(out, place + QStringLiteral(":text"), group->title());
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        put(out, place + QStringLiteral(":placeholder"), edit->placeholderText());
    if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            put(out, place + QStringLiteral(":tab#") + QString::number(i), tabs->tabText(i));
            put(out, place + QStringLiteral(":tabtip#") + QString::number(i), tabs->tabToolTip(i));
        }
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            put(out, place + QStringLiteral(":item#") + QString::number(i), combo->itemText(i));
    }
    if (auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            put(out, place + QStringLiteral(":item#") + QString::number(i), list->item(i)->text());
    }
    if (auto* table = qobject_cast<const QTableWidget*>(w)) {
        for (int i = 0; i < table->columnCount(); ++i)
            if (const QTableWidgetItem* h = table->horizontalHeaderItem(i))
                put(out, place + QStringLiteral(":header#") + QString::number(i), h->text());
    }
    if (auto* tree = qobject_cast<const QTreeWidget*>(w)) {
        for (int i = 0; i < tree->columnCount(); ++i)
            put(out, place + QStringLiteral(":header#") + QString::number(i), tree->headerItem()->text(i));
    }
    // Bars come before the child loop below, so a menu that is also a child of its bar is keyed by
    // the bar's action, not by its own widget name.
    if (auto* bar = qobject_cast<const QMenuBar*>(w)) collectActions(out, place, bar->actions(), seen);
    if (auto* bar = qobject_cast<const QToolBar*>(w)) collectActions(out, place, bar->actions(), seen);
    if (auto* menu = qobject_cast<const QMenu*>(w)) collectMenu(out, place, menu, seen);
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (auto* tool = qobject_cast<const QToolButton*>(button))
            collectMenu(out, place + QStringLiteral("/menu"), tool->menu(), seen);
    }
    // Context menus and the like that hang on a widget as actions.
    if (!qobject_cast<const QMenuBar*>(w) && !qobject_cast<const QToolBar*>(w) &&
        !qobject_cast<const QMenu*>(w))
        collectActions(out, place + QStringLiteral("/own"), w->actions(), seen);
    // Only child widgets are followed; other child objects, such as layouts and actions, are
    // passed over, though they still count as siblings in nameOf().
    for (const QObject* child : w->children()) {
        if (auto* cw = qobject_cast<const QWidget*>(child)) {
            // A window of its own (a sub-dialog) is looked at by itself, in its own language.
            if (cw->isWindow() && !qobject_cast<const QMenu*>(cw)) continue;
            collectWidget(out, place + u'/' + nameOf(cw), cw, seen);
        }
    }
}

// Each call starts with a fresh set of seen menus, so two windows can be collected one after the
// other without affecting each other. A window without parent or object name begins its paths with
// its class name and "#0".
inline Texts collect(const QWidget* window) {
    Texts out;
    QSet<const QMenu*> seen;
    collectWidget(out, nameOf(window), window, seen);
    return out;
}

// A word is an unbroken run of letters of any script, so umlauts stay inside words while digits
// and punctuation separate them: "Öffnen (2) als..." gives "öffnen" and "als". Order and repeats
// are kept.
inline QStringList wordsOf(const QString& text) {
    QStringList words;
    static const QRegularExpression word(QStringLiteral("[\\p{L}]+"));
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured().toLower();
    return words;
}

} // namespace windowtexts
