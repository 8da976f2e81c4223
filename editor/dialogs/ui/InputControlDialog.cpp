/*
 * Builds the form for one input control and hands its texts to inputControlMarkup. The type box
 * drives the rest: a picked item or an edited text runs typeChanged, which looks up the type,
 * rewrites the name and maximum length and records the index. prepareForShow must run before each
 * use, as it sets the translated texts and selects the initial type.
 */
#include "dialogs/ui/InputControlDialog.h"

#include "dialogs/core/InputBuilder.h"
#include "shell/core/Prompts.h"

#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 150;

// Puts the text on the label and on the field it is buddy to, so the buddies must be set before
// this is called; without one only the label gets it.
void hint(QLabel* label, const QString& text) {
    label->setToolTip(text);
    if (QWidget* buddy = label->buddy()) buddy->setToolTip(text);
}

} // namespace

InputControlDialog::InputControlDialog(QWidget* parent) : ElementDialog(HelpTopic, parent) {
    setObjectName(QStringLiteral("InputControlDialog"));

    m_typeBox = new QComboBox(this);
    m_typeBox->setEditable(true);
    // Typed texts must not become items: indexes from inputTypeIndex are used directly on this
    // box, so its items have to stay those of inputTypeNames, in the same order.
    m_typeBox->setInsertPolicy(QComboBox::NoInsert);
    // The type is written as typed. A completer that ignores letter case lets Enter swap a
    // typed "Text" for the item "text" before OK reads the box.
    m_typeBox->completer()->setCaseSensitivity(Qt::CaseSensitive);
    m_typeBox->setMaxVisibleItems(24);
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
    // Keeps Enter from triggering the file dialog, since push buttons in a QDialog are
    // auto-default.
    m_chooseImageButton->setAutoDefault(false);

    m_typeLabel = new QLabel(this);
    m_nameLabel = new QLabel(QStringLiteral("&Name"), this);
    m_sizeLabel = new QLabel(this);
    m_maxLengthLabel = new QLabel(QStringLiteral("&MaxLength"), this);
    m_valueLabel = new QLabel(this);
    m_onClickLabel = new QLabel(QStringLiteral("on&click"), this);
    m_imageLabel = new QLabel(this);
    // The buddies make the & shortcuts in the labels move the focus to the fields, and hint()
    // finds the fields through them.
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

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addSpacing(8);
    main->addLayout(buttonRow());
    setMinimumWidth(440);

    // The order follows the rows from top to bottom, with the maximum length after the size
    // because they share a row.
    setTabOrder(m_typeBox, m_nameEdit);
    setTabOrder(m_nameEdit, m_sizeEdit);
    setTabOrder(m_sizeEdit, m_maxLengthEdit);
    setTabOrder(m_maxLengthEdit, m_valueEdit);
    setTabOrder(m_valueEdit, m_onClickEdit);
    setTabOrder(m_onClickEdit, m_imageEdit);
    setTabOrder(m_imageEdit, m_chooseImageButton);
    setTabOrder(m_chooseImageButton, okButton());
    setTabOrder(okButton(), cancelButton());

    // A picked item and a typed text both count as a change of type.
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, [this] { typeChanged(); });
    // Picking an item also changes the edit text, so typeChanged can run twice for one choice.
    // That does no harm as long as it depends on the current text alone and not on how often it
    // runs.
    connect(m_typeBox, &QComboBox::editTextChanged, this, [this] { typeChanged(); });
    connect(m_chooseImageButton, &QPushButton::clicked, this, &InputControlDialog::chooseImage);
}

// Resets the type, and through typeChanged the name and maximum length. Size, value, onclick and
// image are not touched here, so what was entered for the last control is still there.
void InputControlDialog::prepareForShow() {
    m_chosenType = -1;
    hint(m_nameLabel, tx("Name attribute"));
    hint(m_sizeLabel, tx("Size"));
    hint(m_maxLengthLabel, tx("Max length(number of characters)"));
    hint(m_typeLabel, tx("Type attribute"));
    hint(m_valueLabel, tx("Value"));
    hint(m_onClickLabel, tx("Define OnClick event"));
    hint(m_imageLabel, tx("Use button image (optional)"));
    m_chooseImageButton->setToolTip(m_imageLabel->toolTip());
    m_imageLabel->setText(tx("&Button graphics"));
    setWindowTitle(tx("Input"));
    m_typeLabel->setText(tx("&Type"));
    m_valueLabel->setText(tx("&Value/Alt"));
    // The show resets a typed text too, and runs the type change even when the item stays.
    const bool known = m_initialType >= 0 && m_initialType < m_typeBox->count();
    // An initial type outside the list, such as -1 or the item count itself, selects nothing and
    // leaves the text empty.
    m_typeBox->setCurrentIndex(known ? m_initialType : -1);
    m_typeBox->setEditText(known ? m_typeBox->itemText(m_initialType) : QString());
    typeChanged();
    m_typeBox->setFocus();
    m_typeBox->lineEdit()->selectAll();
}

QString InputControlDialog::html5Notice() const {
    return tx("This input type requires HTML 5 and IE as of version 10. Change doctype if necessary.");
}

// Overwrites the name and maximum length on each change of type, so values entered there last only
// until the type is next edited. The name becomes the matching item's text, for example "text"; a
// text without a match empties the name and sets the chosen type to -1, which also happens halfway
// through typing.
void InputControlDialog::typeChanged() {
    m_sizeLabel->setText(tx("&Size"));
    m_maxLengthLabel->setText(QStringLiteral("&MaxLength"));
    m_maxLengthEdit->setText(QStringLiteral("50"));
    // The typed text picks the item it matches, if any.
    const int index = inputTypeIndex(m_typeBox->currentText());
    m_nameEdit->setText(index >= 0 ? m_typeBox->itemText(index) : QString());
    m_chosenType = index;
}

void InputControlDialog::chooseImage() {
    FileRequest r;
    r.caption = windowTitle();
    r.fileName = m_imageEdit->text();
    // Qt takes the patterns from the last brackets of a filter, separated by spaces; the first
    // brackets, with commas, are only shown to the user.
    r.filter =
        tx("Pictures") +
        QStringLiteral("(*.gif,*.jpg,*.png,*.bmp ...) (*.gif *jpg *.jpeg *.png *.bmp *.ico *.pcx *.ani "
                       "*.wmf *.cur);;") +
        tx("All(*.*) (*)");
    QString path;
    // Only the file name is kept, without its folder; cancelling leaves the field as it was.
    if (prompts().openFileName(r, path)) m_imageEdit->setText(QFileInfo(path).fileName());
}

// Reads the type from the box's text, not from m_chosenType, so the builder gets the exact
// spelling typed. The other fields go in unchecked, with numbers still as text.
QString InputControlDialog::composeMarkup() const {
    InputFields f;
    f.type = m_typeBox->currentText();
    f.name = m_nameEdit->text();
    f.size = m_sizeEdit->text();
    f.maxLength = m_maxLengthEdit->text();
    f.value = m_valueEdit->text();
    f.onClick = m_onClickEdit->text();
    f.image = m_imageEdit->text();
    f.asButtonElement = m_buttonElement;
    return inputControlMarkup(f);
}
