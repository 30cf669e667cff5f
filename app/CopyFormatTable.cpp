#include "app/CopyFormatTable.h"

#include "app/MixerDlg.h"
#include "dialogkit/DialogTemplate.h"
#include "res/Resource.h"

#include <QLineEdit>

const std::array<CopyFormatRow, 5> kCopyFormats = {{
    {{"CopyFormat", "#%r%g%b"}, &CMixerDlg::m_strCopyFormat1, IDC_COPYFORMAT1},
    {{"CopyFormat2", "<font color=#%r%g%b>"}, &CMixerDlg::m_strCopyFormat2, IDC_COPYFORMAT2},
    {{"CopyFormat3", "<font color=#%r%g%b></font>"}, &CMixerDlg::m_strCopyFormat3, IDC_COPYFORMAT3},
    {{"CopyFormat4", "RGB($r, $g, $b)"}, &CMixerDlg::m_strCopyFormat4, IDC_COPYFORMAT4},
    {{"CopyFormat5", "RGB(0x%r, 0x%g, 0x%b)"}, &CMixerDlg::m_strCopyFormat5, IDC_COPYFORMAT5},
}};

std::array<QString, 5> shownCopyFormats(const CMixerDlg& dlg)
{
    std::array<QString, 5> templates;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (const auto* edit = GetDlgItemAs<QLineEdit>(&dlg, kCopyFormats[i].editId))
            templates[i] = edit->text();
    }
    return templates;
}

int shownStringSelect(const CMixerDlg& dlg) { return checkedInRadioGroup(&dlg, IDC_SELECT1); }
