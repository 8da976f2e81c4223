#include "commands/ui/SearchDialogs.h"

#include "shell/core/EditorBuffer.h"
#include "shell/core/UiMessages.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void bringUp(QDialog* d) {
    d->show();
    d->raise();
    d->activateWindow();
}

QString clipboardText() {
    const QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

// Marks every match of pattern in buf, or takes the marks away; the count, -1 when unmarked.
int markMatches(EditorBuffer* buf, const SearchPattern& pattern, bool on) {
    if (!buf) return -1;
    if (!on || pattern.text.isEmpty()) {
        if (!buf->matchMarks().isEmpty()) buf->setMatchMarks({});
        return -1;
    }
    QList<EditorBuffer::Range> ranges;
    for (const TextMatch& m : findAllMatches(buf->text(), pattern))
        ranges.append({m.start, m.length});
    buf->setMatchMarks(ranges);
    return int(ranges.size());
}

} // namespace

FindDialog::FindDialog(EditorBuffer* buffer, SearchState* state, QWidget* parent)
    : QDialog(parent), m_buffer(buffer), m_state(state) {
    setObjectName(QStringLiteral("FindDialog1"));
    setModal(false);
    m_language = uiLanguage();

    m_findLabel = new QLabel(this);
    m_findEdit = new QLineEdit(this);
    m_findEdit->setMinimumWidth(260);
    m_findLabel->setBuddy(m_findEdit);
    m_wholeWordCheck = new QCheckBox(this);
    m_matchCaseCheck = new QCheckBox(this);
    m_regexCheck = new QCheckBox(this);
    m_highlightAllCheck = new QCheckBox(this);
    m_findNextButton = new QPushButton(this);
    m_findNextButton->setDefault(true);
    m_cancelButton = new QPushButton(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_findLabel, 0, 0);
    grid->addWidget(m_findEdit, 0, 1);
    auto* options = new QVBoxLayout;
    options->addWidget(m_wholeWordCheck);
    options->addWidget(m_matchCaseCheck);
    options->addWidget(m_regexCheck);
    options->addWidget(m_highlightAllCheck);
    options->addStretch();
    grid->addLayout(options, 1, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_findNextButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 2, 1);
    grid->setColumnStretch(1, 1);

    setTabOrder(m_findEdit, m_wholeWordCheck);
    setTabOrder(m_wholeWordCheck, m_matchCaseCheck);
    setTabOrder(m_matchCaseCheck, m_regexCheck);
    setTabOrder(m_regexCheck, m_highlightAllCheck);
    setTabOrder(m_highlightAllCheck, m_findNextButton);
    setTabOrder(m_findNextButton, m_cancelButton);
    for (QCheckBox* box : {m_wholeWordCheck, m_matchCaseCheck, m_regexCheck, m_highlightAllCheck})
        connect(box, &QCheckBox::toggled, this, [this] { updateMatchMarks(); });

    // As in the standard dialog, there is nothing to find while the field is empty.
    connect(m_findEdit, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_findNextButton->setEnabled(!t.isEmpty()); });
    m_findNextButton->setEnabled(false);
    connect(m_findNextButton, &QPushButton::clicked, this, [this] { findNext(); });
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    showTexts();
}

void FindDialog::showTexts() {
    setWindowTitle(tx("Find"));
    m_findLabel->setText(tx("Fi&nd what:"));
    m_wholeWordCheck->setText(tx("Match &whole word only"));
    m_matchCaseCheck->setText(tx("Match &case"));
    m_regexCheck->setText(tx("&Regular expression"));
    m_highlightAllCheck->setText(tx("&Highlight all"));
    m_findNextButton->setText(tx("&Find Next"));
    m_cancelButton->setText(tx("Cancel"));
}

void FindDialog::showEvent(QShowEvent* event) {
    showTexts();
    QDialog::showEvent(event);
}

void FindDialog::hideEvent(QHideEvent* event) {
    // The marks belong to the open window; closed, the page looks as it did.
    emit matchesMarked(markMatches(m_buffer, pattern(), false));
    QDialog::hideEvent(event);
}

SearchPattern FindDialog::pattern() const {
    return {m_findEdit->text(), m_regexCheck->isChecked(), m_matchCaseCheck->isChecked(),
            m_wholeWordCheck->isChecked()};
}

void FindDialog::updateMatchMarks() {
    emit matchesMarked(markMatches(m_buffer, pattern(), m_highlightAllCheck->isChecked()));
}

void FindDialog::startFind() {
    m_language = uiLanguage();
    if (m_buffer) m_buffer->setSelStart(1);
    const QString clip = clipboardText();
    if (!clip.isEmpty()) m_findEdit->setText(clip);
    showTexts();
    bringUp(this);
    m_findEdit->setFocus();
    m_findEdit->selectAll();
    updateMatchMarks();
}

bool FindDialog::findNext() {
    if (!m_buffer || !m_state) return false;
    // The window keeps the focus: with the editor focused, a second Enter meant for Find Next
    // would type a line break over the match.
    const bool found = findPatternFromSelection(*m_buffer, *m_state, pattern());
    updateMatchMarks();
    return found;
}

ReplaceDialog::ReplaceDialog(EditorBuffer* buffer, QWidget* parent) : QDialog(parent), m_buffer(buffer) {
    setObjectName(QStringLiteral("ReplaceDialog1"));
    setModal(false);
    m_language = uiLanguage();

    m_findLabel = new QLabel(this);
    m_findEdit = new QLineEdit(this);
    m_findEdit->setMinimumWidth(260);
    m_findLabel->setBuddy(m_findEdit);
    m_replaceLabel = new QLabel(this);
    m_replaceEdit = new QLineEdit(this);
    m_replaceLabel->setBuddy(m_replaceEdit);
    m_matchCaseCheck = new QCheckBox(this);
    m_regexCheck = new QCheckBox(this);
    m_highlightAllCheck = new QCheckBox(this);
    m_findNextButton = new QPushButton(this);
    m_findNextButton->setDefault(true);
    m_replaceButton = new QPushButton(this);
    m_replaceAllButton = new QPushButton(this);
    m_cancelButton = new QPushButton(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_findLabel, 0, 0);
    grid->addWidget(m_findEdit, 0, 1);
    grid->addWidget(m_replaceLabel, 1, 0);
    grid->addWidget(m_replaceEdit, 1, 1);
    auto* options = new QVBoxLayout;
    options->addStretch();
    options->addWidget(m_matchCaseCheck);
    options->addWidget(m_regexCheck);
    options->addWidget(m_highlightAllCheck);
    grid->addLayout(options, 2, 0, 1, 2);
    grid->setRowStretch(2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_findNextButton);
    buttons->addWidget(m_replaceButton);
    buttons->addWidget(m_replaceAllButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 3, 1);
    grid->setColumnStretch(1, 1);

    setTabOrder(m_findEdit, m_replaceEdit);
    setTabOrder(m_replaceEdit, m_matchCaseCheck);
    setTabOrder(m_matchCaseCheck, m_regexCheck);
    setTabOrder(m_regexCheck, m_highlightAllCheck);
    setTabOrder(m_highlightAllCheck, m_findNextButton);
    for (QCheckBox* box : {m_matchCaseCheck, m_regexCheck, m_highlightAllCheck})
        connect(box, &QCheckBox::toggled, this, [this] { updateMatchMarks(); });
    setTabOrder(m_findNextButton, m_replaceButton);
    setTabOrder(m_replaceButton, m_replaceAllButton);
    setTabOrder(m_replaceAllButton, m_cancelButton);

    auto enable = [this] {
        const bool any = !m_findEdit->text().isEmpty();
        m_findNextButton->setEnabled(any);
        m_replaceButton->setEnabled(any);
        m_replaceAllButton->setEnabled(any);
    };
    connect(m_findEdit, &QLineEdit::textChanged, this, enable);
    enable();
    connect(m_findNextButton, &QPushButton::clicked, this, [this] { findNext(); });
    connect(m_replaceButton, &QPushButton::clicked, this, [this] { replaceSelection(); });
    connect(m_replaceAllButton, &QPushButton::clicked, this, [this] { replaceAll(); });
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    showTexts();
}

void ReplaceDialog::showTexts() {
    setWindowTitle(tx("Replace"));
    m_findLabel->setText(tx("Fi&nd what:"));
    m_replaceLabel->setText(tx("Re&place with:"));
    m_matchCaseCheck->setText(tx("Match &case"));
    m_findNextButton->setText(tx("&Find Next"));
    m_replaceButton->setText(tx("&Replace"));
    m_replaceAllButton->setText(tx("Replace &All"));
    m_cancelButton->setText(tx("Cancel"));
    // R and A are taken by the replace buttons here.
    m_regexCheck->setText(tx("Regular e&xpression"));
    m_highlightAllCheck->setText(tx("&Highlight all"));
}

void ReplaceDialog::showEvent(QShowEvent* event) {
    showTexts();
    QDialog::showEvent(event);
}

void ReplaceDialog::hideEvent(QHideEvent* event) {
    emit matchesMarked(markMatches(m_buffer, pattern(), false));
    QDialog::hideEvent(event);
}

SearchPattern ReplaceDialog::pattern() const {
    return {m_findEdit->text(), m_regexCheck->isChecked(), m_matchCaseCheck->isChecked(), false};
}

void ReplaceDialog::updateMatchMarks() {
    emit matchesMarked(markMatches(m_buffer, pattern(), m_highlightAllCheck->isChecked()));
}

void ReplaceDialog::startReplace() {
    m_language = uiLanguage();
    if (m_buffer) m_buffer->select(1, 0);
    m_findEdit->clear();
    const QString clip = clipboardText();
    if (!clip.isEmpty()) m_findEdit->setText(clip);
    m_replaceEdit->clear();
    showTexts();
    bringUp(this);
    m_findEdit->setFocus();
    m_findEdit->selectAll();
    if (m_buffer) m_buffer->setModified(true);
    updateMatchMarks();
}

bool ReplaceDialog::findNext() {
    if (!m_buffer) return false;
    const bool found = findPatternForReplace(*m_buffer, pattern());
    updateMatchMarks();
    return found;
}

void ReplaceDialog::replaceSelection() {
    if (!m_buffer) return;
    replaceSelectedPattern(*m_buffer, pattern(), m_replaceEdit->text());
    updateMatchMarks();
}

int ReplaceDialog::replaceAll() {
    if (!m_buffer) return 0;
    const SearchPattern p = pattern();
    int n = 0;
    if (p.regex) {
        // Replace All with an expression is one step of the editor's undo, whatever it changes.
        const EditTransaction step(*m_buffer);
        n = replaceAllPatternInDocument(*m_buffer, p, m_replaceEdit->text());
    } else {
        n = replaceAllInDocument(*m_buffer, p.text, m_replaceEdit->text(), p.matchCase);
    }
    updateMatchMarks();
    return n;
}
