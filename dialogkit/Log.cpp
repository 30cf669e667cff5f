#include "dialogkit/Log.h"

// Silent unless asked for: nothing changes for a user who did not ask.
Q_LOGGING_CATEGORY(lcDialogKit, "huemix.dialogkit", QtCriticalMsg)
