#include "palette/AsePalette.h"

#include "palette/ByteCursor.h"
#include "palette/ChannelCodes.h"

#include <cmath>

namespace huemix {
namespace {

constexpr char kSignature[] = "ASEF";
constexpr std::uint16_t kColorBlock = 0x0001;
constexpr std::uint16_t kGroupStart = 0xC001;
constexpr std::uint16_t kGroupEnd = 0xC002;
constexpr std::uint16_t kGlobalColor = 0;

// A float of a file may be anything; NaN and infinities read as 0.
double finite(float value) { return std::isfinite(value) ? double(value) : 0.0; }

std::optional<Color> colorOfModel(const QByteArray& model, ByteCursor& cursor)
{
    if (model == "RGB ") {
        const double red = finite(cursor.real()), green = finite(cursor.real()), blue = finite(cursor.real());
        return Color(channelOfFraction(red), channelOfFraction(green), channelOfFraction(blue));
    }
    if (model == "CMYK") {
        const double c = finite(cursor.real()), m = finite(cursor.real()), y = finite(cursor.real());
        return colorOfCmyk(c, m, y, finite(cursor.real()));
    }
    if (model == "LAB ") {
        // Lightness as a fraction of 100, a and b as they are.
        const double lightness = finite(cursor.real()), a = finite(cursor.real());
        return colorOfLab(lightness * 100, a, finite(cursor.real()));
    }
    if (model == "Gray")
        return colorOfGray(finite(cursor.real()));
    return std::nullopt;
}

// One colour block's contents: the name, the model and its values.
void readColorBlock(const QByteArray& block, PaletteCollector& collector, bool& broken)
{
    ByteCursor cursor(block);
    const QString name = cursor.utf16(cursor.word());
    const QByteArray model = cursor.bytes(4);
    const std::optional<Color> color = colorOfModel(model, cursor);
    if (cursor.failed())
        broken = true;
    else if (color)
        collector.add(*color, name);
}

} // namespace

bool isAsePalette(const QByteArray& bytes) { return bytes.startsWith(kSignature); }

std::optional<PaletteRead> readAsePalette(const QByteArray& bytes, int limit)
{
    if (!isAsePalette(bytes))
        return std::nullopt;
    ByteCursor cursor(bytes, 4);
    cursor.skip(4); // version 1.0
    const std::uint32_t blocks = cursor.longWord();
    PaletteCollector collector(limit);
    bool broken = cursor.failed();
    for (std::uint32_t i = 0; i < blocks && !broken; ++i) {
        const std::uint16_t type = cursor.word();
        const QByteArray block = cursor.bytes(cursor.longWord());
        if (cursor.failed())
            broken = true;
        else if (type == kColorBlock)
            readColorBlock(block, collector, broken);
        else if (type != kGroupStart && type != kGroupEnd)
            broken = true;
    }
    if (broken || collector.isEmpty())
        return std::nullopt;
    return collector.result();
}

QByteArray formatAsePalette(const PaletteCells& cells, const PaletteNames& names)
{
    QByteArray bytes(kSignature);
    appendWord(bytes, 1);
    appendWord(bytes, 0);
    appendLongWord(bytes, std::uint32_t(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        QByteArray block;
        // The name's length, a 16-bit count, takes in its closing NUL.
        const QString name = names[i].left(0xFFFE);
        appendWord(block, std::uint16_t(name.size() + 1));
        appendUtf16(block, name);
        appendWord(block, 0);
        block += "RGB ";
        appendReal(block, floatOfChannel(cells[i].red()));
        appendReal(block, floatOfChannel(cells[i].green()));
        appendReal(block, floatOfChannel(cells[i].blue()));
        appendWord(block, kGlobalColor);
        appendWord(bytes, kColorBlock);
        appendLongWord(bytes, std::uint32_t(block.size()));
        bytes += block;
    }
    return bytes;
}

} // namespace huemix
