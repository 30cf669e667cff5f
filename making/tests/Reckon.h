#pragma once

#include "mixer/Color.h"

#include <QtGlobal>

#include <array>
#include <optional>

// What the tests compute on their own, from the published formulas and not
// by the library's code: OKLab from Björn Ottosson's matrices (linear sRGB
// straight to the cone responses, where the library goes through XYZ by CSS
// Color 4's), sRGB's transfer curve, WCAG 2's luminance.
namespace reckon {

using Triple = std::array<double, 3>;

huemix::Color rgb(uint hex);
uint hexOf(huemix::Color color);

double toLinear(int channel);
int fromLinear(double linear); // nearest 8-bit channel, clamped

Triple oklab(huemix::Color color);
Triple oklabOfLinear(const Triple& linear);
// Linear sRGB of an OKLab colour: outside 0..1 when outside the gamut.
Triple linearOfOklab(const Triple& lab);
// The 8-bit colour of an OKLab colour, when sRGB holds it.
std::optional<huemix::Color> colorOfOklab(const Triple& lab);

Triple oklch(huemix::Color color); // L, C, h in degrees 0-360
Triple oklabOfOklch(const Triple& lch);
double distance(const Triple& a, const Triple& b);
// The difference of two hues in degrees, 0-180.
double hueDifference(double a, double b);

double luminance(huemix::Color color);

} // namespace reckon
