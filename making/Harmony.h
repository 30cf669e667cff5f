#pragma once

#include "mixer/ColorRef.h"
#include "palette/NamedColor.h"

#include <vector>

namespace huemix {

// The harmonies as turns of the OKLCH hue, the colour itself first:
// complementary 0 and 180°, analogous 0, +30 and -30°, triadic 0, 120 and
// 240°, split-complementary 0, 150 and 210°, tetradic (the square) 0, 90,
// 180 and 270°.
enum class Harmony { Complementary, Analogous, Triadic, SplitComplementary, Tetradic };
std::vector<double> harmonyTurns(Harmony harmony);

// count cells: each member's scale of shades and tints one after another,
// the first members one cell longer where count does not divide; lightness
// and chroma those of colour, gamut mapped where sRGB has not the chroma,
// and each member at colour's own lightness (the first is colour itself).
std::vector<NamedColor> fillHarmony(Color color, Harmony harmony, int count);

} // namespace huemix
