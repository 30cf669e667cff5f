#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace huemix {

// "#rrggbb", the digits in the style's case.
QString formatColorCode(Color color, CodeStyle style);

// The colour of 3, 4, 6 or 8 hex digits, either case, as CSS reads #rgb,
// #rgba, #rrggbb and #rrggbbaa after the #; the alpha digits are checked and
// dropped. Nothing for any other text.
std::optional<Color> colorOfHexDigits(QStringView digits);

// The default palette: a blue-to-pale-blue ramp of twenty, the same in both rows.
Color defaultPaletteEntry(int index);

} // namespace huemix
