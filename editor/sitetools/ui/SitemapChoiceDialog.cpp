/*
 * Asks which of two sitemap files is meant and ends with a result code of its own, 1 for OK and 2
 * for Cancel. Title and button texts and the focus are set on each show event, from the language
 * set by then. The radio buttons are not reset there, so the last choice comes up again.
 */
#include "sitetools/ui/SitemapChoiceDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SitemapChoiceDialog::SitemapChoiceDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SitemapChoiceDialog"));
    setWindowTitle(QStringLiteral("Sitemap"));
    m_fileGroup = new QGroupBox(this);
    m_fileGroup->setObjectName(QStringLiteral("fileGroup"));
    m_gzipRadio = new QRadioButton(QStringLiteral("google_sitemap.xml.gz"), m_fileGroup);
    m_xmlRadio = new QRadioButton(QStringLiteral("sitemap.xml"), m_fileGroup);
    m_gzipRadio->setChecked(true);
    auto* group = new QVBoxLayout(m_fileGroup);
    group->addWidget(m_gzipRadio);
    group->addWidget(m_xmlRadio);

    auto* buttons = new QDialogButtonBox(this);
    m_okButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_cancelButton = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, [this] { done(1); });
    // 2 is neither QDialog::Accepted (1) nor QDialog::Rejected (0), so this click emits only
    // finished(). Escape still ends with 0, so a caller has to test for 1.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { done(2); });

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_fileGroup);
    lay->addWidget(buttons);
    setMinimumWidth(280);
}

int SitemapChoiceDialog::chosenIndex() const {
    // Radio buttons with the same parent exclude each other, so looking at one is enough.
    return m_xmlRadio->isChecked() ? 1 : 0;
}

// An index other than 1 selects the gzip copy: after setChosenIndex(7), chosenIndex() returns 0.
void SitemapChoiceDialog::setChosenIndex(int index) {
    (index == 1 ? m_xmlRadio : m_gzipRadio)->setChecked(true);
}

void SitemapChoiceDialog::showEvent(QShowEvent* event) {
    prepareForShow();
    QDialog::showEvent(event);
}

void SitemapChoiceDialog::prepareForShow() {
    m_fileGroup->setTitle(tx("Select File"));
    m_cancelButton->setText(tx("Cancel"));
    (chosenIndex() == 1 ? m_xmlRadio : m_gzipRadio)->setFocus();
}
