#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace huemix {

// The most pixels an image may have; a larger one is refused before it is
// decoded, which is where a decompression bomb (a small file that claims a
// huge picture) is stopped.
inline constexpr qint64 kMaxImagePixels = 100'000'000;
// The most bytes of a file read for an image.
inline constexpr qint64 kMaxImageFileBytes = 512LL * 1024 * 1024;
// Pictures are decoded at most this large (the reader scales them down,
// keeping their shape): the palette of a photo needs no more.
inline constexpr qint64 kWorkingPixels = 2'000'000;

// An image in sRGB, or the message that says why there is none.
struct LoadedImage {
    QImage image;
    QString error;
};

// Any format Qt's image plugins read, converted to sRGB when it carries
// another colour space. Refused with a message: no image, an unknown
// format, more than kMaxImagePixels, a file cut short (a JPEG without its
// end marker, a PNG without IEND, a GIF without its trailer, a BMP or WebP
// shorter than its header says), and anything the decoder fails on.
LoadedImage loadImage(const QByteArray& bytes, qint64 workingPixels = kWorkingPixels);
LoadedImage loadImageFile(const QString& path, qint64 workingPixels = kWorkingPixels);

} // namespace huemix
