#pragma once

#include <QPoint>
#include <QRect>

namespace huemix {

constexpr int kPaletteCells = 40;
constexpr int kPaletteColumns = 20;

// The painted box of a cell, one-pixel outline included (client pixels).
QRect paletteCellBox(int index);

// The cell a point of the client area falls on, or -1. A cell answers on its
// filled area plus its right-hand outline column.
int paletteCellAt(QPoint point);

// The preview square and the area the palette covers, outline included.
QRect previewBox();
QRect paletteArea();

} // namespace huemix
