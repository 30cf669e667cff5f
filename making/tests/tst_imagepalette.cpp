/*
 * Checks how palettes are made from pictures. Pictures are drawn or encoded in memory, or written
 * to a temporary folder, then passed to loadImage, paletteOfImage or paletteOfImageFile, and the
 * colours, names, shares and error texts are compared with fixed expectations. The helpers build
 * the input bytes, some with headers that claim far more pixels than their data holds. The last
 * test compares the palette's mean error with that of ImageMagick's, reckoned here through
 * Reckon.h. The WebP rows and that comparison need the convert program in /usr/bin.
 */
#include "Reckon.h"
#include "making/ImagePalette.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

using huemix::PaletteOrder;

// Lets a QVariant hold the enum, which addColumn and QFETCH need for the order column of
// flatColors.
Q_DECLARE_METATYPE(PaletteOrder)

class TestImagePalette final : public QObject {
    Q_OBJECT
private slots:
    void flatColors_data();
    void flatColors();
    void transparencyCounts();
    void formats_data();
    void formats();
    void refused_data();
    void refused();
    void fileErrors();
    void againstImageMagick_data();
    void againstImageMagick();
};

namespace {

// Three colours over a half, three tenths and a fifth of the picture.
QImage threeColors()
{
    // The picture has 100 rows, so a band's height is its share in percent: 50, 30 and 20 rows
    // become the names "image 50 %", "image 30 %" and "image 20 %".
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 100, 50, QColor(0x20, 0x40, 0xC0));
    painter.fillRect(0, 50, 100, 30, QColor(0xF0, 0xE0, 0x30));
    painter.fillRect(0, 80, 100, 20, QColor(0x80, 0x10, 0x10));
    return image;
}

// Qt writes no GIF: one red pixel by hand (a two-colour table, LZW codes
// clear, 0, end), then the trailer.
const QByteArray kRedPixelGif = QByteArray::fromHex("4749463839610100010080000"
                                                    "0ff0000000000"
                                                    "2c00000000010001000002024401003b");

// Returns the picture as a file of the named format. For "gif" the picture is ignored and the
// fixed single pixel returned, so a caller must not expect its own colours or size back.
QByteArray encoded(const QImage& image, const char* format)
{
    if (qstrcmp(format, "gif") == 0)
        return kRedPixelGif;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The CRC-32 that ends each PNG chunk, reckoned bit by bit: the register starts as all ones and is
// inverted at the end.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        // The cast matters where char is signed: a byte such as 0x89 would otherwise widen to a
        // negative number and flip the upper 24 bits as well.
        crc ^= quint8(byte);
        // 0 - (crc & 1) is all ones when the lowest bit is set and zero when it is not, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Puts a PNG chunk together: length, type, data, checksum. The length counts the data alone, while
// the checksum covers type and data, which is why the two are joined in body first. The type must
// be four characters long.
QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray body = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(body), crc.data());
    return chunk + body + crc;
}

// A few hundred bytes that claim a picture of width by height: the
// decompression bomb's header, whatever its data would unpack to.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    // IHDR has 13 bytes: width and height in four each, then five single bytes. The last three,
    // for compression, filter and interlacing, stay at zero, the plain choice for each.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 2; // RGB
    const QByteArray zeros = encoded(QImage(8, 8, QImage::Format_RGB32), "png");
    // The chunks carry correct lengths and checksums, so a reader that verifies them still gets as
    // far as the claimed size.
    return QByteArrayLiteral("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", header)
           + pngChunk("IDAT", QByteArray::fromHex("789c030000000001")) + pngChunk("IEND", {});
}

// Encodes a real 4 by 4 picture, then overwrites the width, height and bits per pixel at their
// fixed offsets in the BMP header, little-endian as the format asks. The pixel data stays that of
// 16 pixels, so the header promises more than the file holds.
QByteArray bmpClaiming(qint32 width, qint32 height, quint16 bits = 32)
{
    QByteArray bytes = encoded(QImage(4, 4, QImage::Format_RGB32), "bmp");
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(bits, bytes.data() + 28);
    return bytes;
}

// Drops the names and keeps the order, so that meanError can take this palette in the same form as
// the one from colorsUsed.
std::vector<huemix::Color> colorsOf(const huemix::ImagePalette& palette)
{
    std::vector<huemix::Color> colors;
    for (const huemix::NamedColor& cell : palette.colors)
        colors.push_back(cell.color);
    return colors;
}

// The mean distance from each pixel to the palette's nearest colour, by
// OKLab computed here; the pixels' OKLab once per distinct colour.
double meanError(const QImage& image, const std::vector<huemix::Color>& palette)
{
    std::vector<reckon::Triple> labs;
    for (huemix::Color color : palette)
        labs.push_back(reckon::oklab(color));
    // Keyed by the whole pixel value. The conversion to RGB32 sets the unused top byte alike in
    // each pixel, so equal colours share one entry.
    QHash<QRgb, double> nearest;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            auto found = nearest.constFind(line[x]);
            if (found == nearest.constEnd()) {
                const reckon::Triple lab = reckon::oklab(huemix::Color(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
                // With an empty palette this stays infinite, and so does the mean.
                double best = std::numeric_limits<double>::infinity();
                for (const reckon::Triple& entry : labs)
                    best = std::min(best, reckon::distance(lab, entry));
                found = nearest.insert(line[x], best);
            }
            sum += *found;
        }
    }
    // The width becomes a double before it is multiplied, so the pixel count of a large picture
    // cannot overflow an int.
    return sum / (double(rgb.width()) * rgb.height());
}

// Looks in /usr/bin only, not along PATH. The result is empty when the program is not there, and
// againstImageMagick skips on that.
QString convertProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("convert"), {QStringLiteral("/usr/bin")});
}

// True only if the program started, ended within 120 seconds without crashing and returned 0.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The order counts: exit status and code mean something only once the process has finished.
    // After a timeout the QProcess destructor kills the program.
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The colours ImageMagick's quantized picture uses: its palette.
std::vector<huemix::Color> colorsUsed(const QImage& image)
{
    // The set leaves each colour once, in no fixed order. That is enough for meanError, which
    // looks for the nearest entry wherever it stands.
    QSet<QRgb> seen;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            seen.insert(line[x] & 0xFFFFFF);
    }
    std::vector<huemix::Color> colors;
    for (QRgb rgbValue : seen)
        colors.push_back(huemix::Color(qRed(rgbValue), qGreen(rgbValue), qBlue(rgbValue)));
    return colors;
}

// The image as ImageMagick writes a lossless WebP, apart from Qt's own
// plugin; empty when it cannot.
QByteArray imageMagickWebp(const QImage& image)
{
    // The folder and both files go when dir is destroyed. The bytes are read before that, and
    // file, declared later, is closed first.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("in.png"));
    const QString webp = dir.filePath(QStringLiteral("out.webp"));
    if (!image.save(png)
        || !run(convertProgram(), {png, QStringLiteral("-define"), QStringLiteral("webp:lossless=true"), webp}))
        return {};
    QFile file(webp);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Four bytes, lowest first, whatever the machine's own order, as RIFF sizes and the VP8L header
// need them.
QByteArray littleEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    return bytes;
}

// A few bytes that claim a lossless WebP of width by height (1 to 16384
// each): the RIFF header and a VP8L chunk whose header, after its signature
// byte 0x2F, packs width - 1 and height - 1 in 14 bits each, then the alpha
// bit and a 3-bit version 0; the bomb's header, whatever would follow.
QByteArray webpClaiming(quint32 width, quint32 height)
{
    // The shift binds tighter than the |, so height - 1 lands in bits 14 to 27. For 16384 by 16384
    // both parts are 0x3FFF and the word is 0x0FFFFFFF, with the alpha bit and version still 0.
    // The seven zero bytes bring the data to 12, an even length, so RIFF asks for no padding.
    const QByteArray data =
        QByteArray(1, '\x2F') + littleEndian((width - 1) | (height - 1) << 14) + QByteArray(7, '\0');
    const QByteArray chunk = "VP8L" + littleEndian(quint32(data.size())) + data;
    // The RIFF size leaves out its own first eight bytes: 4 for "WEBP" and 20 for the chunk make
    // 24, in a file of 32 bytes.
    return "RIFF" + littleEndian(quint32(4 + chunk.size())) + "WEBP" + chunk;
}

} // namespace

void TestImagePalette::flatColors_data()
{
    QTest::addColumn<PaletteOrder>("order");
    QTest::addColumn<QList<uint>>("colors");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("by share") << PaletteOrder::Share << QList<uint>{0x2040C0, 0xF0E030, 0x801010}
                              << QStringList{QStringLiteral("image 50 %"), QStringLiteral("image 30 %"),
                                             QStringLiteral("image 20 %")};
    // The same three cells in another order: each name keeps the share of its own colour, so the
    // dark red with 20 % now comes first.
    QTest::newRow("by lightness") << PaletteOrder::Lightness << QList<uint>{0x801010, 0x2040C0, 0xF0E030}
                                  << QStringList{QStringLiteral("image 20 %"), QStringLiteral("image 50 %"),
                                                 QStringLiteral("image 30 %")};
}

// A picture of three colours has those three, whatever the count asked,
// each with its share of the pixels.
void TestImagePalette::flatColors()
{
    QFETCH(PaletteOrder, order);
    QFETCH(QList<uint>, colors);
    QFETCH(QStringList, names);
    // Both counts are above three, so the palette must come out shorter than asked rather than be
    // filled up with invented or repeated colours.
    for (int count : {40, 20}) {
        const huemix::ImagePalette palette = huemix::paletteOfImage(threeColors(), count, order);
        QVERIFY(palette.error.isEmpty());
        QCOMPARE(int(palette.colors.size()), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(reckon::hexOf(palette.colors[std::size_t(i)].color), colors[i]);
            QCOMPARE(palette.colors[std::size_t(i)].name, names[i]);
        }
    }
}

// A pixel counts by its opacity. The 40 red pixels weigh 40, the 40 blue ones at alpha 127 weigh
// 40 * 127 / 255, about 19.92, so red's share is about 0.668. The 20 clear pixels weigh nothing
// and add no third colour.
void TestImagePalette::transparencyCounts()
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Source mode writes colour and alpha as given instead of blending them with what is already
    // there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, 10, 4, QColor(255, 0, 0));      // 40 pixels, opaque
    painter.fillRect(0, 4, 10, 4, QColor(0, 0, 255, 127)); // 40 pixels, half there
    painter.end();
    const huemix::ImagePalette palette = huemix::paletteOfImage(image, 40, PaletteOrder::Share);
    QCOMPARE(int(palette.colors.size()), 2);
    QCOMPARE(reckon::hexOf(palette.colors[0].color), 0xFF0000u);
    QVERIFY(std::abs(palette.shares[0] - 40.0 / (40 + 40 * 127 / 255.0)) < 1e-9);
    QImage clear(5, 5, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // With no visible pixel there is no weight to share out, and the palette is empty.
    QVERIFY(huemix::paletteOfImage(clear, 40, PaletteOrder::Share).colors.empty());
}

void TestImagePalette::formats_data()
{
    QTest::addColumn<QByteArray>("format");
    for (const char* format : {"png", "jpeg", "gif", "bmp", "webp"})
        QTest::newRow(format) << QByteArray(format);
}

// Each format read whole gives its colours back (JPEG's near enough; the
// GIF is a single red pixel; the WebP ImageMagick's).
void TestImagePalette::formats()
{
    QFETCH(QByteArray, format);
    const QByteArray bytes =
        format == "webp" ? imageMagickWebp(threeColors()) : encoded(threeColors(), format.constData());
    QVERIFY(!bytes.isEmpty());
    const huemix::LoadedImage loaded = huemix::loadImage(bytes);
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    if (format == "gif") {
        QCOMPARE(loaded.image.size(), QSize(1, 1));
        QCOMPARE(loaded.image.pixel(0, 0), qRgb(255, 0, 0));
        return;
    }
    QCOMPARE(loaded.image.size(), QSize(100, 100));
    // JPEG blurs the three flat colours into many near ones, so here the count of 3 is what has to
    // bring them back together.
    const huemix::ImagePalette palette = huemix::paletteOfImage(loaded.image, 3, PaletteOrder::Share);
    QCOMPARE(int(palette.colors.size()), 3);
    // Ordered by share, the blue that fills half the picture stands first. The 0.02 leaves room
    // for JPEG's loss.
    QVERIFY(reckon::distance(reckon::oklab(palette.colors[0].color), reckon::oklab(reckon::rgb(0x2040C0))) < 0.02);
}

void TestImagePalette::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString truncated = QStringLiteral("The image file is cut short.");
    const QString noImage = QStringLiteral("This file is no image that can be read.");
    QTest::newRow("nothing") << QByteArray() << noImage;
    QTest::newRow("text") << QByteArrayLiteral("GIMP Palette\nName: not a picture\n") << noImage;
    for (const char* format : {"png", "jpeg", "gif", "bmp", "webp"}) {
        const QByteArray whole =
            qstrcmp(format, "webp") == 0 ? imageMagickWebp(threeColors()) : encoded(threeColors(), format);
        // Half a file lacks much of its picture, while one short of two bytes has nearly all of
        // it. Both must be refused with the same message.
        QTest::addRow("%s cut in half", format) << whole.left(whole.size() / 2) << truncated;
        QTest::addRow("%s cut short by two bytes", format) << whole.left(whole.size() - 2) << truncated;
    }
    QTest::newRow("PNG claiming 20000 by 20000")
        << pngClaiming(20000, 20000)
        << QStringLiteral("The image has 400.0 megapixels; at most 100.0 megapixels are read.");
    // 10000 by 10001 is 100010000 pixels. That is 100.01 megapixels, printed with one decimal as
    // 100.0, so the message shows the same figure twice although the limit is passed.
    QTest::newRow("PNG claiming one pixel over the limit")
        << pngClaiming(10000, 10001)
        << QStringLiteral("The image has 100.0 megapixels; at most 100.0 megapixels are read.");
    QTest::newRow("WebP claiming 16384 by 16384")
        << webpClaiming(16384, 16384)
        << QStringLiteral("The image has 268.4 megapixels; at most 100.0 megapixels are read.");
    QTest::newRow("WebP claiming one pixel over the limit")
        << webpClaiming(10000, 10001)
        << QStringLiteral("The image has 100.0 megapixels; at most 100.0 megapixels are read.");
    // 900 megapixels would also break the limit, yet the message expected is that of a short file:
    // for these BMP rows the missing bytes are what gets reported.
    QTest::newRow("BMP claiming 30000 by 30000 in a hundred bytes") << bmpClaiming(30000, 30000) << truncated;
    // Rows whose bytes multiplied out pass any 64-bit count.
    QTest::newRow("BMP of the largest rows of the most bits")
        << bmpClaiming(0x7FFFFFFF, 0x7FFFFFFF, 0xFFFF) << truncated;
}

// A refusal gives both an error and a null image, so no half-read picture reaches the caller.
void TestImagePalette::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const huemix::LoadedImage loaded = huemix::loadImage(bytes);
    QVERIFY(loaded.image.isNull());
    QCOMPARE(loaded.error, message);
}

void TestImagePalette::fileErrors()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.png"));
    const huemix::ImagePalette palette = huemix::paletteOfImageFile(missing, 40, PaletteOrder::Share);
    QVERIFY(palette.colors.empty());
    // Only the start of the message is fixed; the reason after the colon is left open.
    QVERIFY2(palette.error.startsWith(missing + QStringLiteral(" cannot be read: ")), qPrintable(palette.error));
    // A folder exists but holds no image bytes, and must end in an error too.
    QVERIFY(!huemix::paletteOfImageFile(dir.path(), 40, PaletteOrder::Share).error.isEmpty());
}

// Photographs from Debian's lomiri wallpapers, made 800 pixels at most by
// ImageMagick; both palettes then judged on every pixel of the same file.
void TestImagePalette::againstImageMagick_data()
{
    QTest::addColumn<QString>("photo");
    for (const char* name :
         {"Bridge_by_Sander_Klootwijk", "Dragonfly_by_Bolly", "Wine_by_Jakkub_Mede",
          "picosdeeuropa_by_Aitzol_Berasategi", "sunset_by_Aitzol_Berasategi", "Kleiber_by_Lukas_Baubkus"})
        QTest::newRow(name) << QStringLiteral("/usr/share/backgrounds/%1.jpg").arg(QLatin1String(name));
}

void TestImagePalette::againstImageMagick()
{
    QFETCH(QString, photo);
    const QString convert = convertProgram();
    // Without the program or the photograph the row is skipped, not failed.
    if (convert.isEmpty() || !QFile::exists(photo))
        QSKIP("needs ImageMagick and the lomiri wallpapers (scripts/install-deps)");
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("photo.png"));
    const QString quantized = dir.filePath(QStringLiteral("quantized.png"));
    // The resize keeps the proportions, fitting the photograph into 800 by 800. PNG loses nothing,
    // so both programs start from the same pixels.
    QVERIFY(run(convert, {photo, QStringLiteral("-resize"), QStringLiteral("800x800"), small}));
    QElapsedTimer timer;
    timer.start();
    const huemix::ImagePalette ours = huemix::paletteOfImageFile(small, 40, PaletteOrder::Share);
    // restart returns the time so far and sets the clock back to zero, so the next reading covers
    // ImageMagick's run alone, its process start and file writing included.
    const qint64 oursMs = timer.restart();
    QVERIFY(run(convert, {small, QStringLiteral("-colors"), QStringLiteral("40"), quantized}));
    const qint64 theirsMs = timer.elapsed();
    QVERIFY2(ours.error.isEmpty(), qPrintable(ours.error));
    const QImage image(small);
    const std::vector<huemix::Color> theirs = colorsUsed(QImage(quantized));
    const double oursError = meanError(image, colorsOf(ours));
    const double theirsError = meanError(image, theirs);
    qInfo("mean deltaEOK: Huemix %.5f (%zu colours, %lld ms), ImageMagick %.5f (%zu colours, %lld ms), ratio %.3f",
          oursError, ours.colors.size(), static_cast<long long>(oursMs), theirsError, theirs.size(),
          static_cast<long long>(theirsMs), oursError / theirsError);
    // The mean error must be at least a tenth lower than ImageMagick's: against 0.02000, at most
    // 0.01800 passes.
    QVERIFY(oursError <= 0.9 * theirsError);
}

QTEST_MAIN(TestImagePalette)
#include "tst_imagepalette.moc"
