/*
 * Builds a dialog that collects one character reference and passes it to the editor. The character
 * buttons and the key code button both write to Edit1, where the user can still change the text,
 * and OK copies that field to sCode. InsertSpecialCharacter runs the dialog and then reads sCode,
 * which is thus the only result. FormShow empties it at each show, so a reference from an earlier
 * run is not inserted again.
 */
#include "commands/ui/TFormSpecial.h"

#include "commands/core/SpecialCharacters.h"
#include "shell/core/Prompts.h"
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

TFormSpecial::TFormSpecial(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSpecial"));
    Language = uiLanguage();

    ToolBar1 = new QToolBar(this);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    QFont charFont = font();
    charFont.setPointSizeF(charFont.pointSizeF() * 1.25);
    for (const SpecialCharacter& sc : specialCharacters()) {
        auto* b = new QToolButton(ToolBar1);
        // A lone "&" would be read as a mnemonic marker and vanish from the button.
        b->setText(QString(sc.caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        b->setToolTip(sc.reference);
        b->setFont(charFont);
        b->setMinimumWidth(30);
        b->setAutoRaise(false);
        // The lambda gets its own copy of the reference, because sc ends with this pass of the
        // loop while the button lives on.
        const QString reference = sc.reference;
        connect(b, &QToolButton::clicked, this, [this, reference] { Edit1->setText(reference); });
        ToolBar1->addWidget(b);
        CharButtons.append(b);
    }

    Edit1 = new QLineEdit(this);
    QFont editFont = Edit1->font();
    editFont.setPointSizeF(editFont.pointSizeF() * 1.25);
    Edit1->setFont(editFont);

    Label1 = new QLabel(this);
    SynMemo1 = new QPlainTextEdit(this);
    // Tab moves on to the next control instead of typing a tab, so the tab order set below also
    // leads out of this field.
    SynMemo1->setTabChangesFocus(true);
    // Room for two lines of text plus 14 pixels: a line spacing of 16 gives a height of 46.
    SynMemo1->setFixedHeight(SynMemo1->fontMetrics().lineSpacing() * 2 + 14);
    SynMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label1->setBuddy(SynMemo1);
    BitBtn3 = new QPushButton(this);
    BitBtn3->setAutoDefault(false);

    BitBtnOk = new QPushButton(QStringLiteral("OK"), this);
    BitBtnOk->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setAutoDefault(false);

    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(Label1);
    keyRow->addWidget(SynMemo1, 1);
    keyRow->addWidget(BitBtn3, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtn2);

    auto* main = new QVBoxLayout(this);
    main->addWidget(ToolBar1);
    main->addWidget(Edit1);
    main->addSpacing(6);
    main->addLayout(keyRow);
    main->addSpacing(6);
    main->addLayout(buttons);
    // The user cannot resize the dialog; it follows its layout, which also makes room when
    // FormShow sets longer captions.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(Edit1, SynMemo1);
    setTabOrder(SynMemo1, BitBtn3);
    setTabOrder(BitBtn3, BitBtnOk);
    setTabOrder(BitBtnOk, BitBtn2);

    connect(BitBtn3, &QPushButton::clicked, this, &TFormSpecial::BitBtn3Click);
    connect(BitBtnOk, &QPushButton::clicked, this, &TFormSpecial::BitBtnOkClick);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(140); });
}

void TFormSpecial::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFormSpecial::FormShow() {
    sCode.clear();
    Edit1->clear();
    const bool de = Language == 0;
    setWindowTitle(de ? QStringLiteral("Sonderzeichen") : QStringLiteral("Special character"));
    Label1->setText(de ? QStringLiteral("Zeichencode") : QStringLiteral("Key code"));
    BitBtn3->setText(de ? QStringLiteral("Zeichencode") : QStringLiteral("Key code"));
    BitBtn2->setText(de ? QStringLiteral("Schliessen") : QStringLiteral("Close"));
    BitBtn3->setToolTip(de ? QStringLiteral("Zeichen erstellen") : QStringLiteral("Create character"));
    // A no-break space would leave its button looking empty, so that button carries a word in the
    // current language. It is found by its tooltip, which must therefore stay the plain reference.
    for (QToolButton* b : CharButtons)
        if (b->toolTip() == QLatin1String("&nbsp;"))
            b->setText(de ? QStringLiteral("Leerzeichen") : QStringLiteral("Space"));
}

void TFormSpecial::BitBtn3Click() {
    QString selected = SynMemo1->textCursor().selectedText();
    // Without a selection both the field and sCode keep what they hold.
    if (selected.isEmpty()) return;
    // A selection across a line end holds the control's paragraph separator (8233), a
    // character no document contains; the line break it stands for begins with a carriage
    // return, as lines end in the editor.
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    // sCode is set here already, not just on OK, so closing the dialog after this step still hands
    // the reference over. A click on a character button fills the field alone and needs OK.
    sCode = keyCodeReference(selected);
    Edit1->setText(sCode);
}

void TFormSpecial::BitBtnOkClick() {
    sCode = trimBlanks(Edit1->text());
    accept();
}

void InsertSpecialCharacter(EditorBuffer& buf, TFormSpecial& dialog) {
    dialog.Language = uiLanguage();
    // The dialog's result is not looked at; what sCode holds afterwards decides what is passed on.
    prompts().execDialog(dialog);
    insertReferenceAtSelection(buf, dialog.sCode);
}
