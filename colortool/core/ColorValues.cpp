/*
 * Translates colour values between names, integers, plain RGB and HTML codes. One name table
 * serves both directions, and text that is no name is tried as an integer. Values that stand for
 * system colours pass through the caller's resolver before their channels can be shown. The HTML
 * side first brings a code to six digits and then turns the byte order round, because red is the
 * low byte in a colour value but comes first in HTML.
 */
#include "ColorValues.h"

namespace chroma {

const QList<NamedColor>& colorNames() {
    // Built once, on the first call. The entries hold pointers to string literals, so they stay
    // valid for the whole run.
    static const QList<NamedColor> table = [] {
        QList<NamedColor> t = {
            {"clBlack", 0x000000}, {"clMaroon", 0x000080},     {"clGreen", 0x008000},
            {"clOlive", 0x008080}, {"clNavy", 0x800000},       {"clPurple", 0x800080},
            {"clTeal", 0x808000},  {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
            {"clRed", 0x0000FF},   {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
            {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
            {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
            {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
        };
        // The position in this array is the system colour index: "clBtnFace" stands at 15 and gets
        // $FF00000F. The null at 25 keeps the later names at their places, and the array needs
        // exactly kLastSystemColorIndex + 1 entries for the loop below.
        const char* system[] = {
            "clScrollBar",
            "clBackground",
            "clActiveCaption",
            "clInactiveCaption",
            "clMenu",
            "clWindow",
            "clWindowFrame",
            "clMenuText",
            "clWindowText",
            "clCaptionText",
            "clActiveBorder",
            "clInactiveBorder",
            "clAppWorkSpace",
            "clHighlight",
            "clHighlightText",
            "clBtnFace",
            "clBtnShadow",
            "clGrayText",
            "clBtnText",
            "clInactiveCaptionText",
            "clBtnHighlight",
            "cl3DDkShadow",
            "cl3DLight",
            "clInfoText",
            "clInfoBk",
            nullptr,
            "clHotLight",
            "clGradientActiveCaption",
            "clGradientInactiveCaption",
            "clMenuHighlight",
            "clMenuBar",
        };
        for (int i = 0; i <= kLastSystemColorIndex; ++i)
            if (system[i]) t.append({system[i], kSystemColorFlag | ColorValue(i)});
        t.append({"clNone", kClNone});
        t.append({"clDefault", kClDefault});
        return t;
    }();
    return table;
}

QString colorToText(ColorValue value) {
    for (const NamedColor& c : colorNames())
        if (c.value == value) return QString::fromLatin1(c.name);
    // Padding to eight digits keeps the top byte visible: 0x80FF is written as $000080FF.
    // textToColor reads this form back to the same value.
    return QStringLiteral("$%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<qint64> parseInteger(const QString& text) {
    QString s = text;
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s.startsWith(QLatin1Char('-'));
        s.remove(0, 1);
    }
    int base = 10;
    if (s.startsWith(QLatin1Char('$'))) {
        base = 16;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s.remove(0, 2);
    }
    // A lone sign or prefix leaves nothing and is refused. Ten characters hold the longest 32-bit
    // decimal, and even ten hex digits stay below 2^40, so the 64-bit conversion cannot overflow.
    // Leading zeros count towards the ten.
    if (s.isEmpty() || s.size() > 10) return std::nullopt;
    // Each character is checked here because toLongLong alone would also accept surrounding
    // blanks, a second sign or another prefix, as in "--5" or "$0x10".
    for (QChar c : s) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hex = (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                         (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!digit && !(base == 16 && hex)) return std::nullopt;
    }
    bool ok = false;
    const qint64 magnitude = s.toLongLong(&ok, base);
    if (!ok) return std::nullopt;
    // Hex spells a 32-bit pattern; decimal must fit a signed 32-bit integer.
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFll) return std::nullopt;
        return negative ? -magnitude : magnitude;
    }
    // The sign is applied in 64 bits before the range test, so -2147483648 is accepted although
    // its magnitude is too large for a signed 32-bit integer.
    const qint64 v = negative ? -magnitude : magnitude;
    if (v < -2147483648ll || v > 2147483647ll) return std::nullopt;
    return v;
}

// The names are ASCII, and so is their letter case: Unicode folding would take the Kelvin sign
// for a "k" or a long s for an "s" and accept a name nobody wrote.
static bool sameNameIgnoringCase(const QString& text, const char* name) {
    const auto lower = [](char16_t c) { return char16_t(c >= u'A' && c <= u'Z' ? c + 32 : c); };
    const qsizetype n = qsizetype(qstrlen(name));
    // Equal lengths are required first, which keeps the index below within both strings.
    if (text.size() != n) return false;
    for (qsizetype i = 0; i < n; ++i)
        if (lower(text.at(i).unicode()) != lower(char16_t(uchar(name[i])))) return false;
    return true;
}

std::optional<ColorValue> textToColor(const QString& text) {
    for (const NamedColor& c : colorNames())
        if (sameNameIgnoringCase(text, c.name)) return c.value;
    const auto n = parseInteger(text);
    if (!n) return std::nullopt;
    // A negative number wraps modulo 2^32 to its bit pattern: "-1" gives $FFFFFFFF, and
    // "-16777201" gives $FF00000F, the value of clBtnFace.
    return ColorValue(quint32(*n));
}

ColorValue colorToRgb(ColorValue value, const SystemColorResolver& resolve) {
    // The upper three bytes must match as a whole. $FF000005 is system colour 5, but $FF000105 is
    // not a system colour and falls through to the mask, giving $000105. By the same mask clNone
    // becomes white and clDefault black.
    if ((value & 0xFFFFFF00u) == kSystemColorFlag) {
        const int index = int(value & 0xFF);
        // An index the system does not know reads as black, as it does there.
        if (index > kLastSystemColorIndex || index == kUnnamedSystemColorIndex || !resolve) return 0;
        return resolve(index) & 0xFFFFFFu;
    }
    return value & 0xFFFFFFu;
}

QString channelsToHtml(int r, int g, int b) {
    // Masking keeps each channel at two digits, so the code always has seven characters; 256 would
    // show as 00 and -1 as FF.
    return QStringLiteral("#%1%2%3")
        .arg(r & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(g & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(b & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString colorToHtml(ColorValue value, const SystemColorResolver& resolve) {
    const ColorValue rgb = colorToRgb(value, resolve);
    return channelsToHtml(redOf(rgb), greenOf(rgb), blueOf(rgb));
}

// True for an empty string as well; normalizeHtml turns a bare "#" away by its length.
static bool isHexDigits(const QString& s) {
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))) return false;
    }
    return true;
}

std::optional<QString> normalizeHtml(const QString& html) {
    if (!html.startsWith(QLatin1Char('#'))) return std::nullopt;
    const QString digits = html.mid(1);
    if (!isHexDigits(digits)) return std::nullopt;
    if (digits.size() == 6) return html;
    // Each digit is doubled, so "#F80" becomes "#FF8800".
    if (digits.size() == 3) {
        QString out = QStringLiteral("#");
        for (QChar c : digits)
            out += QString(2, c);
        return out;
    }
    return std::nullopt;
}

std::optional<ColorValue> htmlToColorValue(const QString& html) {
    const auto full = normalizeHtml(html);
    if (!full) return std::nullopt;
    const QString s = full->mid(1);
    // "#123456" is read as 563412, which puts 12, the red pair, into the low byte. With exactly
    // six checked hex digits the number fits easily.
    const QString reversed = s.mid(4, 2) + s.mid(2, 2) + s.mid(0, 2);
    bool ok = false;
    const uint v = reversed.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return ColorValue(v);
}

} // namespace chroma
