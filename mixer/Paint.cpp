#include "app/MixerDlg.h"

#include "palette/CellGeometry.h"

#include <QPaintEvent>
#include <QPainter>

void CMixerDlg::DrawPreview(int left, int top, int right, int bottom, COLORREF colour)
{
    m_surface.drawBox(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), colour);
}

void CMixerDlg::DrawBox(const QRect& box, COLORREF colour)
{
    DrawPreview(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), colour);
}

// Draws the preview and the forty cells at once, column by column.
void CMixerDlg::OnPaint()
{
    const DrawingSurface::Batch batch(m_surface);
    ReadTrackbars();
    DrawBox(huemix::previewBox(), huemix::packColorRef(m_nRed, m_nGreen, m_nBlue));
    for (int k = 0; k < huemix::kPaletteColumns; ++k) {
        for (const int index : {k, k + huemix::kPaletteColumns})
            DrawBox(huemix::paletteCellBox(index), m_aPalette[index]);
    }
}

void CMixerDlg::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_surface.paint(painter, event->rect());
}
