#pragma once

#include "help/HelpResource.h"

// Identifiers of the main and options dialogs' templates, the main dialog's
// controls and commands; the help window's are in help/HelpResource.h.
enum : int {
    IDD_MIXER = 102,
    IDR_MAINFRAME = 128,
    IDD_OPTION = 130,


    IDC_EDIT_RED = 1006,
    IDC_EDIT_GREEN = 1012,
    IDC_EDIT_BLUE = 1013,
    IDC_SLIDER_RED = 1019,
    IDC_SLIDER_GREEN = 1020,
    IDC_SLIDER_BLUE = 1021,
    IDC_EDIT_CODE = 1022,
    IDC_ABOUT = 1023,
    IDC_HELPBUTTON = 1025,
    IDC_OPTION = 1026,
    IDC_COPY = 1033,
    IDC_COPYFORMAT1 = 1034,
    IDC_LOAD = 1035,
    IDC_SAVE = 1036,
    IDC_COPYFORMAT2 = 1037,
    IDC_COPYFORMAT3 = 1038,
    IDC_COPYFORMAT4 = 1039,
    IDC_COPYFORMAT5 = 1040,
    IDC_SELECT1 = 1041,
    IDC_SELECT2 = 1042,
    IDC_SELECT3 = 1043,
    IDC_SELECT4 = 1044,
    IDC_SELECT5 = 1045,
    IDC_COPYSTR = 1051,
};

constexpr unsigned IDM_ABOUTBOX = 0x0010;
