#pragma once
// The product's pictures, painted rather than shipped: the logo of the about box and the
// background of the start screen.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>

class QPainter;

// A colour value as the settings store them: red in the low byte, blue in the high byte.
inline QColor colorFromValue(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// The title face where it is installed, else the closest geometric sans at hand.
QFont titleFont(int pixelSize);
// Arial where it is installed, else the desktop's sans.
QFont textFont(int pixelSize);

void paintProductLogo(QPainter& p, const QRectF& r);
void paintSplashBackground(QPainter& p, const QRect& r);
