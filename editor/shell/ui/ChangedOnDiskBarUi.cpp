/*
 * Shows that a document's file changed or vanished on disk, with a bar that asks for an answer and
 * a note for the status bar. Both start hidden and take their wording from retranslate(), which
 * rebuilds it without a new event from the disk. The bar only passes clicks on as signals and does
 * not hide itself after one. wireDiskWatchEntries() ties both to the window's language change.
 */
#include "shell/ui/ChangedOnDiskBarUi.h"

#include "Translations.h"
#include "shell/core/DiskWatch.h"
#include "shell/ui/MainWindow.h"
#include "shell/core/UiMessages.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

ChangedOnDiskBar::ChangedOnDiskBar(QWidget* parent)
    : QFrame(parent), m_text(new QLabel(this)), m_reload(new QPushButton(this)),
      m_keep(new QPushButton(this)) {
    setObjectName(QStringLiteral("ChangedOnDiskBar"));
    m_text->setObjectName(QStringLiteral("ChangedOnDiskText"));
    m_reload->setObjectName(QStringLiteral("ReloadFromDiskButton"));
    m_keep->setObjectName(QStringLiteral("KeepMineButton"));
    // A notice, not an error: the colours of a note that waits for an answer.
    setStyleSheet(
        QStringLiteral("#ChangedOnDiskBar { background: #fff3c4; border-bottom: 1px solid #d8c06a; }"));
    setAutoFillBackground(true);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);
    row->addWidget(m_text, 1);
    row->addWidget(m_reload);
    row->addWidget(m_keep);
    connect(m_reload, &QPushButton::clicked, this, &ChangedOnDiskBar::reloadClicked);
    connect(m_keep, &QPushButton::clicked, this, &ChangedOnDiskBar::keepClicked);
    // The change is still None here, so this captions the buttons and leaves the message empty.
    retranslate();
    hide();
}

void ChangedOnDiskBar::showChange(DiskChange change, const QString& fileName) {
    m_change = change;
    m_fileName = fileName;
    retranslate();
    show();
}

QString ChangedOnDiskBar::message() const {
    return m_text->text();
}

void ChangedOnDiskBar::retranslate() {
    m_reload->setText(translated(uiLanguage(), "ChangedOnDiskBar", QT_TRANSLATE_NOOP("ChangedOnDiskBar", "Reload")));
    m_keep->setText(translated(uiLanguage(), "ChangedOnDiskBar", QT_TRANSLATE_NOOP("ChangedOnDiskBar", "Keep mine")));
    // A deleted file leaves nothing to reload. Set on each call, since the next change may be of
    // another kind.
    m_reload->setVisible(m_change != DiskChange::Deleted);
    m_text->setText(m_change == DiskChange::None ? QString() : changedOnDiskText(m_change, m_fileName));
}

DeletedOnDiskNote::DeletedOnDiskNote(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("DiskNote"));
    setStyleSheet(QStringLiteral("QLabel { color: #a02000; padding: 0 6px; }"));
    retranslate();
    hide();
}

void DeletedOnDiskNote::retranslate() {
    setText(deletedOnDiskNote());
}

void wireDiskWatchEntries(MainWindow& w) {
    QMenu* extra = w.menu(QStringLiteral("Extra"));
    if (!extra) return;
    auto* a = new QAction(extra);
    a->setObjectName(QStringLiteral("ReloadSilently"));
    a->setCheckable(true);
    extra->addSeparator();
    extra->addAction(a);
    a->setChecked(reloadSilentlySetting(w.dataFolder()));
    QObject::connect(a, &QAction::triggered, a,
                     [&w](bool on) { setReloadSilentlySetting(w.dataFolder(), on); });
    a->setText(reloadSilentlyCaption());
    // This entry is no row of the command table, so its caption is renewed here. The earlier hook
    // is moved out before the new one takes its place and is called first, so hooks stack up
    // instead of replacing one another.
    auto earlier = std::move(w.onLanguageApplied);
    w.onLanguageApplied = [earlier = std::move(earlier), a, &w] {
        if (earlier) earlier();
        a->setText(reloadSilentlyCaption());
        // Searched when the language changes, so bars of tabs opened since the wiring are found
        // too.
        for (ChangedOnDiskBar* bar : w.findChildren<ChangedOnDiskBar*>())
            bar->retranslate();
        for (DeletedOnDiskNote* note : w.findChildren<DeletedOnDiskNote*>())
            note->retranslate();
    };
}
