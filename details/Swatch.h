#pragma once

#include "platform/ColorRef.h"

#include <QColor>
#include <QString>

// A colour as this window draws and names it.
QColor qColorOf(COLORREF colour);
// "#3399ff", or "#3399FF" when codeStyle is exactly 1, as the code field writes it.
QString codeOf(COLORREF colour, int codeStyle);
// "Cell 3, #0000ff": a palette cell (index 0 to 39) as a screen reader names it.
QString cellName(int index, COLORREF colour, int codeStyle);
