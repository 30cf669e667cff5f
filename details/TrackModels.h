#pragma once

#include "mixer/Color.h"
#include "mixer/ColorSpaces.h"

#include <array>

// The models of the Adjust page's trackbars, OKLCH and HSL, and their
// channels: the range each trackbar spans and the steps it moves in.
enum class TrackModel { Oklch, Hsl };

struct TrackChannel {
    double min;
    double max;
    int steps;    // trackbar positions past the first: one step is (max - min) / steps
    int decimals; // of the value field
    double shown; // the value field's number for a value of 1
};

// Lightness 0-100 %, chroma 0-0.37, hue 0-360 degrees; hue 0-360 degrees,
// saturation and lightness 0-100 %.
const std::array<TrackChannel, 3>& trackChannels(TrackModel model);

// The model's values of an 8-bit colour, in the units of ColorSpaces.h.
huemix::ColorTriple trackValuesOf(TrackModel model, huemix::Color color);

// The values as a colour: gamut-mapped as CSS Color 4 maps them, then to 8 bits.
huemix::Color trackColorOf(TrackModel model, const huemix::ColorTriple& values);

// A channel's trackbar position for a value and the value at a position.
int trackPositionOf(const TrackChannel& channel, double value);
double trackValueAt(const TrackChannel& channel, int position);
