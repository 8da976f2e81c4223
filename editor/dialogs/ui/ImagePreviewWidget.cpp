/*
 * Keeps a 32-bit copy of a picture, paints it at its own size or scaled to the widget, and reports
 * left-button mouse events in picture pixels. The invert methods draw straight into that copy
 * through one shared XOR painter, so there is no separate overlay. An outline is erased by
 * repeating the same call with the same coordinates, or with all other marks by showPicture.
 */
#include "dialogs/ui/ImagePreviewWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

ImagePreviewWidget::ImagePreviewWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image"));
    setCursor(Qt::CrossCursor);
    fitSize();
}

void ImagePreviewWidget::showPicture(const QImage& picture) {
    // A format the inverting pen works on, whatever the file held (palette GIFs, grey JPEGs).
    m_shown = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    fitSize();
    update();
}

void ImagePreviewWidget::setStretch(bool on, QSize size) {
    m_stretch = on;
    m_stretchSize = size;
    fitSize();
    update();
}

void ImagePreviewWidget::setEmptySize(QSize size) {
    m_emptySize = size;
    fitSize();
}

// The stretch size wins even when no picture is loaded. Sizes below 1 x 1 are raised:
// setStretch(true) without a size passes the invalid QSize of -1 x -1 and gives a 1 x 1 widget.
void ImagePreviewWidget::fitSize() {
    QSize s = m_stretch ? m_stretchSize : (m_shown.isNull() ? m_emptySize : m_shown.size());
    setFixedSize(s.expandedTo(QSize(1, 1)));
}

// XOR with white flips the colour bits: 0x204060 becomes 0xDFBF9F, and a second pass brings
// 0x204060 back. Antialiasing stays off so that covered pixels are flipped whole.
template <typename Draw> void ImagePreviewWidget::invert(Draw draw) {
    if (m_shown.isNull()) return;
    QPainter p(&m_shown);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 0, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    draw(p);
    p.end();
    update();
}

namespace {
// A box from two corners in any order, the far edge excluded; empty when it has no inside.
QRect boxOf(int x1, int y1, int x2, int y2) {
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    return QRect(l, t, r - l, b - t);
}
} // namespace

void ImagePreviewWidget::invertRect(int x1, int y1, int x2, int y2) {
    const QRect box = boxOf(x1, y1, x2, y2);
    // Corners (10, 20) and (4, 5) give a 6 x 15 box at (4, 5), whose outline covers columns 4 to 9
    // and rows 5 to 19.
    if (box.width() < 1 || box.height() < 1) return;
    // An aliased one-pixel outline of a w x h rectangle covers w + 1 columns; one less keeps
    // the far edge out, so the whole-picture box stays inside the picture.
    invert([&](QPainter& p) { p.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1); });
}

void ImagePreviewWidget::invertEllipse(int x1, int y1, int x2, int y2) {
    const QRect box = boxOf(x1, y1, x2, y2);
    if (box.width() < 1 || box.height() < 1) return;
    invert([&](QPainter& p) { p.drawEllipse(box.x(), box.y(), box.width() - 1, box.height() - 1); });
}

void ImagePreviewWidget::invertCircle(int cx, int cy, int radius) {
    if (radius <= 0) return;
    invert([&](QPainter& p) { p.drawEllipse(QPoint(cx, cy), radius, radius); });
}

void ImagePreviewWidget::invertLine(QPoint from, QPoint to) {
    invert([&](QPainter& p) { p.drawLine(from, to); });
}

void ImagePreviewWidget::invertPolyline(const QList<QPoint>& points) {
    if (points.size() < 2) return;
    invert([&](QPainter& p) { p.drawPolyline(points.constData(), int(points.size())); });
}

void ImagePreviewWidget::paintEvent(QPaintEvent*) {
    if (m_shown.isNull()) return;
    QPainter p(this);
    if (m_stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(rect(), m_shown);
    } else {
        p.drawImage(0, 0, m_shown);
    }
}

// A 200 pixel wide widget showing an 800 pixel wide picture maps x = 50 to 200. The result is not
// clamped: a drag that leaves the widget can give negative or too large positions.
QPoint ImagePreviewWidget::pictureAt(QPoint pos) const {
    if (!m_stretch || m_shown.isNull() || width() <= 0 || height() <= 0) return pos;
    return QPoint(pos.x() * m_shown.width() / width(), pos.y() * m_shown.height() / height());
}

void ImagePreviewWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit pressed(pictureAt(e->position().toPoint()));
}

void ImagePreviewWidget::mouseMoveEvent(QMouseEvent* e) {
    // A move event names no single button, so the held buttons are tested instead.
    if (e->buttons() & Qt::LeftButton) emit moved(pictureAt(e->position().toPoint()));
}

void ImagePreviewWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit released(pictureAt(e->position().toPoint()));
}
