#pragma once

// Ends the process with status once the program has done everything it does
// at exit, its windows gone. On Wayland the window system's teardown is left
// out: Qt 6.4's Wayland display can wait for ever in its destructor for its
// event thread, which waits in wl_display_read_events for a read the main
// thread never makes (seen under load), and nothing of the program outlives
// it there. Elsewhere it returns, and the application object goes as usual
// (on X11 it hands the clipboard over then).
void endProcessOnWayland(int status);
