#include "app/MixerDlg.h"

#include "palette/CellGeometry.h"

#include <QMouseEvent>

namespace {

using CellCommand = void (CMixerDlg::*)(int);

// The left button stores and the right one recalls, unless swapped.
CellCommand commandFor(Qt::MouseButton button, int buttonChange)
{
    const bool store = (button == Qt::LeftButton) == (buttonChange == 0);
    return store ? &CMixerDlg::StorePaletteEntry : &CMixerDlg::RecallPaletteEntry;
}

} // namespace

void CMixerDlg::OnLButtonDown(QPoint point)
{
    if (m_nPaletteClick == 1)
        return;
    const bool hit = ActOnCell(point, commandFor(Qt::LeftButton, m_nButtonChange));
    if (!hit && m_nDragMode == 1)
        StartWindowDrag();
}

void CMixerDlg::OnRButtonDown(QPoint point)
{
    if (m_nPaletteClick == 1)
        return;
    ActOnCell(point, commandFor(Qt::RightButton, m_nButtonChange));
}

void CMixerDlg::OnLButtonDblClk(QPoint point)
{
    if (m_nPaletteClick == 0)
        return;
    ActOnCell(point, commandFor(Qt::LeftButton, m_nButtonChange));
}

void CMixerDlg::OnRButtonDblClk(QPoint point)
{
    if (m_nPaletteClick == 0)
        return;
    ActOnCell(point, commandFor(Qt::RightButton, m_nButtonChange));
}

bool CMixerDlg::ActOnCell(QPoint point, void (CMixerDlg::*command)(int))
{
    const int index = huemix::paletteCellAt(point);
    if (index < 0)
        return false;
    (this->*command)(index);
    return true;
}

void CMixerDlg::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(point);
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(point);
    event->accept();
}

// Qt's default would treat the double-click as one more press; here it is
// the second press of the pair, so single-press mode acts only once.
void CMixerDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(point);
    else if (event->button() == Qt::RightButton)
        OnRButtonDblClk(point);
    event->accept();
}

void CMixerDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event->position().toPoint());
    event->accept();
}
