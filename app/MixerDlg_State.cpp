#include "app/MixerDlg.h"

const huemix::PaletteCells& CMixerDlg::Palette() const { return m_state.palette(); }

// Drawn at once, as every palette change is.
void CMixerDlg::SetPalette(const huemix::PaletteCells& cells) { m_state.setPalette(cells); }

const huemix::PaletteNames& CMixerDlg::PaletteNames() const { return m_state.paletteNames(); }

MixerOptions CMixerDlg::Options() const { return m_state.options(); }

// Shown as the options dialog's OK shows them, without writing the settings.
void CMixerDlg::SetOptions(const MixerOptions& options) { m_state.setOptions(options); }

huemix::Color CMixerDlg::CurrentColor() const { return m_state.color(); }

QString CMixerDlg::CopyFormat(int index) const { return m_state.copyFormat(index); }

int CMixerDlg::StringSelect() const { return m_state.stringSelect(); }

QSize CMixerDlg::WindowSize() const { return QSize(m_nWindowWidth, m_nWindowHeight); }

bool CMixerDlg::PanelExpanded() const { return m_nExWindow == 1; }

bool CMixerDlg::ExitRequested() const { return m_nExitRequest == 1; }
