/*
 * Lets the user pick a document type and a variant and turns the two choices into one number.
 * ChangeDocumentType sets the language and runs the dialog; showing it calls FormShow, which
 * resets choices and captions, and OK then stores the numbers that go on to ApplyDocumentType. The
 * language has to be set before the dialog is shown, because FormShow reads it there.
 */
#include "commands/ui/TFormDocType.h"

#include "commands/core/DoctypeCommands.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Each button's id is its position in captions, so the order of the captions fixes the numbers
// that BitBtn1Click calculates with. The button group is handed back through items and belongs to
// the box.
QGroupBox* radioGroup(QWidget* parent, QButtonGroup*& items, const QStringList& captions) {
    auto* box = new QGroupBox(parent);
    auto* lay = new QVBoxLayout(box);
    items = new QButtonGroup(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* r = new QRadioButton(captions.at(i), box);
        items->addButton(r, i);
        lay->addWidget(r);
    }
    lay->addStretch();
    return box;
}

} // namespace

TFormDocType::TFormDocType(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormDocType"));
    setWindowTitle(QStringLiteral("DocType"));
    Language = uiLanguage();

    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    RadioGroup1 = radioGroup(this, RadioGroup1Items,
                             {QStringLiteral("HTML 4"), QStringLiteral("XHTML"), QStringLiteral("HTML 5")});
    RadioGroup2 =
        radioGroup(this, RadioGroup2Items,
                   {QStringLiteral("Transitional"), QStringLiteral("Strict"), QStringLiteral("Frameset")});
    // The dialog keeps its size when the variant group hides for HTML 5.
    QSizePolicy keep = RadioGroup2->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    RadioGroup2->setSizePolicy(keep);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setAutoDefault(false);

    auto* groups = new QHBoxLayout;
    groups->addWidget(RadioGroup1, 1);
    groups->addWidget(RadioGroup2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Label1);
    main->addSpacing(4);
    main->addLayout(groups);
    main->addSpacing(4);
    main->addLayout(buttons);
    setMinimumWidth(420);

    // The group is asked for its checked id because idToggled comes both for the button switched
    // off and for the one switched on. Id 2 is HTML 5, which has no variants.
    connect(RadioGroup1Items, &QButtonGroup::idToggled, this,
            [this](int, bool) { RadioGroup2->setVisible(RadioGroup1Items->checkedId() != 2); });
    connect(BitBtn1, &QPushButton::clicked, this, &TFormDocType::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormDocType::reject);
}

void TFormDocType::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFormDocType::FormShow() {
    TypNr = -1;
    RadioGroup1Items->button(0)->setChecked(true);
    RadioGroup2Items->button(0)->setChecked(true);
    // Checking a button that is already checked sends no signal, so the variant group is shown
    // here explicitly.
    RadioGroup2->setVisible(true);
    const bool de = Language == 0;
    Label1->setText(de ? QStringLiteral("Wenn Sie sich nicht mit den DocType Spezifikationen auskennen, "
                                        "verwenden Sie die Voreinstellungen.")
                       : QStringLiteral("If you are not familiar with DocType specifications use the default "
                                        "setting."));
    RadioGroup1->setTitle(de ? QStringLiteral("Dokument") : QStringLiteral("Document"));
    RadioGroup2->setTitle(de ? QStringLiteral("Spezifikation") : QStringLiteral("Specification"));
    BitBtn2->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    RadioGroup1Items->button(0)->setFocus();
}

void TFormDocType::BitBtn1Click() {
    TypNr = RadioGroup1Items->checkedId();
    // Tens stand for the type and units for the variant, counted from 1: XHTML (1) with Strict (1)
    // gives 1 + 10 * 1 + 1 = 12, HTML 4 Transitional gives 1.
    DType = RadioGroup2Items->checkedId() + 10 * TypNr + 1;
    accept();
}

// Escape and the window's close button also end up here, so the code is cleared for them as well
// as for Cancel.
void TFormDocType::reject() {
    DType = 0;
    QDialog::reject();
}

bool ChangeDocumentType(EditorBuffer& buf, TFormDocType& dialog) {
    dialog.Language = uiLanguage();
    if (prompts().execDialog(dialog) != QDialog::Accepted) return false;
    ApplyDocumentType(buf, dialog.TypNr, dialog.DType);
    return true;
}
