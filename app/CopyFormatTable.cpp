#include "app/CopyFormatTable.h"

#include "app/MixerDlg.h"
#include "dialogkit/DialogTemplate.h"
#include "res/Resource.h"

#include <QLineEdit>

const std::array<CopyFormatRow, 5> kCopyFormats = {{
    {{"CopyFormat", "#%r%g%b"}, IDC_COPYFORMAT1},
    {{"CopyFormat2", "<font color=#%r%g%b>"}, IDC_COPYFORMAT2},
    {{"CopyFormat3", "<font color=#%r%g%b></font>"}, IDC_COPYFORMAT3},
    {{"CopyFormat4", "RGB($r, $g, $b)"}, IDC_COPYFORMAT4},
    {{"CopyFormat5", "RGB(0x%r, 0x%g, 0x%b)"}, IDC_COPYFORMAT5},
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
