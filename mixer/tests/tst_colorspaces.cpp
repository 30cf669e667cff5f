#include "mixer/ColorSpaces.h"
#include "mixer/GamutMap.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(huemix::ColorTriple)
Q_DECLARE_METATYPE(huemix::ColorSpace)

namespace {

using huemix::ColorQuad;
using huemix::ColorSpace;
using huemix::ColorTriple;

bool near(const ColorTriple& a, const ColorTriple& b, double tolerance)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(std::fabs(a[i] - b[i]) <= tolerance))
            return false;
    }
    return true;
}

QByteArray shown(const ColorTriple& v)
{
    return QByteArray::number(v[0], 'g', 10) + ' ' + QByteArray::number(v[1], 'g', 10) + ' '
           + QByteArray::number(v[2], 'g', 10);
}

#define COMPARE_TRIPLE(actual, expected, tolerance)                                                                    \
    QVERIFY2(near(actual, expected, tolerance), shown(actual) + " against " + shown(expected))

ColorTriple from8Bit(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// The Macbeth swatches of CSS Color 4's workings (css-color-4/workings/
// Macbeth.txt): D50 Lab, its LCH, its sRGB, and the naive sRGB of the
// swatch's FOGRA51 CMYK.
struct Swatch {
    const char* name;
    ColorTriple lab;
    ColorTriple lch;
    ColorTriple srgb;
    ColorQuad cmyk;
    ColorTriple naiveSrgb;
};

const Swatch kMacbeth[] = {
    {"dark skin",
     {38.358, 13.802, 14.646},
     {38.358, 20.124624716997833, 46.6993622491831},
     {0.45870209092590125, 0.32007132252023746, 0.26381334009797147},
     {32.4832, 59.9138, 60.2548, 48.5780},
     {0.34718488896, 0.20613125764000007, 0.20437776744000002}},
    {"blue sky",
     {50.090, -4.407, -22.51},
     {50.09, 22.937343983120627, 258.92276283824305},
     {0.35861374256727024, 0.4806652888422717, 0.6165556939500282},
     {66.8291, 41.1277, 14.1541, 14.9605},
     {0.282083675055, 0.500647095585, 0.730029241305}},
    {"foliage",
     {43.204, -13.464, 21.73},
     {43.204, 25.5631022374046, 121.78253045403237},
     {0.3495819784053142, 0.4234457970321011, 0.2542085775554397},
     {55.4549, 25.6601, 75.9120, 45.6182},
     {0.24224427191800002, 0.404273757382, 0.13099487984000002}},
    {"orange",
     {62.559, 35.135, 58.050},
     {62.559, 67.85477672942413, 58.81540553823881},
     {0.8737289596078436, 0.48743013287545317, 0.17203723560187653},
     {3.0043, 57.4539, 91.2639, 7.3987},
     {0.898192791441, 0.39398241699299996, 0.08089742169300007}},
    {"purplish blue",
     {40.178, 9.551, -44.289},
     {40.178, 45.307142063917475, 282.16956757875397},
     {0.27056023971670246, 0.36068663956511976, 0.6579706647059643},
     {84.4520, 68.0119, 0, 0},
     {0.15547999999999995, 0.31988099999999997, 1}},
    {"magenta",
     {51.820, 49.787, -13.90},
     {51.82, 51.690960225168965, 344.4008329076339},
     {0.7557397317132898, 0.32885676834031397, 0.5847761463440625},
     {23.4213, 79.3246, 2.2206, 1.2446},
     {0.756256014998, 0.20418073971600004, 0.965624375876}},
    {"neutral 8",
     {81.014, -0.570, 0.180},
     {81.014, 0.5977457653551382, 162.47443162627712},
     {0.7848759799508187, 0.7900901105897526, 0.787351861664225},
     {22.2900, 15.8683, 15.9239, 2.5770},
     {0.7570741329999999, 0.8196362609100001, 0.81909458903}},
};

} // namespace

class TestColorSpaces final : public QObject {
    Q_OBJECT
private slots:
    void macbeth_data();
    void macbeth();
    void greenReference_data();
    void greenReference();
    void whites();
    void srgbForms_data();
    void srgbForms();
    void roundTrips_data();
    void roundTrips();
    void transferFunctions_data();
    void transferFunctions();
    void gamutMapping_data();
    void gamutMapping();
    void gamutMappingKeepsWhatIsInside();
    void lightnessAtTheEndsIsWhiteOrBlack();
};

void TestColorSpaces::macbeth_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < std::size(kMacbeth); ++i)
        QTest::newRow(kMacbeth[i].name) << static_cast<int>(i);
}

// The sRGB of the workings came from the matrices of their time; those of the
// sample code now differ from them in the fifth decimal at most.
void TestColorSpaces::macbeth()
{
    QFETCH(int, index);
    const Swatch& swatch = kMacbeth[index];
    COMPARE_TRIPLE(huemix::rectangularToPolar(swatch.lab), swatch.lch, 1e-9);
    COMPARE_TRIPLE(huemix::polarToRectangular(swatch.lch), swatch.lab, 1e-9);
    COMPARE_TRIPLE(huemix::convertColor(ColorSpace::Lab, ColorSpace::Srgb, swatch.lab), swatch.srgb, 2e-4);
    COMPARE_TRIPLE(huemix::convertColor(ColorSpace::Srgb, ColorSpace::Lab, swatch.srgb), swatch.lab, 1e-2);
    COMPARE_TRIPLE(huemix::cmykToSrgb(swatch.cmyk), swatch.naiveSrgb, 1e-9);
}

// #008000 as CSS Color 4's examples and MDN give it in each model. The Lab
// and LCH figures date from the Bradford matrix before the present one, which
// moves a and b by a hundredth here.
void TestColorSpaces::greenReference_data()
{
    QTest::addColumn<ColorSpace>("space");
    QTest::addColumn<ColorTriple>("values");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<double>("srgbTolerance");
    QTest::newRow("lab") << ColorSpace::Lab << ColorTriple{46.2775, -47.5621, 48.5837} << 0.015 << 1e-3;
    QTest::newRow("lch") << ColorSpace::Lch << ColorTriple{46.2775, 67.9892, 134.3912} << 0.015 << 1e-3;
    QTest::newRow("oklab") << ColorSpace::Oklab << ColorTriple{0.51975, -0.1403, 0.10768} << 1e-5 << 1e-4;
    QTest::newRow("oklch") << ColorSpace::Oklch << ColorTriple{0.51975, 0.17686, 142.495} << 1e-3 << 1e-4;
    QTest::newRow("hwb") << ColorSpace::Hwb << ColorTriple{120, 0, 49.8039} << 1e-4 << 2e-6;
    QTest::newRow("hsl") << ColorSpace::Hsl << ColorTriple{120, 100, 25.098} << 1e-3 << 2e-5;
}

void TestColorSpaces::greenReference()
{
    QFETCH(ColorSpace, space);
    QFETCH(ColorTriple, values);
    QFETCH(double, tolerance);
    QFETCH(double, srgbTolerance);
    const ColorTriple green = from8Bit(0, 128, 0);
    COMPARE_TRIPLE(huemix::convertColor(ColorSpace::Srgb, space, green), values, tolerance);
    COMPARE_TRIPLE(huemix::convertColor(space, ColorSpace::Srgb, values), green, srgbTolerance);
}

void TestColorSpaces::whites()
{
    const ColorTriple d65 = {0.3127 / 0.3290, 1.0, (1.0 - 0.3127 - 0.3290) / 0.3290};
    const ColorTriple d50 = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
    const ColorTriple white = {1, 1, 1};
    for (ColorSpace space :
         {ColorSpace::Srgb, ColorSpace::SrgbLinear, ColorSpace::DisplayP3, ColorSpace::A98Rgb, ColorSpace::Rec2020}) {
        COMPARE_TRIPLE(huemix::toXyzD65(space, white), d65, 1e-12);
    }
    COMPARE_TRIPLE(huemix::linearProphotoToXyzD50(white), d50, 1e-12);
    COMPARE_TRIPLE(huemix::xyzD65ToD50(d65), d50, 1e-7);
    COMPARE_TRIPLE(huemix::xyzD50ToD65(d50), d65, 1e-7);
    COMPARE_TRIPLE(huemix::convertColor(ColorSpace::Srgb, ColorSpace::Lab, white), (ColorTriple{100, 0, 0}), 1e-5);
    COMPARE_TRIPLE(huemix::convertColor(ColorSpace::Srgb, ColorSpace::Oklab, white), (ColorTriple{1, 0, 0}), 1e-7);
    COMPARE_TRIPLE(huemix::convertColor(ColorSpace::Srgb, ColorSpace::Oklab, (ColorTriple{0, 0, 0})),
                   (ColorTriple{0, 0, 0}), 1e-12);
}

// HSL, HSV and HWB of the examples in the usual table of them (HSL and HSV,
// Wikipedia), and CMYK as k = 1 - max.
void TestColorSpaces::srgbForms_data()
{
    QTest::addColumn<ColorTriple>("rgb");
    QTest::addColumn<ColorTriple>("hsl");
    QTest::addColumn<ColorTriple>("hsv");
    QTest::addColumn<ColorTriple>("hwb");
    QTest::newRow("white") << ColorTriple{1, 1, 1} << ColorTriple{0, 0, 100} << ColorTriple{0, 0, 100}
                           << ColorTriple{0, 100, 0};
    QTest::newRow("grey: hue 0") << ColorTriple{0.5, 0.5, 0.5} << ColorTriple{0, 0, 50} << ColorTriple{0, 0, 50}
                                 << ColorTriple{0, 50, 50};
    QTest::newRow("black") << ColorTriple{0, 0, 0} << ColorTriple{0, 0, 0} << ColorTriple{0, 0, 0}
                           << ColorTriple{0, 0, 100};
    QTest::newRow("red") << ColorTriple{1, 0, 0} << ColorTriple{0, 100, 50} << ColorTriple{0, 100, 100}
                         << ColorTriple{0, 0, 0};
    QTest::newRow("#BFBF00") << ColorTriple{0.75, 0.75, 0} << ColorTriple{60, 100, 37.5} << ColorTriple{60, 100, 75}
                             << ColorTriple{60, 0, 25};
    QTest::newRow("#008000") << ColorTriple{0, 0.5, 0} << ColorTriple{120, 100, 25} << ColorTriple{120, 100, 50}
                             << ColorTriple{120, 0, 50};
    QTest::newRow("#80FFFF") << ColorTriple{0.5, 1, 1} << ColorTriple{180, 100, 75} << ColorTriple{180, 50, 100}
                             << ColorTriple{180, 50, 0};
    QTest::newRow("#8080FF") << ColorTriple{0.5, 0.5, 1} << ColorTriple{240, 100, 75} << ColorTriple{240, 50, 100}
                             << ColorTriple{240, 50, 0};
    QTest::newRow("#BF40BF") << ColorTriple{0.75, 0.25, 0.75} << ColorTriple{300, 50, 50}
                             << ColorTriple{300, 200.0 / 3, 75} << ColorTriple{300, 25, 25};
    QTest::newRow("#3399FF") << from8Bit(51, 153, 255) << ColorTriple{210, 100, 60} << ColorTriple{210, 80, 100}
                             << ColorTriple{210, 20, 0};
    QTest::newRow("blue wraps to 240, not -120")
        << ColorTriple{0, 0, 1} << ColorTriple{240, 100, 50} << ColorTriple{240, 100, 100} << ColorTriple{240, 0, 0};
    const double hue = 360 - 60.0 / 255;
    QTest::newRow("just below red: 359.x")
        << from8Bit(255, 0, 1) << ColorTriple{hue, 100, 50} << ColorTriple{hue, 100, 100} << ColorTriple{hue, 0, 0};
}

void TestColorSpaces::srgbForms()
{
    QFETCH(ColorTriple, rgb);
    QFETCH(ColorTriple, hsl);
    QFETCH(ColorTriple, hsv);
    QFETCH(ColorTriple, hwb);
    COMPARE_TRIPLE(huemix::srgbToHsl(rgb), hsl, 1e-9);
    COMPARE_TRIPLE(huemix::srgbToHsv(rgb), hsv, 1e-9);
    COMPARE_TRIPLE(huemix::srgbToHwb(rgb), hwb, 1e-9);
    COMPARE_TRIPLE(huemix::hslToSrgb(hsl), rgb, 1e-9);
    COMPARE_TRIPLE(huemix::hsvToSrgb(hsv), rgb, 1e-9);
    COMPARE_TRIPLE(huemix::hwbToSrgb(hwb), rgb, 1e-9);
    const ColorQuad cmyk = huemix::srgbToCmyk(rgb);
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    QCOMPARE(cmyk[3], (1 - max) * 100);
    COMPARE_TRIPLE(huemix::cmykToSrgb(cmyk), rgb, 1e-9);
}

void TestColorSpaces::roundTrips_data()
{
    QTest::addColumn<ColorSpace>("space");
    const struct {
        const char* name;
        ColorSpace space;
    } spaces[] = {
        {"srgb-linear", ColorSpace::SrgbLinear},
        {"display-p3", ColorSpace::DisplayP3},
        {"a98-rgb", ColorSpace::A98Rgb},
        {"prophoto-rgb", ColorSpace::ProphotoRgb},
        {"rec2020", ColorSpace::Rec2020},
        {"xyz-d50", ColorSpace::XyzD50},
        {"xyz-d65", ColorSpace::XyzD65},
        {"lab", ColorSpace::Lab},
        {"lch", ColorSpace::Lch},
        {"oklab", ColorSpace::Oklab},
        {"oklch", ColorSpace::Oklch},
        {"hsl", ColorSpace::Hsl},
        {"hsv", ColorSpace::Hsv},
        {"hwb", ColorSpace::Hwb},
    };
    for (const auto& entry : spaces)
        QTest::newRow(entry.name) << entry.space;
}

// Each space and back gives the colour again: the inverse matrices are the
// inverses, and colours slightly outside sRGB (negative channels) pass too.
void TestColorSpaces::roundTrips()
{
    QFETCH(ColorSpace, space);
    const double levels[] = {0.0, 0.001, 0.02, 0.2, 0.5, 0.8, 1.0, -0.05, 1.05};
    for (double r : levels) {
        for (double g : levels) {
            for (double b : levels) {
                const ColorTriple rgb = {r, g, b};
                const bool cylindricalOfOutside =
                    (space == ColorSpace::Hsl || space == ColorSpace::Hsv || space == ColorSpace::Hwb)
                    && !huemix::inSrgbGamut(rgb);
                if (cylindricalOfOutside)
                    continue; // hue and saturation are not defined there
                const ColorTriple there = huemix::convertColor(ColorSpace::Srgb, space, rgb);
                COMPARE_TRIPLE(huemix::convertColor(space, ColorSpace::Srgb, there), rgb, 1e-9);
            }
        }
    }
}

void TestColorSpaces::transferFunctions_data()
{
    QTest::addColumn<double>("value");
    for (double value : {-1.0, -0.5, -0.01, 0.0, 0.001, 0.01, 0.0404, 0.0405, 0.2, 0.5, 1.0, 1.5})
        QTest::addRow("%g", value) << value;
}

// Each pair undoes itself, on both sides of its linear part and below 0.
void TestColorSpaces::transferFunctions()
{
    QFETCH(double, value);
    QVERIFY(std::fabs(huemix::linearToSrgb(huemix::srgbToLinear(value)) - value) < 1e-12);
    QVERIFY(std::fabs(huemix::linearToA98(huemix::a98ToLinear(value)) - value) < 1e-12);
    QVERIFY(std::fabs(huemix::linearToProphoto(huemix::prophotoToLinear(value)) - value) < 1e-12);
    QVERIFY(std::fabs(huemix::linearToRec2020(huemix::rec2020ToLinear(value)) - value) < 1e-12);
    QCOMPARE(huemix::srgbToLinear(-value), -huemix::srgbToLinear(value));
    if (value >= 0 && value <= 1) {
        const int channel = static_cast<int>(std::lround(value * 255));
        QCOMPARE(huemix::srgbChannelToLinear(channel), huemix::srgbToLinear(channel / 255.0));
    }
}

// The CSS Color 4 algorithm's results (MINDE) that the web-platform-tests'
// canvas-srgb-gamut-mapping.html publishes, to within one step of 8 bits.
void TestColorSpaces::gamutMapping_data()
{
    QTest::addColumn<ColorTriple>("oklch");
    QTest::addColumn<ColorTriple>("mapped"); // 0-255
    QTest::newRow("oklch(90% 0.35 0)") << ColorTriple{0.9, 0.35, 0} << ColorTriple{255.00, 200.23, 219.68};
    QTest::newRow("oklch(80% 0.35 30)") << ColorTriple{0.8, 0.35, 30} << ColorTriple{255.00, 153.55, 135.55};
    QTest::newRow("oklch(80% 0.35 0)") << ColorTriple{0.8, 0.35, 0} << ColorTriple{255.00, 145.71, 185.67};
    QTest::newRow("oklch(80% 0.35 300)") << ColorTriple{0.8, 0.35, 300} << ColorTriple{204.30, 167.06, 255.00};
    QTest::newRow("oklch(90% 0.3 240)") << ColorTriple{0.9, 0.3, 240} << ColorTriple{175.12, 229.75, 255.00};
    QTest::newRow("oklch(90% 0.3 0)") << ColorTriple{0.9, 0.3, 0} << ColorTriple{255.00, 200.22, 219.68};
    QTest::newRow("oklch(40% 0.35 210)") << ColorTriple{0.4, 0.35, 210} << ColorTriple{0.00, 83.62, 97.90};
    QTest::newRow("oklch(60% 0.35 60)") << ColorTriple{0.6, 0.35, 60} << ColorTriple{195.29, 98.41, 0.00};
    QTest::newRow("oklch(40% 0.35 90)") << ColorTriple{0.4, 0.35, 90} << ColorTriple{92.60, 67.69, 0.00};
    QTest::newRow("oklch(50% 0.35 210)") << ColorTriple{0.5, 0.35, 210} << ColorTriple{0.00, 114.49, 132.39};
    QTest::newRow("oklch(50% 0.3 60)") << ColorTriple{0.5, 0.3, 60} << ColorTriple{153.88, 74.54, 0.00};
    QTest::newRow("oklch(90% 0.3 300)") << ColorTriple{0.9, 0.3, 300} << ColorTriple{229.95, 210.38, 255.00};
    QTest::newRow("oklch(90% 0.2 240)") << ColorTriple{0.9, 0.2, 240} << ColorTriple{175.12, 229.75, 255.00};
}

void TestColorSpaces::gamutMapping()
{
    QFETCH(ColorTriple, oklch);
    QFETCH(ColorTriple, mapped);
    const ColorTriple srgb = huemix::gamutMapToSrgb(ColorSpace::Oklch, oklch);
    QVERIFY(huemix::inSrgbGamut(srgb));
    COMPARE_TRIPLE((ColorTriple{srgb[0] * 255, srgb[1] * 255, srgb[2] * 255}), mapped, 1.0);
    // Lightness and hue stay where they were, as far as clipping the last step allows.
    const ColorTriple after = huemix::convertColor(ColorSpace::Srgb, ColorSpace::Oklch, srgb);
    QVERIFY2(std::fabs(after[0] - oklch[0]) < 0.02, shown(after));
}

// Whatever the chroma and hue, as CSS Color 4's mapping says, including the
// colours whose converted lightness lands a hair under 1.
void TestColorSpaces::lightnessAtTheEndsIsWhiteOrBlack()
{
    const ColorTriple white = {1, 1, 1};
    const ColorTriple black = {0, 0, 0};
    for (const double lightness : {1.0, 1.0001, 1.2, 4.0, 0.0, -0.1}) {
        const ColorTriple expected = lightness >= 1 ? white : black;
        for (int i = -20; i <= 20; ++i) {
            for (int j = -20; j <= 20; ++j) {
                const ColorTriple oklab = {lightness, i * 0.02, j * 0.02};
                COMPARE_TRIPLE(huemix::gamutMapToSrgb(ColorSpace::Oklab, oklab), expected, 0);
                const ColorTriple oklch = {lightness, (i + 20) * 0.01, (j + 20) * 9.0};
                COMPARE_TRIPLE(huemix::gamutMapToSrgb(ColorSpace::Oklch, oklch), expected, 0);
            }
        }
    }
}

void TestColorSpaces::gamutMappingKeepsWhatIsInside()
{
    const ColorTriple inside = {0.2, 0.6, 1.0};
    COMPARE_TRIPLE(huemix::gamutMapToSrgb(ColorSpace::Srgb, inside), inside, 0);
    COMPARE_TRIPLE(huemix::gamutMapToSrgb(ColorSpace::Oklch, (ColorTriple{1.2, 0.3, 100})), (ColorTriple{1, 1, 1}), 0);
    COMPARE_TRIPLE(huemix::gamutMapToSrgb(ColorSpace::Oklch, (ColorTriple{-0.2, 0.3, 100})), (ColorTriple{0, 0, 0}), 0);
    QCOMPARE(huemix::srgbChannelTo8Bit(0.5), 128);
    QCOMPARE(huemix::srgbChannelTo8Bit(127.49 / 255), 127);
    QCOMPARE(huemix::srgbChannelTo8Bit(-0.1), 0);
    QCOMPARE(huemix::srgbChannelTo8Bit(1.1), 255);
    QVERIFY(!huemix::toPackedSrgb(ColorSpace::Lab, {50, 1e308, 1e308}));
}

QTEST_APPLESS_MAIN(TestColorSpaces)
#include "tst_colorspaces.moc"
