#include "app/MixerDlg.h"

#include "app/MixerConstants.h"
#include "app/Resource.h"
#include "app/Settings.h"
#include "platform/DialogTemplate.h"
#include "platform/MainWindow.h"
#include "platform/WindowGeometry.h"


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
    m_nTitleChange = GetProfileInt(kSectionMain, kTitleChange);
    ShowTemplateCaption();
    m_nPageSize = GetProfileInt(kSectionMain, kPageSize);
    SetPageSizes();

    if (m_nColorSave == 1)
        RestoreColorAndPalette();
    else
        ResetColorAndPalette();
    UpdateColor();
    SizeWindowForPanel();
    // The cells must be on the surface before the window first shows.
    OnPaint();
    return true;
}

void CMixerDlg::ReadSettings()
{
    m_nCodeStyle = GetProfileInt(kSectionMain, kCodeStyle);
    m_nColorSave = GetProfileInt(kSectionMain, kColorSave);
    m_nPaletteClick = GetProfileInt(kSectionMain, kPaletteClick);
    m_nButtonChange = GetProfileInt(kSectionMain, kButtonChange);
    m_nColorMakerLoad = GetProfileInt(kSectionMain, kColorMakerLoad);
    m_nDragMode = GetProfileInt(kSectionMain, kDragMode);
    m_nExWindow = GetProfileInt(kSectionMain, kExWindow);
    SetDlgItemText(this, IDC_COPYSTR,
                   QString::fromLatin1(m_nExWindow == 1 ? texts::kPanelClose : texts::kPanelOpen));
    m_nStringSelect = GetProfileInt(kSectionMain, kStringSelect);
    m_strCopyFormat1 = GetProfileString(kSectionMain, kCopyFormats[0]);
    m_strCopyFormat2 = GetProfileString(kSectionMain, kCopyFormats[1]);
    m_strCopyFormat3 = GetProfileString(kSectionMain, kCopyFormats[2]);
    m_strCopyFormat4 = GetProfileString(kSectionMain, kCopyFormats[3]);
    m_strCopyFormat5 = GetProfileString(kSectionMain, kCopyFormats[4]);
}

void CMixerDlg::RestoreColorAndPalette()
{
    const auto stored = static_cast<COLORREF>(GetProfileInt(kSectionColor, kRGB));
    m_nRed = huemix::redOf(stored);
    m_nGreen = huemix::greenOf(stored);
    m_nBlue = huemix::blueOf(stored);
    SetTrackbars(stored);
    for (int i = 0; i < static_cast<int>(m_aPalette.size()); ++i) {
        const auto fallback = static_cast<int>(huemix::defaultPaletteEntry(i));
        m_aPalette[i] = static_cast<COLORREF>(GetProfileInt(kSectionColor, paletteKey(i), fallback));
    }
}

void CMixerDlg::ResetColorAndPalette()
{
    const COLORREF white = huemix::packColorRef(255, 255, 255);
    m_nRed = m_nGreen = m_nBlue = 255;
    SetTrackbars(white);
    m_aPalette.fill(white);
}

void CMixerDlg::SizeWindowForPanel()
{
    SetWindowPos(AfxGetMainWnd(), m_nExWindow == 1 ? sizes::kExpandedWindow : sizes::kCollapsedWindow);
    const QRect outer = GetWindowRect(AfxGetMainWnd());
    m_nWindowHeight = outer.height();
    m_nWindowWidth = outer.width();
}
