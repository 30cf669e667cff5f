#include "copystr/TemplateChannels.h"

#include "mixer/ColorSpaces.h"

#include <array>
#include <cstring>

namespace huemix {
namespace {

using Model = ChannelModel;

// Ranges and full scales of Lab and OKLab are CSS Color 4's reference ranges.
constexpr TemplateChannel kChannels[kTemplateChannels] = {
    {"rgb.r", Model::Rgb, 0, 255, 255, 0, false},        {"rgb.g", Model::Rgb, 0, 255, 255, 0, false},
    {"rgb.b", Model::Rgb, 0, 255, 255, 0, false},        {"hsl.h", Model::Hsl, 0, 360, 360, 0, true},
    {"hsl.s", Model::Hsl, 0, 100, 100, 0, false},        {"hsl.l", Model::Hsl, 0, 100, 100, 0, false},
    {"hsv.h", Model::Hsv, 0, 360, 360, 0, true},         {"hsv.s", Model::Hsv, 0, 100, 100, 0, false},
    {"hsv.v", Model::Hsv, 0, 100, 100, 0, false},        {"hwb.h", Model::Hwb, 0, 360, 360, 0, true},
    {"hwb.w", Model::Hwb, 0, 100, 100, 0, false},        {"hwb.b", Model::Hwb, 0, 100, 100, 0, false},
    {"cmyk.c", Model::Cmyk, 0, 100, 100, 0, false},      {"cmyk.m", Model::Cmyk, 0, 100, 100, 0, false},
    {"cmyk.y", Model::Cmyk, 0, 100, 100, 0, false},      {"cmyk.k", Model::Cmyk, 0, 100, 100, 0, false},
    {"lab.l", Model::Lab, 0, 100, 100, 0, false},        {"lab.a", Model::Lab, -125, 125, 125, 0, false},
    {"lab.b", Model::Lab, -125, 125, 125, 0, false},     {"lch.l", Model::Lch, 0, 100, 100, 0, false},
    {"lch.c", Model::Lch, 0, 150, 150, 0, false},        {"lch.h", Model::Lch, 0, 360, 360, 0, true},
    {"oklab.l", Model::Oklab, 0, 1, 1, 3, false},        {"oklab.a", Model::Oklab, -0.4, 0.4, 0.4, 3, false},
    {"oklab.b", Model::Oklab, -0.4, 0.4, 0.4, 3, false}, {"oklch.l", Model::Oklch, 0, 1, 1, 3, false},
    {"oklch.c", Model::Oklch, 0, 0.4, 0.4, 3, false},    {"oklch.h", Model::Oklch, 0, 360, 360, 0, true},
};

constexpr int kFirstChannel[kChannelModels] = {0, 3, 6, 9, 12, 16, 19, 22, 25};

// The names' lengths, counted once: every token of a template looks its name up.
constexpr std::array<std::size_t, kTemplateChannels> nameLengths()
{
    std::array<std::size_t, kTemplateChannels> lengths{};
    for (int i = 0; i < kTemplateChannels; ++i) {
        while (kChannels[i].name[lengths[static_cast<std::size_t>(i)]] != '\0')
            ++lengths[static_cast<std::size_t>(i)];
    }
    return lengths;
}
constexpr std::array<std::size_t, kTemplateChannels> kNameLengths = nameLengths();

ColorTriple xyzOf(const std::array<int, 3>& rgb)
{
    return linearSrgbToXyzD65({srgbChannelToLinear(rgb[0]), srgbChannelToLinear(rgb[1]), srgbChannelToLinear(rgb[2])});
}

ColorTriple labOf(const std::array<int, 3>& rgb) { return xyzD50ToLab(xyzD65ToD50(xyzOf(rgb))); }

ColorTriple oklabOf(const std::array<int, 3>& rgb) { return xyzD65ToOklab(xyzOf(rgb)); }

ColorQuad quadOf(const ColorTriple& values) { return {values[0], values[1], values[2], 0}; }

} // namespace

const TemplateChannel& templateChannel(int channel) { return kChannels[channel]; }

std::optional<int> templateChannelNamed(QByteArrayView name)
{
    for (int i = 0; i < kTemplateChannels; ++i) {
        const std::size_t length = kNameLengths[static_cast<std::size_t>(i)];
        if (static_cast<std::size_t>(name.size()) == length && std::memcmp(name.data(), kChannels[i].name, length) == 0)
            return i;
    }
    return std::nullopt;
}

int firstChannelOf(ChannelModel model) { return kFirstChannel[static_cast<int>(model)]; }

int channelCountOf(ChannelModel model) { return model == ChannelModel::Cmyk ? 4 : 3; }

ChannelValues::ChannelValues(int red, int green, int blue) : m_rgb{red, green, blue}
{
    m_values[0] = red;
    m_values[1] = green;
    m_values[2] = blue;
    m_computed = 1;
}

double ChannelValues::value(int channel)
{
    const ChannelModel model = kChannels[channel].model;
    if (!(m_computed & (1u << static_cast<int>(model))))
        compute(model);
    return m_values[static_cast<std::size_t>(channel)];
}

void ChannelValues::compute(ChannelModel model)
{
    m_computed |= static_cast<std::uint16_t>(1u << static_cast<int>(model));
    const ColorTriple srgb = {m_rgb[0] / 255.0, m_rgb[1] / 255.0, m_rgb[2] / 255.0};
    const bool grey = m_rgb[0] == m_rgb[1] && m_rgb[1] == m_rgb[2];
    ColorQuad values{};
    switch (model) {
    case ChannelModel::Rgb:
        return;
    case ChannelModel::Hsl:
        values = quadOf(srgbToHsl(srgb));
        break;
    case ChannelModel::Hsv:
        values = quadOf(srgbToHsv(srgb));
        break;
    case ChannelModel::Hwb:
        values = quadOf(srgbToHwb(srgb));
        break;
    case ChannelModel::Cmyk:
        values = srgbToCmyk(srgb);
        break;
    case ChannelModel::Lab:
        values = quadOf(labOf(m_rgb));
        break;
    case ChannelModel::Lch:
        values = quadOf(rectangularToPolar(labOf(m_rgb)));
        break;
    case ChannelModel::Oklab:
        values = quadOf(oklabOf(m_rgb));
        break;
    case ChannelModel::Oklch:
        values = quadOf(rectangularToPolar(oklabOf(m_rgb)));
        break;
    }
    const int first = firstChannelOf(model);
    for (int i = 0; i < channelCountOf(model); ++i) {
        const int channel = first + i;
        m_values[static_cast<std::size_t>(channel)] =
            grey && kChannels[channel].isHue ? 0.0 : values[static_cast<std::size_t>(i)];
    }
}

} // namespace huemix
