#pragma once
// The find-in-files window: one search text, and optionally its replacement, across files the
// user picks and the files of a folder tree, sorted into a search list (no match) and a result
// list, with every match's line below. Shown without blocking the main window; a run goes on a
// thread of its own, so that both windows stay usable and Cancel is heard. What the window
// needs of the main window comes in through the hooks below.

#include "Translations.h"
#include "sitetools/core/FindInFiles.h"

#include <QColor>
#include <QDialog>
#include <functional>
#include <memory>
#include <thread>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class FindInFilesWindow : public QDialog {
    Q_OBJECT
public:
    explicit FindInFilesWindow(QWidget* parent = nullptr);
    ~FindInFilesWindow() override;

    // The language the window speaks from its next show: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    QString startFolder; // start folder of the file picker; emptied when the window closes
    QString currentFile; // the file being processed or to be opened
    // The matches the last run counted.
    int totalMatches() const { return m_totalMatches; }

    // What the window asks of the main window.
    std::function<QString()> documentFileName;
    // Before a replace run that rewrites the open document: false stops the run.
    std::function<bool()> prepareDocumentForReplace;
    // After a run that rewrote the open document: reads it again; false with a reason.
    std::function<bool(QString* error)> reloadDocument;
    // After a run that rewrote files, with all it wrote: for the documents of other tabs.
    std::function<void(const QStringList& written)> filesRewritten;
    // Before a file is shown: saves the document; false when unsaved changes remain.
    std::function<bool()> saveDocument;
    std::function<void(const QString& path)> openFile;
    // Opens the file of a match at its line and column (1-based).
    std::function<void(const QString& path, int line, int column)> openFileAt;

    // A run is going on in the background.
    bool isRunning() const { return m_run != nullptr; }
    // During a run: the files done, and the files in all (-1 while the folder is still read).
    int runFilesDone() const;
    int runFilesTotal() const;
    // Stops a run and waits for it; the files it changed are listed as after a finished run.
    void cancelRun();
    // Waits for the run to end by itself, as its end would be shown (for callers that
    // cannot wait for events).
    void waitForRun();

    const FindFilesSession& session() const { return m_session; }

    // A result row's shown line: where the match begins in it and how long it is.
    static constexpr int MatchStartRole = Qt::UserRole + 3;
    static constexpr int MatchLengthRole = Qt::UserRole + 4;
    // The background of the match within its shown line.
    static QColor matchBackground() { return QColor(0xff, 0xe0, 0x6a); }

    QGroupBox* optionsGroup() const { return m_optionsGroup; }
    QLineEdit* searchEdit() const { return m_searchEdit; }
    QLineEdit* replaceEdit() const { return m_replaceEdit; }
    QLineEdit* totalEdit() const { return m_totalEdit; }
    QCheckBox* caseCheck() const { return m_caseCheck; }
    QCheckBox* wholeWordCheck() const { return m_wholeWordCheck; }
    QCheckBox* searchOnlyCheck() const { return m_searchOnlyCheck; }
    QCheckBox* allCheck() const { return m_allCheck; }
    QPushButton* startButton() const { return m_startButton; }
    QProgressBar* progressBar() const { return m_progressBar; }
    // The files done during a run; what a cancelled run did.
    QLabel* runStateLabel() const { return m_runStateLabel; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QLineEdit* folderEdit() const { return m_folderEdit; } // empty: only the loaded files
    QToolButton* folderButton() const { return m_folderButton; }
    QCheckBox* subfoldersCheck() const { return m_subfoldersCheck; }
    QLineEdit* maskEdit() const { return m_maskEdit; }
    // A row per file that matched (name, count), under it a row per match (line, text).
    QTreeWidget* matchTree() const { return m_matchTree; }
    QListWidget* searchList() const { return m_searchList; }
    QListWidget* resultList() const { return m_resultList; }
    QLineEdit* searchCountEdit() const { return m_searchCountEdit; }
    QLineEdit* resultCountEdit() const { return m_resultCountEdit; }
    QPushButton* showSearchFileButton() const { return m_showSearchFileButton; }
    QPushButton* showResultFileButton() const { return m_showResultFileButton; }
    QToolButton* removeFilesButton() const { return m_removeFilesButton; }
    QToolButton* backToSearchButton() const { return m_backToSearchButton; }
    QPushButton* loadButton() const { return m_loadButton; }
    QPushButton* newButton() const { return m_newButton; }
    QPushButton* closeButton() const { return m_closeButton; }

    // The menu command of the main window: start folder and language, shown without blocking.
    void showFor(const QString& documentPath, int language);

    void loadFiles();
    void startRun();
    void resetAll();
    void removeSelectedFiles();
    void moveResultsBackToSearch();
    void openSearchListFile();
    void openResultListFile();
    void chooseFolder();
    void requestCancel();
    void openMatch(QTreeWidgetItem* item);

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // A text of this window in its language; lupdate reads tx() as tr().
    QString tx(const char* source, const char* disambiguation = nullptr) const {
        return translated(m_language, staticMetaObject.className(), source, disambiguation);
    }
    void prepareForShow();
    void fillLists();
    void openFrom(QListWidget* list, const QString& nothingSelected);
    void tell(const QString& text);
    FindFilesOptions options() const;
    struct RunState;
    void finishRun(std::shared_ptr<RunState> state); // by value: it outlives m_run
    void showProgress();
    void setRunning(bool running);
    void fillMatches(const FindFilesSession::Summary& s, bool replaced, int searchLength);

    int m_language = EnglishLanguage;
    int m_totalMatches = 0;
    FindFilesSession m_session;
    std::shared_ptr<RunState> m_run; // the run going on, else null
    std::thread m_worker;
    QTimer* m_progressTimer = nullptr;
    QString m_document; // the main window's file when the run began

    QGroupBox* m_optionsGroup = nullptr;
    QLabel* m_searchLabel = nullptr;
    QLabel* m_replaceLabel = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QLineEdit* m_replaceEdit = nullptr;
    QLabel* m_totalLabel = nullptr;
    QLineEdit* m_totalEdit = nullptr;
    QCheckBox* m_caseCheck = nullptr;
    QCheckBox* m_wholeWordCheck = nullptr;
    QCheckBox* m_searchOnlyCheck = nullptr;
    QCheckBox* m_allCheck = nullptr;
    QPushButton* m_startButton = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_runStateLabel = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_folderLabel = nullptr;
    QLineEdit* m_folderEdit = nullptr;
    QToolButton* m_folderButton = nullptr;
    QCheckBox* m_subfoldersCheck = nullptr;
    QLabel* m_maskLabel = nullptr;
    QLineEdit* m_maskEdit = nullptr;
    QLabel* m_matchesLabel = nullptr;
    QTreeWidget* m_matchTree = nullptr;
    QLabel* m_searchListLabel = nullptr;
    QLabel* m_resultListLabel = nullptr;
    QListWidget* m_searchList = nullptr;
    QListWidget* m_resultList = nullptr;
    QLabel* m_searchCountLabel = nullptr;
    QLabel* m_resultCountLabel = nullptr;
    QLineEdit* m_searchCountEdit = nullptr;
    QLineEdit* m_resultCountEdit = nullptr;
    QPushButton* m_showSearchFileButton = nullptr;
    QPushButton* m_showResultFileButton = nullptr;
    QToolButton* m_removeFilesButton = nullptr;  // remove from the search list
    QToolButton* m_backToSearchButton = nullptr; // result list back to the search list
    QPushButton* m_loadButton = nullptr;
    QPushButton* m_newButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
