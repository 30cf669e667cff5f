#pragma once

#include <QIcon>

// Three overlapping discs, red, green and blue, mixing where they meet:
// the PNGs rendered from res/huemix.svg, compiled into the program.
QIcon appIcon();
