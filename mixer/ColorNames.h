#pragma once

#include "mixer/ColorRef.h"

#include <QStringView>

#include <optional>

namespace huemix {

// The colour names Qt knows ("CornflowerBlue"), in any case; "transparent"
// is left out, since it names no colour to mix.
std::optional<PackedColor> namedColor(QStringView name);

} // namespace huemix
