#include "judge/ColorVision.h"

#include "judge/Contrast.h"
#include "mixer/ColorSpaces.h"
#include "mixer/GamutMap.h"

#include <algorithm>
#include <array>

namespace huemix {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Linear light, clipped to the gamut, back to the nearest 8-bit channel.
int toChannel(double linear) { return srgbChannelTo8Bit(linearToSrgb(std::clamp(linear, 0.0, 1.0))); }

// Machado, Oliveira and Fernandes (2009), the published matrices for
// severity 1.0 (rows give linear red, green, blue from linear red, green, blue).
// clang-format off
constexpr Matrix kProtanopia = {{
    { 0.152286,  1.052583, -0.204868},
    { 0.114503,  0.786281,  0.099216},
    {-0.003882, -0.048116,  1.051998},
}};
constexpr Matrix kDeuteranopia = {{
    { 0.367322,  0.860646, -0.227968},
    { 0.280085,  0.672501,  0.047413},
    {-0.011820,  0.042940,  0.968881},
}};
constexpr Matrix kTritanopia = {{
    { 1.255528, -0.076749, -0.178779},
    {-0.078411,  0.930809,  0.147602},
    { 0.004733,  0.691367,  0.303900},
}};
// clang-format on

const Matrix& matrixOf(ColorVision vision)
{
    switch (vision) {
    case ColorVision::Deuteranopia:
        return kDeuteranopia;
    case ColorVision::Tritanopia:
        return kTritanopia;
    default:
        return kProtanopia;
    }
}

Color throughMatrix(const Matrix& m, Color color)
{
    const std::array<double, 3> linear = {srgbChannelToLinear(color.red()), srgbChannelToLinear(color.green()),
                                          srgbChannelToLinear(color.blue())};
    std::array<int, 3> seen{};
    for (int row = 0; row < 3; ++row)
        seen[row] = toChannel(m[row][0] * linear[0] + m[row][1] * linear[1] + m[row][2] * linear[2]);
    return Color(seen[0], seen[1], seen[2]);
}

} // namespace

Color simulateColorVision(ColorVision vision, Color color)
{
    if (vision == ColorVision::Achromatopsia) {
        const int grey = toChannel(relativeLuminance(color));
        return Color(grey, grey, grey);
    }
    return throughMatrix(matrixOf(vision), color);
}

} // namespace huemix
