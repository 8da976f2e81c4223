/*
 * Draws a slider for 0 to 255 on a gradient groove and turns mouse, wheel and keys into positions.
 * All input ends in setPosition, which stores the value, repaints and signals. positionAt and
 * paintEvent use the same groove rectangle, so the thumb appears where the mouse points.
 */
#include "ColorTrackBar.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

ColorTrackBar::ColorTrackBar(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(22);
}

void ColorTrackBar::setPosition(int position) {
    // Ignoring an unchanged value is what ends the signal loop when a listener writes the position
    // back.
    if (position < minimum() || position > maximum() || position == m_position) return;
    m_position = position;
    update();
    emit posChanged(m_position);
}

void ColorTrackBar::setGradient(const QColor& from, const QColor& to) {
    m_from = from;
    m_to = to;
    update();
}

QRect ColorTrackBar::grooveRect() const {
    // The 6 pixels at each side leave room for the thumb, which reaches 5 to either side of its
    // centre.
    return rect().adjusted(6, 5, -6, -7);
}

int ColorTrackBar::positionAt(int x) const {
    const QRect g = grooveRect();
    // Guards the division below against a groove of one pixel or less.
    if (g.width() <= 1) return minimum();
    const double f = double(x - g.left()) / double(g.width() - 1);
    // In a 212-pixel-wide bar the groove covers x from 6 to 205. x = 105 gives 99 / 199 * 255 =
    // 126.9, rounded to 127. The bounds hold a drag beyond either end at that end.
    return qBound(minimum(), int(f * maximum() + 0.5), maximum());
}

void ColorTrackBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect g = grooveRect();
    QLinearGradient grad(g.topLeft(), g.topRight());
    grad.setColorAt(0, m_from);
    grad.setColorAt(1, m_to);
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    p.setBrush(grad);
    p.drawRoundedRect(QRectF(g).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    // The thumb: a small pointer under the groove and a line through it.
    const double x = g.left() + (g.width() - 1) * double(m_position) / maximum() + 0.5;
    QPainterPath thumb;
    thumb.moveTo(x, g.bottom() - 2);
    thumb.lineTo(x + 5, height() - 1);
    thumb.lineTo(x - 5, height() - 1);
    thumb.closeSubpath();
    const QColor accent =
        hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::WindowText);
    p.setBrush(accent);
    p.setPen(QPen(palette().color(QPalette::Base), 1));
    p.drawPath(thumb);
    p.setPen(QPen(accent, 2));
    p.drawLine(QPointF(x, g.top() - 3), QPointF(x, g.bottom()));
}

void ColorTrackBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) setPosition(positionAt(int(e->position().x())));
}

void ColorTrackBar::mouseMoveEvent(QMouseEvent* e) {
    // A move event names no single button, so the held ones are tested.
    if (e->buttons() & Qt::LeftButton) setPosition(positionAt(int(e->position().x())));
}

void ColorTrackBar::keyPressEvent(QKeyEvent* e) {
    int target = m_position;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        target -= 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        target += 1;
        break;
    case Qt::Key_PageDown:
        target -= 16;
        break;
    case Qt::Key_PageUp:
        target += 16;
        break;
    case Qt::Key_Home:
        target = minimum();
        break;
    case Qt::Key_End:
        target = maximum();
        break;
    default:
        // Keys not handled here go to the base class, so they can travel on to the parent.
        QWidget::keyPressEvent(e);
        return;
    }
    // setPosition refuses values out of range, so they are clamped first: PageUp at 250 aims for
    // 266 and lands on 255 instead of doing nothing.
    setPosition(qBound(minimum(), target, maximum()));
}

void ColorTrackBar::wheelEvent(QWheelEvent* e) {
    // One notch of a common wheel is 120 units; a smaller delta gives zero steps.
    const int steps = e->angleDelta().y() / 120;
    if (steps) setPosition(qBound(minimum(), m_position + steps, maximum()));
}
