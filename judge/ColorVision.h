#pragma once

#include "mixer/ColorRef.h"

namespace huemix {

// How people with a colour vision deficiency see an 8-bit sRGB colour: the
// three dichromacies by Machado, Oliveira and Fernandes (2009) at severity
// 1.0, applied in linear sRGB; achromatopsia as the grey of the same WCAG
// relative luminance.
enum class ColorVision { Protanopia, Deuteranopia, Tritanopia, Achromatopsia };
inline constexpr ColorVision kColorVisions[] = {ColorVision::Protanopia, ColorVision::Deuteranopia,
                                                ColorVision::Tritanopia, ColorVision::Achromatopsia};

Color simulateColorVision(ColorVision vision, Color color);

} // namespace huemix
