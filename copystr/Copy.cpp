#include "app/MixerDlg.h"

void CMixerDlg::OnCopy() {}

void CMixerDlg::OnCopyStr() {}
