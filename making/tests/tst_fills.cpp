#include "Reckon.h"
#include "making/Gradient.h"
#include "making/Harmony.h"
#include "making/Shades.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using huemix::GradientSpace;
using huemix::Harmony;

Q_DECLARE_METATYPE(GradientSpace)
Q_DECLARE_METATYPE(Harmony)

class TestFills final : public QObject {
    Q_OBJECT
private slots:
    void shades_data();
    void shades();
    void harmonies_data();
    void harmonies();
    void gradients_data();
    void gradients();
    void greyTakesTheOtherHue();
};

namespace {

// How far a step may stand from the equal step.
constexpr double kStepTolerance = 0.005;
// Below this chroma a hue means little, and after 8 bits less.
constexpr double kHueless = 0.03;

std::vector<double> lightnessesOf(const std::vector<huemix::NamedColor>& cells)
{
    std::vector<double> lightness;
    for (const huemix::NamedColor& cell : cells)
        lightness.push_back(reckon::oklch(cell.color)[0]);
    return lightness;
}

// Every step of the scale from cell from on within kStepTolerance of the mean step.
void checkEqualSteps(const std::vector<double>& lightness, std::size_t from = 0)
{
    if (lightness.size() < from + 2)
        return;
    const double step = (lightness.back() - lightness[from]) / static_cast<double>(lightness.size() - 1 - from);
    QVERIFY2(step > 0, "the scale runs from dark to light");
    for (std::size_t i = from + 1; i < lightness.size(); ++i)
        QVERIFY2(
            std::abs(lightness[i] - lightness[i - 1] - step) <= kStepTolerance,
            qPrintable(QStringLiteral("step %1: %2 against %3").arg(i).arg(lightness[i] - lightness[i - 1]).arg(step)));
}

// The hue kept as far as the eye goes: the made colour's distance from the
// line of the asked hue, in the plane of a and b, no more than the
// gamut mapping's just noticeable difference (0.02) and a unit of 8 bits.
bool keepsHue(const reckon::Triple& made, double hue)
{
    return made[1] * std::sin(reckon::hueDifference(made[2], hue) * M_PI / 180) <= 0.025;
}

} // namespace

// Colours of every kind: in the middle, near either end, greys, the
// primaries whose chroma sRGB holds at one lightness only, short rows.
void TestFills::shades_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("evenFrom"); // a colour darker than 0.2 stands below the even scale
    QTest::newRow("blue of the default palette, a row") << 0x3366CCu << 20 << 0;
    QTest::newRow("pure red, a row") << 0xFF0000u << 20 << 0;
    QTest::newRow("pure blue, a row") << 0x0000FFu << 20 << 0;
    QTest::newRow("yellow, light") << 0xFFFF00u << 20 << 0;
    QTest::newRow("dark teal") << 0x0B3D3Au << 20 << 0;
    QTest::newRow("grey") << 0x777777u << 20 << 0;
    QTest::newRow("black") << 0x000000u << 20 << 1;
    QTest::newRow("near black violet") << 0x120820u << 20 << 1;
    QTest::newRow("white") << 0xFFFFFFu << 20 << 0;
    QTest::newRow("orange, the whole palette") << 0xFF8800u << 40 << 0;
    QTest::newRow("pink, five") << 0xFF66AAu << 5 << 0;
    QTest::newRow("one cell") << 0x123456u << 1 << 0;
}

void TestFills::shades()
{
    QFETCH(uint, color);
    QFETCH(int, count);
    QFETCH(int, evenFrom);
    const huemix::Color base = reckon::rgb(color);
    const std::vector<huemix::NamedColor> cells = huemix::fillShades(base, count);
    QCOMPARE(int(cells.size()), count);
    const auto own =
        std::find_if(cells.begin(), cells.end(), [&](const huemix::NamedColor& c) { return c.color == base; });
    QVERIFY2(own != cells.end(), "the colour stands in its own scale");
    checkEqualSteps(lightnessesOf(cells), std::size_t(evenFrom));
    const reckon::Triple lch = reckon::oklch(base);
    for (const huemix::NamedColor& cell : cells) {
        const reckon::Triple made = reckon::oklch(cell.color);
        QVERIFY2(made[1] <= lch[1] + 0.01, qPrintable(cell.name)); // chroma kept or reduced, never more
        if (lch[1] > kHueless)
            QVERIFY2(keepsHue(made, lch[2]), qPrintable(cell.name));
    }
    const int index = int(own - cells.begin());
    for (int i = 0; i < count; ++i) {
        const QString kind = i < index    ? QStringLiteral("shade ")
                             : i == index ? QStringLiteral("base ")
                                          : QStringLiteral("tint ");
        const int percent = int(std::lround(huemix::scaleLightnesses(lch[0], count).lightness[std::size_t(i)] * 100));
        QCOMPARE(cells[std::size_t(i)].name, kind + QString::number(percent) + QStringLiteral(" %"));
    }
}

void TestFills::harmonies_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<Harmony>("harmony");
    QTest::addColumn<QList<double>>("turns");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<QString>("member");
    QTest::newRow("complementary of blue") << 0x3366CCu << Harmony::Complementary << QList<double>{0, 180}
                                           << QList<int>{10, 10} << QStringLiteral("complement %1");
    QTest::newRow("analogous of orange") << 0xE07020u << Harmony::Analogous << QList<double>{0, 30, -30}
                                         << QList<int>{7, 7, 6} << QStringLiteral("analogous %1");
    QTest::newRow("triadic of teal") << 0x208080u << Harmony::Triadic << QList<double>{0, 120, 240}
                                     << QList<int>{7, 7, 6} << QStringLiteral("triad %1");
    QTest::newRow("split-complementary of red")
        << 0xCC3333u << Harmony::SplitComplementary << QList<double>{0, 150, 210} << QList<int>{7, 7, 6}
        << QStringLiteral("split complement %1");
    QTest::newRow("tetradic of violet") << 0x8855CCu << Harmony::Tetradic << QList<double>{0, 90, 180, 270}
                                        << QList<int>{5, 5, 5, 5} << QStringLiteral("tetrad %1");
}

// Each member's base cell at the colour's lightness with the hue turned and
// the chroma kept (or reduced, where sRGB has not that much); each member's
// cells an equal-step scale.
void TestFills::harmonies()
{
    QFETCH(uint, color);
    QFETCH(Harmony, harmony);
    QFETCH(QList<double>, turns);
    QFETCH(QList<int>, lengths);
    QFETCH(QString, member);
    const huemix::Color base = reckon::rgb(color);
    const reckon::Triple lch = reckon::oklch(base);
    const std::vector<huemix::NamedColor> cells = huemix::fillHarmony(base, harmony, 20);
    QCOMPARE(int(cells.size()), 20);
    QCOMPARE(cells[0].color == base
                 || std::any_of(cells.begin(), cells.begin() + lengths[0],
                                [&](const huemix::NamedColor& c) { return c.color == base; }),
             true);
    std::size_t first = 0;
    for (int m = 0; m < turns.size(); ++m) {
        const std::vector<huemix::NamedColor> scale(cells.begin() + long(first),
                                                    cells.begin() + long(first) + lengths[m]);
        checkEqualSteps(lightnessesOf(scale));
        const QString name = member.arg(m + 1);
        const auto own =
            std::find_if(scale.begin(), scale.end(), [&](const huemix::NamedColor& c) { return c.name == name; });
        QVERIFY2(own != scale.end(), qPrintable(name));
        const reckon::Triple made = reckon::oklch(own->color);
        QVERIFY(std::abs(made[0] - lch[0]) <= kStepTolerance);
        QVERIFY(made[1] <= lch[1] + 0.01);
        QVERIFY2(keepsHue(made, lch[2] + turns[m]),
                 qPrintable(QStringLiteral("%1: hue %2, asked %3").arg(name).arg(made[2]).arg(lch[2] + turns[m])));
        for (const huemix::NamedColor& cell : scale)
            QVERIFY(cell.name == name || cell.name.startsWith(name + QStringLiteral(", ")));
        first += std::size_t(lengths[m]);
    }
}

void TestFills::gradients_data()
{
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::addColumn<GradientSpace>("space");
    QTest::addColumn<int>("count");
    for (const auto& [name, space] :
         {std::pair{"oklab", GradientSpace::Oklab}, std::pair{"oklch", GradientSpace::Oklch},
          std::pair{"linear sRGB", GradientSpace::LinearSrgb}}) {
        QTest::addRow("%s: red to blue", name) << 0xFF0000u << 0x0000FFu << space << 20;
        QTest::addRow("%s: black to white", name) << 0x000000u << 0xFFFFFFu << space << 20;
        QTest::addRow("%s: yellow to violet", name) << 0xFFEE00u << 0x6A0DADu << space << 20;
        QTest::addRow("%s: teal to coral, the palette", name) << 0x008080u << 0xFF7F50u << space << 40;
        QTest::addRow("%s: two cells", name) << 0x123456u << 0xABCDEFu << space << 2;
    }
}

// Each cell against the mix computed here: OKLab and OKLCH (the shorter
// hue) with Ottosson's matrices, linear sRGB by the transfer curve. A mix
// inside sRGB is the nearest 8-bit colour (one unit of rounding allowed);
// one outside keeps its lightness and hue, as the gamut mapping does.
void TestFills::gradients()
{
    QFETCH(uint, first);
    QFETCH(uint, last);
    QFETCH(GradientSpace, space);
    QFETCH(int, count);
    const huemix::Color from = reckon::rgb(first);
    const huemix::Color to = reckon::rgb(last);
    const std::vector<huemix::NamedColor> cells = huemix::fillGradient(from, to, count, space);
    QCOMPARE(int(cells.size()), count);
    QCOMPARE(reckon::hexOf(cells.front().color), first);
    QCOMPARE(reckon::hexOf(cells.back().color), last);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        const huemix::Color made = cells[std::size_t(i)].color;
        QCOMPARE(cells[std::size_t(i)].name,
                 QString::number(std::lround(t * 100)).prepend(QStringLiteral("mix ")) + QStringLiteral(" %"));
        if (space == GradientSpace::LinearSrgb) {
            const auto channel = [t](int a, int b) {
                return reckon::fromLinear(reckon::toLinear(a) + (reckon::toLinear(b) - reckon::toLinear(a)) * t);
            };
            QVERIFY(std::abs(made.red() - channel(from.red(), to.red())) <= 1);
            QVERIFY(std::abs(made.green() - channel(from.green(), to.green())) <= 1);
            QVERIFY(std::abs(made.blue() - channel(from.blue(), to.blue())) <= 1);
            continue;
        }
        reckon::Triple lab;
        if (space == GradientSpace::Oklab) {
            const reckon::Triple a = reckon::oklab(from);
            const reckon::Triple b = reckon::oklab(to);
            lab = {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
        } else {
            const reckon::Triple a = reckon::oklch(from);
            const reckon::Triple b = reckon::oklch(to);
            double turn = b[2] - a[2];
            turn += turn > 180 ? -360 : turn < -180 ? 360 : 0;
            lab = reckon::oklabOfOklch({a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + turn * t});
        }
        if (const std::optional<huemix::Color> expected = reckon::colorOfOklab(lab)) {
            QVERIFY2(std::abs(made.red() - expected->red()) <= 1 && std::abs(made.green() - expected->green()) <= 1
                         && std::abs(made.blue() - expected->blue()) <= 1,
                     qPrintable(QStringLiteral("cell %1: %2, expected %3")
                                    .arg(i)
                                    .arg(reckon::hexOf(made), 6, 16)
                                    .arg(reckon::hexOf(*expected), 6, 16)));
        } else {
            const reckon::Triple seen = reckon::oklch(made);
            QVERIFY2(std::abs(seen[0] - lab[0]) <= kStepTolerance,
                     qPrintable(QStringLiteral("cell %1's lightness").arg(i)));
            QVERIFY2(keepsHue(seen, std::atan2(lab[2], lab[1]) * 180 / M_PI),
                     qPrintable(QStringLiteral("cell %1's hue").arg(i)));
        }
    }
}

// A grey has no hue of its own: white to blue in OKLCH stays blue all the
// way, where taking the grey's noise for a hue would sweep the hue circle.
void TestFills::greyTakesTheOtherHue()
{
    const huemix::Color blue = reckon::rgb(0x0000FF);
    const double hue = reckon::oklch(blue)[2];
    for (uint grey : {0xFFFFFFu, 0x808080u, 0x000000u}) {
        for (const huemix::NamedColor& cell : huemix::fillGradient(reckon::rgb(grey), blue, 20, GradientSpace::Oklch)) {
            const reckon::Triple lch = reckon::oklch(cell.color);
            QVERIFY2(keepsHue(lch, hue), qPrintable(cell.name));
        }
    }
}

QTEST_GUILESS_MAIN(TestFills)
#include "tst_fills.moc"
