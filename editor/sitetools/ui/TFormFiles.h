#pragma once
// The find-in-files window: one search text, and optionally its replacement, across files the
// user picks and the files of a folder tree, sorted into a search list (no match) and a result
// list, with every match's line below. Shown without blocking the main window; a run goes on a
// thread of its own, so that both windows stay usable and Cancel is heard. What the window
// needs of the main window comes in through the hooks below.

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

class TFormFiles : public QDialog {
    Q_OBJECT
public:
    explicit TFormFiles(QWidget* parent = nullptr);
    ~TFormFiles() override;

    int Sprache = 1;
    QString CurDir;   // start folder of the file picker; emptied when the window closes
    QString FileName; // the file being processed or to be opened
    int TotalMatches = 0;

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

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* EditSearch;
    QLineEdit* EditReplace;
    QLabel* LabelTreffer;
    QLineEdit* EditTreffer;
    QCheckBox* CheckBoxCase;
    QCheckBox* CheckBoxWord;
    QCheckBox* CheckBoxSearch;
    QCheckBox* CheckBoxAll;
    QPushButton* BitBtn3; // start
    QProgressBar* ProgressBar1;
    QLabel* LabelRunState; // files done during a run; what a cancelled run did
    QPushButton* ButtonCancel;
    QLabel* LabelFolder;
    QLineEdit* EditFolder; // empty: only the loaded files
    QToolButton* ButtonFolder;
    QCheckBox* CheckBoxRecursive;
    QLabel* LabelMask;
    QLineEdit* EditMask;
    QLabel* LabelMatches;
    // A row per file that matched (name, count), under it a row per match (line, text).
    QTreeWidget* TreeMatches;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QListWidget* ListBoxSearch;
    QListWidget* ListBoxResult;
    QLabel* LabelFiles1;
    QLabel* LabelFiles2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* ButtonSearchOpen;
    QPushButton* ButtonResultOpen;
    QToolButton* BitBtn5;         // remove from the search list
    QToolButton* BtnBackToSearch; // result list back to the search list
    QPushButton* BitBtn1;         // load
    QPushButton* BitBtn4;         // new
    QPushButton* BitBtn2;         // close

    // The menu command of the main window: start folder and language, shown without blocking.
    void MultiReplace1Click(const QString& documentPath, int language);

    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BtnBackToSearchClick();
    void ButtonSearchOpenClick();
    void ButtonResultOpenClick();
    void BitBtn2Click();
    void ButtonFolderClick();
    void ButtonCancelClick();
    void TreeMatchesDoubleClick(QTreeWidgetItem* item);

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormShow();
    void FormClose();
    void FillLists();
    void openFrom(QListWidget* list, const QString& nothingSelected);
    void tell(const QString& german, const QString& english);
    FindFilesOptions options() const;
    struct RunState;
    void finishRun(std::shared_ptr<RunState> state); // by value: it outlives m_run
    void showProgress();
    void setRunning(bool running);
    void fillMatches(const FindFilesSession::Summary& s, bool replaced, int searchLength);

    FindFilesSession m_session;
    std::shared_ptr<RunState> m_run; // the run going on, else null
    std::thread m_worker;
    QTimer* m_progressTimer = nullptr;
    QString m_document; // the main window's file when the run began
};
