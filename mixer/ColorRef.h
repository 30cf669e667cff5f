#pragma once

#include <QString>

#include <cstdint>

// A colour as the settings and palette files store it: red in the low byte,
// then green, then blue. A cell may hold any 32-bit value; only the low three
// bytes are colour.
using COLORREF = std::uint32_t;

namespace huemix {

COLORREF packColorRef(int red, int green, int blue);
int redOf(COLORREF colour);
int greenOf(COLORREF colour);
int blueOf(COLORREF colour);

// "#rrggbb"; upper-case digits only when codeStyle is exactly 1.
QString formatColorCode(int red, int green, int blue, int codeStyle);

// The default palette: a blue-to-pale-blue ramp of twenty, the same in both rows.
COLORREF defaultPaletteEntry(int index);

} // namespace huemix
