#include "app/MixerDlg.h"

void CMixerDlg::OnHelpButton() {}

void CMixerDlg::OnAbout() {}
