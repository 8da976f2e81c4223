/*
 * Asks for the name, size and source of an inline frame and turns them into markup. Showing the
 * dialog empties iFrameSource and applies the language in Sprache, while the typed values stay
 * from the last time. OK reads the widgets through fields(), stores the result of
 * inlineFrameMarkup in iFrameSource and then closes; Cancel closes without building anything.
 */
#include "dialogs/ui/TFormIFrame.h"

#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
constexpr int HelpTopic = 210;
}

TFormIFrame::TFormIFrame(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormIFrame"));
    setWindowTitle(QStringLiteral("iFrame"));
    Sprache = uiLanguage();

    // Creates an edit and makes it the label's buddy, so that the label's Alt shortcut moves the
    // focus into it.
    auto field = [this](QLabel* label) {
        auto* e = new QLineEdit(this);
        label->setBuddy(e);
        return e;
    };
    m_nameLabel = new QLabel(QStringLiteral("&Name"), this);
    m_nameEdit = field(m_nameLabel);
    m_widthLabel = new QLabel(QStringLiteral("&Width"), this);
    m_widthEdit = field(m_widthLabel);
    m_heightLabel = new QLabel(QStringLiteral("&Height"), this);
    m_heightEdit = field(m_heightLabel);
    // Left without text here, as are the Cancel button and the tooltips; ApplyLanguage fills them
    // in before the dialog is seen.
    m_sourceLabel = new QLabel(this);
    m_sourceEdit = field(m_sourceLabel);
    m_browseButton = new QPushButton(QStringLiteral("..."), this);
    m_browseButton->setAutoDefault(false);
    // The width is measured from the text plus some padding, so it follows the font in use.
    m_browseButton->setFixedWidth(m_browseButton->fontMetrics().horizontalAdvance(QStringLiteral("...")) +
                                  24);
    for (QLineEdit* e : {m_widthEdit, m_heightEdit})
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    m_sourceEdit->setMinimumWidth(m_sourceEdit->fontMetrics().horizontalAdvance(QString(36, u'x')));

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(m_nameLabel, 0, 0);
    // Spans two columns, so the name field reaches as far as the browse button beside the source
    // field.
    grid->addWidget(m_nameEdit, 0, 1, 1, 2);
    grid->addWidget(m_widthLabel, 1, 0);
    grid->addWidget(m_widthEdit, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_heightLabel, 2, 0);
    grid->addWidget(m_heightEdit, 2, 1, Qt::AlignLeft);
    grid->addWidget(m_sourceLabel, 3, 0);
    grid->addWidget(m_sourceEdit, 3, 1);
    grid->addWidget(m_browseButton, 3, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addSpacing(10);
    main->addStretch();
    main->addLayout(buttons);

    // Each call links one pair, and together they form a chain in reading order. A new field has
    // to be linked in between its neighbours.
    setTabOrder(m_nameEdit, m_widthEdit);
    setTabOrder(m_widthEdit, m_heightEdit);
    setTabOrder(m_heightEdit, m_sourceEdit);
    setTabOrder(m_sourceEdit, m_browseButton);
    setTabOrder(m_browseButton, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);

    // Fills the edits from a default-constructed IFrameFields, so the starting values are defined
    // with that type. The four edits must exist by now.
    setFields(IFrameFields{});

    connect(m_browseButton, &QPushButton::clicked, this, &TFormIFrame::chooseSourceFile);
    connect(m_okButton, &QPushButton::clicked, this, &TFormIFrame::acceptFields);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormIFrame::showEvent(QShowEvent* event) {
    // Skips shows caused by the window system, such as restoring a minimised window, so the focus
    // and selection are not reset in the middle of typing.
    if (!event->spontaneous()) prepareForShow();
    QDialog::showEvent(event);
}

void TFormIFrame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HelpTopic);
        // Marks the key as handled, so it does not travel on to a parent widget.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Clearing the result here is what leaves it empty after Cancel. The name is selected so that
// typing replaces it.
void TFormIFrame::prepareForShow() {
    iFrameSource.clear();
    ApplyLanguage();
    m_nameEdit->setFocus();
    m_nameEdit->selectAll();
}

// Runs at each show, so a change to Sprache takes effect the next time the dialog opens. 0 is
// German and anything else English.
void TFormIFrame::ApplyLanguage() {
    const bool de = Sprache == 0;
    auto t = [de](const char* german, const char* english) {
        return de ? QString::fromUtf8(german) : QString::fromUtf8(english);
    };
    m_nameEdit->setToolTip(t("Name des iFrames", "Name of the iframe"));
    m_widthEdit->setToolTip(t("Breite angeben", "Width"));
    m_heightEdit->setToolTip(t("Höhe angeben", "Height"));
    m_sourceLabel->setText(t("&Quelle/URL", "&Resource/Url"));
    const QString sourceHint = t("Datei/Url angeben, die im iFrame angezeigt werden soll", "Resource/Url");
    m_sourceEdit->setToolTip(sourceHint);
    m_browseButton->setToolTip(sourceHint);
    m_cancelButton->setText(t("Abbrechen", "Cancel"));
    // The shortcut letter moves with the word: the width field answers to Alt+B in German and
    // Alt+W in English.
    m_widthLabel->setText(t("&Breite", "&Width"));
    m_heightLabel->setText(t("&Höhe", "&Height"));
}

// Takes the texts unchanged; width and height are strings, so no number is required or checked
// here.
IFrameFields TFormIFrame::fields() const {
    IFrameFields f;
    f.name = m_nameEdit->text();
    f.width = m_widthEdit->text();
    f.height = m_heightEdit->text();
    f.source = m_sourceEdit->text();
    return f;
}

// The counterpart of fields(): a member added to one must be added to the other, or it is lost on
// the way through the dialog.
void TFormIFrame::setFields(const IFrameFields& f) {
    m_nameEdit->setText(f.name);
    m_widthEdit->setText(f.width);
    m_heightEdit->setText(f.height);
    m_sourceEdit->setText(f.source);
}

void TFormIFrame::chooseSourceFile() {
    FileRequest r;
    r.caption = Sprache == 0 ? QStringLiteral("Datei öffnen") : QStringLiteral("Open file");
    r.filter = QStringLiteral("HTML (*.htm *.html *.shtml *.php);;") + allFilesFilter(Sprache);
    QString path;
    // Without a chosen file the source keeps what it had, which may be a typed URL.
    if (!prompts().openFileName(r, path) || path.isEmpty()) return;
    // The page is looked for beside the document, so only the name goes in.
    m_sourceEdit->setText(QFileInfo(path).fileName());
}

// Can be called on its own, since it only refreshes iFrameSource from the current fields and
// leaves the dialog open.
void TFormIFrame::MakeFrame() {
    iFrameSource = inlineFrameMarkup(fields());
}

// Building comes before accept(), so the markup is in place when the dialog reports success.
void TFormIFrame::acceptFields() {
    MakeFrame();
    accept();
}
