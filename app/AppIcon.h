#pragma once

#include <QIcon>

// Three overlapping discs, red, green and blue, mixing where they meet.
QIcon appIcon();
