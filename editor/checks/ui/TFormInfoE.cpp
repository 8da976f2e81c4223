/*
 * Fills a dialog with a fixed English heading and thirteen rule sentences by handing them, with
 * the dialog's own members, to buildSeoInfoWindow. The texts are plain literals that pass through
 * no translation, so they stay English whatever the program's language.
 */
#include "checks/ui/TFormInfoE.h"

#include "checks/ui/SeoRulesWindow.h"

TFormInfoE::TFormInfoE(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormInfoE"));
    // The sentences match the Rules table of SeoRulesWindow word for word, odd spellings included,
    // so a change of wording has to be made in both places.
    const QStringList rules = {
        QStringLiteral("Url has to be acessible and should contain the keyword"),
        QStringLiteral("Length of ttile tag should be 30 - 60 chars"),
        QStringLiteral("Your index page should have a length of 300 - 500 words"),
        QStringLiteral("Meta tag description should be available in head section of index page"),
        QStringLiteral("Length of description should be 130 - 160 chars"),
        QStringLiteral("Meta tag keywords should be available in head section of index page."),
        QStringLiteral("H1 headline should be found in index.html and contain the keyword ."),
        QStringLiteral("The keyword should be fount in title tag."),
        QStringLiteral("The keyword should be found in the description tag."),
        QStringLiteral("External links should be available."),
        QStringLiteral("Images should be available."),
        QStringLiteral("A sitemap of your website should be available."),
        QStringLiteral("An optimnized version of your website for mobile divices should be available."),
    };
    buildSeoInfoWindow(*this, QStringLiteral("Requirements (index.html)"), rules, LabelTitle, Rules,
                       ButtonOk);
}
