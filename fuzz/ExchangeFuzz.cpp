/*
 * Puts one input through a round trip: colours read from the bytes fill a palette's cells, which
 * are written out and read again, and a mismatch aborts.
 */
#include "fuzz/ExchangeFuzz.h"

#include "palette/PaletteFiles.h"

#include <cstdlib>

void checkExchangeReader(huemix::PaletteKind kind, const QByteArray& bytes)
{
    const std::optional<huemix::PaletteRead> read = huemix::readExchangePalette(kind, bytes);
    if (!read)
        return;
    // Must come before the loop below, which indexes cells and names by this count.
    if (read->colors.empty() || read->colors.size() > 40 || read->leftOut < 0)
        std::abort();
    huemix::PaletteCells cells{};
    huemix::PaletteNames names;
    for (std::size_t i = 0; i < read->colors.size(); ++i) {
        cells[i] = read->colors[i].color;
        names[i] = read->colors[i].name;
    }
    const QByteArray written = huemix::formatExchangePalette(kind, QStringLiteral("fuzz"), cells, names);
    const std::optional<huemix::PaletteRead> again = huemix::readExchangePalette(kind, written);
    // Unfilled cells count too: three colours read must still come back as cells.size() colours.
    if (!again || again->colors.size() != cells.size())
        std::abort();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (again->colors[i].color != cells[i])
            std::abort();
    }
}
