#pragma once

#include "picker/CapturedScreen.h"

// Every output's picture through the wlroots compositors' screen-copy
// protocol (zwlr_screencopy_manager_v1), on a connection of its own to the
// compositor of WAYLAND_DISPLAY. Empty where there is no such compositor or
// protocol, or any output's copy failed: the caller tries the next way.
CapturedScreens captureWithScreenCopy();
