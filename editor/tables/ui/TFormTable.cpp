#include "tables/ui/TFormTable.h"
#include "shell/FormPartsUi.h"

#include "shell/Prompts.h"
#include "shell/UnitCheckEnc.h"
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

TFormTable::TFormTable(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormTable"));

    GroupBox1 = new QGroupBox(QStringLiteral("Table"), this);
    GroupBox2 = new QGroupBox(QStringLiteral("TR/TD"), this);

    EditZeile = edit(GroupBox1, QStringLiteral("1"));
    EditSpalte = edit(GroupBox1, QStringLiteral("1"));
    EditBreite = edit(GroupBox1);
    EditHoehe = edit(GroupBox1);
    EditBorder = edit(GroupBox1, QStringLiteral("0"));
    EditPadding = edit(GroupBox1, QStringLiteral("0"));
    EditSpacing = edit(GroupBox1, QStringLiteral("0"));
    ComboBox1 = combo(GroupBox1,
                      {QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right"),
                       QStringLiteral("bleedleft"), QStringLiteral("bleedright")},
                      QString());
    EditFarbe = edit(GroupBox1);
    Button2 = makeColourButton(GroupBox1);
    Panel2 = makeSwatch(GroupBox1);

    EditWidth = edit(GroupBox2);
    EditHeight = edit(GroupBox2);
    ComboBox2 = combo(GroupBox2,
                      {QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right"),
                       QStringLiteral("justify")},
                      QStringLiteral("left"));
    ComboBox3 = combo(GroupBox2,
                      {QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom"),
                       QStringLiteral("baseline")},
                      QStringLiteral("top"));
    EditColor = edit(GroupBox2);
    Button1 = makeColourButton(GroupBox2);
    Panel1 = makeSwatch(GroupBox2);
    EditColspan = edit(GroupBox2);
    EditRowspan = edit(GroupBox2);
    CheckBoxBehind = new QCheckBox(this);
    CheckBoxBehind->setChecked(true);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    SpeedButton1->setText(QStringLiteral("?"));
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setAutoDefault(false);

    // Labels carry the language-dependent hints; the fields show the same hint.
    auto label = [this](QGridLayout* g, int r, int c, const char* captionDe, const char* captionEn,
                        QWidget* field, const char* de, const char* en) {
        auto* l = new QLabel(QString::fromLatin1(captionEn));
        l->setBuddy(field);
        g->addWidget(l, r, c);
        m_labels.append({l, captionDe, captionEn, de, en});
        return l;
    };
    auto colourRow = [](QLineEdit* field, QFrame* panel, QToolButton* button) {
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        h->addWidget(field, 1);
        h->addWidget(panel);
        h->addWidget(button);
        return h;
    };

    auto* t = new QGridLayout(GroupBox1);
    t->setColumnStretch(1, 1);
    t->setColumnStretch(3, 1);
    // Both groups keep their label columns equally wide, so their fields line up.
    t->setColumnMinimumWidth(0, 60);
    t->setColumnMinimumWidth(2, 80);
    label(t, 0, 0, "Zeilen", "Rows", EditZeile, "Tabellenzeilen (TR)", "Table rows (TR)");
    t->addWidget(EditZeile, 0, 1);
    label(t, 0, 2, "Spalten", "Cols", EditSpalte, "Tabellenzellen (TD)", "Table data/cells (TD)");
    t->addWidget(EditSpalte, 0, 3);
    label(t, 1, 0, "Breite", "Width", EditBreite, "Tabellenbreite", "Table width");
    t->addWidget(EditBreite, 1, 1);
    label(t, 1, 2, "H\xf6he", "Height", EditHoehe, "Tabellenh\xf6he", "Table height");
    t->addWidget(EditHoehe, 1, 3);
    label(t, 2, 0, "Rahmen", "Border", EditBorder, "Rahmenst\xe4rke", "Table border width");
    t->addWidget(EditBorder, 2, 1);
    label(t, 2, 2, "Innenabstand", "Cellpadding", EditPadding, "Zellenzwischenraum", "Cellpadding");
    t->addWidget(EditPadding, 2, 3);
    label(t, 3, 0, "Ausrichtung", "Align", ComboBox1, "Ausrichtung", "Alignment");
    t->addWidget(ComboBox1, 3, 1);
    label(t, 3, 2, "Zellenabstand", "Cellspacing", EditSpacing, "Zellenabstand", "Cellspacing");
    t->addWidget(EditSpacing, 3, 3);
    label(t, 4, 0, "Farbe", "Color", EditFarbe, "Tabellenfarbe", "Table color");
    t->addLayout(colourRow(EditFarbe, Panel2, Button2), 4, 1, 1, 3);

    auto* c = new QGridLayout(GroupBox2);
    c->setColumnStretch(1, 1);
    c->setColumnStretch(3, 1);
    c->setColumnMinimumWidth(0, 60);
    c->setColumnMinimumWidth(2, 80);
    label(c, 0, 0, "Breite", "Width", EditWidth, "Breite", "Width");
    c->addWidget(EditWidth, 0, 1);
    label(c, 0, 2, "H\xf6he", "Height", EditHeight, "H\xf6he", "Height");
    c->addWidget(EditHeight, 0, 3);
    label(c, 1, 0, "Ausrichtung", "Align", ComboBox2, "Ausrichtung", "Alignment");
    c->addWidget(ComboBox2, 1, 1);
    label(c, 1, 2, "Vert. Ausrichtung", "Valign", ComboBox3, "Vertikale Ausrichtung", "Vertical Alignment");
    c->addWidget(ComboBox3, 1, 3);
    LabelColspan = label(c, 2, 0, "Spaltenbereich", "Colspan", EditColspan, "Spaltenbereich", "Colspan");
    c->addWidget(EditColspan, 2, 1);
    LabelRowspan = label(c, 2, 2, "Zeilenbereich", "Rowspan", EditRowspan, "Zeilenbereich", "Rowspan");
    c->addWidget(EditRowspan, 2, 3);
    label(c, 3, 0, "Hintergrund", "Bgcolor", EditColor, "Hintergrundfarbe", "Background color");
    c->addLayout(colourRow(EditColor, Panel1, Button1), 3, 1, 1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    auto* main = new QVBoxLayout(this);
    main->addWidget(GroupBox1);
    main->addWidget(GroupBox2);
    main->addWidget(CheckBoxBehind);
    main->addSpacing(4);
    main->addLayout(buttons);
    setMinimumWidth(420);

    QWidget* order[] = {EditZeile,      EditSpalte,  EditBreite,  EditHoehe,   EditBorder, EditPadding,
                        ComboBox1,      EditSpacing, EditFarbe,   Button2,     EditWidth,  EditHeight,
                        ComboBox2,      ComboBox3,   EditColspan, EditRowspan, EditColor,  Button1,
                        CheckBoxBehind, BitBtn1,     BitBtn2,     SpeedButton1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(Button1, &QToolButton::clicked, this, &TFormTable::Button1Click);
    connect(Button2, &QToolButton::clicked, this, &TFormTable::Button2Click);
    // The swatches follow what is typed, as they follow what is picked.
    connect(EditColor, &QLineEdit::textEdited, this,
            [this](const QString& s) { paintSwatch(Panel1, HtmlColorToColor(s.trimmed())); });
    connect(EditFarbe, &QLineEdit::textEdited, this,
            [this](const QString& s) { paintSwatch(Panel2, HtmlColorToColor(s.trimmed())); });
    connect(BitBtn1, &QPushButton::clicked, this, &TFormTable::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormTable::reject);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { emit helpRequested(150); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(150); });
}

void TFormTable::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFormTable::FormShow() {
    const bool de = TLanguage == 0;
    setWindowTitle(de ? QStringLiteral("Tabelle") : QStringLiteral("Table"));
    GroupBox1->setTitle(de ? QStringLiteral("Tabelle") : QStringLiteral("Table"));
    GroupBox1->setToolTip(GroupBox1->title());
    for (const LabelTexts& l : m_labels) {
        l.label->setText(QString::fromLatin1(de ? l.captionDe : l.captionEn));
        const QString hint = QString::fromLatin1(de ? l.hintDe : l.hintEn);
        l.label->setToolTip(hint);
        if (QWidget* buddy = l.label->buddy()) buddy->setToolTip(hint);
    }
    Button1->setToolTip(de ? QString::fromUtf8("Hintergrungfarbe wählen")
                           : QStringLiteral("Choose background color"));
    Button2->setToolTip(Button1->toolTip());
    CheckBoxBehind->setText(de ? QString::fromUtf8("Hinter Auswahl einfügen")
                               : QStringLiteral("Insert behind selection"));
    BitBtn2->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    SpeedButton1->setToolTip(de ? QStringLiteral("Hilfe (F1)") : QStringLiteral("Help (F1)"));

    Tabelle.clear();
    TableRow.clear();
    TableData.clear();
    for (QWidget* wdg : findChildren<QWidget*>())
        wdg->setEnabled(true);
    for (QWidget* wdg : std::initializer_list<QWidget*>{EditColspan, EditRowspan, LabelColspan, LabelRowspan,
                                                        CheckBoxBehind})
        wdg->setEnabled(false);

    paintSwatch(Panel1, -1);
    paintSwatch(Panel2, -1);
    if (!EditFarbe->text().trimmed().isEmpty())
        paintSwatch(Panel2, HtmlColorToColor(EditFarbe->text().trimmed()));
    if (!EditColor->text().trimmed().isEmpty())
        paintSwatch(Panel1, HtmlColorToColor(EditColor->text().trimmed()));
    EditZeile->setFocus();
    EditZeile->selectAll();
}

void TFormTable::paintSwatch(QFrame* p, int colourValue) {
    QPalette pal = p->palette();
    const QColor col =
        colourValue < 0 ? palette().color(QPalette::Button)
                        : QColor(colourValue & 0xFF, (colourValue >> 8) & 0xFF, (colourValue >> 16) & 0xFF);
    pal.setColor(QPalette::Window, col);
    p->setPalette(pal);
}

void TFormTable::pickColor(QLineEdit* field, QFrame* panel) {
    int c = m_lastColor;
    const int typed = HtmlColorToColor(field->text().trimmed());
    if (typed >= 0 && field->text().trimmed().length() == 7) c = typed;
    if (!prompts().chooseColor(c)) return;
    m_lastColor = c;
    paintSwatch(panel, c);
    field->setText(Color2HTML(c));
}

void TFormTable::Button1Click() {
    pickColor(EditColor, Panel1);
}

void TFormTable::Button2Click() {
    pickColor(EditFarbe, Panel2);
}

TableFields TFormTable::fields() const {
    TableFields f;
    f.rows = EditZeile->text();
    f.cols = EditSpalte->text();
    f.width = EditBreite->text();
    f.height = EditHoehe->text();
    f.border = EditBorder->text();
    f.padding = EditPadding->text();
    f.spacing = EditSpacing->text();
    f.align = ComboBox1->currentText();
    f.color = EditFarbe->text();
    f.cellWidth = EditWidth->text();
    f.cellHeight = EditHeight->text();
    f.cellAlign = ComboBox2->currentText();
    f.cellValign = ComboBox3->currentText();
    f.cellColor = EditColor->text();
    f.colspan = EditColspan->text();
    f.rowspan = EditRowspan->text();
    return f;
}

void TFormTable::setFields(const TableFields& f) {
    // Only the fields the OK step may rewrite.
    EditZeile->setText(f.rows);
    EditSpalte->setText(f.cols);
    EditBorder->setText(f.border);
    EditPadding->setText(f.padding);
    EditSpacing->setText(f.spacing);
    EditColspan->setText(f.colspan);
    EditRowspan->setText(f.rowspan);
}

void TFormTable::BitBtn1Click() {
    TableFields f = fields();
    NormaliseTableFields(f);
    setFields(f);
    const TableMarkup m = BuildTable(f);
    Tabelle = m.table;
    TableRow = m.rows;
    TableData = m.cells;
    accept();
}
