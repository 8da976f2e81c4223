#pragma once
// The brightness slider keeps the proportions of the channels: green and blue are stored as
// whole hundredths of red and scaled back from the slider position.

#include <optional>

namespace chroma {

// Nearest integer, halves to the even neighbour.
int roundHalfEven(double x);

struct BrightnessRatios {
    float green = 0; // 100 * G / R, rounded
    float blue = 0;  // 100 * B / R, rounded
};

// The ratios of a colour; nothing when red is 0 (no proportion can be taken from it).
std::optional<BrightnessRatios> ratiosOf(int r, int g, int b);

struct Channels {
    int r = 0, g = 0, b = 0;
};

// The colour the brightness slider gives at `position` (0..255): red is the position, green
// and blue follow the ratios, each held within 0..255.
Channels applyBrightness(int position, const BrightnessRatios& ratios);

} // namespace chroma
