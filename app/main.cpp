#include "app/MixerApp.h"
#include "platform/ApplicationName.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    nameApplicationAfterExecutable();
    applyDialogLook(app);
    static CMixerApp theApp;
    if (theApp.InitInstance())
        return app.exec();
    return 0;
}
