#pragma once

#include "mixer/ColorRef.h"
#include "palette/NamedColor.h"

#include <vector>

namespace huemix {

// Whose eyes the distance counts for: normal vision alone, or also the
// three dichromacies as simulated (Machado, Oliveira and Fernandes 2009),
// the distance of two colours then the smallest of the four.
enum class DistinctFor { NormalVision, ColorBlindToo };

// count 8-bit colours whose smallest deltaEOK, to each other and to the kept
// colours, is as large as the search finds: farthest-first from a grid of
// sRGB, each colour then moved to where it stands farthest from the rest,
// and nudged by ever smaller steps of the 8-bit channels; from a few fixed
// starts, the best kept. The same colours for the same arguments.
std::vector<NamedColor> fillDistinct(int count, const std::vector<Color>& kept, DistinctFor viewers);

// The smallest distance between any two of the colours, as the fill counts it.
double smallestDistance(const std::vector<Color>& colors, DistinctFor viewers);

} // namespace huemix
