#include "making/ConfusablePairs.h"

#include "judge/OklabOf.h"
#include "making/OklchColor.h"

#include <array>

namespace huemix {
namespace {

constexpr ColorVision kDichromacies[] = {ColorVision::Protanopia, ColorVision::Deuteranopia, ColorVision::Tritanopia};
// The fix's search: lightness steps small beside the steps of a scale.
constexpr double kLightnessStep = 0.005;

double seenDistance(ColorVision vision, Color first, Color second)
{
    return deltaEOK(oklabOf(simulateColorVision(vision, first)), oklabOf(simulateColorVision(vision, second)));
}

// A colour as normal vision and each dichromacy see it, in OKLab.
using Views = std::array<ColorTriple, 4>;

Views viewsOf(Color color)
{
    Views views{oklabOf(color)};
    for (std::size_t v = 0; v < 3; ++v)
        views[v + 1] = oklabOf(simulateColorVision(kDichromacies[v], color));
    return views;
}

// Whether the cell's new colour comes closer than kConfusableDistance to
// another cell in a view where its colour was not: a fix that made another
// pair hard to tell apart would only move the trouble.
bool bringsCloser(const std::vector<Views>& seen, std::size_t cell, const Views& changed)
{
    for (std::size_t other = 0; other < seen.size(); ++other) {
        if (other == cell)
            continue;
        for (std::size_t v = 0; v < changed.size(); ++v) {
            if (deltaEOK(changed[v], seen[other][v]) < kConfusableDistance
                && deltaEOK(seen[cell][v], seen[other][v]) >= kConfusableDistance)
                return true;
        }
    }
    return false;
}

std::vector<Views> viewsOf(const std::vector<Color>& cells)
{
    std::vector<Views> seen;
    for (Color cell : cells)
        seen.push_back(viewsOf(cell));
    return seen;
}

// Each cell's colours up and down its lightness, made once for all the
// pairs it is in: the gamut mapping is the search's dearest step.
using Ladders = std::vector<std::vector<std::optional<Color>>>;

// The cell's colour that many kLightnessStep lighter (darker below 0).
Color ladderStep(Ladders& ladders, const std::vector<Color>& cells, std::size_t cell, int step)
{
    std::vector<std::optional<Color>>& steps = ladders[cell];
    const auto slot = static_cast<std::size_t>(step < 0 ? -2 * step - 1 : 2 * step);
    if (slot >= steps.size())
        steps.resize(slot + 1);
    if (!steps[slot]) {
        const ColorTriple oklch = oklchOf(cells[cell]);
        steps[slot] = colorOfOklch({oklch[0] + step * kLightnessStep, oklch[1], oklch[2]});
    }
    return *steps[slot];
}

std::optional<LightnessFix> fixOf(const std::vector<Color>& cells, const std::vector<Views>& seen,
                                  const ConfusablePair& pair, Ladders& ladders)
{
    std::optional<LightnessFix> smallest;
    const std::array<int, 2> changed = {pair.first, pair.second};
    for (int k = 1; k * kLightnessStep <= 1; ++k)
        for (int which = 0; which < 2; ++which) {
            const int cell = changed[static_cast<std::size_t>(which)];
            const Color other = cells[static_cast<std::size_t>(changed[static_cast<std::size_t>(1 - which)])];
            const ColorTriple oklch = oklchOf(cells[static_cast<std::size_t>(cell)]);
            for (int sign : {1, -1}) {
                const double lightness = oklch[0] + sign * k * kLightnessStep;
                if (lightness < 0 || lightness > 1)
                    continue;
                const Color color = ladderStep(ladders, cells, static_cast<std::size_t>(cell), sign * k);
                if (seenDistance(pair.vision, color, other) < kConfusableDistance)
                    continue;
                if (!bringsCloser(seen, static_cast<std::size_t>(cell), viewsOf(color)))
                    return LightnessFix{cell, color};
                if (!smallest)
                    smallest = LightnessFix{cell, color};
            }
        }
    return smallest;
}

} // namespace

std::vector<ConfusablePair> confusablePairs(const std::vector<Color>& cells)
{
    const std::size_t n = cells.size();
    std::vector<ColorTriple> normal;
    std::array<std::vector<ColorTriple>, 3> seen;
    for (Color cell : cells) {
        normal.push_back(oklabOf(cell));
        for (std::size_t v = 0; v < seen.size(); ++v)
            seen[v].push_back(oklabOf(simulateColorVision(kDichromacies[v], cell)));
    }
    std::vector<ConfusablePair> pairs;
    for (std::size_t v = 0; v < seen.size(); ++v)
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j) {
                const double apart = deltaEOK(normal[i], normal[j]);
                if (apart < kConfusableDistance)
                    continue;
                const double seenApart = deltaEOK(seen[v][i], seen[v][j]);
                if (seenApart < kConfusableDistance)
                    pairs.push_back({kDichromacies[v], static_cast<int>(i), static_cast<int>(j), apart, seenApart});
            }
    return pairs;
}

std::optional<LightnessFix> lightnessFix(const std::vector<Color>& cells, const ConfusablePair& pair)
{
    Ladders ladders(cells.size());
    return fixOf(cells, viewsOf(cells), pair, ladders);
}

std::vector<std::optional<LightnessFix>> lightnessFixes(const std::vector<Color>& cells,
                                                        const std::vector<ConfusablePair>& pairs)
{
    const std::vector<Views> seen = viewsOf(cells);
    Ladders ladders(cells.size());
    std::vector<std::optional<LightnessFix>> fixes;
    for (const ConfusablePair& pair : pairs)
        fixes.push_back(fixOf(cells, seen, pair, ladders));
    return fixes;
}

} // namespace huemix
