#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"

#include <QString>

namespace huemix {

// "Cell 3, #0000ff": a palette cell (index 0 to 39) as a screen reader names
// it, the code in the code field's case; in the user's language.
QString cellName(int index, Color color, CodeStyle style);
// "Cell 3, Brand blue, #0000ff" for a named cell; an empty name is none.
QString cellName(int index, Color color, CodeStyle style, const QString& name);

// The longest name a cell takes, in characters; a longer one is cut there.
inline constexpr int kCellNameLimit = 255;
// The name as a cell keeps it: at most kCellNameLimit characters, never half
// of a surrogate pair.
QString cellNameWithinLimit(const QString& name);

} // namespace huemix
