#include "app/MixerDlg.h"

#include "app/MixerConstants.h"
#include "app/OptionDlg.h"
#include "app/Settings.h"
#include "mixer/MainTitle.h"
#include "platform/DialogTemplate.h"
#include "platform/ProfileStore.h"

using namespace settings;

namespace {

// The two dialogs name the eight options alike, so one copy serves both ways.
template <typename From, typename To>
void copyOptions(const From& from, To& to)
{
    to.m_nCodeStyle = from.m_nCodeStyle;
    to.m_nColorSave = from.m_nColorSave;
    to.m_nPageSize = from.m_nPageSize;
    to.m_nPaletteClick = from.m_nPaletteClick;
    to.m_nButtonChange = from.m_nButtonChange;
    to.m_nColorMakerLoad = from.m_nColorMakerLoad;
    to.m_nTitleChange = from.m_nTitleChange;
    to.m_nDragMode = from.m_nDragMode;
}

// All eight, changed or not, in one replacement of the settings file.
void writeOptions(const CMixerDlg& dlg)
{
    const huemix::ProfileStore::Batch batch(AppProfile());
    WriteProfileInt(kSectionMain, kCodeStyle, dlg.m_nCodeStyle);
    WriteProfileInt(kSectionMain, kColorSave, dlg.m_nColorSave);
    WriteProfileInt(kSectionMain, kPaletteClick, dlg.m_nPaletteClick);
    WriteProfileInt(kSectionMain, kButtonChange, dlg.m_nButtonChange);
    WriteProfileInt(kSectionMain, kTitleChange, dlg.m_nTitleChange);
    WriteProfileInt(kSectionMain, kPageSize, dlg.m_nPageSize);
    WriteProfileInt(kSectionMain, kColorMakerLoad, dlg.m_nColorMakerLoad);
    WriteProfileInt(kSectionMain, kDragMode, dlg.m_nDragMode);
}

} // namespace

void CMixerDlg::OnOption()
{
    COptionDlg dlg;
    copyOptions(*this, dlg);
    if (dlg.DoModal() != IDOK)
        return;
    copyOptions(dlg, *this);
    writeOptions(*this);

    SetMainTitle(m_nTitleChange == 1 ? QString::fromLatin1(texts::kCaptionPrefix) + GetCopyFormat()
                                     : QString::fromLatin1(texts::kCaption));
    SetPageSizes();
    // Shows the code in its new case and the caption expanded.
    UpdateColor();
}
