#pragma once

struct PickRequest;

// `huemix --pick`, for a desktop shortcut: one pick from the screen with the
// picker and loupe the window's Ctrl+P uses, and no window of its own. The
// picked colour's text goes to standard output with a newline, to the
// clipboard unless asked not to (on X11 a clipboard manager keeps it after
// the exit), and the colour into the history; the settings stay as they are.
// Returns the exit status: 0 when a colour was picked, 1 when the pick was
// cancelled or this desktop offers no way to pick (a line on standard error).
int runPick(const PickRequest& request);
