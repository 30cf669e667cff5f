#include "app/MixerDlg.h"

#include "desktop/SystemMove.h"
#include "desktop/WindowGeometry.h"
#include "dialogkit/MainWindow.h"
#include "dialogkit/MessageBox.h"
#include "mixer/ColorRef.h"
#include "palette/CellGeometry.h"
#include "widgets/PaletteWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimerEvent>

namespace {

constexpr int kDragPeriodMs = 10;
const char kTimerError[] = QT_TRANSLATE_NOOP("CMixerDlg", "Timer Error.");

using CellCommand = void (CMixerDlg::*)(int);

// The left button stores and the right one recalls, unless swapped.
CellCommand commandFor(Qt::MouseButton button, int buttonChange)
{
    const bool store = (button == Qt::LeftButton) == (buttonChange == 0);
    return store ? &CMixerDlg::StorePaletteEntry : &CMixerDlg::RecallPaletteEntry;
}

using PointHandler = void (CMixerDlg::*)(QPoint);

// A left or right button's press to its handler, at the point in the dialog.
void routePress(CMixerDlg& dlg, Qt::MouseButton button, QPoint point, PointHandler left, PointHandler right)
{
    if (button == Qt::LeftButton)
        (dlg.*left)(point);
    else if (button == Qt::RightButton)
        (dlg.*right)(point);
}

void routeMouse(CMixerDlg& dlg, QMouseEvent* event, PointHandler left, PointHandler right)
{
    routePress(dlg, event->button(), event->position().toPoint(), left, right);
    event->accept();
}

} // namespace

void CMixerDlg::OnLButtonDown(QPoint point)
{
    if (m_state.options().m_nPaletteClick == 1)
        return;
    const bool hit = ActOnCell(point, commandFor(Qt::LeftButton, m_state.options().m_nButtonChange));
    if (!hit && m_state.options().m_nDragMode == 1)
        StartWindowDrag(point);
}

// An empty spot opens the menu in either palette mode: it answers no cell command.
void CMixerDlg::OnRButtonDown(QPoint point)
{
    if (IsEmptySpot(point)) {
        OnContextMenu(point);
        return;
    }
    if (m_state.options().m_nPaletteClick == 1)
        return;
    ActOnCell(point, commandFor(Qt::RightButton, m_state.options().m_nButtonChange));
}

void CMixerDlg::OnLButtonDblClk(QPoint point)
{
    if (m_state.options().m_nPaletteClick == 0)
        return;
    ActOnCell(point, commandFor(Qt::LeftButton, m_state.options().m_nButtonChange));
}

void CMixerDlg::OnRButtonDblClk(QPoint point)
{
    if (m_state.options().m_nPaletteClick == 0)
        return;
    ActOnCell(point, commandFor(Qt::RightButton, m_state.options().m_nButtonChange));
}

bool CMixerDlg::ActOnCell(QPoint point, void (CMixerDlg::*command)(int))
{
    const int index = huemix::paletteCellAt(point);
    if (index < 0)
        return false;
    (this->*command)(index);
    return true;
}

// A press on a cell, which the palette takes: handled as a press there on the
// dialog is, so that the options decide what it does.
void CMixerDlg::OnCellPressed(int index, Qt::MouseButton button, bool doubleClick)
{
    const QPoint point = m_pPalette->mapTo(this, m_pPalette->cellBox(index).center());
    if (doubleClick)
        routePress(*this, button, point, &CMixerDlg::OnLButtonDblClk, &CMixerDlg::OnRButtonDblClk);
    else
        routePress(*this, button, point, &CMixerDlg::OnLButtonDown, &CMixerDlg::OnRButtonDown);
}

void CMixerDlg::mousePressEvent(QMouseEvent* event)
{
    routeMouse(*this, event, &CMixerDlg::OnLButtonDown, &CMixerDlg::OnRButtonDown);
}

// Qt's default would treat the double-click as one more press; here it is
// the second press of the pair, so single-press mode acts only once.
void CMixerDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    routeMouse(*this, event, &CMixerDlg::OnLButtonDblClk, &CMixerDlg::OnRButtonDblClk);
}

void CMixerDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event->position().toPoint());
    event->accept();
}

// The cell keeps its name unless the colour came with one.
void CMixerDlg::StorePaletteEntry(int index)
{
    if (index < 0 || index >= huemix::kPaletteCells)
        return;
    huemix::PaletteSnapshot stored = CurrentPalette();
    stored.cells[index] = CurrentColor();
    if (!m_state.colorName().isEmpty())
        stored.names[index] = m_state.colorName();
    ChangePalette(huemix::PaletteUndo::Step::Store, stored);
    TellStore(index);
}

void CMixerDlg::RecallPaletteEntry(int index)
{
    SelectNamedColor({m_state.palette()[index], m_state.paletteNames()[index]});
}

// Another press restarts the drag. It follows the cursor from where the
// button went down, not from where the cursor is when the press is handled:
// a busy moment would otherwise leave the window behind the cursor.
void CMixerDlg::StartWindowDrag(QPoint pressedAt)
{
    StopWindowDrag();
    if (startCompositorMove(this))
        return;
    m_nDragTimer = startTimer(kDragPeriodMs);
    if (m_nDragTimer == 0)
        AfxMessageBox(tr(kTimerError), this);
    m_ptDragLast = mapToGlobal(pressedAt);
}

void CMixerDlg::StopWindowDrag()
{
    if (m_nDragTimer != 0)
        killTimer(m_nDragTimer);
    m_nDragTimer = 0;
}

// Any left release ends the drag, wherever the button went up.
void CMixerDlg::OnLButtonUp(QPoint) { StopWindowDrag(); }

// Moves the window by the cursor's movement since the last tick.
void CMixerDlg::OnTimer()
{
    // A release the dialog never saw must still end the drag.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        StopWindowDrag();
        return;
    }
    const QPoint cursor = QCursor::pos();
    if (cursor == m_ptDragLast)
        return;
    QWidget* window = AfxGetMainWnd();
    QRect outer = GetWindowRect(window);
    outer.moveTopLeft(outer.topLeft() + cursor - m_ptDragLast);
    outer.setSize(QSize(m_nWindowWidth, m_nWindowHeight));
    MoveWindow(window, outer);
    m_ptDragLast = cursor;
}

void CMixerDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nDragTimer)
        OnTimer();
    else
        CDialog::timerEvent(event);
}
