// PLACEHOLDER until the screen picker is merged: the picker branch defines
// CMixerDlg::OnPickColor (and its Ctrl+P) for real. At the merge, delete this
// file and keep that definition; the context menu's row calls it as it is.
#include "app/MixerDlg.h"

void CMixerDlg::OnPickColor() {}
