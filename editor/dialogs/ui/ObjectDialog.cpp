/*
 * Collects the attributes and parameters of an object element and composes its markup.
 * ObjectFields is the common currency: fields() reads the widgets into it, the routines that apply
 * a kind or MIME type change that copy, and setFields() writes it back. Captions and the enabled
 * state of the map field travel with the values, since a kind may change them too.
 * insertObjectFromDialog() shows the dialog and puts the finished markup into the buffer.
 */
#include "dialogs/ui/ObjectDialog.h"

#include "shell/core/EditorBuffer.h"
#include "shell/ui/WindowPrompts.h"
#include "shell/core/UiMessages.h"
#include "text/SearchRoutines.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 140;

// The memo shows plain line feeds; the markup carries CR LF.
QString memoText(const QPlainTextEdit* memo) {
    return memo->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// Works on a copy, as replace() changes the string in place. Lines joined by CR LF become lines
// joined by LF here, and memoText() restores the CR LF, so a round trip through the memo keeps the
// line ends.
void setMemoText(QPlainTextEdit* memo, const QString& text) {
    memo->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

} // namespace

ObjectDialog::ObjectDialog(QWidget* parent) : ElementDialog(HelpTopic, parent) {
    setObjectName(QStringLiteral("ObjectDialog"));

    m_kindLabel = new QLabel(this);
    m_kindBox = new QComboBox(this);
    m_kindBox->addItems(objectKindNames());
    m_kindLabel->setBuddy(m_kindBox);
    m_mimeTypeLabel = new QLabel(this);
    m_mimeTypeBox = new QComboBox(this);
    m_mimeTypeBox->addItems(objectMimeTypes());
    m_mimeTypeBox->setMaxVisibleItems(20);
    m_mimeTypeLabel->setBuddy(m_mimeTypeBox);

    // A default-constructed ObjectFields supplies the first captions, sizes and map text, so the
    // starting values are kept in one place. Width and height set from it outlast clearFields().
    const ObjectFields defaults;
    m_classLabel = new QLabel(defaults.classLabel, this);
    m_classEdit = lineEditFor(m_classLabel);
    m_codeLabel = new QLabel(defaults.codeLabel, this);
    m_codeEdit = lineEditFor(m_codeLabel);
    m_nameLabel = new QLabel(defaults.nameLabel, this);
    m_nameEdit = lineEditFor(m_nameLabel);
    m_borderLabel = new QLabel(QStringLiteral("border"), this);
    m_borderEdit = lineEditFor(m_borderLabel);
    m_widthLabel = new QLabel(QStringLiteral("width"), this);
    m_widthEdit = lineEditFor(m_widthLabel);
    m_widthEdit->setText(defaults.width);
    m_heightLabel = new QLabel(QStringLiteral("height"), this);
    m_heightEdit = lineEditFor(m_heightLabel);
    m_heightEdit->setText(defaults.height);
    m_mapLabel = new QLabel(QStringLiteral("usemap"), this);
    m_mapEdit = lineEditFor(m_mapLabel);
    m_mapEdit->setText(defaults.map);
    m_mapEdit->setEnabled(false);
    for (QLineEdit* e : {m_borderEdit, m_widthEdit, m_heightEdit})
        e->setMaximumWidth(90);

    m_paramNameLabel = new QLabel(QStringLiteral("param name"), this);
    m_paramNameEdit = lineEditFor(m_paramNameLabel);
    m_paramValueLabel = new QLabel(QStringLiteral("value"), this);
    m_paramValueEdit = lineEditFor(m_paramValueLabel);
    m_addParamButton = new QPushButton(this);
    m_addParamButton->setAutoDefault(false);

    m_paramsLabel = new QLabel(QStringLiteral("Parameter"), this);
    m_paramsEdit = new QPlainTextEdit(this);
    // Tab moves on to the next widget instead of typing a tab into the memo, so the keyboard can
    // leave it.
    m_paramsEdit->setTabChangesFocus(true);
    m_paramsEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_paramsEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Wide and tall enough for the Flash example without scrolling.
    const QFontMetrics memoMetrics(m_paramsEdit->font());
    m_paramsEdit->setMinimumSize(memoMetrics.horizontalAdvance(QString(118, u'x')) + 24,
                                 memoMetrics.lineSpacing() * 12 + 12);
    m_paramsLabel->setBuddy(m_paramsEdit);
    m_clearParamsButton = new QPushButton(this);
    m_clearParamsButton->setAutoDefault(false);

    auto* choice = new QHBoxLayout;
    choice->addWidget(m_kindLabel);
    choice->addWidget(m_kindBox);
    choice->addSpacing(18);
    choice->addWidget(m_mimeTypeLabel);
    choice->addWidget(m_mimeTypeBox, 1);

    // Attribute fields in two columns: the addresses on the left, the sizes on the right.
    auto* attrs = new QGridLayout;
    attrs->setColumnStretch(1, 1);
    // Column 2 holds no widget; it is the gap between the two pairs of columns. Column 1 takes the
    // spare width, so the address fields grow and the size fields do not.
    attrs->setColumnMinimumWidth(2, 12);
    attrs->addWidget(m_classLabel, 0, 0);
    attrs->addWidget(m_classEdit, 0, 1);
    attrs->addWidget(m_codeLabel, 1, 0);
    attrs->addWidget(m_codeEdit, 1, 1);
    attrs->addWidget(m_nameLabel, 2, 0);
    attrs->addWidget(m_nameEdit, 2, 1);
    attrs->addWidget(m_mapLabel, 3, 0);
    attrs->addWidget(m_mapEdit, 3, 1);
    attrs->addWidget(m_widthLabel, 0, 3);
    attrs->addWidget(m_widthEdit, 0, 4);
    attrs->addWidget(m_heightLabel, 1, 3);
    attrs->addWidget(m_heightEdit, 1, 4);
    attrs->addWidget(m_borderLabel, 2, 3);
    attrs->addWidget(m_borderEdit, 2, 4);
    // Reserves the width of a long caption, because setFields() can change this label's text while
    // the dialog is open, and the fields beside it should not shift when it does.
    m_classLabel->setMinimumWidth(
        m_classLabel->fontMetrics().horizontalAdvance(QStringLiteral("codebase__")));

    auto* param = new QHBoxLayout;
    param->addWidget(m_paramNameLabel);
    param->addWidget(m_paramNameEdit, 1);
    param->addWidget(m_paramValueLabel);
    param->addWidget(m_paramValueEdit, 1);
    param->addWidget(m_addParamButton);

    auto* memoHead = new QHBoxLayout;
    memoHead->addWidget(m_paramsLabel);
    memoHead->addStretch();
    memoHead->addWidget(m_clearParamsButton);

    auto* main = new QVBoxLayout(this);
    main->addLayout(choice);
    main->addSpacing(8);
    main->addLayout(attrs);
    main->addSpacing(8);
    main->addLayout(param);
    main->addSpacing(4);
    main->addLayout(memoHead);
    main->addWidget(m_paramsEdit, 1);
    main->addSpacing(6);
    main->addLayout(buttonRow());

    setTabOrder(m_kindBox, m_mimeTypeBox);
    setTabOrder(m_mimeTypeBox, m_classEdit);
    setTabOrder(m_classEdit, m_codeEdit);
    setTabOrder(m_codeEdit, m_nameEdit);
    setTabOrder(m_nameEdit, m_mapEdit);
    setTabOrder(m_mapEdit, m_widthEdit);
    setTabOrder(m_widthEdit, m_heightEdit);
    setTabOrder(m_heightEdit, m_borderEdit);
    setTabOrder(m_borderEdit, m_paramNameEdit);
    setTabOrder(m_paramNameEdit, m_paramValueEdit);
    setTabOrder(m_paramValueEdit, m_addParamButton);
    setTabOrder(m_addParamButton, m_paramsEdit);
    setTabOrder(m_paramsEdit, m_clearParamsButton);
    setTabOrder(m_clearParamsButton, okButton());
    setTabOrder(okButton(), cancelButton());

    // activated is emitted for a choice by the user, not for setCurrentIndex(). prepareForShow()
    // can therefore reset both boxes without filling in an example.
    connect(m_kindBox, &QComboBox::activated, this, &ObjectDialog::kindChosen);
    connect(m_mimeTypeBox, &QComboBox::activated, this, &ObjectDialog::mimeTypeChosen);
    connect(m_addParamButton, &QPushButton::clicked, this, &ObjectDialog::addParam);
    connect(m_clearParamsButton, &QPushButton::clicked, this, &ObjectDialog::clearParams);
}

// Every show starts afresh, with no kind or MIME type chosen and the fields emptied but for the
// sizes.
void ObjectDialog::prepareForShow() {
    m_kindLabel->setText(tx("Select object type"));
    m_addParamButton->setText(tx("Add"));
    setWindowTitle(tx("Object"));
    m_mimeTypeLabel->setText(tx("MIME types"));
    m_clearParamsButton->setText(tx("Delete"));
    m_classLabel->setToolTip(tx("Unique ID of the object class"));
    m_codeLabel->setToolTip(tx("Code base"));
    m_mapLabel->setToolTip(tx("Image map name"));
    m_widthLabel->setToolTip(tx("Width"));
    m_heightLabel->setToolTip(tx("Height"));
    m_paramNameLabel->setToolTip(tx("Parameter name"));
    m_paramValueLabel->setToolTip(tx("Value"));
    m_paramsLabel->setToolTip(tx("List of parameters"));
    m_borderLabel->setToolTip(tx("Border"));

    m_kindBox->setCurrentIndex(-1);
    m_mimeTypeBox->setCurrentIndex(-1);
    // The captions and the map's enabled state are reset before clearFields(), which reads them
    // through fields() and writes them back with the rest.
    m_classLabel->setText(QStringLiteral("classid"));
    m_codeLabel->setText(QStringLiteral("codebase"));
    m_mapEdit->setEnabled(false);
    clearFields();
    m_kindBox->setFocus();
}

// The label texts are data here, not mere decoration: they go to objectMarkup() together with the
// values, so a caption must not be translated or reworded for display alone. The translated
// wording is in the tool tips.
ObjectFields ObjectDialog::fields() const {
    ObjectFields f;
    f.classLabel = m_classLabel->text();
    f.codeLabel = m_codeLabel->text();
    f.nameLabel = m_nameLabel->text();
    f.classId = m_classEdit->text();
    f.code = m_codeEdit->text();
    f.name = m_nameEdit->text();
    f.border = m_borderEdit->text();
    f.width = m_widthEdit->text();
    f.height = m_heightEdit->text();
    f.map = m_mapEdit->text();
    f.mapEnabled = m_mapEdit->isEnabled();
    f.params = memoText(m_paramsEdit);
    return f;
}

void ObjectDialog::setFields(const ObjectFields& f) {
    m_classLabel->setText(f.classLabel);
    m_codeLabel->setText(f.codeLabel);
    m_nameLabel->setText(f.nameLabel);
    m_classEdit->setText(f.classId);
    m_codeEdit->setText(f.code);
    m_nameEdit->setText(f.name);
    m_borderEdit->setText(f.border);
    m_widthEdit->setText(f.width);
    m_heightEdit->setText(f.height);
    m_mapEdit->setText(f.map);
    m_mapEdit->setEnabled(f.mapEnabled);
    setMemoText(m_paramsEdit, f.params);
}

// Goes through fields() and setFields(), so clearObjectFields() decides what is emptied. The
// parameter name and value are not part of ObjectFields and have to be cleared separately.
void ObjectDialog::clearFields() {
    ObjectFields f = fields();
    clearObjectFields(f);
    setFields(f);
    m_paramNameEdit->clear();
    m_paramValueEdit->clear();
}

void ObjectDialog::kindChosen() {
    // An index of -1 means that no kind is chosen, and it must not be cast to ObjectKind.
    if (m_kindBox->currentIndex() < 0) return;
    // Clearing first keeps values of the previous kind from being left among those of the new one.
    clearFields();
    ObjectFields f = fields();
    // The row number is used directly as the enumerator, so objectKindNames() has to list the
    // kinds in the order of ObjectKind.
    applyObjectKind(f, ObjectKind(m_kindBox->currentIndex()));
    setFields(f);
}

void ObjectDialog::mimeTypeChosen() {
    ObjectFields f = fields();
    // Unlike a change of kind, this does not clear the fields first. The kind is passed as a plain
    // index, because it is -1 while none is chosen.
    applyMimeType(f, m_kindBox->currentIndex(), m_mimeTypeBox->currentText());
    setFields(f);
}

void ObjectDialog::addParam() {
    // The memo is read with CR LF for appendParamLine() and turned back to LF for display. Name
    // and value stay in their fields, so a similar parameter can be added after a small edit.
    setMemoText(m_paramsEdit,
                appendParamLine(memoText(m_paramsEdit), m_paramNameEdit->text(), m_paramValueEdit->text()));
}

void ObjectDialog::clearParams() {
    m_paramsEdit->clear();
}

QString ObjectDialog::composeMarkup() const {
    return objectMarkup(fields());
}

void insertObjectFromDialog(EditorBuffer& buf, ObjectDialog& dialog) {
    dialog.setLanguage(uiLanguage());
    windowPrompts().execDialog(dialog);
    // Markup made only of blanks counts as nothing to insert, and the buffer is left untouched.
    if (trimBlanks(dialog.markup()).isEmpty()) return;
    // The selected text is read before the replacement happens and is appended to the markup, so
    // it survives: with abc selected, the buffer receives the markup followed by abc.
    buf.replaceSelection(dialog.markup() + buf.selText());
    buf.repaint();
}
