#pragma once

#include "palette/NamedColor.h"
#include "palette/PaletteFormat.h"
#include "palette/PaletteRead.h"

#include <QByteArray>

#include <optional>

namespace huemix {

// Adobe Color Swatch: a version 1 section (colours) and, after it, a version
// 2 section (the same colours with names), big-endian. It has no signature,
// so only a name ending .aco leads here.

// The version 2 section's colours where there is one, else version 1's:
// RGB, HSB, CMYK, Lab and Gray converted to sRGB, other spaces skipped. No
// value when a section runs past the end or there is no colour.
std::optional<PaletteRead> readAcoPalette(const QByteArray& bytes, int limit = kPaletteCells);

// Both sections, each with the forty cells as RGB; version 2 with the names
// (empty where a cell has none).
QByteArray formatAcoPalette(const PaletteCells& cells, const PaletteNames& names);

} // namespace huemix
