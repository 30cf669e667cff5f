#pragma once

#include "mixer/ColorRef.h"
#include "mixer/ColorSpaces.h"

namespace huemix {

// The 8-bit colour of an OKLCH colour, brought into sRGB by CSS Color 4's
// gamut mapping, its lightness held to the one asked for: mapping and the
// 8-bit rounding each move the lightness a little, so the asked lightness is
// corrected by what the result missed, a few times, and the closest kept.
Color colorOfOklch(const ColorTriple& oklch);

} // namespace huemix
