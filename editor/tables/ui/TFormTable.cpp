/*
 * Collects the settings for a new table and its cells and turns them into markup for table, rows
 * and cells. Showing the dialog runs prepareForShow, which sets the texts by TLanguage, empties
 * the three results and resets which widgets are enabled, but keeps what was typed earlier. OK
 * goes through acceptFields: the inputs are read into a TableFields, normalised, written back and
 * handed to BuildTable. The results stay in Tabelle, TableRow and TableData for the caller, and
 * are empty after a Cancel. Each colour field has a swatch beside it that follows both typing and
 * the colour chooser.
 */
#include "tables/ui/TFormTable.h"
#include "shell/ui/FormPartsUi.h"

#include "shell/core/Prompts.h"
#include "shell/core/TextFileHelpers.h"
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

// Makes an editable box that also accepts values outside its list; NoInsert keeps such values from
// being added to it.
QComboBox* combo(QWidget* parent, const QStringList& items, const QString& text) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    // Sets the index explicitly, as a freshly filled box would otherwise select its first item.
    // With center, left, right and the text "left" the index is 1; an empty text is not in the
    // list, gives -1 and selects nothing. The next line then also shows a text that is not listed.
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

TFormTable::TFormTable(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormTable"));

    m_tableBox = new QGroupBox(QStringLiteral("Table"), this);
    m_cellBox = new QGroupBox(QStringLiteral("TR/TD"), this);

    // These start values are set once. prepareForShow does not restore them, so later shows begin
    // with the last entries.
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
    m_behindCheck = new QCheckBox(this);
    m_behindCheck->setChecked(true);

    m_helpButton = new QToolButton(this);
    m_helpButton->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    m_helpButton->setText(QStringLiteral("?"));
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    // Keeps a focused Cancel from becoming the default button, so Enter still means OK.
    m_cancelButton->setAutoDefault(false);

    // Labels carry the language-dependent hints; the fields show the same hint.
    auto label = [this](QGridLayout* g, int r, int c, const char* captionDe, const char* captionEn,
                        QWidget* field, const char* de, const char* en) {
        // The label has no parent here; adding it to the grid of a group box gives it one. The
        // English caption is a placeholder, since prepareForShow sets the text for the chosen
        // language.
        auto* l = new QLabel(QString::fromLatin1(captionEn));
        l->setBuddy(field);
        g->addWidget(l, r, c);
        // The entry keeps both languages, so prepareForShow can switch texts without rebuilding
        // the layout. Pass string literals, which outlive the dialog.
        m_labels.append({l, captionDe, captionEn, de, en});
        return l;
    };
    auto colourRow = [](QLineEdit* field, QFrame* panel, QToolButton* button) {
        // Created without a parent; addLayout on the grid takes it over. Stretch 1 gives the spare
        // width to the field, while swatch and button keep theirs.
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        h->addWidget(field, 1);
        h->addWidget(panel);
        h->addWidget(button);
        return h;
    };

    auto* t = new QGridLayout(m_tableBox);
    t->setColumnStretch(1, 1);
    t->setColumnStretch(3, 1);
    // Both groups keep their label columns equally wide, so their fields line up.
    t->setColumnMinimumWidth(0, 60);
    t->setColumnMinimumWidth(2, 80);
    label(t, 0, 0, "Zeilen", "Rows", m_rowCountEdit, "Tabellenzeilen (TR)", "Table rows (TR)");
    t->addWidget(m_rowCountEdit, 0, 1);
    label(t, 0, 2, "Spalten", "Cols", m_columnCountEdit, "Tabellenzellen (TD)", "Table data/cells (TD)");
    t->addWidget(m_columnCountEdit, 0, 3);
    label(t, 1, 0, "Breite", "Width", m_tableWidthEdit, "Tabellenbreite", "Table width");
    t->addWidget(m_tableWidthEdit, 1, 1);
    // These captions are decoded as Latin-1, where \xf6 is ö, so UTF-8 text would come out garbled
    // here. A hex escape also runs on as long as hex digits follow, so the next letter must not be
    // one of a to f.
    label(t, 1, 2, "H\xf6he", "Height", m_tableHeightEdit, "Tabellenh\xf6he", "Table height");
    t->addWidget(m_tableHeightEdit, 1, 3);
    label(t, 2, 0, "Rahmen", "Border", m_borderEdit, "Rahmenst\xe4rke", "Table border width");
    t->addWidget(m_borderEdit, 2, 1);
    label(t, 2, 2, "Innenabstand", "Cellpadding", m_paddingEdit, "Zellenzwischenraum", "Cellpadding");
    t->addWidget(m_paddingEdit, 2, 3);
    label(t, 3, 0, "Ausrichtung", "Align", m_tableAlignBox, "Ausrichtung", "Alignment");
    t->addWidget(m_tableAlignBox, 3, 1);
    label(t, 3, 2, "Zellenabstand", "Cellspacing", m_spacingEdit, "Zellenabstand", "Cellspacing");
    t->addWidget(m_spacingEdit, 3, 3);
    label(t, 4, 0, "Farbe", "Color", m_tableColorEdit, "Tabellenfarbe", "Table color");
    // Spans the three columns 1 to 3, so the colour row ends level with the fields above it.
    t->addLayout(colourRow(m_tableColorEdit, m_tableColorSwatch, m_tableColorButton), 4, 1, 1, 3);

    auto* c = new QGridLayout(m_cellBox);
    c->setColumnStretch(1, 1);
    c->setColumnStretch(3, 1);
    c->setColumnMinimumWidth(0, 60);
    c->setColumnMinimumWidth(2, 80);
    label(c, 0, 0, "Breite", "Width", m_cellWidthEdit, "Breite", "Width");
    c->addWidget(m_cellWidthEdit, 0, 1);
    label(c, 0, 2, "H\xf6he", "Height", m_cellHeightEdit, "H\xf6he", "Height");
    c->addWidget(m_cellHeightEdit, 0, 3);
    label(c, 1, 0, "Ausrichtung", "Align", m_cellAlignBox, "Ausrichtung", "Alignment");
    c->addWidget(m_cellAlignBox, 1, 1);
    label(c, 1, 2, "Vert. Ausrichtung", "Valign", m_cellVAlignBox, "Vertikale Ausrichtung",
          "Vertical Alignment");
    c->addWidget(m_cellVAlignBox, 1, 3);
    // This label and the one for rowspan are kept in members because prepareForShow greys them out
    // together with their fields.
    m_colspanLabel = label(c, 2, 0, "Spaltenbereich", "Colspan", m_colspanEdit, "Spaltenbereich", "Colspan");
    c->addWidget(m_colspanEdit, 2, 1);
    m_rowspanLabel = label(c, 2, 2, "Zeilenbereich", "Rowspan", m_rowspanEdit, "Zeilenbereich", "Rowspan");
    c->addWidget(m_rowspanEdit, 2, 3);
    label(c, 3, 0, "Hintergrund", "Bgcolor", m_cellColorEdit, "Hintergrundfarbe", "Background color");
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

    QWidget* order[] = {m_rowCountEdit,   m_columnCountEdit,  m_tableWidthEdit, m_tableHeightEdit,
                        m_borderEdit,     m_paddingEdit,      m_tableAlignBox,  m_spacingEdit,
                        m_tableColorEdit, m_tableColorButton, m_cellWidthEdit,  m_cellHeightEdit,
                        m_cellAlignBox,   m_cellVAlignBox,    m_colspanEdit,    m_rowspanEdit,
                        m_cellColorEdit,  m_cellColorButton,  m_behindCheck,    m_okButton,
                        m_cancelButton,   m_helpButton};
    // Links neighbours in the array pair by pair. A new input field needs a place in the array to
    // be reached in a sensible order.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_cellColorButton, &QToolButton::clicked, this, &TFormTable::pickCellColor);
    connect(m_tableColorButton, &QToolButton::clicked, this, &TFormTable::pickTableColor);
    // The swatches follow what is typed, as they follow what is picked.
    connect(m_cellColorEdit, &QLineEdit::textEdited, this,
            [this](const QString& s) { paintSwatch(m_cellColorSwatch, HtmlColorToColor(s.trimmed())); });
    // textEdited fires for typing but not for setText(), so code that sets a colour field itself
    // must repaint the swatch as well, as pickColor does.
    connect(m_tableColorEdit, &QLineEdit::textEdited, this,
            [this](const QString& s) { paintSwatch(m_tableColorSwatch, HtmlColorToColor(s.trimmed())); });
    connect(m_okButton, &QPushButton::clicked, this, &TFormTable::acceptFields);
    connect(m_cancelButton, &QPushButton::clicked, this, &TFormTable::reject);
    connect(m_helpButton, &QToolButton::clicked, this, [this] { emit helpRequested(150); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(150); });
}

void TFormTable::showEvent(QShowEvent* event) {
    prepareForShow();
    QDialog::showEvent(event);
}

// Brings the dialog into its starting state on each show. Since it runs from showEvent, enabled
// states set by a caller before the show are overwritten here, while field contents set beforehand
// are kept.
void TFormTable::prepareForShow() {
    const bool de = TLanguage == 0;
    setWindowTitle(de ? QStringLiteral("Tabelle") : QStringLiteral("Table"));
    m_tableBox->setTitle(de ? QStringLiteral("Tabelle") : QStringLiteral("Table"));
    m_tableBox->setToolTip(m_tableBox->title());
    // Each hint goes to the label and, through the buddy link, to the field next to it, so the
    // fields need no table of their own.
    for (const LabelTexts& l : m_labels) {
        l.label->setText(QString::fromLatin1(de ? l.captionDe : l.captionEn));
        const QString hint = QString::fromLatin1(de ? l.hintDe : l.hintEn);
        l.label->setToolTip(hint);
        if (QWidget* buddy = l.label->buddy()) buddy->setToolTip(hint);
    }
    m_cellColorButton->setToolTip(de ? QString::fromUtf8("Hintergrungfarbe wählen")
                                     : QStringLiteral("Choose background color"));
    // Copies the tooltip set just above, so it has to stay after it.
    m_tableColorButton->setToolTip(m_cellColorButton->toolTip());
    m_behindCheck->setText(de ? QString::fromUtf8("Hinter Auswahl einfügen")
                              : QStringLiteral("Insert behind selection"));
    m_cancelButton->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    m_helpButton->setToolTip(de ? QStringLiteral("Hilfe (F1)") : QStringLiteral("Help (F1)"));

    // Cleared on every show, so after a Cancel the caller finds empty results and not those of an
    // earlier OK.
    Tabelle.clear();
    TableRow.clear();
    TableData.clear();
    // Enables all child widgets first, which undoes whatever an earlier use had disabled. The loop
    // below must come second, or its five widgets would be enabled again.
    for (QWidget* wdg : findChildren<QWidget*>())
        wdg->setEnabled(true);
    for (QWidget* wdg : std::initializer_list<QWidget*>{m_colspanEdit, m_rowspanEdit, m_colspanLabel,
                                                        m_rowspanLabel, m_behindCheck})
        wdg->setEnabled(false);

    // Both swatches go back to neutral first. Without that, a field emptied since the last show
    // would keep its old colour beside it; only fields with text are painted again below.
    paintSwatch(m_cellColorSwatch, -1);
    paintSwatch(m_tableColorSwatch, -1);
    if (!m_tableColorEdit->text().trimmed().isEmpty())
        paintSwatch(m_tableColorSwatch, HtmlColorToColor(m_tableColorEdit->text().trimmed()));
    if (!m_cellColorEdit->text().trimmed().isEmpty())
        paintSwatch(m_cellColorSwatch, HtmlColorToColor(m_cellColorEdit->text().trimmed()));
    // Comes after the enabling above, as a disabled field cannot take the focus. With the text
    // selected, the first key typed replaces the old row count.
    m_rowCountEdit->setFocus();
    m_rowCountEdit->selectAll();
}

// A negative value means no colour and paints the dialog's button colour. Otherwise red is in the
// lowest byte, then green, then blue: 0x336699 gives red 0x99, green 0x66 and blue 0x33, which
// HTML writes as #996633.
void TFormTable::paintSwatch(QFrame* p, int colourValue) {
    QPalette pal = p->palette();
    const QColor col =
        colourValue < 0 ? palette().color(QPalette::Button)
                        : QColor(colourValue & 0xFF, (colourValue >> 8) & 0xFF, (colourValue >> 16) & 0xFF);
    pal.setColor(QPalette::Window, col);
    p->setPalette(pal);
}

// Opens the colour chooser for one field and its swatch. Both colour buttons share m_lastColor, so
// a colour picked for the table is offered again for the cell.
void TFormTable::pickColor(QLineEdit* field, QFrame* panel) {
    int c = m_lastColor;
    const int typed = HtmlColorToColor(field->text().trimmed());
    // The field's own colour is the starting point only if it can be read and has seven
    // characters, the length of #996633. With a shorter entry such as "red" the chooser starts
    // from the last picked colour.
    if (typed >= 0 && field->text().trimmed().length() == 7) c = typed;
    // c carries the starting colour in and the picked one out. If the chooser is cancelled, field,
    // swatch and m_lastColor stay as they were.
    if (!prompts().chooseColor(c)) return;
    m_lastColor = c;
    // Painted by hand, because the setText() below does not trigger the textEdited handler.
    paintSwatch(panel, c);
    field->setText(Color2HTML(c));
}

void TFormTable::pickCellColor() {
    pickColor(m_cellColorEdit, m_cellColorSwatch);
}

void TFormTable::pickTableColor() {
    pickColor(m_tableColorEdit, m_tableColorSwatch);
}

// Takes the texts as typed, without trimming or checking, which is left to NormaliseTableFields.
// Disabled fields are read too, so colspan and rowspan are included; the state of m_behindCheck is
// not.
TableFields TFormTable::fields() const {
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

// Sizes, alignments and colours are not written back. If normalising ever changes one of them, it
// must be added here, or the dialog would show a value other than the one used for the markup.
void TFormTable::setFields(const TableFields& f) {
    // Only the fields the OK step may rewrite.
    m_rowCountEdit->setText(f.rows);
    m_columnCountEdit->setText(f.cols);
    m_borderEdit->setText(f.border);
    m_paddingEdit->setText(f.padding);
    m_spacingEdit->setText(f.spacing);
    m_colspanEdit->setText(f.colspan);
    m_rowspanEdit->setText(f.rowspan);
}

// Normalising comes first, so the dialog and BuildTable work from the same values, and the
// corrected entries are there on the next show. accept() comes last, so the three results are
// complete when the modal call returns to the caller.
void TFormTable::acceptFields() {
    TableFields f = fields();
    NormaliseTableFields(f);
    setFields(f);
    const TableMarkup m = BuildTable(f);
    Tabelle = m.table;
    TableRow = m.rows;
    TableData = m.cells;
    accept();
}
