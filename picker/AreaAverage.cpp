/*
 * Averages pixels as light instead of as stored sRGB numbers, and keeps the side of the sampled
 * square to the sizes in kSides. Channel values go through a table to linear light, are summed and
 * divided, and the mean is encoded again: one black and one white pixel give 188, not 128.
 */
#include "picker/AreaAverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace {

// IEC 61966-2-1, the sRGB transfer function.
double toLinear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int fromLinear(double linear)
{
    const double c = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return std::clamp(int(std::lround(c * 255)), 0, 255);
}

const std::array<double, 256>& linearTable()
{
    // Filled on the first call and shared from then on, which spares a pow() for each channel of
    // each pixel.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i)
            values[std::size_t(i)] = toLinear(i);
        return values;
    }();
    return table;
}

} // namespace

namespace area {

int validSide(int side)
{
    return std::find(std::begin(kSides), std::end(kSides), side) != std::end(kSides) ? side : kDefaultSide;
}

int stepSide(int side, int steps)
{
    // validSide() makes sure the search finds something. From 9, at index 4, three steps up are
    // clamped to index 5, which is 15.
    const auto* at = std::find(std::begin(kSides), std::end(kSides), validSide(side));
    const auto index = std::clamp<std::ptrdiff_t>(at - std::begin(kSides) + steps, 0, std::size(kSides) - 1);
    return kSides[index];
}

// With the odd sides of kSides the hot spot is the middle pixel: side 5 at (10, 10) covers 8 to 12
// both ways.
QRect square(QPoint hotSpot, int side) { return QRect(hotSpot - QPoint(side / 2, side / 2), QSize(side, side)); }

} // namespace area

std::optional<QRgb> linearMean(const QImage& pixels)
{
    // In this format a scan line can be read as QRgb, with the colours not multiplied by alpha.
    const QImage image = pixels.convertToFormat(QImage::Format_ARGB32);
    const auto& linear = linearTable();
    double sum[3] = {0, 0, 0};
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            sum[0] += linear[std::size_t(qRed(line[x]))];
            sum[1] += linear[std::size_t(qGreen(line[x]))];
            sum[2] += linear[std::size_t(qBlue(line[x]))];
            ++count;
        }
    }
    // Also reached with a null image, whose size is 0; the division below needs a count.
    if (count == 0)
        return std::nullopt;
    return qRgb(fromLinear(sum[0] / count), fromLinear(sum[1] / count), fromLinear(sum[2] / count));
}
