#include "BenchEnvironment.h"

#include "app/Application.h"
#include "app/MixerDlg.h"
#include "dialogkit/MainWindow.h"

#include <QDir>

BenchEnvironment::BenchEnvironment(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    m_app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("huemix"));
    applyDialogLook(*m_app);
}

BenchEnvironment::~BenchEnvironment() { SetMainWnd(nullptr); }

void BenchEnvironment::show(CMixerDlg& dlg) const
{
    SetMainWnd(&dlg);
    dlg.Create();
    QCoreApplication::processEvents();
}

QString BenchEnvironment::settingsPath() const { return QDir(m_config.path()).filePath(QStringLiteral("huemix.ini")); }
