#include "app/MainTitle.h"

#include "dialogkit/MainWindow.h"

#include <QWidget>

void SetMainTitle(QString text)
{
    if (QWidget* window = AfxGetMainWnd())
        window->setWindowTitle(text);
}
