#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"

#include <QString>

namespace huemix {

// "Cell 3, #0000ff": a palette cell (index 0 to 39) as a screen reader names
// it, the code in the code field's case; in the user's language.
QString cellName(int index, Color color, CodeStyle style);

} // namespace huemix
