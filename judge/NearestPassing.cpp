#include "judge/NearestPassing.h"

#include "judge/OklabOf.h"
#include "mixer/ColorSpaces.h"
#include "mixer/GamutMap.h"

#include <algorithm>

namespace huemix {
namespace {

// Far below the step of lightness that changes a channel of 8 bits.
constexpr int kBisections = 24;
// Rounding to 8 bits makes the contrast and the distance waver near the
// first passing lightness: every lightness this close to it is tried, in
// steps finer than a channel's step.
constexpr double kWaver = 0.004;
constexpr double kWaverStep = 0.0002;

Color fromOklch(const ColorTriple& oklch) { return toPackedSrgb(ColorSpace::Oklch, oklch).value_or(Color()); }

struct Search {
    ColorTriple origin; // OKLCH of the colour
    Color background;
    double ratio;

    bool passesAt(double lightness) const
    {
        return contrastRatio(fromOklch({lightness, origin[1], origin[2]}), background) >= ratio;
    }

    // The nearest passing colour from the colour's lightness towards end (0
    // or 1), where the contrast, falling and then rising or only rising,
    // passes once and stays passing: the first passing lightness found by
    // halving the stretch between, then the lightnesses around it.
    std::optional<Color> towards(double end, const ColorTriple& oklab) const
    {
        if (!passesAt(end))
            return std::nullopt;
        double failing = origin[0];
        double passing = end;
        for (int i = 0; i < kBisections; ++i) {
            const double middle = (failing + passing) / 2;
            (passesAt(middle) ? passing : failing) = middle;
        }
        return nearestAround(passing, oklab);
    }

    std::optional<Color> nearestAround(double lightness, const ColorTriple& oklab) const
    {
        std::optional<Color> nearest;
        double nearestDistance = 0;
        for (double l = lightness - kWaver; l <= lightness + kWaver; l += kWaverStep) {
            const Color candidate = fromOklch({std::clamp(l, 0.0, 1.0), origin[1], origin[2]});
            if (contrastRatio(candidate, background) < ratio)
                continue;
            const double distance = deltaEOK(oklab, oklabOf(candidate));
            if (!nearest || distance < nearestDistance) {
                nearest = candidate;
                nearestDistance = distance;
            }
        }
        return nearest ? nearest : fromOklch({lightness, origin[1], origin[2]});
    }
};

} // namespace

Color atLightness(Color color, double lightness)
{
    const ColorTriple oklch = oklchOf(color.rgb());
    return fromOklch({lightness, oklch[1], oklch[2]});
}

std::optional<Color> nearestPassing(Color color, Color background, ContrastLevel level)
{
    const Color rgb = color.rgb();
    const double ratio = requiredRatio(level);
    if (contrastRatio(rgb, background) >= ratio)
        return rgb;
    const Search search{oklchOf(rgb), background.rgb(), ratio};
    const ColorTriple oklab = oklabOf(rgb);
    const std::optional<Color> darker = search.towards(0, oklab);
    const std::optional<Color> lighter = search.towards(1, oklab);
    if (!darker || !lighter)
        return darker ? darker : lighter;
    return deltaEOK(oklab, oklabOf(*darker)) <= deltaEOK(oklab, oklabOf(*lighter)) ? darker : lighter;
}

} // namespace huemix
