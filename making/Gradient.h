#pragma once

#include "mixer/ColorRef.h"
#include "palette/NamedColor.h"

#include <vector>

namespace huemix {

// Where a gradient mixes: OKLab as CSS color-mix(in oklab, ...), OKLCH with
// the shorter hue (a grey's hue taken from the other colour, as CSS does
// for a powerless hue), or linear sRGB (light itself, as a blend of lights).
enum class GradientSpace { Oklab, Oklch, LinearSrgb };

// count cells from first to last, in equal steps of the mix, both ends
// included; mixes outside sRGB are gamut mapped, their lightness held.
std::vector<NamedColor> fillGradient(Color first, Color last, int count, GradientSpace space);

} // namespace huemix
