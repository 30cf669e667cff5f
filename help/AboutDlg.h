#pragma once

#include "dialogkit/Dialog.h"

// The mixer's About box: name, version and credits, closed with OK.
class CAboutDlg final : public CDialog {
    Q_OBJECT
public:
    CAboutDlg();
    ~CAboutDlg() override;
};
