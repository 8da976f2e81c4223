#include "AboutBox.h"

#include "Artwork.h"
#include "ChromaPrompts.h"
#include "ClickLabel.h"
#include "WebAddresses.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setModal(true);

    ProgramIcon = new ClickLabel(this);
    ProgramIcon->setPixmap(chroma::logoPixmap(72));
    ProgramIcon->setFixedSize(72, 72);

    ProductName = new QLabel(QStringLiteral("Chromaset free"), this);
    QFont big = ProductName->font();
    big.setPointSize(16);
    big.setBold(true);
    ProductName->setFont(big);

    LabelVersion = new QLabel(this);
    LabelVersion->setTextInteractionFlags(Qt::TextSelectableByMouse);

    LabelAddress = new ClickLabel(this);
    LabelAddress->setStyleSheet(QStringLiteral("color: #1f4fb0; text-decoration: underline;"));

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    OKButton->setMinimumWidth(88);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(ProductName);
    texts->addWidget(LabelVersion);
    texts->addSpacing(8);
    texts->addWidget(LabelAddress);
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);
    top->addSpacing(14);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->addLayout(top);
    layout->addSpacing(10);
    layout->addWidget(line);
    layout->addLayout(buttons);
    setFixedSize(360, 210);

    connect(ProgramIcon, &ClickLabel::clicked, this, &TAboutBox::OpenMakerPage);
    connect(LabelAddress, &ClickLabel::clicked, this, &TAboutBox::OpenMakerPage);
}

void TAboutBox::showEvent(QShowEvent* e) {
    FormShow();
    QDialog::showEvent(e);
}

void TAboutBox::FormShow() {
    setWindowTitle(ALanguage == 0 ? QStringLiteral("Über...") : QStringLiteral("About..."));
    LabelAddress->setText(chroma::shownAddress(chroma::makerPage(ALanguage)));
    ProgramIcon->setToolTip(chroma::makerPage(ALanguage));
    OKButton->setFocus();
}

void TAboutBox::OpenMakerPage() {
    chroma::chromaPrompts().openUrl(QUrl(chroma::makerPage(ALanguage)));
}
