#pragma once

#include <QIcon>

// The application's icon (IDR_MAINFRAME): every size the program has compiled
// in (dialogkit/WindowIconPixels.h).
QIcon LoadAppIcon();
