#pragma once

#include "app/MixerOptions.h"
#include "app/Settings.h"

class CDataExchange;
class COptionDlg;

// The eight options of the options dialog, one row each, in the order OK
// writes them to the settings. Both dialogs name each option alike.
struct OptionRow {
    settings::IntKey key;
    int MixerOptions::*mixerMember;
    int COptionDlg::*optionMember;
    int controlId;
    bool isNumber; // the page size, an edit; every other option is a check box
};

// Start-up: the options as the settings hold them.
MixerOptions readOptions();
void copyOptions(const MixerOptions& from, COptionDlg& to);
MixerOptions optionsOf(const COptionDlg& dlg);
void exchangeOptions(CDataExchange& dx, COptionDlg& dlg);
// All eight, changed or not, in one replacement of the settings file.
void writeOptions(const MixerOptions& options);
