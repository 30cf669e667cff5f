#pragma once

#include "dialogkit/Dialog.h"

// The help window's own About box.
class CHelpAboutDlg final : public CDialog {
    Q_OBJECT
public:
    explicit CHelpAboutDlg(QWidget* pParent = nullptr);
    ~CHelpAboutDlg() override;
};
