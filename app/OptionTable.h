#pragma once

#include "app/Settings.h"

class CDataExchange;
class CMixerDlg;
class COptionDlg;

// The eight options of the options dialog, one row each, in the order OK
// writes them to the settings. Both dialogs name each option alike.
struct OptionRow {
    settings::IntKey key;
    int CMixerDlg::*mixerMember;
    int COptionDlg::*optionMember;
    int controlId;
    bool isNumber; // the page size, an edit; every other option is a check box
};

// Start-up: the options from the settings into the main dialog.
void readOptions(CMixerDlg& dlg);
void copyOptions(const CMixerDlg& from, COptionDlg& to);
void copyOptions(const COptionDlg& from, CMixerDlg& to);
void exchangeOptions(CDataExchange& dx, COptionDlg& dlg);
// All eight, changed or not, in one replacement of the settings file.
void writeOptions(const CMixerDlg& dlg);
