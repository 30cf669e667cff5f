#include "app/MixerDlg.h"

void CMixerDlg::StorePaletteEntry(int index)
{
    m_nRed = m_sliderRed.GetPos();
    m_nGreen = m_sliderGreen.GetPos();
    m_nBlue = m_sliderBlue.GetPos();
    m_aPalette[index] = huemix::packColorRef(m_nRed, m_nGreen, m_nBlue);
    OnPaint();
}

void CMixerDlg::RecallPaletteEntry(int index)
{
    const COLORREF value = m_aPalette[index];
    m_sliderRed.SetPos(huemix::redOf(value));
    m_sliderGreen.SetPos(huemix::greenOf(value));
    m_sliderBlue.SetPos(huemix::blueOf(value));
    UpdateColor();
}
