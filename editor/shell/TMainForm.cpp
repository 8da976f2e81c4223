/*
 * Builds the editor's main window and carries a document through opening, editing, saving,
 * printing, reloading and closing. The constructor makes the actions from the command table and
 * then lets the subsystems attach; the first show loads the settings, applies the language and
 * opens the file named on the command line. Triggered commands pass through runCommand, which puts
 * the handler's edits into one undo step unless the row forbids it. SaveCancelled carries the
 * user's Cancel from ConfirmSaveChanges to the method that wants to drop the document. Subsystems
 * are told of events through callbacks that may be empty and are tested before use.
 */
#include "shell/TMainForm.h"

#include "commands/DocTypes.h"
#include "commands/TFormDocType.h"
#include "shell/CheckedSave.h"
#include "shell/CommandTable.h"
#include "shell/CrashRecoveryUi.h"
#include "shell/DocumentOps.h"
#include "shell/FileAccess.h"
#include "shell/QtPromptsUi.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/ScreenFitUi.h"
#include "shell/TFormSetup.h"
#include "shell/TypingAidsUi.h"
#include "shell/UiMessages.h"
#include "dialogs/DialogsWiringUi.h"
#include "tables/TablesWiringUi.h"
#include "sitetools/FindFilesWiringUi.h"
#include "checks/CheckWiringUi.h"
#include "dialogs/FormsWiringUi.h"
#include "dialogs/LinkObjectWiringUi.h"
#include "sitetools/SitemapWiringUi.h"
#include "sitetools/SiteDockUi.h"
#include "dialogs/FramesWiringUi.h"
#include "checks/SeoWiringUi.h"
#include "dialogs/ImageWiringUi.h"
#include "shell/OutsideWiringUi.h"
#include "shell/WiringUi.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <cstdio>
#include <utility>

// The icons live in the widget library; a static library's resources must be pulled in.
static void initIconResources() { Q_INIT_RESOURCE(icons); }

namespace {

// Folder members keep a trailing slash so that a file name can be appended directly, as
// settingsFile does. "/a" becomes "/a/", and "/a/" stays as it is.
QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Matches the bare word in any case; "untitled.html" is an ordinary name here.
bool isUntitled(const QString& name) { return name.toLower() == QLatin1String("untitled"); }

// Menu titles: from the message list where it has them, else German and English of their own.
// The top-level menus open with Alt and their letter (German, English); the letters differ
// from each other and from Alt+X, which quits.
struct MenuTitle {
    // Key of the menu in m_menus and the same in both languages; only the title shown changes.
    // Slashes separate the levels.
    const char* path;
    const char* caption;
    const char* english;
    // From 0 up, the title comes from uiMessage(msg) and the two captions are not used; -1 selects
    // caption or english.
    int msg;
    // 0 means no mnemonic, which is what the sub-menu rows get by leaving both letters out.
    char mnemonicDe = 0;
    char mnemonicEn = 0;
};
// The rows without a slash set the order of the menu bar. Each path must name a menu that exists
// once buildCommands has run, because ApplyUiLanguage uses the menu it looks up without testing
// it. A new sub-menu row therefore needs a command placed under the same path.
const MenuTitle kMenuTitles[] = {
    {"File", "Datei", "File", 129, 'D', 'F'},
    {"Edit", "Bearbeiten", "Edit", 130, 'B', 'E'},
    {"HTML", "HTML", "HTML", -1, 'T', 'T'},
    {"Extra", "Extra", "Extra", -1, 'E', 'R'},
    {"Help", "Hilfe", "Help", 131, 'H', 'H'},
    {"Extra/Sprache", "Sprache", "Language", 179},
    {"HTML/Forms...", "Formulare...", "Forms...", -1},
    {"HTML/Frames...", "Frames...", "Frames...", -1},
    {"HTML/Table...", "Tabelle...", "Table...", -1},
    {"HTML/Format", "Format", "Format", -1},
    {"HTML/Format/Headline", "Überschrift", "Headline", -1},
};

// The title with "&" before its mnemonic letter, the first one of that letter in any case.
QString withMnemonic(QString title, char letter) {
    // Ampersands in the title are doubled first, so the one inserted below is the only mnemonic
    // mark. "HTML" with 'T' gives "H&TML", "Extra" with 'R' gives "Ext&ra".
    title.replace(QLatin1Char('&'), QLatin1String("&&"));
    if (!letter) return title;
    // A letter that does not occur leaves the title without a mnemonic.
    const qsizetype at = title.indexOf(QLatin1Char(letter), 0, Qt::CaseInsensitive);
    if (at >= 0) title.insert(at, QLatin1Char('&'));
    return title;
}

} // namespace

TMainForm::TMainForm(const Options& options)
    : QMainWindow(nullptr), m_arguments(options.arguments), m_refusedArguments(options.refusedArguments) {
    initIconResources();
    // An empty option falls back to the folder of the executable here, and to the user's
    // configuration folder for the data below.
    m_programFolder = withSlash(options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                : options.programFolder);
    m_dataFolder = withSlash(options.dataFolder.isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                       QStringLiteral("/tagwright")
                                 : options.dataFolder);
    if (options.realPrompts) {
        m_prompts = std::make_unique<QtPrompts>(this);
        // setPrompts gets a plain pointer while m_prompts keeps ownership, so the destructor has
        // to take it back. Without realPrompts, whatever prompts are already set stay in use.
        setPrompts(m_prompts.get());
    }

    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tagwright Pro"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(238, 237, 234));
    setPalette(pal);

    SynMemo1 = new QsciScintilla(this);
    SynMemo1->setObjectName(QStringLiteral("SynMemo1"));
    // Has to exist before FormCreate, which reads the caret through it for the status bar.
    m_buffer = new ScintillaBuffer(SynMemo1, this);
    setCentralWidget(SynMemo1);
    QFont ui(QStringLiteral("Arial"));
    ui.setPixelSize(12);

    auto* sb = statusBar();
    // Panel 0 shows the caret's line and column, 1 the selection start, 2 the word wrap state and
    // 3 the file name.
    const int widths[4] = {120, 120, 60, 120};
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(sb);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_panels[i]->setMinimumWidth(widths[i]);
        m_panels[i]->setFrameShape(QFrame::StyledPanel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        if (i == 1) m_panels[i]->setAlignment(Qt::AlignCenter);
        // Only the file name panel has a stretch factor, so it takes the width the others leave.
        sb->addWidget(m_panels[i], i == 3 ? 1 : 0);
    }
    m_decodeNote = new QLabel(sb);
    m_decodeNote->setObjectName(QStringLiteral("DecodeNote"));
    m_decodeNote->setStyleSheet(QStringLiteral("QLabel { color: #a02000; padding: 0 6px; }"));
    m_decodeNote->hide();
    // A permanent widget sits at the right and is not covered by temporary status messages, so the
    // note stays readable while hints appear.
    sb->addPermanentWidget(m_decodeNote);

    // Must come before unbindEditorKeys, which collects the shortcuts from the actions made here.
    buildCommands();
    unbindEditorKeys();
    // Every subsystem makes its dialogs now, once, and hooks into the window's events.
    attachMarkupCommands(*this);
    attachOutsideWorld(*this);
    attachBuilderDialogs(*this);
    attachTables(*this);
    attachFindFiles(*this);
    attachChecks(*this);
    attachForms(*this);
    attachLinkAndObject(*this);
    attachSitemapAndFtp(*this);
    attachFrames(*this);
    attachSeoCheck(*this);
    attachImage(*this);
    wireTypingAids(*this);
    attachSiteDock(*this);

    connect(SynMemo1, &QsciScintilla::cursorPositionChanged, this, [this](int, int) { SelectionChange(); });
    connect(SynMemo1, &QsciScintilla::selectionChanged, this, [this] { SelectionChange(); });
    SynMemo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SynMemo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(SynMemo1->mapToGlobal(p)); });
    // In a scroll area the mouse and drop events arrive at the viewport and the keys at the widget
    // itself, so both are watched.
    SynMemo1->viewport()->installEventFilter(this);
    SynMemo1->installEventFilter(this);
    // The application-wide filter lets eventFilter see the Show event of every window, not just of
    // this one's children.
    qApp->installEventFilter(this);

    FormCreate();
    // FormShow calls offerRestore() on this without a test, so it has to be made before the window
    // is first shown.
    m_recovery = new RecoveryKeeper(*this);
}

TMainForm::~TMainForm() {
    // Keeps the application's events away from eventFilter while the window is being torn down.
    qApp->removeEventFilter(this);
    // m_prompts is destroyed right after this body, and the global pointer must not outlive it.
    if (m_prompts) setPrompts(nullptr);
}

QString TMainForm::settingsFile() const { return m_dataFolder + QStringLiteral("tagwright.ini"); }

// ---------------------------------------------------------------- commands

QMenu* TMainForm::ensureMenu(const QString& path) {
    // Menus are made on first request and then found again by path. For "HTML/Format/Headline" the
    // method calls itself for "HTML/Format", and that for "HTML", so missing parents appear on the
    // way.
    if (QMenu* m = m_menus.value(path)) return m;
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    QMenu* m = nullptr;
    if (slash < 0) {
        m = menuBar()->addMenu(path);
    } else {
        m = ensureMenu(path.left(slash))->addMenu(path.mid(slash + 1));
    }
    // The object name is the path with "/" turned into "_" and the dots dropped: "HTML/Forms..."
    // becomes "HTML_Forms".
    m->setObjectName(QString(path).replace(QLatin1Char('/'), QLatin1Char('_')).remove(QLatin1Char('.')));
    m_menus.insert(path, m);
    return m;
}

void TMainForm::buildCommands() {
    // The top-level menus in their order; sub-menus appear where their first entry stands.
    for (const MenuTitle& t : kMenuTitles)
        if (!QByteArray(t.path).contains('/')) ensureMenu(QString::fromLatin1(t.path));
    StandardToolBar = addToolBar(QStringLiteral("StandardToolBar"));
    StandardToolBar->setObjectName(QStringLiteral("StandardToolBar"));
    addToolBarBreak();
    ToolBar2 = addToolBar(QStringLiteral("ToolBar2"));
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    for (QToolBar* tb : {StandardToolBar, ToolBar2}) {
        tb->setMovable(false);
        tb->setIconSize(QSize(20, 20));
    }
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

    // Places that already hold an entry. A separator flag on the first entry of a place is
    // ignored, so no menu or tool bar begins with a line.
    QSet<QString> placed;
    for (const CommandRow& row : commandTable()) {
        const QString name = QString::fromLatin1(row.name);
        const QString place = QString::fromLatin1(row.place);
        auto* a = new QAction(this);
        a->setObjectName(name);
        if (row.icon) a->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(row.icon))));
        if (row.shortcut) {
            a->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
            a->setShortcutContext(Qt::WindowShortcut);
        }
        a->setCheckable(row.flags & CommandFlag::Checkable);
        a->setVisible(!(row.flags & CommandFlag::Hidden));
        // The row's address is captured, not the loop reference. These connections and m_commands
        // keep such pointers, so the command table must stay in place for as long as the window
        // lives.
        connect(a, &QAction::triggered, this, [this, r = &row] { runCommand(*r, r->argument); });
        m_actions.insert(name, a);
        m_commands.insert(name, {&row, row.argument});

        // The place text selects the container: "@Standard" and "@Lower" are the tool bars,
        // "#Editor" is the editor's context menu, and anything else is a menu path.
        QWidget* container = nullptr;
        if (place == QLatin1String("@Standard"))
            container = StandardToolBar;
        else if (place == QLatin1String("@Lower"))
            container = ToolBar2;
        else if (place == QLatin1String("#Editor"))
            container = PopupMenu2;
        else
            container = ensureMenu(place);
        if ((row.flags & CommandFlag::Separator) && placed.contains(place)) {
            if (auto* tb = qobject_cast<QToolBar*>(container))
                tb->addSeparator();
            else
                static_cast<QMenu*>(container)->addSeparator();
        }
        placed.insert(place);

        // One row serves all bookmark entries: each entry runs the same handler with its own index
        // as the argument, in place of the row's argument.
        if (row.menu == CommandMenu::Bookmarks) {
            auto* sub = new QMenu(PopupMenu2);
            sub->setObjectName(name + QStringLiteral("Menu"));
            a->setMenu(sub);
            QList<QAction*> entries;
            for (int i = 0; i < EditorBuffer::BookmarkCount; ++i) {
                // ApplyUiLanguage builds the same name, entryName plus index, to set the caption,
                // so both places must change together.
                const QString entry = QLatin1String(row.entryName) + QString::number(i);
                auto* b = sub->addAction(QString());
                b->setObjectName(entry);
                b->setCheckable(true);
                connect(b, &QAction::triggered, this, [this, r = &row, i] { runCommand(*r, i); });
                m_actions.insert(entry, b);
                m_commands.insert(entry, {&row, i});
                entries << b;
            }
            // The ticks are worked out from the buffer each time the menu opens. That also
            // corrects the tick Qt toggles by itself when a checkable entry is clicked.
            connect(sub, &QMenu::aboutToShow, this, [this, entries] {
                for (int i = 0; i < int(entries.size()); ++i) {
                    int l = 0, c = 0;
                    entries.at(i)->setChecked(m_buffer->bookmark(i, l, c));
                }
            });
        }

        if (auto* tb = qobject_cast<QToolBar*>(container)) {
            tb->addAction(a);
            if (auto* btn = qobject_cast<QToolButton*>(tb->widgetForAction(a))) btn->setObjectName(name);
            if (row.menu == CommandMenu::BrowserChoice) {
                if (auto* btn = qobject_cast<QToolButton*>(tb->widgetForAction(a))) {
                    // The button's face runs the command, while its arrow opens PopupMenu1. The
                    // menu is still empty here and is filled after the loop.
                    btn->setMenu(PopupMenu1);
                    btn->setPopupMode(QToolButton::MenuButtonPopup);
                }
            }
        } else {
            // The cast holds because a container that is not a tool bar is always one of the menus
            // chosen above.
            static_cast<QMenu*>(container)->addAction(a);
        }
        // Shortcuts of entries that live only in popups must still work.
        if (container == PopupMenu2) addAction(a);
    }

    // The browser choice is an answer the browser command reads, not a command of its own.
    for (const BrowserChoiceRow& choice : browserChoices()) {
        auto* a = PopupMenu1->addAction(QString::fromUtf8(choice.captionDe));
        a->setObjectName(QString::fromLatin1(choice.name));
        // The choice is stored as the action's data. The action goes into m_actions but not into
        // m_commands, so runCommand called with its name returns false.
        a->setData(int(choice.entry));
        a->setVisible(!choice.hidden);
        m_actions.insert(a->objectName(), a);
    }

    // Keys the window sees first, whichever control has the focus.
    auto* f1 = new QAction(this);
    f1->setObjectName(QStringLiteral("FormKeyF1"));
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    f1->setShortcutContext(Qt::WindowShortcut);
    connect(f1, &QAction::triggered, this, [this] {
        if (showHelp) showHelp(60);
    });
    addAction(f1);
    auto* f4 = new QAction(this);
    f4->setObjectName(QStringLiteral("FormKeyF4"));
    f4->setShortcut(QKeySequence(Qt::Key_F4));
    f4->setShortcutContext(Qt::WindowShortcut);
    connect(f4, &QAction::triggered, this, [this] {
        if (showNextProblem) showNextProblem();
    });
    addAction(f4);
}

void TMainForm::unbindEditorKeys() {
    // The editor control's own bindings would swallow the window's shortcuts while it has the
    // focus (Ctrl+L, Ctrl+U, Ctrl+D ...): every key the window uses is taken away from it.
    QSet<int> keys;
    // Only the first key combination of a shortcut counts. toCombined packs key and modifiers into
    // one int, the form in which QsciCommand reports its keys.
    for (QAction* a : std::as_const(m_actions))
        if (!a->shortcut().isEmpty()) keys.insert(a->shortcut()[0].toCombined());
    // The F1 and F4 actions are not in m_actions, so their keys are added by hand.
    keys.insert(Qt::Key_F1);
    keys.insert(Qt::Key_F4);
    for (QsciCommand* c : SynMemo1->standardCommands()->commands()) {
        // Key 0 removes a binding. Main and alternate key are tested apart, so a command keeps the
        // one the window does not use.
        if (keys.contains(c->key())) c->setKey(0);
        if (keys.contains(c->alternateKey())) c->setAlternateKey(0);
    }
}

bool TMainForm::runCommand(const QString& controlName) {
    const auto it = m_commands.constFind(controlName);
    // False means an unknown name or a visible entry that is disabled. True says that the handler
    // ran, not that it achieved anything.
    if (it == m_commands.cend()) return false;
    // A hidden entry is disabled by Qt, yet the program may still run it.
    QAction* a = m_actions.value(controlName);
    if (a && !a->isEnabled() && a->isVisible()) return false;
    runCommand(*it->row, it->argument);
    return true;
}

void TMainForm::runCommand(const CommandRow& row, int argument) {
    // prompts() is asked at each run, so a handler talks to the prompts that are set at that
    // moment.
    const CommandContext context{*this, *m_buffer, *m_buffer, *m_buffer, prompts(), argument};
    // Undo stays outside a step: closing one around it would throw away what Redo could
    // bring back.
    if (row.flags & CommandFlag::NoUndoStep) {
        row.handler(context);
        return;
    }
    // The transaction lasts until the end of the method, which puts all edits of the handler into
    // one undo step.
    EditTransaction edit(*m_buffer);
    row.handler(context);
}

// ---------------------------------------------------------------- start-up and shutdown

void TMainForm::FormCreate() {
    setAcceptDrops(true);
    // uiMessage(0) stands for a document without a file. SetDocumentFileName does not report it as
    // a recent file.
    SetDocumentFileName(uiMessage(0));
    FFileName.clear(); // the list is not applied yet: the very first name is empty
    m_panels[3]->clear();
    SelectionChange();
    sizeToScreen();
}

void TMainForm::sizeToScreen() {
    resize(764, 553 + menuBar()->sizeHint().height() + 2 * 30 + statusBar()->sizeHint().height());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize s = screen->size();
    int w = width(), h = height();
    // The later tests override the earlier ones. A 1024x768 screen gives 1000x700, a 1920x1080 one
    // ends at 1150x800, and an 800x600 one keeps the first size until it is fitted below.
    if (s.width() > 1000) {
        w = 1000;
        if (s.height() > 700) h = 700;
    }
    if (s.width() > 1200) w = 1150;
    if (s.height() > 800) h = 800;
    resize(w, h);
    // Subtracting the window's own centre from the screen's gives the top left corner that centres
    // it.
    move(screen->availableGeometry().center() - rect().center());
    fitIntoAvailableArea(*this);
}

void TMainForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The zero timer lets the show event finish first, so that dialogs from FormShow open over a
    // visible window. Several shows may queue several calls; the test in FormShow lets one
    // through.
    if (!m_shown) QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TMainForm::FormShow() {
    if (m_shown) return;
    m_shown = true;
    EditInBrowserPending = false;
    m_buffer->clearAllBookmarks();
    if (onFormShowStarting) onFormShowStarting();
    // Without the data folder the start ends here: no settings, no file and no recovery. m_shown
    // is already set, so a later show does not try again.
    if (!QDir().mkpath(m_dataFolder)) {
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"),
                          byLanguage(uiLanguage(),
                                     QStringLiteral("Der Ordner %1 kann nicht angelegt werden."),
                                     QStringLiteral("Cannot create the folder %1"))
                              .arg(m_dataFolder));
        return;
    }
    // The settings decide the language, so they come first; menus and any messages about the file
    // then speak it.
    loadSettings();
    ApplyUiLanguage();
    UpdateCaretStatus();
    m_buffer->focus();
    // Only the first argument is opened, and by its absolute path, so the stored name does not
    // depend on the current folder.
    if (!m_arguments.isEmpty() && QFileInfo(m_arguments.constFirst()).isFile())
        PerformFileOpen(QFileInfo(m_arguments.constFirst()).absoluteFilePath());
    else
        tellUnopenedArgument();
    // LineNumbers comes from the settings, so the gutter is set after they are loaded. It is 35
    // wide with numbers and 20 without.
    m_buffer->setGutter(LineNumbers ? 35 : 20, LineNumbers);
    m_recovery->offerRestore();
    if (onFormShowFinished) onFormShowFinished();
}

// A file named on the command line that cannot be opened is said so, on stderr for the one
// who typed it and in the window for the one who clicked it.
void TMainForm::tellUnopenedArgument() {
    const bool german = uiLanguage() == 0;
    QString text;
    // A refused argument is mentioned only if there is no ordinary one. With neither, text stays
    // empty and the method ends silently, which is the normal start without a file.
    if (!m_arguments.isEmpty()) {
        const QString& name = m_arguments.constFirst();
        const QFileInfo fi(name);
        if (!fi.exists())
            text = german ? QStringLiteral("Die Datei gibt es nicht: %1") : QStringLiteral("The file does not exist: %1");
        else
            text = german ? QStringLiteral("Das ist keine Datei, die sich öffnen lässt: %1")
                          : QStringLiteral("This is not a file that can be opened: %1");
        text = text.arg(name);
    } else if (!m_refusedArguments.isEmpty()) {
        text = (german ? QStringLiteral("Der Dateiname ist kein gültiges UTF-8 und lässt sich nicht öffnen: %1")
                       : QStringLiteral("The file name is not valid UTF-8 and cannot be opened: %1"))
                   .arg(m_refusedArguments.constFirst());
    }
    if (text.isEmpty()) return;
    std::fprintf(stderr, "tagwright: %s\n", text.toUtf8().constData());
    prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), text);
}

void TMainForm::closeEvent(QCloseEvent* e) {
    // FormCloseQuery may still keep the window open; FormClose does the final work and runs only
    // after it has agreed.
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

bool TMainForm::FormCloseQuery() {
    // A blank document closes without a question, and this return also skips the settings save
    // below.
    if (DocumentIsBlank()) return true;
    SaveCancelled = false;
    // Exit has just asked, and No means the edits may go: asking once more would make the
    // user answer the same question twice.
    if (!std::exchange(m_discardConfirmed, false)) ConfirmSaveChanges();
    // Done whatever the answer was, so the settings are written even when the user cancels the
    // closing.
    saveSettings();
    return !SaveCancelled;
}

void TMainForm::FormClose() {
    // Saves once more because FormCloseQuery skips it for a blank document; this result is the one
    // onFormClose receives.
    const bool saved = saveSettings();
    m_recovery->finish();
    if (onFormClose) onFormClose(saved);
}

void TMainForm::FileExit() {
    SaveCancelled = false;
    ConfirmSaveChanges();
    if (SaveCancelled) return;
    // close() runs closeEvent before it returns, and FormCloseQuery takes the flag down when it
    // uses it. The reset afterwards covers a blank document, where FormCloseQuery returns before
    // reaching the flag.
    m_discardConfirmed = true;
    close();
    m_discardConfirmed = false;
}

void TMainForm::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TMainForm::FormResize() {
    SelectionChange();
    // Nearest integer, halves to even, as the edge column has always been computed.
    const double w = SynMemo1->width() / 10.0;
    // With the default rounding mode a width of 805 gives 80.5, rounded to 80, and so column 90;
    // 815 gives 81.5, rounded to 82, and column 92.
    m_buffer->setEdgeColumn(int(std::nearbyint(w)) + 10);
}

void TMainForm::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Qt sends this event for gaining and for losing the focus; the second test picks the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) ApplicationEvents1Activate();
}

void TMainForm::ApplicationEvents1Activate() {
    if (!EditInBrowserPending) return;
    // Cleared before the load. The error box takes the activation away and gives it back on
    // closing, which would otherwise start the same load and the same message again.
    EditInBrowserPending = false;
    QString error;
    // Reads the file from disk again, so that what was changed outside the editor reaches it. If
    // that fails, the text in the editor stays.
    if (!m_buffer->loadLines(FFileName, &error)) {
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), withReason(uiMessage(22) + FFileName, error));
        return;
    }
    m_buffer->setText(removeContentEditable(m_buffer->text(), true));
    updateDecodeNote();
}

// ---------------------------------------------------------------- settings

void TMainForm::loadSettings() {
    EditorSettings s;
    QString error;
    // A failure is reported but does not end the method: s is applied with the values it then
    // holds.
    if (!LoadEditorSettings(settingsFile(), s, &error))
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), error);
    settings = s;
    // Without a positive size in the settings the editor keeps the size it has.
    if (s.fontSize && *s.fontSize > 0) m_buffer->setEditorFont(m_buffer->fontFamily(), *s.fontSize);
    LineNumbers = s.lineNumbers;
    DocCharset = s.docCharset;
    Utf8SaveMarker = s.utf8SaveMarker;
    // The base is a fresh HtmlColors, not the colours now in the editor, so earlier choices do not
    // shine through.
    m_buffer->setHtmlColors(s.colorsOver(HtmlColors{}));
    setUiLanguage(s.uiLanguage);
    if (onSettingsLoaded) onSettingsLoaded();
}

bool TMainForm::saveSettings() {
    // Only these two values are fetched from the running window; the rest of settings is written
    // as it stands.
    settings.uiLanguage = uiLanguage();
    settings.utf8SaveMarker = Utf8SaveMarker;
    QString error;
    if (SaveEditorSettings(settingsFile(), settings, &error)) return true;
    // One more try after a moment: another program may hold the file briefly.
    QThread::msleep(400);
    // The second try overwrites error, so the message gives the reason of the last failure.
    if (SaveEditorSettings(settingsFile(), settings, &error)) return true;
    prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), error);
    return false;
}

TFormSetup& TMainForm::setupDialog() {
    // Made on first use and then kept, with the window as its owner; later calls return the same
    // dialog with its last state.
    if (!m_setup) {
        m_setup = new TFormSetup(this);
        m_setup->helpRequested = [this](int topic) {
            if (showHelp) showHelp(topic);
        };
    }
    return *m_setup;
}

void TMainForm::Settings2Click() {
    TFormSetup& dlg = setupDialog();
    dlg.PLanguage = uiLanguage();
    // The fields are filled from what the editor uses now, not from the settings file.
    const HtmlColors c = m_buffer->htmlColors();
    dlg.EditIdentifier->setText(QString::number(c.tagNames));
    dlg.EditParameter->setText(QString::number(c.attrNames));
    dlg.EditValue->setText(QString::number(c.attrValues));
    dlg.EditComment->setText(QString::number(c.comments));
    dlg.EditAnd->setText(QString::number(c.entities));
    dlg.Edit1->setText(m_buffer->fontFamily());
    dlg.Edit2->setCurrentText(QString::number(m_buffer->fontPointSize()));
    dlg.IniDatei = settingsFile();
    dlg.AllProgDir = QStringLiteral("/usr/bin");
    // The result is not looked at. The settings are read again after OK and Cancel alike, so
    // whatever then stands in the file takes effect.
    prompts().execDialog(dlg);
    // Remembered first because loadSettings sets the language itself; comparing afterwards shows
    // whether the menus need new captions.
    const int language = uiLanguage();
    loadSettings();
    // The file's language is the language from now on; captions and ticks must follow it,
    // or the menus would speak one language and the messages the other.
    if (uiLanguage() != language) ApplyUiLanguage();
    m_buffer->setGutter(LineNumbers ? 45 : 25, LineNumbers);
    m_buffer->repaint();
}

// ---------------------------------------------------------------- status and language

void TMainForm::SetDocumentFileName(const QString& name) {
    FFileName = name;
    m_panels[3]->setText(name);
    // The name of a document without a file is not a recent file. Opening and saving under a new
    // name both pass through here and so report theirs.
    if (name != uiMessage(0) && onRecentFile) onRecentFile(name);
}

void TMainForm::UpdateCaretStatus() {
    QString t = uiMessage(2);
    // "%3d" twice: line, then column, right-aligned in three places.
    t.replace(t.indexOf(QLatin1String("%3d")), 3, QStringLiteral("%1").arg(m_buffer->caretLine(), 3));
    t.replace(t.indexOf(QLatin1String("%3d")), 3, QStringLiteral("%1").arg(m_buffer->caretColumn(), 3));
    m_panels[0]->setText(t);
    const int start = m_buffer->selStart();
    // A negative start leaves the previous number standing.
    if (start >= 0) m_panels[1]->setText(QString::number(start));
}

void TMainForm::SelectionChange() {
    FUpdating = true;
    UpdateCaretStatus();
    FUpdating = false;
}

QString TMainForm::statusPanelText(int panel) const {
    return panel >= 0 && panel < 4 ? m_panels[panel]->text() : QString();
}

QString TMainForm::decodeNoteText() const {
    // isHidden() asks for the label's own state. isVisible() would also be false as long as the
    // window itself is not shown.
    return m_decodeNote->isHidden() ? QString() : m_decodeNote->text();
}

void TMainForm::updateDecodeNote() {
    // The note appears while the document holds bytes that did not decode, and goes once the user
    // has chosen to write replacements for them.
    const bool show = !m_buffer->decodedCleanly() &&
                      m_buffer->undecodedSave() != EditorBuffer::UndecodedSave::WriteReplacements;
    m_decodeNote->setText(show ? undecodedNotice(m_buffer->fileFormat().encoding) : QString());
    m_decodeNote->setVisible(show);
}

// Qt's own buttons and dialogs (Yes, No, Cancel, the file dialog) speak the interface's language.
static void applyQtTranslation(bool german) {
    // Remembers the installed translator across calls, so a change of language removes the old one
    // before another is added. English needs none, since Qt's built-in texts are English.
    static QTranslator* translator = nullptr;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    if (!german) return;
    auto* t = new QTranslator;
    // Looks for Qt's own German catalogue, such as qtbase_de. If it is not installed, the
    // translator is deleted and Qt's buttons stay English.
    if (t->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t);
        translator = t;
    } else {
        delete t;
    }
}

void TMainForm::ApplyUiLanguage() {
    const bool german = uiLanguage() == 0;
    applyQtTranslation(german);
    // Used without a test, so the command table must contain both Deutsch1 and Englisch1.
    m_actions.value(QStringLiteral("Deutsch1"))->setChecked(german);
    m_actions.value(QStringLiteral("Englisch1"))->setChecked(!german);
    updateDecodeNote();
    for (const MenuTitle& t : kMenuTitles) {
        QMenu* m = m_menus.value(QString::fromLatin1(t.path));
        m->setTitle(
            withMnemonic(t.msg >= 0 ? uiMessage(t.msg) : QString::fromUtf8(german ? t.caption : t.english),
                         german ? t.mnemonicDe : t.mnemonicEn));
        if (QAction* a = m->menuAction()) a->setText(m->title());
    }
    for (const CommandRow& row : commandTable()) {
        QAction* a = m_actions.value(QString::fromLatin1(row.name));
        const QString place = QString::fromLatin1(row.place);
        // Tool bar entries show an icon, so they get the hint as text, tool tip and status tip.
        // Menu entries get the caption, except those flagged OwnCaption, whose text is left alone
        // here.
        if (place.startsWith(QLatin1Char('@'))) {
            a->setText(commandHint(row));
            a->setToolTip(commandHint(row));
            a->setStatusTip(commandHint(row));
        } else if (!(row.flags & CommandFlag::OwnCaption)) {
            a->setText(commandCaption(row));
        }
        if (row.menu == CommandMenu::Bookmarks)
            for (int i = 0; i < EditorBuffer::BookmarkCount; ++i)
                m_actions.value(QLatin1String(row.entryName) + QString::number(i))
                    ->setText(uiMessage(213) + QString::number(i));
    }
    // Only the default entry has a caption per language; the others name a browser.
    for (const BrowserChoiceRow& choice : browserChoices())
        if (qstrcmp(choice.captionDe, choice.captionEn) != 0)
            m_actions.value(QString::fromLatin1(choice.name))
                ->setText(QString::fromUtf8(german ? choice.captionDe : choice.captionEn));
    // The position text comes from a message and has to be rebuilt in the new language.
    UpdateCaretStatus();
    // Comes last, so a subsystem that reads captions or messages here finds them already changed.
    if (onLanguageApplied) onLanguageApplied();
}

void TMainForm::Englisch1Click() {
    setUiLanguage(1);
    ApplyUiLanguage();
}

void TMainForm::Deutsch1Click() {
    setUiLanguage(0);
    ApplyUiLanguage();
}

// ---------------------------------------------------------------- documents

bool TMainForm::DocumentIsBlank() const { return ::DocumentIsBlank(m_buffer->text()); }

void TMainForm::ConfirmSaveChanges() {
    // Returning here leaves SaveCancelled untouched, which is why callers set it to false before
    // the call; an old true would look like a fresh Cancel. A blank document is dropped without a
    // question even if it was modified.
    if (DocumentIsBlank() || !m_buffer->isModified()) return;
    // The question shows the bare name, "page.html" for "/home/a/page.html".
    QString name = QFileInfo(FFileName.trimmed()).fileName();
    if (name.isEmpty()) name = QStringLiteral("untitled.html");
    const MsgAnswer a = prompts().message(MsgKind::Confirmation, QStringLiteral("Tagwright"),
                                          uiMessage(21) + QLatin1Char(' ') + name, MsgButtons::YesNoCancel);
    if (a == MsgAnswer::Yes)
        // A save that failed or was abandoned in the file dialog must not let the caller go on
        // and throw the work away: it counts as Cancel.
        SaveCancelled = !FileSave();
    else if (a == MsgAnswer::No)
        SaveCancelled = false;
    else
        SaveCancelled = true;
}

bool TMainForm::PerformFileOpen(const QString& fileName) {
    // Only a regular file is a document: a folder, FIFO or device is named and left alone, and a
    // very large file is opened only when the user wants it.
    const FileKind kind = fileKindOf(fileName);
    // A missing file passes this test on purpose of the flow: loadLines below fails on it and
    // supplies the reason for the message.
    if (kind != FileKind::Regular && kind != FileKind::Missing) {
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"),
                          withReason(uiMessage(22) + fileName, notRegularFileMessage(fileName, kind)));
        return false;
    }
    // A size equal to LargeFileLimit still opens without a question.
    if (const qint64 size = fileSizeOf(fileName); size > LargeFileLimit) {
        if (prompts().message(MsgKind::Confirmation, QStringLiteral("Tagwright"), largeFileQuestion(fileName, size),
                              MsgButtons::YesNo) != MsgAnswer::Yes)
            return false;
    }
    // A file that cannot be read leaves the current document, its name and its state alone;
    // emptying the editor first would let a later Save write the empty text over the old file.
    QString error;
    // The highlighter is chosen before the text arrives, and the previous one is kept so that a
    // failed load can put it back.
    const Highlighter previous = m_buffer->highlighter();
    m_buffer->setHighlighter(highlighterForPath(fileName));
    if (!m_buffer->loadLines(fileName, &error)) {
        m_buffer->setHighlighter(previous);
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), withReason(uiMessage(22) + fileName, error));
        return false;
    }
    // From here on the new text is in place. The old bookmarks pointed into the previous document,
    // and the name changes only now, so a failed load keeps both.
    m_buffer->clearAllBookmarks();
    SetDocumentFileName(fileName);
    m_buffer->setModified(false);
    m_buffer->setSelStart(0);
    updateDecodeNote();
    if (!FFileName.isEmpty() && FFileName != QLatin1String("untitled")) {
        // The copy is made of the file just opened, before any edit is saved over it. A failure is
        // reported, but the document stays open and the result is still true.
        if (makeBackupCopy(FFileName) == BackupResult::Failed)
            prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), uiMessage(23));
    }
    return true;
}

bool TMainForm::openDocumentAt(const QString& path, int line, int column) {
    // Canonical paths resolve links and "..", so one file reached by two paths counts as the same.
    // The result is empty if the file does not exist, which makes a new document always give way
    // to the requested one. A file already open is not read again and keeps its edits.
    const QString current = QFileInfo(FFileName.trimmed()).canonicalFilePath();
    if (current.isEmpty() || current != QFileInfo(path).canonicalFilePath()) {
        SaveCancelled = false;
        if (!m_buffer->text().isEmpty() && m_buffer->isModified()) {
            ConfirmSaveChanges();
            if (SaveCancelled) {
                // The Cancel belonged to this question alone and is reported through the return
                // value.
                SaveCancelled = false;
                return false;
            }
        }
        if (!PerformFileOpen(path)) return false;
    }
    // Scrolls the line to the middle first and then sets the exact column; lines and columns below
    // 1 count as 1.
    m_buffer->gotoLineCentered(std::max(1, line));
    m_buffer->setCaret(std::max(1, line), std::max(1, column));
    m_buffer->focus();
    return true;
}

void TMainForm::FileOpen() {
    SaveCancelled = false;
    if (!m_buffer->text().isEmpty() && m_buffer->isModified()) {
        ConfirmSaveChanges();
        if (SaveCancelled) return;
    }
    FileRequest r;
    r.filter = QStringLiteral("HTML (*.htm *.html *.shtml *.php *.css *.js *.xml *.txt);;") +
               allFilesFilter(uiLanguage());
    // The dialog starts beside the current file, or in the home folder when the document is blank
    // or has no name yet.
    if (!DocumentIsBlank() && !isUntitled(FFileName) && !FFileName.isEmpty())
        r.folder = QFileInfo(FFileName).absolutePath();
    else
        r.folder = QDir::homePath();
    QString path;
    if (prompts().openFileName(r, path)) PerformFileOpen(path);
    SaveCancelled = false;
}

void TMainForm::FileNew(bool withTemplate) {
    // A modified document is not thrown away unasked.
    SaveCancelled = false;
    ConfirmSaveChanges();
    if (SaveCancelled) return;
    m_buffer->clearAllBookmarks();
    SetDocumentFileName(uiMessage(0));
    // Drops the old file's format, kept bytes and disk identity, so the new document does not
    // inherit them. It must precede updateDecodeNote, which reads that state.
    m_buffer->forgetFile();
    updateDecodeNote();
    m_buffer->setHighlighter(Highlighter::Html);
    m_buffer->setText(QStringLiteral(" "));
    // After the text is replaced, so that Undo cannot bring the previous document back under the
    // new name.
    m_buffer->resetUndo();
    m_buffer->setModified(false);
    m_buffer->setSelStart(0);
    if (!withTemplate) return;
    TFormDocType& dlg = docTypeDialog();
    dlg.Language = uiLanguage();
    // Cancel or type 0 leaves the empty document made above.
    if (prompts().execDialog(dlg) != QDialog::Accepted || dlg.DType == 0) return;
    m_buffer->setText(newDocumentTemplate(dlg.DType, DocCharset));
    // The template exists nowhere on disk yet, so it counts as a change that closing has to ask
    // about.
    m_buffer->setModified(true);
    m_buffer->setSelStart(0);
}

bool TMainForm::FileSave() {
    SaveCancelled = false;
    QString text = m_buffer->text();
    // An empty text counts as done and leaves the file untouched.
    if (text.isEmpty()) return true;
    const QString cleaned = removeContentEditable(text, false);
    // The text is set again only if the clean-up changed something, so an ordinary save does not
    // touch the editor's content.
    if (cleaned != text) {
        m_buffer->setText(cleaned);
        text = cleaned;
    }
    // Without a file name the save becomes FileSaveAs, and its answer, including an abandoned
    // dialog, is passed on.
    if (FFileName.isEmpty() || FFileName == uiMessage(0)) return FileSaveAs();
    if (!askUndecodedSave(*m_buffer, FFileName)) return false;
    // Bytes that did not decode are kept only in the file's own encoding.
    const bool keepOriginal = !m_buffer->decodedCleanly() &&
                              m_buffer->undecodedSave() == EditorBuffer::UndecodedSave::KeepOriginal;
    if (DeclaresUtf8(text) && !keepOriginal) {
        Utf8SaveMarker = QStringLiteral("UTF-8");
        // The page says UTF-8: the file is written as UTF-8 with its mark from now on.
        if (!SaveWithEncoding(*m_buffer, FFileName, QStringLiteral("UTF-8"))) return false;
        // Only the encoding changes; the line ends stay those of the file. This happens after the
        // write has succeeded, so a failed save keeps the old format.
        m_buffer->setFileFormat({TextEncoding::Utf8, m_buffer->fileFormat().lineEnds});
    } else {
        Utf8SaveMarker.clear();
        // The text can still declare UTF-8 here when the original bytes are being kept; the page
        // is then not altered. Otherwise the update works on the buffer, which is why the next
        // check reads the text from there again instead of using the local copy.
        if (!DeclaresUtf8(text)) UpdateGeneratorMeta(*m_buffer);
        // If the user declines to lose characters, the method ends before the file is opened for
        // writing.
        if (!confirmLossyEncoding(m_buffer->text(), m_buffer->fileFormat().encoding)) return false;
        QString error;
        if (!m_buffer->saveLines(FFileName, &error)) {
            // The document stays modified: the failure must not look like a save.
            prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), withReason(uiMessage(24) + FFileName, error));
            return false;
        }
    }
    updateDecodeNote();
    // Reached only after one of the two writes succeeded.
    m_buffer->setModified(false);
    return true;
}

bool TMainForm::FileSaveAs() {
    SaveCancelled = false;
    FileRequest r;
    r.filter = QStringLiteral("HTML (*.htm *.html);;") + allFilesFilter(uiLanguage());
    if (!FFileName.isEmpty() && FFileName != uiMessage(0)) {
        r.folder = QFileInfo(FFileName).absolutePath();
        r.fileName = QFileInfo(FFileName).fileName();
    } else {
        r.folder = QDir::homePath();
    }
    QString p;
    if (!prompts().saveFileName(r, p)) return false;
    // The file dialog is set not to ask about overwriting, so the question is put here.
    if (QFileInfo::exists(p) &&
        prompts().message(MsgKind::Confirmation, QStringLiteral("Tagwright"),
                          uiMessage(25) + QLatin1Char(' ') + QFileInfo(p).fileName(),
                          MsgButtons::OkCancel) != MsgAnswer::Ok)
        return false;
    QString error;
    bool ok = false;
    // Only the last three letters are compared, in any case: "notes.TXT" is written as plain text.
    const bool plainText = QFileInfo(p).fileName().right(3).toLower() == QLatin1String("txt");
    if (!plainText && !askUndecodedSave(*m_buffer, p)) return false;
    // The question concerns the encoding about to be used: Ansi for plain text, otherwise the
    // document's own.
    if (!confirmLossyEncoding(m_buffer->text(), plainText ? TextEncoding::Ansi : m_buffer->fileFormat().encoding))
        return false;
    // Only this kind of save moves the document to the new file, with its name, highlighter and
    // cleared modified flag. Plain text is an export: the document keeps its name and still counts
    // as modified.
    if (!plainText) {
        ok = m_buffer->saveLines(p, &error);
        updateDecodeNote();
        if (ok) {
            SetDocumentFileName(p);
            m_buffer->setHighlighter(highlighterForPath(p));
            m_buffer->setModified(false);
        }
    } else {
        ok = SaveAsPlainText(*m_buffer, p, &error);
    }
    if (!ok)
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"),
                          withReason(uiMessage(24) + QLatin1Char(' ') + p, error));
    return ok;
}

static void saveInEncoding(TMainForm& w, const QString& encoding, QString& lastFolder, QString& lastName) {
    // Writes a copy in the given encoding. The document's own name is not changed here, so a later
    // Save still goes to the original file.
    if (w.DocumentIsBlank()) return;
    FileRequest r;
    r.filter = QStringLiteral("HTML (*.htm *.html);;") + allFilesFilter(uiLanguage());
    if (!isUntitled(w.FFileName) && !w.FFileName.trimmed().isEmpty()) {
        r.folder = QFileInfo(w.FFileName).absolutePath();
        r.fileName = QFileInfo(w.FFileName).fileName();
    } else {
        // A document without a name is offered the folder and name of the last such export. Both
        // menu commands pass the same two members, so ASCII and UTF-8 share this memory.
        r.folder = lastFolder.isEmpty() ? QDir::homePath() : lastFolder;
        r.fileName = lastName;
    }
    QString p;
    if (!prompts().saveFileName(r, p)) return;
    lastFolder = QFileInfo(p).absolutePath();
    lastName = QFileInfo(p).fileName();
    SaveWithEncoding(w.buffer(), p, encoding);
}

void TMainForm::ASCIITextspeichern1Click() {
    saveInEncoding(*this, QStringLiteral("ASCII"), m_lastSaveFolder, m_lastSaveName);
}

void TMainForm::Utf8speichern1Click() {
    saveInEncoding(*this, QStringLiteral("UTF-8"), m_lastSaveFolder, m_lastSaveName);
}

void TMainForm::FilePrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FFileName.isEmpty() ? QStringLiteral("Tagwright") : QFileInfo(FFileName).fileName());
    // Cancel in the printer dialog ends here, before any layout work.
    if (!prompts().choosePrinter(printer)) return;
    printDocument(printer);
}

void TMainForm::printDocument(QPrinter& printer) {
    // 1.0 cm on the left, 0.5 cm elsewhere.
    printer.setPageMargins(QMarginsF(10, 5, 5, 5), QPageLayout::Millimeter);
    QTextDocument doc;
    // Laid out for the printer's page itself: a document without a page size gets 2 cm of
    // margin of its own inside the printer's, and page numbers at the foot.
    doc.documentLayout()->setPaintDevice(&printer);
    // Device pixels match the paint device set above, so page size and layout use the same unit.
    doc.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    // 11 pixels of a 96-dpi screen, in points so that the printer's resolution does not shrink it.
    QFont f(QStringLiteral("Arial"));
    // 11 * 72 / 96 = 8.25 points.
    f.setPointSizeF(11 * 72.0 / 96.0);
    doc.setDefaultFont(f);
    doc.setDocumentMargin(0);
    QTextCharFormat fmt;
    fmt.setForeground(QColor(0, 0, 128));
    QTextCursor cur(&doc);
    // The line ends are changed in a copy; the buffer keeps its CR LF.
    cur.insertText(QString(m_buffer->text()).replace(QLatin1String("\r\n"), QLatin1String("\n")), fmt);
    doc.print(&printer);
}

TFormDocType& TMainForm::docTypeDialog() {
    // Made on first use and owned by the window; later calls return the same dialog, with its
    // earlier choices still in it.
    if (!m_docType) m_docType = new TFormDocType(this);
    return *m_docType;
}

void TMainForm::ToolButton3Click() {
    // The new state is derived from the buffer, so editor, panel and icon cannot drift apart.
    const bool on = !m_buffer->wordWrap();
    m_buffer->setWordWrap(on);
    m_panels[2]->setText(on ? QStringLiteral("WW=on") : QStringLiteral("WW=off"));
    m_actions.value(QStringLiteral("ToolButton3"))
        ->setIcon(QIcon(on ? QStringLiteral(":/icons/wrap-on.svg") : QStringLiteral(":/icons/wrap-off.svg")));
}

void TMainForm::ButtonReloadClick() {
    // The file's text replaces the editor's only once it has been read: a file that cannot be
    // read (a new document has none) must not leave the user with an empty editor.
    QString error;
    // Catches missing files as well as folders and devices. A missing file gets the message
    // without a reason, the other kinds with one.
    if (!QFileInfo(FFileName).isFile()) {
        const FileKind kind = fileKindOf(FFileName);
        prompts().message(
            MsgKind::Error, QStringLiteral("Tagwright"),
            withReason(uiMessage(22) + FFileName, kind == FileKind::Missing ? QString() : notRegularFileMessage(FFileName, kind)));
        return;
    }
    // Reading the file again replaces the edits for good (Undo cannot bring them back).
    if (m_buffer->isModified() &&
        prompts().message(
            MsgKind::Confirmation, QStringLiteral("Tagwright"),
            byLanguage(uiLanguage(),
                       QStringLiteral("%1 wurde geändert. Datei neu laden und die Änderungen verwerfen?"),
                       QStringLiteral("%1 has been changed. Reload the file and discard the changes?"))
                .arg(QFileInfo(FFileName).fileName()),
            MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    if (!m_buffer->loadLines(FFileName, &error)) {
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), withReason(uiMessage(22) + FFileName, error));
        return;
    }
    // Set only after a successful load; a failed one returns above with the edits still marked as
    // unsaved. The name and the bookmarks are left as they were.
    m_buffer->setModified(false);
    updateDecodeNote();
}

// ---------------------------------------------------------------- dropped files

void TMainForm::dragEnterEvent(QDragEnterEvent* e) {
    // Without an accepted enter event Qt sends no drop, so drags without file addresses end here.
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* e) {
    QStringList paths;
    // Web addresses are skipped. If nothing local remains, droppedFiles gets an empty list and
    // returns.
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile()) paths << u.toLocalFile();
    e->acceptProposedAction();
    droppedFiles(paths);
}

void TMainForm::droppedFiles(const QStringList& paths) {
    if (paths.isEmpty()) return;
    // Of several dropped files only the first is opened, its path cut to 4096 characters.
    const QString first = paths.constFirst().left(4096);
    if (first.isEmpty()) return;
    SaveCancelled = false;
    ConfirmSaveChanges();
    if (SaveCancelled) return;
    PerformFileOpen(first);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* e) {
    // Every window of the program opens on the screen, whatever the scale factor makes of
    // its designed size; menus and tips place themselves.
    if (e->type() == QEvent::Show && watched->isWidgetType()) {
        // isWidgetType() above makes this cast valid.
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)) fitShownWindow(*widget);
    }
    // Files dropped on the editor open as documents; dragged text is the editor's own business.
    if (watched == SynMemo1->viewport() || watched == SynMemo1) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
            auto* d = static_cast<QDragMoveEvent*>(e);
            // A drag that carries text as well is not accepted here and goes on to the editor
            // control.
            if (d->mimeData()->hasUrls() && !d->mimeData()->hasText()) {
                d->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData()->hasUrls()) {
                dropEvent(d);
                // True stops the event, so the control does not insert the addresses as text.
                return true;
            }
        } else if (e->type() == QEvent::KeyRelease || e->type() == QEvent::MouseButtonRelease) {
            // Refreshes the status panels but does not consume the event; the editor still gets
            // it.
            SelectionChange();
        }
    }
    return QMainWindow::eventFilter(watched, e);
}
