/*
 * Lets the user choose a document type and turns the choice into a numeric code. Each showing
 * starts from the defaults and translates the texts, so the language must be set beforehand. OK
 * stores the kind and the code before closing, while cancelling sets the code to 0. Callers read
 * both values after the dialog has closed.
 */
#include "commands/ui/DocumentTypeDialog.h"

#include "commands/core/DoctypeCommands.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Ids are the positions in the caption list, so the caption order fixes the numbers that the code
// calculation relies on. The button group is returned through the reference and belongs to the
// box.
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

DocumentTypeDialog::DocumentTypeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormDocType"));
    setWindowTitle(QStringLiteral("DocType"));
    m_language = uiLanguage();

    m_adviceLabel = new QLabel(this);
    m_adviceLabel->setWordWrap(true);
    m_documentGroup =
        radioGroup(this, m_documentButtons,
                   {QStringLiteral("HTML 4"), QStringLiteral("XHTML"), QStringLiteral("HTML 5")});
    m_variantGroup =
        radioGroup(this, m_variantButtons,
                   {QStringLiteral("Transitional"), QStringLiteral("Strict"), QStringLiteral("Frameset")});
    // The dialog keeps its size when the variant group hides for HTML 5.
    QSizePolicy keep = m_variantGroup->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_variantGroup->setSizePolicy(keep);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    // Otherwise Cancel would become the default button on getting the focus, and Enter would no
    // longer mean OK.
    m_cancelButton->setAutoDefault(false);

    auto* groups = new QHBoxLayout;
    groups->addWidget(m_documentGroup, 1);
    groups->addWidget(m_variantGroup, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* main = new QVBoxLayout(this);
    main->addWidget(m_adviceLabel);
    main->addSpacing(4);
    main->addLayout(groups);
    main->addSpacing(4);
    main->addLayout(buttons);
    setMinimumWidth(420);

    // The signal comes for the button going off as well as for the one going on. Asking for the
    // checked id instead of using the arguments gives the right answer both times. Id 2 is HTML 5,
    // which has no variants.
    connect(m_documentButtons, &QButtonGroup::idToggled, this,
            [this](int, bool) { m_variantGroup->setVisible(m_documentButtons->checkedId() != 2); });
    connect(m_okButton, &QPushButton::clicked, this, &DocumentTypeDialog::acceptChoice);
    connect(m_cancelButton, &QPushButton::clicked, this, &DocumentTypeDialog::reject);
}

void DocumentTypeDialog::showEvent(QShowEvent* event) {
    // Runs before the base class handles the event, so the dialog appears with fresh texts and
    // defaults.
    prepareForShow();
    QDialog::showEvent(event);
}

void DocumentTypeDialog::prepareForShow() {
    // Forgets the previous kind, so that cancelling after an earlier OK reports -1.
    m_documentKind = -1;
    m_documentButtons->button(0)->setChecked(true);
    m_variantButtons->button(0)->setChecked(true);
    m_variantGroup->setVisible(true);
    m_adviceLabel->setText(
        tx("If you are not familiar with DocType specifications use the default setting."));
    m_documentGroup->setTitle(tx("Document"));
    m_variantGroup->setTitle(tx("Specification"));
    m_cancelButton->setText(tx("Cancel"));
    m_documentButtons->button(0)->setFocus();
}

void DocumentTypeDialog::acceptChoice() {
    m_documentKind = m_documentButtons->checkedId();
    // Tens hold the kind and units the variant plus one, so XHTML Strict is 1 + 10 * 1 + 1 = 12
    // and the lowest code is 1. That keeps 0 free for a cancelled dialog. The hidden variant still
    // counts for HTML 5, which gives 21 to 23.
    m_doctypeCode = m_variantButtons->checkedId() + 10 * m_documentKind + 1;
    accept();
}

// Escape also ends up here, as QDialog calls reject for it, so the code is cleared that way too.
void DocumentTypeDialog::reject() {
    m_doctypeCode = 0;
    QDialog::reject();
}

bool changeDocumentType(EditorBuffer& buf, DocumentTypeDialog& dialog) {
    dialog.setLanguage(uiLanguage());
    // Returns before the buffer is touched, so cancelling changes nothing in the document.
    if (windowPrompts().execDialog(dialog) != QDialog::Accepted) return false;
    applyDocumentType(buf, dialog.documentKind(), dialog.doctypeCode());
    return true;
}
