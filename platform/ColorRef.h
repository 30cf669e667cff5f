#pragma once

#include <cstdint>

// A colour as the dialogs store and draw it: red in the low byte, then green,
// then blue. A cell may hold any 32-bit value; only the low three bytes are
// colour. The colour library packs and unpacks the same layout.
using COLORREF = std::uint32_t;
