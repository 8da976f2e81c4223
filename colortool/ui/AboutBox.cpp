/*
 * Builds a fixed-size modal box whose logo and address label both open the maker's page. The
 * constructor creates the widgets but leaves the title, version and address empty. These are
 * written on each show, so a language set beforehand takes effect without rebuilding the box.
 */
#include "AboutBox.h"

#include "Artwork.h"
#include "ChromaPrompts.h"
#include "ClickLabel.h"
#include "WebAddresses.h"
#include "core/VersionCheck.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setModal(true);

    m_logoLabel = new ClickLabel(this);
    m_logoLabel->setPixmap(chroma::logoPixmap(72));
    m_logoLabel->setFixedSize(72, 72);

    m_productLabel = new QLabel(QStringLiteral("Chromaset free"), this);
    QFont big = m_productLabel->font();
    big.setPointSize(16);
    big.setBold(true);
    m_productLabel->setFont(big);

    m_versionLabel = new QLabel(this);
    m_versionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_addressLabel = new ClickLabel(this);
    m_addressLabel->setStyleSheet(QStringLiteral("color: #1f4fb0; text-decoration: underline;"));

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    // As the default button it answers the Enter key, wherever the focus is among the labels.
    m_okButton->setDefault(true);
    m_okButton->setAutoDefault(true);
    m_okButton->setMinimumWidth(88);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_productLabel);
    texts->addWidget(m_versionLabel);
    texts->addSpacing(8);
    texts->addWidget(m_addressLabel);
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_logoLabel, 0, Qt::AlignTop);
    top->addSpacing(14);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->addLayout(top);
    layout->addSpacing(10);
    layout->addWidget(line);
    layout->addLayout(buttons);
    setFixedSize(360, 210);

    connect(m_logoLabel, &ClickLabel::clicked, this, &AboutBox::openMakerPage);
    connect(m_addressLabel, &ClickLabel::clicked, this, &AboutBox::openMakerPage);
}

void AboutBox::showEvent(QShowEvent* e) {
    // The texts are set before the base class handles the show, so the box does not appear with
    // those of the previous language.
    showTexts();
    QDialog::showEvent(e);
}

void AboutBox::showTexts() {
    setWindowTitle(tx("About..."));
    m_versionLabel->setText(tx("Release %1").arg(chroma::localVersionText()));
    // The label carries the form shownAddress makes of the address, while the tool tip and the
    // click use the address itself.
    m_addressLabel->setText(chroma::shownAddress(chroma::makerPage(m_language)));
    m_logoLabel->setToolTip(chroma::makerPage(m_language));
    // The box is kept between shows, so the focus is put back on OK each time.
    m_okButton->setFocus();
}

void AboutBox::openMakerPage() {
    // Going through chromaPrompts() lets installed prompts take the address instead of the
    // desktop. The result is not looked at, so a failed opening stays silent here.
    chroma::chromaPrompts().openUrl(QUrl(chroma::makerPage(m_language)));
}
