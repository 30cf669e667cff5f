#pragma once

class QApplication;

// The application object: runs the main dialog and ends when it closes.
class CMixerApp final {
public:
    bool InitInstance();
};

// The look every dialog of the program is drawn in.
void applyDialogLook(QApplication& app);
