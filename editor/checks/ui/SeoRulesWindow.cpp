#include "checks/ui/SeoRulesWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void buildSeoInfoWindow(QDialog& window, const QString& title, const QStringList& rules, QLabel*& titleLabel,
                        QList<QLabel*>& ruleLabels, QPushButton*& okButton) {
    window.setWindowTitle(QStringLiteral("Info SEO"));
    auto* top = new QVBoxLayout(&window);
    top->setContentsMargins(18, 16, 18, 14);
    top->setSpacing(12);

    titleLabel = new QLabel(title, &window);
    titleLabel->setObjectName(QStringLiteral("LabelTitle"));
    QFont f = titleLabel->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    titleLabel->setFont(f);
    top->addWidget(titleLabel);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < rules.size(); ++i) {
        auto* number = new QLabel(QString::number(i + 1) + QLatin1Char('.'), &window);
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto* rule = new QLabel(rules.at(i), &window);
        rule->setObjectName(QStringLiteral("Rule%1").arg(i + 1));
        rule->setWordWrap(true);
        rule->setMinimumWidth(580);
        grid->addWidget(number, i, 0);
        grid->addWidget(rule, i, 1);
        ruleLabels.append(rule);
    }
    grid->setColumnStretch(1, 1);
    top->addLayout(grid);

    okButton = new QPushButton(QStringLiteral("Ok"), &window);
    okButton->setObjectName(QStringLiteral("ButtonOk"));
    okButton->setDefault(true);
    QObject::connect(okButton, &QPushButton::clicked, &window, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    top->addLayout(buttons);
}

TFormInfo::TFormInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormInfo"));
    const QStringList rules = {
        QStringLiteral("Ihre URL muss erreichbar sein und sie sollte den Suchbegriff enthalten."),
        QStringLiteral("Die Länge des Seitentitels (Title Tag) sollte zwischen 30 und 60 Zeichen liegen."),
        QStringLiteral("Die Länge des Textes auf Ihrer Webseite sollte zwischen 300 und 500 Wörter sein."),
        QStringLiteral("Der Meta Tag Description sollte im Head Ihrer Index Seite vorhanden sein."),
        QStringLiteral(
            "Die Länge der Beschreibung (Description) sollte zwischen 130 und 160 Zecihen liegen."),
        QStringLiteral("Der Meta Tag Keywords sollte im Head Ihrer Index Seite vorhanden sein."),
        QStringLiteral(
            "Eine H1 Überschrift sollte im Body der Seite vorhanden sein und den Suchbegriff enthalten."),
        QStringLiteral("Der Suchbegriff sollte im Seitentitel (Title Tag) der Indexseite vorkommen."),
        QStringLiteral("Der Suchbegriff sollte im Meta Tag Description vorkommen"),
        QStringLiteral("Externe Links sollten vorhanden sein."),
        QStringLiteral("Bilder sollten auf der Seite vorhanden sein."),
        QStringLiteral("Ihre Webseite sollte über eine Sitemap verfügen."),
        QStringLiteral("Ihre Webseite sollte über eine für mobile Endgeräte optimierte Version verfügen."),
    };
    buildSeoInfoWindow(*this, QStringLiteral("Anforderungen an Ihre Startseite (meist Index.html)"), rules,
                       LabelTitle, Rules, ButtonOk);
}
