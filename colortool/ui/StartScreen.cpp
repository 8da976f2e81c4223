/*
 * Shows a frameless modal screen whose coloured bar fills up before the screen closes itself.
 * Showing it resets the counter and starts a repeating timer; the timeouts widen the bar by about
 * a hundredth of its frame, and the hundredth starts a pause that ends in accept(). Until then
 * m_finished is false and close requests are ignored. Clicks on the logo or the address open the
 * maker's page.
 */
#include "StartScreen.h"

#include "Artwork.h"
#include "ChromaPrompts.h"
#include "ClickLabel.h"
#include "WebAddresses.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The bar itself: a gradient across the whole frame, of which the bar shows its own width.
class GradientBar : public QWidget {
public:
    explicit GradientBar(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The gradient spans the parent frame, not the bar, so the colours keep their place while
        // the bar grows; at half width its right end has just reached the green of stop 0.5.
        const int full = parentWidget() ? parentWidget()->width() : width();
        QLinearGradient g(0, 0, full, 0);
        g.setColorAt(0.0, QColor(220, 40, 40));
        g.setColorAt(0.25, QColor(240, 200, 30));
        g.setColorAt(0.5, QColor(50, 180, 70));
        g.setColorAt(0.75, QColor(40, 120, 220));
        g.setColorAt(1.0, QColor(150, 60, 190));
        p.fillRect(rect(), g);
    }
};

} // namespace

StartScreen::StartScreen(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("Chromaset free"));
    setModal(true);
    setFixedSize(460, 250);

    m_logoLabel = new ClickLabel(this);
    m_logoLabel->setPixmap(chroma::logoPixmap(96));
    m_logoLabel->setFixedSize(96, 96);

    auto* title = new QLabel(QStringLiteral("Chromaset free"), this);
    QFont big = title->font();
    big.setPointSize(21);
    big.setBold(true);
    title->setFont(big);
    title->setStyleSheet(QStringLiteral("color: #1c2a48;"));

    auto* tagline = new QLabel(QStringLiteral("RGB \u2022 HTML \u2022 TColor"), this);
    tagline->setStyleSheet(QStringLiteral("color: #4a5670;"));

    m_addressLabel = new ClickLabel(this);
    m_addressLabel->setStyleSheet(QStringLiteral("color: #1f4fb0; text-decoration: underline;"));

    m_barFrame = new QFrame(this);
    m_barFrame->setFrameShape(QFrame::Box);
    m_barFrame->setStyleSheet(QStringLiteral("QFrame { background: white; border: 1px solid #7a869e; }"));
    m_barFrame->setFixedHeight(14);
    m_bar = new GradientBar(m_barFrame);
    m_bar->setGeometry(0, 0, 0, 14);

    auto* text = new QVBoxLayout;
    text->addStretch();
    text->addWidget(title);
    text->addWidget(tagline);
    text->addSpacing(12);
    text->addWidget(m_addressLabel);
    text->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_logoLabel, 0, Qt::AlignVCenter);
    top->addSpacing(18);
    top->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 24);
    layout->addLayout(top, 1);
    layout->addSpacing(10);
    layout->addWidget(m_barFrame);

    connect(&m_tickTimer, &QTimer::timeout, this, &StartScreen::tick);
    connect(m_logoLabel, &ClickLabel::clicked, this, &StartScreen::openMakerPage);
    connect(m_addressLabel, &ClickLabel::clicked, this, &StartScreen::openMakerPage);
}

void StartScreen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The reset comes before the timer starts, so a screen shown a second time begins with an
    // empty bar and m_finished false again.
    restart();
    startTicking();
}

void StartScreen::restart() {
    m_counter = 0;
    m_finished = false;
    m_bar->resize(0, m_barFrame->height());
    // Looked up at each showing rather than in the constructor, so the address follows the value
    // m_language has at that moment.
    const QString page = chroma::makerPage(m_language);
    m_addressLabel->setText(chroma::shownAddress(page));
    m_logoLabel->setToolTip(page);
}

void StartScreen::startTicking() {
    m_tickTimer.setInterval(tickIntervalMs);
    m_tickTimer.start();
}

void StartScreen::tick() {
    if (m_finished) return;
    ++m_counter;
    if (m_counter < 100) {
        const int c = qBound(0, m_counter, 100);
        // The layout leaves the frame 404 pixels (460 less two margins of 28), so tick 25 gives
        // qRound(25 * 404 / 100.0) = 101.
        m_bar->setGeometry(0, 0, qRound(double(c) * m_barFrame->width() / 100.0), m_barFrame->height());
        m_bar->update();
        return;
    }
    // The timer is stopped and m_finished set before processEvents() lets other handlers run, so
    // no further tick can start a second pause.
    m_tickTimer.stop();
    m_bar->setGeometry(0, 0, m_barFrame->width(), m_barFrame->height());
    m_finished = true;
    QCoreApplication::processEvents();
    // The pause runs in the event loop, so the window keeps painting while it waits.
    QTimer::singleShot(pauseMs, this, [this] { accept(); });
}

void StartScreen::openMakerPage() {
    chroma::chromaPrompts().openUrl(QUrl(chroma::makerPage(m_language)));
}

void StartScreen::closeEvent(QCloseEvent* e) {
    // Only the end of the bar closes the start screen; the window manager's close does not.
    if (!m_finished) {
        e->ignore();
        return;
    }
    m_tickTimer.stop();
    QDialog::closeEvent(e);
}

void StartScreen::keyPressEvent(QKeyEvent* e) {
    // F4 (and so Alt+F4) and Escape would close the screen before its time.
    if (e->key() == Qt::Key_F4 || e->key() == Qt::Key_Escape) {
        // QDialog's own handler turns Escape into reject(), which does not ask closeEvent() first,
        // so the key has to be stopped here.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void StartScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(250, 252, 255));
    g.setColorAt(1, QColor(214, 224, 242));
    p.fillRect(rect(), g);
    p.setPen(QPen(QColor(122, 134, 158), 1));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so a
    // 460 by 250 window needs a rectangle of 459 by 249 to keep them visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
