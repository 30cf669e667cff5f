#pragma once

#include <QLoggingCategory>

// What history/ reports when asked: QT_LOGGING_RULES="huemix.history.warning=true".
Q_DECLARE_LOGGING_CATEGORY(lcHistory)
