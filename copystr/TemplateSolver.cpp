#include "copystr/TemplateSolver.h"

#include "copystr/ChannelRanges.h"
#include "mixer/ColorSpaces.h"

#include <queue>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace huemix {
namespace {

// Colours and boxes of them the search looks at, at most, some tenths of a
// second: beyond them a text that no colour near the aim writes is refused.
// Coarse hues and lightnesses far from where a text's colours lie need some
// hundred thousand.
constexpr int kMaxExamined = 1 << 20;
// Shells of colours around the aim looked at one by one before boxes of them.
constexpr int kNearShells = 2;
// Far beyond any level: an aim the conversions could not place stays finite.
constexpr double kFarAim = 1e6;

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

int toLevel(double value) { return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0))); }

double square(double value) { return value * value; }

// A box, or one colour, in the order the search takes them up: nearer to the
// aim first; at the same distance, boxes before colours (one of their
// colours may tie), and colours by their code, red first.
struct Place {
    double distance;
    bool colour;
    std::uint32_t code;
    LevelBox box;
};

struct TakenLater {
    bool operator()(const Place& a, const Place& b) const
    {
        if (a.distance != b.distance)
            return a.distance > b.distance;
        if (a.colour != b.colour)
            return a.colour;
        return a.code > b.code;
    }
};

std::uint32_t codeOf(int red, int green, int blue)
{
    return static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8
           | static_cast<std::uint32_t>(blue);
}

Color colorOf(std::uint32_t code)
{
    return Color(static_cast<int>(code >> 16), static_cast<int>(code >> 8 & 0xFF), static_cast<int>(code & 0xFF));
}

double distanceTo(const std::array<double, 3>& aim, int red, int green, int blue)
{
    return square(red - aim[0]) + square(green - aim[1]) + square(blue - aim[2]);
}

double distanceTo(const std::array<double, 3>& aim, const LevelBox& box)
{
    double sum = 0;
    for (std::size_t i = 0; i < 3; ++i)
        sum += square(std::max({0.0, box.low[i] - aim[i], aim[i] - box.high[i]}));
    return sum;
}

} // namespace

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
        m_models |= static_cast<std::uint16_t>(1u << static_cast<int>(model));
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
        // Its checks first: they fail soonest on colours that do not write the text.
        std::stable_partition(m_checks.begin(), m_checks.end(),
                              [&](const Check& check) { return templateChannel(check.channel).model == model; });
        break;
    }
}

bool TemplateSolver::determines() const { return m_determines; }

bool TemplateSolver::writes(int red, int green, int blue, const std::vector<std::int64_t>& pieceUnits) const
{
    ChannelValues values(red, green, blue);
    for (const Check& check : m_checks) {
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

std::array<double, 3> TemplateSolver::aimOf(const ChannelBounds& bounds) const
{
    const int first = firstChannelOf(m_model);
    std::array<double, 4> middle{};
    for (int i = 0; i < channelCountOf(m_model); ++i) {
        const auto channel = static_cast<std::size_t>(first + i);
        middle[static_cast<std::size_t>(i)] = (bounds.low[channel] + bounds.high[channel]) / 2;
    }
    std::array<double, 3> aim = toSrgb(middle);
    for (double& level : aim)
        level = std::isfinite(level) ? std::clamp(level, -kFarAim, kFarAim) : 0.0;
    return aim;
}

std::optional<Color> TemplateSolver::solve(const std::vector<std::int64_t>& pieceUnits, const ChannelBounds& bounds,
                                           const std::optional<Color>& current) const
{
    if (current && writes(current->red(), current->green(), current->blue(), pieceUnits))
        return current;
    return nearest(pieceUnits, bounds, aimOf(bounds));
}

// Most texts are written by a colour next to the aim: shells of colours
// around it come first, and one of them that is nearer than any colour beyond
// them is the one. Else boxes of colours, nearest first, halved until single
// colours, each dropped once no colour in it can write what the tokens read.
std::optional<Color> TemplateSolver::nearest(const std::vector<std::int64_t>& pieceUnits, const ChannelBounds& bounds,
                                             const std::array<double, 3>& aim) const
{
    std::array<int, 3> centre{};
    for (std::size_t i = 0; i < 3; ++i)
        centre[i] = toLevel(aim[i]);
    std::optional<Place> best;
    const auto visit = [&](int r, int g, int b) {
        if (b < 0 || b > 255)
            return;
        const Place place{distanceTo(aim, r, g, b), true, codeOf(r, g, b), {}};
        if ((!best || TakenLater()(*best, place)) && writes(r, g, b, pieceUnits))
            best = place;
    };
    for (int shell = 0; shell <= kNearShells; ++shell) {
        const auto from = [&](std::size_t i) { return std::max(0, centre[i] - shell); };
        const auto to = [&](std::size_t i) { return std::min(255, centre[i] + shell); };
        for (int r = from(0); r <= to(0); ++r) {
            for (int g = from(1); g <= to(1); ++g) {
                // Inside the shell in red and green, only its two blue faces are on it.
                if (std::abs(r - centre[0]) == shell || std::abs(g - centre[1]) == shell) {
                    for (int b = from(2); b <= to(2); ++b)
                        visit(r, g, b);
                } else {
                    visit(r, g, centre[2] - shell);
                    visit(r, g, centre[2] + shell);
                }
            }
        }
        // The nearest a colour beyond the shells can be.
        double beyond = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < 3; ++i) {
            if (from(i) > 0)
                beyond = std::min(beyond, square(aim[i] - (from(i) - 1)));
            if (to(i) < 255)
                beyond = std::min(beyond, square(to(i) + 1 - aim[i]));
        }
        if (best && best->distance < beyond)
            return colorOf(best->code);
    }

    // Nothing farther than a colour found near can be the one.
    const double farthest = best ? best->distance : std::numeric_limits<double>::infinity();
    std::priority_queue<Place, std::vector<Place>, TakenLater> places;
    const LevelBox all{{0, 0, 0}, {255, 255, 255}};
    if (boxMayMeet(all, bounds, m_models))
        places.push({distanceTo(aim, all), false, 0, all});
    for (int examined = 0; !places.empty() && examined < kMaxExamined; ++examined) {
        const Place place = places.top();
        places.pop();
        if (place.colour) {
            const Color color = colorOf(place.code);
            if (writes(color.red(), color.green(), color.blue(), pieceUnits))
                return color;
            continue;
        }
        for (int part = 0; part < 8; ++part) {
            LevelBox box = place.box;
            bool exists = true;
            for (std::size_t i = 0; i < 3; ++i) {
                const int middle = (place.box.low[i] + place.box.high[i]) / 2;
                const bool upper = (part >> i) & 1;
                if (place.box.low[i] == place.box.high[i])
                    exists = exists && !upper;
                else if (upper)
                    box.low[i] = middle + 1;
                else
                    box.high[i] = middle;
            }
            if (!exists)
                continue;
            const bool colour = box.low == box.high;
            const double distance = colour ? distanceTo(aim, box.low[0], box.low[1], box.low[2]) : distanceTo(aim, box);
            if (distance > farthest)
                continue;
            if (colour)
                places.push({distance, true, codeOf(box.low[0], box.low[1], box.low[2]), box});
            else if (boxMayMeet(box, bounds, m_models))
                places.push({distance, false, 0, box});
        }
    }
    // Out of boxes, or of time: a colour found near still writes the text.
    if (best)
        return colorOf(best->code);
    return std::nullopt;
}

} // namespace huemix
