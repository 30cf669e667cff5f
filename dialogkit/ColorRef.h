#pragma once

#include "mixer/Color.h"

// The colour as the dialogs' members name it.
using COLORREF = huemix::Color;
