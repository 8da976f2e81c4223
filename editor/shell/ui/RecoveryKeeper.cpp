#include "shell/ui/RecoveryKeeper.h"

#include "shell/core/DocumentOps.h"
#include "shell/core/MemoryBuffer.h"
#include "shell/core/UiMessages.h"
#include "shell/ui/DocumentPaneUi.h"
#include "shell/ui/RecoveryDialog.h"
#include "shell/ui/ScintillaBufferUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/WindowPrompts.h"

#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTabWidget>

namespace {

// Only a document that came from a file or went to one has a name worth remembering.
QString documentFile(const MainWindow& w) {
    return QFileInfo(w.documentPath).isAbsolute() ? w.documentPath : QString();
}

} // namespace

RecoveryKeeper::RecoveryKeeper(MainWindow& window, const QString& folder)
    : QObject(&window), m_window(window), m_session(folder) {
    m_timer.setInterval(IntervalMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::keepCopy);
    m_timer.start();
    connect(window.editorWidget(), &QsciScintilla::textChanged, this,
            [this] { keptOf(m_window.documentPane(m_window.currentDocument())).changed = true; });
    // Also when another document is brought forward: one without changes has no copy to keep.
    connect(&window.buffer(), &ScintillaBuffer::modificationChanged, this, [this](bool modified) {
        if (!modified) removeCopyOf(m_window.documentPane(m_window.currentDocument()));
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

RecoveryKeeper::Kept& RecoveryKeeper::keptOf(DocumentPane* pane) {
    auto it = m_kept.find(pane);
    if (it == m_kept.end()) {
        it = m_kept.insert(pane, Kept{});
        it->slot = m_nextSlot++;
    }
    return *it;
}

void RecoveryKeeper::removeCopyOf(DocumentPane* pane) {
    const auto it = m_kept.constFind(pane);
    if (it != m_kept.cend() && m_session.hasCopy(it->slot)) m_session.removeCopy(it->slot);
}

void RecoveryKeeper::forget(DocumentPane* pane) {
    removeCopyOf(pane);
    m_kept.remove(pane);
}

void RecoveryKeeper::keepCopy() {
    DocumentPane* pane = m_window.documentPane(m_window.currentDocument());
    if (!pane) return;
    ScintillaBuffer& buf = m_window.buffer();
    if (!buf.isModified() || m_window.documentIsBlank()) {
        removeCopyOf(pane);
        return;
    }
    Kept& kept = keptOf(pane);
    const QString name = documentFile(m_window);
    if (m_session.hasCopy(kept.slot) && !kept.changed && name == kept.storedName &&
        buf.fileFormat() == kept.storedFormat)
        return;
    QString error;
    if (!m_session.store(buf.text(), name, buf.fileFormat(), &error, kept.slot)) {
        // Said once: every 30 seconds would keep the user from working.
        if (!std::exchange(m_failureShown, true))
            prompts().message(
                MsgKind::Error, QStringLiteral("Tagwright"),
                translated(
                    uiLanguage(), "RecoveryKeeper",
                    QT_TRANSLATE_NOOP("RecoveryKeeper", "Unsaved changes cannot be copied for recovery: %1"))
                    .arg(error));
        return;
    }
    kept.changed = false;
    kept.storedName = name;
    kept.storedFormat = buf.fileFormat();
}

void RecoveryKeeper::finish() {
    m_timer.stop();
    m_session.finish();
}

void RecoveryKeeper::offerRestore() {
    QString error;
    if (!m_session.start(&error)) return; // said by the first copy that cannot be written
    // One copy per document that had changes: the list comes again while copies are left and
    // the user restores one.
    for (;;) {
        const QList<RecoveryCopy> copies = m_session.orphans();
        if (copies.isEmpty()) return;
        RecoveryDialog dlg(&m_window);
        dlg.setLanguage(uiLanguage());
        dlg.setCopies(copies);
        dlg.discardCopy = [this](const RecoveryCopy& c) { return m_session.discard(c); };
        dlg.showDifference = [this](const RecoveryCopy& c) { showDifference(c); };
        const int chosen = windowPrompts().execDialog(dlg) == QDialog::Accepted ? dlg.copyToRestore() : -1;
        if (chosen < 0 || chosen >= dlg.copies().size()) return;
        if (!restore(dlg.copies().at(chosen))) return;
    }
}

bool RecoveryKeeper::restore(const RecoveryCopy& copy) {
    QString text, error;
    if (!readRecoveryText(copy, text, &error)) {
        prompts().message(MsgKind::Error, QStringLiteral("Tagwright"), uiMessage(22) + copy.textPath);
        return false;
    }
    ScintillaBuffer& buf = m_window.buffer();
    // In a tab of its own, from its file when it still exists: the name, the highlighter and
    // the backup copy are those of an open, and one Undo goes back to the file's text.
    if (copy.fileName.isEmpty() || !QFileInfo(copy.fileName).isFile() ||
        !m_window.openFile(copy.fileName)) {
        m_window.newDocument(false);
        buf.clearAllBookmarks();
        buf.setHighlighter(copy.fileName.isEmpty() ? Highlighter::Html : highlighterForPath(copy.fileName));
        m_window.setDocumentPath(copy.fileName.isEmpty() ? uiMessage(0) : copy.fileName);
    } else {
        // The file was open already, with changes of this run: they are not dropped unasked.
        m_window.saveCancelled = false;
        m_window.confirmSaveChanges();
        if (m_window.saveCancelled) return false;
    }
    buf.setText(text);
    buf.setFileFormat(copy.format);
    buf.setModified(true);
    buf.setSelStart(0);
    m_session.discard(copy);
    keptOf(m_window.documentPane(m_window.currentDocument())).changed = true;
    keepCopy();
    return true;
}

void RecoveryKeeper::showDifference(const RecoveryCopy& copy) {
    QString text, error;
    if (!readRecoveryText(copy, text, &error)) return;
    MemoryBuffer file;
    if (!copy.fileName.isEmpty() && QFileInfo(copy.fileName).isFile()) file.loadLines(copy.fileName);
    const QString title = copy.fileName.isEmpty() ? uiMessage(0) : QFileInfo(copy.fileName).fileName();
    RecoveryDifferenceDialog dlg(uiLanguage(), title, lineDifference(file.text(), text), &m_window);
    windowPrompts().execDialog(dlg);
}
