#pragma once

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
