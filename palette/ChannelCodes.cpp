#include "palette/ChannelCodes.h"

#include "mixer/ColorSpaces.h"
#include "mixer/ColorText.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace huemix {

QByteArray fractionText(int channel)
{
    // The fewest digits that come within a hundredth of the channel once
    // times 255: 0.2 for 51, 1 for 255, but not 0.7 for 179 (178.5 rounds
    // either way in other programs).
    for (int digits = 1; digits < 17; ++digits) {
        const QByteArray text = QByteArray::number(channel / 255.0, 'g', digits);
        if (std::abs(text.toDouble() * 255 - channel) < 0.01)
            return text;
    }
    return QByteArray::number(channel / 255.0, 'g', 17);
}

int channelOfFraction(double fraction)
{
    if (!(fraction > 0))
        return 0;
    if (fraction >= 1)
        return 255;
    return int(std::lround(fraction * 255));
}

float floatOfChannel(int channel) { return float(channel) / 255.0f; }

std::uint16_t wordOfChannel(int channel) { return std::uint16_t(channel * 257); }

int channelOfWord(std::uint16_t word) { return int((word + 128) / 257); }

namespace {

Color colorOfUnit(const ColorTriple& rgb)
{
    return Color(channelOfFraction(rgb[0]), channelOfFraction(rgb[1]), channelOfFraction(rgb[2]));
}

} // namespace

Color colorOfCmyk(double cyan, double magenta, double yellow, double black)
{
    return colorOfUnit(cmykToSrgb({cyan * 100, magenta * 100, yellow * 100, black * 100}));
}

Color colorOfLab(double lightness, double a, double b)
{
    // Through the paste's own reader, so that an out-of-gamut colour is
    // mapped as a pasted lab() is.
    const QString text = QString::asprintf("lab(%.9g %.9g %.9g)", lightness, a, b);
    if (const std::optional<Color> color = parseColorText(text))
        return *color;
    return colorOfUnit(convertColor(ColorSpace::Lab, ColorSpace::Srgb, {lightness, a, b}));
}

Color colorOfGray(double level)
{
    const int channel = channelOfFraction(level);
    return Color(channel, channel, channel);
}

Color colorOfHsb(double hue, double saturation, double brightness)
{
    return colorOfUnit(hsvToSrgb({hue, saturation * 100, brightness * 100}));
}

QByteArray hexCode(Color color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red(), color.green(), color.blue());
    return QByteArray(text, 7);
}

} // namespace huemix
