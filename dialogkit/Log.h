#pragma once

#include <QLoggingCategory>

// What dialogkit/ reports when asked: QT_LOGGING_RULES="huemix.dialogkit.warning=true".
Q_DECLARE_LOGGING_CATEGORY(lcDialogKit)
