/*
 * Reduces an image to a few dominant colours with their shares. Pixels are first gathered into
 * coarse RGB bins, so the clustering works on at most one point per bin however large the image
 * is. The clusters are then sorted, turned back into 8-bit colours and named by their part of the
 * total weight.
 */
#include "making/ImagePalette.h"

#include "judge/OklabOf.h"
#include "making/FillNames.h"
#include "making/KMeans.h"
#include "mixer/GamutMap.h"

#include <algorithm>
#include <array>

namespace huemix {
namespace {

constexpr int kBinBits = 6;
constexpr int kBins = 1 << (3 * kBinBits);

struct Bin {
    std::array<double, 3> sum{};
    double weight = 0;
};

int binOf(QRgb pixel)
{
    constexpr int shift = 8 - kBinBits;
    // Red takes the highest bits, blue the lowest: (255, 128, 3) gives 63, 32 and 0, so bin 63 *
    // 4096 + 32 * 64 = 260096.
    return (qRed(pixel) >> shift) << (2 * kBinBits) | (qGreen(pixel) >> shift) << kBinBits | (qBlue(pixel) >> shift);
}

std::vector<WeightedPoint> pointsOf(const QImage& image)
{
    std::vector<Bin> bins(kBins);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const double weight = qAlpha(pixel) / 255.0;
            Bin& bin = bins[static_cast<std::size_t>(binOf(pixel))];
            bin.sum[0] += qRed(pixel) * weight;
            bin.sum[1] += qGreen(pixel) * weight;
            bin.sum[2] += qBlue(pixel) * weight;
            bin.weight += weight;
        }
    }
    std::vector<WeightedPoint> points;
    for (const Bin& bin : bins) {
        // Skips bins that no pixel reached or only fully transparent ones did, which would divide
        // by zero below.
        if (!(bin.weight > 0))
            continue;
        const ColorTriple srgb = {bin.sum[0] / bin.weight / 255, bin.sum[1] / bin.weight / 255,
                                  bin.sum[2] / bin.weight / 255};
        points.push_back({convertColor(ColorSpace::Srgb, ColorSpace::Oklab, srgb), bin.weight});
    }
    return points;
}

} // namespace

ImagePalette paletteOfImage(const QImage& image, int count, PaletteOrder order)
{
    // pointsOf reads each line as QRgb, so the pixels must be 32 bits wide, with colour not
    // premultiplied by alpha.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const std::vector<WeightedPoint> points = pointsOf(argb);
    std::vector<Cluster> clusters = kMeans(points, count, kImagePaletteSeed, KMeansCentre::Median);
    double total = 0;
    for (const Cluster& cluster : clusters)
        total += cluster.weight;
    std::sort(clusters.begin(), clusters.end(), [order](const Cluster& a, const Cluster& b) {
        // Equal shares fall through to lightness, darkest first.
        if (order == PaletteOrder::Share && a.weight != b.weight)
            return a.weight > b.weight;
        return a.centre[0] < b.centre[0];
    });
    ImagePalette palette;
    for (const Cluster& cluster : clusters) {
        // kMeans returns only clusters of positive weight, so total is above zero whenever this
        // loop runs.
        const double share = cluster.weight / total;
        const Color color = toPackedSrgb(ColorSpace::Oklab, cluster.centre).value_or(Color());
        palette.colors.push_back({color, imageColorName(share)});
        palette.shares.push_back(share);
    }
    return palette;
}

ImagePalette paletteOfImageFile(const QString& path, int count, PaletteOrder order)
{
    const LoadedImage loaded = loadImageFile(path);
    if (!loaded.error.isEmpty()) {
        ImagePalette palette;
        palette.error = loaded.error;
        return palette;
    }
    return paletteOfImage(loaded.image, count, order);
}

} // namespace huemix
