#include "app/MixerDlg.h"

void CMixerDlg::OnSave() {}

void CMixerDlg::OnLoad() {}
