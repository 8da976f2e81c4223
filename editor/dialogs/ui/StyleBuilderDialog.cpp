/*
 * Lets the user put together a CSS rule from a form of properties, with optional rules for link
 * states. The constructor lays the fields out in grids through small helpers, and prepareForShow()
 * resets the colours, the link option and the result when the dialog is shown. fields() gathers
 * the form into CssFields, which acceptFields() passes to buildStyle(), keeping the result in
 * m_style. Picked colours go through pickColor(), which keeps a text field and its swatch in step
 * and remembers the last colour for all three buttons.
 */
#include "dialogs/ui/StyleBuilderDialog.h"

#include "shell/core/Prompts.h"
#include "shell/ui/FormPartsUi.h"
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

// Makes an editable box that offers the usual values but accepts any text, and starts out blank so
// that an untouched property reads as empty.
QComboBox* combo(QWidget* parent, const QStringList& items, int minWidth = 110) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->addItems(items);
    // Qt selects the first entry when items are added to an empty box. Without this reset,
    // position, for example, would start as absolute.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    // Keeps typed values out of the list, which would otherwise grow with each Enter.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(minWidth);
    return c;
}

// The text is set later, by showTexts() for the translated headings, so a change of language
// reaches it.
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
    // rowCount() is the first free row below those in use, so rows stack in the order of the calls
    // and need no numbers of their own.
    const int r = g->rowCount();
    // Made without a parent: Qt gives the label to the dialog once the grid becomes part of the
    // dialog's layout, and the dialog then deletes it.
    auto* l = new QLabel(caption);
    l->setBuddy(field);
    g->addWidget(l, r, 0);
    if (!extra1) {
        // A field on its own spans columns 1 to 3, so its right edge lines up with the colour
        // rows, where the swatch sits in column 2 and the button in column 3.
        g->addWidget(field, r, 1, 1, 3);
        return;
    }
    g->addWidget(field, r, 1);
    g->addWidget(extra1, r, 2);
    if (extra2) g->addWidget(extra2, r, 3);
}

QGridLayout* grid() {
    auto* g = new QGridLayout;
    // Only the field column takes spare width; captions, swatches and buttons keep their natural
    // size.
    g->setColumnStretch(1, 1);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    return g;
}

} // namespace

StyleBuilderDialog::StyleBuilderDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StyleBuilderDialog"));
    setWindowTitle(QStringLiteral("CSS "));

    m_classRadio = new QRadioButton(QStringLiteral("Class"), this);
    m_classRadio->setChecked(true);
    m_idRadio = new QRadioButton(QStringLiteral("ID"), this);
    // With auto-exclusion off, Qt no longer keeps the two radios opposed. The clicked handlers
    // further down do that, and any other code that checks one has to uncheck the other.
    m_classRadio->setAutoExclusive(false);
    m_idRadio->setAutoExclusive(false);
    // Set only here and not in prepareForShow(), so the name, like the font and link texts below,
    // carries over from one show to the next.
    m_nameEdit = new QLineEdit(QStringLiteral(".myClass"), this);

    m_miscHeading = heading(this);
    m_positionBox = combo(this, {QStringLiteral("absolute"), QStringLiteral("relative"),
                                 QStringLiteral("static"), QStringLiteral("fixed")});
    m_topEdit = new QLineEdit(this);
    m_leftEdit = new QLineEdit(this);
    m_widthEdit = new QLineEdit(this);
    m_marginEdit = new QLineEdit(this);

    m_borderHeading = heading(this);
    m_borderWidthBox =
        combo(this, {QStringLiteral("thin"), QStringLiteral("medium"), QStringLiteral("thick")});
    m_borderColorEdit = new QLineEdit(this);
    m_borderColorSwatch = makeSwatch(this);
    m_borderColorButton = makeColourButton(this);
    // The empty last entry lets the user pick no border style from the list after having chosen
    // one.
    m_borderStyleBox =
        combo(this, {QStringLiteral("solid"), QStringLiteral("dashed"), QStringLiteral("dotted"),
                     QStringLiteral("double"), QStringLiteral("groove"), QStringLiteral("ridge"),
                     QStringLiteral("inset"), QStringLiteral("outset"), QStringLiteral("none"),
                     QStringLiteral("hidden"), QString()});
    m_paddingEdit = new QLineEdit(this);

    m_fontHeading = heading(this);
    m_fontEdit = new QLineEdit(QStringLiteral("Arial,Helvetica"), this);
    m_fontSizeEdit = new QLineEdit(QStringLiteral("12px"), this);
    m_fontWeightBox =
        combo(this, {QStringLiteral("light"), QStringLiteral("lighter"), QStringLiteral("normal"),
                     QStringLiteral("bold"), QStringLiteral("bolder")});
    m_fontStyleBox =
        combo(this, {QStringLiteral("normal"), QStringLiteral("italic"), QStringLiteral("oblique")});
    m_colorEdit = new QLineEdit(this);
    m_colorSwatch = makeSwatch(this);
    m_colorButton = makeColourButton(this);
    m_decorationBox =
        combo(this, {QStringLiteral("none"), QStringLiteral("underline"), QStringLiteral("overline"),
                     QStringLiteral("line-through"), QStringLiteral("blink")});
    m_textAlignBox = combo(this, {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("center"),
                                  QStringLiteral("justify")});

    m_backgroundHeading = heading(this);
    m_backgroundUrlEdit = new QLineEdit(this);
    m_backgroundRepeatBox = combo(this, {QStringLiteral("no-repeat"), QStringLiteral("repeat"),
                                         QStringLiteral("repeat-x"), QStringLiteral("repeat-y")});
    m_backgroundPositionBox =
        combo(this, {QStringLiteral("bottom"), QStringLiteral("center"), QStringLiteral("left"),
                     QStringLiteral("right"), QStringLiteral("top")});
    m_backgroundColorEdit = new QLineEdit(this);
    m_backgroundColorSwatch = makeSwatch(this);
    m_backgroundColorButton = makeColourButton(this);
    m_backgroundAttachmentBox = combo(this, {QStringLiteral("fixed"), QStringLiteral("scroll")});

    m_linksHeading = heading(this);
    m_linksHeading->setText(QStringLiteral("Links"));
    m_linkStylesCheck = new QCheckBox(this);
    m_linkEdit =
        new QLineEdit(QStringLiteral("font-weight:bold; color:blue; text-decoration:underline;"), this);
    m_visitedEdit =
        new QLineEdit(QStringLiteral("font-weight:bold; color:silver; text-decoration:underline;"), this);
    m_focusEdit =
        new QLineEdit(QStringLiteral("font-weight:bold; color:red; text-decoration:underline;"), this);
    m_hoverEdit =
        new QLineEdit(QStringLiteral("font-weight:bold; color:purple; text-decoration:none; "), this);
    m_activeEdit =
        new QLineEdit(QStringLiteral("font-weight:bold; color:black; text-decoration:underline;"), this);

    m_helpButton = new QToolButton(this);
    m_helpButton->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    m_helpButton->setText(QStringLiteral("?"));
    m_helpButton->setToolTip(QStringLiteral("F1"));
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setAutoDefault(false);

    // Layout: the selector on top, position and border on the left, font in the middle,
    // background on the right, the link rules across the bottom.
    auto* selector = new QHBoxLayout;
    selector->addWidget(m_classRadio);
    selector->addWidget(m_idRadio);
    selector->addSpacing(8);
    selector->addWidget(m_nameEdit, 1);

    // One grid per column, so that the fields under both headings of a column line up.
    auto headingRow = [](QGridLayout* g, QLabel* label, bool gap) {
        // A grid without widgets already reports one row, so the first heading lands in row 1. In
        // the left column the five position rows then fill 2 to 6, row 7 becomes the 10-pixel gap,
        // the border heading goes to row 8 and its fields follow from row 9.
        const int r = g->rowCount();
        // Uses the row number taken beforehand, since setting a height on a new row already
        // enlarges the grid.
        if (gap) g->setRowMinimumHeight(r, 10);
        g->addWidget(label, r + (gap ? 1 : 0), 0, 1, 4);
    };
    auto* left = grid();
    headingRow(left, m_miscHeading, false);
    row(left, QStringLiteral("position:"), m_positionBox);
    row(left, QStringLiteral("top:"), m_topEdit);
    row(left, QStringLiteral("left:"), m_leftEdit);
    row(left, QStringLiteral("width:"), m_widthEdit);
    row(left, QStringLiteral("margin:"), m_marginEdit);
    headingRow(left, m_borderHeading, true);
    row(left, QStringLiteral("border-width:"), m_borderWidthBox);
    row(left, QStringLiteral("border-color:"), m_borderColorEdit, m_borderColorSwatch, m_borderColorButton);
    row(left, QStringLiteral("border-style:"), m_borderStyleBox);
    row(left, QStringLiteral("padding:"), m_paddingEdit);
    // The row after the last field takes the spare height, which keeps the fields packed at the
    // top when the columns differ in length.
    left->setRowStretch(left->rowCount(), 1);

    auto* middle = grid();
    headingRow(middle, m_fontHeading, false);
    row(middle, QStringLiteral("font-family:"), m_fontEdit);
    row(middle, QStringLiteral("font-size:"), m_fontSizeEdit);
    row(middle, QStringLiteral("font-weight:"), m_fontWeightBox);
    row(middle, QStringLiteral("font-style:"), m_fontStyleBox);
    row(middle, QStringLiteral("color"), m_colorEdit, m_colorSwatch, m_colorButton);
    row(middle, QStringLiteral("text-decoration:"), m_decorationBox);
    row(middle, QStringLiteral("text-align:"), m_textAlignBox);
    middle->setRowStretch(middle->rowCount(), 1);

    auto* right = grid();
    headingRow(right, m_backgroundHeading, false);
    {
        // Built by hand because row() has no place for a caption after the field. The two labels
        // supply the opening and the closing bracket, so only the address itself belongs in the
        // field.
        auto* url = new QHBoxLayout;
        url->setSpacing(2);
        url->addWidget(m_backgroundUrlEdit, 1);
        url->addWidget(new QLabel(QStringLiteral(")"), this));
        auto* l = new QLabel(QStringLiteral("background-image:url("), this);
        l->setBuddy(m_backgroundUrlEdit);
        const int r = right->rowCount();
        right->addWidget(l, r, 0);
        right->addLayout(url, r, 1, 1, 3);
    }
    row(right, QStringLiteral("background-repeat"), m_backgroundRepeatBox);
    row(right, QStringLiteral("background-position"), m_backgroundPositionBox);
    row(right, QStringLiteral("background-color"), m_backgroundColorEdit, m_backgroundColorSwatch,
        m_backgroundColorButton);
    row(right, QStringLiteral("background-attachment"), m_backgroundAttachmentBox);
    right->setRowStretch(right->rowCount(), 1);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    // The spare width is shared 3 to 3 to 4, which favours the background column with its longer
    // captions and the address field.
    columns->addLayout(left, 3);
    columns->addLayout(middle, 3);
    columns->addLayout(right, 4);

    auto* links = grid();
    // Row 0 is filled directly with the heading and the check box side by side; the grid then
    // reports one row, so the first link rule lands in row 1.
    links->addWidget(m_linksHeading, 0, 0);
    links->addWidget(m_linkStylesCheck, 0, 1);
    row(links, QStringLiteral("a:link"), m_linkEdit);
    row(links, QStringLiteral("a:visited"), m_visitedEdit);
    row(links, QStringLiteral("a:focus"), m_focusEdit);
    row(links, QStringLiteral("a:hover"), m_hoverEdit);
    row(links, QStringLiteral("a:active"), m_activeEdit);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_helpButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* line2 = new QFrame(this);
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);

    auto* main = new QVBoxLayout(this);
    main->addLayout(selector);
    main->addWidget(line);
    main->addLayout(columns);
    main->addWidget(line2);
    main->addLayout(links);
    main->addSpacing(6);
    main->addLayout(buttons);

    // Tab order: selector, then the columns top to bottom, then the links and the buttons.
    QWidget* order[] = {m_classRadio,
                        m_idRadio,
                        m_nameEdit,
                        m_positionBox,
                        m_topEdit,
                        m_leftEdit,
                        m_widthEdit,
                        m_marginEdit,
                        m_borderWidthBox,
                        m_borderColorEdit,
                        m_borderColorButton,
                        m_borderStyleBox,
                        m_paddingEdit,
                        m_fontEdit,
                        m_fontSizeEdit,
                        m_fontWeightBox,
                        m_fontStyleBox,
                        m_colorEdit,
                        m_colorButton,
                        m_decorationBox,
                        m_textAlignBox,
                        m_backgroundUrlEdit,
                        m_backgroundRepeatBox,
                        m_backgroundPositionBox,
                        m_backgroundColorEdit,
                        m_backgroundColorButton,
                        m_backgroundAttachmentBox,
                        m_linkStylesCheck,
                        m_linkEdit,
                        m_visitedEdit,
                        m_focusEdit,
                        m_hoverEdit,
                        m_activeEdit,
                        m_okButton,
                        m_cancelButton,
                        m_helpButton};
    // Starts at 1 because each step links a widget to the one before it. The pairs must run from
    // front to back for Qt to form one chain. The swatches are left out, as they take no input.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_classRadio, &QRadioButton::clicked, this, [this] {
        // Without auto-exclusion a click on a checked radio would switch it off. Setting it again
        // here keeps one of the two chosen; setChecked() emits no clicked, so the handlers do not
        // call each other.
        m_classRadio->setChecked(true);
        m_idRadio->setChecked(false);
    });
    connect(m_idRadio, &QRadioButton::clicked, this, [this] {
        m_idRadio->setChecked(true);
        m_classRadio->setChecked(false);
    });
    connect(m_backgroundColorButton, &QToolButton::clicked, this,
            [this] { pickColor(m_backgroundColorButton); });
    connect(m_colorButton, &QToolButton::clicked, this, [this] { pickColor(m_colorButton); });
    connect(m_borderColorButton, &QToolButton::clicked, this, [this] { pickColor(m_borderColorButton); });
    connect(m_okButton, &QPushButton::clicked, this, &StyleBuilderDialog::acceptFields);
    connect(m_cancelButton, &QPushButton::clicked, this, &StyleBuilderDialog::reject);
    connect(m_helpButton, &QToolButton::clicked, this, [this] { emit helpRequested(140); });
    // A shortcut on the dialog catches F1 whichever of its fields has the focus, and sends the
    // same topic as the help button.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(140); });
}

void StyleBuilderDialog::showEvent(QShowEvent* event) {
    // Done ahead of the base class, so the dialog appears with its colours already reset and its
    // captions in the current language.
    prepareForShow();
    QDialog::showEvent(event);
}

// Covers only the captions that are translated. The CSS property names are the same in every
// language and are set once in the constructor.
void StyleBuilderDialog::showTexts() {
    m_miscHeading->setText(tx("Misc/Position"));
    m_fontHeading->setText(tx("Font"));
    m_backgroundHeading->setText(tx("Background"));
    m_borderHeading->setText(tx("Border"));
    m_classRadio->setText(tx("Class"));
    m_cancelButton->setText(tx("Cancel"));
    m_linkStylesCheck->setText(tx("Use link styles"));
    const QString pick = tx("Choose color");
    for (QToolButton* b : {m_backgroundColorButton, m_colorButton, m_borderColorButton})
        b->setToolTip(pick);
    m_helpButton->setToolTip(tx("Help (F1)"));
}

// Link styles have to be switched on afresh each time. Colour texts and swatches are reset
// together so that they agree, while the other properties keep what was entered last. m_style
// starts empty and is filled by acceptFields().
void StyleBuilderDialog::prepareForShow() {
    m_linkStylesCheck->setChecked(false);
    m_style.clear();
    for (QLineEdit* e : {m_colorEdit, m_backgroundColorEdit, m_borderColorEdit})
        e->clear();
    for (QFrame* p : {m_backgroundColorSwatch, m_colorSwatch, m_borderColorSwatch})
        paintSwatch(p, -1);
    showTexts();
    m_nameEdit->setFocus();
}

// Takes a colour with red in the lowest byte, then green, then blue: 0x0080FF gives red 255, green
// 128 and blue 0, an orange. A negative value stands for no colour and paints the swatch like a
// button face.
void StyleBuilderDialog::paintSwatch(QFrame* p, int colourValue) {
    // The palette is copied and put back whole, so the swatch's other colour roles stay as they
    // are.
    QPalette pal = p->palette();
    const QColor c = colourValue < 0
                         ? palette().color(QPalette::Button)
                         : QColor(colourValue & 0xFF, (colourValue >> 8) & 0xFF, (colourValue >> 16) & 0xFF);
    pal.setColor(QPalette::Window, c);
    p->setPalette(pal);
}

void StyleBuilderDialog::pickColor(QToolButton* button) {
    // The picker works on a copy. If the user cancels, m_lastColor, the field and the swatch all
    // stay unchanged.
    int c = m_lastColor;
    if (!prompts().chooseColor(c)) return;
    // Shared by the three buttons, so the next pick starts from this colour even for a different
    // property.
    m_lastColor = c;
    // This choice and the one for the swatch below must name the same property for the same
    // button. A button that is neither of the first two counts as the border's, so a new colour
    // button needs a branch in both.
    QLineEdit* field = button == m_colorButton             ? m_colorEdit
                       : button == m_backgroundColorButton ? m_backgroundColorEdit
                                                           : m_borderColorEdit;
    QFrame* panel = button == m_colorButton             ? m_colorSwatch
                    : button == m_backgroundColorButton ? m_backgroundColorSwatch
                                                        : m_borderColorSwatch;
    field->setText(colorToHtml(c));
    paintSwatch(panel, c);
}

// The boxes are read by their text, not by index, so typed values count as much as listed ones and
// a blank box gives an empty string.
CssFields StyleBuilderDialog::fields() const {
    CssFields f;
    // Only the ID radio is asked; this relies on the clicked handlers keeping the Class radio its
    // opposite.
    f.idSelector = m_idRadio->isChecked();
    f.selector = m_nameEdit->text();
    f.position = m_positionBox->currentText();
    f.top = m_topEdit->text();
    f.left = m_leftEdit->text();
    f.width = m_widthEdit->text();
    f.margin = m_marginEdit->text();
    f.borderWidth = m_borderWidthBox->currentText();
    f.borderColor = m_borderColorEdit->text();
    f.borderStyle = m_borderStyleBox->currentText();
    f.padding = m_paddingEdit->text();
    f.fontFamily = m_fontEdit->text();
    f.fontSize = m_fontSizeEdit->text();
    f.fontWeight = m_fontWeightBox->currentText();
    f.fontStyle = m_fontStyleBox->currentText();
    f.color = m_colorEdit->text();
    f.textDecoration = m_decorationBox->currentText();
    f.textAlign = m_textAlignBox->currentText();
    f.backgroundImage = m_backgroundUrlEdit->text();
    f.backgroundRepeat = m_backgroundRepeatBox->currentText();
    f.backgroundPosition = m_backgroundPositionBox->currentText();
    f.backgroundAttachment = m_backgroundAttachmentBox->currentText();
    f.backgroundColor = m_backgroundColorEdit->text();
    // The five link rules are handed over whether or not the box is checked; this flag travels
    // with them to buildStyle().
    f.linkStyles = m_linkStylesCheck->isChecked();
    f.linkRule = m_linkEdit->text();
    f.visitedRule = m_visitedEdit->text();
    f.focusRule = m_focusEdit->text();
    f.hoverRule = m_hoverEdit->text();
    f.activeRule = m_activeEdit->text();
    return f;
}

void StyleBuilderDialog::acceptFields() {
    // Starts as the entered name and is passed by address, so buildStyle() can change it. The
    // result goes back into the name field and, as that field is not reset, is there at the next
    // show.
    QString shown = m_nameEdit->text();
    m_style = buildStyle(fields(), m_oneLine, &shown);
    m_nameEdit->setText(shown);
    // OK closes the dialog whatever the fields hold; nothing is checked or refused here.
    accept();
}

void StyleBuilderDialog::keyPressEvent(QKeyEvent* event) {
    // Escape does not close this dialog: a slip of the key must not lose a half-built rule.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Accepting the event ends its handling here, so neither QDialog, which would reject the
        // dialog, nor a parent gets to see the key. Escape with a modifier and all other keys take
        // the normal path.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
