#include "palette/AcoPalette.h"

#include "palette/ByteCursor.h"
#include "palette/ChannelCodes.h"

#include <algorithm>

namespace huemix {
namespace {

enum Space : std::uint16_t { kRgb = 0, kHsb = 1, kCmyk = 2, kLab = 7, kGray = 8 };

std::optional<Color> colorOfSpace(std::uint16_t space, const std::uint16_t (&w)[4])
{
    switch (space) {
    case kRgb:
        return Color(channelOfWord(w[0]), channelOfWord(w[1]), channelOfWord(w[2]));
    case kHsb:
        return colorOfHsb(w[0] / 65535.0 * 360, w[1] / 65535.0, w[2] / 65535.0);
    case kCmyk:
        // 0 is full ink, 65535 none.
        return colorOfCmyk(1 - w[0] / 65535.0, 1 - w[1] / 65535.0, 1 - w[2] / 65535.0, 1 - w[3] / 65535.0);
    case kLab:
        // L 0-10000; a and b signed, in hundredths.
        return colorOfLab(w[0] / 100.0, std::int16_t(w[1]) / 100.0, std::int16_t(w[2]) / 100.0);
    case kGray:
        // 0-10000 of black ink.
        return colorOfGray(1 - std::min<int>(w[0], 10000) / 10000.0);
    default:
        return std::nullopt;
    }
}

// One section after its version: the count, then each colour (with its
// name in version 2). False when it runs past the end.
bool readSection(ByteCursor& cursor, bool named, PaletteCollector& collector)
{
    const std::uint16_t count = cursor.word();
    for (int i = 0; i < count && !cursor.failed(); ++i) {
        const std::uint16_t space = cursor.word();
        std::uint16_t w[4];
        for (std::uint16_t& value : w)
            value = cursor.word();
        const QString name = named ? cursor.utf16(cursor.longWord()) : QString();
        const std::optional<Color> color = colorOfSpace(space, w);
        if (color && !cursor.failed())
            collector.add(*color, name);
    }
    return !cursor.failed();
}

void appendSection(QByteArray& bytes, std::uint16_t version, const PaletteCells& cells, const PaletteNames* names)
{
    appendWord(bytes, version);
    appendWord(bytes, std::uint16_t(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        appendWord(bytes, kRgb);
        appendWord(bytes, wordOfChannel(cells[i].red()));
        appendWord(bytes, wordOfChannel(cells[i].green()));
        appendWord(bytes, wordOfChannel(cells[i].blue()));
        appendWord(bytes, 0);
        if (names) {
            // The length counts the closing NUL, as Photoshop writes it.
            appendLongWord(bytes, std::uint32_t((*names)[i].size() + 1));
            appendUtf16(bytes, (*names)[i]);
            appendWord(bytes, 0);
        }
    }
}

} // namespace

std::optional<PaletteRead> readAcoPalette(const QByteArray& bytes, int limit)
{
    ByteCursor cursor(bytes);
    std::uint16_t version = cursor.word();
    PaletteCollector first(limit);
    if (version == 1) {
        if (!readSection(cursor, false, first))
            return std::nullopt;
        // Anything after version 1 but version 2 is not looked at.
        const qsizetype afterFirst = cursor.position();
        if (cursor.word() != 2) {
            cursor.seek(afterFirst);
            return first.isEmpty() ? std::nullopt : std::optional<PaletteRead>(first.result());
        }
        version = 2;
    }
    PaletteCollector named(limit);
    if (version != 2 || !readSection(cursor, true, named) || named.isEmpty())
        return std::nullopt;
    return named.result();
}

QByteArray formatAcoPalette(const PaletteCells& cells, const PaletteNames& names)
{
    QByteArray bytes;
    appendSection(bytes, 1, cells, nullptr);
    appendSection(bytes, 2, cells, &names);
    return bytes;
}

} // namespace huemix
