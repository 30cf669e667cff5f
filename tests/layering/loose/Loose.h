#pragma once
// Includes a folder its library does not link, and none that it does.
#include "high/High.h"
