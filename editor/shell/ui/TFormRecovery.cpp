/*
 * Lists the copies in Copies and lets the user restore, compare or discard them one at a time; a
 * second, read-only window displays the text of a comparison. Copies, Language and the two
 * callbacks have to be set before the dialog is shown, since showEvent builds the captions and
 * rows from them. Row n of the list stands for entry n of Copies, and the buttons rely on that to
 * find their copy. The dialog restores nothing itself: it leaves the chosen index in Restore and
 * closes with accept().
 */
#include "shell/ui/TFormRecovery.h"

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

TFormRecovery::TFormRecovery(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormRecovery"));
    setModal(true);
    LabelIntro = new QLabel(this);
    LabelIntro->setWordWrap(true);
    ListCopies = new QTreeWidget(this);
    ListCopies->setColumnCount(3);
    ListCopies->setRootIsDecorated(false);
    ListCopies->setSelectionMode(QAbstractItemView::SingleSelection);
    ListCopies->header()->setStretchLastSection(false);
    ListCopies->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ListCopies->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ListCopies->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    ButtonRestore = new QPushButton(this);
    ButtonRestore->setDefault(true);
    ButtonDiscard = new QPushButton(this);
    ButtonDifference = new QPushButton(this);
    ButtonLater = new QPushButton(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonRestore);
    buttons->addWidget(ButtonDifference);
    buttons->addWidget(ButtonDiscard);
    buttons->addStretch();
    buttons->addWidget(ButtonLater);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelIntro);
    layout->addWidget(ListCopies, 1);
    layout->addLayout(buttons);
    resize(680, 300);

    // Keeps the buttons in step with the selection, whether it moves by mouse, by keyboard or
    // through setCurrentItem in fillList.
    connect(ListCopies, &QTreeWidget::currentItemChanged, this, [this] { updateButtons(); });
    // Goes through the button so that a double click takes the same path as Restore; click() does
    // nothing while the button is disabled.
    connect(ListCopies, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonRestore->click(); });
    connect(ButtonRestore, &QPushButton::clicked, this, [this] {
        // Set before accept(), so that the index is in place when the dialog closes. Without a
        // current row it is -1 and the dialog stays open.
        Restore = currentCopy();
        if (Restore >= 0) accept();
    });
    connect(ButtonDiscard, &QPushButton::clicked, this, [this] {
        const int i = currentCopy();
        // A copy leaves the list only when discardCopy returns true. With no row, no callback or a
        // false answer, Copies and the list stay as they are.
        if (i < 0 || !discardCopy || !discardCopy(Copies.at(i))) return;
        // The list has to be rebuilt straight after this: with three copies, removing index 1
        // moves the third one to index 1, and its row must follow.
        Copies.removeAt(i);
        fillList();
        // Nothing is left to decide after the last copy. Restore is still -1 from showEvent, so
        // this counts as no choice.
        if (Copies.isEmpty()) reject();
    });
    connect(ButtonDifference, &QPushButton::clicked, this, [this] {
        const int i = currentCopy();
        if (i >= 0 && showDifference) showDifference(Copies.at(i));
    });
    connect(ButtonLater, &QPushButton::clicked, this, &QDialog::reject);
}

int TFormRecovery::currentCopy() const {
    const QTreeWidgetItem* item = ListCopies->currentItem();
    // The row number doubles as the index in Copies because fillList adds one top-level item per
    // copy, in order. The cast only satisfies indexOfTopLevelItem, which takes a non-const
    // pointer.
    return item ? ListCopies->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
}

void TFormRecovery::showEvent(QShowEvent* event) {
    // Drops the answer of an earlier showing; otherwise a dialog used twice and then dismissed
    // would still report the old index.
    Restore = -1;
    const bool de = Language == 0;
    setWindowTitle(de ? QStringLiteral("Ungesicherte Dokumente") : QStringLiteral("Unsaved documents"));
    LabelIntro->setText(de ? QStringLiteral("Tagwright wurde nicht normal beendet. Von diesen Dokumenten "
                                            "gibt es ungesicherte Änderungen:")
                           : QStringLiteral("Tagwright did not end normally. These documents have unsaved "
                                            "changes:"));
    ListCopies->setHeaderLabels(
        de ? QStringList{QStringLiteral("Datei"), QStringLiteral("Zeit"), QStringLiteral("Größe")}
           : QStringList{QStringLiteral("File"), QStringLiteral("Time"), QStringLiteral("Size")});
    ButtonRestore->setText(de ? QStringLiteral("&Wiederherstellen") : QStringLiteral("&Restore"));
    ButtonDifference->setText(de ? QStringLiteral("&Unterschied zeigen")
                                 : QStringLiteral("Show &difference"));
    ButtonDiscard->setText(de ? QStringLiteral("&Verwerfen") : QStringLiteral("D&iscard"));
    ButtonLater->setText(de ? QStringLiteral("&Später") : QStringLiteral("&Later"));
    ButtonLater->setToolTip(de ? QStringLiteral("Beim nächsten Start wieder fragen")
                               : QStringLiteral("Ask again at the next start"));
    fillList();
    QDialog::showEvent(event);
}

// Rebuilds every row from Copies and selects the first, so after a discard the selection returns
// to the top.
void TFormRecovery::fillList() {
    const bool de = Language == 0;
    const QLocale locale(de ? QLocale::German : QLocale::English);
    ListCopies->clear();
    for (const RecoveryCopy& c : Copies) {
        const QString name = c.fileName.isEmpty() ? uiMessage(0) : c.fileName;
        auto* item = new QTreeWidgetItem(
            ListCopies,
            {name, locale.toString(c.savedAt.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             (de ? QStringLiteral("%1 Bytes") : QStringLiteral("%1 bytes")).arg(locale.toString(c.size))});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(0, name);
    }
    if (!Copies.isEmpty()) ListCopies->setCurrentItem(ListCopies->topLevelItem(0));
    // Needed for the empty list too: no row becomes current there, and the buttons must be
    // disabled.
    updateButtons();
}

void TFormRecovery::updateButtons() {
    const bool any = currentCopy() >= 0;
    ButtonRestore->setEnabled(any);
    ButtonDiscard->setEnabled(any);
    ButtonDifference->setEnabled(any);
}

TFormRecoveryDifference::TFormRecoveryDifference(int language, const QString& title,
                                                 const QString& difference, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormRecoveryDifference"));
    const bool de = language == 0;
    setWindowTitle((de ? QStringLiteral("Unterschied: ") : QStringLiteral("Difference: ")) + title);
    TextDifference = new QPlainTextEdit(this);
    TextDifference->setReadOnly(true);
    // Without wrapping, one line of the difference stays one line on screen, and the fixed-width
    // font keeps its columns aligned.
    TextDifference->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextDifference->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // An empty difference gets a sentence of its own, so that the window does not look as if
    // loading had failed.
    TextDifference->setPlainText(difference.isEmpty()
                                     ? (de ? QStringLiteral("Die Kopie gleicht der Datei.")
                                           : QStringLiteral("The copy is the same as the file."))
                                     : difference);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    box->button(QDialogButtonBox::Close)->setText(de ? QStringLiteral("Schließen") : QStringLiteral("Close"));
    // The standard Close button has the reject role, so the box reports it as rejected().
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TextDifference, 1);
    layout->addWidget(box);
    resize(720, 480);
}
