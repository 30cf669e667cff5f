#pragma once

#include "palette/NamedColor.h"
#include "palette/PaletteFormat.h"

// The forty-cell palette every format's tests write: distinct colours (black
// and white among them) and names that quote, space, escape, use non-Latin
// scripts and run to 255 characters; cells 21, 34 and 40 have none.
huemix::PaletteCells hardCells();
huemix::PaletteNames hardNames();
