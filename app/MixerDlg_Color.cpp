#include "app/MixerDlg.h"

#include "dialogkit/DataExchange.h"
#include "mixer/ColorRef.h"
#include "palette/CellGeometry.h"
#include "widgets/PaletteWidget.h"
#include "widgets/PreviewWidget.h"

void CMixerDlg::UpdateColor()
{
    ReadTrackbars();
    m_strRed = QString::number(CurrentColor().red());
    m_strGreen = QString::number(CurrentColor().green());
    m_strBlue = QString::number(CurrentColor().blue());
    m_strCode = huemix::formatColorCode(CurrentColor(), huemix::codeStyleOf(m_state.options().m_nCodeStyle));
    CDataExchange dx(false);
    ExchangeColorTexts(dx);
    ShowExpandedCaption();
    DrawBox(huemix::previewBox(), CurrentColor());
    AnnounceColor();
    FollowDetails();
}

// The trackbars hold the colour; the state's is a copy of their positions.
void CMixerDlg::ReadTrackbars()
{
    m_state.setColor(huemix::Color(m_sliderRed.GetPos(), m_sliderGreen.GetPos(), m_sliderBlue.GetPos()));
}

// Moves the thumbs to a colour's low three bytes, without notifying: the
// caller refreshes the displays.
void CMixerDlg::SetTrackbars(huemix::Color color)
{
    m_sliderRed.SetPos(color.red());
    m_sliderGreen.SetPos(color.green());
    m_sliderBlue.SetPos(color.blue());
}

// A colour from outside the trackbars (a cell, a file) becomes the current
// one, and the newest of the history.
void CMixerDlg::SelectColor(COLORREF color)
{
    SetTrackbars(color);
    UpdateColor();
    RecordHistory(color);
}

void CMixerDlg::SetPageSizes()
{
    m_sliderRed.SetPageSize(m_state.options().m_nPageSize);
    m_sliderGreen.SetPageSize(m_state.options().m_nPageSize);
    m_sliderBlue.SetPageSize(m_state.options().m_nPageSize);
}

void CMixerDlg::OnHScroll(QSlider*) { UpdateColor(); }

// On screen when this returns.
void CMixerDlg::DrawPreview(int left, int top, int right, int bottom, COLORREF color)
{
    m_pPreview->setGeometry(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    m_pPreview->setColor(color);
}

void CMixerDlg::DrawBox(const QRect& box, huemix::Color color)
{
    DrawPreview(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), color);
}

// Draws the preview and the forty cells at once; the palette tells screen
// readers of the names that changed.
void CMixerDlg::OnPaint()
{
    ReadTrackbars();
    DrawBox(huemix::previewBox(), CurrentColor());
    m_pPalette->setCells(m_state.palette(), PaletteCellNames());
    FollowDetails();
}
