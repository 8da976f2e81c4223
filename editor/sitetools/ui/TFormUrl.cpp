/*
 * Fills a list with the lines of a text file whenever the dialog is shown and hands the chosen
 * line back in SelPage. PLanguage and UrlDatei have to be set before the dialog is shown, because
 * showEvent runs FormShow, which reads both. Ok, a double click and Return in the list all end in
 * Button1Click; Cancel ends in Button2Click.
 */
#include "sitetools/ui/TFormUrl.h"

#include "shell/core/FileAccess.h"
#include "shell/core/TextCodec.h"
#include "shell/core/UiMessages.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormUrl::TFormUrl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormUrl"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->installEventFilter(this);
    auto* buttons = new QDialogButtonBox(this);
    Button1 = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    Button2 = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TFormUrl::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormUrl::Button2Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TFormUrl::Button1Click);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(ListBox1, 1);
    lay->addWidget(buttons);
    resize(380, 300);
}

void TFormUrl::Button1Click() {
    QListWidgetItem* item = ListBox1->currentItem();
    // The current row can be unselected, for example by a Ctrl click; then the dialog stays open
    // and SelPage keeps its empty value.
    if (!item || !item->isSelected()) return;
    SelPage = item->text().trimmed();
    accept();
}

void TFormUrl::Button2Click() {
    SelPage.clear();
    reject();
}

void TFormUrl::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

bool TFormUrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button1Click();
            // The key stops here; passed on, it could also press the default button and run
            // Button1Click twice.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormUrl::FormShow() {
    // Escape closes the dialog without Button2Click, so an old choice has to go before the user
    // can leave.
    SelPage.clear();
    setWindowTitle(byLanguage(PLanguage, QStringLiteral("Auswahl"), QStringLiteral("Select")));
    Button2->setText(byLanguage(PLanguage, QStringLiteral("Abbrechen"), QStringLiteral("Cancel")));
    ListBox1->clear();
    // Regular files only: a FIFO in the list's place would hold the dialog up.
    const FileRead list = UrlDatei.isEmpty() ? FileRead{} : readRegularFile(UrlDatei, LargeFileLimit);
    if (list.result == FileRead::Ok) {
        QString text = decodeDocument(list.bytes).text;
        // Without the chop the last line break would add an empty row: "a", CR LF, "b", CR LF
        // would split into three.
        if (text.endsWith(QLatin1String("\r\n"))) text.chop(2);
        if (!text.isEmpty()) ListBox1->addItems(text.split(QStringLiteral("\r\n")));
    }
    if (ListBox1->count() > 0) {
        ListBox1->setCurrentRow(0);
        ListBox1->item(0)->setSelected(true);
    }
    ListBox1->setFocus();
}
