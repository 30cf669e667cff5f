// Any bytes may be handed to the image loading of "Colours from an image":
// it must not crash, must answer with an image or a message and never both,
// must never give more pixels than it was asked to work on (a bomb's claim
// is refused before decoding), and the palette of what it gives has at most
// the colours asked for, shares that add up to one.
#include "making/ImageLoad.h"
#include "making/ImagePalette.h"

#include <QGuiApplication>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Small, so that each input decodes quickly.
constexpr qint64 kFuzzPixels = 64 * 64;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image plugins (JPEG, GIF) load through the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const huemix::LoadedImage loaded = huemix::loadImage(bytes, kFuzzPixels);
    if (loaded.image.isNull() == loaded.error.isEmpty())
        std::abort();
    if (loaded.image.isNull())
        return 0;
    // The reader's scaling keeps the shape, so a side may round up by one.
    const qint64 pixels = qint64(loaded.image.width()) * loaded.image.height();
    if (pixels > kFuzzPixels + loaded.image.width() + loaded.image.height() + 1)
        std::abort();
    const huemix::ImagePalette palette = huemix::paletteOfImage(loaded.image, 8, huemix::PaletteOrder::Share);
    if (palette.colors.size() > 8 || palette.colors.size() != palette.shares.size())
        std::abort();
    double total = 0;
    for (double share : palette.shares)
        total += share;
    if (!palette.colors.empty() && std::abs(total - 1) > 1e-9)
        std::abort();
    return 0;
}
