#include "app/MixerDlg.h"

#include "app/MixerConstants.h"
#include "app/Resource.h"
#include "platform/ClipboardWrite.h"
#include "platform/DialogTemplate.h"
#include "platform/MainWindow.h"
#include "platform/WindowGeometry.h"

// The selected template as the controls hold it, expanded for the current
// colour. The text has no length limit.
void CMixerDlg::OnCopy()
{
    ClipboardWrite(this, [this] {
        UpdateData(true);
        QByteArray buffer = GetCopyFormat().toUtf8();
        ExpandCopyString(buffer);
        return QString::fromUtf8(buffer);
    });
}

// Shows or hides the copy-string panel by the window's height alone; the
// panel's controls stay as they are, below the collapsed edge.
void CMixerDlg::OnCopyStr()
{
    const bool collapse = m_nExWindow == 1;
    const QSize outer = collapse ? sizes::kCollapsedWindow : sizes::kExpandedWindow;
    SetWindowPos(AfxGetMainWnd(), outer);
    SetDlgItemText(this, IDC_COPYSTR, QString::fromLatin1(collapse ? texts::kPanelOpen : texts::kPanelClose));
    m_nWindowHeight = outer.height();
    m_nWindowWidth = outer.width();
    m_nExWindow = collapse ? 0 : 1;
}
