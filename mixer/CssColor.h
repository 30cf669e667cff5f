#pragma once

#include "mixer/ColorRef.h"

#include <QStringView>

#include <optional>

namespace huemix {

// A CSS Color 4 colour value, whole: #rgb, #rgba, #rrggbb, #rrggbbaa, rgb(),
// rgba(), hsl(), hsla(), hwb(), lab(), lch(), oklab(), oklch(), color() with
// a predefined space, and the named colours, in any case, with CSS's ranges,
// units, "none" (as 0) and both the legacy comma form and the modern one.
// Alpha is checked and dropped. The colour comes to 8-bit sRGB by CSS Color 4's
// conversions, gamut mapped when it lies outside. Not read: calc(), relative
// colours, var(), color-mix(), currentcolor, system colours, transparent.
std::optional<Color> parseCssColor(QStringView text);

} // namespace huemix
