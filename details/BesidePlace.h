#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of this frame size goes beside its owner's frame on the
// screen's free area: right of it, else left, below or above, the first
// place that does not cover the owner; where every place would, the place
// on the screen that covers the least of it. Never beyond the screen's edges.
QPoint besidePlace(const QRect& owner, QSize size, const QRect& screen);
