#pragma once

#include "palette/NamedColor.h"
#include "palette/PaletteFormat.h"
#include "palette/PaletteRead.h"

#include <QByteArray>

#include <optional>

namespace huemix {

// LibreOffice's colour table (.soc): an XML color-table element of
// draw:color elements, each with a draw:name and a draw:color "#rrggbb".
bool isSocPalette(const QByteArray& bytes);

// The draw:color elements in order, at any depth; one whose colour is no
// colour is passed over. No value when the XML is broken, its root is no
// color-table, or there is no colour.
std::optional<PaletteRead> readSocPalette(const QByteArray& bytes, int limit = kPaletteCells);

// As LibreOffice writes its palettes; every entry has a name there, so a
// cell without one is named as writtenNames does.
QByteArray formatSocPalette(const PaletteCells& cells, const PaletteNames& names);

} // namespace huemix
