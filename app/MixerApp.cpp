#include "app/MixerApp.h"

#include "app/MixerDlg.h"
#include "platform/MainWindow.h"

#include <QApplication>
#include <QStyleFactory>

bool CMixerApp::InitInstance()
{
    CMixerDlg dlg;
    SetMainWnd(&dlg);
    dlg.DoModal();
    SetMainWnd(nullptr);
    // The dialog was the program: there is no message loop to run after it.
    return false;
}

void applyDialogLook(QApplication& app)
{
    // One style everywhere, so the fixed pixel layout draws the same on every desktop.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}
