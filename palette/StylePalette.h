#pragma once

#include "palette/NamedColor.h"
#include "palette/PaletteFormat.h"
#include "palette/PaletteRead.h"

#include <QByteArray>

#include <optional>

namespace huemix {

// The colours of style sheets: CSS custom properties, SCSS variables and a
// Tailwind v4 theme. A colour's name is its identifier's rest after "--",
// "$" or "--color-", escapes undone; a value is read as the paste reads a
// colour, and a declaration whose value is none is passed over.

// Custom properties in any rule, "--name: colour;". A file with a Tailwind
// @theme block is read as a theme (its --color-* only).
std::optional<PaletteRead> readCssPalette(const QByteArray& bytes, int limit = kPaletteCells);
// Variables at any level, "$name: colour;" ("!default" allowed).
std::optional<PaletteRead> readScssPalette(const QByteArray& bytes, int limit = kPaletteCells);
// "--color-name: colour;" in @theme blocks.
std::optional<PaletteRead> readTailwindPalette(const QByteArray& bytes, int limit = kPaletteCells);
// Whether the text has a Tailwind @theme block.
bool hasTailwindTheme(const QByteArray& bytes);

// The cells in :root, in an "@theme static" block, or as variables: names
// as writtenNames gives them.
QByteArray formatCssPalette(const PaletteCells& cells, const PaletteNames& names);
QByteArray formatScssPalette(const PaletteCells& cells, const PaletteNames& names);
QByteArray formatTailwindPalette(const PaletteCells& cells, const PaletteNames& names);

} // namespace huemix
