#pragma once

#include "mixer/ColorRef.h"
#include "palette/NamedColor.h"

#include <vector>

namespace huemix {

// The OKLCH lightnesses of a scale of count cells, darkest first, in equal
// steps as large as fit between 0.2 and 0.97 (or up to the given lightness
// where it is lighter), one of them the given lightness; and the index of
// that one. A lightness under 0.2 stands first, below an even scale from
// 0.2: darker than that, 8 bits cannot step evenly.
struct ScaleLightnesses {
    std::vector<double> lightness;
    int own = 0;
};
ScaleLightnesses scaleLightnesses(double lightness, int count);

// Shades and tints of colour: count cells at those lightnesses with its
// OKLCH chroma and hue, the chroma reduced by the gamut mapping where sRGB
// has not that much; colour itself at its own lightness.
std::vector<NamedColor> fillShades(Color color, int count);

// The same scale with the hue turned by turn degrees (a harmony's member).
std::vector<NamedColor> fillTurnedShades(Color color, double turn, int count);

} // namespace huemix
