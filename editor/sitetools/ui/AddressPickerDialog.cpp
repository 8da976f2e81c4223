/*
 * Lets the user take one line out of a file of addresses. Each show reads the file afresh, refills
 * the list and forgets the previous choice, so path and language are set before showing and the
 * choice is read after the dialog has closed. Ok, a double click and Return in the list end in the
 * same accepting method; Cancel clears the choice and rejects.
 */
#include "sitetools/ui/AddressPickerDialog.h"

#include "shell/core/FileAccess.h"
#include "shell/core/TextCodec.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

AddressPickerDialog::AddressPickerDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AddressPickerDialog"));
    m_addressList = new QListWidget(this);
    m_addressList->setObjectName(QStringLiteral("addressList"));
    m_addressList->installEventFilter(this);
    auto* buttons = new QDialogButtonBox(this);
    m_okButton = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    m_cancelButton = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &AddressPickerDialog::takeSelectedAddress);
    connect(m_cancelButton, &QPushButton::clicked, this, &AddressPickerDialog::cancel);
    connect(m_addressList, &QListWidget::itemDoubleClicked, this, &AddressPickerDialog::takeSelectedAddress);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_addressList, 1);
    lay->addWidget(buttons);
    resize(380, 300);
}

void AddressPickerDialog::takeSelectedAddress() {
    QListWidgetItem* item = m_addressList->currentItem();
    // Without a selected row nothing happens and the dialog stays open, so Ok on an empty list
    // does not accept an empty address.
    if (!item || !item->isSelected()) return;
    m_chosenAddress = item->text().trimmed();
    accept();
}

void AddressPickerDialog::cancel() {
    m_chosenAddress.clear();
    reject();
}

void AddressPickerDialog::showEvent(QShowEvent* event) {
    loadAddresses();
    QDialog::showEvent(event);
}

bool AddressPickerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_addressList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            takeSelectedAddress();
            // Swallowed here, so that the dialog does not also press its default button for the
            // same key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AddressPickerDialog::loadAddresses() {
    m_chosenAddress.clear();
    setWindowTitle(tx("Select"));
    m_cancelButton->setText(tx("Cancel"));
    m_addressList->clear();
    // Regular files only: a FIFO in the list's place would hold the dialog up.
    const FileRead list =
        addressListPath.isEmpty() ? FileRead{} : readRegularFile(addressListPath, LargeFileLimit);
    if (list.result == FileRead::Ok) {
        QString text = decodeDocument(list.bytes).text;
        // One final line end is cut so that the split gives no empty last row: "a", CR LF, "b", CR
        // LF becomes two rows, not three.
        if (text.endsWith(QLatin1String("\r\n"))) text.chop(2);
        if (!text.isEmpty()) m_addressList->addItems(text.split(QStringLiteral("\r\n")));
    }
    // The first row is selected at once, so that Return works without touching the list.
    if (m_addressList->count() > 0) {
        m_addressList->setCurrentRow(0);
        m_addressList->item(0)->setSelected(true);
    }
    m_addressList->setFocus();
}
