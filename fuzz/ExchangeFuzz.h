#pragma once

#include "palette/PaletteKind.h"

#include <QByteArray>

// What every exchange format's reader must do with any bytes: not crash,
// take at most forty colours, and give a file whose colours (and names,
// where the format keeps them) the writer's output reads back as they were.
void checkExchangeReader(huemix::PaletteKind kind, const QByteArray& bytes);
