#pragma once

#include "mixer/ColorRef.h"

#include <QString>

namespace huemix {

// The named colour nearest to an 8-bit colour by deltaEOK (the distance in
// OKLab); exact when the colour is the name's own. On a tie, the first name
// of its table: aqua before cyan.
struct NearestName {
    QString name;
    bool exact = false;
};

// Among CSS Color 4's named colours.
NearestName nearestCssName(Color color);
// Among JIS Z 8102's traditional Japanese colour names.
NearestName nearestJisName(Color color);

// "= red" when exact, else "≈ cornflowerblue".
QString formatNearestName(const NearestName& nearest);

} // namespace huemix
