/*
 * Puts up two modeless dialogs, one for finding and one for replacing text in an EditorBuffer.
 * Each constructor builds the widgets and wires the buttons. The Click methods then prepare the
 * buffer and fields and bring the dialog to the front, and the button handlers pass the field
 * contents on to search and replace functions. Captions follow Language, which is read in the
 * constructor and again at each Click, where 0 means German and any other value English.
 */
#include "commands/TFindDialog.h"

#include "shell/EditorBuffer.h"
#include "shell/UiMessages.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// show() alone does nothing for a dialog that is already open behind another window, so it is also
// raised and activated.
void bringUp(QDialog* d) {
    d->show();
    d->raise();
    d->activateWindow();
}

// An empty result covers both a missing clipboard and one without text; the callers then leave the
// search field as it is.
QString clipboardText() {
    const QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

} // namespace

// The buffer and state pointers are only stored here. Either may be null, since the handlers check
// them before use.
TFindDialog::TFindDialog(EditorBuffer* buffer, SearchState* state, QWidget* parent)
    : QDialog(parent), m_buffer(buffer), m_state(state) {
    setObjectName(QStringLiteral("FindDialog1"));
    setModal(false);
    Language = uiLanguage();

    LabelFind = new QLabel(this);
    EditFind = new QLineEdit(this);
    EditFind->setMinimumWidth(260);
    // The buddy link makes the mnemonic in the label text move the focus to the field.
    LabelFind->setBuddy(EditFind);
    CheckBoxWholeWord = new QCheckBox(this);
    CheckBoxMatchCase = new QCheckBox(this);
    ButtonFindNext = new QPushButton(this);
    ButtonFindNext->setDefault(true);
    ButtonCancel = new QPushButton(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(LabelFind, 0, 0);
    grid->addWidget(EditFind, 0, 1);
    auto* options = new QVBoxLayout;
    options->addWidget(CheckBoxWholeWord);
    options->addWidget(CheckBoxMatchCase);
    options->addStretch();
    // The options span columns 0 and 1 of row 1, leaving column 2 to the buttons, which span both
    // rows.
    grid->addLayout(options, 1, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ButtonFindNext);
    buttons->addWidget(ButtonCancel);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 2, 1);
    // Extra width goes to the search field rather than to the label or the buttons.
    grid->setColumnStretch(1, 1);

    setTabOrder(EditFind, CheckBoxWholeWord);
    setTabOrder(CheckBoxWholeWord, CheckBoxMatchCase);
    setTabOrder(CheckBoxMatchCase, ButtonFindNext);
    setTabOrder(ButtonFindNext, ButtonCancel);

    // As in the standard dialog, there is nothing to find while the field is empty.
    connect(EditFind, &QLineEdit::textChanged, this,
            [this](const QString& t) { ButtonFindNext->setEnabled(!t.isEmpty()); });
    // A new field is empty without having sent textChanged, so the starting state has to be set by
    // hand.
    ButtonFindNext->setEnabled(false);
    connect(ButtonFindNext, &QPushButton::clicked, this, [this] { FindDialog1Find(); });
    // Rejecting only hides the dialog, so the checkboxes and the last search text are still there
    // at the next opening.
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    setCaptions();
}

// Takes Language as it stands, so a caller that wants a changed interface language must update
// that first. Within each language the mnemonics must stay distinct; German uses N, G, K and W
// here, English N, W, C and F.
void TFindDialog::setCaptions() {
    const bool de = Language == 0;
    setWindowTitle(de ? QStringLiteral("Suchen") : QStringLiteral("Find"));
    LabelFind->setText(de ? QStringLiteral("Suchen &nach:") : QStringLiteral("Fi&nd what:"));
    CheckBoxWholeWord->setText(de ? QStringLiteral("Nur &ganzes Wort suchen")
                                  : QStringLiteral("Match &whole word only"));
    CheckBoxMatchCase->setText(de ? QStringLiteral("Groß-/&Kleinschreibung beachten")
                                  : QStringLiteral("Match &case"));
    ButtonFindNext->setText(de ? QStringLiteral("&Weitersuchen") : QStringLiteral("&Find Next"));
    ButtonCancel->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
}

void TFindDialog::showEvent(QShowEvent* event) {
    setCaptions();
    QDialog::showEvent(event);
}

// Opens the dialog, or brings it forward if already open. Clipboard text replaces the search text;
// with an empty clipboard the previous search text stays.
void TFindDialog::Find1Click() {
    Language = uiLanguage();
    if (m_buffer) m_buffer->setSelStart(1);
    const QString clip = clipboardText();
    if (!clip.isEmpty()) EditFind->setText(clip);
    // showEvent does not run when the dialog is already visible, so the captions are also
    // refreshed here.
    setCaptions();
    bringUp(this);
    EditFind->setFocus();
    // With the whole text selected, typing replaces the suggested term at once.
    EditFind->selectAll();
}

// Returns false without a buffer or search state, and otherwise whether there was a match.
bool TFindDialog::FindDialog1Find() {
    if (!m_buffer || !m_state) return false;
    const bool found = FindFromSelection(*m_buffer, *m_state, EditFind->text(),
                                         CheckBoxMatchCase->isChecked(), CheckBoxWholeWord->isChecked());
    // After a match the focus goes to the window holding the parent widget, while the dialog stays
    // open. Without a match the dialog keeps the focus.
    if (found && parentWidget()) parentWidget()->window()->activateWindow();
    return found;
}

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
    grid->addWidget(CheckBoxMatchCase, 2, 0, 1, 2, Qt::AlignBottom);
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
    setTabOrder(CheckBoxMatchCase, ButtonFindNext);
    setTabOrder(ButtonFindNext, ButtonReplace);
    setTabOrder(ButtonReplace, ButtonReplaceAll);
    setTabOrder(ButtonReplaceAll, ButtonCancel);

    // All three action buttons depend on the search text alone; an empty replacement is allowed.
    // The direct call below sets the starting state, as no textChanged has been sent yet.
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
}

void TReplaceDialog::showEvent(QShowEvent* event) {
    setCaptions();
    QDialog::showEvent(event);
}

// Unlike Find1Click, this starts with both fields cleared, so an empty clipboard leaves no search
// text and the three action buttons disabled.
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
}

// Unlike the find dialog, this leaves the window activation alone after a match, and it needs no
// SearchState.
bool TReplaceDialog::ReplaceDialog1Find() {
    if (!m_buffer) return false;
    return ReplaceDialogFind(*m_buffer, EditFind->text(), CheckBoxMatchCase->isChecked());
}

// Passes on only the replacement text; the search text and the case option play no part in this
// step.
void TReplaceDialog::ReplaceDialog1Replace() {
    if (m_buffer) ReplaceSelected(*m_buffer, EditReplace->text());
}

// Reads both fields and the case option at the moment of the call, and returns 0 when there is no
// buffer.
int TReplaceDialog::ReplaceDialog1ReplaceAll() {
    if (!m_buffer) return 0;
    return ReplaceAll(*m_buffer, EditFind->text(), EditReplace->text(), CheckBoxMatchCase->isChecked());
}
