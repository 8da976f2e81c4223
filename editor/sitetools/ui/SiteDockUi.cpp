/*
 * Shows the folder of a web site as a tree docked to the main window, with commands to open,
 * create, rename and trash its entries. The tree's current entry is the shared state: mouse, keys
 * and context menu set or read it, and the commands work on whatever it names, or on the site
 * folder when it is unset. After a rename or a move to the trash, the open tabs are adjusted to
 * match the disk. attachSiteDock builds the dock from the saved settings and hooks it into the
 * window; the free functions at the end find it there and do nothing without it.
 */
#include "sitetools/ui/SiteDockUi.h"

#include "shell/core/DocumentOps.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/FileAccess.h"
#include "shell/core/Launcher.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
#include "shell/core/WorkspaceSettings.h"
#include "shell/ui/CommandRegistry.h"
#include "shell/ui/DocumentPaneUi.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "sitetools/core/SiteFolder.h"

#include "Translations.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Tagwright");

// QFileInfo::exists follows links and so is false for a link whose target is missing; the second
// test keeps such a link counting as present.
bool isGone(const QString& path) {
    return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
}

} // namespace

// Builds every widget first, then the menu, then the empty state and the texts. applyLanguage
// comes last because it writes to the menu's actions as well as to the widgets. No settings are
// read here; attachSiteDock applies them.
SiteDock::SiteDock(MainWindow& window) : QDockWidget(&window), m_window(window) {
    setObjectName(QStringLiteral("SiteDock"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("SiteDockBody"));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    m_folderLabel = new QLabel(body);
    m_folderLabel->setObjectName(QStringLiteral("SiteFolderLabel"));
    // A folder name may hold characters such as < or &, which automatic format detection could
    // take for markup.
    m_folderLabel->setTextFormat(Qt::PlainText);
    m_folderLabel->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    layout->addWidget(m_folderLabel);

    m_emptyLabel = new QLabel(body);
    m_emptyLabel->setObjectName(QStringLiteral("SiteEmptyLabel"));
    m_emptyLabel->setWordWrap(true);
    layout->addWidget(m_emptyLabel);
    m_chooseButton = new QPushButton(body);
    m_chooseButton->setObjectName(QStringLiteral("SiteChooseButton"));
    connect(m_chooseButton, &QPushButton::clicked, this, [this] { chooseFolder(); });
    layout->addWidget(m_chooseButton);
    // Keeps the invitation at the top while there is no tree to fill the dock.
    m_emptyFiller = new QWidget(body);
    // Shares the stretch factor 1 with the tree; setSiteFolder shows only one of the two, so
    // whichever is visible takes the free height.
    m_emptyFiller->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(m_emptyFiller, 1);

    m_tree = new QTreeView(body);
    m_tree->setObjectName(QStringLiteral("SiteTree"));
    m_tree->setHeaderHidden(true);
    // Lets the view measure one row instead of each, which matters in large folders.
    m_tree->setUniformRowHeights(true);
    // No editing in place: a new name has to pass askEntryName, and open tabs have to follow the
    // rename.
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->installEventFilter(this);
    connect(m_tree, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) { openIndex(index); });
    connect(m_tree, &QWidget::customContextMenuRequested, this, &SiteDock::showMenu);
    layout->addWidget(m_tree, 1);

    m_allFiles = new QCheckBox(body);
    m_allFiles->setObjectName(QStringLiteral("SiteAllFiles"));
    // Reached by the user's own click; setShowAllFiles blocks the box's signals when it sets the
    // tick itself, so applying a stored setting does not write it back.
    connect(m_allFiles, &QCheckBox::toggled, this, [this](bool all) {
        setShowAllFiles(all);
        SiteSettings::saveShowAllFiles(m_window.dataFolder(), all);
    });
    layout->addWidget(m_allFiles);

    setWidget(body);
    buildMenu();
    setSiteFolder(QString());
    applyLanguage();
}

// Creates the actions without texts; applyLanguage fills them in and can do so again after a
// language change. The actions carry no path: each runs a method that looks up the tree's current
// entry when triggered.
void SiteDock::buildMenu() {
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("SiteDockMenu"));
    auto add = [this](const char* name, void (SiteDock::*run)()) {
        QAction* a = m_menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    m_openAction = add("SiteOpen", &SiteDock::openCurrent);
    m_menu->addSeparator();
    m_newFileAction = add("SiteNewFile", &SiteDock::newFile);
    m_newFolderAction = add("SiteNewFolder", &SiteDock::newFolder);
    m_menu->addSeparator();
    m_renameAction = add("SiteRename", &SiteDock::renameCurrent);
    m_trashAction = add("SiteTrash", &SiteDock::trashCurrent);
    m_menu->addSeparator();
    m_fileManagerAction = add("SiteFileManager", &SiteDock::showCurrentInFileManager);
}

// Looks the text up in the language in force at the moment of the call, so prompts are right
// without any refresh, while texts already set on widgets need applyLanguage.
QString SiteDock::tx(const char* source) const {
    return translated(uiLanguage(), staticMetaObject.className(), source);
}

// Sets every fixed text again. The folder label is left out, since it shows a name from the disk.
void SiteDock::applyLanguage() {
    setWindowTitle(tx("Site files"));
    m_emptyLabel->setText(tx("No site folder has been chosen yet."));
    m_chooseButton->setText(tx("Choose folder..."));
    m_allFiles->setText(tx("Show all files"));
    m_allFiles->setToolTip(tx("Unticked: only pages, styles, scripts and images"));
    m_openAction->setText(tx("Open"));
    m_newFileAction->setText(tx("New file..."));
    m_newFolderAction->setText(tx("New folder..."));
    m_renameAction->setText(tx("Rename..."));
    m_trashAction->setText(tx("Move to trash..."));
    m_fileManagerAction->setText(tx("Open containing folder"));
}

// Switches between the invitation (empty folder) and the tree. Nothing is saved here; chooseFolder
// does that. The path is made absolute and cleaned, which also drops a trailing slash: "/srv/www/"
// becomes "/srv/www", so that fileName() below yields "www" and not an empty string.
void SiteDock::setSiteFolder(const QString& folder) {
    m_folder = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const bool has = !m_folder.isEmpty();
    m_emptyLabel->setVisible(!has);
    m_chooseButton->setVisible(!has);
    m_emptyFiller->setVisible(!has);
    m_folderLabel->setVisible(has);
    m_tree->setVisible(has);
    m_allFiles->setVisible(has);
    if (!has) {
        // Only the view lets go of the model; an existing one is kept and used again for the next
        // folder.
        m_tree->setModel(nullptr);
        return;
    }
    // The model watches its folders from a thread of its own: made only once there is a site.
    if (!m_model) {
        m_model = new QFileSystemModel(this);
        m_model->setObjectName(QStringLiteral("SiteModel"));
        m_model->setReadOnly(true);
        // Files that do not match the name filters disappear instead of being shown greyed out.
        m_model->setNameFilterDisables(false);
        // The tick may have been set before there was a model; this brings the new model in line
        // with it.
        setShowAllFiles(m_allFiles->isChecked());
    }
    // The order counts from here: the view must have the model before its columns can be hidden
    // and before it accepts one of the model's indexes as its root.
    m_model->setRootPath(m_folder);
    m_tree->setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->setRootIndex(m_model->index(m_folder));
    // The root of a file system has no file name, so there the whole path is shown.
    m_folderLabel->setText(QFileInfo(m_folder).fileName().isEmpty() ? m_folder
                                                                    : QFileInfo(m_folder).fileName());
    m_folderLabel->setToolTip(QDir::toNativeSeparators(m_folder));
}

// Sets tick and model together. Without a model only the tick changes, and setSiteFolder picks it
// up when it makes one.
void SiteDock::setShowAllFiles(bool all) {
    if (m_allFiles->isChecked() != all) {
        const QSignalBlocker block(m_allFiles);
        m_allFiles->setChecked(all);
    }
    if (!m_model) return;
    // All files includes the hidden ones: .htaccess belongs to a site as much as its pages.
    m_model->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot |
                       (all ? QDir::Hidden : QDir::Filters()));
    // An empty list means no name filter. The filters touch files only, because QDir::AllDirs lets
    // folders through whatever they are called.
    m_model->setNameFilters(all ? QStringList() : sitePageFilters());
}

bool SiteDock::showsAllFiles() const {
    return m_allFiles->isChecked();
}

// An invalid index stands for the site folder itself, as in targetFolder.
QString SiteDock::pathOf(const QModelIndex& index) const {
    if (!m_model || !index.isValid()) return m_folder;
    return m_model->filePath(index);
}

QModelIndex SiteDock::indexOf(const QString& path) const {
    return m_model ? m_model->index(path) : QModelIndex();
}

bool SiteDock::eventFilter(QObject* watched, QEvent* event) {
    // F2 renames and Delete moves to the trash, as in a file manager; in the tree they win
    // over the window's own use of the keys (F2 shows the page in the browser).
    auto isEntryKey = [this](const QKeyEvent* k) {
        // Without a current entry, or with a modifier held, the key is not claimed and keeps its
        // meaning in the window.
        return k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_Delete) &&
               m_tree->currentIndex().isValid();
    };
    // Qt asks with ShortcutOverride before it fires a shortcut. Accepting it makes the key arrive
    // as an ordinary KeyPress, which the next block handles; without this the window's shortcut
    // would take F2 first.
    if (watched == m_tree && event->type() == QEvent::ShortcutOverride &&
        isEntryKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (isEntryKey(static_cast<QKeyEvent*>(event))) {
            if (key == Qt::Key_F2)
                renameCurrent();
            else
                trashCurrent();
            return true;
        }
        // Return opens or closes a folder and opens a file in the editor.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_tree->currentIndex().isValid()) {
            const QModelIndex index = m_tree->currentIndex();
            if (m_model && m_model->isDir(index))
                m_tree->setExpanded(index, !m_tree->isExpanded(index));
            else
                openIndex(index);
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

// Folders are ignored here: on a double click the tree expands them by itself.
void SiteDock::openIndex(const QModelIndex& index) {
    if (!m_model || !index.isValid() || m_model->isDir(index)) return;
    const QString path = m_model->filePath(index);
    // An open document, in front or in another tab, is only brought forward and keeps its
    // caret; a file read afresh starts at its top.
    if (m_window.openFile(QFileInfo(path).absoluteFilePath())) m_window.buffer().focus();
}

void SiteDock::openCurrent() {
    openIndex(m_tree->currentIndex());
}

// Makes the entry under the mouse current before the menu appears, since popup() returns at once
// and the actions later read the current index.
void SiteDock::showMenu(const QPoint& at) {
    const QModelIndex index = m_tree->indexAt(at);
    // A click beside the entries means the site folder itself.
    if (index.isValid())
        m_tree->setCurrentIndex(index);
    else
        m_tree->setCurrentIndex(QModelIndex());
    const bool entry = index.isValid();
    // The entry test comes first, so the model is asked only about a valid index. The commands for
    // new entries and for the file manager stay enabled, as they can work on the site folder.
    m_openAction->setEnabled(entry && !m_model->isDir(index));
    m_renameAction->setEnabled(entry);
    m_trashAction->setEnabled(entry);
    m_menu->popup(m_tree->viewport()->mapToGlobal(at));
}

// The folder in which new entries are made: a current folder itself, or the folder around a
// current file. With "/srv/www/css/a.css" current it is "/srv/www/css"; with nothing current it is
// the site folder.
QString SiteDock::targetFolder() const {
    const QModelIndex index = m_tree->currentIndex();
    if (!m_model || !index.isValid()) return m_folder;
    return m_model->isDir(index) ? m_model->filePath(index)
                                 : QFileInfo(m_model->filePath(index)).absolutePath();
}

void SiteDock::error(const QString& text) {
    prompts().message(MsgKind::Error, kCaption, text);
}

// Asks until the name passes checkEntryName or the user cancels. An empty result tells the caller
// to stop without a message: the user cancelled, or a rename kept the old name. The value lives
// outside the loop, so a rejected name is offered again for correction.
QString SiteDock::askEntryName(const QString& folder, const QString& caption, const QString& prompt,
                               const QString& preset, const QString& renaming) {
    QString value = preset;
    for (;;) {
        if (!prompts().inputText(caption, prompt, value)) return {};
        const QString name = cleanEntryName(value);
        if (!renaming.isEmpty() && name == QFileInfo(renaming).fileName()) return {};
        const EntryNameProblem problem = checkEntryName(folder, name, renaming);
        if (problem == EntryNameProblem::None) return name;
        error(entryNameProblemText(problem, name, uiLanguage()));
    }
}

void SiteDock::selectPath(const QString& path) {
    const QModelIndex index = indexOf(path);
    if (index.isValid()) m_tree->setCurrentIndex(index);
}

void SiteDock::newFile() {
    // Without a site the target would be an empty path, which QDir takes as the working directory.
    if (m_folder.isEmpty()) return;
    const QString folder = targetFolder();
    const QString name =
        askEntryName(folder, tx("New file"),
                     tx("Name of the new file in %1:").arg(QDir::toNativeSeparators(folder)), tx("new.html"));
    if (name.isEmpty()) return;
    const QString path = QDir(folder).filePath(name);
    QString reason;
    // The file must exist on disk before it is selected and opened; a failure is reported and ends
    // the command here.
    if (!createEmptyFile(path, &reason)) {
        error(withReason(tx("The file %1 could not be created.").arg(path), reason));
        return;
    }
    selectPath(path);
    m_window.openDocumentAt(path, 1, 1);
}

void SiteDock::newFolder() {
    if (m_folder.isEmpty()) return;
    const QString folder = targetFolder();
    const QString name =
        askEntryName(folder, tx("New folder"),
                     tx("Name of the new folder in %1:").arg(QDir::toNativeSeparators(folder)), QString());
    if (name.isEmpty()) return;
    const QString path = QDir(folder).filePath(name);
    QString reason;
    if (!createFolder(path, &reason)) {
        error(withReason(tx("The folder %1 could not be created.").arg(path), reason));
        return;
    }
    selectPath(path);
}

void SiteDock::renameCurrent() {
    const QModelIndex index = m_tree->currentIndex();
    if (!m_model || !index.isValid()) return;
    // The paths are copied out before the prompt, and the index is not used after it: the model
    // follows the disk and may change its rows meanwhile.
    const QString from = m_model->filePath(index);
    const QString folder = QFileInfo(from).absolutePath();
    const QString oldName = QFileInfo(from).fileName();
    // Passing the old path as the last argument makes an unchanged name end the command quietly.
    const QString name =
        askEntryName(folder, tx("Rename"), tx("New name for %1:").arg(oldName), oldName, from);
    if (name.isEmpty()) return;
    const QString to = QDir(folder).filePath(name);
    QString reason;
    if (!renameEntry(from, to, &reason)) {
        error(withReason(tx("%1 could not be renamed.").arg(from), reason));
        return;
    }
    // Only after the rename has succeeded, because followMovedEntry checks the new path on disk.
    followMovedEntry(m_window, from, to);
    selectPath(to);
}

void SiteDock::trashCurrent() {
    const QModelIndex index = m_tree->currentIndex();
    if (!m_model || !index.isValid()) return;
    const QString path = m_model->filePath(index);
    const QString question = m_model->isDir(index)
                                 ? tx("Move the folder %1 and everything in it to the trash?")
                                 : tx("Move %1 to the trash?");
    // Anything but a clear Yes, such as closing the box, leaves the entry alone.
    if (prompts().message(MsgKind::Confirmation, kCaption, question.arg(QFileInfo(path).fileName()),
                          MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    QString reason;
    if (!moveEntryToTrash(path, &reason)) {
        error(withReason(tx("%1 could not be moved to the trash.").arg(path), reason));
        return;
    }
    // The empty target says that the entry has no new place among the files.
    followMovedEntry(m_window, path, QString());
}

void SiteDock::showCurrentInFileManager() {
    if (m_folder.isEmpty()) return;
    launcher().openUrl(QUrl::fromLocalFile(targetFolder()));
}

// Starts the picker at the present site folder, else at the open document's folder, else at the
// home folder. Returns true once the folder is in use, even if saving it failed: that is reported,
// and the folder then holds for this session.
bool SiteDock::chooseFolder() {
    QString start = m_folder;
    if (start.isEmpty() && !documentHasNoFile(m_window.documentPath))
        start = QFileInfo(m_window.documentPath).absolutePath();
    if (start.isEmpty()) start = QDir::homePath();
    QString folder;
    if (!prompts().chooseFolder(tx("Choose the site folder"), start, folder) || folder.trimmed().isEmpty())
        return false;
    if (!QFileInfo(folder).isDir()) {
        error(tx("%1 is not a folder.").arg(folder));
        return false;
    }
    setSiteFolder(folder);
    // Saves m_folder, the cleaned absolute path, rather than the text the picker returned.
    if (!SiteSettings::saveFolder(m_window.dataFolder(), m_folder))
        error(tx("The site folder could not be saved in %1.")
                  .arg(workspaceSettingsPath(m_window.dataFolder())));
    setShownByUser(true);
    raise();
    return true;
}

// The common way for a user's showing or hiding: dock, menu tick and stored setting change
// together. The setting is compared first, so an unchanged value causes no write.
void SiteDock::setShownByUser(bool visible) {
    setVisible(visible);
    if (QAction* a = m_window.action(CommandId::ShowSiteFiles)) a->setChecked(visible);
    if (SiteSettings::load(m_window.dataFolder()).dockVisible != visible)
        SiteSettings::saveDockVisible(m_window.dataFolder(), visible);
}

void SiteDock::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    // The base class decides first whether the dock closes; a refused close must not be stored as
    // hidden.
    if (event->isAccepted()) setShownByUser(false);
}

// ---------------------------------------------------------------- the window's part

namespace {
// The window's one dock, kept where the window keeps its parts.
struct SiteDockSlot : QObject {
    // A child of the window, so it goes when the window does. The QPointer turns null if the dock
    // is deleted earlier, and siteDockOf then reports no dock.
    explicit SiteDockSlot(MainWindow* w) : QObject(w) {}
    QPointer<SiteDock> dock;
};
} // namespace

SiteDock* siteDockOf(MainWindow& w) {
    return w.part<SiteDockSlot>().dock;
}

// Call once per window; a second call finds the dock and returns. The stored state is applied with
// setVisible and not with setShownByUser, as there is nothing new to save.
void attachSiteDock(MainWindow& w) {
    if (siteDockOf(w)) return;
    auto* dock = new SiteDock(w);
    w.part<SiteDockSlot>().dock = dock;
    w.addDockWidget(Qt::LeftDockWidgetArea, dock);
    const SiteSettings s = SiteSettings::load(w.dataFolder());
    // Before setSiteFolder, so that the model is created with the right filter at once.
    dock->setShowAllFiles(s.showAllFiles);
    // A stored folder that no longer exists gives the invitation; the stored setting itself is not
    // touched.
    dock->setSiteFolder(QFileInfo(s.folder).isDir() ? s.folder : QString());
    dock->setVisible(s.dockVisible);
    if (s.dockWidth > 0) w.resizeDocks({dock}, {s.dockWidth}, Qt::Horizontal);
    if (QAction* a = w.action(CommandId::ShowSiteFiles)) a->setChecked(s.dockVisible);

    // Only what the user shows or hides counts; the window's own hiding at its close does not.
    QObject::connect(dock->toggleViewAction(), &QAction::triggered, dock,
                     [dock](bool visible) { dock->setShownByUser(visible); });

    // The window has one hook of each kind, so the earlier one is moved into the new one and
    // called first. Assigning without it would silently switch off whatever another part had
    // installed.
    auto languageBefore = std::move(w.onLanguageApplied);
    w.onLanguageApplied = [languageBefore = std::move(languageBefore), dock] {
        if (languageBefore) languageBefore();
        dock->applyLanguage();
    };
    auto closeBefore = std::move(w.onWindowClosing);
    w.onWindowClosing = [closeBefore = std::move(closeBefore), &w, dock](bool settingsSaved) {
        if (closeBefore) closeBefore(settingsSaved);
        // Only a docked, shown dock has a width worth keeping for the next start.
        if (dock->isHidden() || dock->isFloating()) return;
        if (SiteSettings::load(w.dataFolder()).dockWidth != dock->width())
            SiteSettings::saveDockWidth(w.dataFolder(), dock->width());
    };
}

// Call after the change on disk, with an empty target for an entry that was removed. Handles a
// single file as well as a folder with open files somewhere below it.
void followMovedEntry(MainWindow& w, const QString& from, const QString& to) {
    // Every tab whose file moved follows it, each shown while its name changes; the tab that
    // was in front comes back.
    QPointer<DocumentPane> shown = w.documentPane(w.currentDocument());
    for (int i = 0; i < w.documentCount(); ++i) {
        const QString name = w.documentPane(i)->fileName;
        if (documentHasNoFile(name) || !isSameOrInside(name, from)) continue;
        // The path and buffer calls below act on the window's current document, so the tab has to
        // be in front first.
        w.setCurrentDocument(i);
        const QString now = pathAfterMove(w.documentPath, from, to);
        // No file holds this text at a known place any more: the tab stays open without a file
        // name and counts as modified, so that its text is not taken for saved.
        if (now.isEmpty() || isGone(now)) {
            w.setDocumentPath(uiMessage(0));
            w.buffer().setModified(true);
            continue;
        }
        w.setDocumentPath(now);
        // The new name may have another extension, say "a.css" renamed to "a.js", so the
        // highlighter is chosen again.
        w.buffer().setHighlighter(highlighterForPath(now));
    }
    // Found again by its pane and not by a remembered number; the pointer is null if the pane has
    // gone.
    if (shown) w.setCurrentDocument(w.documentTabs()->indexOf(shown));
}

void chooseSiteFolder(const CommandContext& c) {
    if (SiteDock* dock = siteDockOf(c.window)) dock->chooseFolder();
}

void toggleSiteDock(const CommandContext& c) {
    SiteDock* dock = siteDockOf(c.window);
    if (!dock) return;
    // The hidden state serves as the new visibility: a hidden dock gives true and is shown, a
    // shown one gives false and is hidden.
    dock->setShownByUser(dock->isHidden());
    if (!dock->isHidden()) {
        dock->raise();
        // The keyboard goes to the tree, so that arrows, Return, F2 and Delete work at once.
        dock->tree()->setFocus();
    }
}
