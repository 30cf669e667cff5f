#include "app/Application.h"

#include "app/MixerDlg.h"
#include "app/Settings.h"
#include "desktop/SessionEnd.h"
#include "dialogkit/MainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <QStyleFactory>

namespace {

// Ends the open sub-dialogs and message boxes, then asks the main dialog to
// close as its close box would: what the user made is saved once.
void requestClose(CMixerDlg& dlg)
{
    if (!dlg.isVisible())
        return;
    // Bounded, in case a dialog refuses to go.
    for (int i = 0; i < 16; ++i) {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || modal == &dlg)
            break;
        modal->done(QDialog::Rejected);
    }
    dlg.OnSysCommand(SC_CLOSE);
}

// The file first, so that the colour asked for wins over one the file holds.
void applyStartRequest(CMixerDlg& dlg, const StartRequest& start)
{
    if (!start.paletteFile.isEmpty())
        dlg.OpenPaletteFile(start.paletteFile);
    if (start.color)
        dlg.SelectColor(*start.color);
    if (start.editText)
        dlg.StartEdit(*start.editText);
}

} // namespace

bool CMixerApp::InitInstance()
{
    // An edit run leaves the settings file as it found it.
    if (m_start.editText)
        settings::KeepAppProfileInMemory();
    CMixerDlg dlg;
    SetMainWnd(&dlg);
    const SessionEnd sessionEnd([&dlg] { requestClose(dlg); });
    // Queued, so it runs in the dialog's loop: after OnInitDialog read the
    // settings, with the window shown to own Load's messages.
    if (m_start.color || !m_start.paletteFile.isEmpty())
        QMetaObject::invokeMethod(
            &dlg, [&dlg, this] { applyStartRequest(dlg, m_start); }, Qt::QueuedConnection);
    dlg.DoModal();
    m_exitStatus = dlg.EditStatus();
    SetMainWnd(nullptr);
    // The dialog was the program: there is no message loop to run after it.
    return false;
}

void applyDialogLook(QApplication& app)
{
    // One style everywhere, so the fixed pixel layout draws the same on every desktop.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}
