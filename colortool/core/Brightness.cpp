#include "Brightness.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace chroma {

int roundHalfEven(double x) {
    // The default floating-point mode already rounds halves to even; make it explicit so a
    // caller that changed the mode cannot change our results.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    std::fesetround(saved);
    return int(r);
}

std::optional<BrightnessRatios> ratiosOf(int r, int g, int b) {
    if (r == 0) return std::nullopt;
    // The factor is kept in single precision, the division itself in double.
    const float f = float(r) / 100.0f;
    BrightnessRatios out;
    out.green = float(roundHalfEven(double(g) / double(f)));
    out.blue = float(roundHalfEven(double(b) / double(f)));
    return out;
}

Channels applyBrightness(int position, const BrightnessRatios& ratios) {
    const float x = float(position) / 100.0f;
    Channels c;
    c.r = position;
    c.g = std::clamp(roundHalfEven(double(ratios.green) * double(x)), 0, 255);
    c.b = std::clamp(roundHalfEven(double(ratios.blue) * double(x)), 0, 255);
    return c;
}

} // namespace chroma
