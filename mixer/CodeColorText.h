#pragma once

#include "mixer/ColorRef.h"

#include <QStringView>

#include <optional>

namespace huemix {

// Colours as code beside CSS writes them, the whole text one of:
//   rrggbb  0xrrggbb                    six hex digits, either case
//   51 153 255  51, 153, 255            three whole numbers 0-255, split by
//                                       blanks and/or one comma
//   0.2, 0.6, 1.0  0.2 0.6 1            three numbers 0-1, at least one with
//                                       a decimal point: fractions of 255
//   (51, 153, 255)  [0.2, 0.6, 1.0]     either of those in brackets
//   QColor(51, 153, 255)                Qt's constructor, an alpha allowed
//   QColor("#3399ff")                   #rgb, #rrggbb, Qt's #aarrggbb or a name
// A fraction f becomes f * 255 to the nearest, halves up.
std::optional<Color> parseCodeColor(QStringView text);

} // namespace huemix
