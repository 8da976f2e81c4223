/*
 * Runs a splash window that closes itself. Each show centres the window, sets counter and bar back
 * and starts the timer; its timeouts call advanceProgress(), which widens the bar until the
 * counter reaches LastTick, then stops the timer and arms a single shot that accepts the dialog.
 * Clicks on the address come in through the event filter, as a plain label has no click signal.
 */
#include "shell/ui/StartScreen.h"

#include "shell/ui/BrandArtUi.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/Launcher.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QUrl>

namespace {

// A frame filled with a vertical gradient: the trough of the bar and the bar itself.
class GradientPanel : public QFrame {
public:
    GradientPanel(QColor top, QColor bottom, QWidget* parent) : QFrame(parent), m_top(top), m_bottom(bottom) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, m_top);
        g.setColorAt(1, m_bottom);
        p.fillRect(rect(), g);
        p.end();
        QFrame::paintEvent(e);
    }

private:
    QColor m_top, m_bottom;
};

QLabel* centredLabel(QWidget* parent, const QFont& font, const QRect& geometry) {
    auto* l = new QLabel(parent);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(geometry);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return l;
}

} // namespace

StartScreen::StartScreen(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("StartScreen"));
    setFixedSize(340, 180);
    setWindowTitle(QStringLiteral("Tagwright"));
    setFont(textFont(12));

    m_titleLabel = centredLabel(this, titleFont(21), QRect(0, 30, 340, 34));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setText(QStringLiteral("Tagwright"));

    m_freewareLabel = centredLabel(this, textFont(15), QRect(0, 66, 340, 22));
    m_freewareLabel->setObjectName(QStringLiteral("freewareLabel"));
    m_freewareLabel->setText(QStringLiteral("Freeware"));

    QFont link = textFont(12);
    link.setUnderline(true);
    m_addressLabel = centredLabel(this, link, QRect(40, 98, 260, 20));
    m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
    m_addressLabel->setCursor(Qt::PointingHandCursor);
    m_addressLabel->installEventFilter(this);

    m_progressTrough = new GradientPanel(Qt::white, QColor(0x9A, 0x9A, 0x9A), this);
    m_progressTrough->setObjectName(QStringLiteral("progressTrough"));
    m_progressTrough->setGeometry(50, 134, 240, 18);

    m_progressBar = new GradientPanel(colorFromValue(16767487), colorFromValue(3080286), m_progressTrough);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setGeometry(0, 0, 1, 18);

    m_tickTimer.setInterval(TickMilliseconds);
    connect(&m_tickTimer, &QTimer::timeout, this, &StartScreen::advanceProgress);

    QPainterPath rounded;
    // Needs the fixed size set above, since rect() supplies the outline. The mask cuts off what
    // lies outside the 20 pixel corners, for painting as well as for the mouse.
    rounded.addRoundedRect(QRectF(rect()), 20, 20);
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}

void StartScreen::resetProgress() {
    m_counter = 0;
    m_progressBar->resize(1, m_progressTrough->height());
    m_addressLabel->setText(makerWebAddressText(m_language));
}

void StartScreen::startTicking() {
    // The counter test keeps a finished run from starting again, so resetProgress() has to come
    // first when the screen is shown a second time.
    if (!m_tickTimer.isActive() && m_counter < LastTick) m_tickTimer.start();
}

void StartScreen::advanceProgress() {
    ++m_counter;
    if (m_counter < LastTick) {
        // The counter is a percentage of the trough's width: with 240 pixels, tick 1 gives 2.4,
        // rounded to 2, and tick 99 gives 237.6, rounded to 238. Dividing by 100.0 keeps the
        // fraction for qRound().
        m_progressBar->resize(qRound(m_counter * m_progressTrough->width() / 100.0), m_progressTrough->height());
        return;
    }
    m_tickTimer.stop();
    m_progressBar->resize(m_progressTrough->width(), m_progressTrough->height());
    // The timer is stopped already, so it cannot tick again while pending events, such as the
    // repaint of the full bar, are handled here.
    QCoreApplication::processEvents();
    QTimer::singleShot(PauseMilliseconds, this, &QDialog::accept);
}

void StartScreen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    resetProgress();
    // A borderless window is not always made active by the window manager; the bar must run
    // all the same, or the screen would never close.
    startTicking();
}

void StartScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintSplashBackground(p, rect());
}

// Leaving out QDialog's handler also switches off Escape, which would reject the dialog; the
// accept() below belongs to the event, marks it as handled and closes nothing.
void StartScreen::keyPressEvent(QKeyEvent* e) {
    // The screen closes by itself: no key ends it early, and F4 (the next problem of the
    // HTML check) must not reach the main window behind it.
    e->accept();
}

bool StartScreen::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_addressLabel && e->type() == QEvent::MouseButtonRelease) {
        // The scheme is put before the visible text, so makerWebAddressText() has to deliver the
        // address without one.
        launcher().openUrl(QUrl(QStringLiteral("https://") + m_addressLabel->text()));
        return true;
    }
    return QDialog::eventFilter(watched, e);
}
