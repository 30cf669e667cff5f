#pragma once

#include "palette/NamedColor.h"
#include "palette/PaletteFormat.h"
#include "palette/PaletteRead.h"

#include <QByteArray>

#include <optional>

namespace huemix {

// Design tokens as the W3C Design Tokens Community Group's format has them:
// a JSON tree of groups whose leaves are tokens, "$value" and "$type" (the
// type also set on a group for all it holds). A colour token's value is an
// object of colorSpace, components (and alpha) and hex.

// Every colour token in file order, its name the path of group names and
// its own joined by "."; a value as colorSpace and components (any space
// CSS Color 4 has), else its hex, else a string the paste reads. Style
// Dictionary's "value" strings count as "$value", and a group's member that
// is a colour string as a token of its own. Tokens of other types and
// aliases are passed over. No value when the JSON is broken or there is no
// colour.
std::optional<PaletteRead> readTokenPalette(const QByteArray& bytes, int limit = kPaletteCells);

// One sRGB colour token per cell at the top level, named as writtenNames
// gives, with components that read back to the same channels. What a token
// name may not hold gives way to a look-alike: "{" and "}" to "(" and ")",
// "." to "·", a leading "$" to "＄".
QByteArray formatTokenPalette(const PaletteCells& cells, const PaletteNames& names);

} // namespace huemix
