#pragma once
// Keeps a recovery copy of each of the main window's documents while it has unsaved changes
// (every 30 seconds, whenever the window loses the focus and when another tab is brought
// forward), removes it when the document is saved or closed or the window closes normally, and
// at start-up offers what an editor that died left behind.

#include "shell/core/CrashRecovery.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

class DocumentPane;
class MainWindow;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMilliseconds = 30000;

    explicit RecoveryKeeper(MainWindow& window, const QString& folder = defaultRecoveryFolder());

    RecoverySession& session() { return m_session; }
    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

    // A copy of the current document now when it has unsaved changes that are not copied yet;
    // its copy goes when it has none. The other documents cannot change while out of sight.
    void keepCopy();
    // The document's tab is closed: its copy goes.
    void forget(DocumentPane* pane);
    // The list of copies left behind, when there are any.
    void offerRestore();
    // The window closes normally: nothing is left behind.
    void finish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool restore(const RecoveryCopy& copy);
    void showDifference(const RecoveryCopy& copy);

    // What was copied of one document, in the session slot of its own.
    struct Kept {
        int slot = 0;
        bool changed = true;
        QString storedName;
        FileFormat storedFormat;
    };
    Kept& keptOf(DocumentPane* pane);
    void removeCopyOf(DocumentPane* pane);

    MainWindow& m_window;
    RecoverySession m_session;
    QTimer m_timer;
    bool m_failureShown = false;
    QHash<DocumentPane*, Kept> m_kept;
    int m_nextSlot = 0;
};
