#pragma once
// The system colours of the colour-value notation, resolved against the application palette.

#include "core/ColorValues.h"

#include <QPalette>

namespace chroma {

struct SystemColorRole {
    int index;
    const char* name;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// One row per system colour index 0..30; index 25 has no name and no role.
const QList<SystemColorRole>& systemColorRoles();

// The current colour of system colour `index` in the application palette, 00BBGGRR.
ColorValue systemColorValue(int index);

} // namespace chroma
