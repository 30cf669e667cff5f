#include "making/Gradient.h"

#include "judge/OklabOf.h"
#include "making/FillNames.h"
#include "making/OklchColor.h"
#include "mixer/GamutMap.h"

#include <cmath>

namespace huemix {
namespace {

// Below this OKLCH chroma the hue is noise of the conversion: an 8-bit grey
// has a chroma of about 1e-8, the faintest tint of 8 bits one near 0.002.
constexpr double kPowerlessChroma = 1e-4;

double lerp(double from, double to, double t) { return from + (to - from) * t; }

ColorTriple lerp(const ColorTriple& from, const ColorTriple& to, double t)
{
    return {lerp(from[0], to[0], t), lerp(from[1], to[1], t), lerp(from[2], to[2], t)};
}

ColorTriple linearOf(Color color)
{
    return {srgbChannelToLinear(color.red()), srgbChannelToLinear(color.green()), srgbChannelToLinear(color.blue())};
}

// A mix inside sRGB to the nearest 8-bit colour; one outside gamut mapped,
// its lightness held as the scales hold theirs.
Color packed(const ColorTriple& oklch)
{
    const ColorTriple srgb = convertColor(ColorSpace::Oklch, ColorSpace::Srgb, oklch);
    if (inSrgbGamut(srgb))
        return toPackedSrgb(ColorSpace::Srgb, srgb).value_or(Color());
    return colorOfOklch(oklch);
}

Color mixOklch(Color first, Color last, double t)
{
    ColorTriple from = oklchOf(first);
    ColorTriple to = oklchOf(last);
    if (from[1] < kPowerlessChroma)
        from[2] = to[2];
    if (to[1] < kPowerlessChroma)
        to[2] = from[2];
    double turn = to[2] - from[2];
    if (turn > 180)
        turn -= 360;
    else if (turn < -180)
        turn += 360;
    const ColorTriple mixed = {lerp(from[0], to[0], t), lerp(from[1], to[1], t),
                               std::fmod(from[2] + turn * t + 360, 360)};
    return packed(mixed);
}

Color mix(Color first, Color last, double t, GradientSpace space)
{
    switch (space) {
    case GradientSpace::Oklch:
        return mixOklch(first, last, t);
    case GradientSpace::LinearSrgb:
        return toPackedSrgb(ColorSpace::SrgbLinear, lerp(linearOf(first), linearOf(last), t)).value_or(Color());
    case GradientSpace::Oklab:
        break;
    }
    return packed(rectangularToPolar(lerp(oklabOf(first), oklabOf(last), t)));
}

} // namespace

std::vector<NamedColor> fillGradient(Color first, Color last, int count, GradientSpace space)
{
    std::vector<NamedColor> cells;
    for (int i = 0; i < count; ++i) {
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
        const Color made = i == 0 ? first.rgb() : i == count - 1 ? last.rgb() : mix(first, last, t, space);
        cells.push_back({made, gradientName(t)});
    }
    return cells;
}

} // namespace huemix
