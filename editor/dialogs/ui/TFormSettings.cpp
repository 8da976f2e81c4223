#include "dialogs/ui/TFormSettings.h"

#include "shell/BufferRoutines.h"
#include "shell/EditorBuffer.h"
#include "shell/Prompts.h"
#include "shell/UiMessages.h"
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
    DLanguage = uiLanguage();

    GroupBox1 = new QGroupBox(this);
    RadioButton1 = new QRadioButton(QStringLiteral("&http"), GroupBox1);
    RadioButton2 = new QRadioButton(QStringLiteral("&mailto"), GroupBox1);
    RadioButton3 = new QRadioButton(QStringLiteral("&anchor"), GroupBox1);
    RadioButton4 = new QRadioButton(GroupBox1);
    RadioButton1->setChecked(true);
    auto* kinds = new QVBoxLayout(GroupBox1);
    kinds->addWidget(RadioButton1);
    kinds->addWidget(RadioButton2);
    kinds->addWidget(RadioButton3);
    kinds->addWidget(RadioButton4);
    kinds->addStretch();

    Label1 = new QLabel(QStringLiteral("Url"), this);
    EditName = new QLineEdit(this);
    LabelDescription = new QLabel(QStringLiteral("&Description"), this);
    EditColor = new QLineEdit(this);
    LabelTitle = new QLabel(QStringLiteral("&Title"), this);
    EditMyTitle = new QLineEdit(this);
    LabelTarget = new QLabel(QStringLiteral("Tar&get"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_top"),
                         QStringLiteral("_parent")});
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    Label1->setBuddy(EditName);
    LabelDescription->setBuddy(EditColor);
    LabelTitle->setBuddy(EditMyTitle);
    LabelTarget->setBuddy(ComboBox1);
    EditName->setMinimumWidth(280);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(Label1, EditName);
    form->addRow(LabelDescription, EditColor);
    form->addRow(LabelTitle, EditMyTitle);
    form->addRow(LabelTarget, ComboBox1);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox1);
    top->addSpacing(6);
    top->addLayout(form, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addSpacing(6);
    main->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(EditName, EditColor);
    setTabOrder(EditColor, EditMyTitle);
    setTabOrder(EditMyTitle, ComboBox1);
    setTabOrder(ComboBox1, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, RadioButton3);
    setTabOrder(RadioButton3, RadioButton4);
    setTabOrder(RadioButton4, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(RadioButton1, &QRadioButton::clicked, this, &TFormSettings::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TFormSettings::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TFormSettings::RadioButton3Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &TFormSettings::RadioButton4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormSettings::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormSettings::BitBtn2Click);
}

void TFormSettings::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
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

void TFormSettings::FormShow() {
    LinkStart.clear();
    if (LinkTyp == LinkTypMail) {
        RadioButton2->setChecked(true);
        RadioButton2Click();
    } else if (LinkTyp == 0 || LinkTyp == LinkTypWeb) {
        RadioButton1Click();
        RadioButton1->setChecked(true);
    } else if (LinkTyp == LinkTypAnchor) {
        RadioButton3->setChecked(true);
        RadioButton3Click();
    }
    EditMyTitle->clear();
    ApplyLanguage();
    EditName->setFocus();
}

void TFormSettings::ApplyLanguage() {
    const bool de = DLanguage == 0;
    setWindowTitle(de ? QStringLiteral("HTML Link erstellen") : QStringLiteral("Create link"));
    GroupBox1->setTitle(de ? QStringLiteral("Protokoll") : QStringLiteral("Protocol"));
    RadioButton4->setText(de ? QStringLiteral("&ohne") : QStringLiteral("&none"));
    RadioButton1->setToolTip(de ? QStringLiteral("Verlinken auf URL") : QStringLiteral("Link to URL"));
    RadioButton2->setToolTip(de ? QStringLiteral("Maillink") : QStringLiteral("Mail link"));
    RadioButton3->setToolTip(de ? QStringLiteral("Kapitel/Abschnitt der aktuellen Seite verlinken")
                                : QStringLiteral("Link to chapter of the current document"));
    RadioButton4->setToolTip(de ? QStringLiteral("Ohne Angaben") : QStringLiteral("No specification"));
    BitBtn2->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    LabelDescription->setText(de ? QStringLiteral("&Beschreibung") : QStringLiteral("&Description"));
    LabelTitle->setText(de ? QStringLiteral("&Titel") : QStringLiteral("&Title"));
    LabelTarget->setText(de ? QStringLiteral("&Ziel") : QStringLiteral("Tar&get"));
}

void TFormSettings::RadioButton1Click() {
    ComboBox1->setEnabled(true);
    Label1->setText(QStringLiteral("Url"));
    ComboBox1->setCurrentIndex(ComboBox1->findText(QStringLiteral("_blank")));
}

void TFormSettings::RadioButton2Click() {
    Label1->setText(QStringLiteral("Mail"));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    ComboBox1->setEnabled(false);
}

void TFormSettings::RadioButton3Click() {
    Label1->setText(QStringLiteral("#"));
    EditName->setText(QStringLiteral("Chapter1"));
    EditMyTitle->setText(QStringLiteral("Go to Chapter1"));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    ComboBox1->setEnabled(false);
}

void TFormSettings::RadioButton4Click() {
    Label1->setText(QStringLiteral("Url"));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
}

LinkKind TFormSettings::kind() const {
    if (RadioButton2->isChecked()) return LinkKind::Mail;
    if (RadioButton3->isChecked()) return LinkKind::Anchor;
    if (RadioButton4->isChecked()) return LinkKind::None;
    return LinkKind::Web;
}

LinkFields TFormSettings::fields() const {
    LinkFields f;
    f.kind = kind();
    f.address = EditName->text();
    f.text = EditColor->text();
    f.title = EditMyTitle->text();
    f.target = ComboBox1->currentText();
    return f;
}

void TFormSettings::BitBtn1Click() {
    const LinkFields f = fields();
    const QString caption = windowTitle();
    if (anchorLooksExternal(f) &&
        prompts().message(MsgKind::Confirmation, caption, linkText(LinkText::ExternalAnchorQuestion, DLanguage),
                          MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    const LinkOutcome out = ComposeLink(f, DLanguage);
    EditName->setText(out.address);
    for (LinkText refusal : out.refusals)
        prompts().message(MsgKind::Information, caption, linkText(refusal, DLanguage));
    if (out.markup.isEmpty()) return;
    LinkStart = out.markup;
    EditName->clear();
    EditColor->clear();
    accept();
}

void TFormSettings::BitBtn2Click() {
    reject();
}

void TFormSettings::reject() {
    // A cancelled address must not come back as the next link's address.
    LinkStart.clear();
    EditName->clear();
    EditColor->clear();
    QDialog::reject();
}

void Link1Click(EditorBuffer& buf, TFormSettings& dialog) {
    TrimBlankSelection(buf);
    const QString selected = buf.selText();
    dialog.LinkTyp = ClassifyLinkSelection(selected);
    if (dialog.LinkTyp == LinkTypWeb) {
        dialog.RadioButton1->setChecked(true);
        dialog.EditName->setText(selected);
    } else if (dialog.LinkTyp == LinkTypMail) {
        dialog.RadioButton2->setChecked(true);
        dialog.EditName->setText(selected);
    }
    dialog.EditColor->setText(selected);
    dialog.DLanguage = uiLanguage();
    prompts().execDialog(dialog);
    if (!dialog.LinkStart.isEmpty()) buf.replaceSelection(dialog.LinkStart);
}
