/*
 * Shows the measures of a page as rows with a tick or a cross, and a score bar that follows two
 * check boxes the user sets. The constructor builds the widgets, setMeasures stores the measures
 * and fills most rows, and showing the window completes the remaining marks, the texts and the
 * score. Measures therefore have to be set before the window is shown. Closing it resets the boxes
 * and part of the rows, and the result code tells the caller which button was pressed. The score
 * itself comes from seoItemCount and rateSeoScore; the window keeps the last score and bar class
 * so that it can redraw the bar after a resize.
 */
#include "checks/ui/SeoCheckWindow.h"

#include "checks/ui/SeoRulesWindow.h"
#include "shell/ui/WindowPrompts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 220;
// In logical pixels. The tick and cross in markPixmap use fixed coordinates drawn for a size of
// 18, so a change here needs new points there.
constexpr int MarkSize = 18;

// The rows' pictures, drawn once: a green tick and a red cross on a round badge.
QPixmap markPixmap(bool tick) {
    // Gives a bitmap of 36 by 36 pixels for a picture of 18 by 18, which stays sharp on
    // high-density screens. The ratio is set before the painter starts, so the drawing below works
    // in logical units.
    const qreal dpr = 2.0;
    QPixmap pm(int(MarkSize * dpr), int(MarkSize * dpr));
    pm.setDevicePixelRatio(dpr);
    // A new QPixmap has undefined content; without the fill, the corners outside the badge could
    // show garbage.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = tick ? QColor(0x2e, 0x9e, 0x3a) : QColor(0xd0, 0x2b, 0x2b);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(1, 1, MarkSize - 2, MarkSize - 2));
    QPen pen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (tick) {
        const QPointF pts[] = {{5, 9.5}, {8, 12.5}, {13, 6}};
        p.drawPolyline(pts, 3);
    } else {
        p.drawLine(QPointF(6, 6), QPointF(12, 12));
        p.drawLine(QPointF(12, 6), QPointF(6, 12));
    }
    return pm;
}

QLabel* mark(QWidget* parent, bool tick) {
    // Built on the first call rather than at program start, because a QPixmap needs the
    // application object to exist. The labels of all rows share these two pictures.
    static const QPixmap tickPm = markPixmap(true);
    static const QPixmap crossPm = markPixmap(false);
    auto* l = new QLabel(parent);
    l->setPixmap(tick ? tickPm : crossPm);
    l->setFixedSize(MarkSize, MarkSize);
    // Hidden until showMark decides, so a row without a result shows neither picture.
    l->hide();
    return l;
}

} // namespace

// Builds the widgets and their layout but leaves most labels empty: showTexts fills them at each
// opening, because some of the wording depends on the measures.
SeoCheckWindow::SeoCheckWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("SEO Check"));

    m_headingLabel = new QLabel(this);
    QFont headFont = m_headingLabel->font();
    headFont.setPointSizeF(headFont.pointSizeF() * 1.4);
    headFont.setBold(true);
    m_headingLabel->setFont(headFont);

    m_rulesButton = new QToolButton(this);
    m_rulesButton->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    m_rulesButton->setIconSize(QSize(22, 22));
    m_rulesButton->setAutoRaise(true);

    m_scorePanel = new QFrame(this);
    m_scorePanel->setObjectName(QStringLiteral("scorePanel"));
    m_scorePanel->setFixedHeight(26);
    m_scorePanel->setMinimumWidth(300);
    // The selector names the object, so the grey background is not inherited by the score bar
    // inside the panel.
    m_scorePanel->setStyleSheet(QStringLiteral("QFrame#scorePanel { background: #e6e6e6; }"));
    // A child of the panel outside any layout: showScoreBar sets its geometry by hand, since its
    // width is the score.
    m_scoreBar = new QWidget(m_scorePanel);
    m_scoreBar->setObjectName(QStringLiteral("scoreBar"));
    m_scoreBar->setAttribute(Qt::WA_StyledBackground);
    m_scoreBar->setGeometry(0, 0, 0, m_scorePanel->height());

    m_scoreLabel = new QLabel(QStringLiteral("0%"), this);
    QFont scoreFont = m_scoreLabel->font();
    scoreFont.setBold(true);
    scoreFont.setPointSizeF(scoreFont.pointSizeF() * 1.2);
    m_scoreLabel->setFont(scoreFont);
    // Reserves room for the widest value. Otherwise the label would grow with the score and take
    // width from the bar beside it.
    m_scoreLabel->setMinimumWidth(m_scoreLabel->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
    m_scoreLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_ratingLabel = new QLabel(this);
    m_ratingEdit = new QLineEdit(this);
    m_ratingEdit->setReadOnly(true);
    // Keeps the read-only field out of the tab order while its text can still be clicked and
    // copied.
    m_ratingEdit->setFocusPolicy(Qt::ClickFocus);

    // Rows that measure something show "0" until the first run; links and images give no advice.
    for (int r = 0; r < SeoRuleCount; ++r) {
        // The loop number doubles as rule and as index into m_rows, so the SeoRule values must run
        // from 0 without gaps. Rows without a measured value or advice get no label for it, which
        // the grid code below tests before adding.
        const auto rule = SeoRule(r);
        Row& row = m_rows[r];
        row.tick = mark(this, true);
        row.cross = mark(this, false);
        row.name = new QLabel(this);
        if (rule == SeoRule::TitleLength || rule == SeoRule::WordCount ||
            rule == SeoRule::DescriptionLength || rule == SeoRule::Links || rule == SeoRule::Images)
            row.value = new QLabel(QStringLiteral("0"), this);
        if (rule != SeoRule::Links && rule != SeoRule::Images) row.advice = new QLabel(this);
    }
    m_sitemapLabel = new QLabel(this);
    m_sitemapCheck = new QCheckBox(this);
    m_mobileLabel = new QLabel(this);
    m_mobileCheck = new QCheckBox(this);

    m_okButton = new QPushButton(tx("OK"), this);
    m_okButton->setDefault(true);
    m_createMetaButton = new QPushButton(this);

    // Layout: heading, score, then one row per rule: picture, rule, measured value, advice.
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(16, 14, 16, 14);
    top->setSpacing(10);

    auto* head = new QHBoxLayout;
    head->addWidget(m_headingLabel);
    head->addStretch(1);
    head->addWidget(m_rulesButton);
    top->addLayout(head);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_scorePanel, 1);
    bar->addWidget(m_scoreLabel);
    top->addLayout(bar);

    auto* result = new QHBoxLayout;
    result->addWidget(m_ratingLabel);
    result->addWidget(m_ratingEdit, 1);
    top->addLayout(result);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    top->addWidget(line);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(7);
    int gridRow = 0;
    for (const Row& row : m_rows) {
        // Tick and cross share one cell; showMark makes exactly one of them visible, so they do
        // not overlap.
        grid->addWidget(row.tick, gridRow, 0, Qt::AlignCenter);
        grid->addWidget(row.cross, gridRow, 0, Qt::AlignCenter);
        grid->addWidget(row.name, gridRow, 1);
        if (row.value) {
            row.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(row.value, gridRow, 2);
        }
        if (row.advice) grid->addWidget(row.advice, gridRow, 3);
        ++gridRow;
    }
    grid->addWidget(m_sitemapLabel, gridRow, 1);
    // Spans the value and advice columns, as these two rows have no measured value.
    grid->addWidget(m_sitemapCheck, gridRow++, 2, 1, 2);
    grid->addWidget(m_mobileLabel, gridRow, 1);
    grid->addWidget(m_mobileCheck, gridRow++, 2, 1, 2);
    // Hidden pictures take no room in a layout, so the fixed minimum keeps the names from shifting
    // when marks appear. The value column likewise holds room for five digits.
    grid->setColumnMinimumWidth(0, MarkSize);
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    grid->setColumnStretch(3, 1);
    top->addLayout(grid);

    top->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_createMetaButton);
    buttons->addWidget(m_okButton);
    top->addLayout(buttons);

    setTabOrder(m_sitemapCheck, m_mobileCheck);
    setTabOrder(m_mobileCheck, m_createMetaButton);
    setTabOrder(m_createMetaButton, m_okButton);
    setTabOrder(m_okButton, m_rulesButton);

    // clicked comes from the user alone, unlike toggled: the setChecked calls made while opening
    // and closing do not trigger a new score.
    connect(m_sitemapCheck, &QCheckBox::clicked, this, [this] { updateScore(); });
    connect(m_mobileCheck, &QCheckBox::clicked, this, [this] { updateScore(); });
    connect(m_okButton, &QPushButton::clicked, this, [this] { done(ResultOk); });
    // Closes with its own result code; this window does not touch the document, so inserting the
    // tags is up to the caller.
    connect(m_createMetaButton, &QPushButton::clicked, this, [this] { done(ResultCreateMeta); });
    connect(m_rulesButton, &QToolButton::clicked, this, [this] { showRules(); });
}

// Sets both pictures on each call, so a mark left from an earlier run is replaced.
void SeoCheckWindow::showMark(SeoRule rule, bool ok) {
    row(rule).tick->setVisible(ok);
    row(rule).cross->setVisible(!ok);
}

// Fills the rows but leaves the score alone, and sets no mark for the access and description
// keyword rows. prepareForShow does both from the stored copy.
void SeoCheckWindow::setMeasures(const SeoMeasures& m) {
    m_measures = m;
    valueLabel(SeoRule::TitleLength)->setText(QString::number(m.titleMeasure));
    valueLabel(SeoRule::WordCount)->setText(QString::number(m.wordCount));
    valueLabel(SeoRule::DescriptionLength)->setText(QString::number(m.descriptionLength));
    valueLabel(SeoRule::Links)->setText(QString::number(m.linkCount));
    valueLabel(SeoRule::Images)->setText(QString::number(m.imageCount));
    showMark(SeoRule::TitleLength, m.titleOk);
    showMark(SeoRule::WordCount, m.wordsOk);
    showMark(SeoRule::Description, m.descriptionPresent);
    showMark(SeoRule::DescriptionLength, m.descriptionLengthOk);
    showMark(SeoRule::Keywords, m.keywordsPresent);
    showMark(SeoRule::HeadingKeyword, m.headingHasKeyword);
    showMark(SeoRule::TitleKeyword, m.titleHasKeyword);
    showMark(SeoRule::Links, m.linkCount > 0);
    showMark(SeoRule::Images, m.imageCount > 0);
}

int SeoCheckWindow::barWidth() const {
    return m_scoreBar->width();
}

void SeoCheckWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, as when a minimized window is restored.
    // Preparing again then would clear the sitemap box the user has ticked.
    if (!event->spontaneous()) prepareForShow();
}

void SeoCheckWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Minimizing must not count as closing, or the boxes and marks would be lost while the check
    // is still open.
    if (!event->spontaneous()) clearAfterClose();
}

void SeoCheckWindow::keyPressEvent(QKeyEvent* event) {
    // F1 with no modifier is consumed here. Other keys go on to QDialog, which needs them for
    // Escape and Enter.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HelpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

void SeoCheckWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(m_scorePanel->rect()), 10, 10);
    // The mask clips the child bar too, so the bar gets the panel's rounded left end without
    // rounding of its own. It depends on the panel's size and is therefore rebuilt on each resize.
    m_scorePanel->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    // The bar's width is a share of the panel's width in pixels, so it is worked out again from
    // the stored score.
    showScoreBar(m_score, m_barClass);
}

// The order matters: the description keyword mark must be set before showTexts, which picks that
// row's advice by its tick. updateScore comes last and replaces the zero score shown first.
void SeoCheckWindow::prepareForShow() {
    showMark(SeoRule::Access, m_measures.accessOk());
    showMark(SeoRule::DescriptionKeyword, m_measures.descriptionHasKeyword);
    showScoreBar(0, 1);
    m_scoreLabel->setText(QStringLiteral("0%"));
    m_sitemapCheck->setChecked(false);
    showTexts();
    updateScore();
}

// Works on the widgets alone: m_measures keeps the last measures, and the rows reset here are
// filled again by the next setMeasures.
void SeoCheckWindow::clearAfterClose() {
    m_sitemapCheck->setChecked(false);
    m_mobileCheck->setChecked(false);
    valueLabel(SeoRule::Links)->setText(QStringLiteral("0"));
    valueLabel(SeoRule::Images)->setText(QStringLiteral("0"));
    for (SeoRule rule : {SeoRule::TitleLength, SeoRule::WordCount, SeoRule::Description, SeoRule::Keywords,
                         SeoRule::DescriptionLength})
        tickMark(rule)->hide();
}

// The keyword rows read their state from the tick's isHidden, not isVisible: a child counts as
// invisible while its window is not yet shown, whereas isHidden tells what showMark set.
void SeoCheckWindow::showTexts() {
    const SeoMeasures& m = m_measures;
    ruleLabel(SeoRule::Access)->setText(tx("Url"));
    // The keyword is mentioned just for a reachable address; an unreachable one gets the same
    // advice with or without it.
    if (m.isOnline && m.addressHasKeyword)
        adviceLabel(SeoRule::Access)->setText(tx("accessible and contains keyword"));
    else if (m.isOnline)
        adviceLabel(SeoRule::Access)->setText(tx("accessible but does not contain keyword"));
    else
        adviceLabel(SeoRule::Access)->setText(tx("Not accessible"));
    ruleLabel(SeoRule::TitleLength)->setText(tx("Title Length"));
    adviceLabel(SeoRule::TitleLength)->setText(tx("Should have 30 up to 60 chars"));
    ruleLabel(SeoRule::WordCount)->setText(tx("Text Length"));
    adviceLabel(SeoRule::WordCount)->setText(tx("Should have more than 300 words"));
    ruleLabel(SeoRule::Description)->setText(tx("Meta Tag Description"));
    adviceLabel(SeoRule::Description)->setText(tx("Should be available"));
    ruleLabel(SeoRule::DescriptionLength)->setText(tx("Description Length"));
    adviceLabel(SeoRule::DescriptionLength)->setText(tx("Should have 100 up to 160 chars"));
    ruleLabel(SeoRule::Keywords)->setText(tx("Meta Tag Keywords"));
    // The keywords row has always told whether the description carries the keyword.
    adviceLabel(SeoRule::Keywords)
        ->setText(m.descriptionHasKeyword ? tx("Contains keyword")
                                          : tx("Exists but does not contains keyword"));
    ruleLabel(SeoRule::HeadingKeyword)->setText(tx("H1 Tag"));
    ruleLabel(SeoRule::TitleKeyword)->setText(tx("Title Tag"));
    ruleLabel(SeoRule::DescriptionKeyword)->setText(tx("Description"));
    // In English a keyword row without its tick says the same as one with it; in German it
    // says what is missing.
    for (SeoRule rule : {SeoRule::HeadingKeyword, SeoRule::TitleKeyword, SeoRule::DescriptionKeyword})
        adviceLabel(rule)->setText(!tickMark(rule)->isHidden()
                                       ? tx("Contains keyword")
                                       : tx("Contains keyword", "the row shows its cross"));
    ruleLabel(SeoRule::Links)->setText(tx("External links"));
    ruleLabel(SeoRule::Images)->setText(tx("Images"));
    m_sitemapLabel->setText(tx("Sitemap available?"));
    m_mobileLabel->setText(tx("Mobile Version available?"));
    const QString blanks(16, QLatin1Char(' '));
    m_sitemapCheck->setText(blanks + tx("Should be available"));
    m_mobileCheck->setText(blanks + tx("Should be available"));
    m_headingLabel->setText(tx("Search Engine Optimization"));
    m_ratingLabel->setText(tx("Result:"));
    m_okButton->setText(tx("OK"));
    m_createMetaButton->setText(tx("Create META Tags"));
    m_rulesButton->setToolTip(tx("SEO Info"));
}

// Runs at each opening and after each click on a box. With 12 items holding, the score is 84 and
// the bar partial; one more tick gives 91 and the good colours.
void SeoCheckWindow::updateScore() {
    const SeoRating r = rateSeoScore(
        seoItemCount(m_measures, m_sitemapCheck->isChecked(), m_mobileCheck->isChecked()), m_language);
    m_ratingEdit->setText(r.text);
    // Shows the start of the rating when it is longer than the field.
    m_ratingEdit->setCursorPosition(0);
    m_scoreLabel->setText(QString::number(r.score) + QStringLiteral("%"));
    showScoreBar(r.score, r.barClass);
}

// Stores the bounded score and the class for resizeEvent, then paints the bar. The class runs from
// 1 to 3 and picks the top and bottom colour of a vertical gradient; other values are pulled into
// that range, which keeps the index inside the table.
void SeoCheckWindow::showScoreBar(int score, int barClass) {
    m_score = qBound(0, score, 100);
    m_barClass = barClass;
    static const char* const colours[3][2] = {
        {"#BFFFDF", "#003F7D"}, {"#D5D5FF", "#00376F"}, {"#FFD9FF", "#5E002F"}};
    const int c = qBound(1, barClass, 3) - 1;
    m_scoreBar->setStyleSheet(
        QStringLiteral("QWidget#scoreBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 %1, stop:1 %2); }")
            .arg(QLatin1String(colours[c][0]), QLatin1String(colours[c][1])));
    // A score of 49 on a panel 300 pixels wide gives 147 pixels; a score of 0 leaves no bar.
    m_scoreBar->setGeometry(0, 0, qRound(m_score * m_scorePanel->width() / 100.0), m_scorePanel->height());
}

void SeoCheckWindow::showRules() {
    // Without a rules window the button does nothing. The language is passed on before each
    // opening, so the rules follow the language this window uses now.
    if (!m_rulesWindow) return;
    m_rulesWindow->setLanguage(m_language);
    windowPrompts().execDialog(*m_rulesWindow);
}
