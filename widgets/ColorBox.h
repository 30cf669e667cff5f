#pragma once

#include "mixer/Color.h"

class QPainter;
class QPoint;
class QRect;

// A colour box as the dialog has always drawn it: a one-pixel black outline
// with the colour inside.
void drawColorBox(QPainter& painter, const QRect& box, huemix::Color color);

// The mark of the box the keyboard is on: every other pixel of its outline
// turns white, a dotted ring that shows on any colour beside it. The dots are
// counted from the window's corner, `offset` being where the painter's origin
// lies in the window, so they fall where they always have.
void drawFocusRing(QPainter& painter, const QRect& box, QPoint offset);
