#pragma once

#include "mixer/Color.h"

#include <QString>

#include <array>

namespace huemix {

// A colour as palette files and design tokens carry it: the colour and the
// name the file gave it, empty for none.
struct NamedColor {
    Color color;
    QString name;
};

// The palette's names, one per cell (index 0 to 39), empty where a cell has none.
using PaletteNames = std::array<QString, 40>;

} // namespace huemix
