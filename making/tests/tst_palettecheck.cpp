/*
 * Checks a palette's contrast grid and its colour-blindness pairs against published figures and
 * values reckoned apart from the grid. The contrast tests put chosen colours into a forty-cell
 * palette and read results back by cell index. The confusability tests run ten chart colours
 * through confusablePairs, hand each pair to lightnessFix and measure the changed colour again.
 * QtTest runs a slot once per row of the _data slot of the same name, so the column names and
 * types in the two must agree. Each test builds its own cells and leaves nothing behind for the
 * next.
 */
#include "Reckon.h"
#include "judge/ColorVision.h"
#include "judge/OklabOf.h"
#include "making/ConfusablePairs.h"
#include "making/OklchColor.h"
#include "making/PaletteContrast.h"

#include <QTest>

#include <cmath>
#include <functional>

using huemix::ColorVision;

// Two cells by index, the first the lower.
using CellPairs = QList<QPair<int, int>>;

// addColumn and QFETCH carry values through Qt's metatype system, which has to know this enum.
// CellPairs gets no such line because Qt handles a QList of QPair of int by itself.
Q_DECLARE_METATYPE(ColorVision)

class TestPaletteCheck final : public QObject {
    Q_OBJECT
private slots:
    void everyPairOfForty();
    void lightnessContrast_data();
    void lightnessContrast();
    void cellText_data();
    void cellText();
    void confusablePairs_data();
    void confusablePairs();
    void fixesSeparate();
    void theSmallestWhereEveryFixMakesAPair();
};

namespace {

// Tableau's ten, a chart palette known for its colour-blind pairs.
const std::vector<uint> kTableau10 = {0x1F77B4, 0xFF7F0E, 0x2CA02C, 0xD62728, 0x9467BD,
                                      0x8C564B, 0xE377C2, 0x7F7F7F, 0xBCBD22, 0x17BECF};

// Keeps the order of the list, so a position in kTableau10 is also the cell index that the
// expected pairs name.
std::vector<huemix::Color> colorsOf(const std::vector<uint>& hexes)
{
    std::vector<huemix::Color> colors;
    for (uint hex : hexes)
        colors.push_back(reckon::rgb(hex));
    return colors;
}

// Forty cells of every lightness: greys, the ten, and colours between.
std::vector<huemix::Color> forty()
{
    std::vector<huemix::Color> cells = colorsOf(kTableau10);
    // Fills up from the ten to forty, so i runs from 0 to 29: i = 0 gives (0, 40, 200) and i = 1
    // gives (53, 137, 95). The three multipliers are odd, so within these thirty cells no channel
    // takes the same value twice.
    for (int i = 0; cells.size() < 40; ++i)
        cells.push_back(huemix::Color((i * 53) % 256, (i * 97 + 40) % 256, (i * 151 + 200) % 256));
    return cells;
}

// Simulates both colours first and measures afterwards, in OKLab. Only the conversion and the
// distance come from reckon; the simulation is the program's own, so callers test how distances
// are judged, not how the simulation is made.
double seenDistance(ColorVision vision, huemix::Color a, huemix::Color b)
{
    return reckon::distance(reckon::oklab(huemix::simulateColorVision(vision, a)),
                            reckon::oklab(huemix::simulateColorVision(vision, b)));
}

} // namespace

// All 1,560 ordered pairs against WCAG 2's ratio computed here.
void TestPaletteCheck::everyPairOfForty()
{
    const std::vector<huemix::Color> cells = forty();
    const huemix::PaletteContrast grid(cells);
    QCOMPARE(grid.size(), 40);
    // Takes both orders of each pair, and the diagonal too, where a cell on itself must give a
    // ratio of exactly 1 within the tolerance.
    for (int text = 0; text < 40; ++text)
        for (int background = 0; background < 40; ++background) {
            const double a = reckon::luminance(cells[std::size_t(text)]);
            const double b = reckon::luminance(cells[std::size_t(background)]);
            // The lighter luminance goes on top whichever cell is the text, so swapping the two
            // changes nothing. White and black give 1.05 / 0.05 = 21, the largest ratio there is.
            const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
            QVERIFY2(std::abs(grid.ratio(text, background) - ratio) < 1e-9,
                     qPrintable(QStringLiteral("cell %1 on cell %2").arg(text + 1).arg(background + 1)));
        }
}

// APCA's published examples, each way round: the grid keeps text and
// background apart.
void TestPaletteCheck::lightnessContrast_data()
{
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("background");
    QTest::addColumn<double>("lc");
    // Dark text on light counts positive and light on dark negative. The sizes differ as well,
    // 63.06 against 68.54 for the same two colours, so a grid that mixed up its two arguments
    // could not pass by dropping the sign.
    QTest::newRow("#888 on #fff") << 0x888888u << 0xFFFFFFu << 63.056469930209424;
    QTest::newRow("#fff on #888") << 0xFFFFFFu << 0x888888u << -68.54146436644962;
    QTest::newRow("#123 on #def") << 0x112233u << 0xDDEEFFu << 91.66830811481631;
    QTest::newRow("#def on #123") << 0xDDEEFFu << 0x112233u << -93.06770049484275;
}

void TestPaletteCheck::lightnessContrast()
{
    QFETCH(uint, text);
    QFETCH(uint, background);
    QFETCH(double, lc);
    std::vector<huemix::Color> cells = forty();
    // The pair sits at two separated places inside a full palette, so the lookup has to find the
    // right row and column rather than the first entries. Index 4 is the text in the call below,
    // 30 the background.
    cells[4] = reckon::rgb(text);
    cells[30] = reckon::rgb(background);
    QVERIFY(std::abs(huemix::PaletteContrast(cells).lightnessContrast(4, 30) - lc) < 1e-9);
}

void TestPaletteCheck::cellText_data()
{
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("background");
    QTest::addColumn<bool>("apca");
    QTest::addColumn<QString>("expected");
    // The text counts cells from one, so indices 2 and 16 in the test read as cells 3 and 17.
    QTest::newRow("AA") << 0x767676u << 0xFFFFFFu << false << QStringLiteral("Cell 3 on cell 17, 4.54:1, AA");
    QTest::newRow("AAA") << 0x000000u << 0xFFFFFFu << false << QStringLiteral("Cell 3 on cell 17, 21.00:1, AAA");
    QTest::newRow("AA large only") << 0x949494u << 0xFFFFFFu << false
                                   << QStringLiteral("Cell 3 on cell 17, 3.03:1, AA large");
    QTest::newRow("fails") << 0xAAAAAAu << 0xFFFFFFu << false << QStringLiteral("Cell 3 on cell 17, 2.32:1, fails");
    // The true ratio is about 4.478, which rounding would show as 4.48. The expected 4.47 pins
    // down that the figure is cut, not rounded, so a ratio below a limit can't be displayed as
    // having reached it.
    QTest::newRow("just under AA fails it")
        << 0x777777u << 0xFFFFFFu << false << QStringLiteral("Cell 3 on cell 17, 4.47:1, AA large");
    // Unlike the ratio, Lc is rounded to one decimal: 63.056 becomes 63.1. It carries no grade
    // after it.
    QTest::newRow("APCA") << 0x888888u << 0xFFFFFFu << true << QStringLiteral("Cell 3 on cell 17, Lc 63.1");
    QTest::newRow("APCA, light on dark") << 0xFFFFFFu << 0x888888u << true
                                         << QStringLiteral("Cell 3 on cell 17, Lc -68.5");
}

void TestPaletteCheck::cellText()
{
    QFETCH(uint, text);
    QFETCH(uint, background);
    QFETCH(bool, apca);
    QFETCH(QString, expected);
    std::vector<huemix::Color> cells = forty();
    cells[2] = reckon::rgb(text);
    cells[16] = reckon::rgb(background);
    QCOMPARE(huemix::contrastCellText(huemix::PaletteContrast(cells), 2, 16, apca), expected);
}

// Tableau's ten as each dichromacy sees them: the pairs told apart by
// normal vision that fall under the threshold.
void TestPaletteCheck::confusablePairs_data()
{
    QTest::addColumn<ColorVision>("vision");
    QTest::addColumn<CellPairs>("pairs");
    // The numbers are places in kTableau10, counted from zero. Pairs must stand in rising order of
    // first and then second cell, since the test compares whole lists and not sets.
    QTest::newRow("protanopia: blue and purple, orange and green, red and brown")
        << ColorVision::Protanopia << CellPairs{{0, 4}, {1, 2}, {3, 5}};
    QTest::newRow("deuteranopia: blue and purple, orange and olive, green and red, pink and cyan")
        << ColorVision::Deuteranopia << CellPairs{{0, 4}, {1, 8}, {2, 3}, {6, 9}};
    QTest::newRow("tritanopia: purple and grey") << ColorVision::Tritanopia << CellPairs{{4, 7}};
}

void TestPaletteCheck::confusablePairs()
{
    QFETCH(ColorVision, vision);
    QFETCH(CellPairs, pairs);
    const std::vector<huemix::Color> cells = colorsOf(kTableau10);
    CellPairs found;
    // confusablePairs returns the pairs of all visions in one list, so those of the row's vision
    // are picked out here, in the order they came.
    for (const huemix::ConfusablePair& pair : huemix::confusablePairs(cells))
        if (pair.vision == vision)
            found.append({pair.first, pair.second});
    QCOMPARE(found, pairs);
    // And the same by the distances computed here, pair by pair.
    CellPairs reckoned;
    // Starting j above i visits each pair once with the lower index first, the same order as the
    // expected lists.
    for (int i = 0; i < 10; ++i)
        for (int j = i + 1; j < 10; ++j) {
            const huemix::Color a = cells[std::size_t(i)];
            const huemix::Color b = cells[std::size_t(j)];
            // Both halves matter: a pair already under the threshold in normal vision is no
            // colour-blindness pair and must not be listed, however close it looks in the
            // simulation.
            if (reckon::distance(reckon::oklab(a), reckon::oklab(b)) >= huemix::kConfusableDistance
                && seenDistance(vision, a, b) < huemix::kConfusableDistance)
                reckoned.append({i, j});
        }
    QCOMPARE(reckoned, pairs);
}

// Each fix changes one of the two cells, its lightness alone (hue and
// chroma as they were, but for what the gamut takes), and puts the pair
// apart for that vision, bringing the cell that close to no other cell in
// a view where it was farther: the fix makes no new pair.
void TestPaletteCheck::fixesSeparate()
{
    const std::vector<huemix::Color> cells = colorsOf(kTableau10);
    const std::vector<huemix::ConfusablePair> pairs = huemix::confusablePairs(cells);
    // Without this an empty list would skip the loop and the test would pass having checked
    // nothing.
    QVERIFY(!pairs.empty());
    for (const huemix::ConfusablePair& pair : pairs) {
        const QString what = QStringLiteral("%1 and %2").arg(pair.first + 1).arg(pair.second + 1);
        const std::optional<huemix::LightnessFix> fix = huemix::lightnessFix(cells, pair);
        QVERIFY2(fix, qPrintable(what));
        QVERIFY(fix->cell == pair.first || fix->cell == pair.second);
        const huemix::Color other = cells[std::size_t(fix->cell == pair.first ? pair.second : pair.first)];
        // Only one cell moves, so the new colour is measured against its partner's unchanged one,
        // in the vision that confused them.
        QVERIFY2(seenDistance(pair.vision, fix->color, other) >= huemix::kConfusableDistance, qPrintable(what));
        const reckon::Triple before = reckon::oklch(cells[std::size_t(fix->cell)]);
        const reckon::Triple after = reckon::oklch(fix->color);
        QVERIFY2(after[1] <= before[1] + 0.01, qPrintable(what));
        // A drop in chroma beyond the 0.01 allowance has to be forced. The old chroma and hue are
        // tried at the new lightness, and colorOfOklab must find no colour for them; if it finds
        // one, chroma was given away needlessly.
        if (after[1] < before[1] - 0.01) // less chroma only where sRGB has no more at that lightness
            QVERIFY2(!reckon::colorOfOklab(reckon::oklabOfOklch({after[0], before[1], before[2]})), qPrintable(what));
        // Hue is judged by the sideways shift it causes, chroma times the sine of the angle,
        // because the angle of a nearly grey colour swings widely with small channel steps. At
        // chroma 0.1 the limit of 0.025 allows about 14 degrees; at 0.02 no angle can exceed it.
        QVERIFY2(after[1] * std::sin(reckon::hueDifference(after[2], before[2]) * M_PI / 180) <= 0.025,
                 qPrintable(what));
        QVERIFY2(std::abs(after[0] - before[0]) >= 0.004, qPrintable(what));
        for (std::size_t j = 0; j < cells.size(); ++j) {
            if (int(j) == fix->cell)
                continue;
            const huemix::Color was = cells[std::size_t(fix->cell)];
            // Passes when the changed cell is at or over the threshold from cell j, or when the
            // two were already under it before the change. A closeness that existed earlier is not
            // blamed on the fix. The measure is a parameter, so the same rule serves normal vision
            // and the simulated ones.
            const auto apart = [&](const std::function<double(huemix::Color, huemix::Color)>& distance) {
                return distance(fix->color, cells[j]) >= huemix::kConfusableDistance
                       || distance(was, cells[j]) < huemix::kConfusableDistance;
            };
            QVERIFY2(apart([](huemix::Color a, huemix::Color b) {
                         return reckon::distance(reckon::oklab(a), reckon::oklab(b));
                     }),
                     qPrintable(what + QStringLiteral(", normal vision, cell %1").arg(j + 1)));
            // All three dichromacies are tried, not only the pair's own, since a lightness change
            // that helps one view can bring cells together in another.
            for (ColorVision vision : {ColorVision::Protanopia, ColorVision::Deuteranopia, ColorVision::Tritanopia})
                QVERIFY2(apart([vision](huemix::Color a, huemix::Color b) { return seenDistance(vision, a, b); }),
                         qPrintable(what + QStringLiteral(", vision %1, cell %2").arg(int(vision)).arg(j + 1)));
        }
    }
}

// Where every change that sets the pair apart brings its cell close to
// another (both cells' hue and chroma at every 0.05 of lightness), the fix
// is the smallest change of all, as for the pair alone.
void TestPaletteCheck::theSmallestWhereEveryFixMakesAPair()
{
    const huemix::Color a = reckon::rgb(0x1F77B4);
    const huemix::Color b = reckon::rgb(0x9467BD);
    const huemix::ConfusablePair pair{ColorVision::Protanopia, 0, 1, 0, 0};
    std::vector<huemix::Color> cells = {a, b};
    // Each step adds two cells to the first two, so nineteen steps reach forty, with lightness
    // running from 0.05 to 0.95. The pair itself stays at indices 0 and 1, which keeps the same
    // ConfusablePair valid for both calls below.
    for (int step = 1; cells.size() < 40; ++step)
        for (huemix::Color cell : {a, b}) {
            const huemix::ColorTriple lch = huemix::oklchOf(cell);
            cells.push_back(huemix::colorOfOklch({0.05 * step, lch[1], lch[2]}));
        }
    const std::optional<huemix::LightnessFix> alone = huemix::lightnessFix({a, b}, pair);
    const std::optional<huemix::LightnessFix> among = huemix::lightnessFix(cells, pair);
    // Both fixes must exist before they are dereferenced. Being crowded by other cells may not
    // make lightnessFix give up.
    QVERIFY(alone && among);
    QCOMPARE(among->cell, alone->cell);
    QCOMPARE(among->color, alone->color);
}

QTEST_GUILESS_MAIN(TestPaletteCheck)
#include "tst_palettecheck.moc"
