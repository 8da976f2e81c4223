#pragma once
// A slider whose groove is a colour gradient. Setting a position outside the range, or the one
// it already has, does nothing; only a real move announces itself.

#include <QColor>
#include <QWidget>

class ColorTrackBar : public QWidget {
    Q_OBJECT
public:
    explicit ColorTrackBar(QWidget* parent = nullptr);

    int position() const { return m_position; }
    int minimum() const { return 0; }
    int maximum() const { return 255; }
    void setPosition(int position);
    void setGradient(const QColor& from, const QColor& to);

    QSize sizeHint() const override { return {200, 22}; }
    QSize minimumSizeHint() const override { return {60, 18}; }

signals:
    void posChanged(int position);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    QRect grooveRect() const;
    int positionAt(int x) const;

    int m_position = 0;
    QColor m_from = Qt::white;
    QColor m_to = Qt::black;
};
