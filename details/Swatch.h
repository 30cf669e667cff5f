#pragma once

#include "mixer/Color.h"

#include <QColor>

// A colour as this window draws it.
QColor qColorOf(huemix::Color color);
