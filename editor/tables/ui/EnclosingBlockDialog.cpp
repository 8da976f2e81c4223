/*
 * Lets the user pick div or span and then selects the nearest enclosing element of that kind. The
 * radio button ids are the item numbers selectBlockByItem() expects, so the choice passes through
 * unchanged.
 */
#include "tables/ui/EnclosingBlockDialog.h"

#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"
#include "tables/core/TableRoutines.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

EnclosingBlockDialog::EnclosingBlockDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EnclosingBlockDialog"));
    setWindowTitle(QStringLiteral("DIV / SPAN"));

    m_kindBox = new QGroupBox(this);
    auto* grid = new QGridLayout(m_kindBox);
    m_kindButtons = new QButtonGroup(m_kindBox);
    const QStringList items = {QStringLiteral("<div>"), QStringLiteral("<span>")};
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items.at(i), m_kindBox);
        // The index becomes the button's id: 1 must stay the span, because selectBlockByItem()
        // takes any other number as the division.
        m_kindButtons->addButton(r, i);
        grid->addWidget(r, 0, i);
    }
    // The group is exclusive, so with one button checked from the start, chosenItem() does not
    // return -1, the answer for no choice.
    m_kindButtons->button(0)->setChecked(true);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* main = new QVBoxLayout(this);
    main->addWidget(m_kindBox);
    main->addSpacing(4);
    main->addLayout(buttons);
    setMinimumWidth(260);

    setTabOrder(m_kindButtons->button(0), m_kindButtons->button(1));
    setTabOrder(m_kindButtons->button(1), m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void EnclosingBlockDialog::showEvent(QShowEvent* event) {
    prepareForShow();
    QDialog::showEvent(event);
}

int EnclosingBlockDialog::chosenItem() const {
    return m_kindButtons->checkedId();
}

// Refreshes the translated texts but leaves the radio buttons alone, so the last pick survives,
// even one made before a cancel. The focus goes to that pick.
void EnclosingBlockDialog::prepareForShow() {
    m_kindBox->setTitle(tx("Select"));
    m_cancelButton->setText(tx("Cancel"));
    if (QAbstractButton* b = m_kindButtons->checkedButton()) b->setFocus();
}

void selectEnclosingBlock(EditorBuffer& buf, EnclosingBlockDialog& dialog) {
    // Must precede the modal call, since the texts are read when the dialog is shown. A cancel
    // leaves the buffer untouched.
    dialog.setLanguage(uiLanguage());
    if (windowPrompts().execDialog(dialog) != QDialog::Accepted) return;
    selectBlockByItem(buf, dialog.chosenItem());
}
