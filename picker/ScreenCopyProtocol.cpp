// The screen-copy protocol's interface tables as wayland-scanner writes them
// (C code), compiled here with C linkage, as the generated header declares them.
#include "wlr-screencopy-unstable-v1-client-protocol.h"

#include <stdint.h>
#include <stdlib.h>

extern "C" {
#include "wlr-screencopy-unstable-v1-protocol.c"
}
