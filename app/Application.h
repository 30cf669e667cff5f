#pragma once

#include "app/CommandLine.h"

class QApplication;

// The application object: runs the main dialog and ends when it closes.
class CMixerApp final {
public:
    bool InitInstance();

    // The colour and palette file of the command line.
    StartRequest m_start;
    // The status the program ends with after the dialog.
    int m_exitStatus = 0;
};

// The look every dialog of the program is drawn in.
void applyDialogLook(QApplication& app);
