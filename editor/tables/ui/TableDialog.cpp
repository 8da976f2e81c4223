/*
 * Builds the form for a new table, keeps its texts in the chosen language and turns its input into
 * markup. The constructor makes the fields and registers a label for each field that has a
 * caption; showTexts() later fills those labels through m_labelOf. Showing the dialog runs
 * prepareForShow(), which clears the markup of the last run but leaves the field contents alone.
 * OK runs acceptFields(): read the fields, normalise them, write them back, build the markup,
 * close. Set the language before showing the dialog and read the markup after it closes, since the
 * next show clears it.
 */
#include "tables/ui/TableDialog.h"

#include "shell/core/Prompts.h"
#include "shell/core/TextFileHelpers.h"
#include "shell/ui/FormPartsUi.h"
#include "text/MarkupRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <iterator>

namespace {

// An editable combo box that offers items but also takes other text. setCurrentIndex() changes the
// edit text, so setEditText() must come after it. With the cell alignments, "left" selects index
// 1; a text missing from items gives index -1, so no entry is current. NoInsert keeps typed values
// out of the list.
QComboBox* combo(QWidget* parent, const QStringList& items, const QString& text) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(items.indexOf(text));
    c->setEditText(text);
    return c;
}

QLineEdit* edit(QWidget* parent, const QString& text = QString()) {
    auto* e = new QLineEdit(text, parent);
    e->setMinimumWidth(70);
    return e;
}

} // namespace

// The order matters: the fields come first, then the layouts, which register the labels, and
// showTexts() last, because it looks up those labels.
TableDialog::TableDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TableDialog"));

    // showTexts() replaces the title of the table group with a translated one; "TR/TD" stays as it
    // is in both languages.
    m_tableBox = new QGroupBox(QStringLiteral("Table"), this);
    m_cellBox = new QGroupBox(QStringLiteral("TR/TD"), this);

    // These starting values are set once. Since showing the dialog does not reset them, a later
    // run starts with what the user left here.
    m_rowCountEdit = edit(m_tableBox, QStringLiteral("1"));
    m_columnCountEdit = edit(m_tableBox, QStringLiteral("1"));
    m_tableWidthEdit = edit(m_tableBox);
    m_tableHeightEdit = edit(m_tableBox);
    m_borderEdit = edit(m_tableBox, QStringLiteral("0"));
    m_paddingEdit = edit(m_tableBox, QStringLiteral("0"));
    m_spacingEdit = edit(m_tableBox, QStringLiteral("0"));
    m_tableAlignBox = combo(m_tableBox,
                            {QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right"),
                             QStringLiteral("bleedleft"), QStringLiteral("bleedright")},
                            QString());
    m_tableColorEdit = edit(m_tableBox);
    m_tableColorButton = makeColourButton(m_tableBox);
    m_tableColorSwatch = makeSwatch(m_tableBox);

    m_cellWidthEdit = edit(m_cellBox);
    m_cellHeightEdit = edit(m_cellBox);
    m_cellAlignBox = combo(m_cellBox,
                           {QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right"),
                            QStringLiteral("justify")},
                           QStringLiteral("left"));
    m_cellVAlignBox = combo(m_cellBox,
                            {QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom"),
                             QStringLiteral("baseline")},
                            QStringLiteral("top"));
    m_cellColorEdit = edit(m_cellBox);
    m_cellColorButton = makeColourButton(m_cellBox);
    m_cellColorSwatch = makeSwatch(m_cellBox);
    m_colspanEdit = edit(m_cellBox);
    m_rowspanEdit = edit(m_cellBox);
    // prepareForShow() disables this box, so the user sees it checked but cannot change it.
    m_behindCheck = new QCheckBox(this);
    m_behindCheck->setChecked(true);

    m_helpButton = new QToolButton(this);
    m_helpButton->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    m_helpButton->setText(QStringLiteral("?"));
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    // Enter presses OK from the fields. Cancel gives up autoDefault so that it does not become the
    // default button when it gets the focus.
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setAutoDefault(false);

    // Labels carry the hints; the fields show the same hint.
    auto label = [this](QGridLayout* g, int r, int c, QWidget* field) {
        // The label is made without a parent; adding it to the grid, which already belongs to a
        // group box, gives it one. Its text stays empty until showTexts(). A field that skips this
        // step has no entry in m_labelOf and must not be passed to showLabel().
        auto* l = new QLabel;
        l->setBuddy(field);
        g->addWidget(l, r, c);
        m_labelOf.insert(field, l);
        return l;
    };
    // Puts field, swatch and button in one row, the field taking the spare width. The returned
    // layout has no owner until addLayout() takes it.
    auto colourRow = [](QLineEdit* field, QFrame* panel, QToolButton* button) {
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        h->addWidget(field, 1);
        h->addWidget(panel);
        h->addWidget(button);
        return h;
    };

    // Columns 0 and 2 hold labels, columns 1 and 3 the fields, which share the spare width
    // equally.
    auto* t = new QGridLayout(m_tableBox);
    t->setColumnStretch(1, 1);
    t->setColumnStretch(3, 1);
    // Both groups keep their label columns equally wide, so their fields line up.
    t->setColumnMinimumWidth(0, 60);
    t->setColumnMinimumWidth(2, 80);
    label(t, 0, 0, m_rowCountEdit);
    t->addWidget(m_rowCountEdit, 0, 1);
    label(t, 0, 2, m_columnCountEdit);
    t->addWidget(m_columnCountEdit, 0, 3);
    label(t, 1, 0, m_tableWidthEdit);
    t->addWidget(m_tableWidthEdit, 1, 1);
    label(t, 1, 2, m_tableHeightEdit);
    t->addWidget(m_tableHeightEdit, 1, 3);
    label(t, 2, 0, m_borderEdit);
    t->addWidget(m_borderEdit, 2, 1);
    label(t, 2, 2, m_paddingEdit);
    t->addWidget(m_paddingEdit, 2, 3);
    label(t, 3, 0, m_tableAlignBox);
    t->addWidget(m_tableAlignBox, 3, 1);
    label(t, 3, 2, m_spacingEdit);
    t->addWidget(m_spacingEdit, 3, 3);
    label(t, 4, 0, m_tableColorEdit);
    // The colour row spans one grid row and three columns, from 1 to 3, so it reaches the right
    // edge of the fields above.
    t->addLayout(colourRow(m_tableColorEdit, m_tableColorSwatch, m_tableColorButton), 4, 1, 1, 3);

    auto* c = new QGridLayout(m_cellBox);
    c->setColumnStretch(1, 1);
    c->setColumnStretch(3, 1);
    c->setColumnMinimumWidth(0, 60);
    c->setColumnMinimumWidth(2, 80);
    label(c, 0, 0, m_cellWidthEdit);
    c->addWidget(m_cellWidthEdit, 0, 1);
    label(c, 0, 2, m_cellHeightEdit);
    c->addWidget(m_cellHeightEdit, 0, 3);
    label(c, 1, 0, m_cellAlignBox);
    c->addWidget(m_cellAlignBox, 1, 1);
    label(c, 1, 2, m_cellVAlignBox);
    c->addWidget(m_cellVAlignBox, 1, 3);
    // The labels of colspan and rowspan are kept as members because prepareForShow() greys them
    // out together with their fields.
    m_colspanLabel = label(c, 2, 0, m_colspanEdit);
    c->addWidget(m_colspanEdit, 2, 1);
    m_rowspanLabel = label(c, 2, 2, m_rowspanEdit);
    c->addWidget(m_rowspanEdit, 2, 3);
    label(c, 3, 0, m_cellColorEdit);
    c->addLayout(colourRow(m_cellColorEdit, m_cellColorSwatch, m_cellColorButton), 3, 1, 1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_helpButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* main = new QVBoxLayout(this);
    main->addWidget(m_tableBox);
    main->addWidget(m_cellBox);
    main->addWidget(m_behindCheck);
    main->addSpacing(4);
    main->addLayout(buttons);
    setMinimumWidth(420);

    // The focus order for the Tab key. It follows the rows of the form, but puts the help button
    // last although it stands at the left of the button row. A new input needs a place here too.
    QWidget* order[] = {m_rowCountEdit,   m_columnCountEdit,  m_tableWidthEdit, m_tableHeightEdit,
                        m_borderEdit,     m_paddingEdit,      m_tableAlignBox,  m_spacingEdit,
                        m_tableColorEdit, m_tableColorButton, m_cellWidthEdit,  m_cellHeightEdit,
                        m_cellAlignBox,   m_cellVAlignBox,    m_colspanEdit,    m_rowspanEdit,
                        m_cellColorEdit,  m_cellColorButton,  m_behindCheck,    m_okButton,
                        m_cancelButton,   m_helpButton};
    // Starts at 1 because each step links a widget to the one before it: 22 widgets make 21 links.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_cellColorButton, &QToolButton::clicked, this, &TableDialog::pickCellColor);
    connect(m_tableColorButton, &QToolButton::clicked, this, &TableDialog::pickTableColor);
    // The swatches follow what is typed, as they follow what is picked.
    connect(m_cellColorEdit, &QLineEdit::textEdited, this,
            [this](const QString& s) { paintSwatch(m_cellColorSwatch, htmlColorToColor(s.trimmed())); });
    connect(m_tableColorEdit, &QLineEdit::textEdited, this,
            [this](const QString& s) { paintSwatch(m_tableColorSwatch, htmlColorToColor(s.trimmed())); });
    connect(m_okButton, &QPushButton::clicked, this, &TableDialog::acceptFields);
    // Cancel does not touch the markup strings, which are still empty from prepareForShow().
    connect(m_cancelButton, &QPushButton::clicked, this, &TableDialog::reject);
    // The button and the F1 shortcut below send the same topic; change both together.
    connect(m_helpButton, &QToolButton::clicked, this, [this] { emit helpRequested(150); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(150); });
    showTexts();
}

// Runs at show time and not just in the constructor, because the dialog can be shown again with
// another language and must not offer the markup of its last run.
void TableDialog::showEvent(QShowEvent* event) {
    prepareForShow();
    QDialog::showEvent(event);
}

void TableDialog::showLabel(QWidget* field, const QString& caption, const QString& hint) {
    QLabel* l = m_labelOf.value(field);
    l->setText(caption);
    l->setToolTip(hint);
    field->setToolTip(hint);
}

// Sets the texts that depend on m_language. It can be called repeatedly, as it only replaces
// texts, and it runs again before each show so that a setLanguage() call in between takes effect.
void TableDialog::showTexts() {
    setWindowTitle(tx("Table"));
    m_tableBox->setTitle(tx("Table"));
    m_tableBox->setToolTip(m_tableBox->title());
    showLabel(m_rowCountEdit, tx("Rows"), tx("Table rows (TR)"));
    showLabel(m_columnCountEdit, tx("Cols"), tx("Table data/cells (TD)"));
    showLabel(m_tableWidthEdit, tx("Width"), tx("Table width"));
    showLabel(m_tableHeightEdit, tx("Height"), tx("Table height"));
    showLabel(m_borderEdit, tx("Border"), tx("Table border width"));
    // The same English word is the caption and the hint, but not in German.
    showLabel(m_paddingEdit, tx("Cellpadding"), tx("Cellpadding", "hint"));
    showLabel(m_tableAlignBox, tx("Align"), tx("Alignment"));
    showLabel(m_spacingEdit, tx("Cellspacing"), tx("Cellspacing"));
    showLabel(m_tableColorEdit, tx("Color"), tx("Table color"));
    showLabel(m_cellWidthEdit, tx("Width"), tx("Width"));
    showLabel(m_cellHeightEdit, tx("Height"), tx("Height"));
    showLabel(m_cellAlignBox, tx("Align"), tx("Alignment"));
    showLabel(m_cellVAlignBox, tx("Valign"), tx("Vertical Alignment"));
    showLabel(m_colspanEdit, tx("Colspan"), tx("Colspan"));
    showLabel(m_rowspanEdit, tx("Rowspan"), tx("Rowspan"));
    showLabel(m_cellColorEdit, tx("Bgcolor"), tx("Background color"));
    m_cellColorButton->setToolTip(tx("Choose background color"));
    // Copies the hint set one line above, so that line must stay first.
    m_tableColorButton->setToolTip(m_cellColorButton->toolTip());
    m_behindCheck->setText(tx("Insert behind selection"));
    m_cancelButton->setText(tx("Cancel"));
    m_helpButton->setToolTip(tx("Help (F1)"));
}

// Resets the state of a run: texts, markup, enabled widgets, swatches and focus. What was typed in
// the fields remains.
void TableDialog::prepareForShow() {
    showTexts();
    m_tableMarkup.clear();
    m_rowsMarkup.clear();
    m_cellsMarkup.clear();
    // Enables all child widgets first, then disables the five that a new table does not offer. The
    // other way round, the loop would switch those five on again.
    for (QWidget* wdg : findChildren<QWidget*>())
        wdg->setEnabled(true);
    for (QWidget* wdg : std::initializer_list<QWidget*>{m_colspanEdit, m_rowspanEdit, m_colspanLabel,
                                                        m_rowspanLabel, m_behindCheck})
        wdg->setEnabled(false);

    // -1 gives the neutral colour, which stays when the field is empty. A field that still holds
    // text from an earlier run gets its swatch painted again below.
    paintSwatch(m_cellColorSwatch, -1);
    paintSwatch(m_tableColorSwatch, -1);
    if (!m_tableColorEdit->text().trimmed().isEmpty())
        paintSwatch(m_tableColorSwatch, htmlColorToColor(m_tableColorEdit->text().trimmed()));
    if (!m_cellColorEdit->text().trimmed().isEmpty())
        paintSwatch(m_cellColorSwatch, htmlColorToColor(m_cellColorEdit->text().trimmed()));
    m_rowCountEdit->setFocus();
    m_rowCountEdit->selectAll();
}

// The value holds red in the lowest byte, then green, then blue: 0x0080FF gives red 255, green
// 128, blue 0, which colorToHtml() writes as #FF8000. A negative value stands for no colour and
// shows the button colour of the dialog.
void TableDialog::paintSwatch(QFrame* p, int colourValue) {
    QPalette pal = p->palette();
    const QColor col =
        colourValue < 0 ? palette().color(QPalette::Button)
                        : QColor(colourValue & 0xFF, (colourValue >> 8) & 0xFF, (colourValue >> 16) & 0xFF);
    pal.setColor(QPalette::Window, col);
    p->setPalette(pal);
}

// The chooser starts from the field's own colour if that has seven characters, as #FF8000 does,
// and converts to a value of 0 or more. Otherwise, as with a three-letter colour name, it starts
// from the last colour picked, which both colour buttons share. Cancelling the chooser leaves
// field, swatch and m_lastColor unchanged.
void TableDialog::pickColor(QLineEdit* field, QFrame* panel) {
    int c = m_lastColor;
    const int typed = htmlColorToColor(field->text().trimmed());
    if (typed >= 0 && field->text().trimmed().length() == 7) c = typed;
    if (!prompts().chooseColor(c)) return;
    m_lastColor = c;
    // Painted here because setText() does not emit textEdited, the signal that otherwise updates
    // the swatch.
    paintSwatch(panel, c);
    field->setText(colorToHtml(c));
}

void TableDialog::pickCellColor() {
    pickColor(m_cellColorEdit, m_cellColorSwatch);
}

void TableDialog::pickTableColor() {
    pickColor(m_tableColorEdit, m_tableColorSwatch);
}

// Returns the texts as they stand, neither trimmed nor checked; that is left to
// normaliseTableFields(). For the editable boxes currentText() is the edit text, so values outside
// their lists come through.
TableFields TableDialog::fields() const {
    TableFields f;
    f.rows = m_rowCountEdit->text();
    f.cols = m_columnCountEdit->text();
    f.width = m_tableWidthEdit->text();
    f.height = m_tableHeightEdit->text();
    f.border = m_borderEdit->text();
    f.padding = m_paddingEdit->text();
    f.spacing = m_spacingEdit->text();
    f.align = m_tableAlignBox->currentText();
    f.color = m_tableColorEdit->text();
    f.cellWidth = m_cellWidthEdit->text();
    f.cellHeight = m_cellHeightEdit->text();
    f.cellAlign = m_cellAlignBox->currentText();
    f.cellValign = m_cellVAlignBox->currentText();
    f.cellColor = m_cellColorEdit->text();
    f.colspan = m_colspanEdit->text();
    f.rowspan = m_rowspanEdit->text();
    return f;
}

// Widths, heights, alignments and colours are not written back and stay as typed.
void TableDialog::setFields(const TableFields& f) {
    // Only the fields the OK step may rewrite.
    m_rowCountEdit->setText(f.rows);
    m_columnCountEdit->setText(f.cols);
    m_borderEdit->setText(f.border);
    m_paddingEdit->setText(f.padding);
    m_spacingEdit->setText(f.spacing);
    m_colspanEdit->setText(f.colspan);
    m_rowspanEdit->setText(f.rowspan);
}

// The fields are normalised before buildTable(), so the markup and the values seen at the next
// show agree. The three strings must be set before accept(), which closes the dialog and lets the
// caller go on to read them.
void TableDialog::acceptFields() {
    TableFields f = fields();
    normaliseTableFields(f);
    setFields(f);
    const TableMarkup m = buildTable(f);
    m_tableMarkup = m.table;
    m_rowsMarkup = m.rows;
    m_cellsMarkup = m.cells;
    accept();
}
