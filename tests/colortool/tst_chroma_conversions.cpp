/*
 * Checks the colour conversions: between 32-bit values, names and typed text, to and from HTML
 * notation, and the rounding, ratios and brightness used to scale a colour. Most tests are a pair,
 * where a _data slot fills a table and the slot of the same name runs once per row, fetching
 * columns by name. Values keep red in the lowest byte, then green, then blue, so their hex digits
 * run opposite to HTML. A conversion that can fail returns an empty optional, which the tables
 * write as V(). No state passes from one test to the next.
 */
#include "core/Brightness.h"
#include "core/ColorValues.h"

#include <QTest>

using namespace chroma;

// Test tables store their cells through Qt's meta-type system, so the optional has to be known
// there before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(std::optional<quint32>)

class TestChromaConversions : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: the _data suffix marks the table, and a column's name and type
    // there must match the QFETCH in the test.
    void valueToText_data();
    void valueToText();
    void textToValue_data();
    void textToValue();
    void everyNameRoundTrips();
    void htmlToValue_data();
    void htmlToValue();
    void valueToHtml_data();
    void valueToHtml();
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void ratios_data();
    void ratios();
    void brightness_data();
    void brightness();
};

void TestChromaConversions::valueToText_data() {
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("orange") << quint32(0x000080FF) << "$000080FF";
    // Red 0x12 lands in the lowest byte and blue 0x56 in the third, so the text reads 563412 from
    // left to right.
    QTest::newRow("bytes 12 34 56") << rgbValue(0x12, 0x34, 0x56) << "$00563412";
    QTest::newRow("red") << quint32(0x0000FF) << "clRed";
    QTest::newRow("white") << quint32(0xFFFFFF) << "clWhite";
    QTest::newRow("black") << quint32(0) << "clBlack";
    QTest::newRow("money green") << quint32(0xC0DCC0) << "clMoneyGreen";
    QTest::newRow("sky blue") << quint32(0xF0CAA6) << "clSkyBlue";
    QTest::newRow("cream") << quint32(0xF0FBFF) << "clCream";
    QTest::newRow("medium grey") << quint32(0xA4A0A0) << "clMedGray";
    QTest::newRow("default") << quint32(0x20000000) << "clDefault";
    QTest::newRow("none") << quint32(0x1FFFFFFF) << "clNone";
    QTest::newRow("scroll bar") << quint32(0xFF000000) << "clScrollBar";
    QTest::newRow("button face") << quint32(0xFF00000F) << "clBtnFace";
    QTest::newRow("hot light") << quint32(0xFF00001A) << "clHotLight";
    QTest::newRow("menu bar") << quint32(0xFF00001E) << "clMenuBar";
    // 0x19 is 25. System values on both sides of it have names, so a missing name must fall back
    // to eight hex digits and not to a neighbour's name.
    QTest::newRow("index 25 has no name") << quint32(0xFF000019) << "$FF000019";
    QTest::newRow("lower-case digits never") << quint32(0x00ABCDEF) << "$00ABCDEF";
}

void TestChromaConversions::valueToText() {
    QFETCH(quint32, value);
    QFETCH(QString, text);
    QCOMPARE(colorToText(value), text);
}

void TestChromaConversions::textToValue_data() {
    QTest::addColumn<QString>("text");
    // An empty optional stands for rejected text. Zero could not serve as the error mark because
    // it is the valid value of black.
    QTest::addColumn<std::optional<quint32>>("value");
    using V = std::optional<quint32>;
    QTest::newRow("name") << "clRed" << V(0x0000FF);
    QTest::newRow("name in any case") << "CLRED" << V(0x0000FF);
    QTest::newRow("system name") << "clbtnface" << V(0xFF00000F);
    QTest::newRow("dollar hex") << "$00FF0000" << V(0xFF0000);
    QTest::newRow("0x hex") << "0x80FF" << V(0x80FF);
    QTest::newRow("decimal") << "255" << V(255);
    // A negative number is taken as its 32-bit two's complement pattern, so -1 sets all bits.
    QTest::newRow("negative decimal") << "-1" << V(0xFFFFFFFF);
    QTest::newRow("all bits") << "$FFFFFFFF" << V(0xFFFFFFFF);
    QTest::newRow("empty") << "" << V();
    QTest::newRow("unknown name") << "clBogus" << V();
    // U+212A folds to a plain k under Unicode case rules, so a Unicode-aware comparison would take
    // this for clBlack. Ignoring case must stop at ASCII letters.
    QTest::newRow("Kelvin sign is no k") << QString::fromUtf16(u"clBlac\u212A") << V();
    // The same trap with U+017F, which folds to s and would turn this into clSilver.
    QTest::newRow("long s is no s") << QString::fromUtf16(u"cl\u017Filver") << V();
    // Text is not trimmed before the name lookup.
    QTest::newRow("name with a blank after it") << "clRed " << V();
    QTest::newRow("dollar alone") << "$" << V();
    QTest::newRow("bad hex digit") << "$00GG00" << V();
    QTest::newRow("hex without prefix") << "FF" << V();
    QTest::newRow("inner blank") << "12 3" << V();
    // This is 2 to the power of 32, one more than the largest value that fits; it must be refused,
    // not cut down to 0.
    QTest::newRow("more than 32 bits") << "$100000000" << V();
    QTest::newRow("decimal too large") << "4294967296" << V();
}

void TestChromaConversions::textToValue() {
    QFETCH(QString, text);
    QFETCH(std::optional<quint32>, value);
    QCOMPARE(textToColor(text), value);
}

void TestChromaConversions::everyNameRoundTrips() {
    // The sum is 52. Adding or removing a name means changing this count as well.
    QCOMPARE(colorNames().size(), 20 + 2 + 30);
    for (const NamedColor& c : colorNames()) {
        // This also demands that no two names share a value, since a value can give back just one
        // name.
        QCOMPARE(colorToText(c.value), QString::fromLatin1(c.name));
        QCOMPARE(textToColor(QString::fromLatin1(c.name).toLower()), std::optional<quint32>(c.value));
    }
}

void TestChromaConversions::htmlToValue_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<std::optional<quint32>>("value");
    using V = std::optional<quint32>;
    QTest::newRow("orange") << "#FF8000" << V(0x0080FF);
    QTest::newRow("lower case") << "#ff8000" << V(0x0080FF);
    QTest::newRow("blue") << "#0000FF" << V(0xFF0000);
    // Each digit of the short form is doubled: F80 becomes FF 88 00, which is 0x0088FF as a value.
    QTest::newRow("short form") << "#F80" << V(0x0088FF);
    QTest::newRow("no hash") << "FF8000" << V();
    QTest::newRow("hash alone") << "#" << V();
    QTest::newRow("four digits") << "#FF80" << V();
    QTest::newRow("seven digits") << "#FF80001" << V();
    QTest::newRow("not hex") << "#GG0000" << V();
    QTest::newRow("blank inside") << "#FF 800" << V();
}

void TestChromaConversions::htmlToValue() {
    QFETCH(QString, html);
    QFETCH(std::optional<quint32>, value);
    QCOMPARE(htmlToColorValue(html), value);
}

void TestChromaConversions::valueToHtml_data() {
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("html");
    QTest::newRow("orange") << quint32(0x0080FF) << "#FF8000";
    QTest::newRow("blue value") << quint32(0x00FF0000) << "#0000FF";
    QTest::newRow("button face asks the system") << quint32(0xFF00000F) << "#D0C0B0";
    // 0x0D is index 13, for which the resolver in the test answers red 13, green 12, blue 11.
    QTest::newRow("highlight asks the system") << quint32(0xFF00000D) << "#0D0C0B";
    // The test's resolver would answer #191817 for index 25, so black shows that its answer is not
    // used for an index without a name.
    QTest::newRow("unknown system index is black") << quint32(0xFF000019) << "#000000";
    QTest::newRow("index past the table is black") << quint32(0xFF0000FF) << "#000000";
    QTest::newRow("default keeps low bytes") << quint32(0x20000000) << "#000000";
    QTest::newRow("none keeps low bytes") << quint32(0x1FFFFFFF) << "#FFFFFF";
    // Without a system or special meaning the top byte 0x12 is ignored: red is 0x78, green 0x56,
    // blue 0x34.
    QTest::newRow("high byte dropped") << quint32(0x12345678) << "#785634";
}

void TestChromaConversions::valueToHtml() {
    QFETCH(quint32, value);
    QFETCH(QString, html);
    // A stand-in system whose colour for index n is blue n*16, green n*16 - 3, red n*16 - 6,
    // except that index 15 is #D0C0B0.
    const SystemColorResolver resolve = [](int index) -> ColorValue {
        if (index == 15) return rgbValue(0xD0, 0xC0, 0xB0);
        // The three channels differ for every index the rows use here, so a swapped channel or a
        // wrong index shows up in the result.
        return rgbValue(index, index - 1, index - 2);
    };
    QCOMPARE(colorToHtml(value, resolve), html);
}

// An exact half goes to the even neighbour, so 1.5 and 2.5 both give 2. The negative rows rule out
// the shortcut of adding a half and cutting off.
void TestChromaConversions::roundsHalvesToEven_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("rounded");
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("below half") << 2.4999 << 2;
    QTest::newRow("above half") << 2.5001 << 3;
}

void TestChromaConversions::roundsHalvesToEven() {
    QFETCH(double, x);
    QFETCH(int, rounded);
    QCOMPARE(roundHalfEven(x), rounded);
}

void TestChromaConversions::ratios_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<float>("green");
    QTest::addColumn<float>("blue");
    // Ratios are green and blue as percentages of red: 64 / 128 is 50 and 32 / 128 is 25.
    QTest::newRow("#804020") << 128 << 64 << 32 << true << 50.f << 25.f;
    // 1 / 200 is 0.5 percent and goes to 0; 3 / 200 is 1.5 percent and goes to 2.
    QTest::newRow("halves go to even") << 200 << 1 << 3 << true << 0.f << 2.f;
    // A ratio may exceed 100 when green or blue is stronger than red.
    QTest::newRow("above red") << 100 << 255 << 0 << true << 255.f << 0.f;
    QTest::newRow("pure red") << 255 << 0 << 0 << true << 0.f << 0.f;
    // With red 0 there is nothing to divide by, so no ratios come back.
    QTest::newRow("red 0 takes none") << 0 << 64 << 32 << false << 0.f << 0.f;
}

void TestChromaConversions::ratios() {
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(bool, taken);
    QFETCH(float, green);
    QFETCH(float, blue);
    const auto got = ratiosOf(r, g, b);
    QCOMPARE(got.has_value(), taken);
    // An empty result ends the row here; reading through an empty optional would be undefined.
    if (!got) return;
    QCOMPARE(got->green, green);
    QCOMPARE(got->blue, blue);
}

void TestChromaConversions::brightness_data() {
    QTest::addColumn<float>("ratioG");
    QTest::addColumn<float>("ratioB");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    // The position becomes red, and the others are percentages of it: 50 percent of 200 is 100, 25
    // percent is 50.
    QTest::newRow("#804020 at 200") << 50.f << 25.f << 200 << 200 << 100 << 50;
    QTest::newRow("no ratios: shades of red") << 0.f << 0.f << 180 << 180 << 0 << 0;
    // 300 percent of 255 would be 765, so the channel is held at 255.
    QTest::newRow("clamped at 255") << 300.f << 100.f << 255 << 255 << 255 << 255;
    // 25 percent of 50 is 12.5 and goes down to 12; 75 percent is 37.5 and goes up to 38.
    QTest::newRow("halves to even at 50") << 25.f << 75.f << 50 << 50 << 12 << 38;
    QTest::newRow("position 0") << 50.f << 25.f << 0 << 0 << 0 << 0;
}

void TestChromaConversions::brightness() {
    QFETCH(float, ratioG);
    QFETCH(float, ratioB);
    QFETCH(int, position);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    const Channels c = applyBrightness(position, BrightnessRatios{ratioG, ratioB});
    QCOMPARE(c.r, r);
    QCOMPARE(c.g, g);
    QCOMPARE(c.b, b);
}

// No window is needed, so this main runs without a GUI application. The moc file is included below
// because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestChromaConversions)
#include "tst_chroma_conversions.moc"
