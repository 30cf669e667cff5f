#include "copystr/ChannelRanges.h"

#include "copystr/TemplateChannels.h"
#include "mixer/ColorSpaces.h"

#include <algorithm>
#include <cmath>

namespace huemix {
namespace {

// What the ranges are widened by, of each channel's full scale: they come
// from conversions whose rounding differs from that of each colour's own.
constexpr double kMargin = 1e-9;

struct Range {
    double low;
    double high;
};

// Hues as an arc: from start, span degrees on; 360 or more is every hue.
struct Arc {
    double start;
    double span;
};

constexpr Arc kEveryHue{0, 360};

double margin(int channel) { return templateChannel(channel).fullScale * kMargin; }

bool meets(const Range& range, int channel, const ChannelBounds& bounds)
{
    const auto i = static_cast<std::size_t>(channel);
    const double m = margin(channel);
    return range.low - m <= bounds.high[i] && range.high + m >= bounds.low[i];
}

// A written hue's interval never wraps (359.6 writes 360), but an arc may.
bool meets(const Arc& arc, int channel, const ChannelBounds& bounds)
{
    if (arc.span >= 360)
        return true;
    const auto i = static_cast<std::size_t>(channel);
    const double m = margin(channel);
    for (double turn : {-360.0, 0.0, 360.0}) {
        if (arc.start + turn - m <= bounds.high[i] && arc.start + arc.span + turn + m >= bounds.low[i])
            return true;
    }
    return false;
}

// The shortest arc that holds every hue given: the circle less its widest gap.
template <std::size_t N> Arc arcOf(std::array<double, N> hues)
{
    std::sort(hues.begin(), hues.end());
    double widest = hues.front() + 360 - hues.back();
    double start = hues.front();
    for (std::size_t i = 1; i < N; ++i) {
        if (hues[i] - hues[i - 1] > widest) {
            widest = hues[i] - hues[i - 1];
            start = hues[i];
        }
    }
    return {start, 360 - widest};
}

double hueOfLevels(int red, int green, int blue) { return srgbToHsv({red / 255.0, green / 255.0, blue / 255.0})[0]; }

// Greys have hue 0, whatever their neighbours have.
bool holdsGrey(const LevelBox& box)
{
    return std::max({box.low[0], box.low[1], box.low[2]}) <= std::min({box.high[0], box.high[1], box.high[2]});
}

// The hexagonal hue grows with the angle around the grey axis, and a box
// clear of that axis spans less than half a turn: its corners bound it.
Arc hexHueArc(const LevelBox& box)
{
    if (holdsGrey(box))
        return kEveryHue;
    std::array<double, 8> hues{};
    for (std::size_t corner = 0; corner < hues.size(); ++corner) {
        hues[corner] = hueOfLevels(corner & 1 ? box.high[0] : box.low[0], corner & 2 ? box.high[1] : box.low[1],
                                   corner & 4 ? box.high[2] : box.low[2]);
    }
    return arcOf(hues);
}

// Chroma and hue over a rectangle of a and b.
void polarRanges(const LevelBox& box, const Range& a, const Range& b, Range& chroma, Arc& hue)
{
    const double nearA = std::clamp(0.0, a.low, a.high);
    const double nearB = std::clamp(0.0, b.low, b.high);
    const double farA = std::max(std::fabs(a.low), std::fabs(a.high));
    const double farB = std::max(std::fabs(b.low), std::fabs(b.high));
    chroma = {std::hypot(nearA, nearB), std::hypot(farA, farB)};
    if (holdsGrey(box) || (nearA == 0 && nearB == 0)) {
        hue = kEveryHue;
        return;
    }
    std::array<double, 4> hues{};
    for (std::size_t corner = 0; corner < hues.size(); ++corner) {
        const double angle =
            std::atan2(corner & 2 ? b.high : b.low, corner & 1 ? a.high : a.low) * 180 / 3.14159265358979323846;
        hues[corner] = angle < 0 ? angle + 360 : angle;
    }
    hue = arcOf(hues);
}

// Each sum of a linear map over a box of inputs: every coefficient takes
// the end of its input that pulls the sum its way.
Range linearRange(const std::array<double, 3>& row, const std::array<Range, 3>& in)
{
    Range out{0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        out.low += row[i] * (row[i] < 0 ? in[i].high : in[i].low);
        out.high += row[i] * (row[i] < 0 ? in[i].low : in[i].high);
    }
    return out;
}

// A linear step, read off the step itself: what it gives 0, and its rows.
struct Affine {
    ColorTriple offset;
    std::array<std::array<double, 3>, 3> rows;
};

Affine affineOf(ColorTriple (*step)(const ColorTriple&))
{
    Affine affine{step({0, 0, 0}), {}};
    for (std::size_t column = 0; column < 3; ++column) {
        ColorTriple unit{0, 0, 0};
        unit[column] = 1;
        const ColorTriple image = step(unit);
        for (std::size_t row = 0; row < 3; ++row)
            affine.rows[row][column] = image[row] - affine.offset[row];
    }
    return affine;
}

std::array<Range, 3> affineRanges(const Affine& affine, const std::array<Range, 3>& in)
{
    std::array<Range, 3> out{};
    for (std::size_t row = 0; row < 3; ++row) {
        out[row] = linearRange(affine.rows[row], in);
        out[row].low += affine.offset[row];
        out[row].high += affine.offset[row];
    }
    return out;
}

ColorTriple linearOf(int red, int green, int blue)
{
    return {srgbChannelToLinear(red), srgbChannelToLinear(green), srgbChannelToLinear(blue)};
}

// Every entry of the matrices from linear sRGB to XYZ D50 and to the cone
// responses is positive, so Lab's f and OKLab's roots are least at the box's
// low corner and greatest at its high one.
std::array<Range, 3> steps(const ColorTriple& atLow, const ColorTriple& atHigh)
{
    return {Range{atLow[0], atHigh[0]}, Range{atLow[1], atHigh[1]}, Range{atLow[2], atHigh[2]}};
}

std::array<Range, 3> labRanges(const LevelBox& box)
{
    static const Affine lab = affineOf(labOfLabF);
    const auto f = [](const std::array<int, 3>& c) {
        return xyzD50ToLabF(xyzD65ToD50(linearSrgbToXyzD65(linearOf(c[0], c[1], c[2]))));
    };
    return affineRanges(lab, steps(f(box.low), f(box.high)));
}

std::array<Range, 3> oklabRanges(const LevelBox& box)
{
    static const Affine oklab = affineOf(oklabOfLmsRoots);
    const auto roots = [](const std::array<int, 3>& c) {
        return xyzD65ToLmsRoots(linearSrgbToXyzD65(linearOf(c[0], c[1], c[2])));
    };
    return affineRanges(oklab, steps(roots(box.low), roots(box.high)));
}

// In levels: the greatest and least of the three, over the box.
struct Extremes {
    Range max;
    Range min;
    Range chroma;
};

Extremes extremesOf(const LevelBox& box)
{
    const Range max{double(std::max({box.low[0], box.low[1], box.low[2]})),
                    double(std::max({box.high[0], box.high[1], box.high[2]}))};
    const Range min{double(std::min({box.low[0], box.low[1], box.low[2]})),
                    double(std::min({box.high[0], box.high[1], box.high[2]}))};
    return {max, min, {std::max(0.0, max.low - min.high), max.high - min.low}};
}

// A quotient of ranges, within 0 and 1; a denominator that may be 0 gives
// up to 1 (the models call those colours' values 0, which low already allows
// when the numerator may be 0).
Range ratio(const Range& num, const Range& den)
{
    const double low = den.high > 0 ? num.low / den.high : 0;
    const double high = den.low > 0 ? num.high / den.low : 1;
    return {std::clamp(low, 0.0, 1.0), std::clamp(high, 0.0, 1.0)};
}

Range percent(const Range& levels) { return {levels.low / 2.55, levels.high / 2.55}; }
Range percentOfUnit(const Range& unit) { return {unit.low * 100, unit.high * 100}; }

bool meetsModel(ChannelModel model, const LevelBox& box, const ChannelBounds& bounds)
{
    const int first = firstChannelOf(model);
    switch (model) {
    case ChannelModel::Rgb:
        for (int i = 0; i < 3; ++i) {
            const auto c = static_cast<std::size_t>(i);
            if (!meets(Range{double(box.low[c]), double(box.high[c])}, first + i, bounds))
                return false;
        }
        return true;
    case ChannelModel::Hsl: {
        const Extremes e = extremesOf(box);
        const Range sum{e.max.low + e.min.low, e.max.high + e.min.high};
        // The saturation is the chroma over 255 less the sum's distance from 255.
        const double nearest = std::max({0.0, sum.low - 255, 255 - sum.high});
        const double farthest = std::max(std::fabs(sum.low - 255), std::fabs(sum.high - 255));
        const Range sat = ratio(e.chroma, {255 - farthest, 255 - nearest});
        return meets(hexHueArc(box), first, bounds) && meets(percentOfUnit(sat), first + 1, bounds)
               && meets(Range{sum.low / 5.1, sum.high / 5.1}, first + 2, bounds);
    }
    case ChannelModel::Hsv: {
        const Extremes e = extremesOf(box);
        return meets(hexHueArc(box), first, bounds) && meets(percentOfUnit(ratio(e.chroma, e.max)), first + 1, bounds)
               && meets(percent(e.max), first + 2, bounds);
    }
    case ChannelModel::Hwb: {
        const Extremes e = extremesOf(box);
        return meets(hexHueArc(box), first, bounds) && meets(percent(e.min), first + 1, bounds)
               && meets(percent({255 - e.max.high, 255 - e.max.low}), first + 2, bounds);
    }
    case ChannelModel::Cmyk: {
        const Extremes e = extremesOf(box);
        // Each ink is 1 less its channel over the greatest.
        for (int i = 0; i < 3; ++i) {
            const auto c = static_cast<std::size_t>(i);
            const Range share = ratio({double(box.low[c]), double(box.high[c])}, e.max);
            const Range ink{1 - share.high, e.max.low > 0 ? 1 - share.low : 1};
            if (!meets(percentOfUnit(ink), first + i, bounds))
                return false;
        }
        return meets(percent({255 - e.max.high, 255 - e.max.low}), first + 3, bounds);
    }
    case ChannelModel::Lab:
    case ChannelModel::Oklab:
    case ChannelModel::Lch:
    case ChannelModel::Oklch: {
        const bool ok = model == ChannelModel::Oklab || model == ChannelModel::Oklch;
        const std::array<Range, 3> lab = ok ? oklabRanges(box) : labRanges(box);
        if (!meets(lab[0], first, bounds))
            return false;
        if (model == ChannelModel::Lab || model == ChannelModel::Oklab)
            return meets(lab[1], first + 1, bounds) && meets(lab[2], first + 2, bounds);
        Range chroma{};
        Arc hue{};
        polarRanges(box, lab[1], lab[2], chroma, hue);
        return meets(chroma, first + 1, bounds) && meets(hue, first + 2, bounds);
    }
    }
    return true;
}

} // namespace

bool boxMayMeet(const LevelBox& box, const ChannelBounds& bounds, std::uint16_t models)
{
    for (int model = 0; model < kChannelModels; ++model) {
        if ((models & (1u << model)) && !meetsModel(static_cast<ChannelModel>(model), box, bounds))
            return false;
    }
    return true;
}

} // namespace huemix
