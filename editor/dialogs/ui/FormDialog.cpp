/*
 * Builds the form dialog and turns its fields into a FormFields record, from which formMarkup()
 * makes the text. The constructor lays out the widgets with their starting values,
 * prepareForShow() adds the translated texts before a show, and the base class calls
 * composeMarkup() on OK. The fields are not reset between shows, so the dialog reopens with what
 * was last entered.
 */
#include "dialogs/ui/FormDialog.h"

#include "dialogs/core/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int HelpTopic = 150;
}

FormDialog::FormDialog(QWidget* parent) : ElementDialog(HelpTopic, parent) {
    setObjectName(QStringLiteral("FormDialog"));

    m_nameEdit = new QLineEdit(QStringLiteral("MyForm"), this);
    m_actionEdit = new QLineEdit(QStringLiteral("mailto:info@example.com"), this);
    m_methodBox = new QComboBox(this);
    // uploadToggled() picks entries by position, so post has to stay at index 1 here, as
    // multipart/form-data does in the encoding list below. The empty third entry lets the user
    // hand formMarkup() an empty method.
    m_methodBox->addItems({QStringLiteral("get"), QStringLiteral("post"), QString()});
    m_encodingBox = new QComboBox(this);
    m_encodingBox->addItems({QStringLiteral("application/x-www-form-urlencoded"),
                             QStringLiteral("multipart/form-data"), QStringLiteral("text/plain")});
    m_onSubmitEdit = new QLineEdit(this);

    // Captions set here are the same in both languages; labels made without text get theirs in
    // prepareForShow().
    m_nameLabel = new QLabel(QStringLiteral("&Name"), this);
    m_actionLabel = new QLabel(this);
    m_methodLabel = new QLabel(this);
    m_encodingLabel = new QLabel(QStringLiteral("&Enctype"), this);
    m_onSubmitLabel = new QLabel(QStringLiteral("on&Submit (optional)"), this);
    m_nameLabel->setBuddy(m_nameEdit);
    m_actionLabel->setBuddy(m_actionEdit);
    m_methodLabel->setBuddy(m_methodBox);
    m_encodingLabel->setBuddy(m_encodingBox);
    m_onSubmitLabel->setBuddy(m_onSubmitEdit);

    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->addRow(m_nameLabel, m_nameEdit);
    fields->addRow(m_actionLabel, m_actionEdit);
    fields->addRow(m_methodLabel, m_methodBox);
    fields->addRow(m_encodingLabel, m_encodingBox);
    fields->addRow(m_onSubmitLabel, m_onSubmitEdit);

    auto* samples = new QGroupBox(this);
    m_inputCheck = new QCheckBox(samples);
    m_uploadCheck = new QCheckBox(samples);
    m_submitCheck = new QCheckBox(samples);
    m_resetCheck = new QCheckBox(samples);
    m_inputCheck->setChecked(true);
    m_submitCheck->setChecked(true);
    m_resetCheck->setChecked(true);
    auto* checks = new QVBoxLayout(samples);
    checks->addWidget(m_inputCheck);
    checks->addWidget(m_uploadCheck);
    checks->addWidget(m_submitCheck);
    checks->addWidget(m_resetCheck);

    auto* main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addSpacing(4);
    main->addWidget(samples);
    main->addSpacing(4);
    main->addLayout(buttonRow());
    setMinimumWidth(460);

    // clicked, unlike toggled, is not emitted by setChecked(), so code that sets the check box
    // leaves method and encoding alone.
    connect(m_uploadCheck, &QCheckBox::clicked, this, &FormDialog::uploadToggled);
}

void FormDialog::prepareForShow() {
    m_inputCheck->setText(tx("Insert input"));
    m_uploadCheck->setText(tx("Insert file upload"));
    m_submitCheck->setText(tx("Insert submit button"));
    m_resetCheck->setText(tx("Insert reset button"));
    setWindowTitle(tx("Forms"));
    m_actionLabel->setText(tx("&Action (Mail/URL)"));
    m_methodLabel->setText(tx("&Method"));
    // With the name focused and selected, typing replaces the name of the last run at once.
    m_nameEdit->setFocus();
    m_nameEdit->selectAll();
}

// An upload needs a posted multipart body; taking it away restores only the encoding.
void FormDialog::uploadToggled() {
    // The box already has its new state when clicked arrives. Starting from get and text/plain,
    // checking gives post and multipart/form-data; unchecking then gives post and
    // application/x-www-form-urlencoded, so the earlier text/plain does not come back.
    if (m_uploadCheck->isChecked()) {
        m_methodBox->setCurrentIndex(1);
        m_encodingBox->setCurrentIndex(1);
    } else {
        m_encodingBox->setCurrentIndex(0);
    }
}

// Reads the widgets and changes nothing, so it can be called at any time for a preview of what OK
// would store.
QString FormDialog::composeMarkup() const {
    FormFields f;
    f.name = m_nameEdit->text();
    f.action = m_actionEdit->text();
    f.method = m_methodBox->currentText();
    f.encType = m_encodingBox->currentText();
    f.onSubmit = m_onSubmitEdit->text();
    f.input = m_inputCheck->isChecked();
    f.upload = m_uploadCheck->isChecked();
    f.submit = m_submitCheck->isChecked();
    f.reset = m_resetCheck->isChecked();
    return formMarkup(f);
}
