#include "app/MixerDlg.h"

#include "platform/MainWindow.h"
#include "platform/MessageBox.h"
#include "platform/SystemMove.h"
#include "platform/WindowGeometry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimerEvent>

namespace {

constexpr int kDragPeriodMs = 10;
const char kTimerError[] = "Timer Error.";

} // namespace

// Another press restarts the drag from the cursor's place now.
void CMixerDlg::StartWindowDrag()
{
    StopWindowDrag();
    if (StartSystemMove(this))
        return;
    m_nDragTimer = startTimer(kDragPeriodMs);
    if (m_nDragTimer == 0)
        AfxMessageBox(QString::fromLatin1(kTimerError), this);
    m_ptDragLast = QCursor::pos();
}

void CMixerDlg::StopWindowDrag()
{
    if (m_nDragTimer != 0)
        killTimer(m_nDragTimer);
    m_nDragTimer = 0;
}

// Any left release ends the drag, wherever the button went up.
void CMixerDlg::OnLButtonUp(QPoint)
{
    StopWindowDrag();
}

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
