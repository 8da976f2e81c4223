/*
 * Lets the user pick one of two sitemap files. The constructor builds the radio buttons with OK
 * and Cancel, and each showing sets the captions again from Language. The answer has two parts:
 * the result code passed to done, and the index read from whichever radio button is checked.
 */
#include "sitetools/ui/TFormSelMap.h"

#include "shell/core/UiMessages.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormSelMap::TFormSelMap(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSelMap"));
    setWindowTitle(QStringLiteral("Sitemap"));
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGz = new QRadioButton(QStringLiteral("google_sitemap.xml.gz"), RadioGroup1);
    RadioXml = new QRadioButton(QStringLiteral("sitemap.xml"), RadioGroup1);
    RadioGz->setChecked(true);
    auto* group = new QVBoxLayout(RadioGroup1);
    group->addWidget(RadioGz);
    group->addWidget(RadioXml);

    auto* buttons = new QDialogButtonBox(this);
    BitBtn1 = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BitBtn2 = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setDefault(true);
    // Escape goes through QDialog's reject and yields 0, while Cancel yields 2. A caller therefore
    // has to compare with 1; testing for non-zero would take Cancel as consent.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(1); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(2); });

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(RadioGroup1);
    lay->addWidget(buttons);
    setMinimumWidth(280);
}

int TFormSelMap::itemIndex() const {
    return RadioXml->isChecked() ? 1 : 0;
}

// Any index other than 1 selects the gzip entry. Both buttons share a parent, so checking one
// unchecks the other.
void TFormSelMap::setItemIndex(int index) {
    (index == 1 ? RadioXml : RadioGz)->setChecked(true);
}

void TFormSelMap::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// Language may change between two showings, so the captions are set here and not just once in the
// constructor.
void TFormSelMap::FormShow() {
    RadioGroup1->setTitle(
        byLanguage(Language, QStringLiteral("Datei wählen"), QStringLiteral("Select File")));
    BitBtn2->setText(byLanguage(Language, QStringLiteral("Abbrechen"), QStringLiteral("Cancel")));
    (itemIndex() == 1 ? RadioXml : RadioGz)->setFocus();
}
