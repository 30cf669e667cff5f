#pragma once

// Identifiers of the dialog templates, their controls and commands, shared by
// the dialogs of app/ and help/.
enum : int {
    IDD_ABOUTBOX = 100,
    IDD_MIXER = 102,
    IDR_MAINFRAME = 128,
    IDD_OPTION = 130,
    IDD_HELPTEXT = 136,
    IDD_HELPABOUT = 137,
    IDR_HELPMENU = 137,
    IDC_HELPTEXT_EDIT = 1000,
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
    ID_HELPTEXT_COPY = 1048,
    IDC_COPYSTR = 1051,
};

constexpr unsigned IDM_ABOUTBOX = 0x0010;

// Controls of the options dialog (IDD_OPTION). Their numbers overlap the main
// dialog's; each template has its own.
enum : int {
    IDC_OPT_COLORSAVE = 1026,
    IDC_OPT_CODESTYLE = 1027,
    IDC_OPT_PAGESIZE = 1028,
    IDC_OPT_PALETTECLICK = 1031,
    IDC_OPT_BUTTONCHANGE = 1032,
    IDC_OPT_COLORMAKERLOAD = 1036,
    IDC_OPT_TITLECHANGE = 1046,
    IDC_OPT_DRAGMODE = 1049,
};
