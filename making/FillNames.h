#pragma once

#include "making/Harmony.h"

#include <QString>

namespace huemix {

// The names the fills give their cells, in the user's language.

// A cell of a scale at an OKLCH lightness (0-1): darker than the colour it
// was made from is a shade, lighter a tint, the colour itself its base.
enum class ScaleStep { Shade, Base, Tint };
QString scaleName(ScaleStep step, double lightness);

// The member of a harmony ("triad 2"), and one of its scale ("triad 2, shade 30 %").
QString harmonyMemberName(Harmony harmony, int member);
QString harmonyScaleName(const QString& member, const QString& step);

// A step of a gradient, 0 to 100 % of the way from the first colour.
QString gradientName(double fraction);
// The n-th (from 1) of the distinct colours.
QString distinctName(int number);
// A colour of an image and the share (0-1) of its pixels nearest to it.
QString imageColorName(double share);

} // namespace huemix
