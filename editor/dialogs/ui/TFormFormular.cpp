#include "dialogs/ui/TFormFormular.h"

#include "dialogs/core/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormFormular::TFormFormular(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormFormular"));
    setWindowTitle(QStringLiteral("Forms"));

    EditName = new QLineEdit(QStringLiteral("MyForm"), this);
    EditAction = new QLineEdit(QStringLiteral("mailto:info@example.com"), this);
    Method = new QComboBox(this);
    Method->addItems({QStringLiteral("get"), QStringLiteral("post"), QString()});
    EncType = new QComboBox(this);
    EncType->addItems({QStringLiteral("application/x-www-form-urlencoded"),
                       QStringLiteral("multipart/form-data"), QStringLiteral("text/plain")});
    EditSubmit = new QLineEdit(this);

    Label1 = new QLabel(QStringLiteral("&Name"), this);
    Label2 = new QLabel(QStringLiteral("&Action (Mail/URL)"), this);
    Label3 = new QLabel(QStringLiteral("&Method"), this);
    Label4 = new QLabel(QStringLiteral("&Enctype"), this);
    Label5 = new QLabel(QStringLiteral("on&Submit (optional)"), this);
    Label1->setBuddy(EditName);
    Label2->setBuddy(EditAction);
    Label3->setBuddy(Method);
    Label4->setBuddy(EncType);
    Label5->setBuddy(EditSubmit);

    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->addRow(Label1, EditName);
    fields->addRow(Label2, EditAction);
    fields->addRow(Label3, Method);
    fields->addRow(Label4, EncType);
    fields->addRow(Label5, EditSubmit);

    auto* samples = new QGroupBox(this);
    CheckInput = new QCheckBox(samples);
    CheckUpload = new QCheckBox(samples);
    CheckSubmit = new QCheckBox(samples);
    CheckReset = new QCheckBox(samples);
    CheckInput->setChecked(true);
    CheckSubmit->setChecked(true);
    CheckReset->setChecked(true);
    auto* checks = new QVBoxLayout(samples);
    checks->addWidget(CheckInput);
    checks->addWidget(CheckUpload);
    checks->addWidget(CheckSubmit);
    checks->addWidget(CheckReset);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    auto* main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addSpacing(4);
    main->addWidget(samples);
    main->addSpacing(4);
    main->addLayout(buttons);
    setMinimumWidth(460);

    connect(CheckUpload, &QCheckBox::clicked, this, &TFormFormular::CheckUploadClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormFormular::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormFormular::reject);
}

void TFormFormular::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFormFormular::FormShow() {
    FormCode.clear();
    const bool de = Sprache == 0;
    CheckInput->setText(de ? QStringLiteral("Eingabefeld einfügen") : QStringLiteral("Insert input"));
    CheckUpload->setText(de ? QStringLiteral("Datei Upload einfügen") : QStringLiteral("Insert file upload"));
    CheckSubmit->setText(de ? QStringLiteral("Submit Button einfügen")
                            : QStringLiteral("Insert submit button"));
    CheckReset->setText(de ? QStringLiteral("Reset Button einfügen") : QStringLiteral("Insert reset button"));
    BitBtn2->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    setWindowTitle(de ? QStringLiteral("Formular") : QStringLiteral("Forms"));
    Label2->setText(de ? QStringLiteral("&Aktion (Mail/URL)") : QStringLiteral("&Action (Mail/URL)"));
    Label3->setText(de ? QStringLiteral("&Methode") : QStringLiteral("&Method"));
    EditName->setFocus();
    EditName->selectAll();
}

// An upload needs a posted multipart body; taking it away restores only the encoding.
void TFormFormular::CheckUploadClick() {
    if (CheckUpload->isChecked()) {
        Method->setCurrentIndex(1);
        EncType->setCurrentIndex(1);
    } else {
        EncType->setCurrentIndex(0);
    }
}

void TFormFormular::BitBtn1Click() {
    MakeForm();
    accept();
}

void TFormFormular::MakeForm() {
    FormFields f;
    f.name = EditName->text();
    f.action = EditAction->text();
    f.method = Method->currentText();
    f.encType = EncType->currentText();
    f.onSubmit = EditSubmit->text();
    f.input = CheckInput->isChecked();
    f.upload = CheckUpload->isChecked();
    f.submit = CheckSubmit->isChecked();
    f.reset = CheckReset->isChecked();
    FormCode = ::MakeForm(f);
}

void TFormFormular::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(150);
        return;
    }
    QDialog::keyPressEvent(event);
}
