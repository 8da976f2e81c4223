/*
 * Builds a dialog with a bold heading, numbered rule texts and an Ok button, and refills its
 * wording when the program shows it. The constructor lays out the labels without their wording;
 * showTexts then writes every translatable text in the current language. The labels and the Rules
 * table are tied together by index alone, so the table order is the order on screen. A language
 * set while the window is hidden takes effect at the next show.
 */
#include "checks/ui/SeoRulesWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Sizes the table and bounds both loops. A longer list than this does not compile, but a shorter
// one does and leaves null pointers at the end for showTexts to pass to tx(). The context name in
// each entry must equal the class name, because tx() looks texts up under that.
constexpr int RuleCount = 13;

// The English rules as the program has always shown them, spelling included.
const char* const Rules[RuleCount] = {
    QT_TRANSLATE_NOOP("SeoRulesWindow", "Url has to be acessible and should contain the keyword"),
    QT_TRANSLATE_NOOP("SeoRulesWindow", "Length of ttile tag should be 30 - 60 chars"),
    QT_TRANSLATE_NOOP("SeoRulesWindow", "Your index page should have a length of 300 - 500 words"),
    QT_TRANSLATE_NOOP("SeoRulesWindow",
                      "Meta tag description should be available in head section of index page"),
    QT_TRANSLATE_NOOP("SeoRulesWindow", "Length of description should be 130 - 160 chars"),
    QT_TRANSLATE_NOOP("SeoRulesWindow",
                      "Meta tag keywords should be available in head section of index page."),
    QT_TRANSLATE_NOOP("SeoRulesWindow",
                      "H1 headline should be found in index.html and contain the keyword ."),
    QT_TRANSLATE_NOOP("SeoRulesWindow", "The keyword should be fount in title tag."),
    QT_TRANSLATE_NOOP("SeoRulesWindow", "The keyword should be found in the description tag."),
    QT_TRANSLATE_NOOP("SeoRulesWindow", "External links should be available."),
    QT_TRANSLATE_NOOP("SeoRulesWindow", "Images should be available."),
    QT_TRANSLATE_NOOP("SeoRulesWindow", "A sitemap of your website should be available."),
    QT_TRANSLATE_NOOP("SeoRulesWindow",
                      "An optimnized version of your website for mobile divices should be available."),
};

} // namespace

// Only the rule numbers get their text here, as they are the same in either language.
SeoRulesWindow::SeoRulesWindow(QWidget* parent) : QDialog(parent) {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(18, 16, 18, 14);
    top->setSpacing(12);

    m_titleLabel = new QLabel(this);
    QFont f = m_titleLabel->font();
    f.setBold(true);
    // Scaled from the inherited font so that the heading follows the user's font size: 10 points
    // become 11.5.
    f.setPointSizeF(f.pointSizeF() * 1.15);
    m_titleLabel->setFont(f);
    top->addWidget(m_titleLabel);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < RuleCount; ++i) {
        auto* number = new QLabel(QString::number(i + 1) + QLatin1Char('.'), this);
        // Top alignment keeps the number beside the first line of a rule that wraps.
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto* rule = new QLabel(this);
        rule->setWordWrap(true);
        rule->setMinimumWidth(580);
        grid->addWidget(number, i, 0);
        grid->addWidget(rule, i, 1);
        // Appended in loop order, so label i belongs to Rules[i].
        m_ruleLabels.append(rule);
    }
    grid->setColumnStretch(1, 1);
    top->addLayout(grid);

    m_okButton = new QPushButton(this);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    top->addLayout(buttons);
    // Has to come last, since it writes to every label and to the button made above.
    showTexts();
}

void SeoRulesWindow::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; the texts are still right then. Only a show by the program can follow a change of
    // language.
    if (!event->spontaneous()) showTexts();
    QDialog::showEvent(event);
}

void SeoRulesWindow::showTexts() {
    setWindowTitle(tx("Info SEO"));
    m_titleLabel->setText(tx("Requirements (index.html)"));
    for (int i = 0; i < RuleCount; ++i)
        m_ruleLabels.at(i)->setText(tx(Rules[i]));
    m_okButton->setText(tx("Ok"));
}
