#include "app/OptionTable.h"

#include "app/OptionDlg.h"
#include "dialogkit/DataExchange.h"
#include "dialogkit/DialogTemplate.h"
#include "res/Resource.h"
#include "settings/ProfileStore.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

constexpr int kPageSizeMin = 1;
constexpr int kPageSizeMax = 255;

// One row an option.
// clang-format off
const OptionRow kOptions[] = {
    {{"CodeStyle", 1}, &MixerOptions::m_nCodeStyle, &COptionDlg::m_nCodeStyle, IDC_OPT_CODESTYLE, false},
    {{"ColorSave", 1}, &MixerOptions::m_nColorSave, &COptionDlg::m_nColorSave, IDC_OPT_COLORSAVE, false},
    {{"PaletteClick", 0}, &MixerOptions::m_nPaletteClick, &COptionDlg::m_nPaletteClick, IDC_OPT_PALETTECLICK, false},
    {{"ButtonChange", 0}, &MixerOptions::m_nButtonChange, &COptionDlg::m_nButtonChange, IDC_OPT_BUTTONCHANGE, false},
    {{"TitleChange", 0}, &MixerOptions::m_nTitleChange, &COptionDlg::m_nTitleChange, IDC_OPT_TITLECHANGE, false},
    {{"PageSize", 10}, &MixerOptions::m_nPageSize, &COptionDlg::m_nPageSize, IDC_OPT_PAGESIZE, true},
    {{"ColorMakerLoad", 0}, &MixerOptions::m_nColorMakerLoad, &COptionDlg::m_nColorMakerLoad, IDC_OPT_COLORMAKERLOAD, false},
    {{"DragMode", 1}, &MixerOptions::m_nDragMode, &COptionDlg::m_nDragMode, IDC_OPT_DRAGMODE, false},
};
// clang-format on

} // namespace

MixerOptions readOptions()
{
    MixerOptions options;
    for (const OptionRow& row : kOptions)
        options.*row.mixerMember = settings::GetProfileInt(settings::kSectionMain, row.key);
    return options;
}

void copyOptions(const MixerOptions& from, COptionDlg& to)
{
    for (const OptionRow& row : kOptions)
        to.*row.optionMember = from.*row.mixerMember;
}

MixerOptions optionsOf(const COptionDlg& dlg)
{
    MixerOptions options;
    for (const OptionRow& row : kOptions)
        options.*row.mixerMember = dlg.*row.optionMember;
    return options;
}

void exchangeOptions(CDataExchange& dx, COptionDlg& dlg)
{
    for (const OptionRow& row : kOptions) {
        int& value = dlg.*row.optionMember;
        if (row.isNumber)
            DDX_Text(dx, GetDlgItemAs<QLineEdit>(&dlg, row.controlId), value, kPageSizeMin, kPageSizeMax);
        else
            DDX_Check(dx, GetDlgItemAs<QCheckBox>(&dlg, row.controlId), value);
    }
}

void writeOptions(const MixerOptions& options)
{
    const huemix::ProfileStore::Batch batch(settings::AppProfile());
    for (const OptionRow& row : kOptions)
        settings::WriteProfileInt(settings::kSectionMain, row.key, options.*row.mixerMember);
}
