#include "app/MixerDlg.h"

#include "dialogkit/DataExchange.h"
#include "mixer/ColorRef.h"
#include "palette/CellGeometry.h"
#include "widgets/PaletteWidget.h"
#include "widgets/PreviewWidget.h"

// The state takes the trackbars' colour; the displays follow it.
void CMixerDlg::UpdateColor() { ReadTrackbars(); }

// What follows a write of the state: the colour's texts, the caption, the
// preview, screen readers and the details window; for the palette, the cells.
void CMixerDlg::OnStateChanged(MixerState::Changes what)
{
    if (what.testFlag(MixerState::Change::Options)) {
        ShowOptionCaption();
        SetPageSizes();
    }
    // The options show the code in its new case and the caption expanded.
    if (what.testAnyFlags(MixerState::Change::Color | MixerState::Change::Options))
        ShowColor();
    // The cells' names write their codes in the new case too.
    if (what.testFlag(MixerState::Change::Options))
        AnnouncePalette();
    if (what.testFlag(MixerState::Change::Palette))
        OnPaint();
}

void CMixerDlg::ShowColor()
{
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
    TellColor();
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
// readers of the names that changed. The state's colour is the trackbars'
// already: every move of theirs writes it.
void CMixerDlg::OnPaint()
{
    DrawBox(huemix::previewBox(), CurrentColor());
    m_pPalette->setCells(m_state.palette(), PaletteCellNames());
    m_pPalette->setCellToolTips(PaletteCellToolTips());
    FollowDetails();
}
