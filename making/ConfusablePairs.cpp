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
                const Color color = colorOfOklch({lightness, oklch[1], oklch[2]});
                if (seenDistance(pair.vision, color, other) >= kConfusableDistance)
                    return LightnessFix{cell, color};
            }
        }
    return std::nullopt;
}

} // namespace huemix
