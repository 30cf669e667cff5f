#pragma once

#include "palette/PaletteFormat.h"
#include "palette/PaletteRead.h"

#include <QByteArray>

#include <optional>

namespace huemix {

// JASC's (Paint Shop Pro's) palette: the lines "JASC-PAL", "0100", the
// number of colours, then one "R G B" line each. It holds no names.
bool isJascPalette(const QByteArray& bytes);

// The colours of the lines the count announces (fewer when the file ends
// first). No value when the header, the version or the count is wrong, a
// colour line is not three numbers 0-255, or there is no colour.
std::optional<PaletteRead> readJascPalette(const QByteArray& bytes, int limit = kPaletteCells);

// The forty cells, CR LF line ends as Paint Shop Pro writes them.
QByteArray formatJascPalette(const PaletteCells& cells);

} // namespace huemix
