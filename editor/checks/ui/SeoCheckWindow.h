#pragma once
// The search-engine check's result window: a tick or a cross per rule, the user's own two
// answers (sitemap, mobile version), and the overall score with its bar. The caller sets the
// language and the measures before the show; modal result ResultCreateMeta asks for the meta
// tag templates.

#include "Translations.h"
#include "checks/core/SeoCheck.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class SeoRulesWindow;

// The rows of the window, top to bottom; each has a tick and a cross of which one is shown.
enum class SeoRule {
    Access, // the address is reachable and carries the keyword
    TitleLength,
    WordCount,
    Description, // the description meta tag is there
    DescriptionLength,
    Keywords,       // the keywords meta tag is there
    HeadingKeyword, // the first-level heading carries the keyword
    TitleKeyword,
    DescriptionKeyword,
    Links, // external links
    Images,
};
constexpr int SeoRuleCount = int(SeoRule::Images) + 1;

class SeoCheckWindow : public QDialog {
    Q_OBJECT
public:
    explicit SeoCheckWindow(QWidget* parent = nullptr);

    // The language the window speaks when it is next shown: GermanLanguage or EnglishLanguage.
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    // The window's modal results.
    static constexpr int ResultOk = 1;
    static constexpr int ResultCreateMeta = 2;

    // Puts one run's measures into the rows.
    void setMeasures(const SeoMeasures& m);
    // The info window the help button opens, in the window's language.
    void setRulesWindow(SeoRulesWindow* rules) { m_rulesWindow = rules; }

    int score() const { return m_score; }
    int barClass() const { return m_barClass; }
    int barWidth() const;

    // A row's pictures and texts: its name, the measured value and the advice beside it (null
    // where the row has none).
    QLabel* tickMark(SeoRule rule) const { return row(rule).tick; }
    QLabel* crossMark(SeoRule rule) const { return row(rule).cross; }
    QLabel* ruleLabel(SeoRule rule) const { return row(rule).name; }
    QLabel* valueLabel(SeoRule rule) const { return row(rule).value; }
    QLabel* adviceLabel(SeoRule rule) const { return row(rule).advice; }

    QLabel* headingLabel() const { return m_headingLabel; }
    QLabel* sitemapLabel() const { return m_sitemapLabel; }
    QCheckBox* sitemapCheck() const { return m_sitemapCheck; }
    QLabel* mobileLabel() const { return m_mobileLabel; }
    QCheckBox* mobileCheck() const { return m_mobileCheck; }
    QLabel* ratingLabel() const { return m_ratingLabel; }
    QLineEdit* ratingEdit() const { return m_ratingEdit; }
    QLabel* scoreLabel() const { return m_scoreLabel; }
    QFrame* scorePanel() const { return m_scorePanel; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* createMetaButton() const { return m_createMetaButton; }
    QToolButton* rulesButton() const { return m_rulesButton; }

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        QLabel* tick = nullptr;
        QLabel* cross = nullptr;
        QLabel* name = nullptr;
        QLabel* value = nullptr;
        QLabel* advice = nullptr;
    };
    // A text of this window in its language; lupdate reads tx() as tr().
    QString tx(const char* source, const char* disambiguation = nullptr) const {
        return translated(m_language, staticMetaObject.className(), source, disambiguation);
    }
    const Row& row(SeoRule rule) const { return m_rows[int(rule)]; }
    void showMark(SeoRule rule, bool ok);

    void prepareForShow();
    void clearAfterClose();
    void showTexts();
    void updateScore();
    void showScoreBar(int score, int barClass);
    void showRules();

    int m_language = EnglishLanguage;
    SeoMeasures m_measures;
    int m_score = 0;
    int m_barClass = 1;
    SeoRulesWindow* m_rulesWindow = nullptr;

    Row m_rows[SeoRuleCount];
    QLabel* m_headingLabel;
    QToolButton* m_rulesButton;
    QFrame* m_scorePanel;
    QWidget* m_scoreBar;
    QLabel* m_scoreLabel;
    QLabel* m_ratingLabel;
    QLineEdit* m_ratingEdit;
    QLabel* m_sitemapLabel;
    QCheckBox* m_sitemapCheck;
    QLabel* m_mobileLabel;
    QCheckBox* m_mobileCheck;
    QPushButton* m_okButton;
    QPushButton* m_createMetaButton;
};
