#include "app/MixerDlg.h"

#include "app/CopyFormatTable.h"
#include "app/OptionTable.h"
#include "app/Settings.h"
#include "dialogkit/DialogTemplate.h"
#include "dialogkit/ImageReadingWarmUp.h"
#include "mixer/ColorRef.h"
#include "res/Resource.h"
#include "settings/ProfileStore.h"

#include <QApplication>
#include <QSignalBlocker>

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
    // What the start reads is shown once, by the colour update and the
    // drawing below.
    QSignalBlocker quiet(m_state);
    ReadSettings();
    UpdateData(false);
    ShowTemplateCaption();
    SetPageSizes();
    if (m_state.options().m_nColorSave == 1)
        RestoreColorAndPalette();
    else
        ResetColorAndPalette();
    quiet.unblock();
    UpdateColor();
    // Palette files and colour text from other programs (MixerDlg_Drop.cpp).
    setAcceptDrops(true);
    ShowPanel(m_nExWindow == 1);
    RestoreReferenceColors();
    warmUpImageReading(this);
    // The cells must be drawn before the window first shows.
    OnPaint();
    return true;
}

void CMixerDlg::ReadSettings()
{
    m_state.setOptions(readOptions());
    m_nExWindow = GetProfileInt(kSectionMain, kExWindow);
    std::array<QString, 5> formats;
    for (std::size_t i = 0; i < formats.size(); ++i)
        formats[i] = GetProfileString(kSectionMain, kCopyFormats[i].key);
    m_state.setCopyFormats(formats, GetProfileInt(kSectionMain, kStringSelect));
}

void CMixerDlg::RestoreColorAndPalette()
{
    const auto stored = COLORREF(static_cast<std::uint32_t>(GetProfileInt(kSectionColor, kRGB)));
    m_state.setColor(stored);
    SetTrackbars(stored);
    huemix::PaletteCells cells;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const auto fallback = static_cast<int>(huemix::defaultPaletteEntry(i).packed());
        cells[i] = COLORREF(static_cast<std::uint32_t>(GetProfileInt(kSectionColor, paletteKey(i), fallback)));
    }
    m_state.setPalette(cells, ReadPaletteNames());
}

void CMixerDlg::ResetColorAndPalette()
{
    const COLORREF white(255, 255, 255);
    m_state.setColor(white);
    SetTrackbars(white);
    huemix::PaletteCells cells;
    cells.fill(white);
    m_state.setPalette(cells);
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
    if (EndEdit(true))
        return;
    if (!CloseAccepted(IDOK))
        return;
    const huemix::ProfileStore::Batch batch(AppProfile());
    SaveColorAndPalette();
    CDialog::OnOK();
}

void CMixerDlg::OnCancel()
{
    if (EndEdit(false))
        return;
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
    if (m_state.options().m_nColorSave != 1)
        return;
    const huemix::ProfileStore::Batch batch(AppProfile());
    WriteProfileInt(kSectionColor, kRGB, static_cast<int>(CurrentColor().packed()));
    for (int i = 0; i < static_cast<int>(m_state.palette().size()); ++i)
        WriteProfileInt(kSectionColor, paletteKey(i), static_cast<int>(m_state.palette()[i].packed()));
    WritePaletteNames(m_state.paletteNames());
}

void CMixerDlg::OnDestroy()
{
    CDialog::OnDestroy();
    const huemix::ProfileStore::Batch batch(AppProfile());
    for (std::size_t i = 0; i < kCopyFormats.size(); ++i)
        WriteProfileString(kSectionMain, kCopyFormats[i].key, m_state.copyFormat(static_cast<int>(i)));
    WriteProfileInt(kSectionMain, kStringSelect, m_state.stringSelect());
    WriteProfileInt(kSectionMain, kExWindow, m_nExWindow);
    SaveDetails();
}
