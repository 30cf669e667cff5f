#pragma once

#include "mixer/Color.h"

#include <QByteArray>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace huemix {

// The ways the formats write one 8-bit channel, and back: each read of a
// write gives the channel again.

// 0-1 as a decimal (Krita's colour sets, the design tokens' components):
// the shortest text within a hundredth of the channel, so that any
// rounding reads it back alike.
QByteArray fractionText(int channel);
// A fraction to a channel, rounded and clamped; NaN is 0.
int channelOfFraction(double fraction);

// 0-1 as a 32-bit float (Adobe Swatch Exchange).
float floatOfChannel(int channel);

// 0-65535 (Adobe Color Swatch's RGB), the channel times 257.
std::uint16_t wordOfChannel(int channel);
int channelOfWord(std::uint16_t word);

// Colours in the other models the swatch formats hold, converted to sRGB
// (naive CMYK, Lab as CSS's lab() reads it), channels rounded and clamped.
Color colorOfCmyk(double cyan, double magenta, double yellow, double black); // each 0-1
Color colorOfLab(double lightness, double a, double b);                      // L 0-100
Color colorOfGray(double level);                                             // 0-1, 1 white
Color colorOfHsb(double hue, double saturation, double brightness);          // degrees, 0-1, 0-1

// The "#rrggbb" code all the text formats write.
QByteArray hexCode(Color color);

} // namespace huemix
