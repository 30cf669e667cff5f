#include "mixer/GamutMap.h"

#include <algorithm>
#include <cmath>

namespace huemix {
namespace {

// CSS Color 4's just noticeable difference and the search's precision.
constexpr double kJnd = 0.02;
constexpr double kEpsilon = 0.0001;
// Conversions of in-gamut colours land a few ulps off the edge.
constexpr double kConversionError = 1e-9;
// Far below any difference a channel of 8 bits can show; lets an exact half
// that a conversion left a hair under still round up.
constexpr double kHalfNudge = 1e-9;

ColorTriple clipped(const ColorTriple& srgb)
{
    return {std::clamp(srgb[0], 0.0, 1.0), std::clamp(srgb[1], 0.0, 1.0), std::clamp(srgb[2], 0.0, 1.0)};
}

// The sRGB forms convert directly, without the way through XYZ and its rounding.
ColorTriple srgbOf(ColorSpace space, const ColorTriple& values)
{
    switch (space) {
    case ColorSpace::Srgb:
        return values;
    case ColorSpace::Hsl:
        return hslToSrgb(values);
    case ColorSpace::Hsv:
        return hsvToSrgb(values);
    case ColorSpace::Hwb:
        return hwbToSrgb(values);
    default:
        return fromXyzD65(ColorSpace::Srgb, toXyzD65(space, values));
    }
}

ColorTriple oklchToSrgb(const ColorTriple& oklch)
{
    return fromXyzD65(ColorSpace::Srgb, toXyzD65(ColorSpace::Oklch, oklch));
}

double clipDistance(const ColorTriple& oklch, const ColorTriple& clip)
{
    return deltaEOK(polarToRectangular(oklch), fromXyzD65(ColorSpace::Oklab, toXyzD65(ColorSpace::Srgb, clip)));
}

// The binary search of CSS Color 4 over the chroma of origin (in OKLCH).
ColorTriple reduceChroma(const ColorTriple& origin)
{
    ColorTriple current = origin;
    ColorTriple clip = clipped(oklchToSrgb(current));
    if (clipDistance(current, clip) < kJnd)
        return clip;
    double min = 0;
    double max = origin[1];
    bool minInGamut = true;
    while (max - min > kEpsilon) {
        const double chroma = (min + max) / 2;
        current[1] = chroma;
        const ColorTriple srgb = oklchToSrgb(current);
        if (minInGamut && inSrgbGamut(srgb)) {
            min = chroma;
            continue;
        }
        clip = clipped(srgb);
        const double distance = clipDistance(current, clip);
        if (distance < kJnd) {
            if (kJnd - distance < kEpsilon)
                return clip;
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clip;
}

// CSS's lightness tests first: white at 1 or more, black at 0 or less. The
// OKLab forms give their lightness as written; a conversion would leave it a
// hair under 1 and the search a colour off white.
std::optional<ColorTriple> whiteOrBlack(double lightness)
{
    if (lightness >= 1)
        return ColorTriple{1, 1, 1};
    if (lightness <= 0)
        return ColorTriple{0, 0, 0};
    return std::nullopt;
}

// The gamut mapping of values, whose sRGB the caller has converted already.
// Other spaces test the gamut first and the converted lightness after:
// inside the gamut only white and black have those lightnesses, so the
// colour is the same.
ColorTriple mapToSrgb(ColorSpace space, const ColorTriple& values, const ColorTriple& srgb)
{
    if (space == ColorSpace::Oklab || space == ColorSpace::Oklch) {
        if (const auto extreme = whiteOrBlack(values[0]))
            return *extreme;
    }
    if (inSrgbGamut(srgb))
        return clipped(srgb);
    const ColorTriple origin = convertColor(space, ColorSpace::Oklch, values);
    if (const auto extreme = whiteOrBlack(origin[0]))
        return *extreme;
    return reduceChroma(origin);
}

} // namespace

bool inSrgbGamut(const ColorTriple& srgb)
{
    return std::all_of(srgb.begin(), srgb.end(),
                       [](double channel) { return channel >= -kConversionError && channel <= 1 + kConversionError; });
}

ColorTriple gamutMapToSrgb(ColorSpace space, const ColorTriple& values)
{
    return mapToSrgb(space, values, srgbOf(space, values));
}

int srgbChannelTo8Bit(double channel)
{
    if (!(channel > 0)) // NaN too
        return 0;
    return static_cast<int>(std::min(255.0, std::floor(channel * 255 + 0.5 + kHalfNudge)));
}

std::optional<Color> toPackedSrgb(ColorSpace space, const ColorTriple& values)
{
    const ColorTriple srgb = srgbOf(space, values);
    if (!std::all_of(srgb.begin(), srgb.end(), [](double v) { return std::isfinite(v); }))
        return std::nullopt;
    const ColorTriple mapped = mapToSrgb(space, values, srgb);
    return Color(srgbChannelTo8Bit(mapped[0]), srgbChannelTo8Bit(mapped[1]), srgbChannelTo8Bit(mapped[2]));
}

} // namespace huemix
