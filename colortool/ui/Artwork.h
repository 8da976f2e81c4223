#pragma once
// The colour tool's pictures, painted rather than shipped: the pipette cursor, the button
// glyphs and the logo.

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace chroma {

QCursor pipetteCursor();
QIcon copyIcon();
QIcon pipetteIcon();
QIcon paletteIcon();
QPixmap logoPixmap(int size);

} // namespace chroma
