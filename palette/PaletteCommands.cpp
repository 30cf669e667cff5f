#include "app/MixerDlg.h"

void CMixerDlg::StorePaletteEntry(int index)
{
    ReadTrackbars();
    m_aPalette[index] = huemix::packColorRef(m_nRed, m_nGreen, m_nBlue);
    OnPaint();
}

void CMixerDlg::RecallPaletteEntry(int index)
{
    SetTrackbars(m_aPalette[index]);
    UpdateColor();
}
