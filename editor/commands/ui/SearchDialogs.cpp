/*
 * Builds the non-modal find and replace dialogs and turns their fields into searches of one
 * EditorBuffer. The shared constructor lays out both variants, and pattern() gathers the current
 * fields into the SearchPattern that the search, replace and marking calls take. Searching,
 * replacing and toggling an option end in updateMatchMarks(), which scans the buffer's present
 * text again and reports the count through matchesMarked. Typing in the search field does not
 * refresh the marks by itself. Hiding a dialog takes the marks away.
 */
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

// A missing clipboard and one without text both give an empty string, so callers need a single
// isEmpty() test.
QString clipboardText() {
    const QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

// Marks every match of pattern in buf, or takes the marks away; the count, -1 when unmarked.
int markMatches(EditorBuffer* buf, const SearchPattern& pattern, bool on) {
    if (!buf) return -1;
    // An empty search text clears the marks even with highlighting on. The result is then -1,
    // while 0 means that a search ran and matched nothing.
    if (!on || pattern.text.isEmpty()) {
        if (!buf->matchMarks().isEmpty()) buf->setMatchMarks({});
        return -1;
    }
    QList<EditorBuffer::Range> ranges;
    for (const TextMatch& m : findAllMatches(buf->text(), pattern))
        ranges.append({m.start, m.length});
    // Also done with an empty list, so marks from an earlier pattern do not outlive a search
    // without matches.
    buf->setMatchMarks(ranges);
    return int(ranges.size());
}

} // namespace

// Widgets that one variant lacks stay null: the replace field, its label and its buttons for
// Rows::Find, the whole-word box for Rows::Replace. Shared code must test them before use. The
// widgets have no texts until the derived constructor calls showTexts().
SearchDialog::SearchDialog(Rows rows, EditorBuffer* buffer, QWidget* parent)
    : QDialog(parent), m_buffer(buffer) {
    const bool replacing = rows == Rows::Replace;
    setObjectName(replacing ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    setModal(false);
    m_language = uiLanguage();

    m_findLabel = new QLabel(this);
    m_findEdit = new QLineEdit(this);
    m_findEdit->setMinimumWidth(260);
    m_findLabel->setBuddy(m_findEdit);
    if (replacing) {
        m_replaceLabel = new QLabel(this);
        m_replaceEdit = new QLineEdit(this);
        m_replaceLabel->setBuddy(m_replaceEdit);
    } else {
        m_wholeWordCheck = new QCheckBox(this);
    }
    m_matchCaseCheck = new QCheckBox(this);
    m_regexCheck = new QCheckBox(this);
    m_highlightAllCheck = new QCheckBox(this);
    m_findNextButton = new QPushButton(this);
    m_findNextButton->setDefault(true);
    if (replacing) {
        m_replaceButton = new QPushButton(this);
        m_replaceAllButton = new QPushButton(this);
    }
    m_cancelButton = new QPushButton(this);

    // These lists drive the tab order, and beyond that the options' layout and toggle signal and
    // the buttons' layout and enabling. An option or action added to its list gets all of these; a
    // field must also be placed in the grid by hand.
    QList<QWidget*> fields{m_findEdit};
    QList<QCheckBox*> options;
    QList<QPushButton*> actions{m_findNextButton};
    if (replacing) {
        fields << m_replaceEdit;
        actions << m_replaceButton << m_replaceAllButton;
    } else {
        options << m_wholeWordCheck;
    }
    options << m_matchCaseCheck << m_regexCheck << m_highlightAllCheck;

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_findLabel, 0, 0);
    grid->addWidget(m_findEdit, 0, 1);
    if (replacing) {
        grid->addWidget(m_replaceLabel, 1, 0);
        grid->addWidget(m_replaceEdit, 1, 1);
    }
    // The options go in the row below the last field: row 1 with one field, row 2 with two. The
    // button column therefore spans 2 or 3 rows.
    const int optionsRow = int(fields.size());
    auto* optionColumn = new QVBoxLayout;
    // Under two fields the options keep to the foot of the dialog; under one, to the field.
    if (replacing) optionColumn->addStretch();
    for (QCheckBox* box : options)
        optionColumn->addWidget(box);
    if (!replacing) optionColumn->addStretch();
    grid->addLayout(optionColumn, optionsRow, 0, 1, 2);
    if (replacing) grid->setRowStretch(optionsRow, 1);
    auto* buttonColumn = new QVBoxLayout;
    for (QPushButton* b : actions)
        buttonColumn->addWidget(b);
    buttonColumn->addWidget(m_cancelButton);
    buttonColumn->addStretch();
    grid->addLayout(buttonColumn, 0, 2, optionsRow + 1, 1);
    grid->setColumnStretch(1, 1);

    // Focus runs through the fields, the options, the actions and then Cancel. Neighbours are
    // linked from front to back, so the 7 widgets of the find dialog take 6 setTabOrder calls.
    QList<QWidget*> tabChain = fields;
    for (QCheckBox* box : options)
        tabChain << box;
    for (QPushButton* b : actions)
        tabChain << b;
    tabChain << m_cancelButton;
    for (qsizetype i = 1; i < tabChain.size(); ++i)
        setTabOrder(tabChain.at(i - 1), tabChain.at(i));
    for (QCheckBox* box : options)
        connect(box, &QCheckBox::toggled, this, [this] { updateMatchMarks(); });

    // As in the standard dialog, there is nothing to find while the field is empty.
    auto enable = [this, actions] {
        // The button list is captured by value, because the constructor's local is gone when
        // textChanged fires. Cancel is not in it and stays enabled.
        const bool any = !m_findEdit->text().isEmpty();
        for (QPushButton* b : actions)
            b->setEnabled(any);
    };
    connect(m_findEdit, &QLineEdit::textChanged, this, enable);
    // textChanged reports changes only, so the initially empty field needs this direct call.
    enable();
    connect(m_findNextButton, &QPushButton::clicked, this, [this] { findNext(); });
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Sets only the texts that both dialogs word alike. The caption of the regex box is left to the
// derived classes, as its mnemonic differs between them.
void SearchDialog::showTexts() {
    m_findLabel->setText(tx("Fi&nd what:"));
    m_matchCaseCheck->setText(tx("Match &case"));
    m_highlightAllCheck->setText(tx("&Highlight all"));
    m_findNextButton->setText(tx("&Find Next"));
    m_cancelButton->setText(tx("Cancel"));
}

// showTexts() is called here although showEvent() does it too: show() on a dialog that is already
// visible sends no show event, and a changed language would not appear.
void SearchDialog::present() {
    showTexts();
    show();
    raise();
    activateWindow();
    m_findEdit->setFocus();
    m_findEdit->selectAll();
}

void SearchDialog::showEvent(QShowEvent* event) {
    showTexts();
    QDialog::showEvent(event);
}

// With marking off, markMatches() returns -1 on each path, so listeners are told that nothing is
// marked. The "highlight all" box keeps its state for the next start.
void SearchDialog::hideEvent(QHideEvent* event) {
    // The marks belong to the open window; closed, the page looks as it did.
    emit matchesMarked(markMatches(m_buffer, pattern(), false));
    QDialog::hideEvent(event);
}

// The values are positional: text, regex, match case, whole word. The replace dialog has no
// whole-word box and passes false.
SearchPattern SearchDialog::pattern() const {
    return {m_findEdit->text(), m_regexCheck->isChecked(), m_matchCaseCheck->isChecked(),
            m_wholeWordCheck && m_wholeWordCheck->isChecked()};
}

void SearchDialog::updateMatchMarks() {
    emit matchesMarked(markMatches(m_buffer, pattern(), m_highlightAllCheck->isChecked()));
}

FindDialog::FindDialog(EditorBuffer* buffer, SearchState* state, QWidget* parent)
    : SearchDialog(Rows::Find, buffer, parent), m_state(state) {
    // Called here and not in the base constructor, where a virtual call would not reach this
    // override.
    showTexts();
}

// tx() is this class's own, so these texts are looked up under FindDialog, while those set by the
// base call are looked up under SearchDialog.
void FindDialog::showTexts() {
    SearchDialog::showTexts();
    setWindowTitle(tx("Find"));
    m_wholeWordCheck->setText(tx("Match &whole word only"));
    m_regexCheck->setText(tx("&Regular expression"));
}

// The language is set before present(), which writes the texts. An empty clipboard leaves the
// previous search text in place. Marking comes last, once the pattern is final.
void FindDialog::startFind() {
    m_language = uiLanguage();
    if (m_buffer) m_buffer->setSelStart(1);
    const QString clip = clipboardText();
    if (!clip.isEmpty()) m_findEdit->setText(clip);
    present();
    updateMatchMarks();
}

bool FindDialog::findNext() {
    if (!m_buffer || !m_state) return false;
    // The window keeps the focus: with the editor focused, a second Enter meant for Find Next
    // would type a line break over the match.
    const bool found = findPatternFromSelection(*m_buffer, *m_state, pattern());
    // Refreshed even when nothing was found, since the search text may have changed since the last
    // marking.
    updateMatchMarks();
    return found;
}

ReplaceDialog::ReplaceDialog(EditorBuffer* buffer, QWidget* parent)
    : SearchDialog(Rows::Replace, buffer, parent) {
    connect(m_replaceButton, &QPushButton::clicked, this, [this] { replaceSelection(); });
    connect(m_replaceAllButton, &QPushButton::clicked, this, [this] { replaceAll(); });
    showTexts();
}

void ReplaceDialog::showTexts() {
    SearchDialog::showTexts();
    setWindowTitle(tx("Replace"));
    m_replaceLabel->setText(tx("Re&place with:"));
    m_replaceButton->setText(tx("&Replace"));
    m_replaceAllButton->setText(tx("Replace &All"));
    // R and A are taken by the replace buttons here.
    m_regexCheck->setText(tx("Regular e&xpression"));
}

// Unlike startFind(), this empties the search field first, so with an empty clipboard the old text
// is gone and the action buttons are disabled.
void ReplaceDialog::startReplace() {
    m_language = uiLanguage();
    if (m_buffer) m_buffer->select(1, 0);
    m_findEdit->clear();
    const QString clip = clipboardText();
    if (!clip.isEmpty()) m_findEdit->setText(clip);
    m_replaceEdit->clear();
    present();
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
    // A replacement can shift the text behind it, so the marked ranges have to be computed anew.
    updateMatchMarks();
}

int ReplaceDialog::replaceAll() {
    if (!m_buffer) return 0;
    int n = 0;
    {
        // Replace All is one step of the editor's undo, whatever it changes and however.
        const EditTransaction step(*m_buffer);
        n = replaceAllPatternInDocument(*m_buffer, pattern(), m_replaceEdit->text());
    }
    // The transaction's scope has closed by now, so marking is not part of the undo step.
    updateMatchMarks();
    return n;
}
