#include "app/MixerDlg.h"

#include "app/Resource.h"
#include "platform/DialogTemplate.h"

#include <QAbstractButton>

namespace {

struct ButtonCommand {
    int id;
    void (CMixerDlg::*handler)();
};

const ButtonCommand kButtonCommands[] = {
    {IDC_ABOUT, &CMixerDlg::OnAbout},
    {IDC_HELPBUTTON, &CMixerDlg::OnHelpButton},
    {IDC_OPTION, &CMixerDlg::OnOption},
    {IDC_COPY, &CMixerDlg::OnCopy},
    {IDC_SAVE, &CMixerDlg::OnSave},
    {IDC_LOAD, &CMixerDlg::OnLoad},
    {IDC_COPYSTR, &CMixerDlg::OnCopyStr},
};

} // namespace

// Button clicks reach their handlers; Exit, the OK button, is the base dialog's.
void CMixerDlg::ConnectMessageMap()
{
    for (const ButtonCommand& command : kButtonCommands) {
        auto* button = GetDlgItemAs<QAbstractButton>(this, command.id);
        connect(button, &QAbstractButton::clicked, this, command.handler);
    }
}
