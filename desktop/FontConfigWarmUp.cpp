#include "desktop/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

FontConfigWarmUp::FontConfigWarmUp() : m_reading([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() { m_reading.join(); }
