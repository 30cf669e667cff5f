#pragma once

#include "mixer/ColorRef.h"

#include <QString>

namespace huemix {

// WCAG 2.x: relative luminance of an 8-bit sRGB colour (0 black, 1 white),
// and the contrast ratio of two colours, from 1 to 21.
double relativeLuminance(Color color);
double contrastRatio(Color first, Color second);

// The four success criteria of text contrast, each a least ratio.
enum class ContrastLevel { AaNormal, AaLarge, AaaNormal, AaaLarge };
inline constexpr ContrastLevel kContrastLevels[] = {ContrastLevel::AaNormal, ContrastLevel::AaLarge,
                                                    ContrastLevel::AaaNormal, ContrastLevel::AaaLarge};
double requiredRatio(ContrastLevel level);
// Judged on the ratio as computed, never on its rounded text: 4.499 fails AA.
bool passes(double ratio, ContrastLevel level);

// "4.54:1", cut to two decimals: 4.4999 is "4.49:1", never "4.50:1".
QString formatContrastRatio(double ratio);

// APCA-W3 0.0.98G-4g: the lightness contrast Lc of text on a background,
// positive for dark text on light, negative for light text on dark, about
// -108 to 106.
double apcaContrast(Color text, Color background);
// "Lc 71.3", "Lc -68.5", one decimal.
QString formatLightnessContrast(double lc);

} // namespace huemix
