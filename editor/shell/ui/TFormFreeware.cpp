/*
 * Drives a timed splash dialog. Showing it centres the window, then FormShow() resets the counter,
 * the bar and the address text, and FormActivate() starts Timer2; from there Timer2Timer()
 * advances the bar until LastTick and leaves the closing to BitBtn1Click() after a pause. No input
 * is needed for it to finish, and keys are swallowed.
 */
#include "shell/ui/TFormFreeware.h"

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
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {

// A frame filled with a vertical gradient: the trough of the bar and the bar itself.
class GradientPanel : public QFrame {
public:
    // StartScreen.cpp has a class and a label helper of the same names; the unnamed namespaces
    // keep them apart, so a change here does not reach the other screen.
    GradientPanel(QColor top, QColor bottom, QWidget* parent) : QFrame(parent), m_top(top), m_bottom(bottom) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, m_top);
        g.setColorAt(1, m_bottom);
        p.fillRect(rect(), g);
        // The painter has to end first, because QFrame::paintEvent() opens its own and a widget
        // takes one active painter at a time.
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

TFormFreeware::TFormFreeware(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormFreeware"));
    setFixedSize(340, 180);
    setWindowTitle(QStringLiteral("Tagwright"));
    setFont(textFont(12));

    LabelTitle = centredLabel(this, titleFont(21), QRect(0, 30, 340, 34));
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    LabelTitle->setText(QStringLiteral("Tagwright"));

    Label2 = centredLabel(this, textFont(15), QRect(0, 66, 340, 22));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setText(QStringLiteral("Freeware"));

    QFont link = textFont(12);
    link.setUnderline(true);
    Label3 = centredLabel(this, link, QRect(40, 98, 260, 20));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->installEventFilter(this);

    Panel1 = new GradientPanel(Qt::white, QColor(0x9A, 0x9A, 0x9A), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(50, 134, 240, 18);

    // As a child of Panel1 the bar is placed in the panel's coordinates and clipped to it; only
    // its width changes later.
    Balken = new GradientPanel(colorFromValue(16767487), colorFromValue(3080286), Panel1);
    Balken->setObjectName(QStringLiteral("Balken"));
    Balken->setGeometry(0, 0, 1, 18);

    BitBtn1 = new QPushButton(QStringLiteral("Start"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Hidden and disabled, the button can be neither clicked nor reached by the keyboard; the
    // closing comes from the timer.
    BitBtn1->hide();
    BitBtn1->setEnabled(false);

    Timer2.setInterval(TickMilliseconds);
    connect(&Timer2, &QTimer::timeout, this, &TFormFreeware::Timer2Timer);

    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), 20, 20);
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}

void TFormFreeware::FormShow() {
    m_counter = 0;
    Balken->resize(1, Panel1->height());
    Label3->setText(makerWebAddressText(Language));
}

void TFormFreeware::FormActivate() {
    if (!Timer2.isActive() && m_counter < LastTick) Timer2.start();
}

void TFormFreeware::Timer2Timer() {
    ++m_counter;
    if (m_counter < LastTick) {
        // Counter 25 gives 25 * 240 / 100.0 = 60 pixels. The scale is fixed at 100 whatever
        // LastTick is, so steps beyond 100 would make the bar wider than the panel.
        Balken->resize(qRound(m_counter * Panel1->width() / 100.0), Panel1->height());
        return;
    }
    Timer2.stop();
    Balken->resize(Panel1->width(), Panel1->height());
    QCoreApplication::processEvents();
    // With the dialog as the receiver, the call is dropped if the dialog is destroyed during the
    // pause.
    QTimer::singleShot(PauseMilliseconds, this, &TFormFreeware::BitBtn1Click);
}

void TFormFreeware::BitBtn1Click() { accept(); }

void TFormFreeware::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // Must run before FormActivate(), which does not start the timer while the counter still
    // stands at LastTick from an earlier show.
    FormShow();
    // A borderless window is not always made active by the window manager; the bar must run
    // all the same, or the screen would never close.
    FormActivate();
}

void TFormFreeware::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintSplashBackground(p, rect());
}

void TFormFreeware::keyPressEvent(QKeyEvent* e) {
    // The screen closes by itself: no key ends it early, and F4 (the next problem of the
    // HTML check) must not reach the main window behind it.
    e->accept();
}

bool TFormFreeware::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Label3 && e->type() == QEvent::MouseButtonRelease) {
        launcher().openUrl(QUrl(QStringLiteral("https://") + Label3->text()));
        // The release counts as handled here and does not go on to the label.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}
