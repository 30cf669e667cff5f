#pragma once

#include "mixer/Color.h"

#include <QString>

#include <functional>

// The text the selected template makes of a colour, for the loupe.
using TemplateText = std::function<QString(huemix::Color color)>;
