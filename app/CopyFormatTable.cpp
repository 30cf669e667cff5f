#include "app/CopyFormatTable.h"

#include "app/MixerDlg.h"
#include "res/Resource.h"

const std::array<CopyFormatRow, 5> kCopyFormats = {{
    {{"CopyFormat", "#%r%g%b"}, &CMixerDlg::m_strCopyFormat1, IDC_COPYFORMAT1},
    {{"CopyFormat2", "<font color=#%r%g%b>"}, &CMixerDlg::m_strCopyFormat2, IDC_COPYFORMAT2},
    {{"CopyFormat3", "<font color=#%r%g%b></font>"}, &CMixerDlg::m_strCopyFormat3, IDC_COPYFORMAT3},
    {{"CopyFormat4", "RGB($r, $g, $b)"}, &CMixerDlg::m_strCopyFormat4, IDC_COPYFORMAT4},
    {{"CopyFormat5", "RGB(0x%r, 0x%g, 0x%b)"}, &CMixerDlg::m_strCopyFormat5, IDC_COPYFORMAT5},
}};
