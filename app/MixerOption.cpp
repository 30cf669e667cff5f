#include "app/MixerDlg.h"

void CMixerDlg::OnOption() {}
