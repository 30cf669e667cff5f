#pragma once

#include "app/Settings.h"

#include <QString>

#include <array>

class CMixerDlg;

// The five copy-string templates: settings key with default, member, edit.
struct CopyFormatRow {
    settings::StringKey key;
    QString CMixerDlg::*member;
    int editId;
};

extern const std::array<CopyFormatRow, 5> kCopyFormats;
