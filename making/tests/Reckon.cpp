/*
 * Converts colours with plain functions that keep no state. The way forward is toLinear,
 * oklabOfLinear, then polar form in oklch; the way back is oklabOfOklch, linearOfOklab, then
 * fromLinear, with colorOfOklab refusing what sRGB cannot hold.
 */
#include "Reckon.h"

#include <algorithm>
#include <cmath>

namespace reckon {

huemix::Color rgb(uint hex) { return huemix::Color((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF); }

uint hexOf(huemix::Color color) { return (uint(color.red()) << 16) | (uint(color.green()) << 8) | uint(color.blue()); }

double toLinear(int channel)
{
    const double c = channel / 255.0;
    // Near black the curve is a straight line: channel 10 (0.0392) takes it, 11 (0.0431) the
    // power. Channel 128 gives about 0.216.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int fromLinear(double linear)
{
    // Clamped before encoding, so the result stays within 0 to 255 even for a value slightly
    // outside the gamut.
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(c * 255));
}

Triple oklabOfLinear(const Triple& c)
{
    // cbrt also takes negative sums, which linear values outside the gamut can give; pow with a
    // fractional exponent would return NaN. Each row of weights sums to 1, so white gives
    // lightness 1 and practically no a or b.
    const double l = std::cbrt(0.4122214708 * c[0] + 0.5363325363 * c[1] + 0.0514459929 * c[2]);
    const double m = std::cbrt(0.2119034982 * c[0] + 0.6806995451 * c[1] + 0.1073969566 * c[2]);
    const double s = std::cbrt(0.0883024619 * c[0] + 0.2817188376 * c[1] + 0.6299787005 * c[2]);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Triple oklab(huemix::Color color)
{
    return oklabOfLinear({toLinear(color.red()), toLinear(color.green()), toLinear(color.blue())});
}

Triple linearOfOklab(const Triple& lab)
{
    const double l = std::pow(lab[0] + 0.3963377774 * lab[1] + 0.2158037573 * lab[2], 3);
    const double m = std::pow(lab[0] - 0.1055613458 * lab[1] - 0.0638541728 * lab[2], 3);
    const double s = std::pow(lab[0] - 0.0894841775 * lab[1] - 1.2914855480 * lab[2], 3);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

std::optional<huemix::Color> colorOfOklab(const Triple& lab)
{
    const Triple linear = linearOfOklab(lab);
    // The small tolerance forgives rounding in the matrices: 1.00005 is accepted and clamped to
    // 255, 1.001 is refused.
    for (double channel : linear)
        if (channel < -1e-4 || channel > 1 + 1e-4)
            return std::nullopt;
    return huemix::Color(fromLinear(linear[0]), fromLinear(linear[1]), fromLinear(linear[2]));
}

Triple oklch(huemix::Color color)
{
    const Triple lab = oklab(color);
    double hue = std::atan2(lab[2], lab[1]) * 180 / M_PI;
    // atan2 answers in -180 to 180, so -90 becomes 270. For greys the hue is only rounding noise.
    if (hue < 0)
        hue += 360;
    return {lab[0], std::hypot(lab[1], lab[2]), hue};
}

Triple oklabOfOklch(const Triple& lch)
{
    const double h = lch[2] * M_PI / 180;
    return {lch[0], lch[1] * std::cos(h), lch[1] * std::sin(h)};
}

double distance(const Triple& a, const Triple& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

double hueDifference(double a, double b)
{
    // Takes the short way round the circle: 350 and 10 differ by 340, which gives 20.
    const double d = std::fmod(std::abs(a - b), 360);
    return d > 180 ? 360 - d : d;
}

double luminance(huemix::Color color)
{
    return 0.2126 * toLinear(color.red()) + 0.7152 * toLinear(color.green()) + 0.0722 * toLinear(color.blue());
}

} // namespace reckon
