/*
 * Runs a find dialog and a replace dialog over one EditorBuffer, with captions in German or
 * English. Each dialog reads its fields into a SearchPattern, passes it to the search or replace
 * functions and then renews the match marks, reporting their count through matchesMarked. The
 * opening handlers Find1Click() and Replace1Click() set the language, the caret and the search
 * text before the window comes up. The marks last as long as the window is visible. Both classes
 * share the helpers for the clipboard, the marks and the "highlight all" caption.
 */
#include "commands/ui/TFindDialog.h"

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

// show() does nothing for a dialog that is already visible, perhaps behind another window, so it
// is also raised and activated.
void bringUp(QDialog* d) {
    d->show();
    d->raise();
    d->activateWindow();
}

// Returns an empty string when there is no clipboard or no text on it. Callers take that as
// nothing to paste.
QString clipboardText() {
    const QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

// Marks every match of pattern in buf, or takes the marks away; the count, -1 when unmarked.
int markMatches(EditorBuffer* buf, const SearchPattern& pattern, bool on) {
    if (!buf) return -1;
    // An empty pattern counts as switched off: the marks go and the result is -1. A result of 0 is
    // kept for a real search without matches.
    if (!on || pattern.text.isEmpty()) {
        // A buffer without marks is left alone, so repeated calls with highlighting off do not set
        // its marks again.
        if (!buf->matchMarks().isEmpty()) buf->setMatchMarks({});
        return -1;
    }
    QList<EditorBuffer::Range> ranges;
    for (const TextMatch& m : findAllMatches(buf->text(), pattern))
        ranges.append({m.start, m.length});
    // Three matches set three ranges and return 3. With no match the empty list removes what an
    // earlier pattern had marked.
    buf->setMatchMarks(ranges);
    return int(ranges.size());
}

// One caption for both dialogs: the mnemonic H is free in each of them, in German and in English.
QString highlightCaption(bool de) {
    return de ? QStringLiteral("Alle &hervorheben") : QStringLiteral("&Highlight all");
}

} // namespace

// The buffer and the search state are only pointed to, and the dialog does not delete them. The
// widgets are created bare, and setCaptions() at the end gives them their texts.
TFindDialog::TFindDialog(EditorBuffer* buffer, SearchState* state, QWidget* parent)
    : QDialog(parent), m_buffer(buffer), m_state(state) {
    setObjectName(QStringLiteral("FindDialog1"));
    setModal(false);
    Language = uiLanguage();

    LabelFind = new QLabel(this);
    EditFind = new QLineEdit(this);
    EditFind->setMinimumWidth(260);
    LabelFind->setBuddy(EditFind);
    CheckBoxWholeWord = new QCheckBox(this);
    CheckBoxMatchCase = new QCheckBox(this);
    CheckBoxRegex = new QCheckBox(this);
    CheckBoxHighlightAll = new QCheckBox(this);
    ButtonFindNext = new QPushButton(this);
    ButtonFindNext->setDefault(true);
    ButtonCancel = new QPushButton(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(LabelFind, 0, 0);
    grid->addWidget(EditFind, 0, 1);
    auto* options = new QVBoxLayout;
    options->addWidget(CheckBoxWholeWord);
    options->addWidget(CheckBoxMatchCase);
    options->addWidget(CheckBoxRegex);
    options->addWidget(CheckBoxHighlightAll);
    options->addStretch();
    // The options take row 1 under the label and the field. The buttons stand in column 2 across
    // rows 0 and 1, and column 1 takes the spare width, so the search field grows with the window.
    grid->addLayout(options, 1, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ButtonFindNext);
    buttons->addWidget(ButtonCancel);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 2, 1);
    grid->setColumnStretch(1, 1);

    // Each call puts its second widget right behind its first, so the chain must be built from
    // front to back. A new control has to be linked in at its place.
    setTabOrder(EditFind, CheckBoxWholeWord);
    setTabOrder(CheckBoxWholeWord, CheckBoxMatchCase);
    setTabOrder(CheckBoxMatchCase, CheckBoxRegex);
    setTabOrder(CheckBoxRegex, CheckBoxHighlightAll);
    setTabOrder(CheckBoxHighlightAll, ButtonFindNext);
    setTabOrder(ButtonFindNext, ButtonCancel);
    // Each option except highlighting changes what counts as a match, so a toggle scans again.
    // Typing does not: the marks follow a new text at the next search or toggle.
    for (QCheckBox* box : {CheckBoxWholeWord, CheckBoxMatchCase, CheckBoxRegex, CheckBoxHighlightAll})
        connect(box, &QCheckBox::toggled, this, [this] { updateMatchMarks(); });

    // As in the standard dialog, there is nothing to find while the field is empty.
    connect(EditFind, &QLineEdit::textChanged, this,
            [this](const QString& t) { ButtonFindNext->setEnabled(!t.isEmpty()); });
    // The field starts out empty without having sent textChanged, so the first state is set by
    // hand.
    ButtonFindNext->setEnabled(false);
    connect(ButtonFindNext, &QPushButton::clicked, this, [this] { FindDialog1Find(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    setCaptions();
}

// Language 0 selects German, and other values give English. The letter after each & is the
// control's shortcut and should stay unique within the dialog for each language: in English N, W,
// C, R, H and F are taken.
void TFindDialog::setCaptions() {
    const bool de = Language == 0;
    setWindowTitle(de ? QStringLiteral("Suchen") : QStringLiteral("Find"));
    LabelFind->setText(de ? QStringLiteral("Suchen &nach:") : QStringLiteral("Fi&nd what:"));
    CheckBoxWholeWord->setText(de ? QStringLiteral("Nur &ganzes Wort suchen")
                                  : QStringLiteral("Match &whole word only"));
    CheckBoxMatchCase->setText(de ? QStringLiteral("Groß-/&Kleinschreibung beachten")
                                  : QStringLiteral("Match &case"));
    CheckBoxRegex->setText(de ? QStringLiteral("Regulärer &Ausdruck")
                              : QStringLiteral("&Regular expression"));
    CheckBoxHighlightAll->setText(highlightCaption(de));
    ButtonFindNext->setText(de ? QStringLiteral("&Weitersuchen") : QStringLiteral("&Find Next"));
    ButtonCancel->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
}

// Captions are written again on each show, so a Language changed while the dialog was hidden takes
// effect.
void TFindDialog::showEvent(QShowEvent* event) {
    setCaptions();
    QDialog::showEvent(event);
}

// markMatches() returns -1 whenever marking is off, so listeners always get -1 here. The checkbox
// stays as it is, and Find1Click() marks again if it is on.
void TFindDialog::hideEvent(QHideEvent* event) {
    // The marks belong to the open window; closed, the page looks as it did.
    emit matchesMarked(markMatches(m_buffer, pattern(), false));
    QDialog::hideEvent(event);
}

// The order of the values matters: text, regex, match case, whole word. The fields are read afresh
// on each call, so a search uses what the dialog shows at that moment.
SearchPattern TFindDialog::pattern() const {
    return {EditFind->text(), CheckBoxRegex->isChecked(), CheckBoxMatchCase->isChecked(),
            CheckBoxWholeWord->isChecked()};
}

// Scans the whole text on each call. The marks are positions in the text as it was then, so this
// has to run again after a replacement.
void TFindDialog::updateMatchMarks() {
    emit matchesMarked(markMatches(m_buffer, pattern(), CheckBoxHighlightAll->isChecked()));
}

// The caret is set to offset 1 before the dialog searches from the selection. Text from the
// clipboard replaces the search text, but an empty clipboard keeps the previous one. It is
// selected at the end, so typing overwrites it.
void TFindDialog::Find1Click() {
    Language = uiLanguage();
    if (m_buffer) m_buffer->setSelStart(1);
    const QString clip = clipboardText();
    if (!clip.isEmpty()) EditFind->setText(clip);
    setCaptions();
    bringUp(this);
    EditFind->setFocus();
    EditFind->selectAll();
    updateMatchMarks();
}

bool TFindDialog::FindDialog1Find() {
    // Without a buffer or a search state the result is false, the same as for no match, and the
    // marks are left alone.
    if (!m_buffer || !m_state) return false;
    // The window keeps the focus: with the editor focused, a second Enter meant for Find Next
    // would type a line break over the match.
    const bool found = FindPatternFromSelection(*m_buffer, *m_state, pattern());
    updateMatchMarks();
    return found;
}

// Unlike the find dialog this one takes no search state and has no whole-word option. The buffer
// is pointed to, not owned.
TReplaceDialog::TReplaceDialog(EditorBuffer* buffer, QWidget* parent) : QDialog(parent), m_buffer(buffer) {
    setObjectName(QStringLiteral("ReplaceDialog1"));
    setModal(false);
    Language = uiLanguage();

    LabelFind = new QLabel(this);
    EditFind = new QLineEdit(this);
    EditFind->setMinimumWidth(260);
    LabelFind->setBuddy(EditFind);
    LabelReplace = new QLabel(this);
    EditReplace = new QLineEdit(this);
    LabelReplace->setBuddy(EditReplace);
    CheckBoxMatchCase = new QCheckBox(this);
    CheckBoxRegex = new QCheckBox(this);
    CheckBoxHighlightAll = new QCheckBox(this);
    ButtonFindNext = new QPushButton(this);
    ButtonFindNext->setDefault(true);
    ButtonReplace = new QPushButton(this);
    ButtonReplaceAll = new QPushButton(this);
    ButtonCancel = new QPushButton(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(LabelFind, 0, 0);
    grid->addWidget(EditFind, 0, 1);
    grid->addWidget(LabelReplace, 1, 0);
    grid->addWidget(EditReplace, 1, 1);
    auto* options = new QVBoxLayout;
    // The stretch above the boxes, together with the row stretch below, pushes the options to the
    // foot of the dialog when it grows.
    options->addStretch();
    options->addWidget(CheckBoxMatchCase);
    options->addWidget(CheckBoxRegex);
    options->addWidget(CheckBoxHighlightAll);
    grid->addLayout(options, 2, 0, 1, 2);
    grid->setRowStretch(2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ButtonFindNext);
    buttons->addWidget(ButtonReplace);
    buttons->addWidget(ButtonReplaceAll);
    buttons->addWidget(ButtonCancel);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 3, 1);
    grid->setColumnStretch(1, 1);

    setTabOrder(EditFind, EditReplace);
    setTabOrder(EditReplace, CheckBoxMatchCase);
    setTabOrder(CheckBoxMatchCase, CheckBoxRegex);
    setTabOrder(CheckBoxRegex, CheckBoxHighlightAll);
    setTabOrder(CheckBoxHighlightAll, ButtonFindNext);
    for (QCheckBox* box : {CheckBoxMatchCase, CheckBoxRegex, CheckBoxHighlightAll})
        connect(box, &QCheckBox::toggled, this, [this] { updateMatchMarks(); });
    // Continues the tab chain from ButtonFindNext, where the calls above ended.
    setTabOrder(ButtonFindNext, ButtonReplace);
    setTabOrder(ButtonReplace, ButtonReplaceAll);
    setTabOrder(ButtonReplaceAll, ButtonCancel);

    // Reads the field itself and not the signal's argument, so the same lambda can also be called
    // directly for the initial state. A single blank counts as text and enables the three buttons;
    // Cancel is never disabled.
    auto enable = [this] {
        const bool any = !EditFind->text().isEmpty();
        ButtonFindNext->setEnabled(any);
        ButtonReplace->setEnabled(any);
        ButtonReplaceAll->setEnabled(any);
    };
    connect(EditFind, &QLineEdit::textChanged, this, enable);
    enable();
    connect(ButtonFindNext, &QPushButton::clicked, this, [this] { ReplaceDialog1Find(); });
    connect(ButtonReplace, &QPushButton::clicked, this, [this] { ReplaceDialog1Replace(); });
    connect(ButtonReplaceAll, &QPushButton::clicked, this, [this] { ReplaceDialog1ReplaceAll(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    setCaptions();
}

// Language 0 is German here too. With the replace buttons the English shortcuts are N, P, C, X, H,
// F, R and A, so a changed caption needs a letter outside these.
void TReplaceDialog::setCaptions() {
    const bool de = Language == 0;
    setWindowTitle(de ? QStringLiteral("Ersetzen") : QStringLiteral("Replace"));
    LabelFind->setText(de ? QStringLiteral("Suchen &nach:") : QStringLiteral("Fi&nd what:"));
    LabelReplace->setText(de ? QStringLiteral("Ersetzen &durch:") : QStringLiteral("Re&place with:"));
    CheckBoxMatchCase->setText(de ? QStringLiteral("Groß-/&Kleinschreibung beachten")
                                  : QStringLiteral("Match &case"));
    ButtonFindNext->setText(de ? QStringLiteral("&Weitersuchen") : QStringLiteral("&Find Next"));
    ButtonReplace->setText(de ? QStringLiteral("&Ersetzen") : QStringLiteral("&Replace"));
    ButtonReplaceAll->setText(de ? QStringLiteral("&Alle ersetzen") : QStringLiteral("Replace &All"));
    ButtonCancel->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    // R and A are taken by the replace buttons here.
    CheckBoxRegex->setText(de ? QStringLiteral("Regulärer Ausdr&uck")
                              : QStringLiteral("Regular e&xpression"));
    CheckBoxHighlightAll->setText(highlightCaption(de));
}

void TReplaceDialog::showEvent(QShowEvent* event) {
    setCaptions();
    QDialog::showEvent(event);
}

// As marking is off, this removes the marks and reports -1 whatever the fields hold.
void TReplaceDialog::hideEvent(QHideEvent* event) {
    emit matchesMarked(markMatches(m_buffer, pattern(), false));
    QDialog::hideEvent(event);
}

// The fixed false is the whole-word flag, for which this dialog has no checkbox.
SearchPattern TReplaceDialog::pattern() const {
    return {EditFind->text(), CheckBoxRegex->isChecked(), CheckBoxMatchCase->isChecked(), false};
}

void TReplaceDialog::updateMatchMarks() {
    emit matchesMarked(markMatches(m_buffer, pattern(), CheckBoxHighlightAll->isChecked()));
}

// The search field is emptied before the clipboard is read, so with an empty clipboard nothing of
// the last search remains and the action buttons are disabled. The replacement starts empty as
// well. Marks are computed last, from the final search text.
void TReplaceDialog::Replace1Click() {
    Language = uiLanguage();
    if (m_buffer) m_buffer->select(1, 0);
    EditFind->clear();
    const QString clip = clipboardText();
    if (!clip.isEmpty()) EditFind->setText(clip);
    EditReplace->clear();
    setCaptions();
    bringUp(this);
    EditFind->setFocus();
    EditFind->selectAll();
    if (m_buffer) m_buffer->setModified(true);
    updateMatchMarks();
}

// Searches with the buffer and the pattern alone, so the search state used by the find dialog is
// not passed along. The marks are renewed whether or not a match was found.
bool TReplaceDialog::ReplaceDialog1Find() {
    if (!m_buffer) return false;
    const bool found = ReplaceDialogFindPattern(*m_buffer, pattern());
    updateMatchMarks();
    return found;
}

// The replacement text is passed as typed, and an empty one is passed too. The marks follow,
// because a replacement of another length shifts the text behind it.
void TReplaceDialog::ReplaceDialog1Replace() {
    if (!m_buffer) return;
    ReplaceSelectedPattern(*m_buffer, pattern(), EditReplace->text());
    updateMatchMarks();
}

// Returns 0 without a buffer, as it does when nothing was replaced.
int TReplaceDialog::ReplaceDialog1ReplaceAll() {
    if (!m_buffer) return 0;
    // The pattern is read once, so the choice of branch and the replacement work from the same
    // values.
    const SearchPattern p = pattern();
    int n = 0;
    if (p.regex) {
        // Replace All with an expression is one step of the editor's undo, whatever it changes.
        const EditTransaction step(*m_buffer);
        n = ReplaceAllPattern(*m_buffer, p, EditReplace->text());
    } else {
        // The plain branch hands over only the text and the case flag. Nothing is lost by that:
        // regex is false on this path and whole word is false throughout this dialog.
        n = ReplaceAll(*m_buffer, p.text, EditReplace->text(), p.matchCase);
    }
    // In the regex case the transaction ended with its block, so marking takes place outside the
    // undo step.
    updateMatchMarks();
    return n;
}
