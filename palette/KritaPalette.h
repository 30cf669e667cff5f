#pragma once

#include "palette/NamedColor.h"
#include "palette/PaletteFormat.h"
#include "palette/PaletteRead.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace huemix {

// Krita's palette (.kpl): a ZIP archive whose first member, "mimetype",
// stored, says "krita/x-colorset", with the colours in "colorset.xml" (a
// ColorSet of ColorSetEntry elements, in Groups or not) and the profiles
// they use in "profiles.xml".
bool isKritaPalette(const QByteArray& bytes);

// The entries in order, groups flattened: RGB, CMYK, Lab and Gray
// converted to sRGB, other models skipped. No value when the archive or the
// XML is broken or there is no colour.
std::optional<PaletteRead> readKritaPalette(const QByteArray& bytes, int limit = kPaletteCells);

// A palette of two rows of twenty, named title, each entry 8-bit sRGB with
// its cell's name (empty where the cell has none) and place.
QByteArray formatKritaPalette(const QString& title, const PaletteCells& cells, const PaletteNames& names);

} // namespace huemix
