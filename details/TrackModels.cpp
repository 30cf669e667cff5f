#include "details/TrackModels.h"

#include "mixer/GamutMap.h"

#include <algorithm>
#include <cmath>

namespace {

// Chroma to 0.37, a little beyond the most any sRGB colour has (0.32 at its
// blue), so that the out-of-gamut part shows at every hue. Hue in tenths of
// a degree, lightness and saturation in tenths of a percent, chroma in
// thousandths.
const std::array<TrackChannel, 3> kOklch = {{
    {0, 1, 1000, 1, 100},
    {0, 0.37, 370, 3, 1},
    {0, 360, 3600, 1, 1},
}};

const std::array<TrackChannel, 3> kHsl = {{
    {0, 360, 3600, 1, 1},
    {0, 100, 1000, 1, 1},
    {0, 100, 1000, 1, 1},
}};

huemix::ColorSpace spaceOf(TrackModel model)
{
    return model == TrackModel::Oklch ? huemix::ColorSpace::Oklch : huemix::ColorSpace::Hsl;
}

} // namespace

const std::array<TrackChannel, 3>& trackChannels(TrackModel model)
{
    return model == TrackModel::Oklch ? kOklch : kHsl;
}

// Hue in [0, 360): red's is 0, never 360 less a rounding error.
huemix::ColorTriple trackValuesOf(TrackModel model, huemix::Color color)
{
    huemix::ColorTriple values = huemix::convertColor(
        huemix::ColorSpace::Srgb, spaceOf(model), {color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0});
    double& hue = values[model == TrackModel::Oklch ? 2 : 0];
    constexpr double kRounding = 1e-6;
    hue = std::fmod(hue, 360.0);
    if (hue < 0)
        hue += 360;
    if (hue > 360 - kRounding)
        hue = 0;
    return values;
}

huemix::Color trackColorOf(TrackModel model, const huemix::ColorTriple& values)
{
    return huemix::toPackedSrgb(spaceOf(model), values).value_or(huemix::Color());
}

int trackPositionOf(const TrackChannel& channel, double value)
{
    const double position = (value - channel.min) / (channel.max - channel.min) * channel.steps;
    return std::clamp(static_cast<int>(std::lround(position)), 0, channel.steps);
}

double trackValueAt(const TrackChannel& channel, int position)
{
    return channel.min + (channel.max - channel.min) * position / channel.steps;
}
