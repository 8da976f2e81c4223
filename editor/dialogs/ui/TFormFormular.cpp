/*
 * Collects the attributes and sample controls of an HTML form and turns them into markup. The
 * constructor builds the widgets, and each show clears the last result and sets the texts for the
 * language in Sprache, so callers set that before showing the dialog. OK copies the widgets into a
 * FormFields, hands it to formMarkup and stores the result in FormCode before closing. What the
 * user typed stays in the widgets from one show to the next.
 */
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

    m_nameEdit = new QLineEdit(QStringLiteral("MyForm"), this);
    m_actionEdit = new QLineEdit(QStringLiteral("mailto:info@example.com"), this);
    m_methodBox = new QComboBox(this);
    // uploadToggled picks entries by position, so post must stay at index 1. The last entry is
    // empty and gives an empty method string.
    m_methodBox->addItems({QStringLiteral("get"), QStringLiteral("post"), QString()});
    m_encodingBox = new QComboBox(this);
    // Order matters here too: uploadToggled relies on index 0 being the urlencoded type and index
    // 1 the multipart one.
    m_encodingBox->addItems({QStringLiteral("application/x-www-form-urlencoded"),
                             QStringLiteral("multipart/form-data"), QStringLiteral("text/plain")});
    m_onSubmitEdit = new QLineEdit(this);

    m_nameLabel = new QLabel(QStringLiteral("&Name"), this);
    m_actionLabel = new QLabel(QStringLiteral("&Action (Mail/URL)"), this);
    m_methodLabel = new QLabel(QStringLiteral("&Method"), this);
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

    // The check boxes get no text here; prepareForShow supplies it before the dialog appears.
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

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    // An auto-default button becomes the default while it has focus; switching that off keeps
    // Enter tied to OK.
    m_cancelButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addSpacing(4);
    main->addWidget(samples);
    main->addSpacing(4);
    main->addLayout(buttons);
    setMinimumWidth(460);

    // clicked comes from the user and not from setChecked, so ticking the box in code would leave
    // method and encoding as they are.
    connect(m_uploadCheck, &QCheckBox::clicked, this, &TFormFormular::uploadToggled);
    connect(m_okButton, &QPushButton::clicked, this, &TFormFormular::acceptFields);
    connect(m_cancelButton, &QPushButton::clicked, this, &TFormFormular::reject);
}

// The texts are set before the base class handles the event.
void TFormFormular::showEvent(QShowEvent* event) {
    prepareForShow();
    QDialog::showEvent(event);
}

void TFormFormular::prepareForShow() {
    // Emptied first, so a result from an earlier OK cannot be taken for this run's after Cancel.
    FormCode.clear();
    // Only 0 selects German; every other value gives English.
    const bool de = Sprache == 0;
    m_inputCheck->setText(de ? QStringLiteral("Eingabefeld einfügen") : QStringLiteral("Insert input"));
    m_uploadCheck->setText(de ? QStringLiteral("Datei Upload einfügen")
                              : QStringLiteral("Insert file upload"));
    m_submitCheck->setText(de ? QStringLiteral("Submit Button einfügen")
                              : QStringLiteral("Insert submit button"));
    m_resetCheck->setText(de ? QStringLiteral("Reset Button einfügen")
                             : QStringLiteral("Insert reset button"));
    m_cancelButton->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    setWindowTitle(de ? QStringLiteral("Formular") : QStringLiteral("Forms"));
    m_actionLabel->setText(de ? QStringLiteral("&Aktion (Mail/URL)") : QStringLiteral("&Action (Mail/URL)"));
    m_methodLabel->setText(de ? QStringLiteral("&Methode") : QStringLiteral("&Method"));
    // With the name focused and selected, typing replaces it at once.
    m_nameEdit->setFocus();
    m_nameEdit->selectAll();
}

// An upload needs a posted multipart body; taking it away restores only the encoding.
void TFormFormular::uploadToggled() {
    if (m_uploadCheck->isChecked()) {
        m_methodBox->setCurrentIndex(1);
        m_encodingBox->setCurrentIndex(1);
    } else {
        // The method stays at post: with get chosen, ticking and unticking the box ends at post
        // with the urlencoded type. An earlier choice of text/plain is not brought back either.
        m_encodingBox->setCurrentIndex(0);
    }
}

// The markup is built before accept() closes the dialog, so FormCode is ready when the caller sees
// the accepted result.
void TFormFormular::acceptFields() {
    MakeForm();
    accept();
}

// Texts are passed on exactly as typed, with no trimming or checking at this point; empty fields
// arrive as empty strings.
void TFormFormular::MakeForm() {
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
    FormCode = formMarkup(f);
}

void TFormFormular::keyPressEvent(QKeyEvent* event) {
    // Plain F1 only; with Shift, Ctrl or another modifier the key goes to QDialog, which also
    // handles Enter and Escape.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(150);
        return;
    }
    QDialog::keyPressEvent(event);
}
