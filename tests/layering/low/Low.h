#pragma once
// Links the folder that links it: a circle.
#include "high/High.h"
