/*
 * Runs a dialog that composes a link and puts it in place of the editor's selection.
 * insertLinkFromDialog() classifies the selected text, fills the dialog from it and opens it;
 * prepareForShow() then matches the radio buttons and the target box to LinkTyp. OK hands the
 * fields to ComposeLink(), and the dialog stays open until that yields markup, which goes into
 * LinkStart. LinkStart is emptied on opening and on cancelling, so it alone tells the caller
 * whether to change the text. Address and description are emptied on both ways out, which keeps
 * one link's entries out of the next.
 */
#include "dialogs/ui/TFormSettings.h"

#include "shell/core/BufferRoutines.h"
#include "shell/core/EditorBuffer.h"
#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"
#include "text/SearchRoutines.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
constexpr int HelpTopic = 140;
} // namespace

TFormSettings::TFormSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSettings"));
    // Some texts that depend on the language, such as the group title and the Cancel caption, stay
    // blank in the constructor; ApplyLanguage() fills them in on the show.
    DLanguage = uiLanguage();

    m_kindBox = new QGroupBox(this);
    // Radio buttons with the same parent exclude each other, so checking one of the four unchecks
    // the others.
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
    // A target typed by hand is used for the link but does not become an item of the list.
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
    // The window follows its size hint and cannot be resized by hand, so it adapts when
    // ApplyLanguage() puts in longer or shorter captions.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The address comes first and the protocol buttons follow the target, although they stand on
    // the left.
    setTabOrder(m_addressEdit, m_descriptionEdit);
    setTabOrder(m_descriptionEdit, m_titleEdit);
    setTabOrder(m_titleEdit, m_targetBox);
    setTabOrder(m_targetBox, m_httpRadio);
    setTabOrder(m_httpRadio, m_mailtoRadio);
    setTabOrder(m_mailtoRadio, m_anchorRadio);
    setTabOrder(m_anchorRadio, m_noneRadio);
    setTabOrder(m_noneRadio, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);

    // clicked is sent for a click, not for setChecked(). Code that checks a button therefore has
    // to call the matching choose method itself, as prepareForShow() does.
    connect(m_httpRadio, &QRadioButton::clicked, this, &TFormSettings::chooseHttp);
    connect(m_mailtoRadio, &QRadioButton::clicked, this, &TFormSettings::chooseMailto);
    connect(m_anchorRadio, &QRadioButton::clicked, this, &TFormSettings::chooseAnchor);
    connect(m_noneRadio, &QRadioButton::clicked, this, &TFormSettings::chooseNone);
    connect(m_okButton, &QPushButton::clicked, this, &TFormSettings::acceptFields);
    connect(m_cancelButton, &QPushButton::clicked, this, &TFormSettings::cancel);
}

void TFormSettings::showEvent(QShowEvent* event) {
    // Showing the window again from the window system, as after minimizing, must not reset the
    // fields in the middle of an entry.
    if (!event->spontaneous()) prepareForShow();
    QDialog::showEvent(event);
}

void TFormSettings::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HelpTopic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormSettings::prepareForShow() {
    LinkStart.clear();
    // LinkTyp 0 counts as a web link. A value that none of the branches covers leaves the buttons
    // and the target box as they were.
    if (LinkTyp == LinkTypMail) {
        m_mailtoRadio->setChecked(true);
        chooseMailto();
    } else if (LinkTyp == 0 || LinkTyp == LinkTypWeb) {
        chooseHttp();
        m_httpRadio->setChecked(true);
    } else if (LinkTyp == LinkTypAnchor) {
        m_anchorRadio->setChecked(true);
        chooseAnchor();
    }
    // Address and description are left alone, because the caller fills them before the show. Since
    // this comes after the choose calls, it also removes the title that chooseAnchor() sets, so
    // that title appears only after a click on the anchor button.
    m_titleEdit->clear();
    ApplyLanguage();
    m_addressEdit->setFocus();
}

void TFormSettings::ApplyLanguage() {
    const bool de = DLanguage == 0;
    setWindowTitle(de ? QStringLiteral("HTML Link erstellen") : QStringLiteral("Create link"));
    m_kindBox->setTitle(de ? QStringLiteral("Protokoll") : QStringLiteral("Protocol"));
    m_noneRadio->setText(de ? QStringLiteral("&ohne") : QStringLiteral("&none"));
    m_httpRadio->setToolTip(de ? QStringLiteral("Verlinken auf URL") : QStringLiteral("Link to URL"));
    m_mailtoRadio->setToolTip(de ? QStringLiteral("Maillink") : QStringLiteral("Mail link"));
    m_anchorRadio->setToolTip(de ? QStringLiteral("Kapitel/Abschnitt der aktuellen Seite verlinken")
                                 : QStringLiteral("Link to chapter of the current document"));
    m_noneRadio->setToolTip(de ? QStringLiteral("Ohne Angaben") : QStringLiteral("No specification"));
    m_cancelButton->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    m_descriptionLabel->setText(de ? QStringLiteral("&Beschreibung") : QStringLiteral("&Description"));
    m_titleLabel->setText(de ? QStringLiteral("&Titel") : QStringLiteral("&Title"));
    m_targetLabel->setText(de ? QStringLiteral("&Ziel") : QStringLiteral("Tar&get"));
}

void TFormSettings::chooseHttp() {
    // chooseMailto() and chooseAnchor() switch the target box off, so going back to a web link has
    // to switch it on again.
    m_targetBox->setEnabled(true);
    m_addressLabel->setText(QStringLiteral("Url"));
    m_targetBox->setCurrentIndex(m_targetBox->findText(QStringLiteral("_blank")));
}

void TFormSettings::chooseMailto() {
    m_addressLabel->setText(QStringLiteral("Mail"));
    // fields() reads the box's text even while the box is disabled. Without emptying it, a
    // "_blank" left from a web link would be passed on with the mail link.
    m_targetBox->setCurrentIndex(-1);
    m_targetBox->setEditText(QString());
    m_targetBox->setEnabled(false);
}

void TFormSettings::chooseAnchor() {
    m_addressLabel->setText(QStringLiteral("#"));
    // Replaces whatever address and title were there with sample texts to edit. The # stands in
    // the label only; the edit holds "Chapter1" without it.
    m_addressEdit->setText(QStringLiteral("Chapter1"));
    m_titleEdit->setText(QStringLiteral("Go to Chapter1"));
    m_targetBox->setCurrentIndex(-1);
    m_targetBox->setEditText(QString());
    m_targetBox->setEnabled(false);
}

void TFormSettings::chooseNone() {
    m_addressLabel->setText(QStringLiteral("Url"));
    m_targetBox->setCurrentIndex(-1);
    m_targetBox->setEditText(QString());
}

// Web is what remains when none of the other three is checked, so a further radio button needs its
// own test here or it would count as Web.
LinkKind TFormSettings::kind() const {
    if (m_mailtoRadio->isChecked()) return LinkKind::Mail;
    if (m_anchorRadio->isChecked()) return LinkKind::Anchor;
    if (m_noneRadio->isChecked()) return LinkKind::None;
    return LinkKind::Web;
}

LinkFields TFormSettings::fields() const {
    LinkFields f;
    f.kind = kind();
    f.address = m_addressEdit->text();
    f.text = m_descriptionEdit->text();
    f.title = m_titleEdit->text();
    // currentText() gives the typed text as well as a picked item, so targets outside the list get
    // through.
    f.target = m_targetBox->currentText();
    return f;
}

void TFormSettings::acceptFields() {
    const LinkFields f = fields();
    const QString caption = windowTitle();
    // The question is asked only if the first test holds. Any answer but Yes leads back to the
    // open dialog with the fields unchanged.
    if (anchorLooksExternal(f) &&
        prompts().message(MsgKind::Confirmation, caption, linkText(LinkText::ExternalAnchorQuestion, DLanguage),
                          MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    const LinkOutcome out = ComposeLink(f, DLanguage);
    // Written back even if the link is refused, so the user goes on with the address as
    // ComposeLink() returned it.
    m_addressEdit->setText(out.address);
    for (LinkText refusal : out.refusals)
        prompts().message(MsgKind::Information, caption, linkText(refusal, DLanguage));
    // It is the markup that decides, not the refusals: if ComposeLink() returns both, the messages
    // are shown and the link is still taken.
    if (out.markup.isEmpty()) return;
    LinkStart = out.markup;
    m_addressEdit->clear();
    m_descriptionEdit->clear();
    accept();
}

void TFormSettings::cancel() {
    reject();
}

// Cancel, Esc and closing the window all end here, so the clean-up does not depend on which of
// them was used.
void TFormSettings::reject() {
    // A cancelled address must not come back as the next link's address.
    LinkStart.clear();
    m_addressEdit->clear();
    m_descriptionEdit->clear();
    QDialog::reject();
}

void insertLinkFromDialog(EditorBuffer& buf, TFormSettings& dialog) {
    TrimBlankSelection(buf);
    // Read after the trimming, so the text taken into the dialog is the selection that
    // replaceSelection() swaps out later.
    const QString selected = buf.selText();
    dialog.LinkTyp = ClassifyLinkSelection(selected);
    if (dialog.LinkTyp == LinkTypWeb) {
        dialog.httpRadio()->setChecked(true);
        dialog.addressEdit()->setText(selected);
    } else if (dialog.LinkTyp == LinkTypMail) {
        dialog.mailtoRadio()->setChecked(true);
        dialog.addressEdit()->setText(selected);
    }
    // A web or mail selection thus serves as both address and description. Any other selection
    // becomes the description alone, and the address is left for the user to fill in.
    dialog.descriptionEdit()->setText(selected);
    // Like LinkTyp, this has to be set before execDialog(), because the show reads both.
    dialog.DLanguage = uiLanguage();
    prompts().execDialog(dialog);
    // The markup replaces the whole selection, so the selected text can survive only through the
    // description. After a cancel LinkStart is empty and the selection stays.
    if (!dialog.LinkStart.isEmpty()) buf.replaceSelection(dialog.LinkStart);
}
