#pragma once

#include "making/ImageLoad.h"
#include "palette/NamedColor.h"

#include <QImage>
#include <QString>

#include <vector>

namespace huemix {

// The seed of the k-means++ draws: the same image always gives the same palette.
inline constexpr unsigned kImagePaletteSeed = 29;

enum class PaletteOrder { Lightness, Share };

// An image's dominant colours, each named with its share of the pixels,
// or the message that says why there are none.
struct ImagePalette {
    std::vector<NamedColor> colors;
    std::vector<double> shares;
    QString error;
};

// The count dominant colours of the image by k-means in OKLab: every pixel
// binned by the top six bits of each channel, each bin one point
// at its pixels' mean colour weighing their number (a transparent pixel
// counts by its opacity), seeded by k-means++. Ordered by OKLab lightness,
// darkest first, or by share, largest first. Fewer when the image has
// fewer colours.
ImagePalette paletteOfImage(const QImage& image, int count, PaletteOrder order);

// The palette of an image file, loaded as loadImageFile does.
ImagePalette paletteOfImageFile(const QString& path, int count, PaletteOrder order);

} // namespace huemix
