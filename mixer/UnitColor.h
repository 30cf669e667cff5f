#pragma once

#include "mixer/ColorRef.h"

namespace huemix {

// A colour given as three fractions, 0 for none and 1 for full, as the
// desktop portal answers a pick: each channel to the nearest of 0..255.
// Values outside 0..1 are clamped; one that is not a number counts as 0.
Color packUnitColor(double red, double green, double blue);

} // namespace huemix
