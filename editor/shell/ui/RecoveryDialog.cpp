/*
 * Lists the recovery copies and lets the user restore, discard or compare the selected one. The
 * caller sets the language, the copies and both callbacks before the dialog is shown; showEvent()
 * then resets the result and fills in texts and rows. Row i stands for entry i of m_copies, which
 * is how the buttons find their copy. Restore only records the index and closes the dialog,
 * leaving the work to the caller, while discarding and comparing run through the callbacks with
 * the dialog still open.
 */
#include "shell/ui/RecoveryDialog.h"

#include "shell/core/UiMessages.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

RecoveryDialog::RecoveryDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RecoveryDialog"));
    setModal(true);
    m_introLabel = new QLabel(this);
    m_introLabel->setWordWrap(true);
    m_copyList = new QTreeWidget(this);
    m_copyList->setColumnCount(3);
    m_copyList->setRootIsDecorated(false);
    m_copyList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Otherwise the size column would take the spare width that is meant for the file name.
    m_copyList->header()->setStretchLastSection(false);
    m_copyList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_copyList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_copyList->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_restoreButton = new QPushButton(this);
    m_restoreButton->setDefault(true);
    m_discardButton = new QPushButton(this);
    m_differenceButton = new QPushButton(this);
    m_laterButton = new QPushButton(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_restoreButton);
    buttons->addWidget(m_differenceButton);
    buttons->addWidget(m_discardButton);
    buttons->addStretch();
    buttons->addWidget(m_laterButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_introLabel);
    layout->addWidget(m_copyList, 1);
    layout->addLayout(buttons);
    resize(680, 300);

    connect(m_copyList, &QTreeWidget::currentItemChanged, this, [this] { updateButtons(); });
    // Goes through the button, so a double click follows the same path, and does nothing while the
    // button is disabled.
    connect(m_copyList, &QTreeWidget::itemDoubleClicked, this, [this] { m_restoreButton->click(); });
    connect(m_restoreButton, &QPushButton::clicked, this, [this] {
        m_copyToRestore = currentCopy();
        if (m_copyToRestore >= 0) accept();
    });
    connect(m_discardButton, &QPushButton::clicked, this, [this] {
        const int i = currentCopy();
        // The row is removed only if the callback reports success; a callback that was not set
        // leaves it in place.
        if (i < 0 || !discardCopy || !discardCopy(m_copies.at(i))) return;
        // Later entries move up, so copyToRestore() refers to copies() of this dialog and not to
        // the list the caller passed in. After entry 0 of three is discarded, index 0 means the
        // former entry 1.
        m_copies.removeAt(i);
        fillList();
        // With nothing left to decide the dialog closes as rejected, and the result is still -1.
        if (m_copies.isEmpty()) reject();
    });
    connect(m_differenceButton, &QPushButton::clicked, this, [this] {
        const int i = currentCopy();
        if (i >= 0 && showDifference) showDifference(m_copies.at(i));
    });
    connect(m_laterButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives -1 when no row is current. The cast is needed because indexOfTopLevelItem() takes a
// non-const pointer, though it changes nothing.
int RecoveryDialog::currentCopy() const {
    const QTreeWidgetItem* item = m_copyList->currentItem();
    return item ? m_copyList->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
}

void RecoveryDialog::showEvent(QShowEvent* event) {
    // Cleared first, so that closing a dialog shown again does not return the choice of an earlier
    // run.
    m_copyToRestore = -1;
    // Texts are set here and not in the constructor, because setLanguage() is called after
    // construction.
    setWindowTitle(tx("Unsaved documents"));
    m_introLabel->setText(tx("Tagwright did not end normally. These documents have unsaved changes:"));
    m_copyList->setHeaderLabels({tx("File"), tx("Time"), tx("Size")});
    m_restoreButton->setText(tx("&Restore"));
    m_differenceButton->setText(tx("Show &difference"));
    m_discardButton->setText(tx("D&iscard"));
    m_laterButton->setText(tx("&Later"));
    m_laterButton->setToolTip(tx("Ask again at the next start"));
    fillList();
    QDialog::showEvent(event);
}

void RecoveryDialog::fillList() {
    const QLocale locale(languageCode(m_language));
    m_copyList->clear();
    for (const RecoveryCopy& c : m_copies) {
        // A document that never had a file gets the program's message 0 as its name.
        const QString name = c.fileName.isEmpty() ? uiMessage(0) : c.fileName;
        auto* item = new QTreeWidgetItem(
            m_copyList,
            {name, locale.toString(c.savedAt.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             tx("%1 bytes").arg(locale.toString(c.size))});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(0, name);
    }
    // Selecting the first row lets Enter restore it at once, Restore being the default button.
    if (!m_copies.isEmpty()) m_copyList->setCurrentItem(m_copyList->topLevelItem(0));
    // Also needed for an empty list, where no row becomes current and the buttons have to be
    // disabled.
    updateButtons();
}

void RecoveryDialog::updateButtons() {
    const bool any = currentCopy() >= 0;
    m_restoreButton->setEnabled(any);
    m_discardButton->setEnabled(any);
    m_differenceButton->setEnabled(any);
}

// Shows the difference read-only, in a fixed-width font and without wrapping, so that columns line
// up. The language is set in the initialiser list because tx() is already used in the body.
RecoveryDifferenceDialog::RecoveryDifferenceDialog(int language, const QString& title,
                                                 const QString& difference, QWidget* parent)
    : QDialog(parent), m_language(language) {
    setObjectName(QStringLiteral("RecoveryDifferenceDialog"));
    setWindowTitle(tx("Difference: %1").arg(title));
    m_differenceText = new QPlainTextEdit(this);
    m_differenceText->setReadOnly(true);
    m_differenceText->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_differenceText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Set as plain text, so markup in the documents is shown literally. An empty difference gets a
    // sentence instead of a blank window.
    m_differenceText->setPlainText(difference.isEmpty()
                                     ? tx("The copy is the same as the file.")
                                     : difference);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    box->button(QDialogButtonBox::Close)->setText(tx("Close"));
    // Close has the reject role in a button box, so its click arrives as rejected().
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_differenceText, 1);
    layout->addWidget(box);
    resize(720, 480);
}
