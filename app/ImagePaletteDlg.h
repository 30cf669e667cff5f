#pragma once

#include "dialogkit/Dialog.h"

// "Colours from an image": how many cells take the image's colours (the
// whole palette or one row) and in which order.
class CImagePaletteDlg final : public CDialog {
    Q_OBJECT
public:
    explicit CImagePaletteDlg(QWidget* pParent = nullptr);
    ~CImagePaletteDlg() override;

    bool WholePalette() const;
    bool ByShare() const;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    int m_nCells = 0; // 0: the forty cells, 1: the row
    int m_nOrder = 0; // 0: by lightness, 1: by share
};
