/*
 * Asks for the class, id, alignment and inline style of a div or span and turns them into an
 * opening and a closing tag. The caller sets kind and language before showing, since the show
 * fills texts and fields from them. OK hands the fields to buildDivTag and keeps both tags in
 * members, which outlast the emptying of the fields on hide. The opening tag is emptied on show,
 * so a non-empty one afterwards comes from that show's OK. Both lookup buttons share one rule
 * search, which leaves its find on the clipboard.
 */
#include "tables/ui/DivisionDialog.h"

#include "dialogs/ui/StyleBuilderDialog.h"
#include "shell/core/EditorBuffer.h"
#include "shell/ui/WindowPrompts.h"
#include "sitetools/ui/TextWindow.h"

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

// The parent owns the button. A tool button shows its icon alone by default, so the question mark
// is only the fallback for an icon that is not there.
QToolButton* lookupButton(QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setIcon(QIcon(QStringLiteral(":/icons/find.svg")));
    b->setText(QStringLiteral("?"));
    return b;
}

} // namespace

DivisionDialog::DivisionDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DivisionDialog"));
    setWindowTitle(QStringLiteral("Property"));

    m_tagName = new QLabel(QStringLiteral("<DIV>"), this);
    // With automatic format detection the label would take the caption for an HTML tag and show
    // nothing.
    m_tagName->setTextFormat(Qt::PlainText);
    QFont f = m_tagName->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    m_tagName->setFont(f);

    m_classEdit = new QLineEdit(this);
    m_findClassButton = lookupButton(this);
    m_idEdit = new QLineEdit(this);
    m_findIdButton = lookupButton(this);
    m_alignBox = new QComboBox(this);
    m_alignBox->setEditable(true);
    // A typed alignment is used as it stands but does not join the list when Enter is pressed.
    m_alignBox->setInsertPolicy(QComboBox::NoInsert);
    m_alignBox->addItems({QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("center"),
                          QStringLiteral("justify")});
    m_styleEdit = new QLineEdit(this);
    m_styleEdit->setMinimumWidth(470);
    m_styleBuilderButton = new QPushButton(QStringLiteral("Style="), this);
    // Push buttons in a dialog are auto-default; switching that off keeps the default role with OK
    // when the focus lands here.
    m_styleBuilderButton->setAutoDefault(false);
    m_clearStyleButton = new QToolButton(this);
    m_clearStyleButton->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    m_clearStyleButton->setText(QStringLiteral("X"));
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    // Has no caption yet: showTexts() supplies it in the current language on show.
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setAutoDefault(false);
    m_helpButton = new QToolButton(this);
    m_helpButton->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    m_helpButton->setText(QStringLiteral("?"));

    auto* g = new QGridLayout;
    g->setColumnStretch(1, 1);
    // Fills columns 0 and 1 of a row and leaves column 2 to the caller for a tool button. The
    // style row does without it, because there the builder button stands in the caption's place.
    auto labelled = [this, g](int r, const char* caption, QWidget* field) {
        auto* l = new QLabel(QString::fromLatin1(caption), this);
        l->setBuddy(field);
        g->addWidget(l, r, 0);
        g->addWidget(field, r, 1);
    };
    labelled(0, "Class=", m_classEdit);
    g->addWidget(m_findClassButton, 0, 2);
    labelled(1, "ID=", m_idEdit);
    g->addWidget(m_findIdButton, 1, 2);
    labelled(2, "text-align:", m_alignBox);
    g->addWidget(m_styleBuilderButton, 3, 0);
    g->addWidget(m_styleEdit, 3, 1);
    g->addWidget(m_clearStyleButton, 3, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_helpButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* main = new QVBoxLayout(this);
    main->addWidget(m_tagName);
    main->addSpacing(4);
    main->addLayout(g);
    main->addSpacing(8);
    main->addLayout(buttons);

    QWidget* order[] = {m_classEdit, m_findClassButton,    m_idEdit,    m_findIdButton,
                        m_alignBox,  m_styleBuilderButton, m_styleEdit, m_clearStyleButton,
                        m_okButton,  m_cancelButton,       m_helpButton};
    // setTabOrder() links just two widgets, so the chain is built from neighbouring pairs: 11
    // widgets give 10 links. Help comes last although it is the leftmost button of its row.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_okButton, &QPushButton::clicked, this, &DivisionDialog::acceptFields);
    connect(m_cancelButton, &QPushButton::clicked, this, &DivisionDialog::reject);
    connect(m_clearStyleButton, &QToolButton::clicked, m_styleEdit, &QLineEdit::clear);
    connect(m_styleBuilderButton, &QPushButton::clicked, this, &DivisionDialog::editStyle);
    connect(m_findIdButton, &QToolButton::clicked, this, &DivisionDialog::lookUpIdRule);
    connect(m_findClassButton, &QToolButton::clicked, this, &DivisionDialog::lookUpClassRule);
    connect(m_helpButton, &QToolButton::clicked, this, [this] { emit helpRequested(140); });
    // The shortcut belongs to the whole window, so F1 works whichever field has the focus, and it
    // reports the same topic as the help button.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { emit helpRequested(140); });
}

void DivisionDialog::showEvent(QShowEvent* event) {
    prepareForShow();
    QDialog::showEvent(event);
}

// Empties the widgets only; openingTag() and closingTag() can still be read after the modal call
// has returned, while fields() then yields empty texts.
void DivisionDialog::hideEvent(QHideEvent* event) {
    // However the dialog closes, it opens empty next time (a minimised window is not closed).
    if (!event->spontaneous()) clearFields();
    QDialog::hideEvent(event);
}

void DivisionDialog::clearFields() {
    m_classEdit->clear();
    m_idEdit->clear();
    m_styleEdit->clear();
    m_alignBox->setCurrentIndex(-1);
    // The text is emptied separately because the user may have typed a value that matches no list
    // entry.
    m_alignBox->setEditText(QString());
}

// Runs on each show rather than in the constructor, so a language set between two shows takes
// effect.
void DivisionDialog::showTexts() {
    m_cancelButton->setText(tx("Cancel"));
    setWindowTitle(tx("Property"));
    const QString lookupHint = tx("Look up the rule in the document");
    m_findIdButton->setToolTip(lookupHint);
    m_findClassButton->setToolTip(lookupHint);
    m_clearStyleButton->setToolTip(tx("Clear style"));
    m_styleBuilderButton->setToolTip(tx("Build CSS style"));
    m_helpButton->setToolTip(tx("Help (F1)"));
}

// clearFields() has to come before the default style is set, or it would wipe that style again.
// Kind 0 shows the div caption, any other value the span caption.
void DivisionDialog::prepareForShow() {
    m_openingTag.clear();
    m_alignBox->setEnabled(true);
    showTexts();
    clearFields();
    m_tagName->setText(m_kind == 0 ? QStringLiteral("<DIV>") : QStringLiteral("<SPAN>"));
    m_styleEdit->setText(defaultDivStyle(m_kind));
    // setText() leaves the cursor at the end, which would scroll a long style out of view;
    // position 0 shows its beginning.
    m_styleEdit->setCursorPosition(0);
    m_classEdit->setFocus();
}

DivFields DivisionDialog::fields() const {
    DivFields f;
    f.kind = m_kind;
    f.cls = m_classEdit->text();
    f.id = m_idEdit->text();
    f.style = m_styleEdit->text();
    // For an editable box this is the text in the edit line, so typed values count as well as
    // chosen ones.
    f.align = m_alignBox->currentText();
    return f;
}

// The tags must be stored before accept(): it hides the dialog, and hideEvent() then empties the
// fields they are built from.
void DivisionDialog::acceptFields() {
    const DivMarkup m = buildDivTag(fields());
    m_classEdit->setText(m.cls);
    m_idEdit->setText(m.id);
    m_closingTag = m.close;
    m_openingTag = m.htmlCode;
    accept();
}

void DivisionDialog::editStyle() {
    // A builder set by the caller is used as it is; otherwise one is made here, owned by this
    // dialog and kept for later calls.
    if (!m_styleBuilder) m_styleBuilder = new StyleBuilderDialog(this);
    m_styleBuilder->setLanguage(m_language);
    m_styleBuilder->setOneLine(true);
    windowPrompts().execDialog(*m_styleBuilder);
    m_styleEdit->setText(m_styleBuilder->style());
    m_styleEdit->setCursorPosition(0);
}

void DivisionDialog::lookUpIdRule() {
    lookUp(m_idEdit->text(), true);
}

void DivisionDialog::lookUpClassRule() {
    lookUp(m_classEdit->text(), false);
}

// Searches the document for the rule of an id or a class. The clipboard is cleared first, so after
// a failed search it holds nothing rather than an older text. Having no document counts as not
// found and gives the same message.
void DivisionDialog::lookUp(const QString& name, bool isId) {
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    const QString rule = m_document ? lookUpStyleRule(m_document->text(), name, isId) : QString();
    if (rule.isEmpty()) {
        prompts().message(MsgKind::Information, windowTitle(),
                          tx("Style not found in document. Check external CSS file(s)."), MsgButtons::Ok);
        return;
    }
    // The window is handed no text here; the rule is put on the clipboard before the modal call,
    // so it is already there while the window is open.
    clip->setText(rule);
    if (!m_textWindow) m_textWindow = new TextWindow(this);
    m_textWindow->setLanguage(m_language);
    windowPrompts().execDialog(*m_textWindow);
}
