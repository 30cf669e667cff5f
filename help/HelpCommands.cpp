#include "app/MixerDlg.h"

#include "help/AboutDlg.h"
#include "help/HelpText.h"
#include "help/HelpTextDlg.h"

// Each click builds a new window: no size or position survives.
void CMixerDlg::OnHelpButton()
{
    const QString text = helpText();
    CHelpTextDlg dlg;
    dlg.SetText(text);
    dlg.DoModal();
}

void CMixerDlg::OnAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}
