#pragma once

#include "judge/Contrast.h"
#include "mixer/ColorRef.h"

#include <optional>

namespace huemix {

// The 8-bit colour nearest to colour by deltaEOK that reaches the level's
// ratio on the background by a change of its OKLCH lightness alone: its hue
// and chroma kept, the chroma reduced by CSS Color 4's gamut mapping where
// that lightness leaves sRGB. The colour itself when it passes as it is;
// nothing when no lightness passes.
std::optional<Color> nearestPassing(Color color, Color background, ContrastLevel level);

// The colour of that hue and chroma at an OKLCH lightness, as the search
// tries it: gamut-mapped, each channel to the nearest of 0-255.
Color atLightness(Color color, double lightness);

} // namespace huemix
