#include "app/MixerDlg.h"

#include "app/CopyFormatTable.h"

const huemix::PaletteCells& CMixerDlg::Palette() const { return m_aPalette; }

// Only the cells' colours: the caller draws them.
void CMixerDlg::SetPalette(const huemix::PaletteCells& cells) { m_aPalette = cells; }

MixerOptions CMixerDlg::Options() const
{
    MixerOptions options;
    options.m_nCodeStyle = m_nCodeStyle;
    options.m_nColorSave = m_nColorSave;
    options.m_nPaletteClick = m_nPaletteClick;
    options.m_nButtonChange = m_nButtonChange;
    options.m_nTitleChange = m_nTitleChange;
    options.m_nPageSize = m_nPageSize;
    options.m_nColorMakerLoad = m_nColorMakerLoad;
    options.m_nDragMode = m_nDragMode;
    return options;
}

// Only the values, as a change from outside the options dialog: nothing shown
// follows them until the next colour change.
void CMixerDlg::SetOptions(const MixerOptions& options)
{
    m_nCodeStyle = options.m_nCodeStyle;
    m_nColorSave = options.m_nColorSave;
    m_nPaletteClick = options.m_nPaletteClick;
    m_nButtonChange = options.m_nButtonChange;
    m_nTitleChange = options.m_nTitleChange;
    m_nPageSize = options.m_nPageSize;
    m_nColorMakerLoad = options.m_nColorMakerLoad;
    m_nDragMode = options.m_nDragMode;
}

QString CMixerDlg::CopyFormat(int index) const
{
    if (index < 0 || index >= static_cast<int>(kCopyFormats.size()))
        return QString();
    return this->*kCopyFormats[static_cast<std::size_t>(index)].member;
}

int CMixerDlg::StringSelect() const { return m_nStringSelect; }

QSize CMixerDlg::WindowSize() const { return QSize(m_nWindowWidth, m_nWindowHeight); }

bool CMixerDlg::PanelExpanded() const { return m_nExWindow == 1; }

bool CMixerDlg::ExitRequested() const { return m_nExitRequest == 1; }
