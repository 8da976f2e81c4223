/*
 * Runs a dialog that turns a handful of text fields into the markup of one form control. The
 * constructor creates the widgets and connects them; a show then runs prepareForShow(), which
 * applies the language, clears the last result and presets the type from InpTyp. A change in the
 * type box goes through typeChanged(), which resets the fields that depend on the type. OK
 * collects the texts into an InputFields and stores the markup in HTMCode before closing, while
 * cancelling leaves HTMCode empty. A caller therefore sets Sprache, InpTyp and NotInput before the
 * show and reads HTMCode after it.
 */
#include "dialogs/ui/TFormInput.h"

#include "dialogs/core/InputBuilder.h"
#include "shell/core/Prompts.h"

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

// A label without a buddy gets the tip alone, so setBuddy() has to come first; the constructor
// does that for the labels passed here.
void hint(QLabel* label, const QString& text) {
    label->setToolTip(text);
    if (QWidget* buddy = label->buddy()) buddy->setToolTip(text);
}

} // namespace

TFormInput::TFormInput(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormInput"));
    setWindowTitle(QStringLiteral("Input"));

    m_typeBox = new QComboBox(this);
    m_typeBox->setEditable(true);
    // InpTyp, SelType and the result of inputTypeIndex() are all used as positions in this list,
    // so Enter on a typed text must not add an item to it.
    m_typeBox->setInsertPolicy(QComboBox::NoInsert);
    // The type is written as typed. A completer that ignores letter case lets Enter swap a
    // typed "Text" for the item "text" before OK reads the box.
    m_typeBox->completer()->setCaseSensitivity(Qt::CaseSensitive);
    m_typeBox->setMaxVisibleItems(24);
    // Filling the box sends its change signals, but nothing is connected to them yet.
    // typeChanged() writes to labels and edits that are created further down, so the connections
    // have to stay behind them.
    m_typeBox->addItems(inputTypeNames());
    m_typeBox->setCurrentIndex(inputTypeIndex(QStringLiteral("text")));
    m_nameEdit = new QLineEdit(QStringLiteral("Input1"), this);
    m_sizeEdit = new QLineEdit(QStringLiteral("50"), this);
    m_maxLengthEdit = new QLineEdit(QStringLiteral("50"), this);
    m_valueEdit = new QLineEdit(QStringLiteral("Default text"), this);
    m_onClickEdit = new QLineEdit(QStringLiteral("alert('Use JavaScript');"), this);
    m_imageEdit = new QLineEdit(this);
    m_chooseImageButton = new QPushButton(this);
    m_chooseImageButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // An auto-default button takes over Enter while it has the focus. With this off, here and on
    // Cancel, Enter stays with OK.
    m_chooseImageButton->setAutoDefault(false);

    m_typeLabel = new QLabel(QStringLiteral("&Type"), this);
    m_nameLabel = new QLabel(QStringLiteral("&Name"), this);
    m_sizeLabel = new QLabel(QStringLiteral("&Size"), this);
    m_maxLengthLabel = new QLabel(QStringLiteral("&MaxLength"), this);
    m_valueLabel = new QLabel(QStringLiteral("&Value/Alt"), this);
    m_onClickLabel = new QLabel(QStringLiteral("on&click"), this);
    m_imageLabel = new QLabel(this);
    m_typeLabel->setBuddy(m_typeBox);
    m_nameLabel->setBuddy(m_nameEdit);
    m_sizeLabel->setBuddy(m_sizeEdit);
    m_maxLengthLabel->setBuddy(m_maxLengthEdit);
    m_valueLabel->setBuddy(m_valueEdit);
    m_onClickLabel->setBuddy(m_onClickEdit);
    m_imageLabel->setBuddy(m_imageEdit);

    // Size and MaxLength are short numbers; they share a row.
    m_sizeEdit->setMaximumWidth(80);
    m_maxLengthEdit->setMaximumWidth(80);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(m_sizeEdit);
    numbers->addSpacing(16);
    numbers->addWidget(m_maxLengthLabel);
    numbers->addWidget(m_maxLengthEdit);
    numbers->addStretch();
    auto* image = new QHBoxLayout;
    image->addWidget(m_imageEdit, 1);
    image->addWidget(m_chooseImageButton);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(m_typeLabel, 0, 0);
    grid->addWidget(m_typeBox, 0, 1);
    grid->addWidget(m_nameLabel, 1, 0);
    grid->addWidget(m_nameEdit, 1, 1);
    grid->addWidget(m_sizeLabel, 2, 0);
    grid->addLayout(numbers, 2, 1);
    grid->addWidget(m_valueLabel, 3, 0);
    grid->addWidget(m_valueEdit, 3, 1);
    grid->addWidget(m_onClickLabel, 4, 0);
    grid->addWidget(m_onClickEdit, 4, 1);
    grid->addWidget(m_imageLabel, 5, 0);
    grid->addLayout(image, 5, 1);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addSpacing(8);
    main->addLayout(buttons);
    setMinimumWidth(440);

    // Each call places its second widget right after its first, so the chain has to run from front
    // to back. A new field needs links to both of its neighbours.
    setTabOrder(m_typeBox, m_nameEdit);
    setTabOrder(m_nameEdit, m_sizeEdit);
    setTabOrder(m_sizeEdit, m_maxLengthEdit);
    setTabOrder(m_maxLengthEdit, m_valueEdit);
    setTabOrder(m_valueEdit, m_onClickEdit);
    setTabOrder(m_onClickEdit, m_imageEdit);
    setTabOrder(m_imageEdit, m_chooseImageButton);
    setTabOrder(m_chooseImageButton, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);

    // A picked item and a typed text both count as a change of type.
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, [this] { typeChanged(); });
    // One pick from the list can send both signals, so typeChanged() may run twice for it; the
    // second run just sets the same values again.
    connect(m_typeBox, &QComboBox::editTextChanged, this, [this] { typeChanged(); });
    connect(m_chooseImageButton, &QPushButton::clicked, this, &TFormInput::chooseImage);
    connect(m_okButton, &QPushButton::clicked, this, &TFormInput::acceptFields);
    connect(m_cancelButton, &QPushButton::clicked, this, &TFormInput::cancel);
}

void TFormInput::showEvent(QShowEvent* event) {
    prepareForShow();
    QDialog::showEvent(event);
}

// When a dialog object is shown again, the language, type, name and MaxLength are set afresh,
// whereas size, value, onclick and image keep their texts from the previous show.
void TFormInput::prepareForShow() {
    SelType = -1;
    const bool de = Sprache == 0;
    hint(m_nameLabel, de ? QStringLiteral("Name des Feldes") : QStringLiteral("Name attribute"));
    hint(m_sizeLabel, de ? QStringLiteral("Grösse") : QStringLiteral("Size"));
    hint(m_maxLengthLabel,
         de ? QStringLiteral("Maximale Anzahl Zeichen") : QStringLiteral("Max length(number of characters)"));
    hint(m_typeLabel, de ? QStringLiteral("Typ des Feldes") : QStringLiteral("Type attribute"));
    hint(m_valueLabel, de ? QStringLiteral("Wert") : QStringLiteral("Value"));
    hint(m_onClickLabel,
         de ? QStringLiteral("OnClick Ereignis definieren") : QStringLiteral("Define OnClick event"));
    hint(m_imageLabel, de ? QStringLiteral("Bild für Schaltfläche verwenden (optional)")
                          : QStringLiteral("Use button image (optional)"));
    // Copies the tip that hint() has just set, so it has to follow that call.
    m_chooseImageButton->setToolTip(m_imageLabel->toolTip());
    m_imageLabel->setText(de ? QStringLiteral("&Grafik Schaltfläche") : QStringLiteral("&Button graphics"));
    m_cancelButton->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    setWindowTitle(de ? QStringLiteral("Eingabefeld") : QStringLiteral("Input"));
    m_typeLabel->setText(de ? QStringLiteral("&Typ") : QStringLiteral("&Type"));
    m_valueLabel->setText(de ? QStringLiteral("&Wert/Alt") : QStringLiteral("&Value/Alt"));
    // Markup from an earlier show must not be taken for the result of this one.
    HTMCode.clear();
    // The show resets a typed text too, and runs the type change even when the item stays.
    const bool known = InpTyp >= 0 && InpTyp < m_typeBox->count();
    // An InpTyp outside the list, such as -1 or the item count itself, selects no item and leaves
    // the text empty. The default 19 needs a list of at least 20 items to select one.
    m_typeBox->setCurrentIndex(known ? InpTyp : -1);
    m_typeBox->setEditText(known ? m_typeBox->itemText(InpTyp) : QString());
    typeChanged();
    m_typeBox->setFocus();
    // With the whole text selected, the first key typed replaces the preset type.
    m_typeBox->lineEdit()->selectAll();
}

// Runs for each edit of the box's text as well as for a picked item, and overwrites a name or
// MaxLength typed before. With the item "text" matched, the name becomes "text", MaxLength goes
// back to 50 and SelType takes the item's index. A text without a match empties the name and
// leaves SelType negative, while the box keeps what was typed.
void TFormInput::typeChanged() {
    m_sizeLabel->setText(Sprache == 0 ? QStringLiteral("&Grösse") : QStringLiteral("&Size"));
    m_maxLengthLabel->setText(QStringLiteral("&MaxLength"));
    m_maxLengthEdit->setText(QStringLiteral("50"));
    // The typed text picks the item it matches, if any.
    const int index = inputTypeIndex(m_typeBox->currentText());
    m_nameEdit->setText(index >= 0 ? m_typeBox->itemText(index) : QString());
    SelType = index;
}

void TFormInput::chooseImage() {
    FileRequest r;
    r.caption = windowTitle();
    r.fileName = m_imageEdit->text();
    const bool de = Sprache == 0;
    r.filter =
        (de ? QStringLiteral("Bilder") : QStringLiteral("Pictures")) +
        QStringLiteral("(*.gif,*.jpg,*.png,*.bmp ...) (*.gif *jpg *.jpeg *.png *.bmp *.ico *.pcx *.ani "
                       "*.wmf *.cur);;") +
        (de ? QStringLiteral("Alle(*.*) (*)") : QStringLiteral("All(*.*) (*)"));
    QString path;
    // Only the file name is kept: choosing /pics/ok.gif puts ok.gif in the field. If the prompt
    // reports no choice, the field stays as it was.
    if (prompts().openFileName(r, path)) m_imageEdit->setText(QFileInfo(path).fileName());
}

void TFormInput::acceptFields() {
    InputFields f;
    // The type comes from the box's text and not from SelType, so a type missing from the list
    // reaches inputControlMarkup() as typed.
    f.type = m_typeBox->currentText();
    f.name = m_nameEdit->text();
    f.size = m_sizeEdit->text();
    f.maxLength = m_maxLengthEdit->text();
    f.value = m_valueEdit->text();
    f.onClick = m_onClickEdit->text();
    f.image = m_imageEdit->text();
    f.asButtonElement = NotInput;
    // Stored before accept(), so it is ready once the dialog has closed. The dialog closes even if
    // the markup is empty, so an accepted result alone does not mean that there is something to
    // insert.
    HTMCode = inputControlMarkup(f);
    accept();
}

void TFormInput::cancel() {
    reject();
}

// Qt also calls this for Esc and for closing the window, so clearing the markup here covers those
// ways out as well as the Cancel button.
void TFormInput::reject() {
    HTMCode.clear();
    QDialog::reject();
}

void TFormInput::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(150);
        return;
    }
    // The base class turns Esc into reject() and Enter into a click on the default button, so keys
    // not handled above have to reach it.
    QDialog::keyPressEvent(event);
}
