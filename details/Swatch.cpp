#include "details/Swatch.h"

QColor qColorOf(huemix::Color color) { return QColor(color.red(), color.green(), color.blue()); }
