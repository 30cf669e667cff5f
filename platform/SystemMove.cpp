#include "platform/SystemMove.h"

#include "platform/PlatformName.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <QWindow>

bool usesSystemMove(const QString& platformName)
{
    return isWaylandPlatform(platformName);
}

bool startCompositorMove(QWidget* widget)
{
    if (!widget || !usesSystemMove(QGuiApplication::platformName()))
        return false;
    // A refusal (no press under way) leaves nothing to fall back on here.
    if (QWindow* window = widget->window()->windowHandle())
        window->startSystemMove();
    return true;
}
