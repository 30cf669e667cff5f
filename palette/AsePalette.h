#pragma once

#include "palette/NamedColor.h"
#include "palette/PaletteFormat.h"
#include "palette/PaletteRead.h"

#include <QByteArray>

#include <optional>

namespace huemix {

// Adobe Swatch Exchange: "ASEF", version 1.0, then blocks of colours and of
// group starts and ends, big-endian.
bool isAsePalette(const QByteArray& bytes);

// Every colour entry in order, groups flattened: RGB, CMYK, Lab and Gray
// converted to sRGB; entries of other models skipped. No value when the
// bytes are no such file, a block runs past the end, or there is no colour.
std::optional<PaletteRead> readAsePalette(const QByteArray& bytes, int limit = kPaletteCells);

// Forty RGB entries of the global kind, each with its cell's name (none
// where the cell has none).
QByteArray formatAsePalette(const PaletteCells& cells, const PaletteNames& names);

} // namespace huemix
