#include "desktop/ProcessEnd.h"

#include "desktop/Platform.h"

#include <cstdio>
#include <cstdlib>

void endProcessOnWayland(int status)
{
    if (!isWayland())
        return;
    std::fflush(nullptr);
    std::_Exit(status);
}
