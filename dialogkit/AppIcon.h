#pragma once

#include <QIcon>

// The application's icon (IDR_MAINFRAME): every size the program has compiled
// in under :/icons/ as huemix-SIZE.png.
QIcon LoadAppIcon();
