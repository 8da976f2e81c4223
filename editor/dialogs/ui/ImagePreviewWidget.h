#pragma once
// The picture of the image dialog, with the outline of the map area drawn into it. Outlines
// are drawn inverting what lies below them, so drawing the same outline twice takes it away
// again: that is how the rubber band follows the pointer.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>

class ImagePreviewWidget : public QWidget {
    Q_OBJECT
public:
    explicit ImagePreviewWidget(QWidget* parent = nullptr);

    // Shows the picture unmarked; a null image empties the preview.
    void showPicture(const QImage& picture);
    bool isEmpty() const { return m_shown.isNull(); }
    // What the preview shows right now, outlines included, in picture pixels.
    const QImage& shown() const { return m_shown; }

    // Without stretching the widget takes the picture's size (or `emptySize` without one); with
    // it, the given size, and the picture is scaled to it.
    void setStretch(bool on, QSize size = {});
    bool stretched() const { return m_stretch; }
    void setEmptySize(QSize size);

    // The box runs from (x1, y1) to (x2, y2), the far edge excluded.
    void invertRect(int x1, int y1, int x2, int y2);
    void invertEllipse(int x1, int y1, int x2, int y2);
    void invertCircle(int cx, int cy, int radius);
    void invertLine(QPoint from, QPoint to);
    void invertPolyline(const QList<QPoint>& points);

signals:
    void pressed(QPoint at);
    void moved(QPoint at);
    void released(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    template <typename Draw> void invert(Draw draw);
    void fitSize();
    QPoint pictureAt(QPoint widgetPos) const;

    QImage m_shown;
    bool m_stretch = false;
    QSize m_stretchSize;
    QSize m_emptySize{200, 200};
};
