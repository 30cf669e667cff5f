#pragma once

#include "copystr/TemplateSolver.h"

#include <array>
#include <cstdint>

namespace huemix {

// A box of 8-bit colours: every level from low to high in each of r, g, b.
struct LevelBox {
    std::array<int, 3> low;
    std::array<int, 3> high;
};

// Whether some colour in the box may have a value within bounds in every
// channel of the models in models (a bit for each ChannelModel). Worked out
// from bounds on each channel over the whole box, so false means that no
// colour there can; true only that one might.
bool boxMayMeet(const LevelBox& box, const ChannelBounds& bounds, std::uint16_t models);

} // namespace huemix
