/*
 * Offers references for special characters and hands the chosen one to the editor. The character
 * buttons only fill the reference field, and OK copies that field into m_reference; the key-code
 * button sets the field and m_reference together. Each show empties both, so a choice has to be
 * read after the dialog closes and before it is shown again.
 */
#include "commands/ui/SpecialCharactersDialog.h"

#include "commands/core/SpecialCharacters.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"
#include "text/SearchRoutines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The label, the key-code button and the close button get their texts in prepareForShow(), which
// runs on each show and so follows a changed language.
SpecialCharactersDialog::SpecialCharactersDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSpecial"));
    m_language = uiLanguage();

    m_characterBar = new QToolBar(this);
    m_characterBar->setMovable(false);
    m_characterBar->setFloatable(false);
    QFont charFont = font();
    charFont.setPointSizeF(charFont.pointSizeF() * 1.25);
    for (const SpecialCharacter& sc : specialCharacters()) {
        auto* b = new QToolButton(m_characterBar);
        // A lone "&" would be read as a mnemonic marker and vanish from the button.
        b->setText(QString(sc.caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        b->setToolTip(sc.reference);
        b->setFont(charFont);
        b->setMinimumWidth(30);
        b->setAutoRaise(false);
        // The click handler runs long after the loop variable is gone, so it keeps its own copy of
        // the reference.
        const QString reference = sc.reference;
        // m_referenceEdit is created further down. That works because the handler reads the member
        // on the click, not here.
        connect(b, &QToolButton::clicked, this, [this, reference] { m_referenceEdit->setText(reference); });
        m_characterBar->addWidget(b);
        m_characterButtons.append(b);
    }

    m_referenceEdit = new QLineEdit(this);
    QFont editFont = m_referenceEdit->font();
    editFont.setPointSizeF(editFont.pointSizeF() * 1.25);
    m_referenceEdit->setFont(editFont);

    m_keyCodeLabel = new QLabel(this);
    m_characterEdit = new QPlainTextEdit(this);
    // Tab moves on to the next control instead of typing a tab character into the field.
    m_characterEdit->setTabChangesFocus(true);
    // Room for two lines plus 14 pixels for frame and margins: a line spacing of 16 gives a height
    // of 46.
    m_characterEdit->setFixedHeight(m_characterEdit->fontMetrics().lineSpacing() * 2 + 14);
    m_characterEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_keyCodeLabel->setBuddy(m_characterEdit);
    m_keyCodeButton = new QPushButton(this);
    // Push buttons in a dialog are auto-default, so with the focus here this one would take over
    // Enter from OK.
    m_keyCodeButton->setAutoDefault(false);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_closeButton = new QPushButton(this);
    m_closeButton->setAutoDefault(false);

    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(m_keyCodeLabel);
    keyRow->addWidget(m_characterEdit, 1);
    keyRow->addWidget(m_keyCodeButton, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_closeButton);

    auto* main = new QVBoxLayout(this);
    main->addWidget(m_characterBar);
    main->addWidget(m_referenceEdit);
    main->addSpacing(6);
    main->addLayout(keyRow);
    main->addSpacing(6);
    main->addLayout(buttons);
    // The dialog keeps to its size hint: it cannot be resized by hand, and it adapts when captions
    // in another language need more or less room.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_referenceEdit, m_characterEdit);
    setTabOrder(m_characterEdit, m_keyCodeButton);
    setTabOrder(m_keyCodeButton, m_okButton);
    setTabOrder(m_okButton, m_closeButton);

    connect(m_keyCodeButton, &QPushButton::clicked, this, &SpecialCharactersDialog::makeKeyCodeReference);
    connect(m_okButton, &QPushButton::clicked, this, &SpecialCharactersDialog::acceptReference);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(140); });
}

void SpecialCharactersDialog::showEvent(QShowEvent* event) {
    prepareForShow();
    QDialog::showEvent(event);
}

// Forgets the last choice, so that closing without a new one leaves an empty reference. The text
// in the character editor is not touched and stays for the next show.
void SpecialCharactersDialog::prepareForShow() {
    m_reference.clear();
    m_referenceEdit->clear();
    setWindowTitle(tx("Special character"));
    m_keyCodeLabel->setText(tx("Key code"));
    m_keyCodeButton->setText(tx("Key code"));
    m_closeButton->setText(tx("Close"));
    m_keyCodeButton->setToolTip(tx("Create character"));
    // The no-break space has no visible glyph, so its button shows a word in the dialog's
    // language. The button is recognised by its tooltip, which holds the reference and must keep
    // it.
    for (QToolButton* b : m_characterButtons)
        if (b->toolTip() == QLatin1String("&nbsp;")) b->setText(tx("Space"));
}

void SpecialCharactersDialog::makeKeyCodeReference() {
    QString selected = m_characterEdit->textCursor().selectedText();
    if (selected.isEmpty()) return;
    // A selection across a line end holds the control's paragraph separator (8233), a
    // character no document contains; the line break it stands for begins with a carriage
    // return, as lines end in the editor.
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    // Stored at once, without waiting for OK, so the reference remains chosen even if the dialog
    // is then closed with the close button.
    m_reference = keyCodeReference(selected);
    m_referenceEdit->setText(m_reference);
}

// Reads the field and not the earlier m_reference, so changes typed after a button click count. An
// empty field gives an empty choice.
void SpecialCharactersDialog::acceptReference() {
    m_reference = trimBlanks(m_referenceEdit->text());
    accept();
}

// The language has to be set before the dialog is shown, as its texts are written then. The
// dialog's result is not consulted: what counts is chosenReference(), which may be empty and is
// passed on all the same.
void insertSpecialCharacter(EditorBuffer& buf, SpecialCharactersDialog& dialog) {
    dialog.setLanguage(uiLanguage());
    windowPrompts().execDialog(dialog);
    insertReferenceAtSelection(buf, dialog.chosenReference());
}
