#pragma once
// The site folder as a file tree in a dock beside the editor: pages, styles, scripts and
// images (or every file), opened in the editor on a double click or Enter, with new file, new
// folder, rename and move to the trash on its context menu. The folder, the dock's visibility
// and width and the all-files switch are kept in the workspace settings.

#include <QDockWidget>
#include <QPointer>

class QAction;
class QCheckBox;
class QFileSystemModel;
class QLabel;
class QMenu;
class QModelIndex;
class QPushButton;
class QTreeView;
class MainWindow;
struct CommandContext;

class SiteDock : public QDockWidget {
    Q_OBJECT
public:
    explicit SiteDock(MainWindow& window);

    // Shows the folder's tree; empty: the invitation to choose one.
    void setSiteFolder(const QString& folder);
    QString siteFolder() const { return m_folder; }
    void setShowAllFiles(bool all);
    bool showsAllFiles() const;

    QTreeView* tree() const { return m_tree; }
    QFileSystemModel* model() const { return m_model; }
    QMenu* contextMenu() const { return m_menu; }
    QString pathOf(const QModelIndex& index) const;
    // The tree's entry of a path below the site folder (invalid while it is not loaded).
    QModelIndex indexOf(const QString& path) const;

    // The context menu's commands, on the tree's current entry (none: the site folder).
    void openCurrent();
    void newFile();
    void newFolder();
    void renameCurrent();
    void trashCurrent();
    void showCurrentInFileManager();

    // Shows or hides the dock as the user asked: the menu entry's tick follows, and the
    // workspace settings remember it.
    void setShownByUser(bool visible);

    // Asks for the site folder and shows it; false when none was chosen.
    bool chooseFolder();
    void applyLanguage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A text of the dock in the interface language; lupdate reads tx() as tr().
    QString tx(const char* source) const;
    void buildMenu();
    void showMenu(const QPoint& at);
    void openIndex(const QModelIndex& index);
    // The folder a new entry goes into: the current entry when it is a folder, else its folder.
    QString targetFolder() const;
    // Asks for a name until it can be given in folder or the user cancels; empty on cancel.
    QString askEntryName(const QString& folder, const QString& caption, const QString& prompt,
                         const QString& preset, const QString& renaming = {});
    void selectPath(const QString& path);
    void error(const QString& text);

    MainWindow& m_window;
    QString m_folder;
    QLabel* m_folderLabel = nullptr;
    QLabel* m_emptyLabel = nullptr;
    QPushButton* m_chooseButton = nullptr;
    QWidget* m_emptyFiller = nullptr;
    QCheckBox* m_allFiles = nullptr;
    QTreeView* m_tree = nullptr;
    QFileSystemModel* m_model = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_newFileAction = nullptr;
    QAction* m_newFolderAction = nullptr;
    QAction* m_renameAction = nullptr;
    QAction* m_trashAction = nullptr;
    QAction* m_fileManagerAction = nullptr;
};

// Makes the dock of the window, docked on the left, with what the workspace settings remember.
void attachSiteDock(MainWindow& w);
SiteDock* siteDockOf(MainWindow& w);

// A document whose file or folder was renamed follows it; one whose file went away keeps its
// text as a document without a file, marked modified so that closing asks to save it.
void followMovedEntry(MainWindow& w, const QString& from, const QString& to);

// The Extra menu's entries: choose the site folder, show or hide the dock.
void chooseSiteFolder(const CommandContext& c);
void toggleSiteDock(const CommandContext& c);
