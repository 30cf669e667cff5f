// Start-up and close of the main dialog with a settings file of several
// megabytes, on the offscreen platform. The goal: well under a second each.

#include "BenchEnvironment.h"
#include "BigSettings.h"
#include "app/MixerDlg.h"
#include "dialogkit/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    const BenchEnvironment environment(argc, argv);

    const QByteArray settings = bigSettingsFile();
    QFile file(environment.settingsPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
        return 1;
    file.close();

    QElapsedTimer clock;
    CMixerDlg dlg;
    SetMainWnd(&dlg);
    clock.start();
    dlg.Create();
    QCoreApplication::processEvents();
    const qint64 startMs = clock.restart();
    dlg.OnSysCommand(SC_CLOSE); // as the close box does
    const qint64 closeMs = clock.elapsed();

    std::printf("settings file of %.1f MB, %lld lines\n", settings.size() / 1e6,
                static_cast<long long>(settings.count('\n')));
    std::printf("start-up (read all keys, show): %lld ms; close (write colour, palette, templates): %lld ms\n",
                static_cast<long long>(startMs), static_cast<long long>(closeMs));
    SetMainWnd(nullptr);
    return 0;
}
