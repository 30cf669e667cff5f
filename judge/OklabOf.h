#pragma once

#include "mixer/ColorRef.h"
#include "mixer/ColorSpaces.h"

namespace huemix {

// An 8-bit sRGB colour in OKLab and in OKLCH, by the colour library's
// conversions.
ColorTriple oklabOf(Color color);
ColorTriple oklchOf(Color color);

} // namespace huemix
