/*
 * Runs the form behind the link command and turns its fields into markup. insertLinkFromDialog()
 * classifies the selected text, sets the kind and prefills the fields; the show then goes through
 * prepareForShow(), which applies the kind and brings the captions into the current language. OK
 * hands fields() to composeLink(), and the result waits in m_markup until the caller puts it into
 * the buffer. An empty m_markup means that nothing is to be inserted, so it is cleared at the
 * start of a show and again on cancel.
 */
#include "dialogs/ui/LinkDialog.h"

#include "shell/core/BufferRoutines.h"
#include "shell/core/EditorBuffer.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"
#include "text/SearchRoutines.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
constexpr int HelpTopic = 140;
} // namespace

// Widgets made without a caption here, such as the Cancel button, get theirs from showTexts() when
// the dialog is shown, so a change of language needs no new dialog. uiLanguage() is only the
// starting value until setLanguage() is called.
LinkDialog::LinkDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LinkDialog"));
    m_language = uiLanguage();

    m_kindBox = new QGroupBox(this);
    m_httpRadio = new QRadioButton(QStringLiteral("&http"), m_kindBox);
    m_mailtoRadio = new QRadioButton(QStringLiteral("&mailto"), m_kindBox);
    m_anchorRadio = new QRadioButton(QStringLiteral("&anchor"), m_kindBox);
    m_noneRadio = new QRadioButton(m_kindBox);
    m_httpRadio->setChecked(true);
    auto* kinds = new QVBoxLayout(m_kindBox);
    kinds->addWidget(m_httpRadio);
    kinds->addWidget(m_mailtoRadio);
    kinds->addWidget(m_anchorRadio);
    kinds->addWidget(m_noneRadio);
    kinds->addStretch();

    m_addressLabel = new QLabel(QStringLiteral("Url"), this);
    m_addressEdit = new QLineEdit(this);
    m_descriptionLabel = new QLabel(QStringLiteral("&Description"), this);
    m_descriptionEdit = new QLineEdit(this);
    m_titleLabel = new QLabel(QStringLiteral("&Title"), this);
    m_titleEdit = new QLineEdit(this);
    m_targetLabel = new QLabel(QStringLiteral("Tar&get"), this);
    m_targetBox = new QComboBox(this);
    m_targetBox->setEditable(true);
    m_targetBox->addItems({QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_top"),
                           QStringLiteral("_parent")});
    // By default Qt adds text typed into an editable box to its list on Enter; NoInsert keeps the
    // list at the four names above.
    m_targetBox->setInsertPolicy(QComboBox::NoInsert);
    m_addressLabel->setBuddy(m_addressEdit);
    m_descriptionLabel->setBuddy(m_descriptionEdit);
    m_titleLabel->setBuddy(m_titleEdit);
    m_targetLabel->setBuddy(m_targetBox);
    m_addressEdit->setMinimumWidth(280);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(m_addressLabel, m_addressEdit);
    form->addRow(m_descriptionLabel, m_descriptionEdit);
    form->addRow(m_titleLabel, m_titleEdit);
    form->addRow(m_targetLabel, m_targetBox);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    // With auto-default off, Enter pressed while Cancel has the focus still goes to OK, the
    // default button.
    m_cancelButton->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(m_kindBox);
    top->addSpacing(6);
    top->addLayout(form, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addSpacing(6);
    main->addLayout(buttons);
    // Ties the window to its size hint: it cannot be resized by hand, and it adapts when
    // showTexts() brings longer or shorter captions.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_addressEdit, m_descriptionEdit);
    setTabOrder(m_descriptionEdit, m_titleEdit);
    setTabOrder(m_titleEdit, m_targetBox);
    setTabOrder(m_targetBox, m_httpRadio);
    setTabOrder(m_httpRadio, m_mailtoRadio);
    setTabOrder(m_mailtoRadio, m_anchorRadio);
    setTabOrder(m_anchorRadio, m_noneRadio);
    setTabOrder(m_noneRadio, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);

    // setChecked() does not emit clicked, so code that checks a radio itself must also see that
    // the matching choose method runs, as prepareForShow() does.
    connect(m_httpRadio, &QRadioButton::clicked, this, &LinkDialog::chooseHttp);
    connect(m_mailtoRadio, &QRadioButton::clicked, this, &LinkDialog::chooseMailto);
    connect(m_anchorRadio, &QRadioButton::clicked, this, &LinkDialog::chooseAnchor);
    connect(m_noneRadio, &QRadioButton::clicked, this, &LinkDialog::chooseNone);
    connect(m_okButton, &QPushButton::clicked, this, &LinkDialog::acceptFields);
    connect(m_cancelButton, &QPushButton::clicked, this, &LinkDialog::cancel);
}

void LinkDialog::showEvent(QShowEvent* event) {
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. Resetting then would wipe what the user has already entered.
    if (!event->spontaneous()) prepareForShow();
    QDialog::showEvent(event);
}

void LinkDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HelpTopic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Leaves the description alone, and for web and mail the address too, because the caller may have
// filled them before the show. Any kind other than mail or anchor, LinkKind::None included, opens
// as a web link.
void LinkDialog::prepareForShow() {
    m_markup.clear();
    if (m_linkKind == LinkKind::Mail) {
        m_mailtoRadio->setChecked(true);
        chooseMailto();
    } else if (m_linkKind == LinkKind::Anchor) {
        m_anchorRadio->setChecked(true);
        chooseAnchor();
    } else {
        chooseHttp();
        m_httpRadio->setChecked(true);
    }
    // Must follow the choose calls: chooseAnchor() also fills the title, and a freshly opened
    // dialog starts without one. An anchor thus opens with Chapter1 as address and an empty title.
    m_titleEdit->clear();
    showTexts();
    m_addressEdit->setFocus();
}

void LinkDialog::showTexts() {
    setWindowTitle(tx("Create link"));
    m_kindBox->setTitle(tx("Protocol"));
    m_noneRadio->setText(tx("&none"));
    m_httpRadio->setToolTip(tx("Link to URL"));
    m_mailtoRadio->setToolTip(tx("Mail link"));
    m_anchorRadio->setToolTip(tx("Link to chapter of the current document"));
    m_noneRadio->setToolTip(tx("No specification"));
    m_cancelButton->setText(tx("Cancel"));
    m_descriptionLabel->setText(tx("&Description"));
    m_titleLabel->setText(tx("&Title"));
    m_targetLabel->setText(tx("Tar&get"));
}

void LinkDialog::chooseHttp() {
    m_targetBox->setEnabled(true);
    m_addressLabel->setText(QStringLiteral("Url"));
    // Puts the target back to _blank at every call, replacing one that was picked or typed before.
    m_targetBox->setCurrentIndex(m_targetBox->findText(QStringLiteral("_blank")));
}

void LinkDialog::chooseMailto() {
    m_addressLabel->setText(QStringLiteral("Mail"));
    m_targetBox->setCurrentIndex(-1);
    // The box is editable, so its text is emptied along with the index; fields() reads the text
    // and would otherwise still report the old target.
    m_targetBox->setEditText(QString());
    m_targetBox->setEnabled(false);
}

void LinkDialog::chooseAnchor() {
    m_addressLabel->setText(QStringLiteral("#"));
    // Overwrites whatever stood in the address and title with an example to edit, a prefilled
    // address included.
    m_addressEdit->setText(QStringLiteral("Chapter1"));
    m_titleEdit->setText(QStringLiteral("Go to Chapter1"));
    m_targetBox->setCurrentIndex(-1);
    m_targetBox->setEditText(QString());
    m_targetBox->setEnabled(false);
}

void LinkDialog::chooseNone() {
    m_addressLabel->setText(QStringLiteral("Url"));
    m_targetBox->setCurrentIndex(-1);
    m_targetBox->setEditText(QString());
}

// Web is the fallback, so the result is a valid kind even if no radio is checked.
LinkKind LinkDialog::kind() const {
    if (m_mailtoRadio->isChecked()) return LinkKind::Mail;
    if (m_anchorRadio->isChecked()) return LinkKind::Anchor;
    if (m_noneRadio->isChecked()) return LinkKind::None;
    return LinkKind::Web;
}

LinkFields LinkDialog::fields() const {
    LinkFields f;
    f.kind = kind();
    f.address = m_addressEdit->text();
    f.text = m_descriptionEdit->text();
    f.title = m_titleEdit->text();
    f.target = m_targetBox->currentText();
    return f;
}

// Closes the dialog only when composeLink() yields markup. A refused link, or a question not
// answered with Yes, leaves the dialog open with the description, title and target as entered.
void LinkDialog::acceptFields() {
    const LinkFields f = fields();
    const QString caption = windowTitle();
    if (anchorLooksExternal(f) && prompts().message(MsgKind::Confirmation, caption,
                                                    linkText(LinkText::ExternalAnchorQuestion, m_language),
                                                    MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    const LinkOutcome out = composeLink(f, m_language);
    // The address goes back into the field even when the link is refused, so the user sees and
    // goes on editing the form composeLink() returned.
    m_addressEdit->setText(out.address);
    for (LinkText refusal : out.refusals)
        prompts().message(MsgKind::Information, caption, linkText(refusal, m_language));
    if (out.markup.isEmpty()) return;
    m_markup = out.markup;
    // prepareForShow() does not empty these two fields, so they are cleared here, or this link's
    // texts would turn up in the next one.
    m_addressEdit->clear();
    m_descriptionEdit->clear();
    accept();
}

void LinkDialog::cancel() {
    reject();
}

// Clearing the markup as well lets the caller tell a cancel from an accepted link by markup()
// alone.
void LinkDialog::reject() {
    // A cancelled address must not come back as the next link's address.
    m_markup.clear();
    m_addressEdit->clear();
    m_descriptionEdit->clear();
    QDialog::reject();
}

// The blanks are trimmed off the selection first, because the same selection is read, classified
// and finally replaced. If nothing is recognised, the kind falls back to Web, but the address is
// not prefilled: an empty optional compares unequal to LinkKind::Web. The selected text becomes
// the description in any case.
void insertLinkFromDialog(EditorBuffer& buf, LinkDialog& dialog) {
    trimBlankSelection(buf);
    const QString selected = buf.selText();
    const std::optional<LinkKind> suggested = classifyLinkSelection(selected);
    dialog.setLinkKind(suggested.value_or(LinkKind::Web));
    if (suggested == LinkKind::Web) {
        dialog.httpRadio()->setChecked(true);
        dialog.addressEdit()->setText(selected);
    } else if (suggested == LinkKind::Mail) {
        dialog.mailtoRadio()->setChecked(true);
        dialog.addressEdit()->setText(selected);
    }
    dialog.descriptionEdit()->setText(selected);
    // Has to come before the show, which is when the captions are read in the dialog's language.
    dialog.setLanguage(uiLanguage());
    windowPrompts().execDialog(dialog);
    if (!dialog.markup().isEmpty()) buf.replaceSelection(dialog.markup());
}
