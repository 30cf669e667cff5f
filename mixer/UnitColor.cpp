#include "mixer/UnitColor.h"

#include <cmath>

namespace huemix {

namespace {

int channelOf(double fraction)
{
    if (!(fraction > 0.0)) // also NaN
        return 0;
    if (fraction >= 1.0)
        return 255;
    return static_cast<int>(std::lround(fraction * 255.0));
}

} // namespace

Color packUnitColor(double red, double green, double blue)
{
    return Color(channelOf(red), channelOf(green), channelOf(blue));
}

} // namespace huemix
