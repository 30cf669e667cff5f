#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/PickRun.h"
#include "desktop/ApplicationName.h"
#include "desktop/DisplayOpen.h"
#include "desktop/FontConfigWarmUp.h"
#include "desktop/ProcessEnd.h"
#include "desktop/SessionEnd.h"
#include "language/Translations.h"
#include "res/Version.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Translations need an application object; one that opens no display serves
// while the command line is read, and goes before the real one comes.
CommandLine readTranslatedCommandLine(const QByteArrayList& arguments)
{
    int argc = 1;
    char* argv[] = {const_cast<char*>(arguments.front().constData()), nullptr};
    const QCoreApplication reading(argc, argv);
    huemix::installTranslations();
    return readCommandLine(arguments);
}

} // namespace

int main(int argc, char* argv[])
{
    ignoreFileSizeSignal();
    // Read before any window system is needed, so that the help, the version
    // and every fault of the command line answer alike with or without a display.
    nameApplicationAfterExecutable(argv[0]);
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    const CommandLine line = readTranslatedCommandLine(arguments);
    if (line.exitStatus) {
        std::fputs(line.text.toLocal8Bit().constData(), *line.exitStatus == 0 ? stdout : stderr);
        return *line.exitStatus;
    }

    // Qt sees its own options only: the program's arguments are read already.
    std::vector<char*> qtArgv{argv[0]};
    for (const int at : line.qtArguments)
        qtArgv.push_back(argv[at]);
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);
    // The window's first text needs the font configuration, read meanwhile;
    // the pick's loupe shows before it draws any, so it would only wait.
    std::optional<FontConfigWarmUp> fonts;
    if (!line.pick)
        fonts.emplace();
    const std::unique_ptr<QApplication> app = openDisplay(qtArgc, qtArgv.data(), line.noDisplay.toLocal8Bit());
    fonts.reset();
    QCoreApplication::setApplicationVersion(QStringLiteral(HUEMIX_VERSION));
    huemix::installTranslations();
    applyDialogLook(*app);
    if (line.pick) {
        const int status = runPick(*line.pick);
        endProcessOnWayland(status);
        return status;
    }
    static CMixerApp theApp;
    theApp.m_start = line.start;
    const int status = theApp.InitInstance() ? app->exec() : theApp.m_exitStatus;
    endProcessOnWayland(status);
    return status;
}
