/*
 * Builds a form in German or English for CSS properties and turns its contents into a style
 * string. The constructor creates the widgets and layouts once. Each show runs FormShow(), which
 * clears the last result, the colours and the link option and sets the language-dependent texts,
 * while the other fields keep their contents. OK gathers the widgets through fields(), passes them
 * to BuildStyle() and stores the result in MyStyle before accepting; Cancel leaves MyStyle empty.
 * Sprache has to be set before the show, whereas OneLine is read only when OK is pressed.
 */
#include "dialogs/ui/TFormCss.h"
#include "shell/FormPartsUi.h"

#include "shell/Prompts.h"
#include "shell/UiMessages.h"
#include "text/MarkupRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>

namespace {

// Makes an editable list that starts blank, so the items are suggestions and other values can be
// typed. fields() reads the edit text, not the index, and so picks up typed values too.
QComboBox* combo(QWidget* parent, const QStringList& items, int minWidth = 110) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->addItems(items);
    // Adding items to an empty combo box selects the first one. Without this reset and the empty
    // edit text, every property would start with a value nobody chose.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    // Pressing Enter in an editable combo box would otherwise add the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(minWidth);
    return c;
}

// The caption is set separately, since four of the five headings depend on the language and get
// their text in FormShow().
QLabel* heading(QWidget* parent) {
    auto* l = new QLabel(parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A row of the property grid: the label with the field it names as its buddy.
void row(QGridLayout* g, const QString& caption, QWidget* field, QWidget* extra1 = nullptr,
         QWidget* extra2 = nullptr) {
    // Rows are appended at the current row count, so the order of the calls is the order on
    // screen.
    const int r = g->rowCount();
    // The label has no parent yet. It gets the dialog as its parent once the grid becomes part of
    // the dialog's main layout.
    auto* l = new QLabel(caption);
    l->setBuddy(field);
    g->addWidget(l, r, 0);
    if (!extra1) {
        // A lone field spans columns 1 to 3, which makes it end level with the colour rows, where
        // the field, swatch and button take one column each.
        g->addWidget(field, r, 1, 1, 3);
        return;
    }
    g->addWidget(field, r, 1);
    g->addWidget(extra1, r, 2);
    if (extra2) g->addWidget(extra2, r, 3);
}

// Column 1 alone stretches, so extra width goes to the fields while captions, swatches and colour
// buttons stay compact.
QGridLayout* grid() {
    auto* g = new QGridLayout;
    g->setColumnStretch(1, 1);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    return g;
}

} // namespace

TFormCss::TFormCss(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormCss"));
    setWindowTitle(QStringLiteral("CSS "));

    // Widgets created with this as parent belong to the dialog and are deleted with it, so no
    // destructor code is needed for them.
    RadioButton1 = new QRadioButton(QStringLiteral("Class"), this);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("ID"), this);
    // Radio buttons with the same parent normally exclude each other automatically. That is
    // switched off here, and the two clicked handlers further down keep exactly one checked.
    RadioButton1->setAutoExclusive(false);
    RadioButton2->setAutoExclusive(false);
    EditClass = new QLineEdit(QStringLiteral(".myClass"), this);

    Label8 = heading(this);
    ComboBoxPosition = combo(this, {QStringLiteral("absolute"), QStringLiteral("relative"),
                                    QStringLiteral("static"), QStringLiteral("fixed")});
    EditTop = new QLineEdit(this);
    EditLeft = new QLineEdit(this);
    EditWidth = new QLineEdit(this);
    EditMargin = new QLineEdit(this);

    Label25 = heading(this);
    EditBorder = combo(this, {QStringLiteral("thin"), QStringLiteral("medium"), QStringLiteral("thick")});
    EditBColor = new QLineEdit(this);
    Panel3 = makeSwatch(this);
    BitBtn5 = makeColourButton(this);
    ComboBStyle = combo(this, {QStringLiteral("solid"), QStringLiteral("dashed"), QStringLiteral("dotted"),
                               QStringLiteral("double"), QStringLiteral("groove"), QStringLiteral("ridge"),
                               QStringLiteral("inset"), QStringLiteral("outset"), QStringLiteral("none"),
                               QStringLiteral("hidden"), QString()});
    EditPadding = new QLineEdit(this);

    Label10 = heading(this);
    // Font family and size start with real values, unlike most other properties. FormShow() does
    // not restore them, so a changed value is still there at the next show.
    EditFont = new QLineEdit(QStringLiteral("Arial,Helvetica"), this);
    EditFontSize = new QLineEdit(QStringLiteral("12px"), this);
    ComboBoxWeight =
        combo(this, {QStringLiteral("light"), QStringLiteral("lighter"), QStringLiteral("normal"),
                     QStringLiteral("bold"), QStringLiteral("bolder")});
    ComboBoxStyle =
        combo(this, {QStringLiteral("normal"), QStringLiteral("italic"), QStringLiteral("oblique")});
    EditFColor = new QLineEdit(this);
    Panel2 = makeSwatch(this);
    BitBtn4 = makeColourButton(this);
    ComboBox1 = combo(this, {QStringLiteral("none"), QStringLiteral("underline"), QStringLiteral("overline"),
                             QStringLiteral("line-through"), QStringLiteral("blink")});
    ComboBox2 = combo(this, {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("center"),
                             QStringLiteral("justify")});

    Label16 = heading(this);
    EditBackUrl = new QLineEdit(this);
    ComboRepeat = combo(this, {QStringLiteral("no-repeat"), QStringLiteral("repeat"),
                               QStringLiteral("repeat-x"), QStringLiteral("repeat-y")});
    ComboPosition = combo(this, {QStringLiteral("bottom"), QStringLiteral("center"), QStringLiteral("left"),
                                 QStringLiteral("right"), QStringLiteral("top")});
    EditBgColor = new QLineEdit(this);
    Panel1 = makeSwatch(this);
    BitBtn3 = makeColourButton(this);
    ComboAttach = combo(this, {QStringLiteral("fixed"), QStringLiteral("scroll")});

    Label28 = heading(this);
    // This heading reads the same in both languages, so it is set once here and FormShow() leaves
    // it alone.
    Label28->setText(QStringLiteral("Links"));
    CheckBox1 = new QCheckBox(this);
    // The five link fields hold whole declaration lists rather than single values. Their defaults
    // differ in colour, and the hover rule is the one without an underline.
    Edit1 = new QLineEdit(QStringLiteral("font-weight:bold; color:blue; text-decoration:underline;"), this);
    Edit2 = new QLineEdit(QStringLiteral("font-weight:bold; color:silver; text-decoration:underline;"), this);
    Edit3 = new QLineEdit(QStringLiteral("font-weight:bold; color:red; text-decoration:underline;"), this);
    Edit4 = new QLineEdit(QStringLiteral("font-weight:bold; color:purple; text-decoration:none; "), this);
    Edit5 = new QLineEdit(QStringLiteral("font-weight:bold; color:black; text-decoration:underline;"), this);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    SpeedButton1->setText(QStringLiteral("?"));
    SpeedButton1->setToolTip(QStringLiteral("F1"));
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    // Enter triggers OK from the input fields, because QDialog clicks its default button.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    // Push buttons in a dialog are auto-default, so with the focus on Cancel, Enter would cancel.
    // Turning that off keeps OK as the target of Enter.
    BitBtn2->setAutoDefault(false);

    // Layout: the selector on top, position and border on the left, font in the middle,
    // background on the right, the link rules across the bottom.
    auto* selector = new QHBoxLayout;
    selector->addWidget(RadioButton1);
    selector->addWidget(RadioButton2);
    selector->addSpacing(8);
    selector->addWidget(EditClass, 1);

    // One grid per column, so that the fields under both headings of a column line up.
    auto headingRow = [](QGridLayout* g, QLabel* label, bool gap) {
        // The row count is read once, before the gap row enlarges the grid. With a count of 7 and
        // a gap, row 7 becomes the 10 pixel space and the heading goes into row 8; without a gap
        // it goes into row 7.
        const int r = g->rowCount();
        if (gap) g->setRowMinimumHeight(r, 10);
        g->addWidget(label, r + (gap ? 1 : 0), 0, 1, 4);
    };
    auto* left = grid();
    headingRow(left, Label8, false);
    row(left, QStringLiteral("position:"), ComboBoxPosition);
    row(left, QStringLiteral("top:"), EditTop);
    row(left, QStringLiteral("left:"), EditLeft);
    row(left, QStringLiteral("width:"), EditWidth);
    row(left, QStringLiteral("margin:"), EditMargin);
    headingRow(left, Label25, true);
    row(left, QStringLiteral("border-width:"), EditBorder);
    row(left, QStringLiteral("border-color:"), EditBColor, Panel3, BitBtn5);
    row(left, QStringLiteral("border-style:"), ComboBStyle);
    row(left, QStringLiteral("padding:"), EditPadding);
    // Gives the stretch to an empty row below the last field, so spare height collects at the
    // bottom instead of spreading the rows apart. It must follow the last row() call, or later
    // rows would land beneath the stretch.
    left->setRowStretch(left->rowCount(), 1);

    auto* middle = grid();
    headingRow(middle, Label10, false);
    row(middle, QStringLiteral("font-family:"), EditFont);
    row(middle, QStringLiteral("font-size:"), EditFontSize);
    row(middle, QStringLiteral("font-weight:"), ComboBoxWeight);
    row(middle, QStringLiteral("font-style:"), ComboBoxStyle);
    row(middle, QStringLiteral("color"), EditFColor, Panel2, BitBtn4);
    row(middle, QStringLiteral("text-decoration:"), ComboBox1);
    row(middle, QStringLiteral("text-align:"), ComboBox2);
    middle->setRowStretch(middle->rowCount(), 1);

    auto* right = grid();
    headingRow(right, Label16, false);
    {
        // This row is built by hand because the field sits between two labels that show the
        // opening and closing parts of url(). Only the address itself is typed into the field.
        auto* url = new QHBoxLayout;
        url->setSpacing(2);
        url->addWidget(EditBackUrl, 1);
        url->addWidget(new QLabel(QStringLiteral(")"), this));
        auto* l = new QLabel(QStringLiteral("background-image:url("), this);
        l->setBuddy(EditBackUrl);
        const int r = right->rowCount();
        right->addWidget(l, r, 0);
        right->addLayout(url, r, 1, 1, 3);
    }
    row(right, QStringLiteral("background-repeat"), ComboRepeat);
    row(right, QStringLiteral("background-position"), ComboPosition);
    row(right, QStringLiteral("background-color"), EditBgColor, Panel1, BitBtn3);
    row(right, QStringLiteral("background-attachment"), ComboAttach);
    right->setRowStretch(right->rowCount(), 1);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    // The stretch factors share the width 3:3:4, so out of 1000 pixels, spacing aside, the columns
    // get about 300, 300 and 400.
    columns->addLayout(left, 3);
    columns->addLayout(middle, 3);
    columns->addLayout(right, 4);

    auto* links = grid();
    // The heading shares row 0 with the check box. The first row() call then finds a row count of
    // 1 and puts a:link directly below.
    links->addWidget(Label28, 0, 0);
    links->addWidget(CheckBox1, 0, 1);
    row(links, QStringLiteral("a:link"), Edit1);
    row(links, QStringLiteral("a:visited"), Edit2);
    row(links, QStringLiteral("a:focus"), Edit3);
    row(links, QStringLiteral("a:hover"), Edit4);
    row(links, QStringLiteral("a:active"), Edit5);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* line2 = new QFrame(this);
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);

    // Passing the dialog makes this its top-level layout. Adding the nested layouts to it hands
    // their widgets, including the labels made without a parent in row(), to the dialog.
    auto* main = new QVBoxLayout(this);
    main->addLayout(selector);
    main->addWidget(line);
    main->addLayout(columns);
    main->addWidget(line2);
    main->addLayout(links);
    main->addSpacing(6);
    main->addLayout(buttons);

    // Tab order: selector, then the columns top to bottom, then the links and the buttons.
    QWidget* order[] = {
        RadioButton1, RadioButton2, EditClass,    ComboBoxPosition, EditTop,       EditLeft,
        EditWidth,    EditMargin,   EditBorder,   EditBColor,       BitBtn5,       ComboBStyle,
        EditPadding,  EditFont,     EditFontSize, ComboBoxWeight,   ComboBoxStyle, EditFColor,
        BitBtn4,      ComboBox1,    ComboBox2,    EditBackUrl,      ComboRepeat,   ComboPosition,
        EditBgColor,  BitBtn3,      ComboAttach,  CheckBox1,        Edit1,         Edit2,
        Edit3,        Edit4,        Edit5,        BitBtn1,          BitBtn2,       SpeedButton1};
    // setTabOrder() links two widgets at a time, so the loop starts at 1 and chains each entry to
    // the one before it. A new input widget needs its place in the array, or it falls outside this
    // sequence.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Without auto-exclusion, clicking a checked radio button unchecks it, so the handler checks
    // it again before clearing the other. The clicked signal comes from user action or click(),
    // not from setChecked(), so code that selects a button directly has to update both.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] {
        RadioButton1->setChecked(true);
        RadioButton2->setChecked(false);
    });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] {
        RadioButton2->setChecked(true);
        RadioButton1->setChecked(false);
    });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { PickColor(BitBtn3); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { PickColor(BitBtn4); });
    connect(BitBtn5, &QToolButton::clicked, this, [this] { PickColor(BitBtn5); });
    connect(BitBtn1, &QPushButton::clicked, this, &TFormCss::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormCss::reject);
    // The help button and the F1 shortcut below send the same topic number, so the two have to be
    // changed together.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { emit helpRequested(140); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(140); });
}

QString TFormCss::ColorToHtmlCode(int colourValue) {
    return Color2HTML(colourValue);
}

// The form is reset before the base class handles the event, so the old result and the old
// language are gone by the time showing proceeds.
void TFormCss::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// Prepares the dialog for another use. The selector, the other property fields and the link rules
// are deliberately absent from the reset, so their last contents come back.
void TFormCss::FormShow() {
    CheckBox1->setChecked(false);
    // Clearing here is what makes MyStyle empty after Cancel, since only BitBtn1Click() fills it
    // again.
    MyStyle.clear();
    for (QLineEdit* e : {EditFColor, EditBgColor, EditBColor})
        e->clear();
    // Fields and swatches are cleared together so that no swatch shows a colour its field no
    // longer names. The value -1 stands for no colour.
    for (QFrame* p : {Panel1, Panel2, Panel3})
        paintSwatch(p, -1);
    // Sprache 0 selects German and any other value selects English.
    const bool de = Sprache == 0;
    Label8->setText(de ? QStringLiteral("Verschiedenes/Position") : QStringLiteral("Misc/Position"));
    Label10->setText(de ? QStringLiteral("Schrift") : QStringLiteral("Font"));
    Label16->setText(de ? QStringLiteral("Hintergrund") : QStringLiteral("Background"));
    Label25->setText(de ? QStringLiteral("Rahmen") : QStringLiteral("Border"));
    RadioButton1->setText(de ? QStringLiteral("Klasse") : QStringLiteral("Class"));
    BitBtn2->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    CheckBox1->setText(de ? QStringLiteral("Link Styles verwenden") : QStringLiteral("Use link styles"));
    const QString pick = de ? QStringLiteral("Farbe wählen") : QStringLiteral("Choose color");
    for (QToolButton* b : {BitBtn3, BitBtn4, BitBtn5})
        b->setToolTip(pick);
    SpeedButton1->setToolTip(de ? QStringLiteral("Hilfe (F1)") : QStringLiteral("Help (F1)"));
    EditClass->setFocus();
}

// Takes the colour as an integer with red in the lowest byte, then green, then blue. For example,
// 255 gives pure red and 0xFF0000 gives pure blue. A negative value paints the dialog's button
// colour, which marks the swatch as unset.
void TFormCss::paintSwatch(QFrame* p, int colourValue) {
    QPalette pal = p->palette();
    const QColor c = colourValue < 0
                         ? palette().color(QPalette::Button)
                         : QColor(colourValue & 0xFF, (colourValue >> 8) & 0xFF, (colourValue >> 16) & 0xFF);
    pal.setColor(QPalette::Window, c);
    p->setPalette(pal);
}

// Runs the colour prompt for one of the three buttons, starting from the colour last chosen
// through any of them. Typing into a colour field does not pass through here, so the swatch
// follows picked colours only.
void TFormCss::PickColor(QToolButton* button) {
    int c = m_lastColor;
    // On a refused prompt nothing changes: the field, the swatch and the remembered colour all
    // stay as they were.
    if (!prompts().chooseColor(c)) return;
    m_lastColor = c;
    // BitBtn4 belongs to the text colour and BitBtn3 to the background; any other button falls
    // through to the border. The panel choice on the next line has to use the same mapping, or a
    // swatch would show another field's colour.
    QLineEdit* field = button == BitBtn4 ? EditFColor : button == BitBtn3 ? EditBgColor : EditBColor;
    QFrame* panel = button == BitBtn4 ? Panel2 : button == BitBtn3 ? Panel1 : Panel3;
    field->setText(ColorToHtmlCode(c));
    paintSwatch(panel, c);
}

// Copies the widgets as they stand, without trimming or checking the text. It changes nothing in
// the dialog, so it can be called at any time.
CssFields TFormCss::fields() const {
    CssFields f;
    // One flag is enough for the selector kind, because the click handlers keep the two radio
    // buttons opposite: false means class.
    f.idSelector = RadioButton2->isChecked();
    f.selector = EditClass->text();
    f.position = ComboBoxPosition->currentText();
    f.top = EditTop->text();
    f.left = EditLeft->text();
    f.width = EditWidth->text();
    f.margin = EditMargin->text();
    f.borderWidth = EditBorder->currentText();
    f.borderColor = EditBColor->text();
    f.borderStyle = ComboBStyle->currentText();
    f.padding = EditPadding->text();
    f.fontFamily = EditFont->text();
    f.fontSize = EditFontSize->text();
    f.fontWeight = ComboBoxWeight->currentText();
    f.fontStyle = ComboBoxStyle->currentText();
    f.color = EditFColor->text();
    f.textDecoration = ComboBox1->currentText();
    f.textAlign = ComboBox2->currentText();
    f.backgroundImage = EditBackUrl->text();
    f.backgroundRepeat = ComboRepeat->currentText();
    f.backgroundPosition = ComboPosition->currentText();
    f.backgroundAttachment = ComboAttach->currentText();
    f.backgroundColor = EditBgColor->text();
    // The five link rules are copied even when the box is unchecked, so the consumer has to look
    // at linkStyles to know whether they are wanted.
    f.linkStyles = CheckBox1->isChecked();
    f.linkRule = Edit1->text();
    f.visitedRule = Edit2->text();
    f.focusRule = Edit3->text();
    f.hoverRule = Edit4->text();
    f.activeRule = Edit5->text();
    return f;
}

// The result is stored before accept(), because accepting ends the dialog and the caller may read
// MyStyle straight away.
void TFormCss::BitBtn1Click() {
    // BuildStyle() gets the selector twice: as typed inside fields(), and through this pointer.
    // Whatever it leaves in shown goes back into the field and is still there at the next show.
    QString shown = EditClass->text();
    MyStyle = BuildStyle(fields(), OneLine, &shown);
    EditClass->setText(shown);
    accept();
}

// Intercepts plain Escape only. Other keys go on to QDialog, which is what lets Enter reach the
// default OK button.
void TFormCss::keyPressEvent(QKeyEvent* event) {
    // Escape does not close this dialog: a slip of the key must not lose a half-built rule.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Accepting marks the key as handled, so it does not travel on to a parent widget.
        // Returning here keeps QDialog from treating it as a reject.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
