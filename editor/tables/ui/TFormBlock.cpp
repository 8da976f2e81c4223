/*
 * Runs a small modal dialog that asks whether a div or a span is meant and passes the answer to
 * SelectDivOrSpan. selectEnclosingBlock sets the language, shows the dialog and stops there unless
 * it was accepted. Showing the dialog runs FormShow, which renews the texts but leaves the radio
 * buttons alone, so a reused dialog opens with the last choice, even one that was then cancelled.
 */
#include "tables/ui/TFormBlock.h"

#include "shell/Prompts.h"
#include "shell/UiMessages.h"
#include "tables/core/TableRoutines.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormBlock::TFormBlock(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormBlock"));
    setWindowTitle(QStringLiteral("DIV / SPAN"));

    RadioGroup1 = new QGroupBox(this);
    auto* grid = new QGridLayout(RadioGroup1);
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    const QStringList items = {QStringLiteral("<div>"), QStringLiteral("<span>")};
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items.at(i), RadioGroup1);
        // The id in the group is the index in items, so checkedId() gives 0 for div and 1 for
        // span.
        RadioGroup1Items->addButton(r, i);
        grid->addWidget(r, 0, i);
    }
    // A button group is exclusive by default, so once one button is checked, clicking can move the
    // choice but not remove it.
    RadioGroup1Items->button(0)->setChecked(true);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(RadioGroup1);
    main->addSpacing(4);
    main->addLayout(buttons);
    setMinimumWidth(260);

    setTabOrder(RadioGroup1Items->button(0), RadioGroup1Items->button(1));
    setTabOrder(RadioGroup1Items->button(1), BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormBlock::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFormBlock::FormShow() {
    const bool de = Sprache == 0;
    RadioGroup1->setTitle(de ? QStringLiteral("Auswählen") : QStringLiteral("Select"));
    BitBtn2->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    if (QAbstractButton* b = RadioGroup1Items->checkedButton()) b->setFocus();
}

void selectEnclosingBlock(EditorBuffer& buf, TFormBlock& dialog) {
    // Must come before execDialog, because FormShow picks its texts by Sprache while the dialog is
    // being shown.
    dialog.Sprache = uiLanguage();
    if (prompts().execDialog(dialog) != QDialog::Accepted) return;
    SelectDivOrSpan(buf, dialog.RadioGroup1Items->checkedId());
}
