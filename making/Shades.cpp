#include "making/Shades.h"

#include "judge/OklabOf.h"
#include "making/FillNames.h"
#include "making/OklchColor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace huemix {
namespace {

// The darkest and lightest a scale goes unless the colour itself is beyond:
// darker than this 8 bits cannot step evenly (the greys next to black lie
// 0.067 and 0.085 up), and lighter tints are barely told from white.
constexpr double kDarkest = 0.2;
constexpr double kLightest = 0.97;

// The largest step that puts own cells below lightness and count - own - 1
// above it within the scale's ends; unbounded on a side with no cell.
double stepFor(double lightness, int own, int count)
{
    const double none = std::numeric_limits<double>::infinity();
    const double darkest = kDarkest;
    const double lightest = std::max(lightness, kLightest);
    const double below = own > 0 ? (lightness - darkest) / own : none;
    const double above = own < count - 1 ? (lightest - lightness) / (count - 1 - own) : none;
    return std::min(below, above);
}

ScaleStep stepOf(int index, int own)
{
    if (index < own)
        return ScaleStep::Shade;
    return index == own ? ScaleStep::Base : ScaleStep::Tint;
}

} // namespace

ScaleLightnesses scaleLightnesses(double lightness, int count)
{
    ScaleLightnesses scale;
    if (count <= 0)
        return scale;
    lightness = std::clamp(lightness, 0.0, 1.0);
    if (lightness < kDarkest && count > 1) {
        // Below the even scale, first.
        scale.lightness.push_back(lightness);
        for (int i = 1; i < count; ++i)
            scale.lightness.push_back(count > 2 ? kDarkest + (i - 1) * (kLightest - kDarkest) / (count - 2)
                                                : kLightest);
        return scale;
    }
    double best = -1;
    for (int own = 0; own < count; ++own) {
        const double step = stepFor(lightness, own, count);
        if (step > best) {
            best = step;
            scale.own = own;
        }
    }
    if (!std::isfinite(best))
        best = 0; // a single cell
    for (int i = 0; i < count; ++i)
        scale.lightness.push_back(lightness + (i - scale.own) * best);
    return scale;
}

std::vector<NamedColor> fillTurnedShades(Color color, double turn, int count)
{
    const ColorTriple oklch = oklchOf(color);
    const ScaleLightnesses scale = scaleLightnesses(oklch[0], count);
    const double hue = std::fmod(oklch[2] + turn + 360, 360);
    std::vector<NamedColor> cells;
    for (int i = 0; i < count; ++i) {
        const double lightness = scale.lightness[static_cast<std::size_t>(i)];
        const Color made = i == scale.own && turn == 0 ? color.rgb() : colorOfOklch({lightness, oklch[1], hue});
        cells.push_back({made, scaleName(stepOf(i, scale.own), lightness)});
    }
    return cells;
}

std::vector<NamedColor> fillShades(Color color, int count) { return fillTurnedShades(color, 0, count); }

} // namespace huemix
