#pragma once
// Keeps a recovery copy of the main window's document while it has unsaved changes (every
// 30 seconds and whenever the window loses the focus), removes it when the document is saved
// or the window closes normally, and at start-up offers what an editor that died left behind.

#include "shell/CrashRecovery.h"

#include <QObject>
#include <QTimer>

class TMainForm;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMilliseconds = 30000;

    explicit RecoveryKeeper(TMainForm& window, const QString& folder = defaultRecoveryFolder());

    RecoverySession& session() { return m_session; }
    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

    // A copy now when the document has unsaved changes that are not copied yet; the copy goes
    // when the document has none.
    void keepCopy();
    // The list of copies left behind, when there are any.
    void offerRestore();
    // The window closes normally: nothing is left behind.
    void finish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool restore(const RecoveryCopy& copy);
    void showDifference(const RecoveryCopy& copy);

    TMainForm& m_window;
    RecoverySession m_session;
    QTimer m_timer;
    bool m_changed = false;
    bool m_failureShown = false;
    QString m_storedName;
    FileFormat m_storedFormat;
};
