#pragma once

#include <QLoggingCategory>

// What files/ reports when asked: QT_LOGGING_RULES="huemix.files.warning=true".
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
