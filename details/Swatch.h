#pragma once

#include "mixer/Color.h"

#include <QColor>
#include <QIcon>

// A colour as this window draws it.
QColor qColorOf(huemix::Color color);
// A small square of the colour, outlined, for a button.
QIcon swatchIcon(huemix::Color color);
