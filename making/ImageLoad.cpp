#include "making/ImageLoad.h"

#include "files/ReadFile.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace huemix {
namespace {

constexpr char kContext[] = "ImagePalette";
constexpr char kNotAnImage[] = QT_TRANSLATE_NOOP("ImagePalette", "This file is no image that can be read.");
// %1: the image's megapixels, %2: the most allowed.
constexpr char kTooLarge[] =
    QT_TRANSLATE_NOOP("ImagePalette", "The image has %1 megapixels; at most %2 megapixels are read.");
constexpr char kTruncated[] = QT_TRANSLATE_NOOP("ImagePalette", "The image file is cut short.");
// %1: the decoder's own words.
constexpr char kUnreadable[] = QT_TRANSLATE_NOOP("ImagePalette", "The image cannot be read: %1");
// %1: the file's path.
constexpr char kFileTooLarge[] = QT_TRANSLATE_NOOP("ImagePalette", "%1 is too large to be an image to read.");
// %1: the file's path, %2: the system's words.
constexpr char kCannotRead[] = QT_TRANSLATE_NOOP("ImagePalette", "%1 cannot be read: %2");

// Where an encoder's end marker may stand before padding some cameras add.
constexpr int kEndSearch = 4096;

QString tr(const char* text) { return QCoreApplication::translate(kContext, text); }

LoadedImage failure(const QString& message) { return {QImage(), message}; }

// The marker and the after bytes that follow it all there, near the end.
bool endsWith(const QByteArray& bytes, const QByteArray& end, int after = 0)
{
    const qsizetype from = std::max<qsizetype>(0, bytes.size() - kEndSearch - end.size() - after);
    const qsizetype at = bytes.lastIndexOf(end);
    return at >= from && at + end.size() + after <= bytes.size();
}

// An uncompressed BMP holds its header's rows; a compressed one its header's size.
bool bmpWhole(const QByteArray& bytes)
{
    constexpr int kHeader = 34;
    if (bytes.size() < kHeader)
        return false;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 fileSize = qFromLittleEndian<quint32>(data + 2);
    const quint32 offset = qFromLittleEndian<quint32>(data + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(data + 14);
    if (infoSize < 40)
        return fileSize == 0 || bytes.size() >= static_cast<qint64>(fileSize);
    const qint64 width = std::abs(static_cast<qint64>(qFromLittleEndian<qint32>(data + 18)));
    const qint64 height = std::abs(static_cast<qint64>(qFromLittleEndian<qint32>(data + 22)));
    const quint16 bits = qFromLittleEndian<quint16>(data + 28);
    const quint32 compression = qFromLittleEndian<quint32>(data + 30);
    if (compression == 0 || compression == 3) {
        // Below 2^31 times 2^16: the stride fits, the rows' product need not.
        const qint64 stride = (width * bits + 31) / 32 * 4;
        const qint64 room = bytes.size() - static_cast<qint64>(offset);
        return room >= 0 && (stride == 0 || height <= room / stride);
    }
    return fileSize == 0 || bytes.size() >= static_cast<qint64>(fileSize);
}

// A WebP file is one RIFF chunk: "RIFF", its size (little-endian, the bytes
// after the size field), "WEBP".
bool riffWhole(const QByteArray& bytes)
{
    constexpr int kHeader = 12;
    if (bytes.size() < kHeader || !bytes.startsWith("RIFF"))
        return false;
    const quint32 size = qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + 4);
    return bytes.size() - 8 >= static_cast<qint64>(size);
}

// Decoders draw what a cut file lacks in grey and call it read; its end
// marker (or its header's size) tells a whole file from a cut one.
bool whole(const QByteArray& format, const QByteArray& bytes)
{
    if (format == "jpeg" || format == "jpg")
        return endsWith(bytes, QByteArrayLiteral("\xFF\xD9"));
    if (format == "png")
        return endsWith(bytes, QByteArrayLiteral("IEND"), 4); // and its checksum
    if (format == "gif")
        return endsWith(bytes, QByteArrayLiteral("\x00\x3B")); // a block's end, then the trailer
    if (format == "bmp")
        return bmpWhole(bytes);
    if (format == "webp")
        return riffWhole(bytes);
    return true;
}

QSize workingSize(QSize size, qint64 workingPixels)
{
    const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
    if (pixels <= workingPixels)
        return size;
    const double scale = std::sqrt(static_cast<double>(workingPixels) / static_cast<double>(pixels));
    return QSize(std::max(1, static_cast<int>(size.width() * scale)),
                 std::max(1, static_cast<int>(size.height() * scale)));
}

QString megapixels(qint64 pixels) { return QString::number(static_cast<double>(pixels) / 1e6, 'f', 1); }

} // namespace

LoadedImage loadImage(const QByteArray& bytes, qint64 workingPixels)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return failure(tr(kNotAnImage));
    const QSize size = reader.size();
    const qint64 pixels = size.isValid() ? static_cast<qint64>(size.width()) * size.height() : 0;
    if (pixels > kMaxImagePixels)
        return failure(tr(kTooLarge).arg(megapixels(pixels), megapixels(kMaxImagePixels)));
    if (!whole(format, bytes))
        return failure(tr(kTruncated));
    if (size.isValid())
        reader.setScaledSize(workingSize(size, workingPixels));
    // Up to the pixels allowed at four bytes each, with room for the decoder's own.
    QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), 512));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return failure(tr(kUnreadable).arg(reader.errorString()));
    if (static_cast<qint64>(image.width()) * image.height() > kMaxImagePixels)
        return failure(tr(kTooLarge).arg(megapixels(static_cast<qint64>(image.width()) * image.height()),
                                         megapixels(kMaxImagePixels)));
    // A reader that could not tell the size first decoded it whole.
    if (static_cast<qint64>(image.width()) * image.height() > workingPixels)
        image = image.scaled(workingSize(image.size(), workingPixels), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    return {image.convertToFormat(QImage::Format_ARGB32), QString()};
}

LoadedImage loadImageFile(const QString& path, qint64 workingPixels)
{
    const FileContents contents = readRegularFile(path, kMaxImageFileBytes, BeyondLimit::Fail);
    if (contents.error.kind() == FileError::Kind::TooLarge)
        return failure(tr(kFileTooLarge).arg(path));
    if (contents.error.failed())
        return failure(tr(kCannotRead).arg(path, contents.error.reason()));
    return loadImage(contents.bytes, workingPixels);
}

} // namespace huemix
