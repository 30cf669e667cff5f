#include "app/MixerDlg.h"

#include "mixer/ColorRef.h"
#include "palette/CellGeometry.h"
#include "platform/DataExchange.h"
#include "widgets/PaletteWidget.h"
#include "widgets/PreviewWidget.h"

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
    AnnounceColour();
    FollowDetails();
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

// A colour from outside the trackbars (a cell, a file) becomes the current
// one, and the newest of the history.
void CMixerDlg::SelectColor(COLORREF colour)
{
    SetTrackbars(colour);
    UpdateColor();
    RecordHistory(colour);
}

void CMixerDlg::SetPageSizes()
{
    m_sliderRed.SetPageSize(m_nPageSize);
    m_sliderGreen.SetPageSize(m_nPageSize);
    m_sliderBlue.SetPageSize(m_nPageSize);
}

void CMixerDlg::OnHScroll(QSlider*) { UpdateColor(); }

// On screen when this returns.
void CMixerDlg::DrawPreview(int left, int top, int right, int bottom, COLORREF colour)
{
    m_pPreview->setGeometry(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    m_pPreview->setColor(colour);
}

void CMixerDlg::DrawBox(const QRect& box, COLORREF colour)
{
    DrawPreview(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), colour);
}

// Draws the preview and the forty cells at once; the palette tells screen
// readers of the names that changed.
void CMixerDlg::OnPaint()
{
    ReadTrackbars();
    DrawBox(huemix::previewBox(), huemix::packColorRef(m_nRed, m_nGreen, m_nBlue));
    m_pPalette->setCells(m_aPalette, PaletteCellNames());
    FollowDetails();
}
