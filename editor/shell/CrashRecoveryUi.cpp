/*
 * Keeps an emergency copy of unsaved text and brings back copies left by earlier sessions. The
 * timer, loss of focus and a restore all lead to keepCopy, which stores, skips or removes the copy
 * depending on the buffer's state. What was last stored is remembered in m_changed, m_storedName
 * and m_storedFormat, so an unchanged document is not written again. offerRestore starts the
 * session before it asks for orphans and hands the chosen one to restore.
 */
#include "shell/CrashRecoveryUi.h"

#include "shell/DocumentOps.h"
#include "shell/MemoryBuffer.h"
#include "shell/Prompts.h"
#include "shell/ScintillaBufferUi.h"
#include "shell/TFormRecovery.h"
#include "shell/TMainForm.h"
#include "shell/UiMessages.h"

#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// Only a document that came from a file or went to one has a name worth remembering.
QString documentFile(const TMainForm& w) {
    return QFileInfo(w.FFileName).isAbsolute() ? w.FFileName : QString();
}

} // namespace

RecoveryKeeper::RecoveryKeeper(TMainForm& window, const QString& folder)
    : QObject(&window), m_window(window), m_session(folder) {
    m_timer.setInterval(IntervalMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::keepCopy);
    m_timer.start();
    connect(window.SynMemo1, &QsciScintilla::textChanged, this, [this] { m_changed = true; });
    connect(&window.buffer(), &ScintillaBuffer::modificationChanged, this, [this](bool modified) {
        if (!modified && m_session.hasCopy()) m_session.removeCopy();
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) keepCopy();
    });
    window.installEventFilter(this);
}

bool RecoveryKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::WindowDeactivate) keepCopy();
    return QObject::eventFilter(watched, event);
}

void RecoveryKeeper::keepCopy() {
    ScintillaBuffer& buf = m_window.buffer();
    if (!buf.isModified() || m_window.DocumentIsBlank()) {
        if (m_session.hasCopy()) m_session.removeCopy();
        return;
    }
    const QString name = documentFile(m_window);
    // A new name or file format calls for a fresh copy even when the text is the same, because
    // both are stored with it.
    if (m_session.hasCopy() && !m_changed && name == m_storedName && buf.fileFormat() == m_storedFormat)
        return;
    QString error;
    if (!m_session.store(buf.text(), name, buf.fileFormat(), &error)) {
        // Said once: every 30 seconds would keep the user from working.
        if (!std::exchange(m_failureShown, true))
            prompts().message(MsgKind::Error, QStringLiteral("Tagwright"),
                              (uiGerman()
                                   ? QStringLiteral("Ungesicherte Änderungen können nicht für den "
                                                    "Notfall kopiert werden: ")
                                   : QStringLiteral("Unsaved changes cannot be copied for recovery: ")) +
                                  error);
        return;
    }
    // Reached only after a successful store. A failed one leaves the flag as it was, so the next
    // trigger tries again.
    m_changed = false;
    m_storedName = name;
    m_storedFormat = buf.fileFormat();
}

void RecoveryKeeper::finish() {
    m_timer.stop();
    m_session.finish();
}

void RecoveryKeeper::offerRestore() {
    QString error;
    if (!m_session.start(&error)) return; // said by the first copy that cannot be written
    const QList<RecoveryCopy> copies = m_session.orphans();
    if (copies.isEmpty()) return;
    TFormRecovery dlg(&m_window);
    dlg.Language = uiLanguage();
    dlg.Copies = copies;
    dlg.discardCopy = [this](const RecoveryCopy& c) { return m_session.discard(c); };
    dlg.showDifference = [this](const RecoveryCopy& c) { showDifference(c); };
    // The index is checked against the dialog's own list, the one it is used on: with two copies,
    // 0 and 1 pass, while -1 and 2 restore nothing.
    if (prompts().execDialog(dlg) == QDialog::Accepted && dlg.Restore >= 0 && dlg.Restore < dlg.Copies.size())
        restore(dlg.Copies.at(dlg.Restore));
}

bool RecoveryKeeper::restore(const RecoveryCopy& copy) {
    QString text, error;
    if (!readRecoveryText(copy, text, &error)) {
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), uiMessage(22) + copy.textPath);
        return false;
    }
    // Cleared first, since a true left from an earlier prompt would end the restore below.
    m_window.SaveCancelled = false;
    m_window.ConfirmSaveChanges();
    if (m_window.SaveCancelled) return false;
    ScintillaBuffer& buf = m_window.buffer();
    // From its file when it still exists: the name, the highlighter and the backup copy are
    // those of an open, and one Undo goes back to the file's text.
    if (copy.fileName.isEmpty() || !QFileInfo(copy.fileName).isFile() ||
        !m_window.PerformFileOpen(copy.fileName)) {
        buf.clearAllBookmarks();
        buf.setHighlighter(copy.fileName.isEmpty() ? Highlighter::Html : highlighterForPath(copy.fileName));
        m_window.SetDocumentFileName(copy.fileName.isEmpty() ? uiMessage(0) : copy.fileName);
    }
    // Has to follow the open, which would otherwise replace the recovered text with the file's.
    buf.setText(text);
    buf.setFileFormat(copy.format);
    // Must come before keepCopy, which removes the copy of an unmodified buffer instead of storing
    // one.
    buf.setModified(true);
    buf.setSelStart(0);
    m_session.discard(copy);
    // Keeps keepCopy from taking the restored text for one already stored; the orphan has just
    // been discarded, so this session needs a copy of its own.
    m_changed = true;
    keepCopy();
    return true;
}

void RecoveryKeeper::showDifference(const RecoveryCopy& copy) {
    QString text, error;
    if (!readRecoveryText(copy, text, &error)) return;
    MemoryBuffer file;
    if (!copy.fileName.isEmpty() && QFileInfo(copy.fileName).isFile()) file.loadLines(copy.fileName);
    const QString title = copy.fileName.isEmpty() ? uiMessage(0) : QFileInfo(copy.fileName).fileName();
    TFormRecoveryDifference dlg(uiLanguage(), title, lineDifference(file.text(), text), &m_window);
    prompts().execDialog(dlg);
}
