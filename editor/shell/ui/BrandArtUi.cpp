/*
 * Supplies the fonts and hand-painted artwork shared by the program's windows. Both painting
 * functions derive their geometry from the rectangle they are given and wrap their work in save()
 * and restore(), so the caller's pen, brush and hints survive.
 */
#include "shell/ui/BrandArtUi.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QFont titleFont(int pixelSize) {
    QFont f;
    f.setFamilies({QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic"), QStringLiteral("TeX Gyre Adventor"),
                   QStringLiteral("DejaVu Sans")});
    // Pixels rather than points, so that text keeps its proportion to layouts given in pixels,
    // such as the about box.
    f.setPixelSize(pixelSize);
    return f;
}

QFont textFont(int pixelSize) {
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixelSize);
    return f;
}

void paintProductLogo(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shorter side sets the size, and the tile is centred; all later measures are fractions of
    // s, so the logo scales as a whole.
    const qreal s = std::min(r.width(), r.height());
    const QRectF box(r.center().x() - s / 2, r.center().y() - s / 2, s, s);

    // A rounded tile in the product's purple, lit from the top left.
    QLinearGradient tile(box.topLeft(), box.bottomRight());
    tile.setColorAt(0, QColor(0x8A, 0x3C, 0x8A));
    tile.setColorAt(1, QColor(0x4F, 0x00, 0x4F));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(box, s * 0.2, s * 0.2);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(QRectF(box.left(), box.top(), s, s * 0.45), s * 0.2, s * 0.2);

    // Angle brackets around a slash: markup, written by hand.
    QPen pen(Qt::white, s * 0.085, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal cx = box.center().x(), cy = box.center().y(), h = s * 0.22;
    // On a tile of 100 units the left bracket runs from (34, 28) through (16, 50) to (34, 72); the
    // next one mirrors it.
    p.drawPolyline(QPolygonF({QPointF(cx - s * 0.16, cy - h), QPointF(cx - s * 0.34, cy), QPointF(cx - s * 0.16, cy + h)}));
    p.drawPolyline(QPolygonF({QPointF(cx + s * 0.16, cy - h), QPointF(cx + s * 0.34, cy), QPointF(cx + s * 0.16, cy + h)}));
    pen.setColor(QColor(0xFF, 0xD9, 0xFF));
    // The painter holds a copy of the pen, so the new colour counts only once it is set again.
    p.setPen(pen);
    p.drawLine(QPointF(cx + s * 0.07, cy - h * 1.1), QPointF(cx - s * 0.07, cy + h * 1.1));
    p.restore();
}

void paintSplashBackground(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient base(r.topLeft(), r.bottomLeft());
    base.setColorAt(0, QColor(0x6A, 0x6A, 0x72));
    base.setColorAt(1, QColor(0x3A, 0x3A, 0x40));
    p.fillRect(r, base);

    // A soft purple glow behind the title.
    QRadialGradient glow(QPointF(r.center().x(), r.top() + r.height() * 0.3), r.width() * 0.55);
    glow.setColorAt(0, QColor(0x8A, 0x3C, 0x8A, 110));
    glow.setColorAt(1, QColor(0x8A, 0x3C, 0x8A, 0));
    p.fillRect(r, glow);

    // Faint lines of "markup" running across, as on a page of source text.
    p.setPen(QPen(QColor(255, 255, 255, 18), 3, Qt::SolidLine, Qt::RoundCap));
    const int widths[] = {70, 120, 45, 95, 150, 60, 110, 80};
    int y = r.top() + 14;
    // Rows are 14 pixels apart and end 8 short of the bottom: a height of 100 from 0 gives six, at
    // 14 to 84.
    for (int i = 0; y < r.bottom() - 8; ++i, y += 14) {
        const int indent = (i % 3) * 14;
        p.drawLine(r.left() + 16 + indent, y, r.left() + 16 + indent + widths[i % 8], y);
        // Flush right, with the widths shifted by three places so that the two columns differ: row
        // 0 has 70 on the left and 95 here.
        p.drawLine(r.right() - 16 - widths[(i + 3) % 8], y, r.right() - 16, y);
    }
    p.restore();
}
