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
    ReadTrackbars();
    m_strRed = QString::number(m_nRed);
    m_strGreen = QString::number(m_nGreen);
    m_strBlue = QString::number(m_nBlue);
    m_strCode = huemix::formatColorCode(m_nRed, m_nGreen, m_nBlue, m_nCodeStyle);
    CDataExchange dx(false);
    ExchangeColorTexts(dx);
    ShowExpandedCaption();
    DrawBox(huemix::previewBox(), huemix::packColorRef(m_nRed, m_nGreen, m_nBlue));
}

// The trackbars hold the colour; the members are copies of their positions.
void CMixerDlg::ReadTrackbars()
{
    m_nRed = m_sliderRed.GetPos();
    m_nGreen = m_sliderGreen.GetPos();
    m_nBlue = m_sliderBlue.GetPos();
}

// Moves the thumbs to a colour's low three bytes, without notifying: the
// caller refreshes the displays.
void CMixerDlg::SetTrackbars(COLORREF colour)
{
    m_sliderRed.SetPos(huemix::redOf(colour));
    m_sliderGreen.SetPos(huemix::greenOf(colour));
    m_sliderBlue.SetPos(huemix::blueOf(colour));
}

void CMixerDlg::SetPageSizes()
{
    m_sliderRed.SetPageSize(m_nPageSize);
    m_sliderGreen.SetPageSize(m_nPageSize);
    m_sliderBlue.SetPageSize(m_nPageSize);
}

void CMixerDlg::OnHScroll(QSlider*)
{
    UpdateColor();
}
