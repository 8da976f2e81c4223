#pragma once
// Colour values in the 00BBGGRR layout (red in the low byte), their names, and the HTML code.
// System colours are $FF000000 plus an index; what they look like is asked of a resolver, so
// this file stays free of any GUI.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace chroma {

using ColorValue = quint32;

constexpr ColorValue kSystemColorFlag = 0xFF000000u;
constexpr ColorValue kClDefault = 0x20000000u;
constexpr ColorValue kClNone = 0x1FFFFFFFu;
constexpr int kLastSystemColorIndex = 30;
constexpr int kUnnamedSystemColorIndex = 25; // the one index of 0..30 without a colour

struct NamedColor {
    const char* name;
    ColorValue value;
};

// Every name the colour-value notation knows, in the order they are looked up.
const QList<NamedColor>& colorNames();

constexpr ColorValue rgbValue(int r, int g, int b) {
    return ColorValue(r & 0xFF) | (ColorValue(g & 0xFF) << 8) | (ColorValue(b & 0xFF) << 16);
}
constexpr int redOf(ColorValue v) {
    return int(v & 0xFF);
}
constexpr int greenOf(ColorValue v) {
    return int((v >> 8) & 0xFF);
}
constexpr int blueOf(ColorValue v) {
    return int((v >> 16) & 0xFF);
}

// A name of the table when the value is one, else "$" and eight upper-case hex digits.
QString colorToText(ColorValue value);
// A table name (any letter case), or an integer: decimal, or hex after "$" or "0x".
std::optional<ColorValue> textToColor(const QString& text);

// Integer reading as the colour tool's fields do it: optional sign, decimal, or "$"/"0x" hex;
// the result must fit 32 bits. Blanks around the text are not accepted.
std::optional<qint64> parseInteger(const QString& text);

// Gives the current RGB value (00BBGGRR) of system colour `index` (0..30).
using SystemColorResolver = std::function<ColorValue(int index)>;

// A system colour becomes its current value; any other value keeps its low three bytes.
ColorValue colorToRgb(ColorValue value, const SystemColorResolver& resolve);
// "#RRGGBB", upper-case digits.
QString channelsToHtml(int r, int g, int b);
QString colorToHtml(ColorValue value, const SystemColorResolver& resolve);

// Accepts "#RRGGBB" and the short form "#RGB"; gives "#RRGGBB" in the letter case typed, or
// nothing for any other text.
std::optional<QString> normalizeHtml(const QString& html);
// '#FF8000' -> $000080FF: the digit pairs are read in reverse order as one hex number.
std::optional<ColorValue> htmlToColorValue(const QString& html);

} // namespace chroma
