#include "app/MixerApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyDialogLook(app);
    static CMixerApp theApp;
    if (theApp.InitInstance())
        return app.exec();
    return 0;
}
