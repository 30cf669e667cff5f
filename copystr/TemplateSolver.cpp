#include "copystr/TemplateSolver.h"

#include "mixer/ColorSpaces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace huemix {
namespace {

// Colours the search looks at, at most: beyond them a text is refused.
constexpr int kMaxCandidates = 1 << 18;
// Steps of 8 bits added around the box the corners span: the conversions bend.
constexpr int kBoxMargin = 2;

ColorSpace spaceOf(ChannelModel model)
{
    switch (model) {
    case ChannelModel::Lab:
        return ColorSpace::Lab;
    case ChannelModel::Lch:
        return ColorSpace::Lch;
    case ChannelModel::Oklab:
        return ColorSpace::Oklab;
    case ChannelModel::Oklch:
        return ColorSpace::Oklch;
    default:
        return ColorSpace::Srgb;
    }
}

int toLevel(double value)
{
    return std::isfinite(value) ? static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0))) : 0;
}

} // namespace

void TemplateSolver::Box::add(const std::array<double, 3>& point)
{
    for (std::size_t i = 0; i < 3; ++i) {
        const double value = std::isfinite(point[i]) ? std::clamp(point[i], 0.0, 255.0) : 0.0;
        low[i] = std::min(low[i], static_cast<int>(std::floor(value)));
        high[i] = std::max(high[i], static_cast<int>(std::ceil(value)));
    }
}

void TemplateSolver::Box::widen(int margin)
{
    for (std::size_t i = 0; i < 3; ++i) {
        low[i] = std::max(0, low[i] - margin);
        high[i] = std::min(255, high[i] + margin);
    }
}

ChannelBounds::ChannelBounds()
{
    low.fill(-std::numeric_limits<double>::infinity());
    high.fill(std::numeric_limits<double>::infinity());
}

TemplateSolver::TemplateSolver(const std::vector<TemplatePiece>& pieces)
{
    std::array<int, kTemplateChannels> firstCheck;
    firstCheck.fill(-1);
    std::vector<ChannelModel> modelsInOrder;
    std::unordered_set<std::uint32_t> signatures;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const TemplatePiece& piece = pieces[i];
        if (piece.kind != TemplatePiece::Kind::Token)
            continue;
        if (signatures.insert(tokenSignature(piece)).second)
            m_checks.push_back({piece.channel, piece.format, i});
        if (firstCheck[static_cast<std::size_t>(piece.channel)] < 0)
            firstCheck[static_cast<std::size_t>(piece.channel)] = static_cast<int>(m_checks.size()) - 1;
        const ChannelModel model = templateChannel(piece.channel).model;
        if (std::find(modelsInOrder.begin(), modelsInOrder.end(), model) == modelsInOrder.end())
            modelsInOrder.push_back(model);
    }
    const auto complete = [&](ChannelModel model) {
        for (int i = 0; i < channelCountOf(model); ++i) {
            if (firstCheck[static_cast<std::size_t>(firstChannelOf(model) + i)] < 0)
                return false;
        }
        return true;
    };
    // The letter tokens (%r, $r) and rgb.* are exact: they decide when they can.
    if (complete(ChannelModel::Rgb))
        modelsInOrder.insert(modelsInOrder.begin(), ChannelModel::Rgb);
    for (ChannelModel model : modelsInOrder) {
        if (!complete(model))
            continue;
        m_model = model;
        m_determines = true;
        for (int i = 0; i < channelCountOf(model); ++i) {
            const int check = firstCheck[static_cast<std::size_t>(firstChannelOf(model) + i)];
            m_determining.push_back(m_checks[static_cast<std::size_t>(check)]);
        }
        break;
    }
}

bool TemplateSolver::determines() const { return m_determines; }

bool TemplateSolver::matches(ChannelValues& values, const std::vector<std::int64_t>& pieceUnits,
                             const std::vector<Check>& checks) const
{
    for (const Check& check : checks) {
        if (tokenUnits(values.value(check.channel), check.format) != pieceUnits[check.piece])
            return false;
    }
    return true;
}

std::array<double, 3> TemplateSolver::toSrgb(const std::array<double, 4>& v) const
{
    ColorTriple srgb{};
    switch (m_model) {
    case ChannelModel::Rgb:
        return {v[0], v[1], v[2]};
    case ChannelModel::Hsl:
        srgb = hslToSrgb({v[0], v[1], v[2]});
        break;
    case ChannelModel::Hsv:
        srgb = hsvToSrgb({v[0], v[1], v[2]});
        break;
    case ChannelModel::Hwb:
        srgb = hwbToSrgb({v[0], v[1], v[2]});
        break;
    case ChannelModel::Cmyk:
        srgb = cmykToSrgb(v);
        break;
    default:
        srgb = convertColor(spaceOf(m_model), ColorSpace::Srgb, {v[0], v[1], v[2]});
        break;
    }
    return {srgb[0] * 255, srgb[1] * 255, srgb[2] * 255};
}

// The model's values in the middle of their intervals give the point. Most
// texts were written by the colour nearest to it or one next to that, so
// those come first; else the corners of the intervals give the box the colour
// must lie in.
std::optional<Color> TemplateSolver::solve(const std::vector<std::int64_t>& pieceUnits,
                                           const ChannelBounds& bounds) const
{
    const int first = firstChannelOf(m_model);
    const int count = channelCountOf(m_model);
    std::array<double, 4> middle{};
    for (int i = 0; i < count; ++i) {
        const std::size_t channel = static_cast<std::size_t>(first + i);
        middle[static_cast<std::size_t>(i)] = (bounds.low[channel] + bounds.high[channel]) / 2;
    }
    const std::array<double, 3> point = toSrgb(middle);
    Box near;
    near.add(point);
    near.widen(1);
    if (const std::optional<Color> found = search(pieceUnits, point, near))
        return found;
    Box box;
    box.add(point);
    for (int corner = 0; corner < (1 << count); ++corner) {
        std::array<double, 4> values{};
        for (int i = 0; i < count; ++i) {
            const std::size_t channel = static_cast<std::size_t>(first + i);
            values[static_cast<std::size_t>(i)] = (corner >> i) & 1 ? bounds.high[channel] : bounds.low[channel];
        }
        box.add(toSrgb(values));
    }
    box.widen(kBoxMargin);
    return search(pieceUnits, point, box);
}

// Shell by shell around the point, within the box; in the first shell that
// holds matching colours, the one nearest to the point.
std::optional<Color> TemplateSolver::search(const std::vector<std::int64_t>& pieceUnits,
                                            const std::array<double, 3>& point, const Box& box) const
{
    std::array<int, 3> centre{};
    int radius = 0;
    for (std::size_t i = 0; i < centre.size(); ++i) {
        centre[i] = std::clamp(toLevel(point[i]), box.low[i], box.high[i]);
        radius = std::max({radius, centre[i] - box.low[i], box.high[i] - centre[i]});
    }
    int examined = 0;
    for (int shell = 0; shell <= radius; ++shell) {
        std::optional<Color> best;
        double bestDistance = 0;
        // False once too many colours were looked at.
        const auto visit = [&](int r, int g, int b) {
            if (b < box.low[2] || b > box.high[2])
                return true;
            if (++examined > kMaxCandidates)
                return false;
            ChannelValues values(r, g, b);
            if (!matches(values, pieceUnits, m_determining) || !matches(values, pieceUnits, m_checks))
                return true;
            const double distance =
                (r - point[0]) * (r - point[0]) + (g - point[1]) * (g - point[1]) + (b - point[2]) * (b - point[2]);
            if (!best || distance < bestDistance) {
                best = Color(r, g, b);
                bestDistance = distance;
            }
            return true;
        };
        const auto from = [&](std::size_t i) { return std::max(box.low[i], centre[i] - shell); };
        const auto to = [&](std::size_t i) { return std::min(box.high[i], centre[i] + shell); };
        for (int r = from(0); r <= to(0); ++r) {
            for (int g = from(1); g <= to(1); ++g) {
                // Inside the shell in red and green, only its two blue faces are on it.
                const bool onShell = std::abs(r - centre[0]) == shell || std::abs(g - centre[1]) == shell;
                bool going = true;
                if (onShell) {
                    for (int b = from(2); going && b <= to(2); ++b)
                        going = visit(r, g, b);
                } else {
                    going = visit(r, g, centre[2] - shell) && visit(r, g, centre[2] + shell);
                }
                if (!going)
                    return std::nullopt;
            }
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

} // namespace huemix
