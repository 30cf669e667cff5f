#pragma once

#include "mixer/Color.h"

#include <QString>

#include <functional>

// The text the selected template makes of a colour, for the loupe.
using TemplateText = std::function<QString(huemix::Color color)>;

// The nearest reference colour's text ("≈ --brand-500, ΔE 1.8"), for the
// loupe and its name; set by the owner of the reference colours.
using ReferenceText = std::function<QString(huemix::Color color)>;
