#include "app/MixerDlg.h"

#include "mixer/MainTitle.h"
#include "palette/CellGeometry.h"
#include "platform/DataExchange.h"
#include "platform/MainWindow.h"

#include <QWidget>

void SetMainTitle(QString text)
{
    if (QWidget* window = AfxGetMainWnd())
        window->setWindowTitle(text);
}

void CMixerDlg::UpdateColor()
{
    m_nRed = m_sliderRed.GetPos();
    m_nGreen = m_sliderGreen.GetPos();
    m_nBlue = m_sliderBlue.GetPos();
    m_strRed = QString::number(m_nRed);
    m_strGreen = QString::number(m_nGreen);
    m_strBlue = QString::number(m_nBlue);
    m_strCode = huemix::formatColorCode(m_nRed, m_nGreen, m_nBlue, m_nCodeStyle);
    CDataExchange dx(false);
    ExchangeColorTexts(dx);
    ShowExpandedCaption();
    DrawBox(huemix::previewBox(), huemix::packColorRef(m_nRed, m_nGreen, m_nBlue));
}

void CMixerDlg::OnHScroll(QSlider*)
{
    UpdateColor();
}
