#pragma once

#include "mixer/ColorRef.h"

#include <QString>

#include <optional>

// How the tests of the colour readers compare a result: the colour's code
// (#rrggbb), or kRefused where no colour was read.
extern const QString kRefused;

QString shown(std::optional<huemix::Color> color);
