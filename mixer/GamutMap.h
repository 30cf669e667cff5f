#pragma once

#include "mixer/ColorRef.h"
#include "mixer/ColorSpaces.h"

#include <optional>

namespace huemix {

// True when the sRGB values (0-1) lie in the gamut, allowing for the error of
// a conversion.
bool inSrgbGamut(const ColorTriple& srgb);

// The colour in sRGB (0-1, every channel in the gamut): as it is when inside,
// else brought in by CSS Color 4's gamut mapping: OKLCH chroma reduced at the
// same lightness and hue, by binary search, until clipping the result moves it
// less than the just noticeable difference of deltaEOK 0.02. A lightness of
// 1 or more is white, 0 or less black.
ColorTriple gamutMapToSrgb(ColorSpace space, const ColorTriple& values);

// An sRGB channel (0-1) to the nearest of 0-255, halves up, clamped.
int srgbChannelTo8Bit(double channel);

// The colour gamut-mapped into sRGB, each channel to the nearest of 0-255;
// nothing when its numbers are too large for the conversions to stay finite.
std::optional<Color> toPackedSrgb(ColorSpace space, const ColorTriple& values);

} // namespace huemix
