#include "shell/ui/MainWindow.h"

#include "commands/core/DocTypes.h"
#include "shell/ui/ChangedOnDiskBarUi.h"
#include "shell/core/CheckedSave.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/CommandTable.h"
#include "shell/ui/RecoveryKeeper.h"
#include "shell/core/DiskWatch.h"
#include "shell/core/DocumentOps.h"
#include "shell/ui/DocumentPaneUi.h"
#include "shell/core/FileAccess.h"
#include "shell/ui/QtPromptsUi.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "ScreenFit.h"
#include "shell/ui/SetupDialog.h"
#include "shell/ui/TypingAids.h"
#include "shell/core/UiMessages.h"
#include "shell/core/WorkspaceSettings.h"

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
#include <QSettings>
#include <QSet>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

// The icons live in the widget library; a static library's resources must be pulled in.
static void initIconResources() { Q_INIT_RESOURCE(icons); }

namespace {

QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool isUntitled(const QString& name) { return name.toLower() == QLatin1String("untitled"); }

// Menu titles, English in the sources with "&" before the letter that opens the menu with Alt;
// each translation marks its own letter. The top-level letters differ from each other and from
// Alt+X, which quits.
struct MenuTitle {
    const char* path;
    const char* title;
};
const MenuTitle kMenuTitles[] = {
    {"File", QT_TRANSLATE_NOOP("MainWindow", "&File")},
    {"Edit", QT_TRANSLATE_NOOP("MainWindow", "&Edit")},
    {"HTML", QT_TRANSLATE_NOOP("MainWindow", "H&TML")},
    {"Extra", QT_TRANSLATE_NOOP("MainWindow", "Ext&ra")},
    {"Help", QT_TRANSLATE_NOOP("MainWindow", "&Help")},
    {"Extra/Sprache", QT_TRANSLATE_NOOP("MainWindow", "Language")},
    {"HTML/Forms...", QT_TRANSLATE_NOOP("MainWindow", "Forms...")},
    {"HTML/Frames...", QT_TRANSLATE_NOOP("MainWindow", "Frames...")},
    {"HTML/Table...", QT_TRANSLATE_NOOP("MainWindow", "Table...")},
    {"HTML/Format", QT_TRANSLATE_NOOP("MainWindow", "Format")},
    {"HTML/Format/Headline", QT_TRANSLATE_NOOP("MainWindow", "Headline")},
};

} // namespace

MainWindow::MainWindow(const Options& options)
    : QMainWindow(nullptr), m_arguments(options.arguments), m_refusedArguments(options.refusedArguments),
      m_commandRegistry(options.commands ? options.commands : &m_noCommands) {
    initIconResources();
    m_programFolder = withSlash(options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                : options.programFolder);
    m_dataFolder = withSlash(options.dataFolder.isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                       QStringLiteral("/tagwright")
                                 : options.dataFolder);
    if (options.realPrompts) {
        m_prompts = std::make_unique<QtPrompts>(this);
        setWindowPrompts(m_prompts.get());
    }

    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tagwright Pro"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(238, 237, 234));
    setPalette(pal);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("DocumentTabs"));
    m_tabs->setDocumentMode(true);
    m_tabs->setTabsClosable(true);
    m_tabs->setMovable(true);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->installEventFilter(this);
    setCentralWidget(m_tabs);
    m_current = new DocumentPane(m_tabs);
    m_editorWidget = new QsciScintilla(m_current);
    m_editorWidget->setObjectName(QStringLiteral("editorWidget"));
    m_buffer = new ScintillaBuffer(m_editorWidget, this);
    m_current->holdView(m_editorWidget);
    m_current->document = m_buffer->document();
    m_tabs->addTab(m_current, QString());
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (DocumentPane* p = documentPane(index)) showPane(p);
    });
    connect(m_tabs, &QTabWidget::tabCloseRequested, this, [this](int index) { closeDocument(index); });
    QFont ui(QStringLiteral("Arial"));
    ui.setPixelSize(12);

    auto* sb = statusBar();
    const int widths[4] = {120, 120, 60, 120};
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(sb);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_panels[i]->setMinimumWidth(widths[i]);
        m_panels[i]->setFrameShape(QFrame::StyledPanel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        if (i == 1) m_panels[i]->setAlignment(Qt::AlignCenter);
        sb->addWidget(m_panels[i], i == 3 ? 1 : 0);
    }
    m_decodeNote = new QLabel(sb);
    m_decodeNote->setObjectName(QStringLiteral("DecodeNote"));
    m_decodeNote->setStyleSheet(QStringLiteral("QLabel { color: #a02000; padding: 0 6px; }"));
    m_decodeNote->hide();
    sb->addPermanentWidget(m_decodeNote);
    m_sessionNote = new QLabel(sb);
    m_sessionNote->setObjectName(QStringLiteral("SessionNote"));
    m_sessionNote->setStyleSheet(QStringLiteral("QLabel { color: #a02000; padding: 0 6px; }"));
    m_sessionNote->hide();
    sb->addPermanentWidget(m_sessionNote);
    // The current document's encoding and line ends; a click offers the others.
    for (QToolButton** panel : {&m_encodingPanel, &m_lineEndsPanel}) {
        *panel = new QToolButton(sb);
        (*panel)->setAutoRaise(true);
        (*panel)->setFocusPolicy(Qt::NoFocus);
        sb->addPermanentWidget(*panel);
    }
    m_encodingPanel->setObjectName(QStringLiteral("EncodingPanel"));
    m_lineEndsPanel->setObjectName(QStringLiteral("LineEndsPanel"));

    buildCommands();
    buildFormatMenus();
    unbindEditorKeys();
    // Every subsystem makes its dialogs now, once, and hooks into the window's events, in the
    // order the program's assembly registered them.
    for (CommandRegistry::WindowSetup setup : m_commandRegistry->windowSetups())
        setup(*this);
    wireTypingAids(*this);
    attachDiskWatch(*m_current);
    wireDiskWatchEntries(*this);

    connect(m_editorWidget, &QsciScintilla::cursorPositionChanged, this, [this](int, int) { onSelectionChanged(); });
    // The tab and the caption follow the modified flag, which the control does not always
    // announce (a text set anew is modified whatever the save point says).
    connect(m_buffer, &ScintillaBuffer::modificationChanged, this, [this] { updateDocumentCaptions(); });
    connect(m_editorWidget, &QsciScintilla::textChanged, this, [this] {
        if (m_current->modified != m_buffer->isModified()) updateDocumentCaptions();
    });
    connect(m_editorWidget, &QsciScintilla::selectionChanged, this, [this] { onSelectionChanged(); });
    m_editorWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editorWidget, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_editorContextMenu->popup(m_editorWidget->mapToGlobal(p)); });
    m_editorWidget->viewport()->installEventFilter(this);
    m_editorWidget->installEventFilter(this);
    qApp->installEventFilter(this);

    buildWindow();
    m_recovery = new RecoveryKeeper(*this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    // Every hold on a document goes while the editor control still lives; the control, taken
    // out of the tabs first, then lets go of the one it shows.
    m_editorWidget->setParent(this);
    m_editorWidget->hide();
    for (int i = 0; i < m_tabs->count(); ++i) documentPane(i)->document.reset();
    m_buffer->releaseDocument();
    if (m_prompts) setWindowPrompts(nullptr);
}

QString MainWindow::settingsFile() const { return m_dataFolder + QStringLiteral("tagwright.ini"); }

// ---------------------------------------------------------------- commands

QMenu* MainWindow::ensureMenu(const QString& path) {
    if (QMenu* m = m_menus.value(path)) return m;
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    QMenu* m = nullptr;
    if (slash < 0) {
        m = menuBar()->addMenu(path);
    } else {
        m = ensureMenu(path.left(slash))->addMenu(path.mid(slash + 1));
    }
    m->setObjectName(QString(path).replace(QLatin1Char('/'), QLatin1Char('_')).remove(QLatin1Char('.')));
    m_menus.insert(path, m);
    return m;
}

void MainWindow::buildCommands() {
    // The top-level menus in their order; sub-menus appear where their first entry stands.
    for (const MenuTitle& t : kMenuTitles)
        if (!QByteArray(t.path).contains('/')) ensureMenu(QString::fromLatin1(t.path));
    m_standardToolBar = addToolBar(QStringLiteral("StandardToolBar"));
    m_standardToolBar->setObjectName(QStringLiteral("StandardToolBar"));
    addToolBarBreak();
    m_lowerToolBar = addToolBar(QStringLiteral("ToolBar2"));
    m_lowerToolBar->setObjectName(QStringLiteral("ToolBar2"));
    for (QToolBar* tb : {m_standardToolBar, m_lowerToolBar}) {
        tb->setMovable(false);
        tb->setIconSize(QSize(20, 20));
    }
    m_editorContextMenu = new QMenu(this);
    m_editorContextMenu->setObjectName(QStringLiteral("PopupMenu2"));
    m_browserMenu = new QMenu(this);
    m_browserMenu->setObjectName(QStringLiteral("PopupMenu1"));

    QSet<QString> placed;
    for (const CommandRow& row : commandTable()) {
        const QString name = QString::fromLatin1(row.name());
        const QString place = QString::fromLatin1(row.place);
        const CommandRegistry::Command* command = m_commandRegistry->command(row.id);
        auto* a = new QAction(this);
        a->setObjectName(name);
        // A subsystem that forgot its command leaves the entry dead, and the tests that run
        // every entry find it.
        if (!command) {
            qWarning("No command is registered for %s", row.name());
            a->setEnabled(false);
        }
        const int argument = command ? command->argument : 0;
        if (row.icon) a->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(row.icon))));
        if (row.shortcut) {
            a->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
            a->setShortcutContext(Qt::WindowShortcut);
        }
        a->setCheckable(row.flags & CommandFlag::Checkable);
        a->setVisible(!(row.flags & CommandFlag::Hidden));
        connect(a, &QAction::triggered, this, [this, r = &row, argument] { runCommand(*r, argument); });
        m_actions.insert(name, a);
        m_commandActions[static_cast<std::size_t>(row.id)] = a;
        m_commands.insert(name, {&row, argument});

        QWidget* container = nullptr;
        if (place == QLatin1String("@Standard"))
            container = m_standardToolBar;
        else if (place == QLatin1String("@Lower"))
            container = m_lowerToolBar;
        else if (place == QLatin1String("#Editor"))
            container = m_editorContextMenu;
        else
            container = ensureMenu(place);
        if ((row.flags & CommandFlag::Separator) && placed.contains(place)) {
            if (auto* tb = qobject_cast<QToolBar*>(container))
                tb->addSeparator();
            else
                static_cast<QMenu*>(container)->addSeparator();
        }
        placed.insert(place);

        if (row.menu == CommandMenu::Bookmarks) {
            auto* sub = new QMenu(m_editorContextMenu);
            sub->setObjectName(name + QStringLiteral("Menu"));
            a->setMenu(sub);
            QList<QAction*> entries;
            for (int i = 0; i < EditorBuffer::BookmarkCount; ++i) {
                const QString entry = QLatin1String(row.entryName) + QString::number(i);
                auto* b = sub->addAction(QString());
                b->setObjectName(entry);
                b->setCheckable(true);
                connect(b, &QAction::triggered, this, [this, r = &row, i] { runCommand(*r, i); });
                m_actions.insert(entry, b);
                m_commands.insert(entry, {&row, i});
                entries << b;
            }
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
                    btn->setMenu(m_browserMenu);
                    btn->setPopupMode(QToolButton::MenuButtonPopup);
                }
            }
        } else {
            static_cast<QMenu*>(container)->addAction(a);
        }
        // Shortcuts of entries that live only in popups must still work.
        if (container == m_editorContextMenu) addAction(a);
    }

    // The browser choice is an answer the browser command reads, not a command of its own.
    for (const BrowserChoiceRow& choice : browserChoices()) {
        auto* a = m_browserMenu->addAction(browserChoiceCaption(choice));
        a->setObjectName(QString::fromLatin1(choice.name));
        a->setData(int(choice.entry));
        a->setVisible(!choice.hidden);
        m_actions.insert(a->objectName(), a);
        m_browserEntries[static_cast<std::size_t>(choice.entry)] = a;
    }

    // Keys the window sees first, whichever control has the focus.
    auto* helpKey = new QAction(this);
    helpKey->setObjectName(QStringLiteral("FormKeyF1"));
    helpKey->setShortcut(QKeySequence(Qt::Key_F1));
    helpKey->setShortcutContext(Qt::WindowShortcut);
    connect(helpKey, &QAction::triggered, this, [this] {
        if (showHelp) showHelp(60);
    });
    addAction(helpKey);
    auto* nextProblemKey = new QAction(this);
    nextProblemKey->setObjectName(QStringLiteral("FormKeyF4"));
    nextProblemKey->setShortcut(QKeySequence(Qt::Key_F4));
    nextProblemKey->setShortcutContext(Qt::WindowShortcut);
    connect(nextProblemKey, &QAction::triggered, this, [this] {
        if (showNextProblem) showNextProblem();
    });
    addAction(nextProblemKey);

    // Moving between the tabs and closing one, from the keyboard.
    struct TabKey {
        const char* name;
        QList<QKeySequence> keys;
        int step; // 0: close the current tab
    };
    const TabKey tabKeys[] = {
        {"NextDocument", {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1},
        {"PreviousDocument",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         -1},
        {"CloseDocument", {QKeySequence(Qt::CTRL | Qt::Key_W)}, 0},
    };
    for (const TabKey& k : tabKeys) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(k.name));
        a->setShortcuts(k.keys);
        a->setShortcutContext(Qt::WindowShortcut);
        const int step = k.step;
        connect(a, &QAction::triggered, this, [this, step] {
            const int n = documentCount();
            if (step == 0)
                closeDocument(currentDocument());
            else if (n > 1)
                setCurrentDocument((currentDocument() + step + n) % n);
        });
        addAction(a);
        m_actions.insert(a->objectName(), a);
    }
}

void MainWindow::unbindEditorKeys() {
    // The editor control's own bindings would swallow the window's shortcuts while it has the
    // focus (Ctrl+L, Ctrl+U, Ctrl+D ...): every key the window uses is taken away from it.
    QSet<int> keys;
    for (QAction* a : std::as_const(m_actions))
        for (const QKeySequence& k : a->shortcuts())
            if (!k.isEmpty()) keys.insert(k[0].toCombined());
    keys.insert(Qt::Key_F1);
    keys.insert(Qt::Key_F4);
    for (QsciCommand* c : m_editorWidget->standardCommands()->commands()) {
        if (keys.contains(c->key())) c->setKey(0);
        if (keys.contains(c->alternateKey())) c->setAlternateKey(0);
    }
}

bool MainWindow::runCommand(const QString& controlName) {
    const auto it = m_commands.constFind(controlName);
    if (it == m_commands.cend() || !m_commandRegistry->command(it->row->id)) return false;
    // A hidden entry is disabled by Qt, yet the program may still run it.
    QAction* a = m_actions.value(controlName);
    if (a && !a->isEnabled() && a->isVisible()) return false;
    runCommand(*it->row, it->argument);
    return true;
}

void MainWindow::runCommand(const CommandRow& row, int argument) {
    const CommandRegistry::Command* command = m_commandRegistry->command(row.id);
    if (!command) return;
    const CommandContext context{*this, *m_buffer, *m_buffer, *m_buffer, windowPrompts(), argument};
    // Undo stays outside a step: closing one around it would throw away what Redo could
    // bring back.
    if (row.flags & CommandFlag::NoUndoStep) {
        command->handler(context);
        return;
    }
    {
        EditTransaction edit(*m_buffer);
        command->handler(context);
    }
    // The page edited in the browser comes back into the document it came from, whichever
    // tab is in front when the window is active again.
    if (editInBrowserPending) m_browserPane = m_current;
}

// ---------------------------------------------------------------- start-up and shutdown

void MainWindow::buildWindow() {
    setAcceptDrops(true);
    setDocumentPath(uiMessage(0));
    documentPath.clear(); // the list is not applied yet: the very first name is empty
    m_panels[3]->clear();
    onSelectionChanged();
    sizeToScreen();
}

void MainWindow::sizeToScreen() {
    resize(764, 553 + menuBar()->sizeHint().height() + 2 * 30 + statusBar()->sizeHint().height());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize s = screen->size();
    int w = width(), h = height();
    if (s.width() > 1000) {
        w = 1000;
        if (s.height() > 700) h = 700;
    }
    if (s.width() > 1200) w = 1150;
    if (s.height() > 800) h = 800;
    resize(w, h);
    move(screen->availableGeometry().center() - rect().center());
    fitIntoAvailableArea(*this);
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!m_shown) QTimer::singleShot(0, this, [this] { startUp(); });
}

void MainWindow::startUp() {
    if (m_shown) return;
    m_shown = true;
    editInBrowserPending = false;
    m_buffer->clearAllBookmarks();
    if (onStartUpBegins) onStartUpBegins();
    if (!QDir().mkpath(m_dataFolder)) {
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"),
                          tx("Cannot create the folder %1")
                              .arg(m_dataFolder));
        return;
    }
    loadSettings();
    applyUiLanguage();
    updateCaretStatus();
    m_buffer->focus();
    restoreSession();
    // Every file named on the command line opens in a tab of its own, beside those of the
    // session; the first of them is shown.
    QStringList unopened;
    DocumentPane* firstArgument = nullptr;
    for (const QString& argument : std::as_const(m_arguments)) {
        if (!QFileInfo(argument).isFile()) {
            unopened << argument;
            continue;
        }
        if (openFile(QFileInfo(argument).absoluteFilePath()) && !firstArgument) firstArgument = m_current;
    }
    if (firstArgument) showPane(firstArgument);
    tellUnopenedArguments(unopened);
    m_buffer->setGutter(lineNumbers ? 35 : 20, lineNumbers);
    m_recovery->offerRestore();
    if (onStartUpDone) onStartUpDone();
}

// A file named on the command line that cannot be opened is said so, on stderr for the one
// who typed it and in the window for the one who clicked it.
void MainWindow::tellUnopenedArguments(const QStringList& unopened) {
    QStringList lines;
    for (const QString& name : unopened) {
        const QFileInfo fi(name);
        QString line;
        if (!fi.exists())
            line = tx("The file does not exist: %1");
        else
            line = tx("This is not a file that can be opened: %1");
        lines << line.arg(name);
    }
    QString text = lines.join(QLatin1Char('\n'));
    if (text.isEmpty() && !m_refusedArguments.isEmpty()) {
        text = tx("The file name is not valid UTF-8 and cannot be opened: %1").arg(m_refusedArguments.constFirst());
    }
    if (text.isEmpty()) return;
    std::fprintf(stderr, "tagwright: %s\n", text.toUtf8().constData());
    prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), text);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (!mayClose()) {
        e->ignore();
        return;
    }
    finishClosing();
    e->accept();
}

bool MainWindow::mayClose() {
    saveCancelled = false;
    // Exit has just asked, and No means the edits may go: asking once more would make the
    // user answer the same question twice.
    if (!std::exchange(m_discardConfirmed, false)) confirmAllDocuments();
    saveSettings();
    return !saveCancelled;
}

// The save prompt for every modified document, each shown while it is asked about. Cancel
// stops at once and shows the document that was current: nothing is closed or changed.
bool MainWindow::confirmAllDocuments() {
    saveCancelled = false;
    DocumentPane* const was = m_current;
    for (int i = 0; i < documentCount(); ++i) {
        DocumentPane* p = documentPane(i);
        if (p != m_current && !p->modified) continue;
        showPane(p);
        confirmSaveChanges();
        if (saveCancelled) break;
    }
    showPane(was);
    return !saveCancelled;
}

void MainWindow::finishClosing() {
    saveSession();
    const bool saved = saveSettings();
    m_recovery->finish();
    if (onWindowClosing) onWindowClosing(saved);
}

void MainWindow::exitEditor() {
    if (!confirmAllDocuments()) return;
    m_discardConfirmed = true;
    close();
    m_discardConfirmed = false;
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    layOutForSize();
}

void MainWindow::layOutForSize() {
    onSelectionChanged();
    // Nearest integer, halves to even, as the edge column has always been computed.
    const double w = m_editorWidget->width() / 10.0;
    m_buffer->setEdgeColumn(int(std::nearbyint(w)) + 10);
}

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        applicationActivated();
        // Another program may have written a document's file while the window was away.
        for (DiskWatch* watch : findChildren<DiskWatch*>()) watch->check();
    }
}

void MainWindow::applicationActivated() {
    if (!editInBrowserPending) return;
    editInBrowserPending = false;
    // Its tab was closed meanwhile: there is nothing to read the page back into.
    if (m_browserPane.isNull() || m_tabs->indexOf(m_browserPane) < 0) return;
    showPane(m_browserPane);
    QString error;
    if (!m_buffer->loadLines(documentPath, &error)) {
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), withReason(uiMessage(22) + documentPath, error));
        return;
    }
    m_buffer->setText(removeContentEditable(m_buffer->text(), true));
    updateDecodeNote();
}

// ---------------------------------------------------------------- settings

void MainWindow::loadSettings() {
    EditorSettings s;
    QString error;
    if (!loadEditorSettings(settingsFile(), s, &error))
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), error);
    settings = s;
    if (s.fontSize && *s.fontSize > 0) m_buffer->setEditorFont(m_buffer->fontFamily(), *s.fontSize);
    lineNumbers = s.lineNumbers;
    documentCharset = s.docCharset;
    utf8SaveMarker = s.utf8SaveMarker;
    m_buffer->setHtmlColors(s.colorsOver(HtmlColors{}));
    setUiLanguage(s.uiLanguage);
    if (onSettingsLoaded) onSettingsLoaded();
}

bool MainWindow::saveSettings() {
    settings.uiLanguage = uiLanguage();
    settings.utf8SaveMarker = utf8SaveMarker;
    QString error;
    if (saveEditorSettings(settingsFile(), settings, &error)) return true;
    // One more try after a moment: another program may hold the file briefly.
    QThread::msleep(400);
    if (saveEditorSettings(settingsFile(), settings, &error)) return true;
    prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), error);
    return false;
}

SetupDialog& MainWindow::setupDialog() {
    if (!m_setup) {
        m_setup = new SetupDialog(this);
        m_setup->helpRequested = [this](int topic) {
            if (showHelp) showHelp(topic);
        };
    }
    return *m_setup;
}

void MainWindow::showSettings() {
    SetupDialog& dlg = setupDialog();
    dlg.setLanguage(uiLanguage());
    dlg.presetColors(m_buffer->htmlColors());
    dlg.presetFont(m_buffer->fontFamily(), m_buffer->fontPointSize());
    dlg.setSettingsFile(settingsFile());
    dlg.setProgramFolder(QStringLiteral("/usr/bin"));
    windowPrompts().execDialog(dlg);
    const int language = uiLanguage();
    loadSettings();
    // The file's language is the language from now on; captions and ticks must follow it,
    // or the menus would speak one language and the messages the other.
    if (uiLanguage() != language) applyUiLanguage();
    m_buffer->setGutter(lineNumbers ? 45 : 25, lineNumbers);
    m_buffer->repaint();
}

// ---------------------------------------------------------------- status and language

void MainWindow::setDocumentPath(const QString& name) {
    followRenamedFile(*m_buffer, name);
    documentPath = name;
    m_current->fileName = name;
    m_panels[3]->setText(name);
    updateDocumentCaptions();
    if (name != uiMessage(0) && onRecentFile) onRecentFile(name);
}

void MainWindow::updateCaretStatus() {
    QString t = uiMessage(2);
    // "%3d" twice: line, then column, right-aligned in three places.
    t.replace(t.indexOf(QLatin1String("%3d")), 3, QStringLiteral("%1").arg(m_buffer->caretLine(), 3));
    t.replace(t.indexOf(QLatin1String("%3d")), 3, QStringLiteral("%1").arg(m_buffer->caretColumn(), 3));
    m_panels[0]->setText(t);
    const int start = m_buffer->selStart();
    if (start >= 0) m_panels[1]->setText(QString::number(start));
}

void MainWindow::onSelectionChanged() {
    updating = true;
    updateCaretStatus();
    updating = false;
}

QString MainWindow::statusPanelText(int panel) const {
    return panel >= 0 && panel < 4 ? m_panels[panel]->text() : QString();
}

QString MainWindow::decodeNoteText() const {
    return m_decodeNote->isHidden() ? QString() : m_decodeNote->text();
}

void MainWindow::updateDecodeNote() {
    const bool undecoded = !m_buffer->decodedCleanly() &&
                           m_buffer->undecodedSave() != EditorBuffer::UndecodedSave::WriteReplacements;
    QStringList notes;
    if (undecoded) notes << undecodedNotice(m_buffer->fileFormat().encoding);
    if (m_buffer->mixedLineEnds()) notes << mixedLineEndsNotice(m_buffer->fileFormat().lineEnds);
    m_decodeNote->setText(notes.join(QStringLiteral(" \u00B7 ")));
    m_decodeNote->setVisible(!notes.isEmpty());
}

// ---------------------------------------------------------------- encoding and line ends

namespace {

struct EncodingChoice {
    const char* name;
    TextEncoding encoding;
};
const EncodingChoice kEncodings[] = {
    {"EncodingAnsi", TextEncoding::Ansi},       {"EncodingUtf8", TextEncoding::Utf8NoBom},
    {"EncodingUtf8Bom", TextEncoding::Utf8},    {"EncodingUtf16LE", TextEncoding::Utf16LE},
    {"EncodingUtf16BE", TextEncoding::Utf16BE},
};
struct LineEndsChoice {
    const char* name;
    LineEnds lineEnds;
    const char* caption;
};
const LineEndsChoice kLineEnds[] = {
    {"LineEndsCrLf", LineEnds::CrLf, "Windows (CR LF)"},
    {"LineEndsLf", LineEnds::Lf, "Unix (LF)"},
    {"LineEndsCr", LineEnds::Cr, "Mac (CR)"},
};

// The encoding as the status bar and its menu name it: with or without byte-order mark.
QString encodingLabel(TextEncoding e) {
    switch (e) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8-BOM");
    case TextEncoding::Utf8NoBom:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf16LE:
        return QStringLiteral("UTF-16LE-BOM");
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16BE-BOM");
    case TextEncoding::Utf16LENoBom:
        return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16BENoBom:
        return QStringLiteral("UTF-16BE");
    case TextEncoding::Ansi:
        break;
    }
    return encodingName(e);
}

QString lineEndsLabel(LineEnds l) {
    switch (l) {
    case LineEnds::Lf:
        return QStringLiteral("LF");
    case LineEnds::Cr:
        return QStringLiteral("CR");
    case LineEnds::CrLf:
        break;
    }
    return QStringLiteral("CR LF");
}

} // namespace

void MainWindow::buildFormatMenus() {
    // Beside the commands of the File menu, before Exit's group: the current document's format.
    QMenu* file = m_menus.value(QStringLiteral("File"));
    m_encodingMenu = new QMenu(file);
    m_encodingMenu->setObjectName(QStringLiteral("File_Encoding"));
    m_lineEndsMenu = new QMenu(file);
    m_lineEndsMenu->setObjectName(QStringLiteral("File_LineEnds"));
    QAction* exit = action(CommandId::Quit);
    QAction* before = nullptr;
    const QList<QAction*> entries = file->actions();
    const qsizetype at = entries.indexOf(exit);
    if (at > 0 && entries.at(at - 1)->isSeparator()) before = entries.at(at - 1);
    else before = exit;
    file->insertMenu(before, m_encodingMenu);
    file->insertMenu(before, m_lineEndsMenu);
    m_menus.insert(QStringLiteral("File/Encoding"), m_encodingMenu);
    m_menus.insert(QStringLiteral("File/LineEnds"), m_lineEndsMenu);
    auto* encodings = new QActionGroup(this);
    for (const EncodingChoice& c : kEncodings) {
        QAction* a = m_encodingMenu->addAction(encodingLabel(c.encoding));
        a->setObjectName(QString::fromLatin1(c.name));
        a->setCheckable(true);
        encodings->addAction(a);
        const TextEncoding e = c.encoding;
        connect(a, &QAction::triggered, this,
                [this, e] { setDocumentFormat({e, m_buffer->fileFormat().lineEnds}); });
        m_actions.insert(a->objectName(), a);
    }
    auto* lineEnds = new QActionGroup(this);
    for (const LineEndsChoice& c : kLineEnds) {
        QAction* a = m_lineEndsMenu->addAction(QString::fromLatin1(c.caption));
        a->setObjectName(QString::fromLatin1(c.name));
        a->setCheckable(true);
        lineEnds->addAction(a);
        const LineEnds l = c.lineEnds;
        connect(a, &QAction::triggered, this,
                [this, l] { setDocumentFormat({m_buffer->fileFormat().encoding, l}); });
        m_actions.insert(a->objectName(), a);
    }
    connect(m_encodingPanel, &QToolButton::clicked, this, [this] { popupFormatMenu(m_encodingMenu, m_encodingPanel); });
    connect(m_lineEndsPanel, &QToolButton::clicked, this, [this] { popupFormatMenu(m_lineEndsMenu, m_lineEndsPanel); });
}

void MainWindow::popupFormatMenu(QMenu* menu, QWidget* at) {
    updateFormatPanels();
    menu->popup(at->mapToGlobal(QPoint(0, 0)) - QPoint(0, menu->sizeHint().height()));
}

void MainWindow::setDocumentFormat(const FileFormat& format) {
    if (format == m_buffer->fileFormat()) return;
    if (format.lineEnds != m_buffer->fileFormat().lineEnds) m_buffer->forgetMixedLineEnds();
    m_buffer->setFileFormat(format);
    m_current->formatChosen = true;
    // The next Save writes the new format, so the document has something to save.
    m_buffer->setModified(true);
    updateFormatPanels();
    updateDocumentCaptions();
    updateDecodeNote();
}

void MainWindow::updateFormatPanels() {
    if (!m_encodingPanel) return;
    const FileFormat f = m_buffer->fileFormat();
    m_encodingPanel->setText(encodingLabel(f.encoding));
    m_lineEndsPanel->setText(lineEndsLabel(f.lineEnds));
    m_encodingPanel->setToolTip(tx("The document's encoding; click to change it"));
    m_lineEndsPanel->setToolTip(tx("The document's line ends; click to change them"));
    for (const EncodingChoice& c : kEncodings)
        m_actions.value(QString::fromLatin1(c.name))->setChecked(c.encoding == f.encoding);
    for (const LineEndsChoice& c : kLineEnds)
        m_actions.value(QString::fromLatin1(c.name))->setChecked(c.lineEnds == f.lineEnds);
}

QString MainWindow::encodingPanelText() const { return m_encodingPanel->text(); }
QString MainWindow::lineEndsPanelText() const { return m_lineEndsPanel->text(); }

// ---------------------------------------------------------------- session

namespace {

bool sessionRestoreOn(const QSettings& s) { return s.value(QStringLiteral("Session/Restore"), true).toBool(); }

} // namespace

void MainWindow::toggleSessionRestore() {
    QSettings s(workspaceSettingsPath(m_dataFolder), QSettings::IniFormat);
    const bool on = !sessionRestoreOn(s);
    s.setValue(QStringLiteral("Session/Restore"), on);
    action(CommandId::SessionRestore)->setChecked(on);
}

void MainWindow::restoreSession() {
    QSettings s(workspaceSettingsPath(m_dataFolder), QSettings::IniFormat);
    action(CommandId::SessionRestore)->setChecked(sessionRestoreOn(s));
    if (!sessionRestoreOn(s)) return;
    const int count = s.beginReadArray(QStringLiteral("Session/Documents"));
    struct Entry {
        QString path;
        int line, column;
    };
    QList<Entry> entries;
    for (int i = 0; i < count; ++i) {
        s.setArrayIndex(i);
        entries.append({s.value(QStringLiteral("path")).toString(), s.value(QStringLiteral("line"), 1).toInt(),
                        s.value(QStringLiteral("column"), 1).toInt()});
    }
    s.endArray();
    const int current = s.value(QStringLiteral("Session/Current"), -1).toInt();
    QStringList missing;
    DocumentPane* shown = nullptr;
    for (int i = 0; i < int(entries.size()); ++i) {
        const Entry& e = entries.at(i);
        if (e.path.isEmpty()) continue;
        // A file that is gone is no reason to stop the start-up with a message box.
        if (!QFileInfo(e.path).isFile()) {
            missing << e.path;
            continue;
        }
        if (!openDocumentAt(e.path, e.line, e.column)) continue;
        if (i == current) shown = m_current;
    }
    if (shown) showPane(shown);
    showSessionNote(missing);
}

void MainWindow::saveSession() {
    keepCurrentView();
    QSettings s(workspaceSettingsPath(m_dataFolder), QSettings::IniFormat);
    // Switched off, nothing is remembered: the list of files is no one's business then.
    if (!sessionRestoreOn(s)) {
        s.remove(QStringLiteral("Session/Documents"));
        s.remove(QStringLiteral("Session/Current"));
        return;
    }
    s.remove(QStringLiteral("Session/Documents"));
    s.remove(QStringLiteral("Session/Current"));
    int written = 0, current = -1;
    s.beginWriteArray(QStringLiteral("Session/Documents"));
    for (int i = 0; i < documentCount(); ++i) {
        const DocumentPane* p = documentPane(i);
        // Only a document with a file of its own can come back.
        if (!QFileInfo(p->fileName).isAbsolute()) continue;
        if (p == m_current) current = written;
        s.setArrayIndex(written++);
        s.setValue(QStringLiteral("path"), p->fileName);
        s.setValue(QStringLiteral("line"), p->caretLine);
        s.setValue(QStringLiteral("column"), p->caretColumn);
    }
    s.endArray();
    if (current >= 0) s.setValue(QStringLiteral("Session/Current"), current);
}

void MainWindow::showSessionNote(const QStringList& missing) {
    if (missing.isEmpty()) {
        m_sessionNote->hide();
        return;
    }
    QStringList names;
    for (const QString& path : missing) names << QFileInfo(path).fileName();
    m_sessionNote->setText(tx("No longer there, not opened: %1")
                               .arg(names.join(QStringLiteral(", "))));
    m_sessionNote->setToolTip(missing.join(QLatin1Char('\n')));
    m_sessionNote->show();
    // Said once; it goes after a while.
    QTimer::singleShot(20000, m_sessionNote, &QWidget::hide);
}

QString MainWindow::sessionNoteText() const { return m_sessionNote->isHidden() ? QString() : m_sessionNote->text(); }

// Qt's own buttons and dialogs (Yes, No, Cancel, the file dialog) speak the interface's language.
static void applyQtTranslation(int language) {
    static QTranslator* translator = nullptr;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    const QString code = languageCode(language);
    if (code == QLatin1String("en")) return;
    auto* t = new QTranslator;
    if (t->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t);
        translator = t;
    } else {
        delete t;
    }
}

void MainWindow::applyUiLanguage() {
    const bool german = uiLanguage() == 0;
    applyQtTranslation(uiLanguage());
    action(CommandId::LanguageGerman)->setChecked(german);
    action(CommandId::LanguageEnglish)->setChecked(!german);
    updateDecodeNote();
    for (const MenuTitle& t : kMenuTitles) {
        QMenu* m = m_menus.value(QString::fromLatin1(t.path));
        m->setTitle(tx(t.title));
        if (QAction* a = m->menuAction()) a->setText(m->title());
    }
    for (const CommandRow& row : commandTable()) {
        QAction* a = action(row.id);
        const QString place = QString::fromLatin1(row.place);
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
    for (const BrowserChoiceRow& choice : browserChoices())
        browserEntry(choice.entry)->setText(browserChoiceCaption(choice));
    m_menus.value(QStringLiteral("File/Encoding"))->setTitle(tx("Encoding"));
    m_menus.value(QStringLiteral("File/LineEnds"))->setTitle(tx("Line ends"));
    updateFormatPanels();
    updateDocumentCaptions();
    updateCaretStatus();
    if (onLanguageApplied) onLanguageApplied();
}

void MainWindow::switchToEnglish() {
    setUiLanguage(1);
    applyUiLanguage();
}

void MainWindow::switchToGerman() {
    setUiLanguage(0);
    applyUiLanguage();
}

// ---------------------------------------------------------------- documents

bool MainWindow::documentIsBlank() const {
    return ::documentIsBlank(m_buffer->text());
}

void MainWindow::confirmSaveChanges() {
    if (documentIsBlank() || !m_buffer->isModified()) return;
    QString name = QFileInfo(documentPath.trimmed()).fileName();
    if (name.isEmpty()) name = QStringLiteral("untitled.html");
    const MsgAnswer a = prompts().message(MsgKind::Confirmation, QStringLiteral("Tagwright"),
                                          uiMessage(21) + QLatin1Char(' ') + name, MsgButtons::YesNoCancel);
    if (a == MsgAnswer::Yes)
        // A save that failed or was abandoned in the file dialog must not let the caller go on
        // and throw the work away: it counts as Cancel.
        saveCancelled = !saveDocument();
    else if (a == MsgAnswer::No)
        saveCancelled = false;
    else
        saveCancelled = true;
}

bool MainWindow::openFile(const QString& fileName) {
    // An open file is brought forward; opening it a second time would give two documents
    // that overwrite each other's saves.
    if (DocumentPane* open = paneOfFile(fileName)) {
        showPane(open);
        return true;
    }
    // Only a regular file is a document: a folder, FIFO or device is named and left alone, and a
    // very large file is opened only when the user wants it.
    const FileKind kind = fileKindOf(fileName);
    if (kind != FileKind::Regular && kind != FileKind::Missing) {
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"),
                          withReason(uiMessage(22) + fileName, notRegularFileMessage(fileName, kind)));
        return false;
    }
    if (const qint64 size = fileSizeOf(fileName); size > LargeFileLimit) {
        if (prompts().message(MsgKind::Confirmation, QStringLiteral("Tagwright"), largeFileQuestion(fileName, size),
                              MsgButtons::YesNo) != MsgAnswer::Yes)
            return false;
    }
    // The file goes into a tab of its own, unless the current one is an untouched new page.
    DocumentPane* const previous = m_current;
    const bool reuse = !m_buffer->isModified() && documentIsBlank() && !QFileInfo(documentPath).isAbsolute();
    if (!reuse) showPane(addDocumentPane());
    // A file that cannot be read leaves the current document, its name and its state alone;
    // emptying the editor first would let a later Save write the empty text over the old file.
    QString error;
    const Highlighter previousHighlighter = m_buffer->highlighter();
    m_buffer->setHighlighter(highlighterForPath(fileName));
    if (!m_buffer->loadLines(fileName, &error)) {
        if (reuse)
            m_buffer->setHighlighter(previousHighlighter);
        else
            removePane(m_current);
        showPane(previous);
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), withReason(uiMessage(22) + fileName, error));
        return false;
    }
    m_buffer->clearAllBookmarks();
    m_current->formatChosen = false;
    setDocumentPath(fileName);
    m_buffer->setModified(false);
    m_buffer->setSelStart(0);
    updateDecodeNote();
    updateFormatPanels();
    if (!documentPath.isEmpty() && documentPath != QLatin1String("untitled")) {
        if (makeBackupCopy(documentPath) == BackupResult::Failed)
            prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), uiMessage(23));
    }
    return true;
}

bool MainWindow::openDocumentAt(const QString& path, int line, int column) {
    if (!openFile(QFileInfo(path).absoluteFilePath())) return false;
    m_buffer->gotoLineCentered(std::max(1, line));
    m_buffer->setCaret(std::max(1, line), std::max(1, column));
    m_buffer->focus();
    return true;
}

void MainWindow::openDocument() {
    saveCancelled = false;
    FileRequest r;
    r.filter = QStringLiteral("HTML (*.htm *.html *.shtml *.php *.css *.js *.xml *.txt);;") +
               allFilesFilter(uiLanguage());
    if (!documentIsBlank() && !isUntitled(documentPath) && !documentPath.isEmpty())
        r.folder = QFileInfo(documentPath).absolutePath();
    else
        r.folder = QDir::homePath();
    QStringList paths;
    if (!prompts().openFileNames(r, paths)) return;
    // Each in a tab of its own; the first one chosen is shown.
    DocumentPane* first = nullptr;
    for (const QString& path : std::as_const(paths))
        if (openFile(path) && !first) first = m_current;
    if (first) showPane(first);
}

void MainWindow::newDocument(bool withTemplate) {
    saveCancelled = false;
    showPane(addDocumentPane());
    m_buffer->clearAllBookmarks();
    setDocumentPath(uiMessage(0));
    m_buffer->forgetFile();
    m_current->formatChosen = false;
    updateDecodeNote();
    updateFormatPanels();
    m_buffer->setHighlighter(Highlighter::Html);
    m_buffer->setText(QStringLiteral(" "));
    m_buffer->resetUndo();
    m_buffer->setModified(false);
    m_buffer->setSelStart(0);
    if (!withTemplate || !chooseDocumentType) return;
    const int doctype = chooseDocumentType();
    if (doctype == 0) return;
    m_buffer->setText(newDocumentTemplate(doctype, documentCharset));
    m_buffer->setModified(true);
    m_buffer->setSelStart(0);
}

// ---------------------------------------------------------------- tabs

int MainWindow::documentCount() const { return m_tabs->count(); }

int MainWindow::currentDocument() const { return m_tabs->indexOf(m_current); }

DocumentPane* MainWindow::documentPane(int index) const {
    return qobject_cast<DocumentPane*>(m_tabs->widget(index));
}

void MainWindow::setCurrentDocument(int index) {
    if (DocumentPane* p = documentPane(index)) showPane(p);
}

DocumentPane* MainWindow::addDocumentPane() {
    auto* p = new DocumentPane(m_tabs);
    p->document = std::make_shared<ScintillaDocument>();
    p->fileName = uiMessage(0);
    // A new tab stands right of the current one, where the eye is.
    m_tabs->insertTab(currentDocument() + 1, p, QString());
    attachDiskWatch(*p);
    updateDocumentCaptions();
    return p;
}

DocumentPane* MainWindow::paneOfFile(const QString& path) const {
    const QFileInfo wanted(path);
    if (!wanted.isAbsolute()) return nullptr;
    const QString canonical = wanted.canonicalFilePath();
    for (int i = 0; i < documentCount(); ++i) {
        DocumentPane* p = documentPane(i);
        const QString name = p == m_current ? documentPath : p->fileName;
        if (!QFileInfo(name).isAbsolute()) continue;
        if (QFileInfo(name).absoluteFilePath() == wanted.absoluteFilePath()) return p;
        if (!canonical.isEmpty() && QFileInfo(name).canonicalFilePath() == canonical) return p;
    }
    return nullptr;
}

// What the view shows of the current document is kept with it while another one is shown.
void MainWindow::keepCurrentView() {
    DocumentPane* p = m_current;
    p->document = m_buffer->document();
    p->fileName = documentPath;
    p->highlighter = m_buffer->highlighter();
    p->anchor = m_editorWidget->SendScintilla(QsciScintillaBase::SCI_GETANCHOR);
    p->caret = m_editorWidget->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    p->firstVisibleLine = m_editorWidget->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    p->xOffset = m_editorWidget->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
    p->caretLine = m_buffer->caretLine();
    p->caretColumn = m_buffer->caretColumn();
    p->modified = m_buffer->isModified();
}

void MainWindow::showPane(DocumentPane* pane) {
    if (!pane || m_tabs->indexOf(pane) < 0) return;
    if (pane != m_current) {
        // A copy of unsaved work is made before its document goes out of sight: hidden, it
        // cannot change, so the copy stays good.
        if (m_recovery) m_recovery->keepCopy();
        keepCurrentView();
        const bool hadFocus = m_editorWidget->hasFocus();
        m_current = pane;
        pane->holdView(m_editorWidget);
        m_buffer->showDocument(pane->document);
        m_buffer->setHighlighter(pane->highlighter);
        m_editorWidget->SendScintilla(QsciScintillaBase::SCI_SETSEL, pane->anchor, pane->caret);
        m_editorWidget->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, pane->firstVisibleLine);
        m_editorWidget->SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, pane->xOffset);
        documentPath = pane->fileName;
        m_panels[3]->setText(documentPath);
        if (hadFocus) m_buffer->focus();
        updateDecodeNote();
        updateFormatPanels();
        onSelectionChanged();
    }
    if (m_tabs->currentWidget() != pane) m_tabs->setCurrentWidget(pane);
    updateDocumentCaptions();
}

bool MainWindow::closeDocument(int index) {
    DocumentPane* p = documentPane(index);
    if (!p) return false;
    // The prompt speaks of the document the user sees.
    showPane(p);
    saveCancelled = false;
    confirmSaveChanges();
    if (saveCancelled) return false;
    removePane(p);
    return true;
}

void MainWindow::removePane(DocumentPane* pane) {
    if (pane == m_current) {
        const int i = currentDocument();
        DocumentPane* next = documentPane(i + 1 < documentCount() ? i + 1 : i - 1);
        if (!next) {
            // The window always shows a document: the last one closed leaves a new, empty one.
            next = addDocumentPane();
            showPane(next);
            setDocumentPath(uiMessage(0));
            m_buffer->setText(QString());
            m_buffer->resetUndo();
            m_buffer->setModified(false);
        } else {
            showPane(next);
        }
    }
    if (m_recovery) m_recovery->forget(pane);
    m_tabs->removeTab(m_tabs->indexOf(pane));
    // Let go of the document now, while the editor control lives.
    pane->document.reset();
    delete pane;
    updateDocumentCaptions();
}

QString MainWindow::documentTitle(int index) const {
    DocumentPane* p = documentPane(index);
    if (!p) return QString();
    const QString name = p == m_current ? documentPath : p->fileName;
    const bool modified = p == m_current ? m_buffer->isModified() : p->modified;
    QString title = QFileInfo(name).isAbsolute() ? QFileInfo(name).fileName()
                                                 : tx("Untitled");
    if (modified) title += QLatin1Char('*');
    return title;
}

void MainWindow::updateDocumentCaptions() {
    m_current->modified = m_buffer->isModified();
    for (int i = 0; i < documentCount(); ++i) {
        DocumentPane* p = documentPane(i);
        const QString name = p == m_current ? documentPath : p->fileName;
        const QString title = documentTitle(i);
        // "&" in a file name is no mnemonic.
        m_tabs->setTabText(i, QString(title).replace(QLatin1Char('&'), QLatin1String("&&")));
        m_tabs->setTabToolTip(i, QFileInfo(name).isAbsolute() ? QFileInfo(name).absoluteFilePath() : title);
        // Qt names its close button in the language it started in.
        for (const QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide})
            if (QWidget* close = m_tabs->tabBar()->tabButton(i, side))
                close->setToolTip(tx("Close the document (Ctrl+W)"));
    }
    setWindowTitle(documentTitle(currentDocument()) + QStringLiteral(" \u2022 Tagwright Pro"));
}

bool MainWindow::saveDocument() {
    saveCancelled = false;
    // The text is read out of the editor once and handed to every step of the save: each
    // reading is a copy of the whole page. It stays what the editor holds all along.
    QString text = m_buffer->text();
    if (text.isEmpty()) return true;
    if (QString cleaned = removeContentEditable(text, false); cleaned != text) {
        m_buffer->setText(cleaned);
        text = m_buffer->text();
    }
    if (documentPath.isEmpty() || documentPath == uiMessage(0)) return saveDocumentAs();
    if (!confirmOverwriteOfChangedFile(*m_buffer, documentPath)) return false;
    if (!askUndecodedSave(*m_buffer, documentPath)) return false;
    // Bytes that did not decode are kept only in the file's own encoding.
    const bool keepOriginal = !m_buffer->decodedCleanly() &&
                              m_buffer->undecodedSave() == EditorBuffer::UndecodedSave::KeepOriginal;
    // An encoding picked by hand is written as picked, whatever the page declares.
    if (declaresUtf8(text) && !keepOriginal && !m_current->formatChosen) {
        utf8SaveMarker = QStringLiteral("UTF-8");
        // The page says UTF-8: the file is written as UTF-8 with its mark from now on.
        if (!saveWithEncoding(*m_buffer, text, documentPath, QStringLiteral("UTF-8"))) return false;
        m_buffer->setFileFormat({TextEncoding::Utf8, m_buffer->fileFormat().lineEnds});
    } else {
        utf8SaveMarker.clear();
        if (!declaresUtf8(text)) updateGeneratorMeta(*m_buffer, text);
        if (!confirmLossyEncoding(text, m_buffer->fileFormat().encoding)) return false;
        QString error;
        if (!m_buffer->saveLines(documentPath, text, &error)) {
            // The document stays modified: the failure must not look like a save.
            prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), withReason(uiMessage(24) + documentPath, error));
            return false;
        }
    }
    updateDecodeNote();
    updateFormatPanels();
    m_buffer->setModified(false);
    return true;
}

bool MainWindow::saveDocumentAs() {
    saveCancelled = false;
    FileRequest r;
    r.filter = QStringLiteral("HTML (*.htm *.html);;") + allFilesFilter(uiLanguage());
    if (!documentPath.isEmpty() && documentPath != uiMessage(0)) {
        r.folder = QFileInfo(documentPath).absolutePath();
        r.fileName = QFileInfo(documentPath).fileName();
    } else {
        r.folder = QDir::homePath();
    }
    QString p;
    if (!prompts().saveFileName(r, p)) return false;
    if (refuseFileOfAnotherTab(p)) return false;
    if (QFileInfo::exists(p) &&
        prompts().message(MsgKind::Confirmation, QStringLiteral("Tagwright"),
                          uiMessage(25) + QLatin1Char(' ') + QFileInfo(p).fileName(),
                          MsgButtons::OkCancel) != MsgAnswer::Ok)
        return false;
    QString error;
    bool ok = false;
    const bool plainText = QFileInfo(p).fileName().right(3).toLower() == QLatin1String("txt");
    if (!plainText && !askUndecodedSave(*m_buffer, p)) return false;
    if (!confirmLossyEncoding(m_buffer->text(), plainText ? TextEncoding::Ansi : m_buffer->fileFormat().encoding))
        return false;
    if (!plainText) {
        ok = m_buffer->saveLines(p, &error);
        updateDecodeNote();
        if (ok) {
            setDocumentPath(p);
            m_buffer->setHighlighter(highlighterForPath(p));
            m_buffer->setModified(false);
        }
    } else {
        ok = saveAsPlainText(*m_buffer, p, &error);
    }
    if (!ok)
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"),
                          withReason(uiMessage(24) + QLatin1Char(' ') + p, error));
    return ok;
}

bool MainWindow::refuseFileOfAnotherTab(const QString& path) {
    // Two tabs of one file would write over each other's saves.
    DocumentPane* other = paneOfFile(path);
    if (!other || other == m_current) return false;
    prompts().message(
        MsgKind::Error, QStringLiteral("Tagwright"),
        tx("%1 is open in another tab. Close it first.")
            .arg(QFileInfo(path).fileName()));
    return true;
}

void MainWindow::reloadRewrittenDocuments(const QStringList& written) {
    // The document in front was settled before the run (saved, or its changes given up);
    // the tabs behind are read again here, or they would save their old text over the new.
    DocumentPane* const front = m_current;
    QStringList kept;
    for (const QString& path : written) {
        DocumentPane* p = paneOfFile(path);
        if (!p || p == front) continue;
        if (p->modified) {
            kept << QFileInfo(p->fileName).fileName();
            continue;
        }
        showPane(p);
        const int line = m_buffer->caretLine();
        QString error;
        if (m_buffer->loadLines(p->fileName, &error)) {
            m_buffer->setModified(false);
            m_buffer->setCaret(std::min(line, m_buffer->lineCount()), 1);
        } else {
            kept << QFileInfo(p->fileName).fileName();
        }
    }
    showPane(front);
    if (!kept.isEmpty())
        statusBar()->showMessage(
            tx("Changed on disk, your unsaved edits stay in the tab: %1")
                .arg(kept.join(QStringLiteral(", "))),
            30000);
}

static void saveInEncoding(MainWindow& w, const QString& encoding, QString& lastFolder, QString& lastName) {
    if (w.documentIsBlank()) return;
    FileRequest r;
    r.filter = QStringLiteral("HTML (*.htm *.html);;") + allFilesFilter(uiLanguage());
    if (!isUntitled(w.documentPath) && !w.documentPath.trimmed().isEmpty()) {
        r.folder = QFileInfo(w.documentPath).absolutePath();
        r.fileName = QFileInfo(w.documentPath).fileName();
    } else {
        r.folder = lastFolder.isEmpty() ? QDir::homePath() : lastFolder;
        r.fileName = lastName;
    }
    QString p;
    if (!prompts().saveFileName(r, p) || w.refuseFileOfAnotherTab(p)) return;
    lastFolder = QFileInfo(p).absolutePath();
    lastName = QFileInfo(p).fileName();
    saveWithEncoding(w.buffer(), p, encoding);
}

void MainWindow::saveAsAscii() {
    saveInEncoding(*this, QStringLiteral("ASCII"), m_lastSaveFolder, m_lastSaveName);
}

void MainWindow::saveAsUtf8() {
    saveInEncoding(*this, QStringLiteral("UTF-8"), m_lastSaveFolder, m_lastSaveName);
}

void MainWindow::printWithDialog() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentPath.isEmpty() ? QStringLiteral("Tagwright") : QFileInfo(documentPath).fileName());
    if (!windowPrompts().choosePrinter(printer)) return;
    printDocument(printer);
}

void MainWindow::printDocument(QPrinter& printer) {
    // 1.0 cm on the left, 0.5 cm elsewhere.
    printer.setPageMargins(QMarginsF(10, 5, 5, 5), QPageLayout::Millimeter);
    QTextDocument doc;
    // Laid out for the printer's page itself: a document without a page size gets 2 cm of
    // margin of its own inside the printer's, and page numbers at the foot.
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    // 11 pixels of a 96-dpi screen, in points so that the printer's resolution does not shrink it.
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(11 * 72.0 / 96.0);
    doc.setDefaultFont(f);
    doc.setDocumentMargin(0);
    QTextCharFormat fmt;
    fmt.setForeground(QColor(0, 0, 128));
    QTextCursor cur(&doc);
    cur.insertText(QString(m_buffer->text()).replace(QLatin1String("\r\n"), QLatin1String("\n")), fmt);
    doc.print(&printer);
}

void MainWindow::toggleWordWrap() {
    const bool on = !m_buffer->wordWrap();
    m_buffer->setWordWrap(on);
    m_panels[2]->setText(on ? QStringLiteral("WW=on") : QStringLiteral("WW=off"));
    action(CommandId::WordWrapButton)
        ->setIcon(QIcon(on ? QStringLiteral(":/icons/wrap-on.svg") : QStringLiteral(":/icons/wrap-off.svg")));
}

void MainWindow::reloadFromDisk() {
    // The file's text replaces the editor's only once it has been read: a file that cannot be
    // read (a new document has none) must not leave the user with an empty editor.
    QString error;
    if (!QFileInfo(documentPath).isFile()) {
        const FileKind kind = fileKindOf(documentPath);
        prompts().message(
            MsgKind::Error, QStringLiteral("Tagwright"),
            withReason(uiMessage(22) + documentPath, kind == FileKind::Missing ? QString() : notRegularFileMessage(documentPath, kind)));
        return;
    }
    // Reading the file again replaces the edits for good (Undo cannot bring them back).
    if (m_buffer->isModified() &&
        prompts().message(
            MsgKind::Confirmation, QStringLiteral("Tagwright"),
            tx("%1 has been changed. Reload the file and discard the changes?")
                .arg(QFileInfo(documentPath).fileName()),
            MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // The caret stays on its line, or on the last one when the file got shorter.
    const int line = m_buffer->caretLine(), column = m_buffer->caretColumn();
    if (!m_buffer->loadLines(documentPath, &error)) {
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), withReason(uiMessage(22) + documentPath, error));
        return;
    }
    m_buffer->setModified(false);
    m_buffer->setCaret(qMin(line, m_buffer->lineCount()), column);
    updateDecodeNote();
}

void MainWindow::attachDiskWatch(DocumentPane& pane) {
    auto* watch = new DiskWatch(pane.document->diskRecord, &pane);
    auto* bar = new ChangedOnDiskBar(&pane);
    pane.column()->insertWidget(0, bar);
    auto* note = new DeletedOnDiskNote(statusBar());
    statusBar()->addPermanentWidget(note);
    connect(&pane, &QObject::destroyed, note, &QObject::deleteLater);
    // The status bar speaks of the document in front.
    auto showNote = [this, &pane, watch, note] {
        note->setVisible(m_tabs->currentWidget() == &pane && watch->state() == DiskChange::Deleted);
    };
    connect(m_tabs, &QTabWidget::currentChanged, note, showNote);
    // What the watch answers is done in the document's own tab: the view shows it meanwhile.
    auto inPane = [this, &pane](const std::function<void()>& work) {
        DocumentPane* const was = m_current;
        showPane(&pane);
        work();
        showPane(was);
    };
    connect(watch, &DiskWatch::changedOutside, this, [this, watch, bar, inPane, showNote](DiskChange change) {
        if (change == DiskChange::Deleted) {
            // The text now lives only in the editor: closing must not drop it unasked.
            inPane([this] { m_buffer->setModified(true); });
        } else if (reloadSilentlySetting(m_dataFolder)) {
            inPane([this] {
                if (!m_buffer->isModified()) reloadFromDisk();
            });
            if (watch->state() == DiskChange::None) return;
        }
        bar->showChange(change, QFileInfo(watch->identity().path).fileName());
        showNote();
    });
    connect(watch, &DiskWatch::inStep, this, [bar, showNote] {
        bar->hide();
        showNote();
    });
    connect(bar, &ChangedOnDiskBar::reloadClicked, this, [inPane, this] { inPane([this] { reloadFromDisk(); }); });
    connect(bar, &ChangedOnDiskBar::keepClicked, this, [bar, inPane, this] {
        // The text kept differs from the file now: it is unsaved work, and closing asks about it.
        inPane([this] { m_buffer->setModified(true); });
        bar->hide();
    });
}

// ---------------------------------------------------------------- dropped files

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
    QStringList paths;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile()) paths << u.toLocalFile();
    e->acceptProposedAction();
    droppedFiles(paths);
}

void MainWindow::droppedFiles(const QStringList& paths) {
    // Each in a tab of its own; the first one dropped is shown.
    DocumentPane* first = nullptr;
    for (const QString& dropped : paths) {
        const QString path = dropped.left(4096);
        if (path.isEmpty()) continue;
        if (openFile(path) && !first) first = m_current;
    }
    if (first) showPane(first);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    // Every window of the program opens on the screen, whatever the scale factor makes of
    // its designed size; menus and tips place themselves.
    if (e->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)) fitShownWindow(*widget);
    }
    // A middle click on a tab closes it.
    if (watched == m_tabs->tabBar() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::MiddleButton) {
            const int tab = m_tabs->tabBar()->tabAt(m->position().toPoint());
            if (tab >= 0) closeDocument(tab);
            return true;
        }
    }
    // Files dropped on the editor open as documents; dragged text is the editor's own business.
    if (watched == m_editorWidget->viewport() || watched == m_editorWidget) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDragMoveEvent*>(e);
            if (d->mimeData()->hasUrls() && !d->mimeData()->hasText()) {
                d->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData()->hasUrls()) {
                dropEvent(d);
                return true;
            }
        } else if (e->type() == QEvent::KeyRelease || e->type() == QEvent::MouseButtonRelease) {
            onSelectionChanged();
        } else if (watched == m_editorWidget && e->type() == QEvent::Resize) {
            // The tabs lay the editor out after the window's own resize: the edge follows it here.
            layOutForSize();
        }
    }
    return QMainWindow::eventFilter(watched, e);
}
