#pragma once

// Identifiers of the help window's and the About boxes' templates, controls
// and commands.
enum : int {
    IDD_ABOUTBOX = 100,
    IDD_HELPTEXT = 136,
    IDD_HELPABOUT = 137,
    IDR_HELPMENU = 137,
    IDC_HELPTEXT_EDIT = 1000,
    ID_HELPTEXT_COPY = 1048,
};
