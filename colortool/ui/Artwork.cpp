/*
 * Paints the pictures with QPainter on transparent pixmaps, so no image files are needed. The
 * cursor and the pipette icon share one drawing routine, which works in a 32-unit box and is
 * scaled by its caller. The logo takes its size from the caller and scales its drop and pens to
 * match.
 */
#include "Artwork.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace chroma {

// A pipette lying from the upper right to its tip at the lower left, drawn in a 32 x 32 box.
// With a halo its outline gets a light rim, so that the cursor stays visible on dark areas.
static void paintPipette(QPainter& p, double scale, const QColor& outline, const QColor& body,
                         bool halo = false) {
    // The caller's painter gets its own scale and rotation back at the restore() below.
    p.save();
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the centre first, so that the rotation turns the pipette about the
    // middle of the box. In the other order the move itself would be rotated.
    p.translate(16, 16);
    p.rotate(45);
    // Along the y axis, tip downward; the rotation brings it to the lower left.
    QPainterPath glass;
    glass.moveTo(-2.5, -2);
    glass.lineTo(2.5, -2);
    glass.lineTo(2.5, 12);
    glass.lineTo(0, 19.5);
    glass.lineTo(-2.5, 12);
    glass.closeSubpath();
    QPainterPath collar;
    collar.addRoundedRect(QRectF(-5, -5, 10, 3.5), 1, 1);
    QPainterPath bulb;
    bulb.addRoundedRect(QRectF(-3.5, -17, 7, 12.5), 3, 3);
    if (halo) {
        // The rim is drawn first and lies under everything else. Its pen is 3.4 wide against 1.4
        // for the outline, so 1 unit shows on each side. Uniting the three paths keeps the rim
        // from running between the parts.
        p.setPen(QPen(QColor(255, 255, 255, 230), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glass.united(collar).united(bulb));
    }
    p.setPen(QPen(outline, 1.4));
    p.setBrush(QColor(235, 245, 255));
    p.drawPath(glass);
    // The liquid has no outline and is 3 units wide inside the 5-unit glass, so it does not touch
    // the glass's edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 130, 230));
    p.drawRect(QRectF(-1.5, 6, 3, 6.5));
    // Collar and bulb come last to cover the open top of the glass: the collar reaches down to
    // -1.5, past the glass's upper edge at -2.
    p.setPen(QPen(outline, 1.4));
    p.setBrush(body);
    p.drawPath(collar);
    p.drawPath(bulb);
    p.restore();
}

QCursor pipetteCursor() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paintPipette(p, 1.0, Qt::black, QColor(60, 60, 60), true);
    p.end();
    // The hot spot is the tip: (16,16) + 19.5 along the 45-degree-rotated axis.
    return QCursor(pm, 2, 29);
}

QIcon pipetteIcon() {
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // A scale of 2 makes the 32-unit drawing fill the 64-pixel pixmap.
    paintPipette(p, 2.0, QColor(40, 40, 40), QColor(70, 70, 70));
    return QIcon(pm);
}

QIcon copyIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.6));
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(5, 3, 15, 19), 2, 2);
    // The second sheet is painted over the first, shifted by 7 to the right and down, and carries
    // the three text lines at 16, 20 and 24.
    p.setBrush(QColor(220, 235, 255));
    p.drawRoundedRect(QRectF(12, 10, 15, 19), 2, 2);
    p.setPen(QPen(QColor(90, 120, 170), 1.4));
    for (int y = 16; y <= 24; y += 4)
        p.drawLine(QPointF(15.5, y), QPointF(23.5, y));
    return QIcon(pm);
}

QIcon paletteIcon() {
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath board;
    board.addEllipse(QRectF(4, 8, 56, 48));
    QPainterPath hole;
    hole.addEllipse(QRectF(36, 38, 10, 9));
    p.setPen(QPen(QColor(110, 70, 30), 2));
    p.setBrush(QColor(222, 184, 135));
    // Cutting the hole out of the path leaves it transparent and gives its edge the same outline
    // as the board.
    p.drawPath(board.subtracted(hole));
    const QColor dots[] = {QColor(220, 30, 30), QColor(250, 200, 0), QColor(40, 170, 60),
                           QColor(30, 100, 220), QColor(150, 50, 180)};
    const QPointF at[] = {{16, 24}, {28, 17}, {42, 19}, {51, 29}, {15, 39}};
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    // Colours and places are paired by index, so both arrays must keep five entries.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(at[i], 5.5, 5.5);
    }
    return QIcon(pm);
}

QPixmap logoPixmap(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free all round, so that the smoothed edge of the circle is not cut off.
    const QRectF r(1, 1, size - 2, size - 2);
    QConicalGradient wheel(r.center(), 90);
    // Red stands at both ends, at 0 and at 6/6, so the wheel closes without a seam.
    const QColor stops[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red};
    for (int i = 0; i < 7; ++i)
        wheel.setColorAt(i / 6.0, stops[i]);
    p.setPen(QPen(QColor(40, 40, 40), size / 40.0));
    p.setBrush(wheel);
    p.drawEllipse(r);
    // White covers the wheel fully at the centre and thins out to nothing at the rim, where the
    // pure hues remain.
    QRadialGradient fade(r.center(), r.width() / 2);
    fade.setColorAt(0, QColor(255, 255, 255, 255));
    fade.setColorAt(0.35, QColor(255, 255, 255, 200));
    fade.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawEllipse(r);
    // A drop at the centre: the colour being taken.
    const double s = size / 64.0;
    QPainterPath drop;
    const QPointF c = r.center();
    // The drop is designed for a 64-pixel logo. At 72 pixels s is 1.125 and its tip lies 15.75
    // above the centre. The first and third curves mirror each other, so a change to one side
    // belongs in the other as well.
    drop.moveTo(c.x(), c.y() - 14 * s);
    drop.cubicTo(c.x() + 4 * s, c.y() - 6 * s, c.x() + 9 * s, c.y() - 1 * s, c.x() + 9 * s, c.y() + 5 * s);
    drop.cubicTo(c.x() + 9 * s, c.y() + 11 * s, c.x() - 9 * s, c.y() + 11 * s, c.x() - 9 * s, c.y() + 5 * s);
    drop.cubicTo(c.x() - 9 * s, c.y() - 1 * s, c.x() - 4 * s, c.y() - 6 * s, c.x(), c.y() - 14 * s);
    p.setPen(QPen(QColor(20, 40, 90), 1.5 * s));
    p.setBrush(QColor(40, 110, 220));
    p.drawPath(drop);
    return pm;
}

} // namespace chroma
