#include "app/MixerDlg.h"

#include "app/Resource.h"
#include "app/Settings.h"
#include "platform/DialogTemplate.h"
#include "platform/ProfileStore.h"

#include <QApplication>

using namespace settings;

void CMixerDlg::OnSysCommand(unsigned nID)
{
    const unsigned command = nID & 0xFFF0;
    if (command == IDM_ABOUTBOX)
        OnAbout();
    else if (command == SC_CLOSE)
        m_nExitRequest = 1;
    CDialog::OnSysCommand(nID);
}

// Exit and a close request close the dialog; Enter and Escape on a control
// leave it open. Nothing is saved for a refused close.
bool CMixerDlg::CloseAccepted(int targetId) const
{
    return QApplication::focusWidget() == GetDlgItem(this, targetId) || m_nExitRequest == 1;
}

void CMixerDlg::OnOK()
{
    if (!CloseAccepted(IDOK))
        return;
    SaveColorAndPalette();
    CDialog::OnOK();
}

void CMixerDlg::OnCancel()
{
    if (!CloseAccepted(IDCANCEL))
        return;
    SaveColorAndPalette();
    // Keep what the template edits and radio buttons show, as Exit does.
    UpdateData(true);
    CDialog::OnCancel();
}

void CMixerDlg::SaveColorAndPalette()
{
    if (m_nColorSave != 1)
        return;
    const huemix::ProfileStore::Batch batch(AppProfile());
    WriteProfileInt(kSectionColor, kRGB, static_cast<int>(huemix::packColorRef(m_nRed, m_nGreen, m_nBlue)));
    for (int i = 0; i < static_cast<int>(m_aPalette.size()); ++i)
        WriteProfileInt(kSectionColor, paletteKey(i), static_cast<int>(m_aPalette[i]));
}

void CMixerDlg::OnDestroy()
{
    CDialog::OnDestroy();
    const huemix::ProfileStore::Batch batch(AppProfile());
    const std::array<QString*, 5> formats = CopyFormats();
    for (int i = 0; i < 5; ++i)
        WriteProfileString(kSectionMain, kCopyFormats[i], *formats[i]);
    WriteProfileInt(kSectionMain, kStringSelect, m_nStringSelect);
    WriteProfileInt(kSectionMain, kExWindow, m_nExWindow);
}
