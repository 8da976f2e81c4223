#pragma once
// The editor's main window: owns the editor control, the open documents (one tab each) and
// every command. One editor control shows the current tab's document; each tab's page
// (DocumentPane) holds it while its document is shown.

#include "Translations.h"
#include "shell/core/EditorSettings.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/CommandIds.h"
#include "shell/ui/CommandRegistry.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

class DocumentPane;
class QAction;
class QLabel;
class QTabWidget;
class QMenu;
class QToolBar;
class QToolButton;
class QsciScintilla;
class ScintillaBuffer;
class QtPrompts;
class RecoveryKeeper;
struct CommandRow;
class SetupDialog;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        QString dataFolder;     // empty: ~/.config/tagwright/
        QString programFolder;  // empty: the folder of the running program
        QStringList arguments;  // the command line without the program name
        QStringList refusedArguments; // names that cannot be opened (not valid UTF-8), as shown
        bool realPrompts = true; // false: the caller installed its own prompts
        // What each entry runs, as the program's assembly registered it (editorCommands());
        // without it every entry stays disabled.
        const CommandRegistry* commands = nullptr;
    };

    explicit MainWindow(const Options& options);
    ~MainWindow() override;

    // The current document's state.
    QString documentPath;
    bool updating = false;
    bool saveCancelled = false;
    bool editInBrowserPending = false;

    // Settings the window keeps (filled by the settings loader).
    QString documentCharset = QStringLiteral("ISO-8859-1");
    QString utf8SaveMarker;
    bool lineNumbers = false;
    EditorSettings settings;

    ScintillaBuffer& buffer() const { return *m_buffer; }
    // The one editor control; each tab's pane holds it while that tab is in front.
    QsciScintilla* editorWidget() const { return m_editorWidget; }

    QString dataFolder() const { return m_dataFolder; }
    QString programFolder() const { return m_programFolder; }
    QString settingsFile() const;

    // Runs the entry or button of that name as a click on it does; false when there is none.
    bool runCommand(const QString& controlName);
    // Runs a row of the command table with that argument, as one undo step.
    void runCommand(const CommandRow& row, int argument);

    // What a subsystem's commands keep between uses (its dialogs, its search state): one
    // object of each type, a child of the window, made on first use.
    template <class Part> Part& part() {
        QObject*& slot = m_parts[std::type_index(typeid(Part))];
        if (!slot) slot = new Part(this);
        return *static_cast<Part*>(slot);
    }
    QAction* action(const QString& controlName) const { return m_actions.value(controlName); }
    QAction* action(CommandId id) const { return m_commandActions[static_cast<std::size_t>(id)]; }
    QMenu* menu(const QString& path) const { return m_menus.value(path); }
    QToolBar* standardToolBar() const { return m_standardToolBar; }
    QToolBar* lowerToolBar() const { return m_lowerToolBar; }
    QMenu* editorContextMenu() const { return m_editorContextMenu; }
    // The menu of the browser button: which browser the preview goes to.
    QMenu* browserMenu() const { return m_browserMenu; }
    // The entry of that menu which sends the preview to the given browser.
    QAction* browserEntry(BrowserEntry entry) const {
        return m_browserEntries[static_cast<std::size_t>(entry)];
    }

    // The window's operations other parts call.
    // Opens the file in a tab of its own, or brings its tab forward when it is open already.
    bool openFile(const QString& fileName);
    // The same, then the caret goes to line and column (1-based) with the line in the middle
    // of the view. The find-in-files results and the site dock open their files through this.
    bool openDocumentAt(const QString& path, int line, int column);
    // Names the file and answers true when another tab holds it: a save under another name
    // must not write there.
    bool refuseFileOfAnotherTab(const QString& path);
    // After a run that rewrote files: every tab behind without unsaved edits that shows one
    // of them reads it again; one with unsaved edits keeps them and is named in the status bar.
    void reloadRewrittenDocuments(const QStringList& written);
    void confirmSaveChanges();
    void setDocumentPath(const QString& name);
    void updateCaretStatus();
    void onSelectionChanged();
    bool documentIsBlank() const;
    void applyUiLanguage();
    QString statusPanelText(int panel) const;
    // The note beside the panels while the document's file did not decode cleanly; empty else.
    QString decodeNoteText() const;
    // The current document's encoding and line ends as the status bar names them.
    QString encodingPanelText() const;
    QString lineEndsPanelText() const;
    // The note on files of the last session that could not be opened again; empty else.
    QString sessionNoteText() const;

    // The open documents, in the order of their tabs.
    QTabWidget* documentTabs() const { return m_tabs; }
    int documentCount() const;
    int currentDocument() const;
    DocumentPane* documentPane(int index) const;
    // Shows the document of that tab in the editor.
    void setCurrentDocument(int index);
    // The tab's caption: the file's name (the word for untitled without one) and "*" while
    // it has unsaved changes.
    QString documentTitle(int index) const;
    // Asks with the save prompt and closes the tab; false when the user cancelled. The last
    // tab closed leaves a new, empty one.
    bool closeDocument(int index);
    // Changes the current document's file format; the next Save writes it.
    void setDocumentFormat(const FileFormat& format);

    // Handlers of this window.
    // Without the template the new page stays blank and no document type is asked.
    void newDocument(bool withTemplate = true);
    void openDocument();
    // Both return whether the document reached a file.
    bool saveDocument();
    bool saveDocumentAs();
    void saveAsAscii();
    void saveAsUtf8();
    void printWithDialog();
    void exitEditor();
    void toggleWordWrap();
    void reloadFromDisk();
    void switchToEnglish();
    void showSettings();
    // Whether the documents open at the end come back at the next start (on unless switched off).
    void toggleSessionRestore();
    void switchToGerman();

    // Hooks filled by the subsystems that own them.
    std::function<void(int topic)> showHelp;          // F1 and the help menu
    std::function<void()> showNextProblem;            // F4
    std::function<void()> onStartUpBegins;            // recent files cleared, programs looked for
    std::function<void()> onSettingsLoaded;           // after every read of the settings file
    std::function<void()> onStartUpDone;              // recent files, start screen, update check
    // Answers the browser choice menu; unset, the menu pops up (tests answer it here).
    std::function<QAction*(QMenu& menu)> browserChoice;
    std::function<void(bool settingsSaved)> onWindowClosing; // recent files, update result
    std::function<void(const QString& path)> onRecentFile; // a document got a file name
    std::function<void()> onLanguageApplied;          // captions owned by other parts
    // The document type of a new page, asked as it is made: its code, 0 for a blank page.
    std::function<int()> chooseDocumentType;

    // Settings file: read into the window's state, and the window's lines written back.
    void loadSettings();
    bool saveSettings();

    // Runs the start-up once (also from the first show).
    void startUp();
    SetupDialog& setupDialog();
    RecoveryKeeper& recovery() const { return *m_recovery; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

public:
    bool mayClose();
    void finishClosing();
    void layOutForSize();
    void droppedFiles(const QStringList& paths);
    void applicationActivated();
    // Watches the file of the tab's document; the bar that tells of an outside change goes at
    // the top of the tab's page, above the view.
    void attachDiskWatch(DocumentPane& pane);

private:
    QsciScintilla* m_editorWidget = nullptr;
    QToolBar* m_standardToolBar = nullptr;
    QToolBar* m_lowerToolBar = nullptr;
    QMenu* m_editorContextMenu = nullptr;
    QMenu* m_browserMenu = nullptr;
    std::array<QAction*, 4> m_browserEntries{};
    // A text of the main window in the interface language; lupdate reads tx() as tr().
    QString tx(const char* source) const { return translated(uiLanguage(), staticMetaObject.className(), source); }
    void buildWindow();
    void buildCommands();
    QMenu* ensureMenu(const QString& path);
    void unbindEditorKeys();
    void sizeToScreen();
    void printDocument(class QPrinter& printer);
    void tellUnopenedArguments(const QStringList& unopened);

    DocumentPane* addDocumentPane();
    DocumentPane* paneOfFile(const QString& path) const;
    void showPane(DocumentPane* pane);
    void keepCurrentView();
    void removePane(DocumentPane* pane);
    bool confirmAllDocuments();
    void updateDocumentCaptions();
    void updateFormatPanels();
    void popupFormatMenu(QMenu* menu, QWidget* at);
    void buildFormatMenus();
    void restoreSession();
    void saveSession();
    void showSessionNote(const QStringList& missing);

    QString m_dataFolder;
    QString m_programFolder;
    QStringList m_arguments;
    QStringList m_refusedArguments;
    std::unique_ptr<QtPrompts> m_prompts;
    ScintillaBuffer* m_buffer = nullptr;
    QTabWidget* m_tabs = nullptr;
    DocumentPane* m_current = nullptr;
    QPointer<DocumentPane> m_browserPane; // the document whose page is being edited in the browser
    QLabel* m_panels[4] = {};
    QToolButton* m_encodingPanel = nullptr;
    QToolButton* m_lineEndsPanel = nullptr;
    QLabel* m_sessionNote = nullptr;
    QMenu* m_encodingMenu = nullptr;
    QMenu* m_lineEndsMenu = nullptr;
    QLabel* m_decodeNote = nullptr;
    void updateDecodeNote();
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    struct BoundCommand {
        const CommandRow* row;
        int argument;
    };
    QHash<QString, BoundCommand> m_commands;
    std::array<QAction*, commandIdCount> m_commandActions{};
    CommandRegistry m_noCommands;
    const CommandRegistry* m_commandRegistry;
    std::unordered_map<std::type_index, QObject*> m_parts;
    bool m_shown = false;
    bool m_closing = false;
    bool m_discardConfirmed = false; // Exit's save prompt was answered: the close request does not ask

    QString m_lastSaveFolder;
    QString m_lastSaveName;
    SetupDialog* m_setup = nullptr;
    RecoveryKeeper* m_recovery = nullptr;
};
