#include "checks/ui/SeoRulesWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int RuleCount = 13;

const char* const GermanRules[RuleCount] = {
    "Ihre URL muss erreichbar sein und sie sollte den Suchbegriff enthalten.",
    "Die Länge des Seitentitels (Title Tag) sollte zwischen 30 und 60 Zeichen liegen.",
    "Die Länge des Textes auf Ihrer Webseite sollte zwischen 300 und 500 Wörter sein.",
    "Der Meta Tag Description sollte im Head Ihrer Index Seite vorhanden sein.",
    "Die Länge der Beschreibung (Description) sollte zwischen 130 und 160 Zecihen liegen.",
    "Der Meta Tag Keywords sollte im Head Ihrer Index Seite vorhanden sein.",
    "Eine H1 Überschrift sollte im Body der Seite vorhanden sein und den Suchbegriff enthalten.",
    "Der Suchbegriff sollte im Seitentitel (Title Tag) der Indexseite vorkommen.",
    "Der Suchbegriff sollte im Meta Tag Description vorkommen",
    "Externe Links sollten vorhanden sein.",
    "Bilder sollten auf der Seite vorhanden sein.",
    "Ihre Webseite sollte über eine Sitemap verfügen.",
    "Ihre Webseite sollte über eine für mobile Endgeräte optimierte Version verfügen.",
};

const char* const EnglishRules[RuleCount] = {
    "Url has to be acessible and should contain the keyword",
    "Length of ttile tag should be 30 - 60 chars",
    "Your index page should have a length of 300 - 500 words",
    "Meta tag description should be available in head section of index page",
    "Length of description should be 130 - 160 chars",
    "Meta tag keywords should be available in head section of index page.",
    "H1 headline should be found in index.html and contain the keyword .",
    "The keyword should be fount in title tag.",
    "The keyword should be found in the description tag.",
    "External links should be available.",
    "Images should be available.",
    "A sitemap of your website should be available.",
    "An optimnized version of your website for mobile divices should be available.",
};

} // namespace

SeoRulesWindow::SeoRulesWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Info SEO"));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(18, 16, 18, 14);
    top->setSpacing(12);

    m_titleLabel = new QLabel(this);
    QFont f = m_titleLabel->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    m_titleLabel->setFont(f);
    top->addWidget(m_titleLabel);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < RuleCount; ++i) {
        auto* number = new QLabel(QString::number(i + 1) + QLatin1Char('.'), this);
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto* rule = new QLabel(this);
        rule->setWordWrap(true);
        rule->setMinimumWidth(580);
        grid->addWidget(number, i, 0);
        grid->addWidget(rule, i, 1);
        m_ruleLabels.append(rule);
    }
    grid->setColumnStretch(1, 1);
    top->addLayout(grid);

    m_okButton = new QPushButton(QStringLiteral("Ok"), this);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    top->addLayout(buttons);
    showTexts();
}

void SeoRulesWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) showTexts();
    QDialog::showEvent(event);
}

void SeoRulesWindow::showTexts() {
    const bool german = m_language == GermanLanguage;
    m_titleLabel->setText(german ? QString::fromUtf8("Anforderungen an Ihre Startseite (meist Index.html)")
                                 : QStringLiteral("Requirements (index.html)"));
    const char* const* rules = german ? GermanRules : EnglishRules;
    for (int i = 0; i < RuleCount; ++i)
        m_ruleLabels.at(i)->setText(QString::fromUtf8(rules[i]));
}
