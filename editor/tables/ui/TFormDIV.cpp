/*
 * Edits class, id, alignment and inline style of a div or span and turns them into an opening and
 * a closing tag. The caller sets Sprache, Typ and InfoOnly before showing the dialog, because
 * FormShow reads the first two to set texts and the default style. OK collects the inputs through
 * fields(), has BuildDivTag make the markup and leaves it in HtmlCode and HTMClose. Hiding the
 * dialog empties the inputs but not these results, so the caller reads the results and not the
 * widgets. The two lookup buttons share lookUp, which searches Document for a matching style rule.
 */
#include "tables/ui/TFormDIV.h"

#include "dialogs/ui/TFormCss.h"
#include "shell/EditorBuffer.h"
#include "shell/Prompts.h"
#include "sitetools/TFormText.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>

namespace {

QToolButton* lookupButton(QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setIcon(QIcon(QStringLiteral(":/icons/find.svg")));
    b->setText(QStringLiteral("?"));
    return b;
}

} // namespace

TFormDIV::TFormDIV(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormDIV"));
    setWindowTitle(QStringLiteral("Property"));

    TagName = new QLabel(QStringLiteral("<DIV>"), this);
    // Without plain text format the label would take the caption for a rich text tag and show
    // nothing of it.
    TagName->setTextFormat(Qt::PlainText);
    QFont f = TagName->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    TagName->setFont(f);

    Edit1 = new QLineEdit(this);
    SpeedButton2 = lookupButton(this);
    Edit2 = new QLineEdit(this);
    SpeedButton1 = lookupButton(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("center"),
                         QStringLiteral("justify")});
    Edit3 = new QLineEdit(this);
    Edit3->setMinimumWidth(470);
    Button1 = new QPushButton(QStringLiteral("Style="), this);
    // Push buttons in a dialog are auto-default, so one with the focus would take over Enter.
    // Switched off here and on Cancel, Enter stays with OK.
    Button1->setAutoDefault(false);
    BitBtn3 = new QToolButton(this);
    BitBtn3->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    BitBtn3->setText(QStringLiteral("X"));
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setAutoDefault(false);
    SpeedButtonHelp = new QToolButton(this);
    SpeedButtonHelp->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    SpeedButtonHelp->setText(QStringLiteral("?"));

    auto* g = new QGridLayout;
    g->setColumnStretch(1, 1);
    auto labelled = [this, g](int r, const char* caption, QWidget* field) {
        auto* l = new QLabel(QString::fromLatin1(caption), this);
        l->setBuddy(field);
        g->addWidget(l, r, 0);
        g->addWidget(field, r, 1);
    };
    labelled(0, "Class=", Edit1);
    g->addWidget(SpeedButton2, 0, 2);
    labelled(1, "ID=", Edit2);
    g->addWidget(SpeedButton1, 1, 2);
    labelled(2, "text-align:", ComboBox1);
    g->addWidget(Button1, 3, 0);
    g->addWidget(Edit3, 3, 1);
    g->addWidget(BitBtn3, 3, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButtonHelp);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    auto* main = new QVBoxLayout(this);
    main->addWidget(TagName);
    main->addSpacing(4);
    main->addLayout(g);
    main->addSpacing(8);
    main->addLayout(buttons);

    QWidget* order[] = {Edit1, SpeedButton2, Edit2,   SpeedButton1, ComboBox1,      Button1,
                        Edit3, BitBtn3,      BitBtn1, BitBtn2,      SpeedButtonHelp};
    // setTabOrder links just two widgets, so the chain is built pair by pair in the order of the
    // array.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormDIV::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormDIV::reject);
    connect(BitBtn3, &QToolButton::clicked, Edit3, &QLineEdit::clear);
    connect(Button1, &QPushButton::clicked, this, &TFormDIV::Button1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormDIV::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormDIV::SpeedButton2Click);
    connect(SpeedButtonHelp, &QToolButton::clicked, this, [this] { emit helpRequested(140); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(140); });
}

void TFormDIV::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// accept() and reject() both hide the dialog and so lead here. Anything still needed from the
// fields has to be read before either is called.
void TFormDIV::hideEvent(QHideEvent* event) {
    // However the dialog closes, it opens empty next time (a minimised window is not closed).
    if (!event->spontaneous()) clearFields();
    QDialog::hideEvent(event);
}

void TFormDIV::clearFields() {
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    // The box is editable, so both the listed choice and free text have to go. Index -1 stands for
    // no item.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
}

void TFormDIV::FormShow() {
    // Emptied on every show, so HtmlCode is still empty after a Cancel, or after an OK with
    // InfoOnly set.
    HtmlCode.clear();
    ComboBox1->setEnabled(true);
    const bool de = Sprache == 0;
    BitBtn2->setText(de ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
    setWindowTitle(de ? QStringLiteral("Eigenschaften") : QStringLiteral("Property"));
    // Kept in a member because lookUp shows it later, in the language of this show.
    m_notFound = de ? QString::fromUtf8("Style im Dokument nicht gefunden. Prüfen Sie externe CSS Datei(en).")
                    : QStringLiteral("Style not found in document. Check external CSS file(s).");
    const QString lookupHint = de ? QString::fromUtf8("Regel im Dokument suchen")
                                  : QStringLiteral("Look up the rule in the document");
    SpeedButton1->setToolTip(lookupHint);
    SpeedButton2->setToolTip(lookupHint);
    BitBtn3->setToolTip(de ? QString::fromUtf8("Style löschen") : QStringLiteral("Clear style"));
    Button1->setToolTip(de ? QStringLiteral("CSS Style erstellen") : QStringLiteral("Build CSS style"));
    SpeedButtonHelp->setToolTip(de ? QStringLiteral("Hilfe (F1)") : QStringLiteral("Help (F1)"));
    // Has to run before the default style is set below, or it would wipe that style again.
    clearFields();
    TagName->setText(Typ == 0 ? QStringLiteral("<DIV>") : QStringLiteral("<SPAN>"));
    Edit3->setText(DefaultDivStyle(Typ));
    // Puts the cursor at the start, so a style longer than the field shows its beginning and not
    // its end.
    Edit3->setCursorPosition(0);
    Edit1->setFocus();
}

DivFields TFormDIV::fields() const {
    DivFields f;
    f.typ = Typ;
    f.cls = Edit1->text();
    f.id = Edit2->text();
    f.style = Edit3->text();
    f.align = ComboBox1->currentText();
    return f;
}

// With InfoOnly set, OK closes the dialog without building markup. Otherwise the tags must be
// built before accept(), whose hide event clears the fields they are made from.
void TFormDIV::BitBtn1Click() {
    if (!InfoOnly) {
        const DivMarkup m = BuildDivTag(fields());
        Edit1->setText(m.cls);
        Edit2->setText(m.id);
        HTMClose = m.close;
        HtmlCode = m.htmlCode;
    }
    accept();
}

void TFormDIV::Button1Click() {
    // The builder becomes a child of this dialog, which deletes it in the end, and is reused on
    // later clicks.
    if (!FormCss) FormCss = new TFormCss(this);
    FormCss->Sprache = Sprache;
    FormCss->OneLine = true;
    prompts().execDialog(*FormCss);
    // Whatever MyStyle holds when the builder closes replaces the whole style text; it is not
    // appended.
    Edit3->setText(FormCss->MyStyle);
    Edit3->setCursorPosition(0);
}

void TFormDIV::SpeedButton1Click() {
    lookUp(Edit2->text(), true);
}

void TFormDIV::SpeedButton2Click() {
    lookUp(Edit1->text(), false);
}

// Searches the document for the rule of a class or, with isId, of an id. A found rule goes to the
// clipboard before the text window opens; with no Document or no match the user gets the message
// prepared by FormShow.
void TFormDIV::lookUp(const QString& name, bool isId) {
    QClipboard* clip = QGuiApplication::clipboard();
    // Cleared before the search, so after a failed lookup the clipboard holds nothing that could
    // pass for the rule. Its earlier content is lost either way.
    clip->clear();
    const QString rule = Document ? LookUpStyleRule(Document->text(), name, isId) : QString();
    if (rule.isEmpty()) {
        prompts().message(MsgKind::Information, windowTitle(), m_notFound, MsgButtons::Ok);
        return;
    }
    clip->setText(rule);
    if (!FormText) FormText = new TFormText(this);
    FormText->Language = Sprache;
    prompts().execDialog(*FormText);
}
