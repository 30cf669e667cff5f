#include "app/MixerDlg.h"

#include "app/CopyFormatTable.h"
#include "app/OptionTable.h"
#include "app/Settings.h"
#include "dialogkit/DialogTemplate.h"
#include "mixer/ColorRef.h"
#include "res/Resource.h"
#include "settings/ProfileStore.h"

#include <QApplication>

using namespace settings;

bool CMixerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    setWindowIcon(m_hIcon);
    m_nExitRequest = 0;
    m_sliderRed.SetRangeMax(255, false);
    m_sliderGreen.SetRangeMax(255, false);
    m_sliderBlue.SetRangeMax(255, false);
    ReopenAppProfile();
    ReadSettings();
    UpdateData(false);
    ShowTemplateCaption();
    SetPageSizes();
    if (m_nColorSave == 1)
        RestoreColorAndPalette();
    else
        ResetColorAndPalette();
    UpdateColor();
    // Palette files and colour text from other programs (MixerDlg_Drop.cpp).
    setAcceptDrops(true);
    ShowPanel(m_nExWindow == 1);
    // The cells must be drawn before the window first shows.
    OnPaint();
    return true;
}

void CMixerDlg::ReadSettings()
{
    readOptions(*this);
    m_nExWindow = GetProfileInt(kSectionMain, kExWindow);
    m_nStringSelect = GetProfileInt(kSectionMain, kStringSelect);
    for (const CopyFormatRow& row : kCopyFormats)
        this->*row.member = GetProfileString(kSectionMain, row.key);
}

void CMixerDlg::RestoreColorAndPalette()
{
    const auto stored = COLORREF(static_cast<std::uint32_t>(GetProfileInt(kSectionColor, kRGB)));
    m_nRed = stored.red();
    m_nGreen = stored.green();
    m_nBlue = stored.blue();
    SetTrackbars(stored);
    for (int i = 0; i < static_cast<int>(m_aPalette.size()); ++i) {
        const auto fallback = static_cast<int>(huemix::defaultPaletteEntry(i).packed());
        m_aPalette[i] = COLORREF(static_cast<std::uint32_t>(GetProfileInt(kSectionColor, paletteKey(i), fallback)));
    }
}

void CMixerDlg::ResetColorAndPalette()
{
    const COLORREF white(255, 255, 255);
    m_nRed = m_nGreen = m_nBlue = 255;
    SetTrackbars(white);
    m_aPalette.fill(white);
}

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

// The colour and palette saved at the close and the templates saved when
// the window goes are one write of the file: a full disk cannot keep half.
void CMixerDlg::OnOK()
{
    if (!CloseAccepted(IDOK))
        return;
    const huemix::ProfileStore::Batch batch(AppProfile());
    SaveColorAndPalette();
    CDialog::OnOK();
}

void CMixerDlg::OnCancel()
{
    if (!CloseAccepted(IDCANCEL))
        return;
    const huemix::ProfileStore::Batch batch(AppProfile());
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
    WriteProfileInt(kSectionColor, kRGB, static_cast<int>(CurrentColor().packed()));
    for (int i = 0; i < static_cast<int>(m_aPalette.size()); ++i)
        WriteProfileInt(kSectionColor, paletteKey(i), static_cast<int>(m_aPalette[i].packed()));
}

void CMixerDlg::OnDestroy()
{
    CDialog::OnDestroy();
    const huemix::ProfileStore::Batch batch(AppProfile());
    for (const CopyFormatRow& row : kCopyFormats)
        WriteProfileString(kSectionMain, row.key, this->*row.member);
    WriteProfileInt(kSectionMain, kStringSelect, m_nStringSelect);
    WriteProfileInt(kSectionMain, kExWindow, m_nExWindow);
    SaveDetails();
}
