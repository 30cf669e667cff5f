#pragma once

#include "palette/PaletteFormat.h"
#include "palette/PaletteRead.h"

#include <QByteArray>

#include <optional>

namespace huemix {

// A plain list of colour codes, one a line, without names.

// Every line that is a colour as the paste reads one; blank lines and
// lines that are no colour are passed over. No value without a colour.
std::optional<PaletteRead> readCodeList(const QByteArray& bytes, int limit = kPaletteCells);

// One "#rrggbb" line per cell.
QByteArray formatCodeList(const PaletteCells& cells);

} // namespace huemix
