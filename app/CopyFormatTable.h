#pragma once

#include "app/Settings.h"

#include <QString>

#include <array>

class CMixerDlg;

// The five copy-string templates: settings key with default, edit.
struct CopyFormatRow {
    settings::StringKey key;
    int editId;
};

extern const std::array<CopyFormatRow, 5> kCopyFormats;

// The five templates as the dialog's edits show them now, typed text
// included, without reading them into the state: what a close stores stays
// as it was.
std::array<QString, 5> shownCopyFormats(const CMixerDlg& dlg);

// The index 0-4 of the radio button the dialog shows checked now, -1 when
// none is; read without touching the stored one.
int shownStringSelect(const CMixerDlg& dlg);
