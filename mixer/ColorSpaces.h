#pragma once

#include <QStringView>

#include <array>
#include <optional>

namespace huemix {

// The colour models of CSS Color 4 as pure functions on doubles. Every matrix
// and constant is the one CSS Color 4's sample code publishes. A colour is
// three numbers in the units its space uses (CMYK, four):
//   sRGB and the other RGB spaces   0-1 for the gamut, any value allowed
//   XYZ                             Y 1 for the white of its illuminant
//   Lab, LCH (D50)                  L 0-100, hue in degrees
//   OKLab, OKLCH (D65)              L 0-1, hue in degrees
//   HSL, HSV, HWB (over sRGB)       hue in degrees, the others 0-100
//   CMYK (naive, over sRGB)         0-100
using ColorTriple = std::array<double, 3>;
using ColorQuad = std::array<double, 4>;

enum class ColorSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,
    Lch,
    Oklab,
    Oklch,
    Hsl,
    Hsv,
    Hwb,
};

// Transfer functions, extended to negative values by reflection as CSS does.
double srgbToLinear(double value);
double linearToSrgb(double value);
double a98ToLinear(double value);
double linearToA98(double value);
double prophotoToLinear(double value);
double linearToProphoto(double value);
double rec2020ToLinear(double value);
double linearToRec2020(double value);

// An 8-bit sRGB channel (0-255) in linear light, from a table built at first use.
double srgbChannelToLinear(int channel);

ColorTriple linearSrgbToXyzD65(const ColorTriple& rgb);
ColorTriple xyzD65ToLinearSrgb(const ColorTriple& xyz);
ColorTriple linearDisplayP3ToXyzD65(const ColorTriple& rgb);
ColorTriple xyzD65ToLinearDisplayP3(const ColorTriple& xyz);
ColorTriple linearA98ToXyzD65(const ColorTriple& rgb);
ColorTriple xyzD65ToLinearA98(const ColorTriple& xyz);
ColorTriple linearProphotoToXyzD50(const ColorTriple& rgb);
ColorTriple xyzD50ToLinearProphoto(const ColorTriple& xyz);
ColorTriple linearRec2020ToXyzD65(const ColorTriple& rgb);
ColorTriple xyzD65ToLinearRec2020(const ColorTriple& xyz);

// Bradford chromatic adaptation between the two whites.
ColorTriple xyzD65ToD50(const ColorTriple& xyz);
ColorTriple xyzD50ToD65(const ColorTriple& xyz);

ColorTriple xyzD50ToLab(const ColorTriple& xyz);
ColorTriple labToXyzD50(const ColorTriple& lab);
ColorTriple xyzD65ToOklab(const ColorTriple& xyz);
// The two steps of each, the second linear: Lab's f of X, Y and Z, each
// growing with its own, and OKLab's cube roots of the cone responses.
ColorTriple xyzD50ToLabF(const ColorTriple& xyz);
ColorTriple labOfLabF(const ColorTriple& f);
ColorTriple xyzD65ToLmsRoots(const ColorTriple& xyz);
ColorTriple oklabOfLmsRoots(const ColorTriple& lms);
ColorTriple oklabToXyzD65(const ColorTriple& oklab);
// Lab to LCH and OKLab to OKLCH: chroma and hue in [0, 360); the hue of no
// chroma at all is 0.
ColorTriple rectangularToPolar(const ColorTriple& lab);
ColorTriple polarToRectangular(const ColorTriple& lch);

// sRGB (0-1) and its cylindrical forms; the hue of a grey is 0.
ColorTriple srgbToHsl(const ColorTriple& rgb);
ColorTriple hslToSrgb(const ColorTriple& hsl);
ColorTriple srgbToHsv(const ColorTriple& rgb);
ColorTriple hsvToSrgb(const ColorTriple& hsv);
ColorTriple srgbToHwb(const ColorTriple& rgb);
ColorTriple hwbToSrgb(const ColorTriple& hwb);
// The naive conversion: k is 100 less the largest channel.
ColorQuad srgbToCmyk(const ColorTriple& rgb);
ColorTriple cmykToSrgb(const ColorQuad& cmyk);

// Any space to and from XYZ relative to D65, and from one space to another.
ColorTriple toXyzD65(ColorSpace space, const ColorTriple& values);
ColorTriple fromXyzD65(ColorSpace space, const ColorTriple& xyz);
ColorTriple convertColor(ColorSpace from, ColorSpace to, const ColorTriple& values);

// The distance of two OKLab colours (deltaEOK).
double deltaEOK(const ColorTriple& oklab1, const ColorTriple& oklab2);

// The space CSS's color() names so ("srgb", "display-p3", …; any case).
std::optional<ColorSpace> predefinedColorSpace(QStringView name);

} // namespace huemix
