#pragma once

#include "mixer/ColorRef.h"

#include <QStringView>

#include <cstddef>
#include <optional>

namespace huemix {

// CSS Color 4's named colours ("CornflowerBlue", "RebeccaPurple"), in any
// case; "transparent" is left out, since it names no colour to mix.
std::optional<Color> namedColor(QStringView name);

// The same names, lower case and in alphabetical order, with their colours:
// aliases (aqua and cyan, gray and grey) each in its place.
struct NamedColorEntry {
    const char* name;
    Color value;
};
struct NamedColorTable {
    const NamedColorEntry* entries;
    std::size_t size;
};
NamedColorTable namedColors();

} // namespace huemix
