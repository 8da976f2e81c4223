/*
 * Runs a dialog that builds an object element and places it in the editor. The widgets hold the
 * state, and fields() and setFields() carry it to and from an ObjectFields, the form in which the
 * markup routines work on it. Choosing a kind or a MIME type, like clearing, reads the widgets,
 * lets a routine change the copy and writes it back. OK builds ObjectTag from the widgets; opening
 * the dialog empties it first, so an empty tag afterwards means that nothing is to be inserted.
 * insertObjectFromDialog() relies on this and does not look at a result code.
 */
#include "dialogs/ui/TFormObject.h"

#include "shell/EditorBuffer.h"
#include "shell/Prompts.h"
#include "shell/UiMessages.h"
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
#include <QKeyEvent>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 140;

// The memo shows plain line feeds; the markup carries CR LF.
QString memoText(const QPlainTextEdit* memo) {
    // Two lines "a" and "b" come out as "a", CR LF, "b". setMemoText() makes the reverse change,
    // so a trip through fields() and setFields() keeps the line breaks.
    return memo->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void setMemoText(QPlainTextEdit* memo, const QString& text) {
    // The copy is needed because replace() works in place and the text passed in is const.
    memo->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The parent owns the new edit, but the caller still has to put it into a layout.
QLineEdit* field(QWidget* parent, QLabel* label) {
    auto* e = new QLineEdit(parent);
    label->setBuddy(e);
    return e;
}

} // namespace

TFormObject::TFormObject(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormObject"));
    setWindowTitle(QStringLiteral("Object"));
    Sprache = uiLanguage();

    Label7 = new QLabel(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems(objectKindNames());
    Label7->setBuddy(ComboBox1);
    Label12 = new QLabel(QStringLiteral("MIME types"), this);
    ComboBox2 = new QComboBox(this);
    ComboBox2->addItems(objectMimeTypes());
    ComboBox2->setMaxVisibleItems(20);
    Label12->setBuddy(ComboBox2);

    // The captions are part of ObjectFields: fields() sends these three label texts along with the
    // edit texts. Rewording one of them therefore also changes what MakeObjectTag() is given.
    const ObjectFields defaults;
    Label1 = new QLabel(defaults.classLabel, this);
    EditClass = field(this, Label1);
    Label2 = new QLabel(defaults.codeLabel, this);
    EditCode = field(this, Label2);
    Label11 = new QLabel(defaults.nameLabel, this);
    EditName = field(this, Label11);
    Label10 = new QLabel(QStringLiteral("border"), this);
    EditBorder = field(this, Label10);
    Label3 = new QLabel(QStringLiteral("width"), this);
    EditWidth = field(this, Label3);
    EditWidth->setText(defaults.width);
    Label4 = new QLabel(QStringLiteral("height"), this);
    EditHeight = field(this, Label4);
    EditHeight->setText(defaults.height);
    Label8 = new QLabel(QStringLiteral("usemap"), this);
    EditMap = field(this, Label8);
    EditMap->setText(defaults.map);
    EditMap->setEnabled(false);
    for (QLineEdit* e : {EditBorder, EditWidth, EditHeight}) e->setMaximumWidth(90);

    Label5 = new QLabel(QStringLiteral("param name"), this);
    EditPName = field(this, Label5);
    Label6 = new QLabel(QStringLiteral("value"), this);
    EditPValue = field(this, Label6);
    ButtonAdd = new QPushButton(this);
    ButtonAdd->setAutoDefault(false);

    Label9 = new QLabel(QStringLiteral("Parameter"), this);
    Memo1 = new QPlainTextEdit(this);
    // Tab moves on to the next widget instead of putting a tab character into the parameters.
    Memo1->setTabChangesFocus(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Wide and tall enough for the Flash example without scrolling.
    const QFontMetrics memoMetrics(Memo1->font());
    Memo1->setMinimumSize(memoMetrics.horizontalAdvance(QString(118, u'x')) + 24, memoMetrics.lineSpacing() * 12 + 12);
    Label9->setBuddy(Memo1);
    Button1 = new QPushButton(this);
    Button1->setAutoDefault(false);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setAutoDefault(false);

    auto* choice = new QHBoxLayout;
    choice->addWidget(Label7);
    choice->addWidget(ComboBox1);
    choice->addSpacing(18);
    choice->addWidget(Label12);
    choice->addWidget(ComboBox2, 1);

    // Attribute fields in two columns: the addresses on the left, the sizes on the right.
    auto* attrs = new QGridLayout;
    attrs->setColumnStretch(1, 1);
    attrs->setColumnMinimumWidth(2, 12);
    attrs->addWidget(Label1, 0, 0);
    attrs->addWidget(EditClass, 0, 1);
    attrs->addWidget(Label2, 1, 0);
    attrs->addWidget(EditCode, 1, 1);
    attrs->addWidget(Label11, 2, 0);
    attrs->addWidget(EditName, 2, 1);
    attrs->addWidget(Label8, 3, 0);
    attrs->addWidget(EditMap, 3, 1);
    attrs->addWidget(Label3, 0, 3);
    attrs->addWidget(EditWidth, 0, 4);
    attrs->addWidget(Label4, 1, 3);
    attrs->addWidget(EditHeight, 1, 4);
    attrs->addWidget(Label10, 2, 3);
    attrs->addWidget(EditBorder, 2, 4);
    // Keeps the first column wide enough that swapping in captions up to this length does not move
    // the fields sideways.
    Label1->setMinimumWidth(Label1->fontMetrics().horizontalAdvance(QStringLiteral("codebase__")));

    auto* param = new QHBoxLayout;
    param->addWidget(Label5);
    param->addWidget(EditPName, 1);
    param->addWidget(Label6);
    param->addWidget(EditPValue, 1);
    param->addWidget(ButtonAdd);

    auto* memoHead = new QHBoxLayout;
    memoHead->addWidget(Label9);
    memoHead->addStretch();
    memoHead->addWidget(Button1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    auto* main = new QVBoxLayout(this);
    main->addLayout(choice);
    main->addSpacing(8);
    main->addLayout(attrs);
    main->addSpacing(8);
    main->addLayout(param);
    main->addSpacing(4);
    main->addLayout(memoHead);
    main->addWidget(Memo1, 1);
    main->addSpacing(6);
    main->addLayout(buttons);

    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, EditClass);
    setTabOrder(EditClass, EditCode);
    setTabOrder(EditCode, EditName);
    setTabOrder(EditName, EditMap);
    setTabOrder(EditMap, EditWidth);
    setTabOrder(EditWidth, EditHeight);
    setTabOrder(EditHeight, EditBorder);
    setTabOrder(EditBorder, EditPName);
    setTabOrder(EditPName, EditPValue);
    setTabOrder(EditPValue, ButtonAdd);
    setTabOrder(ButtonAdd, Memo1);
    setTabOrder(Memo1, Button1);
    setTabOrder(Button1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    // activated is sent for a choice by the user, not for setCurrentIndex(), so FormShow() can
    // deselect both boxes without running the handlers. It is also sent when the current item is
    // chosen again, which fills in the example afresh.
    connect(ComboBox1, &QComboBox::activated, this, &TFormObject::ComboBox1Select);
    connect(ComboBox2, &QComboBox::activated, this, &TFormObject::ComboBox2Select);
    connect(ButtonAdd, &QPushButton::clicked, this, &TFormObject::ButtonAddClick);
    connect(Button1, &QPushButton::clicked, this, &TFormObject::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormObject::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormObject::BitBtn2Click);
}

void TFormObject::showEvent(QShowEvent* event) {
    // A spontaneous show event comes from the window system, for instance when a minimized window
    // is restored. Resetting then would wipe what the user has entered.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TFormObject::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HelpTopic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormObject::FormShow() {
    ApplyLanguage();
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->setCurrentIndex(-1);
    // Esc ends the dialog without going through BitBtn2Click(), so the tag has to be empty from
    // the start for that way out to insert nothing.
    ObjectTag.clear();
    // The captions are set before ClearAll(), because that reads them through fields() and writes
    // them back after clearing.
    Label1->setText(QStringLiteral("classid"));
    Label2->setText(QStringLiteral("codebase"));
    EditMap->setEnabled(false);
    ClearAll();
    ComboBox1->setFocus();
}

// Sprache 0 selects German and any other value English. The labels beside the attribute fields get
// at most a translated tool tip; their captions must stay, since fields() reads some of them back
// as data.
void TFormObject::ApplyLanguage() {
    const bool de = Sprache == 0;
    auto t = [de](const char* german, const char* english) {
        // The literals are taken as UTF-8 bytes, so umlauts as in "Höhe" depend on fromUtf8() to
        // come out right.
        return de ? QString::fromUtf8(german) : QString::fromUtf8(english);
    };
    Label7->setText(t("Objecttyp auswählen", "Select object type"));
    ButtonAdd->setText(t("Hinzufügen", "Add"));
    setWindowTitle(t("Objekt", "Object"));
    Label12->setText(t("MIME-Typen", "MIME types"));
    Button1->setText(t("Löschen", "Delete"));
    BitBtn2->setText(t("Abbrechen", "Cancel"));
    Label1->setToolTip(t("Eindeutige ID der Objektklasse", "Unique ID of the object class"));
    Label2->setToolTip(t("Codebasis", "Code base"));
    Label8->setToolTip(t("Imagemap Name", "Image map name"));
    Label3->setToolTip(t("Breite", "Width"));
    Label4->setToolTip(t("Höhe", "Height"));
    Label5->setToolTip(t("Parametername", "Parameter name"));
    Label6->setToolTip(t("Wert", "Value"));
    Label9->setToolTip(t("Liste Parameter", "List of parameters"));
    Label10->setToolTip(t("Rahmen", "Border"));
}

// Has to cover the same members as setFields(). One that is missing in either is lost whenever a
// handler reads the fields, changes them and writes them back.
ObjectFields TFormObject::fields() const {
    ObjectFields f;
    f.classLabel = Label1->text();
    f.codeLabel = Label2->text();
    f.nameLabel = Label11->text();
    f.classId = EditClass->text();
    f.code = EditCode->text();
    f.name = EditName->text();
    f.border = EditBorder->text();
    f.width = EditWidth->text();
    f.height = EditHeight->text();
    f.map = EditMap->text();
    // The dialog keeps no separate flag for this: the edit's enabled state is the record, and it
    // travels with the map name.
    f.mapEnabled = EditMap->isEnabled();
    f.params = memoText(Memo1);
    return f;
}

void TFormObject::setFields(const ObjectFields& f) {
    Label1->setText(f.classLabel);
    Label2->setText(f.codeLabel);
    Label11->setText(f.nameLabel);
    EditClass->setText(f.classId);
    EditCode->setText(f.code);
    EditName->setText(f.name);
    EditBorder->setText(f.border);
    EditWidth->setText(f.width);
    EditHeight->setText(f.height);
    EditMap->setText(f.map);
    EditMap->setEnabled(f.mapEnabled);
    setMemoText(Memo1, f.params);
}

void TFormObject::ClearAll() {
    ObjectFields f = fields();
    ClearObjectFields(f);
    setFields(f);
    // The two parameter inputs are not part of ObjectFields, so setFields() leaves them untouched
    // and they are emptied here.
    EditPName->clear();
    EditPValue->clear();
}

void TFormObject::ComboBox1Select() {
    // The index is cast to ObjectKind below, so the names in the box have to stand in the order of
    // that enum, and -1 for no choice must not get that far.
    if (ComboBox1->currentIndex() < 0) return;
    ClearAll();
    // Read after ClearAll(), so the example is laid over cleared fields and not over those of the
    // kind chosen before.
    ObjectFields f = fields();
    ApplyObjectKind(f, ObjectKind(ComboBox1->currentIndex()));
    setFields(f);
}

// Unlike the choice of a kind, this clears nothing first, so the MIME type is applied to the
// fields as they stand. The kind's index goes along and is -1 while no kind is chosen.
void TFormObject::ComboBox2Select() {
    ObjectFields f = fields();
    ApplyMimeType(f, ComboBox1->currentIndex(), ComboBox2->currentText());
    setFields(f);
}

void TFormObject::ButtonAddClick() {
    // The memo text is converted to CR LF and back, so AppendParamLine() works on the same line
    // ends as the markup. Name and value stay in their inputs after the line is added.
    setMemoText(Memo1, AppendParamLine(memoText(Memo1), EditPName->text(), EditPValue->text()));
}

void TFormObject::Button1Click() {
    Memo1->clear();
}

void TFormObject::MakeTag() {
    ObjectTag = MakeObjectTag(fields());
}

void TFormObject::BitBtn1Click() {
    // The tag is built before the dialog closes, so it is ready when execDialog() returns.
    MakeTag();
    accept();
}

void TFormObject::BitBtn2Click() {
    ObjectTag.clear();
    reject();
}

void insertObjectFromDialog(EditorBuffer& buf, TFormObject& dialog) {
    // Set before the dialog runs, since the show applies the language. A dialog object kept from
    // earlier would otherwise appear in its old one.
    dialog.Sprache = uiLanguage();
    prompts().execDialog(dialog);
    if (trimBlanks(dialog.ObjectTag).isEmpty()) return;
    // The selected text stays and ends up behind the object: with "abc" selected, the new text is
    // the tag followed by "abc". The argument is put together before replaceSelection() runs,
    // while the selection is still there to be read.
    buf.replaceSelection(dialog.ObjectTag + buf.selText());
    buf.repaint();
}
