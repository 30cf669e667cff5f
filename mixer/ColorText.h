#pragma once

#include "mixer/ColorRef.h"

#include <QStringView>

#include <optional>

namespace huemix {

// A colour as people write or copy one: a CSS Color 4 colour (parseCssColor)
// or one of the forms from code (parseCodeColor). What is often copied with
// a colour does not count: blanks around it, one trailing ";", one pair of
// quotes around it, and the property of a CSS declaration
// ("background-color: rgb(51 153 255);"). Anything else refuses the text.
std::optional<Color> parseColorText(QStringView text);

// The part of the text that parseColorText reads as the colour, a view into
// the text: without the blanks, ";", quotes and property around it.
QStringView colorTextCore(QStringView text);

} // namespace huemix
