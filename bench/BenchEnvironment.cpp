#include "BenchEnvironment.h"

#include "app/MixerApp.h"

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

BenchEnvironment::~BenchEnvironment() = default;

QString BenchEnvironment::settingsPath() const { return QDir(m_config.path()).filePath(QStringLiteral("huemix.ini")); }
