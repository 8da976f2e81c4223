/*
 * Builds the form for one iframe and turns its four text fields into markup. Field contents travel
 * as one IFrameFields value: setFields fills the form, fields() reads it back, and composeMarkup
 * passes that to inlineFrameMarkup. Texts that depend on the language are set in prepareForShow,
 * not in the constructor, so the labels made empty here have no caption until it has run.
 */
#include "dialogs/ui/InlineFrameDialog.h"

#include "shell/core/Prompts.h"
#include "shell/core/UiMessages.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int HelpTopic = 210;
}

InlineFrameDialog::InlineFrameDialog(QWidget* parent) : ElementDialog(HelpTopic, parent) {
    setObjectName(QStringLiteral("InlineFrameDialog"));
    setWindowTitle(QStringLiteral("iFrame"));

    m_nameLabel = new QLabel(QStringLiteral("&Name"), this);
    m_nameEdit = lineEditFor(m_nameLabel);
    m_widthLabel = new QLabel(this);
    m_widthEdit = lineEditFor(m_widthLabel);
    m_heightLabel = new QLabel(this);
    m_heightEdit = lineEditFor(m_heightLabel);
    m_sourceLabel = new QLabel(this);
    m_sourceEdit = lineEditFor(m_sourceLabel);
    m_browseButton = new QPushButton(QStringLiteral("..."), this);
    // Push buttons in a QDialog are auto-default, so without this Enter could open the file dialog
    // instead of confirming.
    m_browseButton->setAutoDefault(false);
    m_browseButton->setFixedWidth(m_browseButton->fontMetrics().horizontalAdvance(QStringLiteral("...")) +
                                  24);
    for (QLineEdit* e : {m_widthEdit, m_heightEdit})
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    m_sourceEdit->setMinimumWidth(m_sourceEdit->fontMetrics().horizontalAdvance(QString(36, u'x')));

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(m_nameLabel, 0, 0);
    // The name field spans columns 1 and 2; the source field stays in column 1 to leave column 2
    // for the browse button.
    grid->addWidget(m_nameEdit, 0, 1, 1, 2);
    grid->addWidget(m_widthLabel, 1, 0);
    grid->addWidget(m_widthEdit, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_heightLabel, 2, 0);
    grid->addWidget(m_heightEdit, 2, 1, Qt::AlignLeft);
    grid->addWidget(m_sourceLabel, 3, 0);
    grid->addWidget(m_sourceEdit, 3, 1);
    grid->addWidget(m_browseButton, 3, 2);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addSpacing(10);
    main->addStretch();
    main->addLayout(buttonRow());

    // Each pair starts with the widget the pair before ended with. A new field has to be linked on
    // both sides to keep the chain whole.
    setTabOrder(m_nameEdit, m_widthEdit);
    setTabOrder(m_widthEdit, m_heightEdit);
    setTabOrder(m_heightEdit, m_sourceEdit);
    setTabOrder(m_sourceEdit, m_browseButton);
    setTabOrder(m_browseButton, okButton());
    setTabOrder(okButton(), cancelButton());

    setFields(IFrameFields{});

    connect(m_browseButton, &QPushButton::clicked, this, &InlineFrameDialog::chooseSourceFile);
}

// Refreshes the translated texts but leaves the field contents as they are. Selecting the name
// lets typing replace what is left in it.
void InlineFrameDialog::prepareForShow() {
    m_nameEdit->setToolTip(tx("Name of the iframe"));
    m_widthEdit->setToolTip(tx("Width"));
    m_heightEdit->setToolTip(tx("Height"));
    m_sourceLabel->setText(tx("&Resource/Url"));
    const QString sourceHint = tx("Resource/Url");
    m_sourceEdit->setToolTip(sourceHint);
    m_browseButton->setToolTip(sourceHint);
    m_widthLabel->setText(tx("&Width"));
    m_heightLabel->setText(tx("&Height"));
    m_nameEdit->setFocus();
    m_nameEdit->selectAll();
}

// The texts are copied as typed, without trimming or number checks, so width and height may hold
// anything, even nothing.
IFrameFields InlineFrameDialog::fields() const {
    IFrameFields f;
    f.name = m_nameEdit->text();
    f.width = m_widthEdit->text();
    f.height = m_heightEdit->text();
    f.source = m_sourceEdit->text();
    return f;
}

void InlineFrameDialog::setFields(const IFrameFields& f) {
    m_nameEdit->setText(f.name);
    m_widthEdit->setText(f.width);
    m_heightEdit->setText(f.height);
    m_sourceEdit->setText(f.source);
}

void InlineFrameDialog::chooseSourceFile() {
    FileRequest r;
    r.caption = tx("Open file");
    // Two semicolons separate the filters in Qt's syntax, so the part ending here must keep them
    // before the all-files filter.
    r.filter = QStringLiteral("HTML (*.htm *.html *.shtml *.php);;") + allFilesFilter(language());
    QString path;
    // A cancelled dialog or an empty path leaves the source field untouched.
    if (!prompts().openFileName(r, path) || path.isEmpty()) return;
    // The page is looked for beside the document, so only the name goes in.
    m_sourceEdit->setText(QFileInfo(path).fileName());
}

QString InlineFrameDialog::composeMarkup() const {
    return inlineFrameMarkup(fields());
}
