#pragma once

#include "mixer/ColorRef.h"

#include <QStringView>

#include <optional>

namespace huemix {

// A colour as people write one, with blanks around it allowed:
//   #rgb  #rrggbb  rrggbb  0xrrggbb   hex digits in either case
//   rgb(r, g, b)  rgba(r, g, b, a)     names in either case, commas between;
//                                      r, g, b are whole numbers 0-255 or
//                                      percentages 0-100% (a fraction allowed),
//                                      a is a number 0-255 (a fraction allowed,
//                                      so 0.5 and 128 both pass) or 0-100%,
//                                      checked, then ignored
//   51 153 255  51, 153, 255           three whole numbers 0-255, split by
//                                      blanks and/or one comma
//   CornflowerBlue                     a colour name Qt knows, in any case
// A percentage p becomes p * 255 / 100 rounded to the nearest, halves up, so
// 50% is 128. A value out of range, a missing part or anything after the
// colour refuses the whole text.
std::optional<PackedColor> parseColorText(QStringView text);

} // namespace huemix
