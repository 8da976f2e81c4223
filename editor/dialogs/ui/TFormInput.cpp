#include "dialogs/ui/TFormInput.h"

#include "dialogs/core/InputBuilder.h"
#include "shell/Prompts.h"

#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

void hint(QLabel* label, const QString& text) {
    label->setToolTip(text);
    if (QWidget* buddy = label->buddy()) buddy->setToolTip(text);
}

} // namespace

TFormInput::TFormInput(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormInput"));
    setWindowTitle(QStringLiteral("Input"));

    ComboBoxType = new QComboBox(this);
    ComboBoxType->setEditable(true);
    ComboBoxType->setInsertPolicy(QComboBox::NoInsert);
    // The type is written as typed. A completer that ignores letter case lets Enter swap a
    // typed "Text" for the item "text" before OK reads the box.
    ComboBoxType->completer()->setCaseSensitivity(Qt::CaseSensitive);
    ComboBoxType->setMaxVisibleItems(24);
    ComboBoxType->addItems(InputTypeNames());
    ComboBoxType->setCurrentIndex(InputTypeIndex(QStringLiteral("text")));
    EditName = new QLineEdit(QStringLiteral("Input1"), this);
    EditSize = new QLineEdit(QStringLiteral("50"), this);
    EditLength = new QLineEdit(QStringLiteral("50"), this);
    EditValue = new QLineEdit(QStringLiteral("Default text"), this);
    EditClick = new QLineEdit(QStringLiteral("alert('Use JavaScript');"), this);
    EditImage = new QLineEdit(this);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    BitBtn1->setAutoDefault(false);

    Label4 = new QLabel(QStringLiteral("&Type"), this);
    Label1 = new QLabel(QStringLiteral("&Name"), this);
    Label2 = new QLabel(QStringLiteral("&Size"), this);
    Label3 = new QLabel(QStringLiteral("&MaxLength"), this);
    Label5 = new QLabel(QStringLiteral("&Value/Alt"), this);
    Label6 = new QLabel(QStringLiteral("on&click"), this);
    Label7 = new QLabel(this);
    Label4->setBuddy(ComboBoxType);
    Label1->setBuddy(EditName);
    Label2->setBuddy(EditSize);
    Label3->setBuddy(EditLength);
    Label5->setBuddy(EditValue);
    Label6->setBuddy(EditClick);
    Label7->setBuddy(EditImage);

    // Size and MaxLength are short numbers; they share a row.
    EditSize->setMaximumWidth(80);
    EditLength->setMaximumWidth(80);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(EditSize);
    numbers->addSpacing(16);
    numbers->addWidget(Label3);
    numbers->addWidget(EditLength);
    numbers->addStretch();
    auto* image = new QHBoxLayout;
    image->addWidget(EditImage, 1);
    image->addWidget(BitBtn1);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(Label4, 0, 0);
    grid->addWidget(ComboBoxType, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(EditName, 1, 1);
    grid->addWidget(Label2, 2, 0);
    grid->addLayout(numbers, 2, 1);
    grid->addWidget(Label5, 3, 0);
    grid->addWidget(EditValue, 3, 1);
    grid->addWidget(Label6, 4, 0);
    grid->addWidget(EditClick, 4, 1);
    grid->addWidget(Label7, 5, 0);
    grid->addLayout(image, 5, 1);

    BitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2->setDefault(true);
    BitBtn3 = new QPushButton(this);
    BitBtn3->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addSpacing(8);
    main->addLayout(buttons);
    setMinimumWidth(440);

    setTabOrder(ComboBoxType, EditName);
    setTabOrder(EditName, EditSize);
    setTabOrder(EditSize, EditLength);
    setTabOrder(EditLength, EditValue);
    setTabOrder(EditValue, EditClick);
    setTabOrder(EditClick, EditImage);
    setTabOrder(EditImage, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);

    // A picked item and a typed text both count as a change of type.
    connect(ComboBoxType, &QComboBox::currentIndexChanged, this, [this] { ComboBoxTypeChange(); });
    connect(ComboBoxType, &QComboBox::editTextChanged, this, [this] { ComboBoxTypeChange(); });
    connect(BitBtn1, &QPushButton::clicked, this, &TFormInput::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormInput::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormInput::BitBtn3Click);
}

void TFormInput::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFormInput::FormShow() {
    SelType = -1;
    const bool de = Sprache == 0;
    hint(Label1, de ? QStringLiteral("Name des Feldes") : QStringLiteral("Name attribute"));
    hint(Label2, de ? QStringLiteral("Grösse") : QStringLiteral("Size"));
    hint(Label3,
         de ? QStringLiteral("Maximale Anzahl Zeichen") : QStringLiteral("Max length(number of characters)"));
    hint(Label4, de ? QStringLiteral("Typ des Feldes") : QStringLiteral("Type attribute"));
    hint(Label5, de ? QStringLiteral("Wert") : QStringLiteral("Value"));
    hint(Label6, de ? QStringLiteral("OnClick Ereignis definieren") : QStringLiteral("Define OnClick event"));
    hint(Label7, de ? QStringLiteral("Bild für Schaltfläche verwenden (optional)")
                    : QStringLiteral("Use button image (optional)"));
    BitBtn1->setToolTip(Label7->toolTip());
    Label7->setText(de ? QStringLiteral("&Grafik Schaltfläche") : QStringLiteral("&Button graphics"));
    BitBtn3->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    setWindowTitle(de ? QStringLiteral("Eingabefeld") : QStringLiteral("Input"));
    Label4->setText(de ? QStringLiteral("&Typ") : QStringLiteral("&Type"));
    Label5->setText(de ? QStringLiteral("&Wert/Alt") : QStringLiteral("&Value/Alt"));
    HTMCode.clear();
    // The show resets a typed text too, and runs the type change even when the item stays.
    const bool known = InpTyp >= 0 && InpTyp < ComboBoxType->count();
    ComboBoxType->setCurrentIndex(known ? InpTyp : -1);
    ComboBoxType->setEditText(known ? ComboBoxType->itemText(InpTyp) : QString());
    ComboBoxTypeChange();
    ComboBoxType->setFocus();
    ComboBoxType->lineEdit()->selectAll();
}

void TFormInput::ComboBoxTypeChange() {
    Label2->setText(Sprache == 0 ? QStringLiteral("&Grösse") : QStringLiteral("&Size"));
    Label3->setText(QStringLiteral("&MaxLength"));
    EditLength->setText(QStringLiteral("50"));
    // The typed text picks the item it matches, if any.
    const int index = InputTypeIndex(ComboBoxType->currentText());
    EditName->setText(index >= 0 ? ComboBoxType->itemText(index) : QString());
    SelType = index;
}

void TFormInput::BitBtn1Click() {
    FileRequest r;
    r.caption = windowTitle();
    r.fileName = EditImage->text();
    const bool de = Sprache == 0;
    r.filter =
        (de ? QStringLiteral("Bilder") : QStringLiteral("Pictures")) +
        QStringLiteral("(*.gif,*.jpg,*.png,*.bmp ...) (*.gif *jpg *.jpeg *.png *.bmp *.ico *.pcx *.ani "
                       "*.wmf *.cur);;") +
        (de ? QStringLiteral("Alle(*.*) (*)") : QStringLiteral("All(*.*) (*)"));
    QString path;
    if (prompts().openFileName(r, path)) EditImage->setText(QFileInfo(path).fileName());
}

void TFormInput::BitBtn2Click() {
    InputFields f;
    f.type = ComboBoxType->currentText();
    f.name = EditName->text();
    f.size = EditSize->text();
    f.maxLength = EditLength->text();
    f.value = EditValue->text();
    f.onClick = EditClick->text();
    f.image = EditImage->text();
    f.notInput = NotInput;
    HTMCode = MakeInputCode(f);
    accept();
}

void TFormInput::BitBtn3Click() {
    reject();
}

void TFormInput::reject() {
    HTMCode.clear();
    QDialog::reject();
}

void TFormInput::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(150);
        return;
    }
    QDialog::keyPressEvent(event);
}
